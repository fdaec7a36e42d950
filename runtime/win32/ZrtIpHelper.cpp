#include "win32/ZrtIpHelper.h"

#include "common/ZrtModules.h"

namespace {

template <typename Fn>
Fn Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

ZrtIpHelper& ZrtIpHelperBinding() {
    static ZrtIpHelper binding{};
    return binding;
}

void ZrtIpHelperLoad() {
    ZrtIpHelper& b = ZrtIpHelperBinding();
    b.module = LoadLibraryA("Iphlpapi.dll");
    if (!b.module) return;
    b.getAdaptersInfo = Lookup<ZrtGetAdaptersInfoFn>(b.module, "GetAdaptersInfo");
    b.getAdaptersAddresses = Lookup<ZrtGetAdaptersAddressesFn>(b.module, "GetAdaptersAddresses");
}

void ZrtIpHelperUnload() {
    ZrtIpHelper& b = ZrtIpHelperBinding();
    if (b.module) FreeLibrary(b.module);
    b = ZrtIpHelper{};
}

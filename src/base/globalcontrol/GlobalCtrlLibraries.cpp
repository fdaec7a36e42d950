#include "GlobalCtrl.h"

#include <SdkLog.h>
#include <SdkSettings.h>
#include <zrt/ZrtDynLib.h>
#include <zrt/ZrtSystem.h>

#include <string>

// A path set by the application (one with a folder in it) is the only place tried; otherwise
// the SDK's own folder, then the system's search by plain name.
void* GlobalCtrl::LoadCompanionLib(CompanionLib lib) {
    if (lib >= kCompanionLibCount) return nullptr;
    const char* name = kCompanionLibNames[lib];
    const std::string path = GetLibPath(lib);
    if (path != name && path.find('/') != std::string::npos) {
        SDK_LOG_INF("GlobalCtrl need to load [%s] by the set path [%s]", name, path.c_str());
        return ZRT_DynLib_Load(path.c_str());
    }
    char own[ZRT_MAX_PATH] = {};
    if (ZRT_GetModulePath(own, sizeof own) == 0) {
        std::string beside(own);
        const std::size_t slash = beside.find_last_of("/\\");
        beside = (slash == std::string::npos ? std::string() : beside.substr(0, slash + 1)) + name;
        if (void* handle = ZRT_DynLib_Load(beside.c_str())) {
            SDK_LOG_INF("GlobalCtrl load [%s] with sdk path success and get handle[%p]", beside.c_str(),
                        handle);
            return handle;
        }
    }
    return ZRT_DynLib_Load(name);
}

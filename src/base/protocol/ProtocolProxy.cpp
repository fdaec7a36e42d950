#include "ProtocolProxy.h"

#include "HttpProtocolInstance.h"
#include "QorProtocolInstance.h"
#include "rtsp/ProtocolRtsp.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <atomic>
#include <mutex>

namespace {

struct ProxyEntry {
    std::atomic<CreateLinkFunc> create{nullptr};
    std::atomic<DestroyLinkFunc> destroy{nullptr};
    std::atomic<CheckLinkFunc> check{nullptr};
};
ProxyEntry g_proxy[kProtocolSlots];

constexpr std::uint32_t kRtspStarts[] = {0x30000,  0x30001,  0x30002,  0x30003,  0x30101,  0x30102,
                                         0x11610A, 0x12101F, 0x130000, 0x130001, 0x130002, 0x130003};

void RegisterBuiltInClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterProtocol(kProtocolPrivate, &ProtocolClass<CQorProtocolInstance>::Create,
                         &ProtocolClass<CQorProtocolInstance>::Destroy,
                         &ProtocolClass<CQorProtocolInstance>::Check);
        RegisterProtocol(kProtocolRtsp, &ProtocolClass<CRtspProtocolInstance>::Create,
                         &ProtocolClass<CRtspProtocolInstance>::Destroy,
                         &ProtocolClass<CRtspProtocolInstance>::Check);
        RegisterProtocol(kProtocolHttp, &ProtocolClass<CHttpProtocolInstance>::Create,
                         &ProtocolClass<CHttpProtocolInstance>::Destroy,
                         &ProtocolClass<CHttpProtocolInstance>::Check);
    });
}

}  // namespace

template <typename T>
ICommandInterface* ProtocolClass<T>::Create() {
    try {
        T* object = new (std::nothrow) T();
        if (!object) SDK_LOG_INF("CreateInstance failed");
        return object;
    } catch (...) {
        SDK_LOG_ERR("CreateInstance exception!!");
        return Fail(DUZ_AZU_ERR_RESOURCES, nullptr);
    }
}

template struct ProtocolClass<CQorProtocolInstance>;
template struct ProtocolClass<CHttpProtocolInstance>;
template struct ProtocolClass<CRtspProtocolInstance>;

void RegisterProtocol(ProtocolSlot slot, CreateLinkFunc create, DestroyLinkFunc destroy,
                      CheckLinkFunc check) {
    if (slot >= kProtocolSlots) return;
    g_proxy[slot].destroy = destroy;
    g_proxy[slot].check = check;
    g_proxy[slot].create = create;
}

int IsProtocolRegistered(ProtocolSlot slot) {
    RegisterBuiltInClasses();
    return slot < kProtocolSlots && g_proxy[slot].create.load() ? 0 : -1;
}

bool IsRtspStreamStart(std::uint32_t linkType, std::uint32_t command) {
    if (linkType < kLinkRtspFrom) return false;
    for (std::uint32_t start : kRtspStarts)
        if (start == command) return true;
    return false;
}

ICommandInterface* CreateCommandInstance(const LinkParam* param) {
    RegisterBuiltInClasses();
    CreateLinkFunc create = nullptr;
    if (param && IsRtspStreamStart(param->linkType, param->command))
        create = g_proxy[kProtocolRtsp].create.load();
    if (!create) create = g_proxy[kProtocolPrivate].create.load();
    if (!create) return Fail(DUZ_AZU_ERR_EXCEPTION, nullptr);
    return create();
}

int DestroyCommandInstance(ICommandInterface* link) {
    for (ProtocolSlot slot : {kProtocolPrivate, kProtocolRtsp}) {
        const CheckLinkFunc check = g_proxy[slot].check.load();
        const DestroyLinkFunc destroy = g_proxy[slot].destroy.load();
        if (link && check && destroy && check(link) == 0) {
            destroy(link);
            return 0;
        }
    }
    return Fail(DUZ_AZU_ERR_PARAMETER, -1);
}

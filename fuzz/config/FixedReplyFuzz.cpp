// Random device replies of any length through the reply reader of every single-purpose
// configuration row (and the older row it names), into host records of exactly their size, and
// through the disk list reader.
#include <FixedExports.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

template <typename Host>
void Read(const OneShotRow<Host>& row, const DeviceReply& reply) {
    for (const OneShotRow<Host>* r : {&row, row.older}) {
        if (r == nullptr || r->reply == nullptr) continue;
        auto host = std::make_unique<Host>();
        ReadReply(reply, *r->reply, *host);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DeviceReply reply;
    reply.body.assign(data, data + size);
    using namespace fixedcfg;
    Read(kGetRtsp, reply);
    Read(kGetScaleV30, reply);
    Read(kGetIpcProtoList, reply);
    Read(kGetScale, reply);
    Read(kGetAtmPort, reply);
    Read(kGetBehaviorKey, reply);
    Read(kGetSceneMode, reply);
    Read(kGetZone, reply);
    Read(kGetUpnpNatState, reply);
    Read(kGetMobileDevStatus, reply);
    Read(kGetConfigPara, reply);
    auto disks = std::make_unique<DUZ_AZU_DISK_LIST>();
    std::vector<std::uint8_t> copy(data, data + size);
    ReadDiskList(copy, *disks);
    return 0;
}

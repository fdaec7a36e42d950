// Random device replies through the records of the device controls: the work states in their
// three forms, the disk-array lists and space allocation, the dial parameters and short-message
// records, the inquest records, the snap result with its pictures, the target-file reply with the
// package header it is looked up in, and the two download conditions. Each record reads the input
// as it came, and cut or padded to exactly its size, one byte short and one byte long; what it
// read goes back out into an exact device form. Every one-shot row of the controls' list reads
// the input as it came through its own reply reader.
#include <AlarmEventRecords.h>
#include <ControlRows.h>
#include <DiskArrayMaps.h>
#include <FieldMap.h>
#include <Inquest.h>
#include <Modem.h>
#include <RemoteControl.h>
#include <RequestRecords.h>
#include <WorkStateMaps.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

std::vector<std::uint8_t> Sized(const std::vector<std::uint8_t>& bytes, std::size_t size) {
    std::vector<std::uint8_t> out(bytes.begin(),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), size)));
    out.resize(size, 0);
    return out;
}

template <typename Host>
void Read(const FieldMapping<Host>& mapping, const std::vector<std::uint8_t>& bytes) {
    auto host = std::make_unique<Host>();
    const std::size_t exact = mapping.wireSize;
    for (const auto& reply : {bytes, Sized(bytes, exact), Sized(bytes, exact - 1), Sized(bytes, exact + 1)}) {
        if (MapToHost(mapping, reply, *host) != FieldMapResult::Ok) continue;
        std::vector<std::uint8_t> out(exact);
        MapToWire(mapping, *host, out);
    }
}

void Snap(const std::vector<std::uint8_t>& bytes) {
    auto host = std::make_unique<DUZ_AZU_SNAP_RESULT>();
    if (ConvertSnapResult(bytes, *host) != 0) return;
    // A picture is pointed to only where it lies inside the bytes given.
    const auto inside = [&](const unsigned char* p, std::uint64_t n) {
        return p == nullptr || (p >= bytes.data() && p - bytes.data() + n <= bytes.size());
    };
    const std::uint64_t first = host->dwAnnouncedPicLen ? host->dwAnnouncedPicLen : host->dwPicLen;
    if (!inside(host->pBuffer, first) || !inside(host->pSecondBuffer, host->dwSecondPicLen)) __builtin_trap();
}

// The reply at its exact size, one short and one long; the bytes after it stand for a header.
void Target(const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t kReply = 116;
    std::array<std::uint8_t, control::kPackHeaderBytes> header{};
    if (bytes.size() > kReply)
        std::copy_n(bytes.begin() + kReply, std::min(header.size(), bytes.size() - kReply), header.begin());
    for (const auto& reply :
         {bytes, Sized(bytes, kReply), Sized(bytes, kReply - 1), Sized(bytes, kReply + 1)}) {
        control::TargetKey target;
        if (!control::ReadTargetReply(reply, target)) continue;
        if (target.at + target.length > header.size()) __builtin_trap();
        if (control::KeyInHeader(header, target).size() > target.length) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    Read(kWorkState700Map, bytes);
    Read(kWorkState796Map, bytes);
    Read(kWorkStateV30Map, bytes);
    Read(kPhysicalDiskMap, bytes);
    Read(kArrayInfoMap, bytes);
    Read(kVirtualDiskMap, bytes);
    Read(kArraySpaceMap, bytes);
    Read(control::kDialParamMap, bytes);
    Read(control::kSmsRecordMap, bytes);
    Read(control::kCdrwSchemeMap, bytes);
    Read(control::kInquestFilesMap, bytes);
    Read(control::kCdwStateMap, bytes);
    Read(control::kPipStatusMap, bytes);
    Read(control::kSecretKeyMap, bytes);
    Read(kDownloadCond22Map, bytes);
    Read(kDownloadCond99Map, bytes);
    Snap(bytes);
    Target(bytes);
    for (const CommandRowEntry& row : control::ControlRows()) row.ReadReply(bytes);
    return 0;
}

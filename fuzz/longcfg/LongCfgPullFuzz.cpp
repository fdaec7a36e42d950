// Random messages through the pull-road processors of the long configurations (people-count
// results, heat maps, N+1 devices), on a session without a link: every record stored must come
// out whole and no read may leave the message. The first byte picks the processor; its low bit
// also makes the length word true, so that the records behind it are reached.
#include <LongCfgSession.h>
#include <Processors.h>

#include <zrt/ZrtBytes.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // A copy of exactly the message's size, so that a read past it is caught.
    std::vector<std::uint8_t> message(data + 1, data + size);
    if ((data[0] & 1) && message.size() >= 4)
        zrt::StoreU32Be(message.data(), static_cast<std::uint32_t>(message.size()));
    constexpr LongCfgProcessor kProcessors[] = {&Batch<road::kPdcResults>, &ProcessHeatMapInfo,
                                                &Batch<road::kNPlusOneDevices>};
    const LongCfgProcessor processor = kProcessors[(data[0] >> 1) % 3];
    auto session = std::make_unique<CLongCfgSession>();
    if (!session->InitSession(0)) return 0;
    processor(*session, message.empty() ? nullptr : message.data(),
              static_cast<std::uint32_t>(message.size()), 0);
    // Everything stored is handed out whole; a heat map's pointers stay inside its record.
    std::vector<std::uint8_t> out(CRecordRing::kDefaultCapacity);
    while (session->GetNext(out) == DUZ_AZU_LONGCFG_NEXT_RECORD) {
    }
    session->Stop();
    return 0;
}

// Random messages through the callback-road processors of the long configurations (metadata,
// health, event status, system alarms, integration, thermometry, disk use, upload results,
// vehicle GPS), on a session without
// a link: no read may leave the message and every record converts into a host record of its own
// size. The first byte picks the processor; its low bit also makes the length word true, so that
// the records behind it are reached.
#include <LongCfgSession.h>
#include <Processors.h>

#include <zrt/ZrtBytes.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // A copy of exactly the message's size, so that a read past it is caught.
    std::vector<std::uint8_t> message(data + 1, data + size);
    if ((data[0] & 1) && message.size() >= 4)
        zrt::StoreU32Be(message.data(), static_cast<std::uint32_t>(message.size()));
    constexpr LongCfgProcessor kProcessors[] = {&Batch<road::kMetadata>,
                                                &Batch<road::kHealthStatus>,
                                                &Batch<road::kEventStatus>,
                                                &Batch<road::kSystemAlarm48>,
                                                &Batch<road::kSystemAlarm712>,
                                                &Batch<road::kSystemAlarm540>,
                                                &Batch<road::kIntegrationEvents>,
                                                &Batch<road::kIntegrationStatus>,
                                                &Batch<road::kRealtimeThermometry>,
                                                &Batch<road::kManualThermometry>,
                                                &Batch<road::kHddUseRecords>,
                                                &Batch<road::kUploadEntries>,
                                                &Batch<road::kStreamInfoUpload>,
                                                &ProcessFileUploadStatus,
                                                &ProcessVehicleGpsInfo};
    const LongCfgProcessor processor = kProcessors[(data[0] >> 1) % std::size(kProcessors)];
    auto session = std::make_unique<CLongCfgSession>();
    if (!session->InitSession(0)) return 0;
    processor(*session, message.empty() ? nullptr : message.data(),
              static_cast<std::uint32_t>(message.size()), 0);
    session->Stop();
    return 0;
}

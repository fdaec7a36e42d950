// Every alarm-record converter over records of any length and content.
#include <AlarmEventRecords.h>
#include <AlarmInfoV40.h>
#include <AlarmKinds.h>
#include <AlarmRecords.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
volatile std::uint8_t g_sink;

// Packs the bytes as one record of the kind both ways and reads every byte it delivers.
void PackEveryWay(const AlarmKind& kind, AlarmRecord record) {
    for (BlockPointers pointers : {BlockPointers::Copies, BlockPointers::Source}) {
        CAlarmPacket packet;
        if (packet.Pack(kind, record, pointers) != PackResult::Ok) continue;
        std::uint8_t x = 0;
        for (std::uint32_t i = 0; i < packet.Length(); ++i) x ^= static_cast<std::uint8_t>(packet.Data()[i]);
        // Every block through its pointer, wherever it points.
        AlarmBlockRef refs[kMaxAlarmBlocks];
        const int n = kind.blocks ? kind.blocks(packet.Data(), refs) : 0;
        for (int b = 0; b < n; ++b) {
            const unsigned char* block;
            std::memcpy(&block, packet.Data() + refs[b].pointerAt, sizeof block);
            for (std::uint32_t i = 0; block && i < refs[b].length; ++i) x ^= block[i];
        }
        g_sink = x;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const AlarmRecord record(bytes);
    DUZ_AZU_ALARMINFO info;
    ConvertAlarmInfo(record, info, AlarmWordOrder::Network);
    ConvertAlarmInfo(record, info, AlarmWordOrder::Host);
    DUZ_AZU_ALARMINFO_EX ex;
    ConvertAlarmInfoEx(record, ex);
    DUZ_AZU_ALARMINFO_V30 v30;
    ConvertAlarmInfoV30(record, v30);
    DUZ_AZU_ALARM_MATRIX matrix;
    ConvertAlarmMatrix(record, matrix);
    DUZ_AZU_ALARMHOST_ALARM host;
    ConvertAlarmHostAlarm(record, host);
    CAlarmInfoV40Message v40;
    if (v40.Convert(record) == 0 && v40.Info()->pAlarmData) {
        volatile std::uint32_t last = v40.Info()->pAlarmData[v40.ListBytes() / 4 - 1];
        (void)last;
    }
    // The first two bytes choose the kind; the rest is the record.
    if (bytes.size() >= 2) {
        const std::uint32_t type = bytes[0] | (std::uint32_t{bytes[1]} << 8);
        const AlarmRecord rest = record.subspan(2);
        if (const AlarmKind* kind = FindAlarmKind(type % 1024)) PackEveryWay(*kind, rest);
        for (const AlarmKind* kind :
             {&AlarmInfoHostKind(), &AlarmInfoExKind(), &Alarm4008Kind(), &PlateResultV50Kind()})
            PackEveryWay(*kind, rest);
    }
    return 0;
}

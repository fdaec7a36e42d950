// Every alarm-record converter over records of any length and content.
#include <AlarmInfoV40.h>
#include <AlarmRecords.h>

#include <cstddef>
#include <cstdint>
#include <vector>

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
        volatile std::uint32_t last =
            v40.Info()->pAlarmData[(v40.Length() - sizeof(DUZ_AZU_ALARMINFO_V40)) / 4 - 1];
        (void)last;
    }
    return 0;
}

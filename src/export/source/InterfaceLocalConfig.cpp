// The local configuration file.
#include <zentnetsdk/ZentNetSDKCore.h>

#include <ExportGuard.h>
#include <LocalConfig.h>

#include <cstring>

BOOL ZENT_CALL DUZ_AZU_GetLocalConfig(const char* fileName, DWORD configType, void* outBuffer,
                                      DWORD outSize) {
    return ExportBool([&] {
        if (configType != DUZ_AZU_LOCAL_CONFIG_TIME) return Fail(DUZ_AZU_ERR_PARAMETER);
        DateTime time{};
        if (const std::uint32_t error = ReadLocalConfigTime(fileName, &time)) return Fail(error);
        if (!outBuffer || outSize != sizeof(DUZ_AZU_LOCAL_CONFIG_TIME_INFO))
            return Fail(DUZ_AZU_ERR_PARAMETER);
        // Only the size and the time are written; the caller's reserved bytes stay.
        DUZ_AZU_LOCAL_CONFIG_TIME_INFO info;
        std::memcpy(&info, outBuffer, sizeof info);
        info.dwSize = sizeof info;
        info.dwYear = time.dwYear;
        info.dwMonth = time.dwMonth;
        info.dwDay = time.dwDay;
        info.dwHour = time.dwHour;
        info.dwMinute = time.dwMinute;
        info.dwSecond = time.dwSecond;
        std::memcpy(outBuffer, &info, sizeof info);
        return true;
    });
}

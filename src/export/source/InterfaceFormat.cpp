// Disk format.
#include <Format.h>
#include <SdkLog.h>
#include <TaskExports.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

extern "C" {

LONG ZENT_CALL DUZ_AZU_FormatDisk(LONG lUserID, LONG lDiskNumber) {
    return StartTaskExport<CNetFormatEngine>(lUserID, [&](std::int32_t* handle) {
        if (CNetFormatEngine::StartFormat(lUserID, static_cast<std::uint32_t>(lDiskNumber), handle) != 0)
            return false;
        SDK_LOG_INF("start disk format succ: %d!", *handle);
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_GetFormatProgress(LONG lFormatHandle, LONG* pCurrentFormatDisk, LONG* pCurrentDiskPos,
                                         LONG* pFormatStatic) {
    return QueryTaskExport([&] {
        std::uint32_t disk = 0, position = 0;
        std::int32_t state = 0;
        if (!pCurrentFormatDisk || !pCurrentDiskPos || !pFormatStatic) {
            SdkSetLastError(DUZ_AZU_ERR_PARAMETER);
            return -1;
        }
        if (CNetFormatEngine::GetFormatProgress(lFormatHandle, &disk, &position, &state) != 0) return -1;
        *pCurrentFormatDisk = static_cast<LONG>(disk);
        *pCurrentDiskPos = static_cast<LONG>(position);
        *pFormatStatic = state;
        return 0;
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseFormatHandle(LONG lFormatHandle) {
    return StopTaskExport<CNetFormatEngine>(lFormatHandle);
}

}  // extern "C"

// Disk format.
#include <ExportGuard.h>
#include <TaskEngine.h>
#include <zentnetsdk/ZentNetSDKMaintenance.h>

LONG ZENT_CALL DUZ_AZU_FormatDisk(LONG lUserID, LONG lDiskNumber) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return StartDiskFormat(user.id, static_cast<std::uint32_t>(lDiskNumber), handle);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetFormatProgress(LONG lFormatHandle, LONG* pCurrentFormatDisk, LONG* pCurrentDiskPos,
                                         LONG* pFormatStatic) {
    const Needs given{[&] { return pCurrentFormatDisk && pCurrentDiskPos && pFormatStatic; }};
    return ExportOnSession<CFormatEngine>(lFormatHandle, given, [&](const CTaskSession& task) {
        const TaskReading r = task.Read();
        *pCurrentFormatDisk = static_cast<LONG>(r.first);
        *pCurrentDiskPos = static_cast<LONG>(r.second);
        *pFormatStatic = r.state;
        return true;
    });
}

BOOL ZENT_CALL DUZ_AZU_CloseFormatHandle(LONG lFormatHandle) {
    return ExportStop<CFormatEngine>(lFormatHandle);
}

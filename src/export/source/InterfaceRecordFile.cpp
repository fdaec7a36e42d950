// Local recording-file tools: no initialisation check, the last error left as the tool sets it.
#include <ExportGuard.h>
#include <MetaBlock.h>
#include <RecordCombine.h>
#include <RecordCut.h>
#include <VehicleText.h>
#include <zentnetsdk/ZentNetSDKRecordFile.h>

BOOL ZENT_CALL DUZ_AZU_CombineVideoFile(const char* sDestFile, const char* sFirstFile,
                                        const char* sSecondFile, DWORD dwMaxSizeMB, BOOL bNoSequenceCheck,
                                        DUZ_AZU_COMBINE_PROGRESS fProgress, void* pUser) {
    return ExportLocalCall(0, [&] {
        return CombineVideoFile(sDestFile, sFirstFile, sSecondFile, dwMaxSizeMB, bNoSequenceCheck, fProgress,
                                pUser);
    });
}

BOOL ZENT_CALL DUZ_AZU_CombineVideoFileEx(const char* sDestFile, const char* sFirstFile,
                                          const char* sSecondFile, DWORD dwMaxSizeMB,
                                          DUZ_AZU_COMBINE_PROGRESS fProgress, void* pUser) {
    return ExportLocalCall(0, [&] {
        return CombineVideoFileEx(sDestFile, sFirstFile, sSecondFile, dwMaxSizeMB, fProgress, pUser);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetExtraMetaDataFromFile(const char* sFileName, unsigned char* pOutBuffer) {
    return ExportLocalCall(0, [&] { return GetExtraMetaDataFromFile(sFileName, pOutBuffer); });
}

BOOL ZENT_CALL DUZ_AZU_CutRecordFileByTime(const char* sSrcFile, const char* sDestFile, DWORD dwStartTime,
                                           DWORD dwEndTime) {
    return ExportLocalCall(0,
                           [&] { return CutRecordFileByTime(sSrcFile, sDestFile, dwStartTime, dwEndTime); });
}

BOOL ZENT_CALL DUZ_AZU_GetTimeSegmentOfLocalFile(const char* sFileName,
                                                 DUZ_AZU_RECORD_TIME_SEGMENT* pSegment) {
    return ExportLocalCall(0, [&] { return GetTimeSegmentOfLocalFile(sFileName, pSegment); });
}

BOOL ZENT_CALL DUZ_AZU_GetVehMetaInfo(const char* sText, DUZ_AZU_VEH_META_INFO* pInfo) {
    return ExportLocalCall(0, [&] { return ParseVehMetaInfo(sText, pInfo); });
}

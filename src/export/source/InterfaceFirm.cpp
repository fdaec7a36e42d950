#include <ExportGuard.h>
#include <FirmArchive.h>
#include <FirmCommands.h>
#include <FirmRecords.h>
#include <FirmUploads.h>
#include <SdkLog.h>
#include <SearchEngine.h>
#include <zentnetsdk/ZentNetSDKFirm.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>

BOOL ZENT_CALL DUZ_AZU_SetEventMask(LONG lUserID, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3,
                                    DWORD dwValue4, DWORD dwValue5) {
    return ExportOneShot(firm::kSetEventMask, lUserID, 0, {dwValue1, dwValue2, dwValue3, dwValue4, dwValue5});
}

BOOL ZENT_CALL DUZ_AZU_GetEventMask(LONG lUserID, DWORD dwValue, DWORD* lpMask1, DWORD* lpMask2) {
    return ExportWords(firm::kGetEventMask, lUserID, {dwValue}, {{lpMask1}, {lpMask2}});
}

LONG ZENT_CALL DUZ_AZU_GetDVRRecordingState(LONG lUserID, DWORD dwValue) {
    return ExportWordValue(firm::kGetDvrRecordingState, lUserID, {dwValue});
}

BOOL ZENT_CALL DUZ_AZU_SetOEMEvent(LONG lUserID, DWORD dwValue1, DWORD dwValue2, DWORD dwValue3,
                                   DWORD dwValue4) {
    return ExportOneShot(firm::kSetOemEvent, lUserID, 0, {dwValue1, dwValue2, dwValue3, dwValue4});
}

BOOL ZENT_CALL DUZ_AZU_GetOEMEvent(LONG lUserID, DWORD dwValue, DWORD* lpValue1, DWORD* lpValue2,
                                   DWORD* lpValue3) {
    return ExportWords(firm::kGetOemEvent, lUserID, {dwValue}, {{lpValue1}, {lpValue2}, {lpValue3}});
}

LONG ZENT_CALL DUZ_AZU_CreateArchivingJob(LONG lUserID, DWORD dwValue) {
    return ExportWordValue(firm::kCreateArchivingJob, lUserID, {dwValue});
}

BOOL ZENT_CALL DUZ_AZU_AddToArchivingJobByTime(LONG lUserID, DWORD dwJob, DWORD dwValue, const DWORD* lpStart,
                                               const DWORD* lpEnd) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return AddToArchivingJobByTime(user, dwJob, dwValue, lpStart, lpEnd);
    });
}

BOOL ZENT_CALL DUZ_AZU_StartArchivingJob(LONG lUserID, DWORD dwJob) {
    return ExportOneShot(firm::kStartArchivingJob, lUserID, 0, {dwJob});
}

LONG ZENT_CALL DUZ_AZU_GetArchivingJobStatus(LONG lUserID, DWORD dwJob, DWORD* lpValue) {
    return ExportWordValue(firm::kGetArchivingJobStatus, lUserID, {dwJob}, lpValue);
}

BOOL ZENT_CALL DUZ_AZU_DeleteEventTriggerAudioFile(LONG lUserID, DWORD dwValue) {
    return ExportOneShot(firm::kDeleteEventTriggerAudioFile, lUserID, 0, {dwValue});
}

BOOL ZENT_CALL DUZ_AZU_FormatArchivingDevice(LONG lUserID, DWORD dwDevice) {
    return ExportOneShot(firm::kFormatArchivingDevice, lUserID, 0, {dwDevice});
}

BOOL ZENT_CALL DUZ_AZU_QueryArchivingDeviceSpace(LONG lUserID, DWORD dwDevice, DWORD* lpSpace) {
    return ExportWords(firm::kQueryArchivingDeviceSpace, lUserID, {dwDevice}, {{lpSpace, 5}});
}

BOOL ZENT_CALL DUZ_AZU_QueryArchivingDeviceLastJob(LONG lUserID, DWORD* lpValue, DWORD* lpTime) {
    // The six time words, then the value.
    return ExportWords(firm::kQueryArchivingDeviceLastJob, lUserID, {}, {{lpTime, 6}, {lpValue}});
}

BOOL ZENT_CALL DUZ_AZU_SetAlarmInput(LONG lUserID, DWORD dwValue) {
    return ExportOneShot(firm::kSetAlarmInput, lUserID, 0, {dwValue});
}

BOOL ZENT_CALL DUZ_AZU_GetVideoSaveDays(LONG lUserID, DWORD* lpDays) {
    return ExportWords(firm::kGetVideoSaveDays, lUserID, {}, {{lpDays}});
}

BOOL ZENT_CALL DUZ_AZU_SetVideoSaveDays(LONG lUserID, DWORD dwDays) {
    return ExportOneShot(firm::kSetVideoSaveDays, lUserID, 0, {dwDays});
}

BOOL ZENT_CALL DUZ_AZU_GetSearchSensitivity(LONG lUserID, DWORD* lpSensitivity) {
    return ExportWords(firm::kGetSearchSensitivity, lUserID, {}, {{lpSensitivity}});
}

BOOL ZENT_CALL DUZ_AZU_SetSearchSensitivity(LONG lUserID, DWORD dwSensitivity) {
    return ExportOneShot(firm::kSetSearchSensitivity, lUserID, 0, {dwSensitivity});
}

BOOL ZENT_CALL DUZ_AZU_RefreshHDIndex(LONG lUserID, DWORD dwValue) {
    return ExportOneShot(firm::kRefreshHdIndex, lUserID, 0, {dwValue});
}

BOOL ZENT_CALL DUZ_AZU_AddToArchivingJobByFile(LONG lUserID, DWORD dwJob, const char* sFileName) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return AddToArchivingJobByFile(user, dwJob, sFileName); });
}

BOOL ZENT_CALL DUZ_AZU_DeleteArchivingDeviceFiles(LONG lUserID, DWORD dwDevice, DWORD dwValue,
                                                  const char* sPath) {
    return ExportUserBool(lUserID, [&](const UserView& user) {
        return DeleteArchivingDeviceFiles(user, dwDevice, dwValue, sPath);
    });
}

BOOL ZENT_CALL DUZ_AZU_GetOEMConfig(LONG lUserID, void* lpBuffer, DWORD dwBufferSize) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return GetOemConfig(user, lpBuffer, dwBufferSize); });
}

BOOL ZENT_CALL DUZ_AZU_SetOEMInfo(LONG lUserID, const void* lpData, DWORD dwLength) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return SetOemInfo(user, lpData, dwLength); });
}

BOOL ZENT_CALL DUZ_AZU_GetOEMInfo(LONG lUserID, void* lpBuffer, DWORD dwBufferSize, DWORD* lpReturned) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return GetOemInfo(user, lpBuffer, dwBufferSize, lpReturned); });
}

BOOL ZENT_CALL DUZ_AZU_SetOEMConfig(LONG lUserID, const void* lpData, DWORD dwLength) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return firm::SetOemConfig(user, lpData, dwLength); });
}

BOOL ZENT_CALL DUZ_AZU_UploadEventTriggerAudioFile(LONG lUserID, DWORD dwIndex, const char* sFilePath) {
    return ExportUserBool(
        lUserID, [&](const UserView& user) { return firm::UploadTriggerAudio(user, dwIndex, sFilePath); });
}

BOOL ZENT_CALL DUZ_AZU_GetEventTriggerAudioConfig(LONG lUserID, DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG* lpConfig) {
    return ExportOneShot(firm::kGetEventTriggerAudioConfig, lUserID, lpConfig);
}

BOOL ZENT_CALL DUZ_AZU_SetEventTriggerAudioConfig(LONG lUserID,
                                                  const DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG* lpConfig) {
    // The send map only reads the record; the length rule works on a copy.
    return ExportOneShot(firm::kSetEventTriggerAudioConfig, lUserID,
                         const_cast<DUZ_AZU_EVENT_TRIGGER_AUDIO_CFG*>(lpConfig));
}

BOOL ZENT_CALL DUZ_AZU_SetVideoOutput(LONG lUserID, DWORD dwOutput,
                                      const DUZ_AZU_VIDEO_OUTPUT_CFG* lpConfig) {
    // The send map only reads the record; the length rule works on a copy.
    return ExportOneShot(firm::kSetVideoOutput, lUserID, dwOutput,
                         const_cast<DUZ_AZU_VIDEO_OUTPUT_CFG*>(lpConfig));
}

BOOL ZENT_CALL DUZ_AZU_GetVideoOutput(LONG lUserID, DWORD* lpOutput, DUZ_AZU_VIDEO_OUTPUT_CFG* lpConfig) {
    return ExportUserBool(lUserID,
                          [&](const UserView& user) { return GetVideoOutput(user, lpOutput, lpConfig); });
}

BOOL ZENT_CALL DUZ_AZU_QueryArchivingDevices(LONG lUserID, DUZ_AZU_ARCHIVING_DEVICE_LIST* lpList) {
    return ExportOneShot(firm::kQueryArchivingDevices, lUserID, lpList);
}

BOOL ZENT_CALL DUZ_AZU_GetOEMEventConfig(LONG lUserID, DUZ_AZU_OEM_EVENT_CFG* lpConfig) {
    return ExportUserBool(lUserID, [&](const UserView& user) { return GetOemEventConfig(user, lpConfig); });
}

BOOL ZENT_CALL DUZ_AZU_SetOEMEventConfig(LONG lUserID, const DUZ_AZU_OEM_EVENT_CFG* lpConfig) {
    // The send map only reads the record; the rules before sending work on a copy.
    return ExportOneShot(firm::kSetOemEventConfig, lUserID, const_cast<DUZ_AZU_OEM_EVENT_CFG*>(lpConfig));
}

BOOL ZENT_CALL DUZ_AZU_GetArchiveDeviceConfig(LONG lUserID, DUZ_AZU_ARCHIVE_DEVICE_CFG* lpConfig) {
    return ExportOneShot(firm::kGetArchiveDeviceConfig, lUserID, lpConfig);
}

BOOL ZENT_CALL DUZ_AZU_SetArchiveDeviceConfig(LONG lUserID, const DUZ_AZU_ARCHIVE_DEVICE_CFG* lpConfig) {
    // The send map only reads the record; the flag rule works on a copy.
    return ExportOneShot(firm::kSetArchiveDeviceConfig, lUserID,
                         const_cast<DUZ_AZU_ARCHIVE_DEVICE_CFG*>(lpConfig));
}

BOOL ZENT_CALL DUZ_AZU_GetQATMConfig(LONG lUserID, DUZ_AZU_QATM_CFG* lpConfig) {
    return ExportOneShot(firm::kGetQatmConfig, lUserID, lpConfig);
}

BOOL ZENT_CALL DUZ_AZU_SetQATMConfig(LONG lUserID, const DUZ_AZU_QATM_CFG* lpConfig) {
    // The send map only reads the record.
    return ExportOneShot(firm::kSetQatmConfig, lUserID, const_cast<DUZ_AZU_QATM_CFG*>(lpConfig));
}

BOOL ZENT_CALL DUZ_AZU_SetSubStreamConfig(LONG lUserID, LONG lChannel, const DUZ_AZU_SUBSTREAM_CFG* lpConfig,
                                          DWORD /*dwReserved*/) {
    // The send map only reads the record; the rate rule works on a copy.
    return ExportOneShot(firm::kSetSubStreamConfig, lUserID, lChannel,
                         const_cast<DUZ_AZU_SUBSTREAM_CFG*>(lpConfig));
}

// -- archive, metadata and smart searches -----------------------------------------------------

LONG ZENT_CALL DUZ_AZU_FindArchiveDeviceFile(LONG lUserID, LONG lArchiveDevice, const char* sPath) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return firm::FindArchiveFiles(user, lArchiveDevice, sPath, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextArchiveDeviceFile(LONG lFindHandle, void* lpRecord) {
    SDK_LOG_INF("DUZ_AZU_FindNextFile lFindHandle [%d]", static_cast<int>(lFindHandle));
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!lpRecord) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        // The engine fills the first 292 bytes; the rest of the caller's record stays zero.
        std::memset(lpRecord, 0, firm::kArchiveFileRecord);
        return CNetSearchEngine::FindNext(lFindHandle, kSearchFile, lpRecord, firm::kArchiveFileRecord);
    });
}

BOOL ZENT_CALL DUZ_AZU_FindArchiveDeviceFileClose(LONG lFindHandle) {
    return DUZ_AZU_FindClose_V30(lFindHandle);
}

LONG ZENT_CALL DUZ_AZU_FindIVMetaData(LONG lUserID, const DUZ_AZU_TIME* lpStartTime,
                                      const DUZ_AZU_TIME* lpStopTime, DWORD dwChannel) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return firm::FindMetadata(user, lpStartTime, lpStopTime, dwChannel, handle);
    });
}

LONG ZENT_CALL DUZ_AZU_FindNextIVMetaData(LONG lFindHandle, void* lpHeader, void* lpBody, DWORD dwBodySize,
                                          DWORD* lpBodyLength) {
    return ExportCall<LONG>(-1, [&]() -> LONG {
        if (!lpHeader || !lpBody || !lpBodyLength) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
        std::uint32_t length = 0;
        const int result = CNetSearchEngine::FindNextMeta(lFindHandle, lpHeader, lpBody, dwBodySize, &length);
        *lpBodyLength = length;
        return result;
    });
}

BOOL ZENT_CALL DUZ_AZU_FindIVMetaDataClose(LONG lFindHandle) {
    return ExportBool([&] { return CNetSearchEngine::StopSearch(lFindHandle, kSearchMeta) == 0; });
}

LONG ZENT_CALL DUZ_AZU_FindFile_SmartSearch(LONG lUserID, DWORD dwValue1, DWORD dwValue2,
                                            const DUZ_AZU_TIME* lpStartTime, const DUZ_AZU_TIME* lpStopTime,
                                            const DUZ_AZU_SMART_AREA* lpArea, DWORD dwValue3) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return firm::FindSmartFiles(user, dwValue1, dwValue2, lpStartTime, lpStopTime, lpArea, dwValue3,
                                    handle);
    });
}

LONG ZENT_CALL DUZ_AZU_PlayArchiveDeviceFile(LONG lUserID, const char* sPath, DUZ_AZU_WND hPlayWnd,
                                             DWORD dwValue) {
    return ExportStart(lUserID, [&](const UserView& user, std::int32_t* handle) {
        return firm::PlayArchiveFile(user, sPath, hPlayWnd, dwValue, handle);
    });
}

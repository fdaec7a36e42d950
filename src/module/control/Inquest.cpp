#include "Inquest.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

namespace control {

namespace {

constexpr std::uint32_t kCmdGetCdrwScheme = 0x20C00;
constexpr std::uint32_t kCmdSetCdrwScheme = 0x20C01;
constexpr std::uint32_t kCmdStartCdw = 0x30D03;
constexpr std::uint32_t kCmdStopCdw = 0x30D04;
constexpr std::uint32_t kCmdDeleteFiles = 0x30D0A;
constexpr std::uint32_t kCmdBurnFiles = 0x30D0B;
constexpr std::uint32_t kCmdCdwState = 0x30D0D;
constexpr std::uint32_t kCmdGetPipStatus = 0x30D0E;
constexpr std::uint32_t kCmdSetPipStatus = 0x30D0F;
constexpr std::uint32_t kCmdStreamEncrypt = 0x30E11;
constexpr std::uint32_t kCmdEncryptState = 0x30E12;
constexpr std::uint32_t kCmdCheckSecretKey = 0x30E13;
constexpr std::uint32_t kCmdSetSecretKey = 0x30E14;

constexpr std::uint32_t kInquestFilesMost = 20;
constexpr std::uint32_t kFileStride = 40;
constexpr std::uint32_t kWriterStride = 24;
constexpr std::uint32_t kPipEntryStride = 8;

void MapCdrwScheme(FieldMap& w, DUZ_AZU_INQUEST_CDRW_SCHEME& h) {
    w.Number(4, h.dwValue4);
    w.Numbers(8, h.dwValue8);
    w.Number(264, h.dwValue264);
    w.Numbers(292, h.dwValue292);
    w.Bytes(304, h.byBytes304);
}

void MapInquestFile(FieldMap& w, DUZ_AZU_INQUEST_FILE& h) {
    w.Bytes(0, h.sFileName);
    w.Number(36, h.dwValue36);
}

void MapInquestFiles(FieldMap& w, DUZ_AZU_INQUEST_FILES& h) {
    w.Number(0, h.dwFileNum);
    w.Records(4, kFileStride, h.struFile, MapInquestFile);
    w.Number(804, h.dwValue804);
    w.Number(808, h.dwValue808);
}

void MapCdwWriter(FieldMap& w, DUZ_AZU_INQUEST_CDW_WRITER& h) {
    w.Number(0, h.dwValue0);
    w.Number(4, h.dwValue4);
}

void MapCdwState(FieldMap& w, DUZ_AZU_INQUEST_CDW_STATUS& h) {
    w.Number(0, h.dwValue0);
    w.Records(4, kWriterStride, h.struWriter, MapCdwWriter);
}

void MapPipEntry(FieldMap& w, DUZ_AZU_INQUEST_PIP_ENTRY& h) {
    w.Number(0, h.byValue0);
    w.Number(4, h.wValue4);
    w.Number(6, h.wValue6);
}

void MapPipStatus(FieldMap& w, DUZ_AZU_INQUEST_PIP_STATUS& h) {
    w.Number(0, h.byValue0);
    w.Number(1, h.byValue1);
    w.Number(2, h.byValue2);
    w.Records(4, kPipEntryStride, h.struEntry, MapPipEntry);
}

// The key fills the first 16 bytes of the device's 80; the rest stays zero.
void MapSecretKey(FieldMap& w, DUZ_AZU_INQUEST_SECRET_KEY& h) {
    w.Bytes(0, h.sSecretKey);
}

// The disc-writing word goes as it lies in memory: little-endian in both builds.
void MapStoredWord(FieldMap& w, DWORD& h) {
    w.NumberLe(0, h);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_INQUEST_CDRW_SCHEME> kCdrwSchemeMap{"cdrw-scheme", 368, kLengthWord,
                                                                   MapCdrwScheme};
constexpr FieldMapping<DUZ_AZU_INQUEST_FILES> kInquestFilesMap{"inquest-files", 812, kNoLengthWord,
                                                               MapInquestFiles};
constexpr FieldMapping<DUZ_AZU_INQUEST_CDW_STATUS> kCdwStateMap{"cdw-state", 124, kNoLengthWord, MapCdwState};
constexpr FieldMapping<DUZ_AZU_INQUEST_PIP_STATUS> kPipStatusMap{"pip-status", 28, kNoLengthWord,
                                                                 MapPipStatus};
constexpr FieldMapping<DUZ_AZU_INQUEST_SECRET_KEY> kSecretKeyMap{"secret-key", 80, kNoLengthWord,
                                                                 MapSecretKey};
constexpr FieldMapping<DWORD> kStoredWordMap{"stored-word", 4, kNoLengthWord, MapStoredWord};

const InquestRows kInquest{
    .getCdrwScheme = {.command = kCmdGetCdrwScheme, .reply = &kCdrwSchemeMap},
    .setCdrwScheme = {.command = kCmdSetCdrwScheme, .send = &kCdrwSchemeMap},
    .getCdwState = {.command = kCmdCdwState, .reply = &kCdwStateMap},
    .getPipStatus = {.command = kCmdGetPipStatus, .reply = &kPipStatusMap},
    .setPipStatus = {.command = kCmdSetPipStatus, .send = &kPipStatusMap},
    .setSecretKey = {.command = kCmdSetSecretKey, .send = &kSecretKeyMap},
    .streamEncrypt = {.command = kCmdStreamEncrypt,
                      .lead = OneShotLead::ChannelWord,
                      .control = OneShotControl::CallWord},
    .deleteFiles = {.command = kCmdDeleteFiles, .send = &kInquestFilesMap},
    .burnFiles = {.command = kCmdBurnFiles, .send = &kInquestFilesMap},
    .startCdw = {.command = kCmdStartCdw, .send = &kStoredWordMap},
    .stopCdw = {.command = kCmdStopCdw, .send = &kStoredWordMap},
    .checkSecretKey = {.command = kCmdCheckSecretKey, .reply = &kWordMap, .shortReplyZeroed = true},
    .encryptState = {.command = kCmdEncryptState,
                     .lead = OneShotLead::ChannelWord,
                     .reply = &kWordMap,
                     .shortReplyZeroed = true},
};

bool SendInquestFiles(const CommandRow<DUZ_AZU_INQUEST_FILES>& row, const UserView& user,
                      DUZ_AZU_INQUEST_FILES* files) {
    if (files && (files->dwFileNum == 0 || files->dwFileNum > kInquestFilesMost))
        return Fail(DUZ_AZU_ERR_PARAMETER);
    return RunCommand(row, user, 0, files);
}

}  // namespace control

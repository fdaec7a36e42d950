#include "LongCfgSession.h"

#include "LongCfgRecords.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr std::uint32_t kControlSendWaitMs = 5000;
constexpr std::uint32_t kControlFrameSize = 8;

// What SerialSend sends: u32 length 84, u32 data type, then the item in 76 bytes (the 16 of a
// point pair, the rest zero).
constexpr std::uint32_t kSendFrameSize = 84;
constexpr std::uint32_t kSendFrameHead = 8;
constexpr std::uint32_t kDataSendWaitMs = 5000;

// The uploads: where the request holds the local path, and what the request loses of its length
// for it. 0x511050 and 0x11628C upload only through the ordinary start; through the extended
// one their whole request is sent and no file is opened.
struct UploadRoad {
    std::uint32_t command;
    std::uint32_t pathAt;
    std::uint32_t cut;
    bool extendedToo;
};
constexpr UploadRoad kUploads[] = {
    {0x511040, 0, 292, true},
    {0x511050, 0, 292, false},
    {0x11628A, 0, 260, true},
    {0x11628C, 4608, 260, false},
};
constexpr std::uint32_t kPathSize = 260;
constexpr std::uint32_t kUploadThreadStack = 256 * 1024;
}  // namespace

CLongCfgSession::~CLongCfgSession() {
    Stop();
}

bool CLongCfgSession::InitSession(std::int32_t index, bool pull) {
    if (!m_uploadStop.IsValid() || !m_uploadAck.IsValid()) return Fail(DUZ_AZU_ERR_RESOURCES);
    Bind(index, -1);
    if (pull && !m_ring.Allocate()) {
        SDK_LOG_ERR("Alloc memory error, err = %d", ZRT_GetSysError());
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    return true;
}

void CLongCfgSession::EndWith(std::uint32_t state) {
    m_state.Finish(static_cast<std::int32_t>(state));
    if (state == m_start.failedState) m_ring.MarkFailed();
}

void CLongCfgSession::MarkFinished() {
    m_finished = true;
    m_ring.MarkFinished();
}

int CLongCfgSession::GetNext(std::span<std::uint8_t> out) {
    std::uint32_t size = 0;
    switch (m_ring.Read(out, size)) {
    case CRecordRing::Take::Record:
        if (m_start.placeRecord) m_start.placeRecord(out.first(size));
        return DUZ_AZU_LONGCFG_NEXT_RECORD;
    case CRecordRing::Take::TooSmall:
        return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL, -1);
    case CRecordRing::Take::Waiting:
        return DUZ_AZU_LONGCFG_NEXT_WAIT;
    case CRecordRing::Take::Finished:
        return DUZ_AZU_LONGCFG_NEXT_FINISHED;
    case CRecordRing::Take::Failed:
        break;
    }
    return DUZ_AZU_LONGCFG_NEXT_FAILED;
}

int CLongCfgSession::OpenUpload() {
    const UploadRoad* road = nullptr;
    for (const UploadRoad& r : kUploads)
        if (r.command == m_start.deviceCommand && (r.extendedToo || !m_start.callbackEx)) road = &r;
    if (!road || m_start.request.size() < std::size_t{road->pathAt} + kPathSize) return 0;
    const char* path = reinterpret_cast<const char*>(m_start.request.data() + road->pathAt);
    if (std::memchr(path, 0, kPathSize) == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (!m_upload.Open(path)) return Fail(DUZ_AZU_ERR_FILE_OPEN, -1);
    if (m_upload.Length() > kPacedMaxFramed) {
        m_upload.Close();
        return Fail(DUZ_AZU_ERR_FILE_FORMAT, -1);
    }
    m_start.request.resize(m_start.request.size() - std::min<std::size_t>(road->cut, m_start.request.size()));
    m_uploading = true;
    return 0;
}

int CLongCfgSession::Start(const LongCfgStart& start) {
    m_start = start;
    Bind(Index(), start.userId);
    if (OpenUpload() != 0) return -1;
    if (OpenTaskLink(start.deviceCommand, zrt::ByteSpan(m_start.request.data(), m_start.request.size())) !=
        0) {
        m_upload.Close();
        m_uploading = false;
        return -1;
    }
    if (m_uploading && m_uploadThread.Create(&UploadThreadMain, this, kUploadThreadStack) != 0) {
        SDK_LOG_ERR("[%d]  create LongCfg DataSendThread failed[syserr: %d]", Index(), ZRT_GetSysError());
        CloseLink();
        m_upload.Close();
        m_uploading = false;
        return Fail(DUZ_AZU_ERR_RESOURCES, -1);
    }
    StartDelivery(true, LinkKind::kLongConfig);
    return 0;
}

std::uint32_t CLongCfgSession::UploadThreadMain(void* self) {
    static_cast<CLongCfgSession*>(self)->UploadThread();
    return 0;
}

void CLongCfgSession::UploadThread() {
    SDK_LOG_DBG("DataSendThread start!");
    // Packets by the network environment, one after another without waiting for the device.
    const PacedPace pace{PaceByEnvironment().packetBytes, 0};
    const PacedOutcome outcome =
        RunPacedSend(Link(), m_upload, PacedFraming::LengthCountingItself, pace, m_uploadStop, m_uploadAck,
                     "CLongCfgSession::FileSend", Index());
    // A file that failed to read or ended early, or a link that failed, fails the upload; the
    // link stays for the stop to close.
    if (outcome != PacedOutcome::AllSent && outcome != PacedOutcome::Stopped) EndWith(kLongCfgFailed);
    m_upload.Close();
    SDK_LOG_DBG("DataSendThread exit!");
}

int CLongCfgSession::Stop() {
    if (m_stopping.exchange(true)) return 0;
    // A receive thread waiting for room in the ring lets go, so the link can close.
    m_ring.Stop();
    StopDelivery();
    if (m_uploading) {
        m_uploadStop.Post();
        m_uploadThread.Join();
        m_uploading = false;
    }
    // A send under way ends before the link closes.
    const std::lock_guard<std::mutex> sending(m_sendMutex);
    if (Link() != -1 && !m_finished.load()) SendControl(kControlEnd);
    CloseLink();
    Uncount();
    return 0;
}

bool CLongCfgSession::SendControl(std::uint32_t code) {
    const std::int32_t link = Link();
    if (link == -1) return false;
    std::uint8_t frame[kControlFrameSize];
    zrt::StoreU32Be(frame, kControlFrameSize);
    zrt::StoreU32Be(frame + 4, code);
    SendDesc send;
    send.buffer = frame;
    send.length = kControlFrameSize;
    return SendContentWithoutRecv(link, &send, kControlSendWaitMs) == 0;
}

int CLongCfgSession::SerialSend(std::uint32_t dataType, std::span<const std::uint8_t> data) {
    SDK_LOG_DBG("[%d] SerialSend in,nLen[%d]", Index(), static_cast<int>(data.size()));
    if (DeviceCommand() != kCmdChanItem) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (dataType != DUZ_AZU_LONGCFG_SEND_POINT_PAIR || data.size() != sizeof(DUZ_AZU_LONGCFG_POINT_PAIR))
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    DUZ_AZU_LONGCFG_POINT_PAIR item;
    std::memcpy(&item, data.data(), sizeof item);
    std::uint8_t frame[kSendFrameSize] = {};
    zrt::StoreU32Be(frame, kSendFrameSize);
    zrt::StoreU32Be(frame + 4, dataType);
    if (ConvertPointPairItem(std::span<std::uint8_t>(frame + kSendFrameHead, kSendFrameSize - kSendFrameHead),
                             item) != 0)
        return -1;
    const std::lock_guard<std::mutex> sending(m_sendMutex);
    const std::int32_t link = Link();
    if (m_stopping.load() || link == -1 || m_state.Value() == static_cast<std::int32_t>(kLongCfgFailed))
        return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    SendDesc send;
    send.buffer = frame;
    send.length = kSendFrameSize;
    // The link's send sets the last error of a failure.
    return SendContentWithoutRecv(link, &send, kDataSendWaitMs) == 0 ? 0 : -1;
}

void CLongCfgSession::StatusCallback(std::uint32_t status) {
    const CCallbackScope scope = CLongCfgEngine::CallbackScope(Index());
    if (!scope.Entered()) return;
    if (m_start.callback)
        m_start.callback(DUZ_AZU_LONGCFG_TYPE_STATUS, &status, sizeof status, m_start.user);
    else if (m_start.callbackEx)
        m_start.callbackEx(DUZ_AZU_LONGCFG_TYPE_STATUS, 0, &status, sizeof status, m_start.user);
}

void CLongCfgSession::TypedCallback(std::uint32_t type, void* record, std::uint32_t size) {
    const CCallbackScope scope = CLongCfgEngine::CallbackScope(Index());
    if (!scope.Entered()) return;
    if (m_start.callback)
        m_start.callback(type, record, size, m_start.user);
    else if (m_start.callbackEx)
        m_start.callbackEx(type, 0, record, size, m_start.user);
}

void CLongCfgSession::GpsCallback(std::uint32_t type, void* record, std::uint32_t size) {
    const CCallbackScope scope = CLongCfgEngine::CallbackScope(Index());
    if (!scope.Entered() || !m_start.gpsCallback) return;
    m_start.gpsCallback(Index(), type, record, size, m_start.user);
}

void CLongCfgSession::RecordCallback(void* record, std::uint32_t size, std::uint32_t kind) {
    const CCallbackScope scope = CLongCfgEngine::CallbackScope(Index());
    if (!scope.Entered()) return;
    if (m_start.callback)
        m_start.callback(DUZ_AZU_LONGCFG_TYPE_DATA, record, size, m_start.user);
    else if (m_start.callbackEx)
        m_start.callbackEx(DUZ_AZU_LONGCFG_TYPE_DATA, kind, record, size, m_start.user);
}

int CLongCfgSession::Process(const std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (m_start.processor) return m_start.processor(*this, buffer, length, status);
    SDK_LOG_ERR("session id:[%d] COMMAND[%d], Unknow long config type, !", Index(),
                static_cast<int>(m_start.deviceCommand));
    return Fail(DUZ_AZU_ERR_PARAMETER, 0);
}

int CLongCfgSession::LinkEnded(std::uint32_t status) {
    EndWith(m_start.failedState);
    Process(nullptr, 0, status);
    StopDelivery();
    return -1;
}

int CLongCfgSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
    if (m_stopping.load()) return 0;
    if (status == kLinkStatusTimeout) {
        if (!CountTimeout()) return 0;
        ResetTimeouts();
        SDK_LOG_DBG("session id:[%d]long config timeout!", Index());
        return LinkEnded(status);
    }
    if (status != kLinkStatusData) {
        SDK_LOG_ERR("session id:[%d] long config recv error status:[%d]!", Index(), static_cast<int>(status));
        return LinkEnded(status);
    }
    ResetTimeouts();
    if (Process(buffer, length, status) != 0) return 0;
    StopDelivery();
    return -1;
}

int CLongCfgEngine::StartLongCfg(const LongCfgStart& start, std::int32_t* handle) {
    return CreateSession(
        start.userId, handle,
        [&](CLongCfgSession& s, std::int32_t slot) { return s.InitSession(slot, start.pull); },
        [&](CLongCfgSession& s) { return s.Start(start) == 0; });
}

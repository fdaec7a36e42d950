// The stream of a live view: the link callback, delivery to the application's data callbacks
// and what the save file is given.
#include "PreviewEngine.h"
#include "PreviewSession.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtTime.h>

#include <cstring>
#include <mutex>

namespace {
constexpr std::uint32_t kLinkNoMemory = 41;

bool Present(const std::uint8_t* head, std::uint32_t length) {
    return length != 0 && head[0] != 0;
}
}  // namespace

int CNetPreviewSession::PreviewLinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length,
                                            std::uint32_t status) {
    auto* s = static_cast<CNetPreviewSession*>(context);
    if (s->m_stopping) return 0;
    if (status == kLinkStatusData) {
        s->m_recvTimeouts = 0;
        s->m_lastDataMs = ZRT_GetTimeTickMs();
        s->OnLinkData(buffer, length);
    } else if (status == kLinkStatusTimeout) {
        const std::uint32_t count = ++s->m_recvTimeouts;
        SDK_LOG_DBG("[%d] preview recv timeout [%d]!", s->m_handle, count);
        if (count >= s->m_recvTimeoutLimit) s->m_linkEvent.Post();
    } else {
        if (status == kLinkNoMemory) s->m_fatal = true;
        SDK_LOG_DBG("[%d] preview recv error!", s->m_handle);
        s->m_recvTimeouts = s->m_recvTimeoutLimit;
        s->m_linkEvent.Post();
    }
    return 0;
}

void CNetPreviewSession::OnLinkData(std::uint8_t* buffer, std::uint32_t length) {
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(m_handle);
    if (!scope.Entered()) return;
    // RTP over the private TCP link is cut into packets first; each then takes the whole road.
    if (!(m_streamFormat == kStreamFormatRtp && m_mode.linkType == kLinkTypeTcp && !m_mode.rtsp)) {
        m_livePlayer.Input(buffer, length);
        m_save.Write(buffer, length);
    }
    DeliverRealData(DUZ_AZU_STREAMDATA, buffer, length);
}

int CNetPreviewSession::DeliverHeadsOnStart() {
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(m_handle);
    if (!scope.Entered()) return 0;
    if (!Standard()) {
        DeliverRealData(DUZ_AZU_SYSHEAD, m_privateHead, m_privateHeadLength);
        return 0;
    }
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    if (m_para.data.callback && CreatePreviewStreamConvert() != 0) {
        m_livePlayer.Close();
        m_links.Close();
        return -1;
    }
    DeliverRealData(DUZ_AZU_STD_HEAD_AGAIN, m_standardHead, m_standardHeadLength);
    if (m_para.secondData.callback && m_privateHeadLength == 0) {
        m_dataConvert.NewHead(m_standardHead);
    }
    return 0;
}

void CNetPreviewSession::DeliverRealData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    if (m_headPending && Present(m_privateHead, m_privateHeadLength)) {
        DeliverToData(DUZ_AZU_SYSHEAD, m_privateHead, m_privateHeadLength);
        m_headPending = false;
    }
    if (m_standardHeadPending && Present(m_standardHead, m_standardHeadLength)) {
        if (const auto& t = m_para.standardData; t.callback)
            t.callback(m_handle, DUZ_AZU_SYSHEAD, m_standardHead, m_standardHeadLength, t.user);
        m_standardHeadPending = false;
    }
    if (m_mode.rtsp) {
        DeliverStandardData(type, buffer, length);
        return;
    }
    if (type == DUZ_AZU_SYSHEAD) {
        if (const auto& t = m_para.standardData; t.callback)
            t.callback(m_handle, type, buffer, length, t.user);
        return;
    }
    if (m_streamFormat != kStreamFormatRtp) {
        DeliverToData(type, buffer, length);
    } else if (m_mode.linkType == kLinkTypeTcp) {
        ProcTcpData(type, buffer, length);
    } else {
        DeliverStandardData(type, buffer, length);
    }
}

// Under the callback lock.
void CNetPreviewSession::DeliverToData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    if (m_para.data.callback) m_para.data.callback(m_handle, type, buffer, length, m_para.data.user);
    if (m_para.secondData.callback)
        m_para.secondData.callback(m_handle, type, buffer, length, m_para.secondData.user);
}

int CNetPreviewSession::SetRealDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    m_para.secondData = PreviewDataTarget{callback, user};
    m_headPending = true;
    m_convertReset = true;
    return 0;
}

int CNetPreviewSession::SetStandardDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    const std::uint32_t word = m_facts.streamProtocolWord;
    const std::uint32_t type = m_para.streamType;
    bool standard = m_streamFormat == kStreamFormatRtp;
    if (type == 0) standard = standard || (word & 0xF000) != 0;
    if (type == 1) standard = standard || (word & 0x00F0) != 0;
    if (type >= 2 && type <= 5) standard = standard || (m_facts.devInfo90 & (1u << (type - 2))) != 0;
    if (!standard) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    m_para.standardData = PreviewDataTarget{callback, user};
    m_standardHeadPending = true;
    return 0;
}

int CNetPreviewSession::SaveRealData(const char* fileName, std::uint32_t /*saveType*/) {
    // A private stream is saved as received and a standard one as a program stream, whatever
    // the save type.
    if (!fileName || std::strlen(fileName) > kSaveNameMax) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    if (m_reconnecting) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    if (m_save.Arm(fileName) != 0) return -1;
    KeyFrameRequest();
    return 0;
}

int CNetPreviewSession::StopSaveRealData() {
    return m_save.Stop();
}

const std::uint8_t* CNetPreviewSession::PrivateHead(std::uint32_t* length) const {
    *length = m_privateHeadLength;
    return m_privateHead;
}

void CNetPreviewSession::CopyStandardHead(std::uint8_t* out) {
    std::lock_guard<CZrtMutex> guard(m_callbackLock);
    std::memcpy(out, m_standardHead, kMediaHeaderSize);
}

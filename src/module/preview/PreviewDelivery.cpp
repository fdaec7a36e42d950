// The stream of a live view: the data from the link, delivery to the application's head and
// data callbacks, the standard-data callback, conversion to the program stream for the ordinary
// data callbacks, and RTP packets over the private TCP link.
#include "PreviewDelivery.h"

#include "PreviewEngine.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {
constexpr std::uint8_t kPayloadType96 = 96;
constexpr std::uint8_t kPayloadType0 = 0;
constexpr std::uint8_t kPayloadType98 = 98;

bool Present(const std::uint8_t* head, std::uint32_t length) {
    return length != 0 && head[0] != 0;
}

std::uint32_t StandardType(std::uint32_t type, const std::uint8_t* buffer, std::uint32_t length) {
    if (type == DUZ_AZU_SYSHEAD || type == DUZ_AZU_STD_HEAD_AGAIN || length < 2) return type;
    const std::uint8_t payload = buffer[1] & 0x7F;
    if (payload == kPayloadType96) return DUZ_AZU_RTP_PT96;
    if (payload == kPayloadType0 || payload == kPayloadType98) return DUZ_AZU_RTP_PT0_98;
    return type;
}
}  // namespace

void CPreviewDelivery::OnLinkData(std::uint8_t* buffer, std::uint32_t length) {
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(m_ctx.handle);
    if (!scope.Entered()) return;
    // RTP over the private TCP link is cut into packets first; each then takes the whole road.
    if (!(m_ctx.streamFormat == kStreamFormatRtp && m_ctx.mode.linkType == kLinkTypeTcp &&
          !m_ctx.mode.rtsp)) {
        m_ctx.player.Input(buffer, length);
        m_ctx.save.Write(buffer, length);
    }
    DeliverRealData(DUZ_AZU_STREAMDATA, buffer, length);
}

int CPreviewDelivery::DeliverHeadsOnStart() {
    const CCallbackScope scope = CNetPreviewEngine::CallbackScope(m_ctx.handle);
    if (!scope.Entered()) return 0;
    if (!Standard()) {
        DeliverRealData(DUZ_AZU_SYSHEAD, m_heads.privateHead, m_heads.privateHeadLength);
        return 0;
    }
    std::lock_guard<CZrtMutex> guard(m_ctx.callbackLock);
    if (m_ctx.para.data.callback && CreatePreviewStreamConvert() != 0) {
        m_ctx.player.Close();
        m_ctx.links.Close();
        return -1;
    }
    DeliverRealData(DUZ_AZU_STD_HEAD_AGAIN, m_heads.standardHead, m_heads.standardHeadLength);
    if (m_ctx.para.secondData.callback && m_heads.privateHeadLength == 0) {
        m_dataConvert.NewHead(m_heads.standardHead);
    }
    return 0;
}

void CPreviewDelivery::DeliverRealData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    std::lock_guard<CZrtMutex> guard(m_ctx.callbackLock);
    if (m_heads.headPending && Present(m_heads.privateHead, m_heads.privateHeadLength)) {
        DeliverToData(DUZ_AZU_SYSHEAD, m_heads.privateHead, m_heads.privateHeadLength);
        m_heads.headPending = false;
    }
    if (m_heads.standardHeadPending && Present(m_heads.standardHead, m_heads.standardHeadLength)) {
        if (const auto& t = m_ctx.para.standardData; t.callback)
            t.callback(m_ctx.handle, DUZ_AZU_SYSHEAD, m_heads.standardHead, m_heads.standardHeadLength,
                       t.user);
        m_heads.standardHeadPending = false;
    }
    if (m_ctx.mode.rtsp) {
        DeliverStandardData(type, buffer, length);
        return;
    }
    if (type == DUZ_AZU_SYSHEAD) {
        if (const auto& t = m_ctx.para.standardData; t.callback)
            t.callback(m_ctx.handle, type, buffer, length, t.user);
        return;
    }
    if (m_ctx.streamFormat != kStreamFormatRtp) {
        DeliverToData(type, buffer, length);
    } else if (m_ctx.mode.linkType == kLinkTypeTcp) {
        ProcTcpData(type, buffer, length);
    } else {
        DeliverStandardData(type, buffer, length);
    }
}

// Under the callback lock.
void CPreviewDelivery::DeliverToData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    if (m_ctx.para.data.callback)
        m_ctx.para.data.callback(m_ctx.handle, type, buffer, length, m_ctx.para.data.user);
    if (m_ctx.para.secondData.callback)
        m_ctx.para.secondData.callback(m_ctx.handle, type, buffer, length, m_ctx.para.secondData.user);
}

int CPreviewDelivery::SetRealDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user) {
    std::lock_guard<CZrtMutex> guard(m_ctx.callbackLock);
    m_ctx.para.secondData = PreviewDataTarget{callback, user};
    m_heads.headPending = true;
    m_convertReset = true;
    return 0;
}

int CPreviewDelivery::SetStandardDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user) {
    std::lock_guard<CZrtMutex> guard(m_ctx.callbackLock);
    const std::uint32_t word = m_ctx.facts.streamProtocolWord;
    const std::uint32_t type = m_ctx.para.streamType;
    bool standard = m_ctx.streamFormat == kStreamFormatRtp;
    if (type == 0) standard = standard || (word & 0xF000) != 0;
    if (type == 1) standard = standard || (word & 0x00F0) != 0;
    if (type >= 2 && type <= 5) standard = standard || (m_ctx.facts.devInfo90 & (1u << (type - 2))) != 0;
    if (!standard) return Fail(DUZ_AZU_ERR_CALL_ORDER, -1);
    m_ctx.para.standardData = PreviewDataTarget{callback, user};
    m_heads.standardHeadPending = true;
    return 0;
}

// Under the callback lock.
void CPreviewDelivery::DeliverStandardData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    const bool dataWanted = m_ctx.para.data.callback || m_ctx.para.secondData.callback;
    if (dataWanted && (!m_dataConvert.Made() || m_convertReset)) {
        CreatePreviewStreamConvert();
        m_convertReset = false;
    }
    const std::uint32_t standardType = StandardType(type, buffer, length);
    if (const auto& t = m_ctx.para.standardData; t.callback)
        t.callback(m_ctx.handle, standardType, buffer, length, t.user);
    // The head given again at a start is no stream data.
    if (standardType == DUZ_AZU_SYSHEAD || standardType == DUZ_AZU_STD_HEAD_AGAIN || !dataWanted) return;
    m_dataConvert.Convert(buffer, length);
}

int CPreviewDelivery::CreatePreviewStreamConvert() {
    const bool head = Present(m_heads.standardHead, m_heads.standardHeadLength);
    return m_dataConvert.Open(head ? m_heads.standardHead : nullptr, &RemuxerDataCallBack, this,
                              m_ctx.handle);
}

// The data converter's output, on the thread that fed it.
void ZENT_CALL CPreviewDelivery::RemuxerDataCallBack(const RemuxerOutputRecord* record, void* user) {
    auto* s = static_cast<CPreviewDelivery*>(user);
    if (!record || !record->pData || s->m_ctx.stopping) return;
    std::lock_guard<CZrtMutex> guard(s->m_ctx.callbackLock);
    if (s->m_heads.privateHeadLength == 0) {
        std::uint8_t first[4] = {};
        std::memcpy(first, record->pData, std::min<std::uint32_t>(record->nLength, 4));
        SDK_LOG_DBG("[%d] RemuxerDataCallBack type %d len %d [%x%x%x%x]", s->m_ctx.handle, record->nType,
                    record->nLength, first[0], first[1], first[2], first[3]);
    }
    std::uint8_t* data = const_cast<std::uint8_t*>(record->pData);
    if (record->nType == REMUXER_OUTPUT_HEADER) {
        // The converted stream's own head: at most the 40 bytes kept.
        const std::uint32_t length = std::min<std::uint32_t>(record->nLength, kMediaHeaderSize);
        std::memset(s->m_heads.privateHead, 0, sizeof s->m_heads.privateHead);
        std::memcpy(s->m_heads.privateHead, data, length);
        s->m_heads.privateHeadLength = length;
        if (s->m_heads.headPending) {
            s->DeliverToData(DUZ_AZU_SYSHEAD, s->m_heads.privateHead, length);
            s->m_heads.headPending = false;
        }
        return;
    }
    s->DeliverToData(DUZ_AZU_STREAMDATA, data, record->nLength);
}

// Under the callback lock, on the receive thread.
void CPreviewDelivery::ProcTcpData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    if (!m_joiner.Allocated()) {
        SDK_LOG_ERR("[%d] ProcTcpData m_pBuffer is null", m_ctx.handle);
        return;
    }
    m_joiner.Push(m_ctx.handle, buffer, length, [this, type](std::uint8_t* packet, std::uint32_t size) {
        DeliverStandardData(type, packet, size);
        m_ctx.save.Write(packet, size);
        m_ctx.player.Input(packet, size);
    });
}

bool CPreviewDelivery::AllocateJoiner() {
    if (m_joiner.Allocated()) return true;
    m_joiner.AcceptWiderStarts();
    return m_joiner.Allocate();
}

void CPreviewDelivery::DropPartialPacket() {
    if (m_joiner.Allocated()) m_joiner.Allocate();
}

// Standard (RTP) streams of a live view: the standard-data callback, conversion to the program
// stream for the ordinary data callbacks, and RTP packets over the private TCP link.
#include "PreviewSession.h"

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

// Under the callback lock.
void CNetPreviewSession::DeliverStandardData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    const bool dataWanted = m_para.data.callback || m_para.secondData.callback;
    if (dataWanted && (!m_dataConvert.Made() || m_convertReset)) {
        CreatePreviewStreamConvert();
        m_convertReset = false;
    }
    const std::uint32_t standardType = StandardType(type, buffer, length);
    if (const auto& t = m_para.standardData; t.callback)
        t.callback(m_handle, standardType, buffer, length, t.user);
    // The head given again at a start is no stream data.
    if (standardType == DUZ_AZU_SYSHEAD || standardType == DUZ_AZU_STD_HEAD_AGAIN || !dataWanted) return;
    m_dataConvert.Convert(buffer, length);
}

int CNetPreviewSession::CreatePreviewStreamConvert() {
    const bool head = Present(m_standardHead, m_standardHeadLength);
    return m_dataConvert.Open(head ? m_standardHead : nullptr, &RemuxerDataCallBack, this, m_handle);
}

// The data converter's output, on the thread that fed it.
void ZENT_CALL CNetPreviewSession::RemuxerDataCallBack(const RemuxerOutputRecord* record, void* user) {
    auto* s = static_cast<CNetPreviewSession*>(user);
    if (!record || !record->pData || s->m_stopping) return;
    std::lock_guard<CZrtMutex> guard(s->m_callbackLock);
    if (s->m_privateHeadLength == 0) {
        std::uint8_t first[4] = {};
        std::memcpy(first, record->pData, std::min<std::uint32_t>(record->nLength, 4));
        SDK_LOG_DBG("[%d] RemuxerDataCallBack type %d len %d [%x%x%x%x]", s->m_handle, record->nType,
                    record->nLength, first[0], first[1], first[2], first[3]);
    }
    std::uint8_t* data = const_cast<std::uint8_t*>(record->pData);
    if (record->nType == REMUXER_OUTPUT_HEADER) {
        // The converted stream's own head: at most the 40 bytes kept.
        const std::uint32_t length = std::min<std::uint32_t>(record->nLength, kMediaHeaderSize);
        std::memset(s->m_privateHead, 0, sizeof s->m_privateHead);
        std::memcpy(s->m_privateHead, data, length);
        s->m_privateHeadLength = length;
        if (s->m_headPending) {
            s->DeliverToData(DUZ_AZU_SYSHEAD, s->m_privateHead, length);
            s->m_headPending = false;
        }
        return;
    }
    s->DeliverToData(DUZ_AZU_STREAMDATA, data, record->nLength);
}

// Under the callback lock, on the receive thread.
void CNetPreviewSession::ProcTcpData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) {
    if (!m_joiner.Allocated()) {
        SDK_LOG_ERR("[%d] ProcTcpData m_pBuffer is null", m_handle);
        return;
    }
    m_joiner.Push(m_handle, buffer, length, [this, type](std::uint8_t* packet, std::uint32_t size) {
        DeliverStandardData(type, packet, size);
        m_save.Write(packet, size);
        m_livePlayer.Input(packet, size);
    });
}

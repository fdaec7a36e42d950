// The stream delivery of a live view: the heads it keeps, the application's head and data
// callbacks, the standard-data callback with its conversion to the program stream, and the RTP
// packets joined from the private TCP link.
//
// The delivery belongs to its session, which hands it the callback lock and the fields that lock
// guards (the stream mode and the device facts) along with the session's handle, start, player,
// save file and links. The heads are guarded by that same lock.
#pragma once

#include "PreviewDataConvert.h"
#include "PreviewLinks.h"
#include "PreviewPara.h"
#include "PreviewPlayer.h"
#include "PreviewSaveFile.h"
#include "PreviewStartRequest.h"
#include "PreviewUserFacts.h"

#include <LinkTypes.h>
#include <StreamConvertStdToQor.h>
#include <rtsp/TcpPacketJoiner.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstdint>

// A live view's stream heads. Guarded by the session's callback lock.
struct PreviewStreamHeads {
    std::uint8_t privateHead[kMediaHeaderSize] = {};
    std::uint32_t privateHeadLength = 0;
    bool headPending = false;
    std::uint8_t standardHead[kMediaHeaderSize] = {};
    std::uint32_t standardHeadLength = 0;
    bool standardHeadPending = false;
};

// What the delivery is handed by its session.
struct PreviewDeliveryContext {
    CZrtMutex& callbackLock;
    const std::int32_t& handle;
    PreviewPara& para;
    const StreamMode& mode;           // guarded by callbackLock
    const PreviewDeviceFacts& facts;  // guarded by callbackLock
    const std::uint16_t& streamFormat;
    const std::atomic<bool>& stopping;
    CPreviewPlayer& player;
    CPreviewSaveFile& save;
    CPreviewLinks& links;
};

class CPreviewDelivery {
public:
    explicit CPreviewDelivery(const PreviewDeliveryContext& context) : m_ctx(context) {}
    CPreviewDelivery(const CPreviewDelivery&) = delete;
    CPreviewDelivery& operator=(const CPreviewDelivery&) = delete;

    // The heads; the caller holds the callback lock where the heads may be read meanwhile.
    PreviewStreamHeads& Heads() { return m_heads; }
    const PreviewStreamHeads& Heads() const { return m_heads; }
    bool Standard() const { return m_ctx.mode.rtsp || m_ctx.streamFormat == kStreamFormatRtp; }

    // One piece of data from the link, on the receive thread.
    void OnLinkData(std::uint8_t* buffer, std::uint32_t length);
    // The heads at a start and after each reconnect, on the command thread; -1 when the data
    // converter cannot be made (the player and the links are closed then).
    int DeliverHeadsOnStart();

    int SetRealDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user);
    int SetStandardDataCallBack(DUZ_AZU_REALDATACALLBACK callback, void* user);

    // RTP over the private TCP link: makes the packet buffer when there is none (false when it
    // cannot be), and drops what was half received on an old link.
    bool AllocateJoiner();
    void DropPartialPacket();
    void CloseConvert() { m_dataConvert.Close(m_ctx.handle); }

private:
    void DeliverRealData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length);
    void DeliverToData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length);
    void DeliverStandardData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length);
    int CreatePreviewStreamConvert();
    void ProcTcpData(std::uint32_t type, std::uint8_t* buffer, std::uint32_t length);
    static void ZENT_CALL RemuxerDataCallBack(const RemuxerOutputRecord* record, void* user);

    PreviewDeliveryContext m_ctx;
    // Guarded by the callback lock.
    PreviewStreamHeads m_heads;
    bool m_convertReset = false;
    // The data converter and the packets of RTP over the private TCP link (receive thread only).
    CPreviewDataConvert m_dataConvert;
    CTcpPacketJoiner m_joiner;
};

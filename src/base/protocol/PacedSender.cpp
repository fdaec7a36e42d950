#include "PacedSender.h"

#include <CommandConnections.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtError.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr PacedPace kLocalPace{36864, 1000};
constexpr PacedPace kWideAreaPace{1452, 35};
constexpr std::uint32_t kSendWaitMs = 500;
constexpr std::uint32_t kPartStopWaitMs = 5;
constexpr std::uint32_t kLengthWord = 4;
}  // namespace

bool CPacedFile::Open(const char* name) {
    Close();
    m_file = ZRT_OpenReadFile(name);
    if (m_file == ZRT_INVALID_FILE) return false;
    ZRT_FILE_INFO_T info{};
    if (ZRT_GetFileInfo(m_file, &info) != 0) {
        Close();
        return false;
    }
    m_length = info.qwSize;
    return true;
}

void CPacedFile::Close() {
    if (m_file != ZRT_INVALID_FILE) ZRT_CloseFile(m_file);
    m_file = ZRT_INVALID_FILE;
}

bool CPacedFile::Read(std::uint8_t* out, std::uint32_t want, std::uint32_t& got) {
    got = 0;
    while (got < want) {
        std::uint32_t done = 0;
        if (ZRT_ReadFile(m_file, out + got, want - got, &done) != 0) return false;
        if (done == 0) break;
        got += done;
    }
    return true;
}

bool CPacedMemory::Read(std::uint8_t* out, std::uint32_t want, std::uint32_t& got) {
    got = static_cast<std::uint32_t>(std::min<std::uint64_t>(want, m_length - m_at));
    if (got != 0) std::memcpy(out, m_data + m_at, got);
    m_at += got;
    return true;
}

PacedPace PaceByEnvironment() {
    std::uint32_t environment = 0;
    GetGlobalCtrl()->GetNetworkEnvironment(&environment);
    return environment == 0 ? kLocalPace : kWideAreaPace;
}

namespace {

bool Posted(CZrtSem& sem, std::uint32_t waitMs) {
    return sem.TimedWait(waitMs) == ZRT_OK;
}

// One packet, finished across time-outs; Stopped when a stop came between its parts.
PacedOutcome SendPacket(std::int32_t link, const std::uint8_t* data, std::uint32_t length, CZrtSem& stop,
                        const char* logName, std::int32_t index, std::uint32_t packets) {
    SendDesc send;
    send.buffer = data;
    send.length = length;
    for (;;) {
        const std::uint64_t began = ZRT_GetTimeTickMs();
        if (SendContentWithoutRecv(link, &send, kSendWaitMs) == 0) return PacedOutcome::AllSent;
        // Nothing out within the whole wait is a full socket; nothing out at once, a failed one.
        if (send.sent == 0 && ZRT_GetTimeTickMs() - began < kSendWaitMs / 2) {
            SDK_LOG_ERR("[%d] %s Packet:%u, sendLen:%d", index, logName, packets, -1);
            return PacedOutcome::SendFailed;
        }
        send.resumeAt += send.sent;
        if (Posted(stop, kPartStopWaitMs)) return PacedOutcome::Stopped;
    }
}

}  // namespace

PacedOutcome RunPacedSend(std::int32_t link, CPacedSource& source, PacedFraming framing,
                          const PacedPace& pace, CZrtSem& stop, CZrtSem& ack, const char* logName,
                          std::int32_t index, const PacedPacketHook& onPacket) {
    std::vector<std::uint8_t> packet;
    try {
        packet.resize(pace.packetBytes);
    } catch (const std::bad_alloc&) {
        return PacedOutcome::NoMemory;
    }
    std::uint64_t remaining = source.Length();
    const bool framed = framing == PacedFraming::LengthCountingItself;
    const bool eachPacket =
        framing == PacedFraming::EachPacketCountingItself || framing == PacedFraming::EachPacketLength;
    const std::uint32_t eachPacketExtra = framing == PacedFraming::EachPacketCountingItself ? kLengthWord : 0;
    for (std::uint32_t n = 0;; ++n) {
        if (Posted(stop, 0)) return PacedOutcome::Stopped;
        if (remaining == 0 && (n > 0 || !framed)) return PacedOutcome::AllSent;
        std::uint32_t head = 0;
        if (n == 0 && framed) {
            zrt::StoreU32Be(packet.data(), static_cast<std::uint32_t>(source.Length() + kLengthWord));
            head = kLengthWord;
        }
        if (eachPacket) head = kLengthWord;
        const auto want =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(pace.packetBytes - head, remaining));
        std::uint32_t got = 0;
        if (!source.Read(packet.data() + head, want, got) || got != want) {
            SDK_LOG_ERR("[%d] Read file failed! [syserr:%d]", index, ZRT_GetSysError());
            return PacedOutcome::ReadFailed;
        }
        if (eachPacket) zrt::StoreU32Be(packet.data(), got + eachPacketExtra);
        const PacedOutcome sent = SendPacket(link, packet.data(), head + got, stop, logName, index, n);
        if (sent != PacedOutcome::AllSent) return sent;
        const std::uint64_t before = remaining;
        remaining -= got;
        if (onPacket) onPacket(before, remaining);
        SDK_LOG_INF("[%d] %s Packet:%u, Send data length: %u", index, logName, n + 1, head + got);
        Posted(ack, pace.ackWaitMs);
    }
}

// The device link of one talk or one broadcast device: the start exchange on a command
// connection, the send queue and the send thread. Received data reaches the owner's callback on
// the connection's receive thread.
#pragma once

#include "VoicePacketRing.h"

#include <LinkTypes.h>
#include <zrt/ZrtMutex.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>
#include <vector>

constexpr std::uint32_t kVoiceExceptionSend = 0x8001;
constexpr std::uint32_t kVoiceSendWaitMs = 5000;

// The log lines of a link's owner; each takes the owner's index first.
struct VoiceLinkTexts {
    const char* threadStart;
    const char* threadExit;
    const char* sendError;
    const char* threadFailed;  // then the system's error
    const char* recvTimeout;   // then the count
    const char* recvError;
};
extern const VoiceLinkTexts kVoiceTalkTexts;
extern const VoiceLinkTexts kVoiceCastTexts;

struct VoiceLinkOwner {
    const VoiceLinkTexts* texts;
    std::int32_t index;
    std::int32_t userId;
    LinkDataCallBack receive;
    void* context;
};

class CVoiceLink {
public:
    CVoiceLink(std::uint32_t ringBytes, std::uint32_t maxPacket);
    ~CVoiceLink();
    CVoiceLink(const CVoiceLink&) = delete;
    CVoiceLink& operator=(const CVoiceLink&) = delete;

    // Opens the connection and sends the start with the channel; a device that has lost the
    // login gets it again, a bounded number of times. 0, or -1 with the last error.
    int Open(const VoiceLinkOwner& owner, std::uint32_t command, std::uint32_t channelIndex);
    // Sets the receive time-out and starts the send thread and the receive callbacks.
    int Start();
    // Queues one whole packet, the big-endian word then the data, and wakes the send thread;
    // false when it is dropped (no send thread, or longer than the link's packets).
    bool QueueFrame(std::uint32_t word, const std::uint8_t* data, std::uint32_t length);
    // Ends the link: no callback of it starts after this returns; joins the send thread.
    void Stop();

    // Called on the receive thread by the owner's callback.
    void OnData() { m_timeouts = 0; }
    // A receive time-out; true when the limit is reached and the link was given up.
    bool OnTimeout();
    void OnError();
    bool Sending() const { return m_sending.load(); }
    std::uint32_t Timeouts() const { return m_timeouts.load(); }

private:
    static std::uint32_t SendThreadMain(void* self);
    void SendThread();
    bool SendOnePacket();
    void CloseOnce();
    void GiveUp();

    VoiceLinkOwner m_owner{};
    std::atomic<std::int32_t> m_link{-1};
    CZrtMutex m_sendLock;
    CVoicePacketRing m_ring;                 // guarded by m_sendLock
    std::vector<std::uint8_t> m_packet;      // guarded by m_sendLock: the packet being queued
    std::vector<std::uint8_t> m_sendBuffer;  // the send thread's own
    CZrtSem m_dataSem{0, ZRT_SEM_MAX_COUNT};
    CZrtSem m_stopSem{0, ZRT_SEM_MAX_COUNT};
    CZrtThread m_thread;
    bool m_threadStarted = false;
    std::atomic<bool> m_sending{false};
    std::atomic<bool> m_alive{true};
    std::atomic<bool> m_stopping{false};
    std::atomic<std::uint32_t> m_timeouts{0};
    std::uint32_t m_timeoutLimit = 6;
};

// Passive decoding: the application pushes stream data of its own to one decoding channel of a
// decoder. A session holds a command link to the decoder on which it announces each buffer and
// receives the decoder's 16-byte state records, and sends the data over that link (TCP) or a UDP
// link of its own. Its thread sends, counts idle rounds and links the session again after 1800
// of them, or reports DUZ_AZU_EXCEPTION_PASSIVEDECODE.
#pragma once

#include "PassiveRecords.h"

#include <BaseEngine.h>
#include <LinkSession.h>
#include <zentnetsdk/ZentNetSDKMatrix.h>
#include <zrt/ZrtThread.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

// One buffer is less than this many bytes.
constexpr std::size_t kPassiveBufferSize = 153600;

class CPassiveDecodeSession final : public CBaseSession,
                                    public CLinkSession,
                                    public CPooled<CPassiveDecodeSession, 32, 512> {
public:
    CPassiveDecodeSession() = default;
    ~CPassiveDecodeSession() override;

    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override;
    int FiniSession() override { return 0; }

    bool InitSession(std::int32_t index, std::int32_t userId, std::uint32_t channel,
                     const DUZ_AZU_MATRIX_PASSIVE_START& start);
    // 0, or -1 with the last error.
    int Start();
    // 0 once the decoder permitted the buffer and it went out whole; else the error: 17, 24 (the
    // decoder paused), 10 (not confirmed in time), 8 (a failed send), 12 (a stop).
    std::uint32_t Send(const std::uint8_t* data, std::size_t size);
    std::int32_t DevStatus() const { return m_devStatus.load(); }

private:
    // Where the buffer in the session stands.
    enum class Phase : std::uint8_t { Idle, Posted, Announced, Permitted };

    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    void OnRecord(std::uint32_t status);
    int LinkToDvr();
    int OpenUdpLink();
    void CloseLinks();
    bool Relink();
    bool ReconnectLoop();
    bool SendAnnouncement(std::uint32_t length);
    bool SendData(std::uint32_t length);
    void Finish(std::uint32_t result);
    static std::uint32_t ThreadMain(void* self);
    void Thread();

    std::uint32_t m_channel = 0;
    std::uint16_t m_protocol = 0;
    std::uint16_t m_port = 0;
    std::array<std::uint8_t, 36> m_startImage{};
    std::atomic<bool> m_relink{false};
    std::atomic<std::int32_t> m_devStatus{-1};
    std::atomic<std::uint32_t> m_idleRounds{0};
    std::uint32_t m_roundMs = 100;  // set before the thread starts
    std::atomic<std::int32_t> m_udpLink{-1};
    CPassiveRecords m_records;  // the receive thread's only

    std::mutex m_senders;  // one send at a time
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Phase m_phase = Phase::Idle;
    bool m_paused = false;
    bool m_stopping = false;
    std::uint32_t m_posted = 0;    // number of the buffer in the session
    std::uint32_t m_finished = 0;  // number of the last buffer finished
    std::uint32_t m_result = 0;    // and its result
    std::uint32_t m_length = 0;
    std::vector<std::uint8_t> m_buffer;  // made at the start; nothing is allocated per send
    std::array<std::uint8_t, 1024> m_piece{};

    CZrtThread m_thread;
    bool m_threadStarted = false;
};

class CPassiveDecodeEngine
    : public CBaseModule<CPassiveDecodeSession, kModulePassiveDecode, CPassiveDecodeSession, 512> {
public:
    // The handle, or -1 with the last error.
    static int StartPassive(std::int32_t userId, std::uint32_t channel,
                            const DUZ_AZU_MATRIX_PASSIVE_START* start, std::int32_t* handle);
};

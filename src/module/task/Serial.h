// The transparent serial channel and the algorithm-debug channel: a link on which the device
// pushes what its serial port receives, and a send thread that cuts the caller's blocks into
// packets of at most 1024 bytes, watches the link and reconnects it when it is lost.
#pragma once

#include <BaseEngine.h>
#include <LinkSession.h>
#include <SendHandOver.h>
#include <zentnetsdk/ZentNetSDKSerial.h>
#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <array>
#include <atomic>
#include <cstdint>

enum class SerialKind : std::uint8_t { Serial, AlgoDebug };

// One message the device pushes on the channel: u32 length (counting the header), u32 code,
// data. False for a piece too short for its header or shorter than its length word; data then
// lies inside the piece.
struct SerialMessage {
    std::uint32_t code = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
};
bool ReadSerialMessage(const std::uint8_t* piece, std::uint32_t length, SerialMessage& out);

struct SerialStart {
    std::int32_t userId = -1;
    std::int32_t port = 0;
    SerialKind kind = SerialKind::Serial;
    DUZ_AZU_SERIALDATACALLBACK serialData = nullptr;
    DUZ_AZU_ALGODEBUGCALLBACK algoDebug = nullptr;
    void* user = nullptr;
};

class CNetSerialSession final : public CBaseSession,
                                public CLinkSession,
                                public CPooled<CNetSerialSession, 32, 512> {
public:
    CNetSerialSession() = default;
    ~CNetSerialSession() override;

    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override;
    int FiniSession() override { return 0; }

    bool InitSession(std::int32_t index);
    // 0, or -1 with the last error.
    int Start(const SerialStart& start);
    // True once every packet of the block went out; false with the last error.
    bool Send(std::uint32_t channel, const std::uint8_t* data, std::size_t size);

private:
    enum class Reconnected : std::uint8_t { Back, Off, Stopping };

    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    int Connect();
    Reconnected Reconnect();
    std::uint32_t SendBlock(const HandedBlock& block);
    static std::uint32_t ThreadMain(void* self);
    void Thread();

    SerialStart m_start;
    CSendHandOver m_handOver;
    std::atomic<bool> m_stopping{false};
    CZrtThread m_thread;
    bool m_threadStarted = false;
    std::array<std::uint8_t, 1024> m_packet{};
};

class CNetSerialEngine : public CBaseModule<CNetSerialSession, kModuleSerial, CNetSerialSession, 512> {
public:
    // The handle, or -1 with the last error.
    static int StartSerial(const SerialStart& start, std::int32_t* handle);
};

// One block of at most 1016 bytes to a serial port without a channel: port type 1 or 2; index 0
// is refused unless indexZeroAllowed (the RS-232 form). True, or false with the last error.
bool SendSerialBlock(std::int32_t userId, std::uint32_t type, std::uint32_t index, const char* data,
                     std::uint32_t size, bool indexZeroAllowed);

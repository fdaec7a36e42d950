// What the engine and the RTP receivers hand up to their session.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rtsp {

enum MediaTapMsgType : int {
    kMsgDescribe = 1,
    kMsgSetup = 11,
    kMsgPlay = 21,
    kMsgResume = 22,
    kMsgChangeRate = 23,
    kMsgPause = 31,
    kMsgKeepAliveOk = 61,
    kMsgKeepAliveLost = 62,
    kMsgClosing = 91,
    kMsgConnectionClose = 100,
};

enum MediaKind : int { kMediumVideo = 0, kMediumAudio = 1 };

enum class Delivery { kDone, kNotStarted };

class IRtspSessionSink {
public:
    // The answer of the application's message callback (0 without one).
    virtual int OnMessage(int type, void* p1, void* p2, void* p3, void* p4) = 0;
    // One packet for the data callback. Before the session has started, a caller that may wait
    // is held until it starts; one that may not gets kNotStarted and keeps the packet.
    virtual Delivery OnData(int medium, const std::uint8_t* data, std::size_t length, bool mayWait) = 0;

protected:
    ~IRtspSessionSink() = default;
};

}  // namespace rtsp

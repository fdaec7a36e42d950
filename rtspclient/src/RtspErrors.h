// The client's error codes and the per-thread error with its merging rule.
#pragma once

#include <cstdint>

namespace rtsp {

// Per-thread and process-wide errors.
enum ThreadError : std::uint32_t {
    kErrNone = 0,
    kErrBadArgument = 1,
    kErrNoMemory = 2,
    kErrStartFailed = 3,
    kErrSocket = 8,
    kErrConnect = 9,
    kErrTunnelGet = 10,
    kErrTunnelPost = 11,
    kErrNotInit = 13,
    kErrHandleRange = 14,
    kErrSendTimeout = 100001,
    kErrNotWritable = 100002,
    kErrNoReply = 100003,
    kErrBadReply = 100004,
    kErrRecvFailed = 100005,
    kErrStatus = 100006,
    kErrStatus401 = 100401,
    kErrStatus404 = 100404,
    kErrStatus453 = 100426,
    kErrStopped = 100406,
    kErrDescribeStep = 100410,
    kErrSetupStep = 100420,
    kErrPlayStep = 100430,
    kErrFourthStep = 100440,
};

// Errors of a session and of its engine.
enum SessionError : std::uint32_t {
    kSessNone = 0,
    kSessBadText = 1,
    kSessNoMemory = 2,
    kSessSend = 3,
    kSessNoReply = 4,
    kSessBadReply = 5,
    kSessRtpInit = 7,
    kSessSocket = 8,
    kSessConnect = 9,
    kSessTunnelGet = 10,
    kSessTunnelPost = 11,
    kSessNoPort = 12,
    kSessInformational = 1111,
};

bool ThreadErrorCreate();
void ThreadErrorDestroy();
bool ThreadErrorReady();
std::uint32_t GetThreadError();
// Stores value; a step code merges with a pending transfer cause (100413 for a DESCRIBE that got
// no reply) and keeps a pending 401, 404 or 453 status.
void SetThreadError(std::uint32_t value);
// Stores value only when no error is pending.
void SetRemedyError(std::uint32_t value);

}  // namespace rtsp

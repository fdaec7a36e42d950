// The base of the sessions that hold one device link for a long task: an upgrade, a disk
// format, a test or maintenance task on the device. It opens the link of the session's user
// through OpenDeviceLink (LinkOpener.h) with the task's command and body and the receive
// time-out of the network environment, counts the link for the user, and then lets the device's
// frames reach OnLinkData on the link's receive thread.
//
// The session's state has a final value that sticks: once a task has ended (success, failure or
// a lost link), later frames and link events change nothing, and the task reports at most one
// exception.
#pragma once

#include "TaskState.h"

#include <LinkTypes.h>
#include <UserCtrl.h>
#include <zrt/ZrtBytes.h>

#include <atomic>
#include <cstdint>
#include <vector>

// One device frame: u32 length, u32 code, then the payload (big-endian).
struct TaskFrame {
    std::uint32_t length = 0;
    std::uint32_t code = 0;
    zrt::ByteSpan payload;  // the bytes after the code
};
constexpr std::uint32_t kTaskFrameHead = 8;

// The device's answer to a task's start: the reply status and its body as received.
struct TaskStartReply {
    std::uint32_t status = 0;
    std::vector<std::uint8_t> body;
};

// False for a piece too short to hold length and code.
bool SplitTaskFrame(const std::uint8_t* buffer, std::uint32_t length, TaskFrame& out);

class CLinkSession {
public:
    CLinkSession() = default;
    virtual ~CLinkSession();
    CLinkSession(const CLinkSession&) = delete;
    CLinkSession& operator=(const CLinkSession&) = delete;

    std::int32_t UserId() const { return m_userId; }
    std::int32_t Index() const { return m_index; }
    std::int32_t Link() const { return m_link.load(); }

protected:
    // The receive thread's deliveries; the result goes back to the link (0: go on).
    virtual int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) = 0;

    void Bind(std::int32_t index, std::int32_t userId) {
        m_index = index;
        m_userId = userId;
    }
    // Opens the link with the command and body, paused, and applies the time-out. 0, or -1 with
    // the last error (12 when a link is already open). reply, when given, gets the device's
    // answer to the last start sent, also when it refused it. requestCommand, when not 0, is
    // the start's command on a link made for command (the link's command decides encipherment).
    int OpenTaskLink(std::uint32_t command, zrt::ByteSpan body, TaskStartReply* reply = nullptr,
                     std::uint32_t requestCommand = 0);
    // Counts the link for the user (once) and lets the device's frames through.
    void StartDelivery(bool countLink, LinkKind kind);
    // A receive time-out: true when it reached the limit.
    bool CountTimeout() { return ++m_timeouts >= m_timeoutLimit; }
    void ResetTimeouts() { m_timeouts = 0; }
    // A receive error counts as the limit reached.
    void TimeoutsToLimit() { m_timeouts = m_timeoutLimit; }
    bool TimeoutsAtLimit() const { return m_timeouts.load() >= m_timeoutLimit; }
    std::uint32_t Timeouts() const { return m_timeouts.load(); }
    void StopDelivery();
    // Closes the link once, whoever comes first; never from the link's own receive thread.
    void CloseLink();
    // Gives the user's link count back when it was taken.
    void Uncount();

private:
    static int LinkCallback(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status);

    std::int32_t m_index = -1;
    std::int32_t m_userId = -1;
    std::atomic<std::int32_t> m_link{-1};
    std::atomic<std::uint32_t> m_timeouts{0};
    std::uint32_t m_timeoutLimit = 6;
    LinkKind m_kind = LinkKind::kCount;
    std::atomic<bool> m_counted{false};
};

// The one way to open a device link that stays open: a live view, a playback, a search, a talk,
// an alarm channel or a long device task. It makes the link, sends the start and takes its reply;
// a device that lost the login (statuses 30 and 151) gets the user logged in again through the
// session recovery of DeviceExchange.h and the start sent again, at most kMaxResends times. Then
// it attaches the owner's receive callback with the receive thread paused, so that no receive
// thread reads the reply; the owner publishes the handle and resumes it (PauseResumeRecv).
//
// A feature that opens a link to its user's device with nothing more than a start takes
// OpenUserLink (Logonoff.h), which fills the parts below:
//
//     LinkOpened opened;
//     if (OpenUserLink(m_userId, kCmdStart, request, &CMySession::LinkCallback, this, opened,
//                      m_timeoutLimit) != 0)
//         return -1;  // the last error says why
//     m_link = opened.handle;
//     PauseResumeRecv(m_link, 1);
//
// One whose start needs more fills the open itself:
//
//     LinkOpen open;
//     if (!MakeUserLink(user, kCmdStart, open.link)) return -1;
//     open.body = request;
//     open.recvTimeoutMs = LinkTimeoutsByEnvironment().receiveMs;
//     open.receive = &CMySession::LinkCallback;
//     open.context = this;
//     LinkOpened opened;
//     if (OpenDeviceLink(open, opened) != 0) return -1;  // the last error says why
//     m_link = opened.handle;
//     PauseResumeRecv(m_link, 1);
//
// The optional steps cover the starts that need more: a step on the new link before the start
// goes, a start of another form, a step once the reply is in, a stop that came during a re-login.
#pragma once

#include "DeviceExchange.h"
#include "LinkTypes.h"

#include <zrt/ZrtBytes.h>

#include <atomic>
#include <cstdint>
#include <functional>

// Receive time-out of a link and the number of consecutive time-outs after which the owner
// counts it as lost, for the network environment in force.
struct LinkTimeouts {
    std::uint32_t receiveMs = 0;
    std::uint32_t limit = 0;
};

// A wide-area environment waits the environment's whole wait, in receive time-outs of
// wideAreaReceiveMs each; a local one takes the SDK's receive time-out and count.
constexpr std::uint32_t kWideAreaReceiveMs = 15000;
LinkTimeouts LinkTimeoutsByEnvironment(std::uint32_t wideAreaReceiveMs = kWideAreaReceiveMs);

struct LinkOpen {
    LinkParam link;                    // a re-login refreshes its device user ID and version
    zrt::ByteSpan body;                // the start's body; empty sends the header alone
    std::uint32_t replyWaitMs = 0;     // 0: 5000 ms
    zrt::MutableByteSpan replyBuffer;  // the caller's buffer for the reply's body; empty: none
    std::uint32_t recvTimeoutMs = 0;   // set on the new link before the start goes; 0: the SDK's
    // Attached once the reply is in, the receive thread paused; null leaves the link without one.
    LinkDataCallBack receive = nullptr;
    void* context = nullptr;
    // The link holds the callback from its open on (its data waits until resumed).
    bool receiveFromOpen = false;
    // When set, the handle is stored here as soon as the link is made, so that a stop can cut a
    // start that waits for its reply (CloseCommandConnection without remove); a failed round takes
    // it back with an exchange and closes it only when it was still there.
    std::atomic<std::int32_t>* publish = nullptr;
    // The last error when the link cannot be made; 0 keeps the link's own.
    std::uint32_t openError = 0;

    // Optional steps; a non-zero result fails the round without a resend (last error set).
    std::function<int(std::int32_t handle)> opened;  // the new link, before the start goes
    // Sends the start and takes its reply in place of the plain command with body; status gets
    // the device's status, which decides a resend.
    std::function<int(std::int32_t handle, std::uint32_t& status)> exchange;
    std::function<int(std::int32_t handle)> replied;  // the reply is in; before the callback
    // Asked after each re-login: true ends the open with 0 and no link.
    std::function<bool()> cancelled;
    // The owner's own lines about a login again: resending is written before it in place of the
    // common line, relogged once it succeeded.
    ResendLog resending;
    std::function<void()> relogged;
};

struct LinkOpened {
    std::int32_t handle = -1;    // the open link; the caller closes it
    std::uint32_t status = 0;    // the device status of the last start
    std::uint32_t received = 0;  // bytes of the reply placed into replyBuffer
};

// 0 with out.handle open (or -1 when cancelled), or -1 with the last error and no link.
int OpenDeviceLink(const LinkOpen& open, LinkOpened& out);

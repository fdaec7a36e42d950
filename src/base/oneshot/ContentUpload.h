// A request, then a content message on the same link: the command goes with its request and,
// when the device takes it, the content follows as one message; the device's answer to the
// content is its status alone (u32 8, u32 status) or a whole reply header (u32 16, random,
// status, value). The link is opened with the request as its start through the one link opener
// (OpenDeviceLink): a device that reports the login lost (30, 151) gets the user logged in again
// and the request sent again on a new link, at most kMaxResends times, or (repeatAfterLogon
// false) logged in again for the next call only.
#pragma once

#include <UserView.h>

#include <cstdint>
#include <span>

struct ContentUpload {
    std::uint32_t command = 0;
    std::span<const std::uint8_t> request;  // the request body; may be empty
    std::span<const std::uint8_t> content;  // the whole content message
    std::uint32_t connectWaitMs = 0;        // 0: the user's link's own
    std::uint32_t replyWaitMs = 0;          // for each reply; 0: the link's default
    bool repeatAfterLogon = true;
    int openError = 0;  // the last error when the link cannot be opened; 0: the opener's
};

// True when the device answered the content with success. Otherwise false with the last error:
// the opener's (or openError), the exchange's, the device's status mapped to its error, or 9
// for a content reply of neither form.
bool RunContentUpload(const UserView& user, const ContentUpload& upload);

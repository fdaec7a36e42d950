// The stream connection of one playback: opened with the start request, it carries the device's
// stream to the receive callback and the session's control commands to the device.
#pragma once

#include "VodStartRequest.h"

#include <CommandConnections.h>
#include <ConvertTime.h>
#include <LinkTypes.h>
#include <zrt/ZrtBytes.h>

#include <atomic>
#include <cstdint>

class CVodLink {
public:
    CVodLink() = default;
    ~CVodLink() { Close(); }
    CVodLink(const CVodLink&) = delete;
    CVodLink& operator=(const CVodLink&) = delete;

    // Sends the start request of a start of the given type and reads the device's start reply
    // into parsed; nothing is received until Attach. 0, or -1 with the last error and no
    // connection (12 when one is open already).
    int Open(const LinkParam& link, zrt::ByteSpan request, std::uint32_t startType, std::int32_t sessionIndex,
             VodStartReply& parsed);
    // Hands the stream to callback(context); on failure the connection is closed.
    int Attach(LinkDataCallBack callback, void* context);
    void Close();
    // The connection's handle, -1 when none is open.
    std::int32_t Handle() const { return m_handle.load(); }

    // A control command without a reply: a body, one big-endian word, or a time as six words.
    // -1 with 12 when no connection is open.
    int Send(std::uint32_t command, zrt::ByteSpan body) const;
    int SendWord(std::uint32_t command, std::uint32_t value) const;
    int SendTime(std::uint32_t command, const DateTime6& time) const;
    // Drops what the device sent and nobody read yet.
    int Drain() const { return AbandonRecvData(m_handle.load()); }

private:
    std::atomic<std::int32_t> m_handle{-1};
};

// The two device links of a live view: the main link, which carries the start, the keep-alive,
// the commands and (over TCP and RTSP) the stream, and the data link of UDP and multicast.
// Written by the thread that links; read and cut by a stop on another thread.
#pragma once

#include <LinkTypes.h>

#include <atomic>
#include <cstdint>

struct SendDesc;

class CPreviewLinks {
public:
    CPreviewLinks() = default;
    ~CPreviewLinks() { Close(); }
    CPreviewLinks(const CPreviewLinks&) = delete;
    CPreviewLinks& operator=(const CPreviewLinks&) = delete;

    // Where the link opener publishes the main link as soon as it is made.
    std::atomic<std::int32_t>& MainSlot() { return m_main; }
    std::int32_t Main() const { return m_main.load(); }
    std::int32_t Secondary() const { return m_secondary.load(); }
    void SetSecondary(std::int32_t link) { m_secondary = link; }

    // Sends a command without reply on the main link; -1 with error 12 when there is none.
    int SendOnMain(std::uint32_t command, SendDesc* send);
    // Closes both links and forgets them.
    void Close();
    // Cuts both links and keeps them, so that a start waiting for its reply returns at once.
    void Stop();

private:
    std::atomic<std::int32_t> m_main{-1};
    std::atomic<std::int32_t> m_secondary{-1};
};

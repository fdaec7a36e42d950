// The base of the sessions that stream a source to the device on their link from a send thread
// of their own, while the link's receive thread follows the device's answers: the firmware
// upgrade and the uploads. The two threads meet through the stop and acknowledgement semaphores
// and the session's state.
#pragma once

#include <LinkSession.h>
#include <PacedSender.h>

#include <zrt/ZrtSemaphore.h>
#include <zrt/ZrtThread.h>

#include <cstdint>

class CPacedSession : public CLinkSession {
protected:
    // The session's part of InitSession: false with 41 when a semaphore could not be made.
    bool InitPaced(std::int32_t index);
    // Starts the send thread once the link is open. On failure logs createFailed (the index,
    // then the system error), closes the link and the file: -1 with 41.
    int StartSender(const char* createFailed);
    // The whole stop: the send thread ended and joined (its acknowledgement wait cut short),
    // then the link and the file closed and the link count given back.
    int StopPaced();
    // In the send thread: the source sent at the pace of the network environment; once all of
    // it went, waits for the device's final answer or a stop.
    PacedOutcome SendSource(CPacedSource& source, PacedFraming framing, const char* logName,
                            const PacedPacketHook& onPacket = {});
    // In the send thread, last: closes the file and the link and logs closed (the index, then
    // the link).
    void EndSend(const char* closed);

    virtual void SendThread() = 0;

    CPacedFile m_file;
    CZrtSem m_stop{0, ZRT_SEM_MAX_COUNT};
    CZrtSem m_ack{0, ZRT_SEM_MAX_COUNT};

private:
    static std::uint32_t SendThreadMain(void* self);

    CZrtThread m_thread;
    bool m_threadStarted = false;
};

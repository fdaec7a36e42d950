// A long remote configuration: one link to the device that stays open after its start, on
// which the device sends framed messages of status words and record batches. The processor of
// the session's device command (Processors.cpp) reads each message and reports its statuses and
// records through the session's callback; the session owns the link, the state word, the
// time-outs, the control frames and the stop.
#pragma once

#include <BaseEngine.h>
#include <LinkSession.h>
#include "RecordRing.h"

#include <PacedSender.h>
#include <TaskState.h>
#include <zentnetsdk/ZentNetSDKRemoteConfig.h>
#include <zrt/ZrtThread.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

constexpr std::uint32_t kLongCfgFailed = 1002;

// The one device command whose running exchange takes data from the application.
constexpr std::uint32_t kCmdChanItem = 0x113030;

// The control frames the session answers with: a batch was processed, the exchange is over.
constexpr std::uint32_t kControlNextBatch = 0x2000;
constexpr std::uint32_t kControlEnd = 0x2001;

class CLongCfgSession;
// A record processor: the message (null for a link event), its received length and the link
// status. 1: the exchange goes on; 0: it is over or failed, the link stops delivering.
using LongCfgProcessor = int (*)(CLongCfgSession& session, const std::uint8_t* message, std::uint32_t length,
                                 std::uint32_t linkStatus);
// Fixes up a pulled record where it landed in the caller's buffer (pointers into its data).
using LongCfgPlaceRecord = void (*)(std::span<std::uint8_t> record);

struct LongCfgStart {
    std::int32_t userId = -1;
    std::uint32_t deviceCommand = 0;
    std::vector<std::uint8_t> request;           // the device form; empty sends the header alone
    LongCfgProcessor processor = nullptr;        // none: the first message ends the exchange
    bool pull = false;                           // the records go into the ring for GetNext
    std::uint32_t failedState = kLongCfgFailed;  // the state of a failed exchange
    LongCfgPlaceRecord placeRecord = nullptr;
    DUZ_AZU_REMOTECONFIGCALLBACK callback = nullptr;
    DUZ_AZU_REMOTECONFIGCALLBACK_EX callbackEx = nullptr;
    DUZ_AZU_VEHICLE_GPS_CALLBACK gpsCallback = nullptr;
    void* user = nullptr;
};

class CLongCfgSession final : public CBaseSession,
                              public CLinkSession,
                              public CPooled<CLongCfgSession, 4, 512> {
public:
    CLongCfgSession() = default;
    ~CLongCfgSession() override;

    std::int32_t GetUserID() override { return UserId(); }
    int Stop() override;
    int FiniSession() override { return 0; }

    // A pull session takes its ring here; the others need none.
    bool InitSession(std::int32_t index, bool pull = true);
    // 0, or -1 with the last error.
    int Start(const LongCfgStart& start);
    std::uint32_t State() const { return static_cast<std::uint32_t>(m_state.Value()); }
    // The next record of a pull session: 1000 with the record copied, 1001 none yet, 1002 the
    // device finished, 1003 the session failed (both once every record was taken). -1 with 43
    // when the next record is larger than the buffer; it stays for a larger one.
    int GetNext(std::span<std::uint8_t> out);
    // Sends one item into the running exchange, after any send before it. 0, or -1 with 12 for a
    // session whose command takes no data or whose link ended, 17 for another data type or an
    // item of another size, else the link's error.
    int SerialSend(std::uint32_t dataType, std::span<const std::uint8_t> data);

    // For the processors, on the receive thread.
    std::uint32_t DeviceCommand() const { return m_start.deviceCommand; }
    // The final state; later ones change nothing. The command's failed state also tells GetNext.
    void EndWith(std::uint32_t state);
    // A state that later ones replace.
    void Progress(std::uint32_t state) { m_state.Update(static_cast<std::int32_t>(state)); }
    std::uint32_t FailedState() const { return m_start.failedState; }
    // Stores one converted record for GetNext, waiting while the ring is full; false once the
    // session stops.
    bool StoreRecord(std::span<const std::uint8_t> record) { return m_ring.Write(record); }
    // Type 2 with one record; kind is the extended form's subtype.
    void RecordCallback(void* record, std::uint32_t size, std::uint32_t kind = 1);
    // Type 0 with the status word.
    void StatusCallback(std::uint32_t status);
    // The status itself as the type, with an optional record (the uploads of 6172 and 6174).
    void TypedCallback(std::uint32_t type, void* record = nullptr, std::uint32_t size = 0);
    // The GPS callback with its type and an optional position.
    void GpsCallback(std::uint32_t type, void* record = nullptr, std::uint32_t size = 0);
    // Whether the ordinary start gave a callback.
    bool HasPlainCallback() const { return m_start.callback != nullptr; }
    // The 8-byte control frame; false when it could not be sent.
    bool SendControl(std::uint32_t code);
    void MarkFinished();

private:
    int OnLinkData(std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) override;
    int LinkEnded(std::uint32_t status);
    // The processor of the session's device command; a command without one ends the exchange
    // at its first message (0, with 17).
    int Process(const std::uint8_t* buffer, std::uint32_t length, std::uint32_t status);
    // Takes the upload's path out of the request and opens its file, for an upload command in
    // the start's form. 0 (also for no upload), or -1 with 17 for a path without its end, 35 for
    // a file that does not open, 39 for one longer than the length prefix can announce.
    int OpenUpload();
    static std::uint32_t UploadThreadMain(void* self);
    void UploadThread();

    LongCfgStart m_start;
    CTaskState m_state{0};
    CRecordRing m_ring;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stopping{false};
    // Held by a send for its whole run and by the stop around the link's close.
    std::mutex m_sendMutex;
    // The upload: its file, the thread that streams it, the stop it sees and the acknowledgement
    // it never waits for.
    CPacedFile m_upload;
    bool m_uploading = false;
    CZrtThread m_uploadThread;
    CZrtSem m_uploadStop{0, ZRT_SEM_MAX_COUNT};
    CZrtSem m_uploadAck{0, ZRT_SEM_MAX_COUNT};
};

class CLongCfgEngine : public CBaseModule<CLongCfgSession, kModuleLongConfig, CLongCfgSession, 512> {
public:
    // The handle, or -1 with the last error.
    static int StartLongCfg(const LongCfgStart& start, std::int32_t* handle);
};

// The user store: one record for each device the application is logged in to, in a table of
// 512; the record's index is the user ID every user-bound export takes.
//
// Records are counted: a look-up holds the record only while it copies, every getter copies
// out, and a logout first refuses new look-ups, then waits for those running, then wipes the
// secrets and frees the record. A call that comes after (or during) the logout gets 47. IDs
// are given round-robin, and each login of a record has a serial of its own, so a job that
// outlives a logout cannot mistake the next user of the ID for its own.
//
// The store runs the keep-alive while at least one user is logged in.
#pragma once

#include "UserRecord.h"

#include <LinkUsers.h>

#include <cstdint>

// The kinds of link the engines count, per user and process-wide.
enum class LinkKind : std::uint32_t {
    kPreview,
    kPlayBack,
    kAlarm,
    kFormat,
    kFileSearch,
    kAlarmMsgSearch,
    kLogSearch,
    kSerial,
    kUpgrade,
    kInquest,
    kVoiceTalk,
    kVoiceCast,
    kListen,
    kEmailTest,
    kRemoteTest,
    kLongConfig,
    kAudioUpload,
    kBackup,
    kExpand,
    kFastConfig,
    kCount
};
constexpr std::uint32_t kLinkKindCount = static_cast<std::uint32_t>(LinkKind::kCount);

class UserCtrl {
public:
    virtual ~UserCtrl() = default;

    // 0 when id names a logged-in user; else -1 with last error 17 (outside 0..511) or 47.
    virtual int CheckUserIndex(std::int32_t id) = 0;
    // Takes the next free record after the one given last: 0 with the ID, or -1 (46 when all
    // 512 are in use, 41 when the keep-alive cannot start).
    virtual int AddUser(const LoginState& state, std::int32_t* outId) = 0;
    // Frees the record once no look-up runs on it; -1 with 17 or 47 when it was not in use.
    virtual int RemoveUser(std::int32_t id) = 0;
    // Every logged-in user is force-closed in every module and freed.
    virtual void ForceCloseAllUsers() = 0;

    // One copy of what a call needs of the user: 0, or the error to report (17 for an ID outside
    // the table, 47 for one that is not logged in); out is cleared on failure.
    virtual std::uint32_t ViewUser(std::int32_t id, UserView& out) = 0;
    // Copies; false (outputs zero) when the user is not logged in.
    virtual bool GetLinkFacts(std::int32_t id, UserLinkFacts& out) = 0;
    virtual bool GetCredentials(std::int32_t id, Credentials& out) = 0;
    virtual bool GetLoginState(std::int32_t id, LoginState& out) = 0;
    virtual bool GetSessionBlock(std::int32_t id, SessionInfo& out) = 0;
    virtual bool GetHeartbeatInfo(std::int32_t id, HeartbeatInfo& out) = 0;
    virtual bool GetStreamProtocolInfo(std::int32_t id, StreamProtocolInfo& out) = 0;
    virtual std::uint32_t GetDeviceUserID(std::int32_t id) = 0;
    virtual std::uint32_t GetDeviceVersion(std::int32_t id) = 0;
    virtual std::uint8_t GetDevInfoByte(std::int32_t id, DevInfoByte position) = 0;
    virtual std::uint8_t GetLinkCapability(std::int32_t id) = 0;
    // The capability byte index (0..31), else 0.
    virtual std::uint8_t GetCapabilityBit(std::int32_t id, std::uint32_t index) = 0;
    virtual std::int16_t GetDevInfoWord100(std::int32_t id) = 0;  // -1 when not logged in
    virtual std::int32_t GetDevInfoWord108(std::int32_t id) = 0;  // -1 when not logged in
    // The 300-byte device information, with the ID check of CheckUserIndex.
    virtual int CopyDeviceInfo(std::int32_t id, DeviceInfo& out) = 0;
    virtual std::uint16_t GetSequence(std::int32_t id) = 0;
    // Adds 1 (wrapping) and returns the new value; each new link of the user takes one.
    virtual std::uint16_t NextSequence(std::int32_t id) = 0;
    // The user's 16-byte session key; false when not logged in.
    virtual bool GetSessionKey(std::int32_t id, std::uint8_t out[kSessionKeySize]) = 0;
    // What a link of the user needs for its cipher, in one read: the capability byte, the
    // session key and, when takeSequence, the next sequence number (as NextSequence).
    virtual bool GetLinkCipher(std::int32_t id, bool takeSequence, LinkUserFacts& out) = 0;

    virtual void SetDevInfoByte56(std::int32_t id, std::uint8_t level) = 0;
    virtual void SetAbilityBlock(std::int32_t id, const std::uint8_t block[kAbilityBlockSize]) = 0;
    virtual bool GetAbilityBlock(std::int32_t id, std::uint8_t out[kAbilityBlockSize]) = 0;
    virtual void SetHeartbeatRandom(std::int32_t id, std::uint32_t random) = 0;
    // The keep-alive failed flag; Clear returns whether it was set.
    virtual void SetKeepAliveFailed(std::int32_t id, std::uint32_t serial) = 0;
    virtual bool ClearKeepAliveFailed(std::int32_t id, std::uint32_t serial) = 0;
    // Re-login: the new session of a record still in its login `serial`; keeps the ID, the
    // ability level and the ability block. False when the record has moved on.
    virtual bool ReplaceSession(std::int32_t id, std::uint32_t serial, const LoginState& state) = 0;

    // Text of each user's device address is compared exactly; 0 with the first match, else -1
    // and *outId = -1.
    virtual int FindUserByAddress(const char* text, std::int32_t* outId) = 0;

    // Link counters: the user's (when logged in) and the process-wide total. Listen servers
    // are counted process-wide only (pass id -1).
    virtual void IncLink(std::int32_t id, LinkKind kind) = 0;
    virtual void DecLink(std::int32_t id, LinkKind kind) = 0;
    virtual std::uint32_t GetUserLinks(std::int32_t id, LinkKind kind) = 0;
    virtual std::uint32_t GetLinkTotal(LinkKind kind) = 0;
    virtual std::uint32_t GetUserCount() = 0;

    // The keep-alive period (120000 ms); a change applies from the next wait.
    virtual void SetKeepAlivePeriod(std::uint32_t ms) = 0;
    virtual std::uint32_t GetKeepAlivePeriod() = 0;
    // Users in use now, in index order, with their login serials.
    virtual std::uint32_t SnapshotUsers(std::int32_t ids[kMaxUsers], std::uint32_t serials[kMaxUsers]) = 0;
    // Waits for keep-alive threads that have been told to stop.
    virtual void JoinStoppedKeepAlives() = 0;
};

UserCtrl* GetUserCtrl();

// The one-shot exports' road: a request made of a prefix (channel word or byte, control words)
// and records described by field maps, one exchange with the user's device, and the reply read
// back through a field map. Each step fails with the last error set, so an export is a chain of
// steps that stops at the first false.
#pragma once

#include <CommandRoad.h>
#include <FieldMap.h>
#include <GlobalCtrl.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

// The last error of a field map that refused a record: a size word or a length that does not fit.
inline bool FailMapping(FieldMapResult result) {
    if (result == FieldMapResult::Ok) return true;
    SdkSetLastError(DUZ_AZU_ERR_VERSION);
    return false;
}

class COneShotRequest {
public:
    COneShotRequest& Word(std::uint32_t value) {
        const std::size_t at = Grow(4);
        zrt::StoreU32Be(m_bytes.data() + at, value);
        return *this;
    }
    COneShotRequest& Half(std::uint16_t value) {
        const std::size_t at = Grow(2);
        zrt::StoreU16Be(m_bytes.data() + at, value);
        return *this;
    }
    COneShotRequest& Byte(std::uint8_t value) {
        m_bytes.push_back(value);
        return *this;
    }
    // Bytes that travel as they stand.
    COneShotRequest& Raw(std::span<const std::uint8_t> bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    COneShotRequest& Zeros(std::size_t n) {
        Grow(n);
        return *this;
    }
    // The record in its wire form; false (last error 6) when the host's size word is wrong.
    template <typename Host>
    bool Record(const FieldMapping<Host>& mapping, const Host& host) {
        const std::size_t at = Grow(mapping.wireSize);
        return FailMapping(MapToWire(mapping, host, std::span<std::uint8_t>(m_bytes).subspan(at)));
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::size_t Grow(std::size_t n) {
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + n, 0);
        return at;
    }
    std::vector<std::uint8_t> m_bytes;
};

// Sends the request and waits waitMs for the reply (0: the command's own wait; a command with a
// fixed wait keeps it, SimpleCommandWait); true when the device accepted it.
inline bool OneShotExchange(std::int32_t user, std::uint32_t command, const COneShotRequest& request,
                            DeviceReply& reply, std::uint32_t waitMs = 0) {
    const auto& bytes = request.Bytes();
    return DoSimpleCommandToDvr(user, command, bytes.empty() ? nullptr : bytes.data(),
                                static_cast<std::uint32_t>(bytes.size()), waitMs, reply) == 0;
}

// The reply's record into host; false (6) when the reply is shorter or its length word wrong.
template <typename Host>
bool ReadReply(const DeviceReply& reply, const FieldMapping<Host>& mapping, Host& host) {
    return FailMapping(MapToHost(mapping, std::span<const std::uint8_t>(reply.body), host));
}

// A fixed-size reply copied as it stands: the target zeroed first, then what came, at most size.
inline void CopyReply(const DeviceReply& reply, void* out, std::size_t size) {
    std::memset(out, 0, size);
    std::memcpy(out, reply.body.data(), std::min(size, reply.body.size()));
}

// A one-shot command that carries no record.
struct NoRecord {};

// What a request carries before its record.
enum class OneShotLead : std::uint8_t {
    None,
    ChannelWord,  // the channel as a big-endian word
    ChannelByte,  // the channel's low byte, then three zero bytes
};

// The control word that follows the lead, if any.
enum class OneShotControl : std::uint8_t {
    None,
    RowWord,   // the row's own word
    CallWord,  // the words the call gives, each a big-endian word
    CallByte,  // the low byte of the call's word, then three zero bytes (an index byte)
};

// One one-shot command as a row: the device command, the request's lead and control word, the
// map of the record sent and the map of the reply read back into the same record (either may be
// absent). A row may name the row that older devices take instead, chosen per call.
template <typename Host = NoRecord>
struct OneShotRow {
    std::uint32_t command = 0;
    OneShotLead lead = OneShotLead::None;
    OneShotControl control = OneShotControl::None;
    std::uint32_t word = 0;  // the control word of RowWord
    const FieldMapping<Host>* send = nullptr;
    const FieldMapping<Host>* reply = nullptr;
    bool shortReplyZeroed = false;  // a shorter reply leaves the rest of the record zero
    std::uint32_t waitMs = 0;       // the reply's wait; 0: the command's own
    bool exactReply = false;        // a reply longer than the reply map's record gives 6 as well
    // The row a device takes instead when takesOlder says so (its version, a capability bit).
    const OneShotRow* older = nullptr;
    bool (*takesOlder)(const UserView& user) = nullptr;
};

// The row that this user's device takes: the row itself or the older one it names.
template <typename Host>
const OneShotRow<Host>& RowForDevice(const OneShotRow<Host>& row, const UserView& user) {
    if (row.older && row.takesOlder && row.takesOlder(user)) return *row.older;
    return row;
}

// Runs a row (or the older row it names for this device) for the user: 17 when the row has a
// record and record is null, then the request, one exchange and the reply. control holds the
// call's words of a CallWord row (the first one's low byte for CallByte). False with the last
// error set.
template <typename Host>
bool RunOneShot(const OneShotRow<Host>& chosen, const UserView& user, std::uint32_t channel, Host* record,
                std::span<const std::uint32_t> control) {
    const OneShotRow<Host>& row = RowForDevice(chosen, user);
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if ((row.send || row.reply) && record == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    COneShotRequest request;
    if (row.lead == OneShotLead::ChannelWord) request.Word(channel);
    if (row.lead == OneShotLead::ChannelByte) request.Byte(static_cast<std::uint8_t>(channel)).Zeros(3);
    if (row.control == OneShotControl::RowWord) request.Word(row.word);
    if (row.control == OneShotControl::CallWord)
        for (const std::uint32_t word : control) request.Word(word);
    if (row.control == OneShotControl::CallByte)
        request.Byte(static_cast<std::uint8_t>(control.empty() ? 0 : control[0])).Zeros(3);
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (row.send && !request.Record(*row.send, *record)) return false;
    }
    DeviceReply reply;
    if (!OneShotExchange(user.id, row.command, request, reply, row.waitMs)) return false;
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (!row.reply) return true;
        if (row.exactReply && reply.body.size() != row.reply->wireSize) return Fail(DUZ_AZU_ERR_VERSION);
        if (row.shortReplyZeroed && reply.body.size() < row.reply->wireSize)
            reply.body.resize(row.reply->wireSize, 0);
        return ReadReply(reply, *row.reply, *record);
    }
    return true;
}
template <typename Host>
bool RunOneShot(const OneShotRow<Host>& row, const UserView& user, std::uint32_t channel, Host* record,
                std::uint32_t control = 0) {
    return RunOneShot(row, user, channel, record, std::span<const std::uint32_t>(&control, 1));
}

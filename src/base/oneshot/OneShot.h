// The one-shot exports' road: a request made of a prefix (channel word or byte, control words)
// and records described by field maps, one exchange with the user's device, and the reply read
// back through a field map. Each step fails with the last error set, so an export is a chain of
// steps that stops at the first false.
#pragma once

#include <CommandRoad.h>
#include <FieldMap.h>
#include <FieldMapCheck.h>
#include <GlobalCtrl.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// The last error of a field map that refused a record: a size word or a length that does not fit.
inline bool FailMapping(FieldMapResult result) {
    if (result == FieldMapResult::Ok) return true;
    SdkSetLastError(DUZ_AZU_ERR_VERSION);
    return false;
}

// The same with the last error that the caller's command names for a wrong size word.
inline bool FailMapping(FieldMapResult result, std::uint32_t sizeError) {
    if (result == FieldMapResult::Ok) return true;
    SdkSetLastError(sizeError);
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
    // The same with the last error a wrong size word gives.
    template <typename Host>
    bool Record(const FieldMapping<Host>& mapping, const Host& host, std::uint32_t sizeError) {
        const std::size_t at = Grow(mapping.wireSize);
        return FailMapping(MapToWire(mapping, host, std::span<std::uint8_t>(m_bytes).subspan(at)), sizeError);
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
inline bool OneShotExchange(const UserView& user, std::uint32_t command, const COneShotRequest& request,
                            DeviceReply& reply, std::uint32_t waitMs = 0) {
    return ExchangeForView(user, {command, request.Bytes(), waitMs}, reply) == 0;
}
// The same for a command whose reply carries nothing the caller reads.
inline bool OneShotExchange(const UserView& user, std::uint32_t command, const COneShotRequest& request) {
    return ExchangeForView(user, {command, request.Bytes()},
                           [](const ReplyInLink& reply) { return reply.result; }) == 0;
}

// The reply's record into host; false (6) when the reply is shorter or its length word wrong.
template <typename Host>
bool ReadReply(const DeviceReply& reply, const FieldMapping<Host>& mapping, Host& host) {
    return FailMapping(MapToHost(mapping, std::span<const std::uint8_t>(reply.body), host));
}

// The same for a reply that must be exactly the record's size: any other length gives 6 and
// leaves host as it was.
template <typename Host>
bool ReadExactReply(const DeviceReply& reply, const FieldMapping<Host>& mapping, Host& host) {
    if (reply.body.size() != mapping.wireSize) return Fail(DUZ_AZU_ERR_VERSION);
    return ReadReply(reply, mapping, host);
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
    ChannelWord,      // the channel as a big-endian word
    ChannelByte,      // the channel's low byte, then three zero bytes
    ChannelByteHalf,  // the channel's low byte, then one zero byte
};

// The control word that follows the lead, if any.
enum class OneShotControl : std::uint8_t {
    None,
    RowWord,       // the row's own word
    CallWord,      // the words the call gives, each a big-endian word
    CallByte,      // the low byte of the call's word, then three zero bytes (an index byte)
    CallByteHalf,  // the low byte of the call's word, then one zero byte
    CallBytes,     // the low byte of each of the call's words, each then three zero bytes
    CallByteOnly,  // the low byte of the call's word alone
    CallRaw,       // the call's own bytes as they stand (a name the caller gives, say)
};

// A command whose request and reply are big-endian words of the call's own: how many the call
// sends (its control words), how many come back, and from which reply word on the bytes stay as
// they came (no byte swap).
constexpr std::uint8_t kNoRawWords = 0xFF;
struct WordList {
    std::uint8_t in = 0;
    std::uint8_t out = 0;
    std::uint8_t rawFrom = kNoRawWords;
};

// The reply's words into out: at most list.out and out's size; words the reply lacks are 0.
inline void ReadReplyWords(const WordList& list, std::span<const std::uint8_t> body,
                           std::span<std::uint32_t> out) {
    const std::size_t count = std::min<std::size_t>(list.out, out.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t word[4] = {};
        if (body.size() >= 4 * i + 4) std::memcpy(word, body.data() + 4 * i, sizeof word);
        if (i >= list.rawFrom)
            std::memcpy(&out[i], word, sizeof word);
        else
            out[i] = zrt::LoadU32Be(word);
    }
}

template <typename Host>
struct OlderRecord;

// One device command as a row: the device command, the request's lead and control word, the map
// of the record sent and the map of the reply read back into the same record (either may be
// absent) or, for a command of words, its word list; the reply rules; and the row that older or
// other devices take instead, chosen per call.
template <typename Host = NoRecord>
struct CommandRow {
    std::uint32_t command = 0;
    OneShotLead lead = OneShotLead::None;
    OneShotControl control = OneShotControl::None;
    std::uint32_t word = 0;  // the control word of RowWord
    const FieldMapping<Host>* send = nullptr;
    const FieldMapping<Host>* reply = nullptr;
    WordList words{};               // a command of words: CallWord sends exactly words.in
    bool shortReplyZeroed = false;  // a shorter reply leaves the rest of the record zero
    std::uint32_t waitMs = 0;       // the reply's wait; 0: the command's own
    bool exactReply = false;        // a reply of any other length than the record's gives 6
    // The row a device takes instead when takesOlder says so (its version, a capability bit).
    const CommandRow* older = nullptr;
    bool (*takesOlder)(const UserView& user) = nullptr;
    // A reply record the caller may leave out: the request still goes, nothing is read.
    bool recordOptional = false;
    // The last error of a size word that disagrees, the caller's or the reply's; 0: 6.
    std::uint32_t sizeError = 0;
    // The form a device takes instead when takesOlder says so and the record itself changed.
    const OlderRecord<Host>* olderRecord = nullptr;
};

template <typename Host>
std::uint32_t SizeErrorOf(const CommandRow<Host>& row) {
    return row.sizeError != 0 ? row.sizeError : DUZ_AZU_ERR_VERSION;
}

// The row that this user's device takes: the row itself or the older one it names.
template <typename Host>
const CommandRow<Host>& RowForDevice(const CommandRow<Host>& row, const UserView& user) {
    if (row.older && row.takesOlder && row.takesOlder(user)) return *row.older;
    return row;
}

// The problems of a row, none for a sound one: its maps walked for bounds, overlap and
// set-then-get, and those of the rows its older forms take; a word list whose words its request
// does not carry, or whose raw words lie past its reply words; an older row that names an older
// row again; a record that must be sent but may be left out.
template <typename Host>
std::vector<std::string> CheckCommandRow(const CommandRow<Host>& row) {
    std::vector<std::string> problems;
    const std::string name = "command " + std::to_string(row.command);
    for (const FieldMapping<Host>* map : {row.send, row.reply})
        if (map)
            for (const std::string& p : CheckFieldMapping(*map)) problems.push_back(name + ": " + p);
    const bool words = row.words.in != 0 || row.words.out != 0;
    if (words && row.control != OneShotControl::CallWord)
        problems.push_back(name + ": a word list travels as the call's words");
    if (words && (row.send || row.reply)) problems.push_back(name + ": words and a record at once");
    if (row.words.rawFrom != kNoRawWords && row.words.rawFrom >= row.words.out)
        problems.push_back(name + ": raw words past the reply words");
    if ((row.older == nullptr && row.olderRecord == nullptr) != (row.takesOlder == nullptr))
        problems.push_back(name + ": an older row needs its rule, and a rule its row");
    if (row.older && row.older->older) problems.push_back(name + ": the older row names another");
    if ((row.exactReply || row.shortReplyZeroed) && !row.reply)
        problems.push_back(name + ": a reply rule without a reply map");
    if (row.exactReply && row.shortReplyZeroed) problems.push_back(name + ": a reply both exact and padded");
    if (row.olderRecord && row.older) problems.push_back(name + ": an older row and an older record at once");
    // The older forms are walked as the row itself is.
    if (row.older && !row.older->older)
        for (const std::string& p : CheckCommandRow(*row.older)) problems.push_back(name + " (older): " + p);
    if (row.olderRecord)
        for (const std::string& p : row.olderRecord->check()) problems.push_back(name + " (older): " + p);
    if (row.recordOptional && row.send) problems.push_back(name + ": a record it sends cannot be left out");
    return problems;
}

// What one run of a row takes from its call: the channel of the lead, the record, the call's
// control words (the first one's low byte for CallByte and CallByteOnly), for a command of
// words where its reply words go, the bytes of CallRaw and, for a reply that no map reads (a
// picture, say), where the reply goes whole as it came.
template <typename Host>
struct CommandCall {
    std::uint32_t channel = 0;
    Host* record = nullptr;
    std::span<const std::uint32_t> control = {};
    std::span<std::uint32_t> replyWords = {};
    std::span<const std::uint8_t> bytes = {};
    DeviceReply* wholeReply = nullptr;
};

// What a run of the row takes from the device's reply where the link received it: the whole
// reply into call.wholeReply where the call gives one, the reply words of a command of words
// into call.replyWords, the record through the row's reply map by the row's reply rules. The
// exchange's result, or -1 with the last error set for a reply the map refuses (or 41 for a
// whole reply that finds no memory).
template <typename Host>
int ReadCommandReply(const CommandRow<Host>& row, const ReplyInLink& reply, const CommandCall<Host>& call) {
    if (reply.result != 0) return reply.result;
    std::span<const std::uint8_t> body = reply.body;
    if (call.wholeReply) {
        *call.wholeReply = DeviceReply{};
        call.wholeReply->status = reply.status;
        call.wholeReply->value = reply.value;
        try {
            call.wholeReply->body.assign(body.begin(), body.end());
        } catch (const std::bad_alloc&) {
            call.wholeReply->body.clear();
            return Fail(DUZ_AZU_ERR_RESOURCES, -1);
        }
    }
    if (row.words.in != 0 || row.words.out != 0) ReadReplyWords(row.words, body, call.replyWords);
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (!row.reply || call.record == nullptr) return 0;
        if (row.exactReply && body.size() != row.reply->wireSize) return Fail(DUZ_AZU_ERR_VERSION, -1);
        std::vector<std::uint8_t> padded;
        if (row.shortReplyZeroed && body.size() < row.reply->wireSize) {
            padded.assign(row.reply->wireSize, 0);
            std::copy(body.begin(), body.end(), padded.begin());
            body = padded;
        }
        if (!FailMapping(MapToHost(*row.reply, body, *call.record), SizeErrorOf(row))) return -1;
    }
    return 0;
}

// True when the caller's size word is what the map asks of it (or the record has none).
template <typename Host>
bool HostSizeFits(const FieldMapping<Host>& mapping, const Host& host) {
    if constexpr (fieldmap_detail::kHasSize<Host>) {
        if (mapping.length != kNoLengthWord)
            return fieldmap_detail::SizeFits(mapping.hostCheck, host.dwSize, sizeof(Host));
    }
    return true;
}

// Runs a row (or the older row it names for this device) for the user from the view the guard
// took: 17 when the row has a record and record is null (unless the row lets the caller leave
// it out), or when a command of words gets fewer words than its list; then the request, one
// exchange (logging in again on a lost login), and the reply read through the row's map where
// the link received it. False with the last error set.
template <typename Host>
bool RunCommand(const CommandRow<Host>& chosen, const UserView& user, const CommandCall<Host>& call) {
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (chosen.olderRecord && chosen.takesOlder && chosen.takesOlder(user)) {
            if (call.record == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
            // The caller's record is checked as this row would check it before it is bridged.
            if (chosen.send && !HostSizeFits(*chosen.send, *call.record)) return Fail(SizeErrorOf(chosen));
            return chosen.olderRecord->run(user, call);
        }
    }
    const CommandRow<Host>& row = RowForDevice(chosen, user);
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if ((row.send || row.reply) && call.record == nullptr && !row.recordOptional)
            return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    const bool wordList = row.words.in != 0 || row.words.out != 0;
    if (wordList && (call.control.size() < row.words.in || call.replyWords.size() < row.words.out))
        return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    if (row.lead == OneShotLead::ChannelWord) request.Word(call.channel);
    if (row.lead == OneShotLead::ChannelByte) request.Byte(static_cast<std::uint8_t>(call.channel)).Zeros(3);
    if (row.lead == OneShotLead::ChannelByteHalf)
        request.Byte(static_cast<std::uint8_t>(call.channel)).Zeros(1);
    if (row.control == OneShotControl::RowWord) request.Word(row.word);
    if (row.control == OneShotControl::CallWord)
        for (const std::uint32_t word : wordList ? call.control.first(row.words.in) : call.control)
            request.Word(word);
    if (row.control == OneShotControl::CallByte)
        request.Byte(static_cast<std::uint8_t>(call.control.empty() ? 0 : call.control[0])).Zeros(3);
    if (row.control == OneShotControl::CallByteHalf)
        request.Byte(static_cast<std::uint8_t>(call.control.empty() ? 0 : call.control[0])).Zeros(1);
    if (row.control == OneShotControl::CallBytes)
        for (const std::uint32_t word : call.control) request.Byte(static_cast<std::uint8_t>(word)).Zeros(3);
    if (row.control == OneShotControl::CallByteOnly)
        request.Byte(static_cast<std::uint8_t>(call.control.empty() ? 0 : call.control[0]));
    if (row.control == OneShotControl::CallRaw) request.Raw(call.bytes);
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (row.send && call.record && !request.Record(*row.send, *call.record, SizeErrorOf(row)))
            return false;
    }
    const ReplyReader read = [&](const ReplyInLink& reply) { return ReadCommandReply(row, reply, call); };
    return ExchangeForView(user, {row.command, request.Bytes(), row.waitMs}, read) == 0;
}
template <typename Host>
bool RunCommand(const CommandRow<Host>& row, const UserView& user, std::uint32_t channel, Host* record,
                std::span<const std::uint32_t> control) {
    return RunCommand(row, user, CommandCall<Host>{channel, record, control});
}
template <typename Host>
bool RunCommand(const CommandRow<Host>& row, const UserView& user, std::uint32_t channel, Host* record,
                std::uint32_t control = 0) {
    return RunCommand(row, user, channel, record, std::span<const std::uint32_t>(&control, 1));
}

// The form older devices take when the record itself changed: the older record's row run with
// the caller's record bridged down into a zeroed older record before the request and the older
// reply bridged back up after it; the older row's check and reply reading, for the walkers.
template <typename Host>
struct OlderRecord {
    bool (*run)(const UserView& user, const CommandCall<Host>& call);
    std::vector<std::string> (*check)();
    void (*readReply)(std::span<const std::uint8_t> body);
};

// The older record form through kRow: kDown fills the older record from the caller's before the
// request (null: nothing is sent of it), kUp the caller's from the older reply (null: nothing
// comes back into it).
template <typename Host, typename Older, const CommandRow<Older>& kRow, void (*kDown)(const Host&, Older&),
          void (*kUp)(const Older&, Host&)>
constexpr OlderRecord<Host> BridgedRecord() {
    return {
        [](const UserView& user, const CommandCall<Host>& call) {
            auto older = std::make_unique<Older>();
            if constexpr (kDown != nullptr) kDown(*call.record, *older);
            if (!RunCommand(kRow, user, CommandCall<Older>{call.channel, older.get(), call.control}))
                return false;
            if constexpr (kUp != nullptr) kUp(*older, *call.record);
            return true;
        },
        [] { return CheckCommandRow(kRow); },
        [](std::span<const std::uint8_t> body) {
            auto older = std::make_unique<Older>();
            ReplyInLink reply;
            reply.body = body;
            ReadCommandReply(kRow, reply, CommandCall<Older>{.record = older.get()});
        },
    };
}

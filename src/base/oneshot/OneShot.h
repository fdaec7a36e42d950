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
#include <zentnetsdk/ZentNetSDKDefs.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include "RowVariant.h"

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

// A record of one big-endian word: an answer, a count, a mode.
inline void MapOneWord(FieldMap& wire, DWORD& host) {
    wire.Number(0, host);
}
inline constexpr FieldMapping<DWORD> kWordMap{"word", 4, kNoLengthWord, MapOneWord};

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
    CallLoneByte,  // the low byte of the call's word alone
    CallByteRun,   // the low byte of each of the call's words, one after another, in the row's
                   // controlBytes bytes: the bytes past the call's words zero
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

// How a reply's bytes reach the call's buffer as they came, for a reply that no map describes.
enum class ReplyBytes : std::uint8_t {
    None,
    Copied,  // the buffer zeroed, then what came, at most the buffer (a longer reply is cut)
    Fitted,  // what came and its length; a reply longer than the buffer gives 43, its length still given
    FittedZeroed,  // the same with the rest of the buffer zero; a longer reply leaves the buffer alone
};

template <typename Host>
struct OlderRecord;
template <typename Host>
struct CommandRow;

// One form of a one-shot row that some devices take instead (RowVariant.h): another row of the
// same record, or the older record bridged (OlderWhole), which completes the call itself.
template <typename Host>
struct CommandVariant {
    RowGate takes = nullptr;
    const CommandRow<Host>* row = nullptr;
    const OlderRecord<Host>* whole = nullptr;
    int Forms() const { return (row ? 1 : 0) + (whole ? 1 : 0); }
};

// One device command as a row: the device command, the request's lead and control word, the map
// of the record sent and the map of the reply read back into the same record (either may be
// absent) or, for a command of words, its word list; the reply rules; and the forms that older
// or other devices take instead, chosen per call.
template <typename Host = NoRecord>
struct CommandRow {
    using Variant = CommandVariant<Host>;
    std::uint32_t command = 0;
    OneShotLead lead = OneShotLead::None;
    OneShotControl control = OneShotControl::None;
    std::uint32_t word = 0;         // the control word of RowWord
    std::uint8_t controlBytes = 0;  // the length of CallByteRun's bytes
    const FieldMapping<Host>* send = nullptr;
    // The call's bytes travel behind the record as they stand.
    bool sendsCallBytes = false;
    const FieldMapping<Host>* reply = nullptr;
    // A reply that no map describes (a count and that many records, say), read by a function of
    // its record's own: false with the last error set. In place of the reply map.
    bool (*readReply)(std::span<const std::uint8_t> body, Host& host) = nullptr;
    // The reply's bytes into the call's buffer as they came.
    ReplyBytes replyBytes = ReplyBytes::None;
    WordList words{};               // a command of words: CallWord sends exactly words.in
    bool shortReplyZeroed = false;  // a shorter reply leaves the rest of the record zero
    std::uint32_t waitMs = 0;       // the reply's wait; 0: the command's own
    std::uint8_t linkFlag = 0;      // the request header's link flag
    bool exactReply = false;        // a reply of any other length than the record's gives 6
    // A reply record the caller may leave out: the request still goes, nothing is read.
    bool recordOptional = false;
    // The last error of a size word that disagrees, the caller's or the reply's; 0: 6.
    std::uint32_t sizeError = 0;
    // The forms older or other devices take, tried in order.
    Variant variants[kRowVariants] = {};
};

template <typename Host>
const CommandVariant<Host> (&VariantsOf(const CommandRow<Host>& row))[kRowVariants] {
    return row.variants;
}

// The devices Gate refuses take the older record form: its row, run on the caller's record
// bridged down and back up (BridgedRecord).
template <RowGate Gate, typename Host>
constexpr CommandVariant<Host> OlderWhole(const OlderRecord<Host>& record) {
    return {.takes = Lacks<Gate>, .whole = &record};
}

template <typename Host>
std::uint32_t SizeErrorOf(const CommandRow<Host>& row) {
    return row.sizeError != 0 ? row.sizeError : DUZ_AZU_ERR_VERSION;
}

// The row that this user's device takes: the row itself or the row of its variant.
template <typename Host>
const CommandRow<Host>& RowForDevice(const CommandRow<Host>& row, const UserView& user) {
    const CommandVariant<Host>* variant = VariantFor(row.variants, user);
    return variant && variant->row ? *variant->row : row;
}

// The problems of a row, none for a sound one: its maps walked for bounds, overlap and
// set-then-get, and those of the forms its variants take; a word list whose words its request
// does not carry, or whose raw words lie past its reply words; a variant without its rule or its
// form, or whose row has variants again; a record that must be sent but may be left out; a byte
// run without its length.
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
    for (const std::string& p : CheckVariantForms(row.variants, name)) problems.push_back(p);
    for (const CommandVariant<Host>& variant : row.variants)
        if (variant.takes && variant.Forms() == 0) problems.push_back(name + ": a variant without its form");
    if (row.readReply && (row.reply || row.replyBytes != ReplyBytes::None))
        problems.push_back(name + ": a reply read by a function and another way at once");
    if ((row.exactReply || row.shortReplyZeroed) && !row.reply)
        problems.push_back(name + ": a reply rule without a reply map");
    if (row.exactReply && row.shortReplyZeroed) problems.push_back(name + ": a reply both exact and padded");
    // The forms of the variants are walked as the row itself is.
    for (const CommandVariant<Host>& variant : row.variants) {
        if (variant.row && !HasVariants(variant.row->variants))
            for (const std::string& p : CheckCommandRow(*variant.row))
                problems.push_back(name + " (older): " + p);
        if (variant.whole)
            for (const std::string& p : variant.whole->check()) problems.push_back(name + " (older): " + p);
    }
    if (row.recordOptional && row.send) problems.push_back(name + ": a record it sends cannot be left out");
    if (row.replyBytes != ReplyBytes::None && (row.reply || row.words.out != 0))
        problems.push_back(name + ": a reply both as it came and read through the row");
    if ((row.control == OneShotControl::CallByteRun) != (row.controlBytes != 0))
        problems.push_back(name + ": a byte run needs its length, and only a byte run has one");
    return problems;
}

// What one run of a row takes from its call: the channel of the lead, the record, the call's
// control words (the first one's low byte for CallByte and CallLoneByte), for a command of
// words where its reply words go, the bytes a row that sends the call's bytes sends, the buffer
// (and length) that takes the reply as it came, and, for a reply the export reads itself (a
// picture, say), where the reply goes whole.
template <typename Host>
struct CommandCall {
    std::uint32_t channel = 0;
    Host* record = nullptr;
    std::span<const std::uint32_t> control = {};
    std::span<std::uint32_t> replyWords = {};
    std::span<const std::uint8_t> bytes = {};
    std::span<std::uint8_t> replyBuffer = {};
    std::uint32_t* replyLength = nullptr;
    DeviceReply* wholeReply = nullptr;
    // A reply the caller reads itself where the link received it, in place of the row's
    // reading, and the length the link is told it must have (enciphered links; 0: any).
    const ReplyReader* read = nullptr;
    std::uint32_t expectedLength = 0;
};

// A reply as it came into the call's buffer by the row's rule: -1 with 43 for a Fitted or
// FittedZeroed reply longer than the buffer.
inline int CopyReplyBytes(ReplyBytes rule, std::span<const std::uint8_t> body, std::span<std::uint8_t> buffer,
                          std::uint32_t* length) {
    if (rule == ReplyBytes::None) return 0;
    if (length) *length = static_cast<std::uint32_t>(body.size());
    if (rule == ReplyBytes::Copied) {
        std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
        std::copy_n(body.begin(), std::min(buffer.size(), body.size()), buffer.begin());
        return 0;
    }
    if (body.size() > buffer.size()) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL, -1);
    if (rule == ReplyBytes::FittedZeroed) std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    std::copy(body.begin(), body.end(), buffer.begin());
    return 0;
}

// What a run of the row takes from the device's reply where the link received it: the whole
// reply into call.wholeReply where the call gives one, the reply words of a command of words
// into call.replyWords, the reply's bytes into the call's buffer by the row's rule, the record
// through the row's reply map by the row's reply rules. The exchange's result, or -1 with the
// last error set for a reply the map refuses (or 41 for a whole reply that finds no memory).
template <typename Host>
int ReadCommandReply(const CommandRow<Host>& row, const ReplyInLink& reply, const CommandCall<Host>& call) {
    // The whole reply is the call's whatever the device answered, as a refusal may carry bytes.
    if (call.wholeReply) {
        *call.wholeReply = DeviceReply{};
        call.wholeReply->status = reply.status;
        call.wholeReply->value = reply.value;
        try {
            call.wholeReply->body.assign(reply.body.begin(), reply.body.end());
        } catch (const std::bad_alloc&) {
            call.wholeReply->body.clear();
            return Fail(DUZ_AZU_ERR_RESOURCES, -1);
        }
    }
    if (reply.result != 0) return reply.result;
    std::span<const std::uint8_t> body = reply.body;
    if (row.words.in != 0 || row.words.out != 0) ReadReplyWords(row.words, body, call.replyWords);
    if (CopyReplyBytes(row.replyBytes, body, call.replyBuffer, call.replyLength) != 0) return -1;
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (row.readReply && call.record) return row.readReply(body, *call.record) ? 0 : -1;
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

// The request of a row for a call: the lead, the control words, the record through .send and
// the call's bytes. False (the last error that the row names for a wrong size word) when the
// send map refuses the record.
template <typename Host>
bool BuildCommandRequest(const CommandRow<Host>& row, const CommandCall<Host>& call,
                         COneShotRequest& request) {
    const bool wordList = row.words.in != 0 || row.words.out != 0;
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
    if (row.control == OneShotControl::CallLoneByte)
        request.Byte(static_cast<std::uint8_t>(call.control.empty() ? 0 : call.control[0]));
    if (row.control == OneShotControl::CallByteRun)
        for (std::size_t i = 0; i < row.controlBytes; ++i)
            request.Byte(i < call.control.size() ? static_cast<std::uint8_t>(call.control[i]) : 0);
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (row.send && call.record && !request.Record(*row.send, *call.record, SizeErrorOf(row)))
            return false;
    }
    if (row.sendsCallBytes) request.Raw(call.bytes);
    return true;
}

// Runs a row (or the form of its variant that this device takes) for the user from the view the guard
// took: 17 when the row has a record and record is null (unless the row lets the caller leave
// it out), or when a command of words gets fewer words than its list; then the request, one
// exchange (logging in again on a lost login), and the reply read through the row's map where
// the link received it. False with the last error set.
template <typename Host>
bool RunCommand(const CommandRow<Host>& chosen, const UserView& user, const CommandCall<Host>& call) {
    const CommandVariant<Host>* variant = VariantFor(chosen.variants, user);
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if (variant && variant->whole) {
            if (call.record == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
            // The caller's record is checked as this row would check it before it is bridged.
            if (chosen.send && !HostSizeFits(*chosen.send, *call.record)) return Fail(SizeErrorOf(chosen));
            return variant->whole->run(user, call);
        }
    }
    const CommandRow<Host>& row = variant && variant->row ? *variant->row : chosen;
    if constexpr (!std::is_same_v<Host, NoRecord>) {
        if ((row.send || row.reply || row.readReply) && call.record == nullptr && !row.recordOptional)
            return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    const bool wordList = row.words.in != 0 || row.words.out != 0;
    if (wordList && (call.control.size() < row.words.in || call.replyWords.size() < row.words.out))
        return Fail(DUZ_AZU_ERR_PARAMETER);
    COneShotRequest request;
    if (!BuildCommandRequest(row, call, request)) return false;
    const ReplyReader read = [&](const ReplyInLink& reply) { return ReadCommandReply(row, reply, call); };
    return ExchangeForView(user,
                           {row.command, request.Bytes(), row.waitMs, row.linkFlag, call.expectedLength},
                           call.read ? *call.read : read) == 0;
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

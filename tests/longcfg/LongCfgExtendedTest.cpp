// The extended sessions (21303-21314) against the simulated device: the time-range condition
// they send, and batches of hand-written records that reach the extended callback.
#include "TaskFixture.h"

#include <zentnetsdk/ZentNetSDKDiskArray.h>
#include <zentnetsdk/ZentNetSDKRemoteConfig.h>

#include <cstring>
#include <mutex>
#include <thread>

namespace {

using namespace tasktest;

// Collects what an extended callback receives, as copies that outlive the callback. A session
// holds a raw pointer to it, so a test stops the session before the object goes out of scope.
struct Calls {
    struct Call {
        DWORD type;
        DWORD subtype;
        Bytes data;
    };
    // The callback appends under this lock while the test polls. Readers work on the copy from
    // Get, so they hold no lock while they look through it.
    std::mutex mutex;
    std::vector<Call> calls;
    static void ZENT_CALL On(DWORD type, DWORD subtype, void* buffer, DWORD size, void* user) {
        auto* self = static_cast<Calls*>(user);
        const auto* b = static_cast<const std::uint8_t*>(buffer);
        const std::lock_guard<std::mutex> lock(self->mutex);
        self->calls.push_back({type, subtype, b ? Bytes(b, b + size) : Bytes{}});
    }
    std::vector<Call> Get() {
        const std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    std::size_t Count() { return Get().size(); }
    // Searches the whole list, because records may come before the status. A status is a 4-byte
    // host word, and the size is tested first since Host32 does not check its range.
    bool HasStatus(DWORD status) {
        for (const Call& c : Get())
            if (c.type == DUZ_AZU_LONGCFG_TYPE_STATUS && c.data.size() == 4 && Host32(c.data, 0) == status)
                return true;
        return false;
    }
    // Copies the word out because a record's fields need not be aligned inside the vector. The
    // caller makes sure that at + 4 lies within the bytes.
    static std::uint32_t Host32(const Bytes& b, std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    }
};

// Writes into bytes that are already there and never grows the vector, so the record has to be
// sized first. 316 becomes 00 00 01 3C.
void Be32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The commands: SDK command, device command, device record size, host record size.
struct Command {
    DWORD sdk;
    std::uint32_t device;
    std::uint32_t deviceSize;
    std::uint32_t hostSize;
};
// The one record here that grows on its way to the caller, from 476 to 484 bytes. The six below
// keep their size, so only their byte order changes.
constexpr Command kMetadata{21303, 0x211503, 476, 484};
constexpr Command kHealth{21306, 0x211506, 572, 572};
constexpr Command kAlarm48{21310, 0x211508, 48, 48};
constexpr Command kAlarm712{21311, 0x211509, 712, 712};
constexpr Command kAlarm540{21312, 0x211510, 540, 540};
constexpr Command kIntegrationEvents{21313, 0x211511, 440, 440};
constexpr Command kIntegrationStatus{21314, 0x211512, 352, 352};
// Kept apart from the Command table because its record has no single size: the word that leads
// each record chooses 232, 244 or 328 bytes.
constexpr DWORD kSdkEventStatus = 21307;
constexpr std::uint32_t kCmdEventStatus = 0x211507;

// A device record: its length word, then a tag word at 24 and bytes 4..7 marking its place.
Bytes Record(std::uint32_t size, std::uint32_t tag) {
    Bytes r(size);
    Be32(r, 0, size);
    Be32(r, 24, tag);
    r[4] = 0xA1;
    // Only the low byte of the tag fits here. A test that needs the whole tag reads the word at
    // 24, so a record has to be at least 28 bytes long.
    r[5] = static_cast<std::uint8_t>(tag);
    return r;
}

// A batch: status 1001, the count, then each record led by its word.
Bytes Batch(std::uint32_t count, const std::vector<std::pair<std::uint32_t, Bytes>>& records) {
    // The announced count is independent of the records passed in, so a test can promise three and
    // send two. Each record adds its own size and 4 bytes for its lead word.
    Bytes rest = Words({count});
    for (const auto& [lead, record] : records) {
        const Bytes l = Words({lead});
        rest.insert(rest.end(), l.begin(), l.end());
        rest.insert(rest.end(), record.begin(), record.end());
    }
    return Frame(1001, rest);
}

// A valid condition that tests copy and then spoil in one place. Only the first and the last of
// the 20 bytes at 56 are set, so that a copy shifted or cut at either end shows up.
DUZ_AZU_LONGCFG_TIME_COND Cond() {
    DUZ_AZU_LONGCFG_TIME_COND c{};
    c.dwSize = sizeof c;
    const DWORD start[6] = {2026, 12, 29, 8, 30, 15};
    std::memcpy(c.dwStartTime, start, sizeof start);
    std::memcpy(c.dwEndTime, start, sizeof start);  // the same second is a range
    c.byValue52 = 0x5C;
    c.byBytes56[0] = 'z';
    c.byBytes56[19] = 0x7E;
    return c;
}

class LongCfgExtendedTest : public TaskTest {
protected:
    // Starts with a fresh valid condition and the extended callback, whose subtype carries the
    // lead word of each record.
    LONG Start(DWORD sdk, Calls& calls) {
        DUZ_AZU_LONGCFG_TIME_COND c = Cond();
        return DUZ_AZU_StartRemoteConfigEx(user, sdk, &c, sizeof c, &Calls::On, &calls);
    }
    // The preset value is none of the states the tests compare with, and a failed call already
    // fails the test here.
    DWORD State(LONG handle) {
        DWORD state = 0xFFFFFFFFu;
        EXPECT_TRUE(DUZ_AZU_GetRemoteConfigState(handle, &state)) << DUZ_AZU_GetLastError();
        return state;
    }
};

TEST_F(LongCfgExtendedTest, EveryCommandSendsTheTimeRange) {
    Login();
    // The device form by hand: u32 316, twelve words, byte 52 and the 20 bytes at 56.
    Bytes expected(316);
    // The length word in front is the size of the whole device form, 316, although only the first
    // 76 bytes carry values.
    Be32(expected, 0, 316);
    const std::uint32_t words[6] = {2026, 12, 29, 8, 30, 15};
    // The start takes the six words from 4 and the end the six from 28. Both hold the same time,
    // as Cond sets them.
    for (int i = 0; i < 6; ++i) {
        Be32(expected, 4 + 4 * i, words[i]);
        Be32(expected, 28 + 4 * i, words[i]);
    }
    expected[52] = 0x5C;
    expected[56] = 'z';
    // The last of the 20 bytes, at 56 + 19.
    expected[75] = 0x7E;
    // The event-status entry has zero sizes because this loop uses only the two command numbers
    // and exchanges no records.
    for (const Command& c : {kMetadata, kHealth, Command{kSdkEventStatus, kCmdEventStatus, 0, 0}, kAlarm48,
                             kAlarm712, kAlarm540, kIntegrationEvents, kIntegrationStatus}) {
        HoldLink(c.device);
        Calls calls;
        const LONG handle = Start(c.sdk, calls);
        ASSERT_GE(handle, 0) << c.sdk << ": " << DUZ_AZU_GetLastError();
        const auto requests = RequestsOf(c.device);
        ASSERT_EQ(requests.size(), 1u) << c.sdk;
        EXPECT_EQ(requests[0].body, expected) << c.sdk;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

TEST_F(LongCfgExtendedTest, RefusedConditionsSendNothing) {
    Login();
    HoldLink(kMetadata.device);
    Calls calls;
    DUZ_AZU_LONGCFG_TIME_COND c = Cond();
    // One byte short of the true 316 in the length argument. The next start passes the right
    // length and puts the wrong size into dwSize, so both places are tested.
    EXPECT_EQ(DUZ_AZU_StartRemoteConfigEx(user, 21303, &c, 315, &Calls::On, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    c.dwSize = 315;
    EXPECT_EQ(DUZ_AZU_StartRemoteConfigEx(user, 21303, &c, sizeof c, &Calls::On, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // One second later for the start than the end.
    c = Cond();
    // The start is now at second 16 and the end at 15. Equal times are accepted elsewhere in this
    // file, so one second is the smallest step that turns the range round.
    c.dwStartTime[5] = 16;
    for (DWORD sdk : {21303u, 21306u, 21307u, 21314u}) {
        EXPECT_EQ(DUZ_AZU_StartRemoteConfigEx(user, sdk, &c, sizeof c, &Calls::On, &calls), -1) << sdk;
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << sdk;
    }
    // A later day outweighs every smaller word.
    c = Cond();
    // The range runs from 23:30:15 on the 28th to 00:30:15 on the 29th. The end's hour is smaller
    // but its day is larger, so a check that compared each word by itself would refuse a valid
    // range.
    c.dwStartTime[2] = 28;
    c.dwStartTime[3] = 23;
    c.dwEndTime[3] = 0;
    const LONG handle = DUZ_AZU_StartRemoteConfigEx(user, 21303, &c, sizeof c, &Calls::On, &calls);
    EXPECT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // Exactly one request reached the device, from the accepted start. The refusals above it sent
    // nothing for this command.
    EXPECT_EQ(RequestsOf(kMetadata.device).size(), 1u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

// One record of each command, its fields placed by hand where the device sends them, read back
// where the host record keeps them.
TEST_F(LongCfgExtendedTest, RecordsOfEachCommandReachTheCallback) {
    Login();
    struct Field {
        // Device and host offsets are kept apart because a record may be laid out differently on
        // each side.
        std::uint32_t deviceAt;
        std::uint32_t hostAt;
        std::uint32_t value;
        std::uint32_t width;  // 4 or 2 swapped; 1 a byte as it stands
    };
    struct Case {
        Command command;
        std::vector<Field> fields;
    };
    // In the metadata record the fields up to 96 stay in place and those from 116 on lie 8 bytes
    // further in the host form: 116 goes to 124, and the last byte from 475 to 483. The other
    // records keep their offsets.
    const Case cases[] = {
        {kMetadata,
         {{28, 28, 0x01020304, 4},
          {68, 68, 7, 1},
          {96, 96, 0x0506, 2},
          {116, 124, 0xCAFE0001, 4},
          {276, 284, 0xCAFE0002, 4},
          {475, 483, 0x99, 1}}},
        {kHealth, {{212, 212, 0x11223344, 4}, {250, 250, 0x0102, 2}, {364, 364, 2599, 2}, {536, 536, 9, 4}}},
        {kAlarm48, {{28, 28, 0x0BADF00D, 4}}},
        {kAlarm712, {{711, 711, 0xEE, 1}}},
        {kAlarm540, {{539, 539, 0xEF, 1}}},
        {kIntegrationEvents, {{30, 30, 3, 1}, {180, 180, 0x00010002, 4}}},
        {kIntegrationStatus, {{36, 36, 0x44, 4}, {44, 44, 0x0203, 2}, {215, 215, 0x5A, 1}}},
    };
    for (const Case& c : cases) {
        HoldLink(c.command.device);
        Calls calls;
        const LONG handle = Start(c.command.sdk, calls);
        ASSERT_GE(handle, 0) << c.command.sdk;
        // The fields are written on top of the marks that Record leaves, and none of the offsets
        // above touches bytes 4 and 5, so both records can still be told apart.
        Bytes record = Record(c.command.deviceSize, 0x33);
        for (const Field& f : c.fields) {
            if (f.width == 4) Be32(record, f.deviceAt, f.value);
            if (f.width == 2) {
                record[f.deviceAt] = static_cast<std::uint8_t>(f.value >> 8);
                record[f.deviceAt + 1] = static_cast<std::uint8_t>(f.value);
            }
            if (f.width == 1) record[f.deviceAt] = static_cast<std::uint8_t>(f.value);
        }
        // The second record follows with tag 0x34, so a reader that stepped by a wrong size would
        // find the wrong mark in it.
        ASSERT_EQ(device.PushFrame(Batch(2, {{1, record}, {1, Record(c.command.deviceSize, 0x34)}})), 1);
        ASSERT_EQ(device.PushFrame(Frame(1000)), 1);
        // Two records and the status 1000 that ends the exchange make three callbacks.
        ASSERT_TRUE(Eventually([&] { return calls.Count() == 3; })) << c.command.sdk;
        const auto got = calls.Get();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(got[i].type, DUZ_AZU_LONGCFG_TYPE_DATA);
            EXPECT_EQ(got[i].subtype, 1u);
            ASSERT_EQ(got[i].data.size(), c.command.hostSize) << c.command.sdk;
            // The length word is rewritten for the caller: the metadata record arrives saying 476
            // and is delivered saying 484.
            EXPECT_EQ(Calls::Host32(got[i].data, 0), c.command.hostSize);
            EXPECT_EQ(got[i].data[4], 0xA1);
            // 0x33 for the first record and 0x34 for the second, so they came in the order they
            // were sent.
            EXPECT_EQ(got[i].data[5], 0x33 + i) << c.command.sdk;
        }
        const Bytes& h = got[0].data;
        for (const Field& f : c.fields) {
            std::uint32_t v = h[f.hostAt];
            if (f.width == 4) v = Calls::Host32(h, f.hostAt);
            if (f.width == 2) {
                std::uint16_t w = 0;
                std::memcpy(&w, h.data() + f.hostAt, 2);
                v = w;
            }
            // The health status's hundredths arrive divided by 100.
            const std::uint32_t want =
                c.command.sdk == kHealth.sdk && f.deviceAt == 364 ? f.value / 100 : f.value;
            // For the health field at 364 the device sends 2599 and the caller gets 25. The
            // integer division drops the remainder and does not round to 26.
            EXPECT_EQ(v, want) << c.command.sdk << " at " << f.hostAt;
        }
        EXPECT_EQ(got[2].type, DUZ_AZU_LONGCFG_TYPE_STATUS);
        EXPECT_EQ(Calls::Host32(got[2].data, 0), 1000u);
        // The batches are not answered on this road.
        EXPECT_TRUE(device.VoiceBytes().empty()) << c.command.sdk;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
        // What the stop leaves on the link may still be on its way to the device: the store is
        // cleared once the device has seen the link close.
        EXPECT_TRUE(Eventually([&] { return device.VoiceLinks() == 0; })) << c.command.sdk;
        device.ClearVoiceBytes();
    }
}

// The lead word of each record chooses its layout and size. One batch can mix the kinds, so the
// reader has to find each record's length from its own lead word.
TEST_F(LongCfgExtendedTest, EventStatusesByKind) {
    Login();
    HoldLink(kCmdEventStatus);
    Calls calls;
    const LONG handle = Start(kSdkEventStatus, calls);
    ASSERT_GE(handle, 0);
    Bytes k1 = Record(232, 1);
    // The entries start at 64 in kind 1, at 72 in kind 2 and at 76 in kind 3, so this test places
    // a marked word in each layout.
    Be32(k1, 64, 0x01000001);  // the first entry's word
    k1[68] = 0x61;
    Bytes k2 = Record(244, 2);
    Be32(k2, 72, 0x02000002);
    Bytes k3 = Record(328, 3);
    // Twelve-byte entries from 76 fill the rest of the record: 21 of them take 252 bytes and end
    // at 328. Index 20 is thus the last one, at 316, and proves that the loop over the entries
    // goes to the end.
    Be32(k3, 76 + 12 * 20, 0x03000003);  // the last entry's word
    k3[76 + 12 * 20 + 8] = 0x63;         // and its fifth byte
    ASSERT_EQ(device.PushFrame(Batch(3, {{1, k1}, {2, k2}, {3, k3}})), 1);
    ASSERT_TRUE(Eventually([&] { return calls.Count() == 3; }));
    const auto got = calls.Get();
    const std::uint32_t sizes[] = {232, 244, 328};
    for (int i = 0; i < 3; ++i) {
        // The lead word reaches the callback as its subtype, which is how the caller knows the
        // structure behind the buffer.
        EXPECT_EQ(got[i].subtype, static_cast<DWORD>(i + 1));
        ASSERT_EQ(got[i].data.size(), sizes[i]);
        EXPECT_EQ(Calls::Host32(got[i].data, 24), static_cast<std::uint32_t>(i + 1));
    }
    EXPECT_EQ(Calls::Host32(got[0].data, 64), 0x01000001u);
    EXPECT_EQ(got[0].data[68], 0x61);
    EXPECT_EQ(Calls::Host32(got[1].data, 72), 0x02000002u);
    EXPECT_EQ(Calls::Host32(got[2].data, 76 + 12 * 20), 0x03000003u);
    EXPECT_EQ(got[2].data[76 + 12 * 20 + 8], 0x63);
    // A kind-2 record must be 244 bytes long: 232 under kind 2 fails the exchange.
    ASSERT_EQ(device.PushFrame(Batch(1, {{2, Record(232, 9)}})), 1);
    // The three records delivered earlier stay in the list, so the test looks for the status and
    // does not count calls.
    ASSERT_TRUE(Eventually([&] { return calls.HasStatus(1002); }));
    EXPECT_EQ(State(handle), 1002u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

TEST_F(LongCfgExtendedTest, ABatchOf128IsDeliveredAnd129IsRefused) {
    Login();
    HoldLink(kAlarm48.device);
    // The largest accepted count and the first refused one. Both batches are complete and well
    // formed, so the count is the only reason for the second to fail.
    for (std::uint32_t count : {128u, 129u}) {
        Calls calls;
        const LONG handle = Start(kAlarm48.sdk, calls);
        ASSERT_GE(handle, 0);
        std::vector<std::pair<std::uint32_t, Bytes>> records;
        // The tag is the record's position in the batch, which lets the check below find a lost,
        // doubled or swapped record.
        for (std::uint32_t i = 0; i < count; ++i) records.emplace_back(1, Record(48, i));
        ASSERT_EQ(device.PushFrame(Batch(count, records)), 1);
        if (count == 128) {
            ASSERT_TRUE(Eventually([&] { return calls.Count() == 128; }));
            const auto got = calls.Get();
            for (std::uint32_t i = 0; i < 128; ++i) ASSERT_EQ(Calls::Host32(got[i].data, 24), i);
            EXPECT_EQ(State(handle), 0u);
        } else {
            ASSERT_TRUE(Eventually([&] { return calls.HasStatus(1002); }));
            // The only call is the status. An excessive count is refused before the first record
            // is delivered, while a fault further inside a batch leaves the records before it
            // delivered.
            EXPECT_EQ(calls.Count(), 1u);
            EXPECT_EQ(State(handle), 1002u);
        }
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

TEST_F(LongCfgExtendedTest, TheDevicesRefusalIsReportedBySystemAlarms) {
    Login();
    for (const Command& c : {kAlarm48, kAlarm712, kAlarm540}) {
        HoldLink(c.device);
        Calls calls;
        const LONG handle = Start(c.sdk, calls);
        ASSERT_GE(handle, 0);
        ASSERT_EQ(device.PushFrame(Frame(1800)), 1);
        // The device's own status is handed on unchanged as 1800 and is not turned into the
        // general failure 1002.
        ASSERT_TRUE(Eventually([&] { return calls.HasStatus(1800); })) << c.sdk;
        // The exchange is over: later records reach nobody.
        ASSERT_EQ(device.PushFrame(Batch(1, {{1, Record(c.deviceSize, 1)}})), 1);
        std::this_thread::sleep_for(100ms);
        // Still one call after a well-formed batch: the status has ended the reading, not just
        // reported a pause.
        EXPECT_EQ(calls.Count(), 1u) << c.sdk;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

// Each bad message ends the exchange with status 1002, after any whole records before the fault.
TEST_F(LongCfgExtendedTest, BadBatchesFailAfterTheirWholeRecords) {
    Login();
    HoldLink(kIntegrationStatus.device);
    const Bytes good = Record(352, 1);
    Bytes shortRecord = Record(352, 2);
    // The record keeps its 352 bytes and only its length word says 351, so the disagreement itself
    // is the fault.
    Be32(shortRecord, 0, 351);
    Bytes cut = Batch(3, {{1, good}, {1, good}});
    cut.resize(cut.size() - 1);  // the second record a byte short, the third missing
    // The whole message had 8 + 4 + 2 x 356 = 724 bytes and now has 723. The length word is
    // corrected to match, so the message itself stays well formed and the fault lies in the batch.
    Be32(cut, 0, static_cast<std::uint32_t>(cut.size()));
    struct Case {
        const char* name;
        Bytes frame;
        // The records that must still be delivered before the failure is reported.
        std::size_t records;
    };
    // The lead word has to be 1 for this command, so a 2 fails the exchange at that record. The
    // event-status session would take the same word as a kind.
    const Case cases[] = {
        {"count beyond the message", Batch(3, {{1, good}, {1, good}}), 2},
        {"record cut short", cut, 1},
        {"version 2", Batch(2, {{1, good}, {2, good}}), 1},
        {"record length word", Batch(2, {{1, good}, {1, shortRecord}}), 1},
        {"no count", Frame(1001), 0},
        {"device failed", Frame(1002), 0},
    };
    for (const Case& c : cases) {
        Calls calls;
        const LONG handle = Start(kIntegrationStatus.sdk, calls);
        ASSERT_GE(handle, 0);
        ASSERT_EQ(device.PushFrame(c.frame), 1);
        // The state and the callback are waited for one after the other, so the test does not
        // depend on which of them comes first.
        ASSERT_TRUE(Eventually([&] { return State(handle) == 1002u; })) << c.name;
        ASSERT_TRUE(Eventually([&] { return calls.HasStatus(1002); })) << c.name;
        // A correct batch after the fault: had the session read on, it would add a record to the
        // list.
        ASSERT_EQ(device.PushFrame(Batch(1, {{1, good}})), 1);
        std::this_thread::sleep_for(100ms);
        const auto got = calls.Get();
        // The records before the fault and then one status, with nothing behind it.
        EXPECT_EQ(got.size(), c.records + 1) << c.name;
        // An EXPECT does not end the test, so the loop also stops at the real size and cannot
        // index past a list that came out too short.
        for (std::size_t i = 0; i < c.records && i < got.size(); ++i)
            EXPECT_EQ(got[i].type, DUZ_AZU_LONGCFG_TYPE_DATA) << c.name;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

// Two ways to lose the device give the callback different statuses, 1500 for silence and 1501 for
// a broken link, while the state reads 1002 for both.
TEST_F(LongCfgExtendedTest, TheTimeoutLimitAndALostLinkAreTold) {
    Login();
    // Short limits, so that a device which accepts the session and then sends nothing runs into
    // the limit within the 15 seconds of the wait below.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    HoldLink(kHealth.device);
    Calls silent;
    const LONG handle = Start(kHealth.sdk, silent);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(Eventually([&] { return silent.HasStatus(1500); }, 15s));
    EXPECT_EQ(State(handle), 1002u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));

    // The limits go up again before the second start, so that the cut link is noticed before
    // silence could end the session with 1500.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(5000, 6));
    Calls cut;
    const LONG second = Start(kHealth.sdk, cut);
    ASSERT_GE(second, 0);
    EXPECT_GE(device.CutLinks(), 1);
    ASSERT_TRUE(Eventually([&] { return cut.HasStatus(1501); }));
    EXPECT_EQ(State(second), 1002u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(second));
}

// ---- The thermometry and disk-use sessions, on the ordinary callback.

struct PlainCalls : Calls {
    // Hides the extended On and adds a subtype of 0. The user pointer travels as void* and is read
    // back as a Calls*, which relies on PlainCalls adding no data and no virtual functions to its
    // only base.
    static void ZENT_CALL On(DWORD type, void* buffer, DWORD size, void* user) {
        Calls::On(type, 0, buffer, size, user);
    }
};

constexpr std::uint32_t kCmdRealtime = 0x1000FA;
constexpr std::uint32_t kCmdManual = 0x1000FF;
constexpr std::uint32_t kCmdHddUse = 0x211501;

// A record with a versioned head: u16 size, version byte, extension byte.
Bytes HeadRecord(std::uint32_t size) {
    // Writes the size with its high byte first, so 396 becomes 01 8C. The version and extension
    // bytes stay zero from the vector.
    Bytes r(size);
    r[0] = static_cast<std::uint8_t>(size >> 8);
    r[1] = static_cast<std::uint8_t>(size);
    return r;
}

// Floats arrive in the host's own form, so the bytes are copied without swapping. The caller keeps
// at + 4 within the record.
float HostFloat(const Bytes& b, std::size_t at) {
    float f = 0;
    std::memcpy(&f, b.data() + at, 4);
    return f;
}

TEST_F(LongCfgExtendedTest, ThermometryConditions) {
    Login();
    DUZ_AZU_THERMOMETRY_COND c{};
    c.dwSize = sizeof c;
    c.dwValue4 = 0x01020304;
    c.byValue8 = 8;
    c.byValue9 = 9;
    Bytes with3629(72);
    with3629[1] = 72;  // u16 72, version 0
    Be32(with3629, 4, 0x01020304);
    with3629[8] = 8;
    with3629[9] = 9;
    // Without the head the first four bytes stay zero. Byte 9 stays zero as well: the condition
    // sets byValue9 to 9, but only the 3629 request carries it.
    Bytes with6706(72);  // no head
    Be32(with6706, 4, 0x01020304);
    with6706[8] = 8;
    const struct {
        DWORD sdk;
        std::uint32_t device;
        Bytes request;
    } cases[] = {{3629, kCmdRealtime, with3629}, {6706, kCmdManual, with6706}};
    for (const auto& k : cases) {
        HoldLink(k.device);
        PlainCalls calls;
        // The condition is 72 bytes long and 71 is refused. The request count of 1 below covers
        // this start too, so it sent nothing.
        EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, k.sdk, &c, 71, &PlainCalls::On, &calls), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        const LONG handle = DUZ_AZU_StartRemoteConfig(user, k.sdk, &c, sizeof c, &PlainCalls::On, &calls);
        ASSERT_GE(handle, 0) << k.sdk << ": " << DUZ_AZU_GetLastError();
        const auto requests = RequestsOf(k.device);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].body, k.request) << k.sdk;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

TEST_F(LongCfgExtendedTest, RealTimeThermometryStepsByEachHead) {
    Login();
    HoldLink(kCmdRealtime);
    DUZ_AZU_THERMOMETRY_COND c{};
    c.dwSize = sizeof c;
    PlainCalls calls;
    const LONG handle = DUZ_AZU_StartRemoteConfig(user, 3629, &c, sizeof c, &PlainCalls::On, &calls);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    Bytes first = HeadRecord(396);
    Be32(first, 4, 0xA0B0C0D0);
    // Temperatures are sent in tenths above -100 degrees, so 1250 is 125.0 - 100 = 25.0. In the
    // same way the 0 at 176 is -100 and the 1000 at 280 is 0.
    Be32(first, 48, 1250);  // 25.0 degrees
    first[52] = 0x01;
    first[53] = 0xF4;  // x 0.5
    first[54] = 0x00;
    first[55] = 0xFA;     // y 0.25
    Be32(first, 176, 0);  // -100 degrees
    Be32(first, 192, 3);  // the polygon's point count
    first[268] = 0x68;
    Be32(first, 280, 1000);          // 0 degrees
    // The form needs 396 bytes and this head says 400. A longer record is accepted and its known
    // fields are read, and the reader takes the step to the next record from the head and not from
    // a fixed size.
    Bytes second = HeadRecord(400);  // a longer record of a newer device
    Be32(second, 4, 2);
    second[399] = 0xFF;
    Bytes rest = Words({2});
    rest.insert(rest.end(), first.begin(), first.end());
    rest.insert(rest.end(), second.begin(), second.end());
    ASSERT_EQ(device.PushFrame(Frame(1001, rest)), 1);
    ASSERT_TRUE(Eventually([&] { return calls.Count() == 2; }));
    ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
    // This session answers a batch with an 8-byte frame holding 0x2000, while the extended
    // sessions above leave theirs unanswered.
    EXPECT_EQ(device.VoiceBytes(), Words({8, 0x2000}));
    const auto got = calls.Get();
    // The record grows from 396 to 440 because each coordinate widens from a u16 to a float. The
    // point at 52 adds 4 bytes, so 176 moves to 180. By offset 268 the shift is 44, which gives
    // 312.
    ASSERT_EQ(got[0].data.size(), 440u);
    EXPECT_EQ(Calls::Host32(got[0].data, 0), 440u);
    EXPECT_EQ(Calls::Host32(got[0].data, 4), 0xA0B0C0D0u);
    EXPECT_FLOAT_EQ(HostFloat(got[0].data, 48), 25.0f);
    EXPECT_FLOAT_EQ(HostFloat(got[0].data, 52), 0.5f);
    EXPECT_FLOAT_EQ(HostFloat(got[0].data, 56), 0.25f);
    EXPECT_FLOAT_EQ(HostFloat(got[0].data, 180), -100.0f);
    EXPECT_EQ(Calls::Host32(got[0].data, 196), 3u);
    EXPECT_EQ(got[0].data[312], 0x68);
    EXPECT_FLOAT_EQ(HostFloat(got[0].data, 324), 0.0f);
    EXPECT_EQ(Calls::Host32(got[1].data, 4), 2u);

    // A head shorter than the record fails the exchange.
    Bytes shortRest = Words({1});
    const Bytes tooShort = HeadRecord(395);
    shortRest.insert(shortRest.end(), tooShort.begin(), tooShort.end());
    // One more byte brings the data up to 396, enough for a full record. The exchange therefore
    // fails over the 395 in the head and not for lack of bytes.
    shortRest.push_back(0);
    ASSERT_EQ(device.PushFrame(Frame(1001, shortRest)), 1);
    ASSERT_TRUE(Eventually([&] { return calls.HasStatus(1002); }));
    EXPECT_EQ(State(handle), 1002u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

TEST_F(LongCfgExtendedTest, ManualThermometryCarriesItsPoints) {
    Login();
    HoldLink(kCmdManual);
    DUZ_AZU_THERMOMETRY_COND c{};
    c.dwSize = sizeof c;
    // A count the record can hold and one it cannot. The record's bytes are otherwise the same in
    // both rounds.
    for (std::uint32_t points : {2u, 141u}) {
        PlainCalls calls;
        const LONG handle = DUZ_AZU_StartRemoteConfig(user, 6706, &c, sizeof c, &PlainCalls::On, &calls);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        Bytes record = HeadRecord(1196);
        // In tenths above -100 degrees: 136.5 - 100 = 36.5.
        Be32(record, 64, 1365);  // 36.5 degrees
        Be32(record, 108, points);
        // Points of 4 bytes start at 112, so the second starts at 116 and its x has the low byte
        // at 117. The value 100 is in thousandths, which makes 0.1.
        record[112 + 4 + 1] = 100;  // the second point's x: 0.1
        Bytes rest = Words({1});
        rest.insert(rest.end(), record.begin(), record.end());
        ASSERT_EQ(device.PushFrame(Frame(1001, rest)), 1);
        if (points == 2) {
            ASSERT_TRUE(Eventually([&] { return calls.Count() == 1; }));
            const Bytes h = calls.Get()[0].data;
            ASSERT_EQ(h.size(), 1240u);
            EXPECT_FLOAT_EQ(HostFloat(h, 64), 36.5f);
            EXPECT_EQ(Calls::Host32(h, 112), 2u);
            // In the host record the points start at 116 and take 8 bytes each, two floats, so the
            // second one's x is at 124 where the device had it at 116.
            EXPECT_FLOAT_EQ(HostFloat(h, 116 + 8), 0.1f);
        } else {
            // More points than the record holds.
            ASSERT_TRUE(Eventually([&] { return calls.HasStatus(1002); }));
            // The status is the only call: the record is refused as a whole and not delivered with
            // its points cut to fit.
            EXPECT_EQ(calls.Count(), 1u);
        }
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

TEST_F(LongCfgExtendedTest, DiskUseRecordsBehindTheExtraWord) {
    Login();
    HoldLink(kCmdHddUse);
    PlainCalls calls;
    // This is the size of the host record, so the refusal below is about giving an input at all
    // and not about its length.
    Bytes input(1060);
    // The command takes no input: a buffer is refused, none starts without a body.
    EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, 21301, input.data(), 1060, &PlainCalls::On, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdHddUse).empty());
    const LONG handle = DUZ_AZU_StartRemoteConfig(user, 21301, nullptr, 0, &PlainCalls::On, &calls);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    ASSERT_EQ(RequestsOf(kCmdHddUse).size(), 1u);
    EXPECT_TRUE(RequestsOf(kCmdHddUse)[0].body.empty());
    Bytes record(1020);
    Be32(record, 0, 1020);
    record[4] = 'd';
    Be32(record, 84, 0x00112233);
    Be32(record, 600, 1782000000);  // in June 2026 in every zone
    record[608] = 0x77;
    // The length, one more word, the status and the count, then the record.
    Bytes frame = Words({0, 0, 1001, 1});
    frame.insert(frame.end(), record.begin(), record.end());
    // Built by hand because Frame puts the status right behind the length. The length is filled in
    // once the record is attached: 16 + 1020 = 1036.
    Be32(frame, 0, static_cast<std::uint32_t>(frame.size()));
    ASSERT_EQ(device.PushFrame(frame), 1);
    ASSERT_TRUE(Eventually([&] { return calls.Count() == 1; }));
    const Bytes h = calls.Get()[0].data;
    // The record grows by 40 bytes, from 1020 to 1060, and the growth lies before the device's
    // byte 608, which is read back at 648.
    ASSERT_EQ(h.size(), 1060u);
    EXPECT_EQ(Calls::Host32(h, 0), 1060u);
    EXPECT_EQ(h[4], 'd');
    EXPECT_EQ(Calls::Host32(h, 84), 0x00112233u);
    // The single word of seconds at 600 becomes a broken-down time with the year at 600 and the
    // month at 604. Only these two are checked, since the day and hour depend on the local zone.
    EXPECT_EQ(Calls::Host32(h, 600), 2026u);
    EXPECT_EQ(Calls::Host32(h, 604), 6u);
    EXPECT_EQ(h[648], 0x77);
    // The end, with its status behind the extra word too.
    ASSERT_EQ(device.PushFrame(Words({12, 0, 1000})), 1);
    // The closing message is 12 bytes long with the status at 8. Read at the usual offset 4 it
    // would give 0 and the end would be missed.
    ASSERT_TRUE(Eventually([&] { return calls.HasStatus(1000); }));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

// ---- The vehicle GPS session.

struct GpsCalls {
    struct Call {
        // This callback is given its session's handle and no subtype, so it needs a record type of
        // its own.
        LONG handle;
        DWORD type;
        Bytes data;
    };
    std::mutex mutex;
    std::vector<Call> calls;
    // The buffer is copied before the lock is taken back by a reader, and a null buffer is stored
    // as empty, as with the end and failure calls if they bring no data.
    static void ZENT_CALL On(LONG handle, DWORD type, void* buffer, DWORD size, void* user) {
        auto* self = static_cast<GpsCalls*>(user);
        const auto* b = static_cast<const std::uint8_t*>(buffer);
        const std::lock_guard<std::mutex> lock(self->mutex);
        self->calls.push_back({handle, type, b ? Bytes(b, b + size) : Bytes{}});
    }
    std::vector<Call> Get() {
        const std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
};

constexpr std::uint32_t kCmdVehicleGps = 0x1118A5;

// A range of exactly one day. The word at index 18 sits at 56 + 72 = 128, the last of the 132
// bytes, so its arrival shows that the whole structure was sent.
DUZ_AZU_VEHICLE_GPS_COND GpsCond(DWORD mode) {
    DUZ_AZU_VEHICLE_GPS_COND c{};
    c.dwMode = mode;
    c.struBegin = {2026, 12, 1, 6, 0, 0};
    c.struEnd = {2026, 12, 2, 6, 0, 0};
    c.dwValue52 = 0x01020304;
    c.dwValues56[18] = 0x0A0B0C0D;
    return c;
}

TEST_F(LongCfgExtendedTest, VehicleGpsRequestsByMode) {
    Login();
    HoldLink(kCmdVehicleGps);
    GpsCalls calls;
    // Mode 0: every word in network order.
    Bytes mode0(132);
    // Fourteen words from offset 0: the mode, the begin at 4, the end at 28 and the value at 52.
    // The array that follows is zero up to its last word.
    const std::uint32_t words0[] = {0, 2026, 12, 1, 6, 0, 0, 2026, 12, 2, 6, 0, 0, 0x01020304};
    for (std::size_t i = 0; i < std::size(words0); ++i) Be32(mode0, 4 * i, words0[i]);
    Be32(mode0, 56 + 4 * 18, 0x0A0B0C0D);
    // Mode 1: the begin swapped, everything behind it as the caller's bytes stand.
    DUZ_AZU_VEHICLE_GPS_COND c1 = GpsCond(1);
    Bytes mode1(132);
    Be32(mode1, 0, 1);
    const std::uint32_t begin[] = {2026, 12, 1, 6, 0, 0};
    for (int i = 0; i < 6; ++i) Be32(mode1, 4 + 4 * i, begin[i]);
    // The mode and the begin fill the first 28 bytes, and the remaining 104 are copied as they lie
    // in memory. On a little-endian host the same condition therefore gives different bytes in the
    // two modes.
    std::memcpy(mode1.data() + 28, reinterpret_cast<const std::uint8_t*>(&c1) + 28, 104);
    for (DWORD mode : {0u, 1u}) {
        // Both modes use one device command, so the earlier request has to go before the count of
        // 1 is checked.
        device.ClearRequests();
        DUZ_AZU_VEHICLE_GPS_COND c = GpsCond(mode);
        const LONG handle = DUZ_AZU_GetVehicleGpsInfo(user, &c, &GpsCalls::On, &calls);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        const auto requests = RequestsOf(kCmdVehicleGps);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].body, mode == 0 ? mode0 : mode1) << mode;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
    device.ClearRequests();
    DUZ_AZU_VEHICLE_GPS_COND backwards = GpsCond(0);
    backwards.struEnd.dwDay = 0;  // no such day
    DUZ_AZU_VEHICLE_GPS_COND reversed = GpsCond(0);
    // The end is 30 November and the begin 1 December. Both are real dates, so only their order is
    // wrong.
    reversed.struEnd = {2026, 11, 30, 6, 0, 0};
    DUZ_AZU_VEHICLE_GPS_COND badBegin = GpsCond(1);
    // Mode 1 checks the begin as well, although it sends the words behind it unconverted.
    badBegin.struBegin.dwMonth = 13;
    DUZ_AZU_VEHICLE_GPS_COND mode2 = GpsCond(2);
    // Four conditions with one fault each: an impossible end day, a reversed range, an impossible
    // begin month and an unknown mode. None may reach the device, which the last line of the test
    // confirms.
    for (DUZ_AZU_VEHICLE_GPS_COND* c : {&backwards, &reversed, &badBegin, &mode2}) {
        EXPECT_EQ(DUZ_AZU_GetVehicleGpsInfo(user, c, &GpsCalls::On, &calls), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    DUZ_AZU_VEHICLE_GPS_COND c = GpsCond(0);
    EXPECT_EQ(DUZ_AZU_GetVehicleGpsInfo(user, &c, nullptr, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetVehicleGpsInfo(user, nullptr, &GpsCalls::On, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdVehicleGps).empty());
}

TEST_F(LongCfgExtendedTest, VehicleGpsPositionsAndTheirEnd) {
    Login();
    HoldLink(kCmdVehicleGps);
    GpsCalls calls;
    DUZ_AZU_VEHICLE_GPS_COND c = GpsCond(0);
    const LONG handle = DUZ_AZU_GetVehicleGpsInfo(user, &c, &GpsCalls::On, &calls);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // The position has 68 bytes on both sides, so the fields keep their offsets and only the
    // multi-byte ones change their order.
    Bytes position(68);
    position[0] = 'g';
    position[4] = 0x12;
    position[5] = 0x34;
    Be32(position, 8, 0x55667788);
    position[24] = 0x99;  // raw
    const std::uint32_t time[] = {2026, 12, 1, 7, 8, 9};
    for (int i = 0; i < 6; ++i) Be32(position, 32 + 4 * i, time[i]);
    position[67] = 0x42;
    Bytes rest = Words({2});
    rest.insert(rest.end(), position.begin(), position.end());
    rest.insert(rest.end(), position.begin(), position.end());
    ASSERT_EQ(device.PushFrame(Frame(20, rest)), 1);
    ASSERT_EQ(device.PushFrame(Frame(25)), 1);  // the end keeps the link
    // A batch with a count of 0 is valid and makes no callback. The session has to read on past it
    // to report the second end.
    ASSERT_EQ(device.PushFrame(Frame(20, Words({0}))), 1);
    ASSERT_EQ(device.PushFrame(Frame(25)), 1);
    // Two positions and two ends. The first end does not close the exchange, unlike the status
    // 1000 of the sessions above.
    ASSERT_TRUE(Eventually([&] { return calls.Get().size() == 4; }));
    const auto got = calls.Get();
    EXPECT_EQ(got[0].handle, handle);
    EXPECT_EQ(got[0].type, DUZ_AZU_VEHICLE_GPS_TYPE_RECORD);
    ASSERT_EQ(got[0].data.size(), 68u);
    DUZ_AZU_VEHICLE_GPS_RECORD r;
    // The stored bytes are copied into a real structure, so its fields can be read by name without
    // depending on the vector's alignment.
    std::memcpy(&r, got[0].data.data(), sizeof r);
    EXPECT_EQ(r.byBytes0[0], 'g');
    EXPECT_EQ(r.wValue4, 0x1234);
    EXPECT_EQ(r.dwValue8, 0x55667788u);
    EXPECT_EQ(r.byRaw24[0], 0x99);
    EXPECT_EQ(r.struTime.dwHour, 7u);
    EXPECT_EQ(r.struTime.dwSecond, 9u);
    EXPECT_EQ(r.byBytes56[11], 0x42);
    EXPECT_EQ(got[2].type, DUZ_AZU_VEHICLE_GPS_TYPE_END);
    EXPECT_EQ(got[3].type, DUZ_AZU_VEHICLE_GPS_TYPE_END);
    // A count beyond the message fails the exchange after its whole position.
    Bytes cut = Words({2});
    cut.insert(cut.end(), position.begin(), position.end());
    ASSERT_EQ(device.PushFrame(Frame(20, cut)), 1);
    // Four calls from before, then the one whole position of the cut batch and the failure, at
    // indexes 4 and 5.
    ASSERT_TRUE(Eventually([&] { return calls.Get().size() == 6; }));
    EXPECT_EQ(calls.Get()[4].type, DUZ_AZU_VEHICLE_GPS_TYPE_RECORD);
    EXPECT_EQ(calls.Get()[5].type, DUZ_AZU_VEHICLE_GPS_TYPE_FAILED);
    EXPECT_EQ(State(handle), 1002u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

// 6306 takes no input: it reads the user's physical disks and sends the list as the caller's
// structure holds it. No processor reads what the device then sends.
TEST_F(LongCfgExtendedTest, ThePhysicalDiskSessionSendsTheUsersDiskList) {
    constexpr std::uint32_t kCmdDisks = 0x111123;
    Login();
    PlainCalls calls;
    Bytes input(2760);
    EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, 6306, input.data(), 2760, &PlainCalls::On, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdDisks).empty());
    // A list the device refuses is the caller's refusal, and no session opens.
    simdev::SimScript refused;
    refused.reply.status = 23;
    device.SetScript(kCmdDisks, refused);
    EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, 6306, nullptr, 0, &PlainCalls::On, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // The only request is the one that reads the list. After its refusal no second request follows
    // to open a session.
    EXPECT_EQ(RequestsOf(kCmdDisks).size(), 1u);

    // The list: count 1, one 172-byte disk record with its u16 at 0 and its word at 44.
    Bytes disk(172);
    disk[0] = 0x01;
    disk[1] = 0x02;
    disk[2] = 0x33;
    Be32(disk, 44, 0x0A0B0C0D);
    Bytes list = Words({1});
    list.insert(list.end(), disk.begin(), disk.end());
    simdev::SimScript s;
    s.holdLink = true;
    // Reading the list and opening the session use the same device command. The first request
    // takes this one-time reply with the list, and the next falls through to the held link.
    s.once.push_back(simdev::SimReply{1, list});
    device.SetScript(kCmdDisks, s);
    // The pointer is not null but the length is 0, and the start is accepted, so it is the length
    // that counts as giving an input.
    const LONG handle = DUZ_AZU_StartRemoteConfig(user, 6306, input.data(), 0, &PlainCalls::On, &calls);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    const auto requests = RequestsOf(kCmdDisks);
    // The refused read from before, the read that brought the list, and the request that opens the
    // session with it.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[1].body.empty());  // the list's own request
    // The caller's form of that list, written by hand: little-endian words.
    Bytes expected(2760);
    // 2760 is 0x0AC8, so the low byte C8 comes first. The count follows at 4 and the first disk at
    // 8.
    expected[0] = 0xC8;  // 2760
    expected[1] = 0x0A;
    expected[4] = 1;
    expected[8] = 0x02;  // the u16 0x0102
    expected[9] = 0x01;
    expected[10] = 0x33;
    // The disk's word at 44 lands at 8 + 44, with 0x0A0B0C0D stored low byte first.
    expected[8 + 44] = 0x0D;
    expected[8 + 45] = 0x0C;
    expected[8 + 46] = 0x0B;
    expected[8 + 47] = 0x0A;
    EXPECT_EQ(requests[2].body, expected);
    // What the device sends reaches nobody.
    ASSERT_EQ(device.PushFrame(Frame(1001, Words({1, 0}))), 1);
    // Nothing can be waited for when no callback is expected, so the test pauses before it checks
    // that the count is still 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(calls.Count(), 0u);
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

// The session table holds 512: the 513th start is refused with 46 and opens nothing.
TEST_F(LongCfgExtendedTest, The513thSessionIsRefused) {
    Login();
    PlainCalls calls;
    std::vector<LONG> handles;
    for (int i = 0; i < 512; ++i) {
        const LONG h = DUZ_AZU_StartRemoteConfig(user, 21301, nullptr, 0, &PlainCalls::On, &calls);
        ASSERT_GE(h, 0) << i << ": " << DUZ_AZU_GetLastError();
        handles.push_back(h);
    }
    // Taken before the refused start, so the comparison afterwards shows that the full table was
    // noticed before a request went out.
    const std::size_t opened = RequestsOf(kCmdHddUse).size();
    EXPECT_EQ(DUZ_AZU_StartRemoteConfig(user, 21301, nullptr, 0, &PlainCalls::On, &calls), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_TABLE_FULL));
    EXPECT_EQ(RequestsOf(kCmdHddUse).size(), opened);
    // One closed makes room for one.
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handles[100]));
    // The freed place is in the middle of the table and not the last one, so the new start has to
    // find and reuse it.
    const LONG again = DUZ_AZU_StartRemoteConfig(user, 21301, nullptr, 0, &PlainCalls::On, &calls);
    EXPECT_GE(again, 0) << DUZ_AZU_GetLastError();
    // Ends the sessions that are still open in one call, so none of them keeps a pointer to calls
    // when the test returns.
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
}

}  // namespace

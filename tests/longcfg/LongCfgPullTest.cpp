// The pull road against the simulated device: people-count results in batches, each answered
// with 0x2000 once stored, taken one by one through DUZ_AZU_GetNextRemoteConfig.
#include "TaskFixture.h"

#include <cstring>
#include <string>

namespace {

using namespace tasktest;

// The first number goes to DUZ_AZU_StartRemoteConfig; the second is the code under which the
// device sees the request, so HoldLink and RequestsOf take that one. The two must be changed as a
// pair.
constexpr DWORD kSdkPdcResults = 5089;
constexpr std::uint32_t kCmdPdcResults = 0x113431;
// The device's record and the caller's DUZ_AZU_PDC_RESULT share this size: DeviceRecord builds
// with it and ExpectRecord compares dwSize with it.
constexpr std::size_t kRecordSize = 284;

// One device record, written by hand: u16 length 284, version 0, extension 0; two 8-byte times
// (u16 year, then month, day, hour, minute, second, one more byte); u32 at 20 and 24.
Bytes DeviceRecord(std::uint32_t a, std::uint32_t b) {
    Bytes r(kRecordSize);
    // High byte first: 0x01 * 256 + 0x1C = 284.
    r[0] = 0x01;
    r[1] = 0x1C;
    // The years are high byte first as well: 0x07EA is 2026 and 0x07EB is 2027, the values
    // ExpectRecord looks for after the conversion.
    const std::uint8_t start[8] = {0x07, 0xEA, 12, 29, 8, 30, 15, 0};
    const std::uint8_t end[8] = {0x07, 0xEB, 1, 2, 3, 4, 5, 6};
    std::memcpy(&r[4], start, 8);
    std::memcpy(&r[12], end, 8);
    // The shift runs 24, 16, 8, 0, so the highest byte lands first; 300 (0x0000012C) becomes 00 00
    // 01 2C.
    for (int i = 0; i < 4; ++i) {
        r[20 + i] = static_cast<std::uint8_t>(a >> (24 - 8 * i));
        r[24 + i] = static_cast<std::uint8_t>(b >> (24 - 8 * i));
    }
    return r;
}

// A batch message: u32 length, status 1001, u32 count, then the records.
Bytes Batch(std::uint32_t count, std::uint32_t first, std::uint32_t records, std::uint32_t tag = 0) {
    // The count is written as given and is not tied to the records that follow, so a test can
    // announce 3 and send 2. Record i carries first + i in its first value, which shows the order,
    // and the same tag in its second.
    Bytes rest = Words({count});
    for (std::uint32_t i = 0; i < records; ++i) {
        const Bytes r = DeviceRecord(first + i, tag);
        rest.insert(rest.end(), r.begin(), r.end());
    }
    return Frame(1001, rest);
}

// Checks the conversion of one record: the lengths, years and values change to host order, while
// the single time bytes keep their places. The years are copied out with memcpy because the time
// fields are plain byte arrays.
void ExpectRecord(const DUZ_AZU_PDC_RESULT& r, std::uint32_t a, std::uint32_t b) {
    EXPECT_EQ(r.dwSize, kRecordSize);
    std::uint16_t year = 0;
    std::memcpy(&year, r.byStartTime, 2);
    EXPECT_EQ(year, 2026);
    EXPECT_EQ(r.byStartTime[2], 12);
    EXPECT_EQ(r.byStartTime[6], 15);
    std::memcpy(&year, r.byEndTime, 2);
    EXPECT_EQ(year, 2027);
    // The eighth byte of a time, behind the seconds, must come through too.
    EXPECT_EQ(r.byEndTime[7], 6);
    EXPECT_EQ(r.dwValue20, a);
    EXPECT_EQ(r.dwValue24, b);
}

class LongCfgPullTest : public TaskTest {
protected:
    LONG Start(DWORD inputLength = sizeof(DUZ_AZU_PDC_RESULT_COND)) {
        // The buffer is at least as large as the condition even when a shorter length is
        // announced, so the memcpy below stays inside it. Start(151) thus hands over 152 real
        // bytes but declares 151.
        std::vector<std::uint8_t> input(std::max<std::size_t>(inputLength, sizeof(DUZ_AZU_PDC_RESULT_COND)));
        DUZ_AZU_PDC_RESULT_COND cond{};
        cond.dwSize = sizeof cond;
        cond.dwValue4 = 0x01020304;
        const std::uint8_t start[8] = {0xE8, 0x07, 1, 2, 3, 4, 5, 6};  // year 2024 in host order
        std::memcpy(cond.byStartTime, start, 8);
        cond.byValue24 = 9;
        cond.byValue25 = 10;
        std::memcpy(input.data(), &cond, sizeof cond);
        return DUZ_AZU_StartRemoteConfig(user, kSdkPdcResults, input.data(), inputLength, nullptr, nullptr);
    }
    // The control codes the library sent so far.
    std::vector<std::uint32_t> Controls() {
        // The bytes are everything received since the last ClearVoiceBytes, so a test that opens
        // several sessions has to clear them to see one session's codes. Each control is 8 bytes,
        // a u32 length of 8 and a u32 code, high byte first; an incomplete tail is left out.
        const Bytes wire = device.VoiceBytes();
        std::vector<std::uint32_t> codes;
        for (std::size_t at = 0; at + 8 <= wire.size(); at += 8) {
            EXPECT_EQ(wire[at + 3], 8);
            codes.push_back(std::uint32_t{wire[at + 4]} << 24 | std::uint32_t{wire[at + 5]} << 16 |
                            std::uint32_t{wire[at + 6]} << 8 | wire[at + 7]);
        }
        return codes;
    }
    // Returns the raw status: one of the NEXT values, or -1 with the reason in
    // DUZ_AZU_GetLastError.
    LONG Next(LONG handle, DUZ_AZU_PDC_RESULT& r) {
        return DUZ_AZU_GetNextRemoteConfig(handle, &r, sizeof r);
    }
    // Waits until GetNext answers something other than "wait".
    LONG NextSettled(LONG handle, DUZ_AZU_PDC_RESULT& r) {
        LONG status = DUZ_AZU_LONGCFG_NEXT_WAIT;
        Eventually(
            [&] { return (status = Next(handle, r)) != static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_WAIT); });
        return status;
    }
};

TEST_F(LongCfgPullTest, TheRequestIsTheConvertedCondition) {
    Login();
    HoldLink(kCmdPdcResults);
    // One byte less than the condition's 152 is refused before anything goes out, which the empty
    // request list shows.
    EXPECT_EQ(Start(151), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(RequestsOf(kCmdPdcResults).empty());
    // A longer input: its first 152 bytes are the condition.
    const LONG handle = Start(200);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    const auto requests = RequestsOf(kCmdPdcResults);
    ASSERT_EQ(requests.size(), 1u);
    // Starts as zeros, so the comparison also demands that all bytes not set below are sent as
    // zero. The length 152 fits in the low byte, at index 1.
    Bytes expected(152);
    expected[1] = 152;
    // Value 0x01020304 goes out as 1, 2, 3, 4, and the host order year E8 07 is turned into 07 E8;
    // the other time bytes keep their order.
    const std::uint8_t fields[] = {1, 2, 3, 4, 0x07, 0xE8, 1, 2, 3, 4, 5, 6};
    std::memcpy(&expected[4], fields, sizeof fields);
    expected[24] = 9;  // byte 25 is not sent
    EXPECT_EQ(requests[0].body, expected);
    DUZ_AZU_PDC_RESULT r{};
    // No batch was pushed yet, so an open session without records answers "wait" and not an error.
    EXPECT_EQ(Next(handle, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_WAIT));
    EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, nullptr, sizeof r), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

// More than the ring holds, to a reader slower than the device: every record arrives, in order,
// each batch answered only once it was stored, the end with 0x2001.
TEST_F(LongCfgPullTest, ASlowReaderGetsEveryRecordInOrder) {
    Login();
    HoldLink(kCmdPdcResults);
    const LONG handle = Start();
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    constexpr std::uint32_t kBatches = 40;  // 5120 records, 1.45 MB
    constexpr std::uint32_t kPerBatch = 128;
    std::atomic<bool> deviceOk{true};
    std::thread deviceSide([&] {
        // An answer is 8 bytes and the bytes add up over the session, so after batch b the total
        // must reach 8 * (b + 1). A failed push or an answer missing for 20 s clears deviceOk and
        // ends the loop, which keeps the join below from blocking for good.
        for (std::uint32_t b = 0; b < kBatches && deviceOk; ++b) {
            if (device.PushFrame(Batch(kPerBatch, b * kPerBatch, kPerBatch, b)) != 1) deviceOk = false;
            // The next batch only once this one was answered.
            if (!device.WaitVoiceBytes(8 * (b + 1), 20s)) deviceOk = false;
        }
        if (device.PushFrame(Frame(1000)) != 1) deviceOk = false;
    });
    std::uint32_t taken = 0;
    bool inOrder = true;
    LONG status = 0;
    // A deadline for the whole pull: if a record gets lost, the loop ends with the status still at
    // "wait" and the checks below fail instead of the test hanging.
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until) {
        DUZ_AZU_PDC_RESULT r{};
        status = Next(handle, r);
        if (status == static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD)) {
            // The tag is the batch number, so both values follow from the position: record 300
            // must carry 300 and 300 / 128 = 2. A lost, doubled or swapped record breaks one of
            // them.
            inOrder = inOrder && r.dwValue20 == taken && r.dwValue24 == taken / kPerBatch;
            if (taken == 0) ExpectRecord(r, 0, 0);
            ++taken;
            // Ten pauses over 5120 records let the device get ahead, so the ring can fill up and
            // the writer has to wait for the reader.
            if (taken % 512 == 0) std::this_thread::sleep_for(20ms);  // slow reader
            continue;
        }
        // Finished, failed and -1 all leave the loop; which one it was is checked after the join.
        if (status != static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_WAIT)) break;
        std::this_thread::sleep_for(1ms);
    }
    // The thread uses locals of this test by reference, so it has to end before they do, and its
    // last word on deviceOk is in by then.
    deviceSide.join();
    EXPECT_TRUE(deviceOk);
    EXPECT_EQ(status, static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_FINISHED));
    EXPECT_EQ(taken, kBatches * kPerBatch);
    EXPECT_TRUE(inOrder);
    // 40 answers and one end make 41 controls, 328 bytes.
    ASSERT_TRUE(device.WaitVoiceBytes(8 * (kBatches + 1), 5s));
    std::vector<std::uint32_t> expected(kBatches, 0x2000);
    expected.push_back(0x2001);
    EXPECT_EQ(Controls(), expected);
    // The device finished: the stop sends no second end.
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    EXPECT_EQ(Controls().size(), kBatches + 1);
}

TEST_F(LongCfgPullTest, ARecordIsHandedOutWholeOrNotAtAll) {
    Login();
    HoldLink(kCmdPdcResults);
    const LONG handle = Start();
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // Two records with the values 5 and 6, both with tag 0. Waiting for the answer on the next
    // line means both are stored before the first pull.
    ASSERT_EQ(device.PushFrame(Batch(2, 5, 2)), 1);
    ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
    // One buffer is a byte too short at 283, the other has room for three records. The 0xCC
    // filling shows how far the library wrote.
    std::vector<std::uint8_t> small(kRecordSize - 1), large(3 * kRecordSize, 0xCC);
    // The refused call must not use up the record: the next call, with enough room, still gets
    // value 5.
    EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, small.data(), static_cast<DWORD>(small.size())), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, large.data(), static_cast<DWORD>(large.size())),
              static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD));
    DUZ_AZU_PDC_RESULT r{};
    std::memcpy(&r, large.data(), sizeof r);
    ExpectRecord(r, 5, 0);
    EXPECT_EQ(large[kRecordSize], 0xCC);  // one record, not two
    ASSERT_EQ(Next(handle, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD));
    EXPECT_EQ(r.dwValue20, 6u);
    EXPECT_EQ(Next(handle, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_WAIT));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

// A failed stream hands out what it stored, then says it failed; it is never answered 0x2000.
TEST_F(LongCfgPullTest, AFailedStreamEndsOnceDrained) {
    Login();
    HoldLink(kCmdPdcResults);
    Bytes badVersion = Batch(1, 0, 1);
    // The batch's length, status and count take 12 bytes, so index 13 is the low byte of the first
    // record's length: 0x011B = 283 in place of 284.
    badVersion[12 + 1] = 0x1B;  // the record's head gives 283 bytes
    struct Case {
        const char* name;
        Bytes message;
        std::uint32_t records;  // stored before the failure
    };
    // The count is judged before any record is stored, so 129 complete records yield none. A count
    // that is merely larger than what arrived is noticed on the way: with 3 announced and 2 sent,
    // both are kept and then the stream fails.
    const Case cases[] = {
        {"device failed", Frame(1002), 0},
        {"count above 128", Batch(129, 0, 129), 0},
        {"count beyond the message", Batch(3, 0, 2), 2},
        {"no count", Frame(1001), 0},
        {"record too short", badVersion, 0},
    };
    for (const Case& c : cases) {
        // Each case opens its own session; without this the controls of the case before would show
        // up in the comparison at the end.
        device.ClearVoiceBytes();
        const LONG handle = Start();
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(device.PushFrame(c.message), 1);
        // Waiting for the failed state first means that the device's message has been dealt with,
        // so the pulls below need no retry on "wait".
        ASSERT_TRUE(Eventually([&] {
            DWORD state = 0;
            return DUZ_AZU_GetRemoteConfigState(handle, &state) && state == 1002;
        })) << c.name;
        DUZ_AZU_PDC_RESULT r{};
        for (std::uint32_t i = 0; i < c.records; ++i) {
            EXPECT_EQ(Next(handle, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD)) << c.name;
            EXPECT_EQ(r.dwValue20, i);
        }
        // The failure is reported behind the stored records, not in place of them.
        EXPECT_EQ(Next(handle, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_FAILED)) << c.name;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
        ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
        // A single 0x2001 and no 0x2000: even the batch whose first two records were kept is not
        // acknowledged.
        EXPECT_EQ(Controls(), std::vector<std::uint32_t>{0x2001}) << c.name;
    }
}

// A stop while the receive thread waits for room in a full ring ends at once.
TEST_F(LongCfgPullTest, StopReleasesAWriterWaitingOnAFullRing) {
    Login();
    HoldLink(kCmdPdcResults);
    const LONG handle = Start();
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    // 30 batches of 128 are more than the ring holds; nobody reads.
    std::uint32_t answered = 0;
    // 30 * 128 records of 284 bytes are 1,090,560 bytes. A batch is answered once all of it is
    // stored, so the first one without an answer within a second is taken as the sign that the
    // writer is waiting for room.
    for (std::uint32_t b = 0; b < 30; ++b) {
        ASSERT_EQ(device.PushFrame(Batch(128, b * 128, 128)), 1);
        if (!device.WaitVoiceBytes(8 * (b + 1), 1s)) break;
        answered = b + 1;
    }
    // If all 30 were answered, the ring never filled up and the stop below would not meet a
    // waiting writer.
    EXPECT_LT(answered, 30u);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 3s);
    DUZ_AZU_PDC_RESULT r{};
    // The stopped handle is no longer valid for pulling, even though unread records were left in
    // the ring.
    EXPECT_EQ(Next(handle, r), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

// Time-outs in a row up to the limit end the session, as does a lost link; a message between
// time-outs starts the count again.
TEST_F(LongCfgPullTest, TheTimeoutLimitAndALostLinkFailTheSession) {
    Login();
    // 1000 ms per time-out and two in a row as the limit, so about two silent seconds end a
    // session.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    HoldLink(kCmdPdcResults);
    const LONG kept = Start();
    ASSERT_GE(kept, 0) << DUZ_AZU_GetLastError();
    DWORD state = 0;
    // Five gaps of 700 ms add up to 3.5 s, more than the two seconds that would end a silent
    // session, so state 0 afterwards shows that the messages kept it open.
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(700ms);
        // A batch with count 0 is valid: it stores nothing and does not fail the stream, yet
        // counts as a message.
        ASSERT_EQ(device.PushFrame(Batch(0, 0, 0)), 1);
    }
    ASSERT_TRUE(DUZ_AZU_GetRemoteConfigState(kept, &state));
    EXPECT_EQ(state, 0u);
    // From here the device is silent, so the time-outs now follow each other without a break.
    EXPECT_TRUE(Eventually([&] { return DUZ_AZU_GetRemoteConfigState(kept, &state) && state == 1002; }, 6s));
    DUZ_AZU_PDC_RESULT r{};
    EXPECT_EQ(Next(kept, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_FAILED));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(kept));

    // With 5000 ms and six in a row, time-outs would need about 30 s to end the second session,
    // which leaves the cut link as the cause of a quick failure.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(5000, 6));
    const LONG cut = Start();
    ASSERT_GE(cut, 0) << DUZ_AZU_GetLastError();
    ASSERT_EQ(device.PushFrame(Batch(1, 0, 1)), 1);
    ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
    EXPECT_GE(device.CutLinks(), 1);
    EXPECT_TRUE(Eventually([&] { return DUZ_AZU_GetRemoteConfigState(cut, &state) && state == 1002; }));
    // The record received before the cut is still handed out; the failure comes with the next
    // pull.
    EXPECT_EQ(Next(cut, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD));
    EXPECT_EQ(Next(cut, r), static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_FAILED));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(cut));
}

// A logout while a reader pulls and the device pushes closes the session; the reader then gets
// 12 and nothing hangs.
TEST_F(LongCfgPullTest, LogoutRacesTheReader) {
    Login();
    HoldLink(kCmdPdcResults);
    const LONG handle = Start();
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    std::atomic<bool> run{true};
    std::atomic<int> records{0};
    std::thread deviceSide([&] {
        // The results are ignored on purpose, since pushes may fail once the logout has closed the
        // link. The 200 ms limit on the wait makes the loop come back to look at run.
        for (std::uint32_t b = 0; run; ++b) {
            device.PushFrame(Batch(128, 0, 128));
            device.WaitVoiceBytes(8 * (b + 1), 200ms);
        }
    });
    std::thread reader([&] {
        DUZ_AZU_PDC_RESULT r{};
        while (run) {
            const LONG status = Next(handle, r);
            // After the logout this is the reader's way out, as run is still true at that time.
            if (status == -1) break;
            if (status == static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD)) ++records;
        }
    });
    // More than 1000 records take at least eight batches of 128, so the logout comes while the
    // stream is in full flow.
    ASSERT_TRUE(Eventually([&] { return records.load() > 1000; }));
    EXPECT_TRUE(DUZ_AZU_Logout_V30(user));
    // The reader is joined before run is cleared, so it has to end through the -1 from its pull.
    // Clearing run first would let it leave by the flag and hide a session that the logout did not
    // close.
    reader.join();
    run = false;
    deviceSide.join();
    DUZ_AZU_PDC_RESULT r{};
    EXPECT_EQ(Next(handle, r), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
}

constexpr DWORD kSdkHeatMaps = 5083;
constexpr std::uint32_t kCmdHeatMaps = 0x113429;

// Describes one map for the builders below. The defaults give a well-formed record; a test sets
// lengthWord to another value to break the head, and seed to give each map's data different bytes.
struct HeatMap {
    std::uint32_t pic;
    std::uint16_t lines;
    std::uint16_t columns;
    std::uint8_t cellType;
    std::uint16_t lengthWord = 156;
    std::uint8_t seed = 0;
    // A cell takes one byte for type 0 and four for other types: 2 x 3 cells of type 0 are 6
    // bytes, 2 x 2 of type 1 are 16. The first factor is widened so that the product is not
    // computed as int.
    std::size_t CellBytes() const { return std::size_t{lines} * columns * (cellType ? 4 : 1); }
};

// One device heat map by hand: u16 length, version 0, extension 0; two 8-byte times; u32 picture
// length at 20, u32 at 24, 28, 32; u16 lines at 36 and columns at 38; the cell type at 40; the
// picture and the cells behind its 156 bytes.
Bytes HeatMapRecord(const HeatMap& h, std::size_t dataBytes) {
    Bytes r(156);
    r[0] = static_cast<std::uint8_t>(h.lengthWord >> 8);
    r[1] = static_cast<std::uint8_t>(h.lengthWord);
    const std::uint8_t start[8] = {0x07, 0xEA, 12, 29, 8, 30, 15, 0};
    std::memcpy(&r[4], start, 8);
    // The three values behind the picture length differ from each other, so a mix-up of
    // neighbouring fields would be noticed.
    const std::uint32_t words[] = {h.pic, 0xA1, 0xA2, 0xA3};
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 4; ++i) r[20 + 4 * w + i] = static_cast<std::uint8_t>(words[w] >> (24 - 8 * i));
    r[36] = static_cast<std::uint8_t>(h.lines >> 8);
    r[37] = static_cast<std::uint8_t>(h.lines);
    r[38] = static_cast<std::uint8_t>(h.columns >> 8);
    r[39] = static_cast<std::uint8_t>(h.columns);
    r[40] = h.cellType;
    // The data counts up from the seed across picture and cells: with seed 0x10 and a 10 byte
    // picture the cells begin with 0x1A. A wrong split between the two parts therefore changes the
    // bytes.
    for (std::size_t i = 0; i < dataBytes; ++i) r.push_back(static_cast<std::uint8_t>(h.seed + i));
    return r;
}

// As with Batch, the count is independent of the maps given, but each map here carries the full
// data its head announces.
Bytes HeatMapBatch(std::uint32_t count, const std::vector<HeatMap>& maps) {
    Bytes rest = Words({count});
    for (const HeatMap& h : maps) {
        const Bytes r = HeatMapRecord(h, h.pic + h.CellBytes());
        rest.insert(rest.end(), r.begin(), r.end());
    }
    return Frame(1001, rest);
}

class LongCfgHeatMapTest : public LongCfgPullTest {
protected:
    LONG StartHeatMaps() {
        DUZ_AZU_PDC_RESULT_COND cond{};
        cond.dwSize = sizeof cond;
        cond.dwValue4 = 0x01020304;
        cond.byValue24 = 9;
        cond.byValue25 = 10;
        cond.byValue26 = 11;
        return DUZ_AZU_StartRemoteConfig(user, kSdkHeatMaps, &cond, sizeof cond, nullptr, nullptr);
    }
    // The query itself is an expectation, so inside Eventually a single failed call already fails
    // the test; the handle must be open while this is used.
    DWORD State(LONG handle) {
        DWORD state = 0;
        EXPECT_TRUE(DUZ_AZU_GetRemoteConfigState(handle, &state));
        return state;
    }
};

TEST_F(LongCfgHeatMapTest, MapsOfMixedSizesArriveWholeWithTheirData) {
    Login();
    HoldLink(kCmdHeatMaps);
    const LONG handle = StartHeatMaps();
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    const auto requests = RequestsOf(kCmdHeatMaps);
    ASSERT_EQ(requests.size(), 1u);
    const Bytes& body = requests[0].body;
    ASSERT_EQ(body.size(), 152u);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 8), Bytes({0, 152, 0, 0, 1, 2, 3, 4}));
    // Bytes 24 to 26 are all sent for this command, while the people-count request leaves byte 25
    // at zero.
    EXPECT_EQ(Bytes(body.begin() + 24, body.begin() + 28), Bytes({9, 10, 11, 0}));

    // The data sizes are 10 + 6 = 16, 0 + 16 = 16 and 5 + 0 = 5 bytes, so the records in the ring
    // differ in length and each part is missing once.
    const std::vector<HeatMap> maps = {
        {10, 2, 3, 0, 156, 0x10},  // picture and byte cells
        {0, 2, 2, 1, 156, 0x40},   // word cells only
        {5, 0, 7, 0, 156, 0x70},   // picture only
    };
    device.ClearVoiceBytes();
    ASSERT_EQ(device.PushFrame(HeatMapBatch(3, maps)), 1);
    ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
    EXPECT_EQ(Controls(), std::vector<std::uint32_t>{0x2000});
    // The state numbers depend on the command: heat maps show 1000 while they run, 1002 at the end
    // and 1003 on failure, whereas people counts show 0 while running and 1002 on failure.
    EXPECT_EQ(State(handle), 1000u);

    std::vector<std::uint8_t> out(4096);
    // The buffer has to hold this struct plus the picture and the cells. The first map needs head
    // + 16, so head + 15 is refused.
    const std::size_t head = sizeof(DUZ_AZU_HEATMAP_INFO);
    // A buffer one byte short of the first map keeps it.
    EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, out.data(), static_cast<DWORD>(head + 15)), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    for (const HeatMap& h : maps) {
        ASSERT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, out.data(), static_cast<DWORD>(out.size())),
                  static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD));
        DUZ_AZU_HEATMAP_INFO info;
        // Only the struct is copied; its pointers still lead into out, which the next pull
        // overwrites, so the data is compared within the same round.
        std::memcpy(&info, out.data(), sizeof info);
        EXPECT_EQ(info.dwSize, sizeof info);
        EXPECT_EQ(info.byStartTime[2], 12);
        EXPECT_EQ(info.dwPicLen, h.pic);
        // The word sent at 24 arrives as dwValue28 and the one sent at 32 as dwValue36.
        EXPECT_EQ(info.dwValue28, 0xA1u);
        EXPECT_EQ(info.dwValue36, 0xA3u);
        EXPECT_EQ(info.wArrayLine, h.lines);
        EXPECT_EQ(info.wArrayColumn, h.columns);
        EXPECT_EQ(info.byCellType, h.cellType);
        // The pointers give the bytes the device sent, behind the record in the caller's buffer.
        const Bytes sent = HeatMapRecord(h, h.pic + h.CellBytes());
        if (h.pic) {
            ASSERT_EQ(info.pPicData, out.data() + head);
            EXPECT_EQ(Bytes(info.pPicData, info.pPicData + h.pic),
                      Bytes(sent.begin() + 156, sent.begin() + 156 + h.pic));
        } else {
            EXPECT_EQ(info.pPicData, nullptr);
        }
        if (h.CellBytes()) {
            // The cells follow the picture without padding: behind a 10 byte picture they start at
            // head + 10.
            ASSERT_EQ(info.pArrayData, out.data() + head + h.pic);
            // The comparison with the sent bytes holds for word cells as well, so they are handed
            // out in the device's byte order and are not converted like the fields of the head.
            EXPECT_EQ(Bytes(info.pArrayData, info.pArrayData + h.CellBytes()),
                      Bytes(sent.begin() + 156 + h.pic, sent.end()));
        } else {
            EXPECT_EQ(info.pArrayData, nullptr);
        }
    }
    EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, out.data(), static_cast<DWORD>(out.size())),
              static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_WAIT));
    ASSERT_EQ(device.PushFrame(Frame(1000)), 1);
    ASSERT_TRUE(device.WaitVoiceBytes(16, 5s));
    EXPECT_EQ(Controls(), (std::vector<std::uint32_t>{0x2000, 0x2001}));
    // For heat maps 1002 is the regular end, so the same number must not be read as a failure
    // here.
    EXPECT_EQ(State(handle), 1002u);
    EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, out.data(), static_cast<DWORD>(out.size())),
              static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_FINISHED));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

// A bad batch fails the heat maps with 1003, after the whole maps before it were taken.
TEST_F(LongCfgHeatMapTest, BadBatchesFailAfterTheirWholeMaps) {
    Login();
    HoldLink(kCmdHeatMaps);
    const HeatMap good{4, 1, 1, 0, 156, 1};
    const HeatMap wordCells{0, 2, 2, 1, 156, 0};
    Bytes lyingCount = HeatMapBatch(2, {good});
    // Cells of 65535 x 65535 words: far past the message, and past 32 bits.
    HeatMap huge{0, 0xFFFF, 0xFFFF, 1, 156, 0};
    struct Case {
        const char* name;
        Bytes frame;
        std::size_t whole;
    };
    // The last number of each case is how many maps come out before the failure. The map of cell
    // type 2 has data of matching length, so its type alone is wrong. Count 65 is refused up
    // front, which is why not even the one good map behind it is handed out, while count 2 with
    // one map still yields that map.
    const Case cases[] = {
        {"record length 155", HeatMapBatch(1, {{0, 0, 0, 0, 155}}), 0},
        {"cell type 2", HeatMapBatch(2, {good, {0, 1, 1, 2}}), 1},
        {"cells past the message",
         Frame(1001,
               [&] {
                   Bytes rest = Words({1});
                   // The head claims 65535 * 65535 * 4 bytes, but 8 follow, so the size check has
                   // to work without a 32-bit overflow.
                   const Bytes r = HeatMapRecord(huge, 8);
                   rest.insert(rest.end(), r.begin(), r.end());
                   return rest;
               }()),
         0},
        {"word cells cut short",
         [&] {
             Bytes f = HeatMapBatch(2, {good, wordCells});
             f.resize(f.size() - 1);
             // The message length counts itself and is corrected to the shortened size, here 345 -
             // 1 = 344, or 01 58. The frame is then complete and the missing byte shows up in the
             // last map, rather than the receiver waiting for more.
             f[2] = static_cast<std::uint8_t>(f.size() >> 8);
             f[3] = static_cast<std::uint8_t>(f.size());
             return f;
         }(),
         1},
        {"count past its maps", lyingCount, 1},
        {"65 maps", HeatMapBatch(65, {good}), 0},
        {"device failed", Frame(1002), 0},
    };
    std::vector<std::uint8_t> out(4096);
    for (const Case& c : cases) {
        const LONG handle = StartHeatMaps();
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_EQ(device.PushFrame(c.frame), 1) << c.name;
        // The failure is awaited first, so the whole maps before the bad one are already stored
        // when the pulls begin.
        ASSERT_TRUE(Eventually([&] { return State(handle) == 1003; })) << c.name;
        for (std::size_t i = 0; i < c.whole; ++i)
            EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, out.data(), static_cast<DWORD>(out.size())),
                      static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD))
                << c.name;
        EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, out.data(), static_cast<DWORD>(out.size())),
                  static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_FAILED))
            << c.name;
        EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
    }
}

// The N+1 device information: the input is never sent, any count is taken, the end is state 1000.
TEST_F(LongCfgPullTest, NPlusOneDevicesArePulledWhole) {
    constexpr std::uint32_t kCmdNPlusOne = 0x116226;
    Login();
    HoldLink(kCmdNPlusOne);
    std::uint8_t input[16] = {1, 2, 3};
    const LONG handle = DUZ_AZU_StartRemoteConfig(user, 6222, input, sizeof input, nullptr, nullptr);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    const auto requests = RequestsOf(kCmdNPlusOne);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].body.empty());
    // 130 is above the 128 at which a people-count batch is refused; this command must take it.
    Bytes rest = Words({130});
    for (std::uint32_t i = 0; i < 130; ++i) {
        Bytes r(644);
        // 0x0284 is 644, the size of the record.
        r[0] = 0x02;
        r[1] = 0x84;
        r[4] = 10;
        r[7] = static_cast<std::uint8_t>(i);
        // The mode alternates between 0 and 1, so both layouts of uMode occur in one batch.
        r[516] = static_cast<std::uint8_t>(i % 2);
        r[29] = static_cast<std::uint8_t>(i);
        rest.insert(rest.end(), r.begin(), r.end());
    }
    device.ClearVoiceBytes();
    ASSERT_EQ(device.PushFrame(Frame(1001, rest)), 1);
    ASSERT_TRUE(device.WaitVoiceBytes(8, 5s));
    DUZ_AZU_NPLUSONE_DEVICE d{};
    for (std::uint32_t i = 0; i < 130; ++i) {
        ASSERT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, &d, sizeof d),
                  static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_RECORD));
        EXPECT_EQ(d.struAddress.sIpV4, "10.0.0." + std::to_string(i));
        EXPECT_EQ(d.byMode, i % 2);
        // Byte 29 of the sent record is read through the member of uMode that belongs to the mode,
        // which shows that the conversion follows the mode of each record.
        EXPECT_EQ(i % 2 ? d.uMode.struMode1.byValue149 : d.uMode.struMode0.byBytes148[1], i);
    }
    ASSERT_EQ(device.PushFrame(Frame(1000)), 1);
    ASSERT_TRUE(device.WaitVoiceBytes(16, 5s));
    EXPECT_EQ(Controls(), (std::vector<std::uint32_t>{0x2000, 0x2001}));
    DWORD state = 0;
    EXPECT_TRUE(DUZ_AZU_GetRemoteConfigState(handle, &state));
    // Here 1000 is the state after the end, while a heat map session shows the same number when it
    // is still running.
    EXPECT_EQ(state, 1000u);
    EXPECT_EQ(DUZ_AZU_GetNextRemoteConfig(handle, &d, sizeof d),
              static_cast<LONG>(DUZ_AZU_LONGCFG_NEXT_FINISHED));
    EXPECT_TRUE(DUZ_AZU_StopRemoteConfig(handle));
}

}  // namespace

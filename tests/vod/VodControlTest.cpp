// Steering a running playback: the commands the device gets, in order, and the heartbeat.
#include "VodFixture.h"

#include <NetVODSession.h>

#include <cstring>
#include <thread>

namespace {

// Starts playbacks on a simulated device that sends no stream, steers them through the exports and
// compares the commands the device recorded, with their order and contents. Controls reduces the
// recorded requests to pairs of command and first word, and WaitControls polls that list, since
// some commands go out after the call has returned. The fixture replaces the playback timing for
// each test and puts the defaults back afterwards; a test with its own timing sets it before it
// starts a playback. A playback position of 200 marks a playback that has ended.
std::uint32_t WordOf(const simdev::SimRequest& r) {
    // A body too short for a word gives 0xFFFFFFFF, so a command that lost its argument differs
    // from the expected 0 instead of passing for it.
    return r.body.size() >= 4 ? (std::uint32_t{r.body[0]} << 24) | (std::uint32_t{r.body[1]} << 16) |
                                    (std::uint32_t{r.body[2]} << 8) | r.body[3]
                              : 0xFFFFFFFFu;
}

// The controls the device got after the start, as (command, first word).
std::vector<std::pair<std::uint32_t, std::uint32_t>> Controls(const std::vector<simdev::SimRequest>& all,
                                                              bool withHeartbeats = false) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const auto& r : all) {
        // Keeps the range of control commands without the two codes inside it that are not
        // compared here.
        if (r.command < 0x30103 || r.command > 0x30127 || r.command == 0x30123 || r.command == 0x30124)
            continue;
        // Heartbeats come by the clock, so they would turn up at unforeseeable places in an exact
        // list.
        if (r.command == 0x30109 && !withHeartbeats) continue;
        out.emplace_back(r.command, WordOf(r));
    }
    return out;
}

class VodControlTest : public VodTest {
protected:
    void SetUp() override {
        VodTest::SetUp();
        VodTiming timing;
        // A minute between heartbeats keeps them out of these short tests, and 200 ms makes the
        // wait for a conversion reply that does not come a brief one.
        timing.heartbeatMs = 60000;
        timing.convertReplyMs = 200;
        SetVodTiming(timing);
    }
    void TearDown() override {
        // The timing is not tied to a playback or a fixture object, so without this the next test
        // would inherit the short values.
        SetVodTiming(VodTiming{});
        VodTest::TearDown();
    }

    // A by-time playback without a window whose device sends nothing after the reply.
    LONG StartByTime(bool reverse) {
        // The device must know its answer before the playback asks for it. The empty second
        // argument means that no stream data follows the reply.
        Serve(ByTimeReply(1 << 20, 40), {});
        DUZ_AZU_TIME begin = Time(2026, 1, 2, 3, 4, 5);
        DUZ_AZU_TIME end = Time(2026, 1, 2, 4, 4, 5);
        // Both directions cover the same hour and pass no window, so the playback has no player;
        // the reverse call takes its channel and times in a structure.
        if (!reverse) return DUZ_AZU_PlayBackByTime(user, 1, &begin, &end, nullptr);
        TimeRangeCond cond{};
        cond.dwChannel = 1;
        cond.struBeginTime = begin;
        cond.struEndTime = end;
        return DUZ_AZU_PlayBackReverseByTime_V40(user, nullptr, &cond);
    }

    // Returns true as soon as n controls or more have arrived, and false when kWait runs out.
    // Surplus commands do not make it fail, so callers compare the list or its size afterwards.
    bool WaitControls(std::size_t n) {
        const auto until = std::chrono::steady_clock::now() + kWait;
        while (std::chrono::steady_clock::now() < until) {
            if (Controls(device.Requests()).size() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

}  // namespace

// Checks that a control sends a command only if it changes something. The second pause succeeds
// silently, and of five speed-ups the first four send 1 to 4 while the fifth stays at the top and
// sends nothing. Slowing down while paused sends the resume first, then 3.
TEST_F(VodControlTest, PauseResumeAndSpeedSendTheStatedCommands) {
    const LONG h = StartByTime(false);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYPAUSE, 0, nullptr));
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYPAUSE, 0, nullptr));  // once only
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYRESTART, 0, nullptr));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYFAST, 0, nullptr));
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYPAUSE, 0, nullptr));
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYSLOW, 0, nullptr));  // resumes first
    // The value given with the start control travels as the command's first word, here 4096.
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYSTART, 4096, nullptr));
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYSTOP, 0, nullptr));
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
        {0x30107, 0}, {0x30108, 0}, {0x3010D, 1}, {0x3010D, 2},    {0x3010D, 3}, {0x3010D, 4},
        {0x30107, 0}, {0x30108, 0}, {0x3010D, 3}, {0x30103, 4096}, {0x30104, 0}};
    ASSERT_TRUE(WaitControls(expected.size()));
    EXPECT_EQ(Controls(device.Requests()), expected);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodControlTest, SetPositionInReverseStoresTheMirrorAndRepositionsOnTheCommandThread) {
    const LONG h = StartByTime(true);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    // Positions are percentages, so 101 is refused, and the exact list below also shows that it
    // sent nothing.
    EXPECT_FALSE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYSETPOS, 101, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYSETPOS, 100, nullptr));
    // The device is paused, told the position as the caller gave it, 100, and resumed; the
    // mirroring concerns only the stored value.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
        {0x30107, 0}, {0x30105, 100}, {0x30108, 0}};
    ASSERT_TRUE(WaitControls(expected.size()));
    EXPECT_EQ(Controls(device.Requests()), expected);
    // Reverse positions read back mirrored: stored 0, shown 100 - 0.
    DWORD pos = 0;
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYGETPOS, 0, &pos));
    EXPECT_EQ(pos, 100u);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodControlTest, TheHeartbeatRunsAtItsPeriodWhilePaused) {
    VodTiming timing;
    timing.heartbeatMs = 40;
    // Set before the start, so that the playback runs with the 40 ms period from its beginning.
    SetVodTiming(timing);
    const LONG h = StartByTime(false);
    ASSERT_GE(h, 0);
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYPAUSE, 0, nullptr));
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(420));
    // The beats are counted before the elapsed time is taken, so a delay between the two can only
    // loosen the upper limit.
    const auto beats = RequestsOf(0x30109).size();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // 420 ms at a 40 ms period hold about 10 beats. Half of that is enough on a slow machine, and
    // the upper limit is 420 / 40 + 2 = 12, which leaves room for beats sent before the clock was
    // read.
    EXPECT_GE(beats, 5u);
    EXPECT_LE(beats, static_cast<std::size_t>(elapsed.count() / 40 + 2));
    for (const auto& r : RequestsOf(0x30109)) EXPECT_EQ(WordOf(r), 0u);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodControlTest, SwitchingDirectionSendsThePauseTheTimeAndTheResume) {
    const LONG h = StartByTime(false);
    ASSERT_GE(h, 0);
    DUZ_AZU_TIME from = Time(2026, 1, 2, 3, 30, 0);
    // Asking for the direction already in force is a call order error. A switch needs a time, and
    // without a player to supply one the caller has to give it. Neither refusal may send anything,
    // which the exact count of 3 below confirms.
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAY_FORWARD, &from, sizeof(from), nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER)) << "already forwards";
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAY_REVERSE, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER)) << "no player, no time";
    EXPECT_TRUE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAY_REVERSE, &from, sizeof(from), nullptr, nullptr));
    ASSERT_TRUE(WaitControls(3));
    const auto controls = Controls(device.Requests());
    ASSERT_EQ(controls.size(), 3u);
    // The new direction and its time go out between a pause and a resume.
    EXPECT_EQ(controls[0].first, 0x30107u);
    EXPECT_EQ(controls[1].first, 0x30126u);
    EXPECT_EQ(controls[2].first, 0x30108u);
    Bytes time;
    // Be32 appends a big-endian word here. The body is the time as six words, year to second, 24
    // bytes in all.
    for (DWORD w : {2026u, 1u, 2u, 3u, 30u, 0u}) Be32(time, w);
    EXPECT_EQ(RequestsOf(0x30126).at(0).body, time);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodControlTest, AConversionSettingWithoutAReplyEndsThePlayback) {
    const LONG h = StartByTime(false);
    ASSERT_GE(h, 0);
    // The 21 bytes are packed: 4 single bytes, the 32-bit values 5 and 6, the 16-bit value 7, each
    // with its low byte first, then 7 single bytes.
    unsigned char setting[21] = {1, 2, 3, 4, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 8, 9, 10, 11, 12, 13, 14};
    EXPECT_FALSE(
        DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAY_CONVERT, setting, sizeof(setting), nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_RECEIVE_TIMEOUT));
    // The missing reply does more than fail the call: the playback itself ends and reports an
    // exception.
    EXPECT_TRUE(WaitException(DUZ_AZU_EXCEPTION_PLAYBACK));
    // The same fields in network order: 5, 6 and 7 now have their low byte last, and 7 zero bytes
    // fill the 21 up to 28.
    const Bytes body = {1, 2, 3,  4,  0,  0,  0,  5, 0, 0, 0, 6, 0, 7,
                        8, 9, 10, 11, 12, 13, 14, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(RequestsOf(0x30127).at(0).body, body);
    EXPECT_EQ(DUZ_AZU_GetPlayBackPos(h), 200);
    // A playback that ended by itself still has a handle, which must be stopped as usual.
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodControlTest, ControlsThatNeedAPlayerFailWithoutOne) {
    const LONG h = StartByTime(false);
    ASSERT_GE(h, 0);
    DWORD out = 0;
    // Without a window there is no player, so there is no played time to read, no player index and
    // no picture to refresh.
    EXPECT_FALSE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYGETTIME, 0, &out));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    EXPECT_EQ(DUZ_AZU_GetPlayBackPlayerIndex(h), -1);
    EXPECT_FALSE(DUZ_AZU_RefreshPlay(h));
    // Settings kept for a player still to come succeed.
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYAUDIOVOLUME, 0x7FFF, nullptr));
    EXPECT_TRUE(DUZ_AZU_SetDecodeFrameType(h, 1));
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_THROWBFRAME, 2, nullptr));
    // 2 is accepted and 3 is refused, so the range is checked even though no player exists yet.
    EXPECT_FALSE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_THROWBFRAME, 3, nullptr));
    DWORD total = 0;
    // The total time needs no player, unlike the played time above.
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_GETTOTALTIME, 0, &total));
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodControlTest, ARecordLabelGoesOnTheStreamAndItsIdentifierToTheDevice) {
    const LONG h = StartByTime(false);
    ASSERT_GE(h, 0);
    DUZ_AZU_RECORD_LABEL label{};
    label.dwSize = sizeof(label);
    label.struTime = Time(2026, 7, 8, 9, 10, 11);
    label.byLabelByte = 5;
    // Copies the 11 characters without a terminator; the label was zeroed before.
    std::memcpy(label.byLabelText, "door opened", 11);
    DUZ_AZU_LABEL_IDENTIFY result{};
    // A call without a label is refused and sends nothing, as the single request of each kind
    // below proves.
    EXPECT_FALSE(DUZ_AZU_InsertRecordLabel(h, nullptr, &result));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    ASSERT_TRUE(DUZ_AZU_InsertRecordLabel(h, &label, &result)) << DUZ_AZU_GetLastError();
    // The label may still be on its way to the device when the call returns.
    for (int i = 0; i < 500 && (RequestsOf(0x111156).empty() || RequestsOf(0x111154).empty()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto inserted = RequestsOf(0x111156);
    const auto identify = RequestsOf(0x111154);
    ASSERT_EQ(inserted.size(), 1u);
    ASSERT_EQ(identify.size(), 1u);
    // The identifier is made during the call and cannot be known beforehand, so it is taken from
    // the request itself; only its version, the high half of byte 6, is checked.
    Bytes wire(inserted[0].body.begin(), inserted[0].body.begin() + 16);  // the identifier
    EXPECT_EQ((wire[6] & 0xF0), 0x40) << "a version 4 identifier";
    // 112 is the size of the part after the identifier, counting this word: 4 for the word, 24 for
    // the time, 4 for the label byte with its padding and 80 for the text.
    Be32(wire, 112);
    for (DWORD w : {2026u, 7u, 8u, 9u, 10u, 11u}) Be32(wire, w);
    wire.push_back(5);
    wire.resize(wire.size() + 3, 0);
    const char* text = "door opened";
    wire.insert(wire.end(), text, text + 11);
    // Zeros fill the text field, bringing the body to 16 + 112 = 128 bytes.
    wire.resize(16 + 112, 0);
    EXPECT_EQ(inserted[0].body, wire);
    // The second command carries the same identifier followed by 20 zero bytes, which ties it to
    // the label just inserted.
    Bytes request(wire.begin(), wire.begin() + 16);
    request.resize(36, 0);
    EXPECT_EQ(identify[0].body, request);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(VodControlTest, SeekingByTimeNeedsANewerDevice) {
    const LONG h = StartByTime(false);
    ASSERT_GE(h, 0);
    DUZ_AZU_TIME t = Time(2026, 1, 2, 3, 30, 0);
    EXPECT_FALSE(DUZ_AZU_PlayBackControl_V40(h, DUZ_AZU_PLAYSETTIME, &t, sizeof(t), nullptr, nullptr));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    // The refusal comes from the SDK itself: the device must not see the seek command.
    EXPECT_TRUE(RequestsOf(0x30120).empty());
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

// A silent device ends a playback after the tolerated receive time-outs; a paused one waits for
// ever, and an extended by-time playback tolerates five times as many.
TEST_F(VodControlTest, ReceiveTimeOutsEndOnlyARunningPlayback) {
    // Set before the playbacks start, with a single tolerated time-out, so that the silent device
    // ends the running one soon.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 1));
    const LONG running = StartByTime(false);
    const LONG paused = StartByTime(false);
    DUZ_AZU_TIME begin = Time(2026, 1, 2, 3, 4, 5);
    DUZ_AZU_TIME end = Time(2026, 1, 2, 4, 4, 5);
    // Started last, it uses the reply that StartByTime has already scripted.
    const LONG extended = DUZ_AZU_PlayBackByTime_NEW(user, 1, &begin, &end, 0, 0, nullptr);
    ASSERT_GE(running, 0);
    ASSERT_GE(paused, 0);
    ASSERT_GE(extended, 0);
    // Must come before the first receive time-out passes, or this playback would end like the
    // running one.
    EXPECT_TRUE(DUZ_AZU_PlayBackControl(paused, DUZ_AZU_PLAYPAUSE, 0, nullptr));
    // Polls for the end mark and reads the position once more after the loop, so an end that falls
    // on the limit still counts.
    const auto waitEnd = [](LONG h, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (DUZ_AZU_GetPlayBackPos(h) != 200 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return DUZ_AZU_GetPlayBackPos(h) == 200;
    };
    EXPECT_TRUE(waitEnd(running, std::chrono::seconds(10)));
    // Checked directly after the running playback has ended, while the extended one still has
    // time-outs left.
    EXPECT_NE(DUZ_AZU_GetPlayBackPos(extended), 200) << "the extended form tolerates more";
    EXPECT_TRUE(waitEnd(extended, std::chrono::seconds(30)));
    // Read after both others have ended, so the paused playback has outlasted even the fivefold
    // tolerance.
    EXPECT_NE(DUZ_AZU_GetPlayBackPos(paused), 200);
    for (LONG h : {running, paused, extended}) EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
    DUZ_AZU_SetRecvTimeOut(5000, 6);
}

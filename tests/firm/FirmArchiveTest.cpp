// The firm's archive, metadata and smart searches through the exports against the simulated
// device: the request bytes of each start, found records decoded, the end of a search and the
// refusals that send nothing; the archive playback's start and its stream.
#include "ConfigFixture.h"

#include <SimSearch.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using simdev::Bytes;
using namespace std::chrono_literals;

// Scripts the simulated device, starts a search or a playback through an export, compares the
// recorded request byte for byte, then pulls or receives the results. Expected wire bytes are
// built big-endian while decoded records are read in host order, so a missed swap shows as a
// mismatch. A start gives a handle of 0 or more, or -1 when refused. Requests pile up in the
// device's log, so a test clears it before it checks that refusals sent nothing. Playback data
// arrives through a callback into a list shared under a lock.
void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
// Reads a big-endian word; at + 4 must not pass the end of b. Each byte is widened to unsigned
// before its shift, since a plain promoted int could shift a high byte into the sign bit.
std::uint32_t At32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}
// Reads a word in the machine's own order. The copy avoids a misaligned access, as the records are
// plain byte arrays.
std::uint32_t Host32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Adds scripted search results, a look at the one request sent, and a bounded wait for the next
// record to the configuration fixture.
class FirmArchiveTest : public ConfigFixture {
protected:
    // Sets what the device streams in answer to command. It has to come before the start, which is
    // what asks for the answer.
    void Results(std::uint32_t command, std::vector<Bytes> frames) {
        simdev::SimScript s;
        s.stream = std::move(frames);
        device.SetScript(command, s);
    }
    // Gives the body of the single request with this command. A second start in the same test
    // needs ClearRequests first, or the count of one fails. With no request it returns an empty
    // body, so the caller's comparison fails instead of back() being called on an empty list.
    Bytes Sent(std::uint32_t command) {
        const auto r = RequestsOf(command);
        EXPECT_EQ(r.size(), 1u) << std::hex << command;
        return r.empty() ? Bytes{} : r.back().body;
    }
    // Calls fetch until it gives something other than "still searching", within a bound.
    template <typename Fetch>
    LONG Next(Fetch&& fetch) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        LONG r = 0;
        // Past the deadline the last "still searching" is returned, so the caller's comparison
        // fails and the test does not hang. Errors such as -1 end the loop at once.
        while ((r = fetch()) == DUZ_AZU_FIND_SEARCHING && std::chrono::steady_clock::now() < deadline) {
        }
        return r;
    }

    // The two times differ in day, hour, minute and second, so exchanging them in a request would
    // show.
    const DUZ_AZU_TIME start{2026, 12, 29, 8, 30, 15};
    const DUZ_AZU_TIME stop{2026, 12, 30, 23, 59, 59};
};

// A device archive record (288 bytes): 256 bytes of name and details, then eight words.
Bytes ArchiveRecord(const std::string& name, std::uint32_t base) {
    // The name must stay below 256 bytes: it is copied without a check, and the last byte is taken
    // by the marker that follows.
    Bytes r(256, 0);
    std::memcpy(r.data(), name.data(), name.size());
    // A mark in the field's last byte shows whether the decoder copies the field to its end.
    r[255] = 0x7E;
    // Consecutive values make each word different, so base 0x01020300 runs up to 0x01020307 and a
    // word out of place or unswapped is seen.
    for (std::uint32_t w = 0; w < 8; ++w) Be32(r, base + w);
    return r;
}

}  // namespace

TEST_F(FirmArchiveTest, ArchiveSearchSendsItsPathAndDecodesRecordsUntilTheEnd) {
    Results(0x12101e,
            simdev::SearchFrames(
                {ArchiveRecord("arch/0001.mp4", 0x01020300), ArchiveRecord("arch/0002.mp4", 0x0A0B0C00)}, 1));
    const LONG h = DUZ_AZU_FindArchiveDeviceFile(user, 7, "/archive/2026");
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);

    // The request is a big-endian number in 4 bytes and a zero-padded path field of 260, together
    // 264; the number 7 therefore lands in byte 3.
    Bytes want(264, 0);
    want[3] = 7;
    const std::string path = "/archive/2026";
    std::memcpy(want.data() + 4, path.data(), path.size());
    EXPECT_EQ(Sent(0x12101e), want);

    for (const auto& [name, base] :
         {std::pair{"arch/0001.mp4", 0x01020300u}, {"arch/0002.mp4", 0x0A0B0C00u}}) {
        std::uint8_t record[340];
        // The fill makes the zero checks below mean something: bytes 256 to 259 and 292 to 339 are
        // 0 only if the decoder wrote them.
        std::memset(record, 0xAA, sizeof record);
        ASSERT_EQ(Next([&] { return DUZ_AZU_FindNextArchiveDeviceFile(h, record); }), DUZ_AZU_FIND_SUCCESS)
            << DUZ_AZU_GetLastError();
        EXPECT_STREQ(reinterpret_cast<const char*>(record), name);
        EXPECT_EQ(record[255], 0x7E);
        // The 256-byte field of the device becomes 260 bytes in the caller's record, so the words
        // start at 260 and the eight of them end at 292.
        for (int i = 256; i < 260; ++i) EXPECT_EQ(record[i], 0) << i;
        for (std::uint32_t w = 0; w < 8; ++w) EXPECT_EQ(Host32(record + 260 + 4 * w), base + w) << w;
        for (int i = 292; i < 340; ++i) ASSERT_EQ(record[i], 0) << i;
    }
    std::uint8_t record[340];
    // Records came before the end, so the answer is "no more"; a search that ends without any
    // gives "nothing" instead, as the smart search test shows.
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextArchiveDeviceFile(h, record); }), DUZ_AZU_FIND_NO_MORE);
    EXPECT_EQ(DUZ_AZU_FindNextArchiveDeviceFile(h, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_TRUE(DUZ_AZU_FindArchiveDeviceFileClose(h));
    // The first close gave up the handle, so the same number is refused now.
    EXPECT_FALSE(DUZ_AZU_FindArchiveDeviceFileClose(h));
}

TEST_F(FirmArchiveTest, ArchivePathOfTwoHundredSixtyIsWholeAndOneMoreIsRefused) {
    Results(0x12101e, {simdev::SearchFrame(simdev::kSearchEnd)});
    // 260 characters fill the path field with no room for a terminator, and the request is still 4
    // + 260 = 264 bytes.
    const std::string full(260, 'p');
    const LONG h = DUZ_AZU_FindArchiveDeviceFile(user, 1, full.c_str());
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    const Bytes sent = Sent(0x12101e);
    ASSERT_EQ(sent.size(), 264u);
    EXPECT_EQ(Bytes(sent.begin() + 4, sent.end()), Bytes(full.begin(), full.end()));
    EXPECT_TRUE(DUZ_AZU_FindArchiveDeviceFileClose(h));

    // From here the log holds only what the refused calls would send, which must be nothing.
    device.ClearRequests();
    const std::string longer(261, 'p');
    EXPECT_EQ(DUZ_AZU_FindArchiveDeviceFile(user, 1, longer.c_str()), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(DUZ_AZU_FindArchiveDeviceFile(user, 1, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(DUZ_AZU_FindArchiveDeviceFile(9999, 1, "x"), -1);
    EXPECT_TRUE(RequestsOf(0x12101e).empty());
}

TEST_F(FirmArchiveTest, MetadataSearchSendsItsTimesAndHandsOutHeaderAndBody) {
    Bytes payload;
    Be32(payload, 0x0000BEEF);  // flow-control ID
    // The second word counts the 32-byte header and the 5-byte body together, 37; that is how the
    // body's length reaches the decoder.
    for (std::uint32_t w : {0x11u, 32u + 5u, 0x33u, 0x44u, 0x55u, 0x66u, 0x77u, 0x88u}) Be32(payload, w);
    payload.insert(payload.end(), {'h', 'e', 'l', 'l', 'o'});
    Results(0x121019, {simdev::SearchDataFrame(1, payload), simdev::SearchFrame(simdev::kSearchEnd)});

    const LONG h = DUZ_AZU_FindIVMetaData(user, &start, &stop, 0x00010002);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    // One word for the caller's last argument, then six for each time, with no padding between
    // them.
    Bytes want;
    for (std::uint32_t w : {0x00010002u, 2026u, 12u, 29u, 8u, 30u, 15u, 2026u, 12u, 30u, 23u, 59u, 59u})
        Be32(want, w);
    EXPECT_EQ(Sent(0x121019), want);

    std::uint8_t header[32] = {};
    char body[64] = {};
    DWORD length = 0;
    EXPECT_EQ(DUZ_AZU_FindNextIVMetaData(h, nullptr, body, sizeof body, &length), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(DUZ_AZU_FindNextIVMetaData(h, header, body, sizeof body, nullptr), -1);
    // A body buffer too small keeps the record for the next call.
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextIVMetaData(h, header, body, 4, &length); }), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    ASSERT_EQ(Next([&] { return DUZ_AZU_FindNextIVMetaData(h, header, body, sizeof body, &length); }),
              DUZ_AZU_FIND_SUCCESS);
    // The length handed out is that of the body alone, not the 37 in the header.
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(std::string(body, 5), "hello");
    EXPECT_EQ(Host32(header), 0x11u);
    EXPECT_EQ(Host32(header + 4), 37u);
    EXPECT_EQ(Host32(header + 28), 0x88u);
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextIVMetaData(h, header, body, sizeof body, &length); }),
              DUZ_AZU_FIND_NO_MORE);

    EXPECT_TRUE(DUZ_AZU_FindIVMetaDataClose(h));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    EXPECT_FALSE(DUZ_AZU_FindIVMetaDataClose(h));

    device.ClearRequests();
    EXPECT_EQ(DUZ_AZU_FindIVMetaData(user, &start, nullptr, 1), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_TRUE(RequestsOf(0x121019).empty());
}

TEST_F(FirmArchiveTest, SmartSearchSendsItsWordsAtTheirPlacesAndZeroesTheRest) {
    Results(0x90410, {simdev::SearchFrame(simdev::kSearchEnd)});
    const DUZ_AZU_SMART_AREA area{{0xA1, 0xA2, 0xA3, 0xA4}};
    const LONG h = DUZ_AZU_FindFile_SmartSearch(user, 0x51, 0x52, &start, &stop, &area, 0x57);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    const Bytes sent = Sent(0x90410);
    ASSERT_EQ(sent.size(), 6208u);
    Bytes want;
    for (std::uint32_t w : {0x51u, 0x52u}) Be32(want, w);
    // The two words take bytes 0 to 7 and the gap up to 32 stays zero. The times then fill 32 to
    // 79, the area 80 to 95 and the last argument 96 to 99.
    want.resize(32, 0);
    for (std::uint32_t w : {2026u, 12u, 29u, 8u, 30u, 15u, 2026u, 12u, 30u, 23u, 59u, 59u}) Be32(want, w);
    for (std::uint32_t w : {0xA1u, 0xA2u, 0xA3u, 0xA4u, 0x57u}) Be32(want, w);
    want.resize(6208, 0);
    EXPECT_EQ(sent, want);
    // The third area word by its own offset: 32 + 12 * 4 + 2 * 4 = 88.
    EXPECT_EQ(At32(sent, 88), 0xA3u);
    std::uint8_t record[340];
    // The end frame came with no record before it, hence "nothing". The search is read through the
    // archive's next call but closed by the general close.
    EXPECT_EQ(Next([&] { return DUZ_AZU_FindNextArchiveDeviceFile(h, record); }), DUZ_AZU_FIND_NOTHING);
    EXPECT_TRUE(DUZ_AZU_FindClose_V30(h));

    device.ClearRequests();
    EXPECT_EQ(DUZ_AZU_FindFile_SmartSearch(user, 0, 0, &start, &stop, nullptr, 0), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_EQ(DUZ_AZU_FindFile_SmartSearch(user, 0, 0, nullptr, &stop, &area, 0), -1);
    EXPECT_EQ(DUZ_AZU_FindFile_SmartSearch(user, 0, 0, &start, nullptr, &area, 0), -1);
    EXPECT_TRUE(RequestsOf(0x90410).empty());
}

// The archive playback is a by-name start of the playback engine with its own request: the
// whole path field, then the caller's word. With a window the session opens a player, so the
// player library must be loadable (64 otherwise).
namespace {

// Builds the start reply: three fixed words, the header's length, then the header itself. The
// length must match the bytes that follow, so it is taken from the header, 40 for Header40.
Bytes ArchivePlayReply(const Bytes& header) {
    Bytes r;
    for (std::uint32_t w : {5000u, 60u, 1500u, static_cast<std::uint32_t>(header.size())}) Be32(r, w);
    r.insert(r.end(), header.begin(), header.end());
    return r;
}

Bytes Header40() {
    Bytes h(40);
    // The bytes run from 0x31 to 0x58, different and never 0, so a shifted or truncated header
    // cannot compare equal.
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = static_cast<std::uint8_t>(0x31 + i);
    return h;
}

// The archived recording the device plays: its start reply, then, once play start comes, frames.
// Streamed at once, a frame could come before the test sets its data callback, and be lost.
void ServeOn(simdev::SimDevice& device, std::vector<Bytes> frames) {
    simdev::SimPlayback p;
    p.startReply = ArchivePlayReply(Header40());
    p.frames = std::move(frames);
    p.awaitPlayStart = true;
    device.SetPlayback(std::move(p));
}

std::mutex g_seenLock;
// Being global, the list outlives a test; a test that reads it has to clear it first.
std::vector<std::pair<DWORD, Bytes>> g_seen;

void ZENT_CALL OnPlayData(LONG, DWORD type, unsigned char* buffer, DWORD size, void*) {
    std::lock_guard<std::mutex> guard(g_seenLock);
    // Copies the bytes, so the checks do not depend on the buffer after the callback returns.
    g_seen.emplace_back(type, Bytes(buffer, buffer + size));
}

}  // namespace

TEST_F(FirmArchiveTest, ArchivePlaybackSendsThePathFieldAndItsWordAndStreams) {
    {
        std::lock_guard<std::mutex> guard(g_seenLock);
        g_seen.clear();
    }
    ServeOn(device, {simdev::PlaybackFrame(20, Bytes{1, 2, 3, 4, 5})});
    const std::string path = "/archive/2026/0001.mp4";
    const LONG h = DUZ_AZU_PlayArchiveDeviceFile(user, path.c_str(), nullptr, 0x0A0B0C0D);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(DUZ_AZU_GetLastError(), 0u);
    // The path field comes first here, zero-padded to 260 bytes, and the word is appended after
    // it, again 264 in all.
    Bytes want(260, 0);
    std::memcpy(want.data(), path.data(), path.size());
    Be32(want, 0x0A0B0C0D);
    EXPECT_EQ(Sent(0x12101F), want);

    // The callback is set before play start because the device holds its frames until then.
    ASSERT_TRUE(DUZ_AZU_SetPlayDataCallBack(h, &OnPlayData, nullptr));
    ASSERT_TRUE(DUZ_AZU_PlayBackControl(h, DUZ_AZU_PLAYSTART, 0, nullptr));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    bool data = false;
    while (!data && std::chrono::steady_clock::now() < deadline) {
        // The sleep comes before the lock is taken, so the callback can add to the list between
        // looks.
        std::this_thread::sleep_for(5ms);
        std::lock_guard<std::mutex> guard(g_seenLock);
        for (const auto& [type, bytes] : g_seen)
            if (type == DUZ_AZU_STREAMDATA && bytes == Bytes{1, 2, 3, 4, 5}) data = true;
    }
    EXPECT_TRUE(data);
    {
        std::lock_guard<std::mutex> guard(g_seenLock);
        ASSERT_FALSE(g_seen.empty());
        // The stream header is the first thing delivered, ahead of the data, even though the
        // callback was set after the start reply had come.
        EXPECT_EQ(g_seen.front().first, static_cast<DWORD>(DUZ_AZU_SYSHEAD));
        EXPECT_EQ(g_seen.front().second, Header40());
    }
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

TEST_F(FirmArchiveTest, ArchivePlaybackTakesAPathOfTwoHundredFiftyNineAndRefusesOneMore) {
    ServeOn(device, {});
    // One character less than the search allows: here the 260-byte field keeps a terminating zero,
    // checked at byte 259.
    const std::string full(259, 'q');
    const LONG h = DUZ_AZU_PlayArchiveDeviceFile(user, full.c_str(), nullptr, 1);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    const Bytes sent = Sent(0x12101F);
    ASSERT_EQ(sent.size(), 264u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 259), Bytes(full.begin(), full.end()));
    EXPECT_EQ(sent[259], 0);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));

    device.ClearRequests();
    const std::string longer(260, 'q');
    for (const char* refused : {longer.c_str(), static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(DUZ_AZU_PlayArchiveDeviceFile(user, refused, nullptr, 1), -1);
        EXPECT_EQ(DUZ_AZU_GetLastError(), DUZ_AZU_ERR_PARAMETER);
    }
    EXPECT_EQ(DUZ_AZU_PlayArchiveDeviceFile(9999, "x", nullptr, 1), -1);
    EXPECT_TRUE(RequestsOf(0x12101F).empty());
}

TEST_F(FirmArchiveTest, ArchivePlaybackWithAWindowOpensThePlayer) {
    ASSERT_TRUE(DUZ_AZU_LoadAdditionalLib(0, RENDO_STANDIN)) << DUZ_AZU_GetLastError();
    ServeOn(device, {});
    // Any value that is not null counts as a window here; it is made up and belongs to no real
    // window.
    const auto window = reinterpret_cast<DUZ_AZU_WND>(static_cast<std::uintptr_t>(0x4321));
    const LONG h = DUZ_AZU_PlayArchiveDeviceFile(user, "/archive/a.mp4", window, 2);
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    // An index of 0 or more shows that the session did open a player.
    EXPECT_GE(DUZ_AZU_GetPlayBackPlayerIndex(h), 0);
    EXPECT_TRUE(DUZ_AZU_StopPlayBack(h));
}

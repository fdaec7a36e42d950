// Standard (RTP) streams of a live view: over RTSP from a scripted loopback device, whose port
// the simulated device names, and as framed RTP over the private TCP link, cut and joined at
// random with junk between the packets.
#include "PreviewFixture.h"

#include <PreviewStartRequest.h>
#include <ScriptedPeer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

using namespace std::chrono_literals;
using simdev::Bytes;

namespace {

constexpr std::uint32_t kSsrc = 0x55667788;  // also the marker the private TCP framing checks

// The media head of a standard stream: RTP carrying H.264.
Bytes StandardHead() {
    Bytes h(40, 0);
    std::copy_n("IMRQ", 4, h.begin());
    h[8] = 4;
    h[10] = 0x00;
    h[11] = 0x01;
    return h;
}

Bytes Rtp(std::uint16_t seq, std::uint32_t ts, bool marker, const Bytes& payload, std::uint8_t type = 96) {
    Bytes p = {0x80,
               std::uint8_t((marker ? 0x80 : 0) | type),
               std::uint8_t(seq >> 8),
               std::uint8_t(seq),
               std::uint8_t(ts >> 24),
               std::uint8_t(ts >> 16),
               std::uint8_t(ts >> 8),
               std::uint8_t(ts),
               std::uint8_t(kSsrc >> 24),
               std::uint8_t(kSsrc >> 16),
               std::uint8_t(kSsrc >> 8),
               std::uint8_t(kSsrc)};
    p.insert(p.end(), payload.begin(), payload.end());
    return p;
}

Bytes Filled(Bytes head, std::size_t size, std::uint8_t fill) {
    head.resize(size, fill);
    return head;
}

// A 352 x 288 baseline H.264 stream: parameter sets and a key frame, then two P frames.
std::vector<Bytes> H264Packets() {
    const Bytes sps = {0x67, 0x42, 0x00, 0x1E, 0xDA, 0x05, 0x82, 0x59};
    const Bytes pps = {0x68, 0xCE, 0x38, 0x80};
    return {Rtp(1, 0, false, sps),
            Rtp(2, 0, false, pps),
            Rtp(3, 0, true, Filled({0x65, 0x88, 0x80}, 400, 0x5A)),
            Rtp(4, 3600, true, Filled({0x41, 0x9A, 0x20}, 120, 0x3C)),
            Rtp(5, 7200, true, Filled({0x41, 0x9A, 0x40}, 120, 0x3D)),
            Rtp(6, 10800, false, Filled({0x41, 0x9A, 0x60}, 50, 0x3E), 97)};
}

std::string Text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

std::string Hex(const Bytes& b) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (std::uint8_t c : b) {
        s.push_back(digits[c >> 4]);
        s.push_back(digits[c & 15]);
    }
    return s;
}

std::string Interleaved(const Bytes& packet) {
    return rtsptest::Interleaved(0, Text(packet));
}

std::vector<Bytes> OfTypes(Received& r, std::initializer_list<DWORD> types) {
    std::lock_guard<std::mutex> guard(r.lock);
    std::vector<Bytes> out;
    for (const auto& p : r.pieces)
        if (std::find(types.begin(), types.end(), p.first) != types.end()) out.push_back(p.second);
    return out;
}

std::vector<DWORD> Types(Received& r) {
    std::lock_guard<std::mutex> guard(r.lock);
    std::vector<DWORD> out;
    for (const auto& p : r.pieces) out.push_back(p.first);
    return out;
}

bool WaitPieces(Received& r, std::size_t n) {
    std::unique_lock<std::mutex> guard(r.lock);
    return r.changed.wait_for(guard, 5s, [&] { return r.pieces.size() >= n; });
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HasPackStart(const Bytes& b) {
    const Bytes pack = {0x00, 0x00, 0x01, 0xBA};
    return std::search(b.begin(), b.end(), pack.begin(), pack.end()) != b.end();
}

#ifdef ZENT_FFPROBE
// The container and the video codec FFmpeg's prober finds in a file.
std::string Probe(const std::string& file) {
    const std::string command = std::string(ZENT_FFPROBE) +
                                " -v quiet -show_entries format=format_name:stream=codec_name -of "
                                "default=noprint_wrappers=1:nokey=1 '" +
                                file + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) out += line;
    pclose(pipe);
    std::string codec;
    std::string format;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string word = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (word == "h264") codec = word;
        if (word.rfind("mpeg", 0) == 0) format = "mpeg";
        at = end == std::string::npos ? out.size() : end + 1;
    }
    return format + " " + codec;
}
#endif

// A step that sends its bytes once the test lets it go.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    void Open() {
        std::lock_guard<std::mutex> guard(mutex);
        open = true;
        cv.notify_all();
    }
    rtsptest::ScriptedPeer::Step Send(std::string bytes) {
        return {[this, bytes](const std::string&) {
                    std::unique_lock<std::mutex> guard(mutex);
                    cv.wait_for(guard, 10s, [this] { return open; });
                    return bytes;
                },
                false};
    }
};

class StandardStreamTest : public PreviewTest {
protected:
    // The device answers the port query with the scripted RTSP device's port, its own address
    // left empty.
    void PointRtspAt(std::uint16_t port) {
        simdev::SimScript query;
        query.reply.body.assign(60, 0);
        query.reply.body[4] = std::uint8_t(port >> 8);
        query.reply.body[5] = std::uint8_t(port);
        device.SetScript(kCmdRtspPortQuery, query);
        EditFacts([](PreviewDeviceFacts& f) { f.streamProtocolWord = 0x1000; });  // main stream: RTSP
    }
};

TEST_F(StandardStreamTest, RtspLiveViewGivesTheStandardStreamItsProgramStreamAndAProgramStreamSave) {
    rtsptest::ScriptedPeer peer;
    PointRtspAt(peer.Port());
    const Bytes head = StandardHead();
    const std::string sdp =
        "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Stream\r\nt=0 0\r\n"
        "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=1\r\n"
        "a=Media_header:MEDIAINFO=" +
        Hex(head) + ";\r\n";
    const std::string setup =
        "Session: 5150;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";
    std::string data;
    for (const Bytes& p : H264Packets()) data += Interleaved(p);
    Gate gate;
    peer.Run({rtsptest::ScriptedPeer::Answer(
                  rtsptest::Reply(0, "401 Unauthorized", "WWW-Authenticate: Basic realm=\"cam\"\r\n")),
              rtsptest::ScriptedPeer::Answer(rtsptest::Reply(1, "200 OK", "", sdp)),
              rtsptest::ScriptedPeer::Answer(rtsptest::Reply(2, "200 OK", setup)),
              rtsptest::ScriptedPeer::Answer(rtsptest::Reply(3)), gate.Send(data)});

    DUZ_AZU_PREVIEWINFO r = Request(true);
    r.dwLinkMode = 4;
    Received converted;
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &r, &RecordData, &converted);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    Received standard;
    ASSERT_TRUE(DUZ_AZU_SetStandardDataCallBack(handle, &RecordData, &standard));
    const std::string file =
        (std::filesystem::path(testing::TempDir()) / "standard-save.mpg").generic_string();
    ASSERT_TRUE(DUZ_AZU_SaveRealData_V30(handle, 0, const_cast<char*>(file.c_str())));
    gate.Open();

    const auto packets = H264Packets();
    ASSERT_TRUE(WaitPieces(standard, 2 + packets.size())) << standard.pieces.size();
    ASSERT_TRUE(converted.WaitDataBytes(1, 5s));
    EXPECT_TRUE(DUZ_AZU_StopSaveRealData(handle));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));

    const auto requests = peer.Requests();
    ASSERT_GE(requests.size(), 2u);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(peer.Port()) + "/mpeg4/ch01/main/av_stream";
    EXPECT_NE(requests[1].find(url), std::string::npos) << requests[1];
    EXPECT_NE(requests[1].find("Authorization:Basic YWRtaW46MTIzNDU="), std::string::npos) << requests[1];

    // The standard callback: the head, the head again for the start, then each packet typed by
    // its payload type, as sent.
    const auto types = Types(standard);
    ASSERT_GE(types.size(), 2u + packets.size());
    EXPECT_EQ(types[0], DWORD{DUZ_AZU_SYSHEAD});
    EXPECT_EQ(types[1], DWORD{DUZ_AZU_STD_HEAD_AGAIN});
    EXPECT_EQ(OfTypes(standard, {DUZ_AZU_SYSHEAD})[0], head);
    std::vector<Bytes> expected(packets.begin(), packets.end() - 1);
    EXPECT_EQ(OfTypes(standard, {DUZ_AZU_RTP_PT96}), expected);
    EXPECT_EQ(OfTypes(standard, {DUZ_AZU_STREAMDATA}), std::vector<Bytes>{packets.back()})
        << "payload type 97";

    // The ordinary callback: the program stream's own head first, then the program stream.
    const auto convertedTypes = Types(converted);
    ASSERT_FALSE(convertedTypes.empty());
    EXPECT_EQ(convertedTypes[0], DWORD{DUZ_AZU_SYSHEAD});
    const auto heads = OfTypes(converted, {DUZ_AZU_SYSHEAD});
    EXPECT_LE(heads[0].size(), 40u);
    EXPECT_TRUE(HasPackStart(converted.Data()));
    // Save type 0 writes a program stream too.
    EXPECT_TRUE(HasPackStart(ReadFile(file)));
#ifdef ZENT_FFPROBE
    EXPECT_EQ(Probe(file), "mpeg h264") << "FFmpeg finds the video in the saved program stream";
#endif
}

// A camera that takes the RTSP connection and never answers: stopping a live view whose start
// still waits for it returns at once, on each RTSP link type.
TEST_F(StandardStreamTest, StopRealPlayCutsAStartThatWaitsForTheCamera) {
    for (DWORD linkMode : {4u, 6u, 7u, 8u}) {
        SCOPED_TRACE(linkMode);
        rtsptest::ScriptedPeer peer;
        PointRtspAt(peer.Port());
        peer.Run({rtsptest::ScriptedPeer::Answer("")});
        DUZ_AZU_PREVIEWINFO r = Request(false);
        r.dwLinkMode = linkMode;
        Received converted;
        const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &r, &RecordData, &converted);
        ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
        ASSERT_TRUE(peer.WaitRequests(1));
        std::this_thread::sleep_for(50ms);
        const auto stopAt = std::chrono::steady_clock::now();
        EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
        EXPECT_LT(std::chrono::steady_clock::now() - stopAt, 200ms);
    }
}

TEST_F(StandardStreamTest, FramedRtpOverThePrivateLinkIsJoinedAndJunkSkipped) {
    device.EditStream([](simdev::SimStream& s) {
        const Bytes head = StandardHead();
        std::copy(head.begin(), head.end(), s.mediaHeader.begin());
        s.streamFormat = 4;
    });
    DUZ_AZU_PREVIEWINFO r = Request(true);
    Received converted;
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &r, &RecordData, &converted);
    ASSERT_GE(handle, 0) << DUZ_AZU_GetLastError();
    Received standard;
    ASSERT_TRUE(DUZ_AZU_SetStandardDataCallBack(handle, &RecordData, &standard));

    const auto packets = H264Packets();
    Bytes wire;
    std::mt19937 random(5);
    for (std::size_t i = 0; i < packets.size(); ++i) {
        const Bytes& p = packets[i];
        const std::uint32_t length = static_cast<std::uint32_t>(p.size() + 4);
        const Bytes frame = {std::uint8_t(i % 2 ? 0x24 : 3), std::uint8_t(i % 3 * 2), std::uint8_t(length),
                             std::uint8_t(length >> 8)};
        wire.insert(wire.end(), frame.begin(), frame.end());
        wire.insert(wire.end(), p.begin(), p.end());
        // Junk, and a false start whose length is too short to be a packet.
        Bytes junk(random() % 40, 0xEE);
        if (i == 2) junk = {3, 0, 5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0x55, 0x66, 0x77, 0x88, 9};
        wire.insert(wire.end(), junk.begin(), junk.end());
    }
    for (std::size_t at = 0; at < wire.size();) {
        const std::size_t n = std::min<std::size_t>(wire.size() - at, 1 + random() % 97);
        ASSERT_GE(device.PushStream(Bytes(wire.begin() + long(at), wire.begin() + long(at + n))), 1);
        at += n;
    }
    ASSERT_TRUE(WaitPieces(standard, 1 + packets.size()));
    std::vector<Bytes> expected(packets.begin(), packets.end() - 1);
    EXPECT_EQ(OfTypes(standard, {DUZ_AZU_RTP_PT96}), expected);
    EXPECT_EQ(OfTypes(standard, {DUZ_AZU_STREAMDATA}), std::vector<Bytes>{packets.back()});
    EXPECT_TRUE(converted.WaitDataBytes(1, 5s));
    EXPECT_TRUE(HasPackStart(converted.Data()));

    // A callback set later starts a new conversion and gets its head before its data.
    Received late;
    ASSERT_TRUE(DUZ_AZU_SetRealDataCallBack(handle, &RecordData, &late));
    ASSERT_GE(device.PushStream(wire), 1);
    ASSERT_TRUE(late.WaitDataBytes(1, 5s));
    const auto lateTypes = Types(late);
    EXPECT_EQ(lateTypes.front(), DWORD{DUZ_AZU_SYSHEAD});
    EXPECT_LE(OfTypes(late, {DUZ_AZU_SYSHEAD}).front().size(), 40u);
    EXPECT_TRUE(HasPackStart(late.Data()));
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
}

TEST_F(StandardStreamTest, PrivateOnlyStreamsRefuseTheStandardCallback) {
    DUZ_AZU_PREVIEWINFO r = Request(true);
    const LONG handle = DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr);
    ASSERT_GE(handle, 0);
    Received standard;
    EXPECT_FALSE(DUZ_AZU_SetStandardDataCallBack(handle, &RecordData, &standard));
    EXPECT_EQ(DUZ_AZU_GetLastError(), 12u);
    EXPECT_TRUE(DUZ_AZU_StopRealPlay(handle));
}

TEST_F(StandardStreamTest, AStreamIdThatWouldBreakTheRequestLineIsRefused) {
    PointRtspAt(1);
    DUZ_AZU_PREVIEWINFO r = Request(true);
    r.lChannel = -1;
    r.dwLinkMode = 4;
    std::memcpy(r.byStreamID, "cam 1", 5);
    EXPECT_EQ(DUZ_AZU_RealPlay_V40(kUser, &r, nullptr, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), 17u);
}

}  // namespace

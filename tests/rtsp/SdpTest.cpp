#include "RtspSdp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rtsp::ParseSDP;
using rtsp::SdpInfo;

const std::string kHeaderHex(80, 'A');

std::string OldSdp() {
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Stream\r\nt=0 0\r\n"
           "m=video 0 RTP/AVP 96\r\na=control:trackID=1\r\n"
           "a=Media_header:MEDIAINFO=" +
           kHeaderHex +
           ";\r\n"
           "m=audio 0 RTP/AVP 0\r\na=control:trackID=2\r\n";
}

TEST(Sdp, OldRulesReadTheMediaInfoValue) {
    SdpInfo info;
    float version = 0;
    std::string sdp = OldSdp();
    ASSERT_EQ(ParseSDP(sdp, info, version), 0);
    EXPECT_EQ(version, -1.0f);
    EXPECT_EQ(info.rangeStart, 0.0f);
    EXPECT_EQ(info.rangeEnd, 0.0f);
    EXPECT_STREQ(info.videoControl, "trackID=1");
    EXPECT_STREQ(info.audioControl, "trackID=2");
    EXPECT_EQ(std::string(info.mediaHeader), kHeaderHex) << "the value's last character is dropped";
}

TEST(Sdp, MediaInfoNeverReadsPastItsLine) {
    // The mark stands late in a short value: only what is left of the line is taken.
    std::string sdp =
        "t=1.5 20\r\nm=video 0 RTP/AVP 96\r\na=control:v\r\n"
        "a=Media_header:xxxxxxxxxxMEDIAINFO=ABCD\r\nsecret-next-line\r\n";
    SdpInfo info;
    float version = 0;
    ASSERT_EQ(ParseSDP(sdp, info, version), 0);
    EXPECT_STREQ(info.mediaHeader, "ABCD");
    EXPECT_EQ(info.rangeStart, 1.5f);
    EXPECT_EQ(info.rangeEnd, 20.0f);
}

TEST(Sdp, NewerVersionsUseTheHeaderAttributeAndItsPrefix) {
    std::string sdp =
        "a=appversion:1.1\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=control:rtsp://h/v\r\n"
        "a=header:PRE," +
        kHeaderHex + "\r\n";
    SdpInfo info;
    float version = 0;
    ASSERT_EQ(ParseSDP(sdp, info, version), 0);
    EXPECT_FLOAT_EQ(version, 1.1f);
    EXPECT_STREQ(info.headerPrefix, "PRE");
    EXPECT_EQ(std::string(info.mediaHeader), kHeaderHex);

    std::string oldAttributeOnly =
        "a=appversion:1.1\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=control:v\r\n"
        "a=Media_header:MEDIAINFO=" +
        kHeaderHex + ";\r\n";
    EXPECT_EQ(ParseSDP(oldAttributeOnly, info, version), -1);
}

TEST(Sdp, AudioOnlyDescriptionHasNoVideoControl) {
    std::string sdp = "t=0 0\r\nm=audio 0 RTP/AVP 8\r\na=control:track2\r\n";
    SdpInfo info;
    float version = 0;
    ASSERT_EQ(ParseSDP(sdp, info, version), 0);
    EXPECT_STREQ(info.videoControl, "");
    EXPECT_STREQ(info.audioControl, "track2");
}

TEST(Sdp, RefusesIncompleteDescriptions) {
    const std::string cases[] = {
        "",
        "m=video 0 RTP/AVP 96\r\na=control:v\r\n",                                  // no time line
        "t=00\r\nm=video 0 RTP/AVP 96\r\n",                                         // no blank in time
        "t=0 0\r\n",                                                                // no media
        "t=0 0\r\nm=video 0 RTP/AVP 96\r\na=control:v\r\n",                         // no media header
        "t=0 0\r\nm=video 0 RTP/AVP 96\r\na=control:v\r\na=Media_header:NOPE\r\n",  // no mark
        "t=0 0\r\nm=video 0 RTP/AVP 96\r\na=control:\r\na=Media_header:MEDIAINFO=AB;\r\n",
        "t=0 0\r\nm=audio 0 RTP/AVP 8\r\na=control:" + std::string(513, 'c') + "\r\n",
        "a=appversion:\r\nt=0 0\r\nm=audio 0 RTP/AVP 8\r\na=control:a\r\n",
    };
    for (const std::string& sdp : cases) {
        SdpInfo info;
        float version = 0;
        EXPECT_EQ(ParseSDP(sdp, info, version), -1) << sdp;
    }
}

}  // namespace

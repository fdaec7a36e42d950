// The configuration exports of their own commands against the simulated device, with the
// device's records written by hand: compression parameters (and the older four-stream
// configuration a device without the call is served by), the Wi-Fi records, and the package
// header of a local file.
#include "ConfigFixture.h"

#include <NotRegularFile.h>
#include <SdkSettings.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using simdev::Bytes;

constexpr DWORD kNotSupportedStatus = 13;  // the device status that reads as 23

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes ChannelWord(std::uint32_t channel) {
    Bytes b(4, 0);
    Put32(b, 0, channel);
    return b;
}
DWORD Error() {
    return DUZ_AZU_GetLastError();
}

using FixedExportsApiTest = ConfigFixture;

// ---- Compression ----

// The device's 344 bytes; stream k has type byte types[k] and its numbers made from k.
Bytes CompressionWire(const std::uint8_t (&types)[5], std::uint32_t length = 344) {
    Bytes w(344, 0);
    Put32(w, 0, length);
    for (std::uint32_t k = 0; k < 5; ++k) {
        const std::size_t at = 4 + 28 * k;
        w[at] = types[k];
        w[at + 1] = static_cast<std::uint8_t>(0x10 + k);
        w[at + 2] = static_cast<std::uint8_t>(0x20 + k);
        w[at + 3] = static_cast<std::uint8_t>(0x30 + k);
        Put32(w, at + 4, 0x01020304u + k);
        Put32(w, at + 8, 0xA0B0C0D0u + k);
        Put16(w, at + 12, static_cast<std::uint16_t>(0x1234 + k));
        for (std::uint32_t i = 0; i < 4; ++i) w[at + 14 + i] = static_cast<std::uint8_t>(0x40 + 4 * k + i);
    }
    return w;
}

TEST_F(FixedExportsApiTest, CompressionBothWaysWithTheStreamKinds) {
    const std::uint8_t deviceTypes[5] = {0x81, 0x83, 0x01, 0x03, 0x00};
    Answer(0x121027, CompressionWire(deviceTypes));
    DUZ_AZU_COMPRESSION_PARA para;
    std::memset(&para, 0x5A, sizeof para);
    ASSERT_TRUE(DUZ_AZU_GetCompressionPara(user, 7, &para)) << Error();
    ASSERT_EQ(RequestsOf(0x121027).size(), 1u);
    EXPECT_EQ(RequestsOf(0x121027)[0].body, ChannelWord(7));
    EXPECT_EQ(para.dwSize, 344u);
    const std::uint8_t hostTypes[5] = {0x80, 0x81, 0x00, 0x01, 0x01};
    for (int k = 0; k < 5; ++k) {
        const auto& s = para.struStream[k];
        EXPECT_EQ(s.byStreamType, hostTypes[k]) << k;
        EXPECT_EQ(s.byValue1, 0x10 + k);
        EXPECT_EQ(s.byValue3, 0x30 + k);
        EXPECT_EQ(s.dwValue4, 0x01020304u + k);
        EXPECT_EQ(s.dwValue8, 0xA0B0C0D0u + k);
        EXPECT_EQ(s.wValue12, 0x1234 + k);
        EXPECT_EQ(s.byValue14, 0x40 + 4 * k);
        EXPECT_EQ(s.byValue17, 0x43 + 4 * k);
        EXPECT_EQ(s.byRes18[9], 0);
    }
    EXPECT_EQ(para.byRes[199], 0);

    // Host 0x00 goes out as 1, 0x05 as 3, 0x80 as 0x81; the rest as read.
    const std::uint8_t sent[5] = {0x00, 0x05, 0x80, 0x01, 0x81};
    for (int k = 0; k < 5; ++k) para.struStream[k].byStreamType = sent[k];
    ASSERT_TRUE(DUZ_AZU_SetCompressionPara(user, 7, &para)) << Error();
    ASSERT_EQ(RequestsOf(0x121028).size(), 1u);
    const std::uint8_t wireTypes[5] = {0x01, 0x03, 0x81, 0x03, 0x83};
    EXPECT_EQ(RequestsOf(0x121028)[0].body, Cat(ChannelWord(7), CompressionWire(wireTypes)));

    para.dwSize = 340;
    EXPECT_FALSE(DUZ_AZU_SetCompressionPara(user, 7, &para));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(RequestsOf(0x121028).size(), 1u) << "nothing sent";
    EXPECT_FALSE(DUZ_AZU_GetCompressionPara(user, 7, nullptr));
    EXPECT_EQ(Error(), 17u);

    // A reply whose length word is not 344: 6.
    Answer(0x121027, CompressionWire(deviceTypes, 343));
    EXPECT_FALSE(DUZ_AZU_GetCompressionPara(user, 7, &para));
    EXPECT_EQ(Error(), 6u);
}

// The older configuration's 116 bytes: four records of 28 bytes, mode byte 1 (host 0).
Bytes OldCompressionWire() {
    Bytes w(116, 0);
    Put32(w, 0, 116);
    for (std::uint32_t k = 0; k < 4; ++k) {
        const std::size_t at = 4 + 28 * k;
        w[at] = 1;
        w[at + 1] = static_cast<std::uint8_t>(0x60 + k);
        Put32(w, at + 4, 0x11110000u + k);
        Put32(w, at + 8, 0x22220000u + k);
        Put16(w, at + 12, static_cast<std::uint16_t>(0x3300 + k));
        w[at + 14] = static_cast<std::uint8_t>(0x70 + k);
        Put16(w, at + 26, static_cast<std::uint16_t>(0x4400 + k));
    }
    return w;
}

TEST_F(FixedExportsApiTest, CompressionOfADeviceWithoutTheCallGoesThroughTheOlderConfiguration) {
    Answer(0x121027, {}, kNotSupportedStatus);
    Answer(0x110040, OldCompressionWire());
    DUZ_AZU_COMPRESSION_PARA para;
    std::memset(&para, 0x5A, sizeof para);
    ASSERT_TRUE(DUZ_AZU_GetCompressionPara(user, 2, &para)) << Error();
    EXPECT_EQ(Error(), 0u);
    ASSERT_EQ(RequestsOf(0x110040).size(), 1u);
    EXPECT_EQ(RequestsOf(0x110040)[0].body, ChannelWord(2));
    EXPECT_EQ(para.dwSize, 344u);
    for (int k = 0; k < 4; ++k) {
        const auto& s = para.struStream[k];
        EXPECT_EQ(s.byStreamType, 0) << k;
        EXPECT_EQ(s.byValue1, 0x60 + k);
        EXPECT_EQ(s.dwValue4, 0x11110000u + k);
        EXPECT_EQ(s.dwValue8, 0x22220000u + k);
        EXPECT_EQ(s.wValue12, 0x3300 + k);
        EXPECT_EQ(s.byValue14, 0x70 + k);
        std::uint16_t last;
        std::memcpy(&last, s.byRes18 + 8, 2);  // the older record's last word, copied as held
        EXPECT_EQ(last, 0x4400 + k);
    }
    const Bytes zeros(sizeof para.struStream[4], 0);
    EXPECT_EQ(0, std::memcmp(&para.struStream[4], zeros.data(), zeros.size())) << "the fifth stays zero";

    // The set sends the first four streams as the older configuration.
    Answer(0x121028, {}, kNotSupportedStatus);
    para.struStream[4].dwValue4 = 99;
    ASSERT_TRUE(DUZ_AZU_SetCompressionPara(user, 2, &para)) << Error();
    ASSERT_EQ(RequestsOf(0x110041).size(), 1u);
    EXPECT_EQ(RequestsOf(0x110041)[0].body, Cat(ChannelWord(2), OldCompressionWire()));

    // Only 23 falls back.
    device.ClearRequests();
    Answer(0x121027, {}, 4);
    EXPECT_FALSE(DUZ_AZU_GetCompressionPara(user, 2, &para));
    EXPECT_NE(Error(), 0u);
    EXPECT_TRUE(RequestsOf(0x110040).empty());
}

// ---- Wi-Fi ----

TEST_F(FixedExportsApiTest, WifiParametersBothWays) {
    Bytes w(2856, 0);
    Put32(w, 0, 2856);
    Put32(w, 4, 0xCAFEF00D);
    for (std::uint32_t e = 0; e < 5; ++e) {
        const std::size_t at = 8 + 544 * e;
        std::memcpy(w.data() + at, "ssid-", 5);
        w[at + 5] = static_cast<std::uint8_t>('0' + e);
        for (std::uint32_t i = 0; i < 6; ++i) Put32(w, at + 32 + 4 * i, 100 * e + i);
        std::memcpy(w.data() + at + 56, "key travels plain", 17);
        Put32(w, at + 220, 0x0A0B0C0D);
        w[at + 224] = 0xE0;
        w[at + 283] = 0xE3;
        w[at + 284] = 0x34;  // u16 as it stands: 0x1234 on the host
        w[at + 285] = 0x12;
        w[at + 286] = static_cast<std::uint8_t>(0x80 + e);
        const std::uint8_t address[4] = {4, 3, 2, static_cast<std::uint8_t>(10 + e)};  // 10+e.2.3.4
        std::memcpy(w.data() + at + 320, address, 4);
        const std::uint8_t mask[4] = {0, 255, 255, 255};
        std::memcpy(w.data() + at + 344, mask, 4);
        const std::uint8_t word[4] = {0x78, 0x56, 0x34, 0x12};
        std::memcpy(w.data() + at + 368, word, 4);
        w[at + 372] = 0xCD;
        w[at + 373] = 0xAB;
        w[at + 374] = 0x5A;
        w[at + 375] = 0xA5;
        const std::uint8_t a376[4] = {1, 1, 168, 192}, a400[4] = {8, 8, 8, 8}, a424[4] = {254, 0, 0, 10};
        std::memcpy(w.data() + at + 376, a376, 4);
        std::memcpy(w.data() + at + 400, a400, 4);
        std::memcpy(w.data() + at + 424, a424, 4);
    }
    Put32(w, 2728, 0x01234567);
    Put16(w, 2732, 0x89AB);
    w[2734] = 0xCD;
    w[2855] = 0xEF;
    Answer(0x11189E, w);

    DUZ_AZU_WIFI_PARAM param;
    std::memset(&param, 0x77, sizeof param);
    ASSERT_TRUE(DUZ_AZU_GetWifiParam(user, &param)) << Error();
    ASSERT_EQ(RequestsOf(0x11189E).size(), 1u);
    EXPECT_TRUE(RequestsOf(0x11189E)[0].body.empty());
    EXPECT_EQ(param.dwSize, 5856u);
    EXPECT_EQ(param.dwValue4, 0xCAFEF00Du);
    for (int e = 0; e < 5; ++e) {
        const auto& entry = param.struEntry[e];
        EXPECT_EQ(entry.byBytes0[5], '0' + e);
        EXPECT_EQ(entry.dwValues32[5], 100u * e + 5);
        EXPECT_EQ(0, std::memcmp(entry.byBytes56, "key travels plain", 17));
        EXPECT_EQ(entry.byRes188[0], 0);
        EXPECT_EQ(entry.dwValue220, 0x0A0B0C0Du);
        EXPECT_EQ(entry.byBytes224[59], 0xE3);
        EXPECT_EQ(entry.wValue284, 0x1234);
        EXPECT_EQ(entry.byValue286, 0x80 + e);
        EXPECT_EQ(std::string(entry.struAddress320.sIpV4), std::to_string(10 + e) + ".2.3.4");
        EXPECT_STREQ(entry.struAddress464.sIpV4, "255.255.255.0");
        EXPECT_EQ(entry.struAddress464.sIpV6[0], 0);
        EXPECT_EQ(entry.dwValue608, 0x12345678u);
        EXPECT_EQ(entry.wValue612, 0xABCD);
        EXPECT_EQ(entry.byBytes614[0], 0x5A);
        EXPECT_EQ(entry.byBytes614[1], 0xA5);
        EXPECT_STREQ(entry.struAddress616.sIpV4, "192.168.1.1");
        EXPECT_STREQ(entry.struAddress760.sIpV4, "8.8.8.8");
        EXPECT_STREQ(entry.struAddress904.sIpV4, "10.0.0.254");
        EXPECT_EQ(entry.byRes1048[95], 0);
    }
    EXPECT_EQ(param.dwValue5728, 0x01234567u);
    EXPECT_EQ(param.wValue5732, 0x89AB);
    EXPECT_EQ(param.byValue5734, 0xCD);
    EXPECT_EQ(param.byRes5735[0], 0);
    EXPECT_EQ(param.byValue5855, 0xEF);

    // Back out: the same bytes; then an address part of 300 goes out as 0.
    ASSERT_TRUE(DUZ_AZU_SetWifiParam(user, &param)) << Error();
    ASSERT_EQ(RequestsOf(0x11189F).size(), 1u);
    EXPECT_EQ(RequestsOf(0x11189F)[0].body, w);
    std::strcpy(param.struEntry[1].struAddress616.sIpV4, "192.168.1.300");
    ASSERT_TRUE(DUZ_AZU_SetWifiParam(user, &param)) << Error();
    Bytes expected = w;
    std::memset(expected.data() + 8 + 544 + 376, 0, 4);
    EXPECT_EQ(RequestsOf(0x11189F).back().body, expected);

    param.dwSize = 5855;
    EXPECT_FALSE(DUZ_AZU_SetWifiParam(user, &param));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(RequestsOf(0x11189F).size(), 2u) << "nothing sent";
    EXPECT_FALSE(DUZ_AZU_SetWifiParam(user, nullptr));
    EXPECT_EQ(Error(), 17u);
}

TEST_F(FixedExportsApiTest, WifiClientStatus) {
    Bytes w(136, 0);
    Put32(w, 0, 136);
    Put32(w, 4, 1);
    Put32(w, 8, 0x00020003);
    Put32(w, 12, 0xFFFFFFFF);
    const std::uint8_t address[4] = {1, 2, 3, 4};
    std::memcpy(w.data() + 16, address, 4);
    for (int i = 0; i < 34; ++i) w[40 + i] = static_cast<std::uint8_t>(0xC0 + i);
    w[74] = 0x99;  // beyond the 34 bytes: not carried
    Answer(0x1118A0, w);
    DUZ_AZU_WIFI_CLIENT_STATUS status;
    std::memset(&status, 0x77, sizeof status);
    ASSERT_TRUE(DUZ_AZU_GetWifiClientStatus(user, &status)) << Error();
    EXPECT_EQ(status.dwSize, 256u);
    EXPECT_EQ(status.dwValue4, 1u);
    EXPECT_EQ(status.dwValue8, 0x00020003u);
    EXPECT_EQ(status.dwValue12, 0xFFFFFFFFu);
    EXPECT_STREQ(status.struAddress16.sIpV4, "4.3.2.1");
    EXPECT_EQ(status.byBytes160[0], 0xC0);
    EXPECT_EQ(status.byBytes160[33], 0xC0 + 33);
    EXPECT_EQ(status.byRes194[0], 0);

    Put32(w, 0, 135);
    Answer(0x1118A0, w);
    EXPECT_FALSE(DUZ_AZU_GetWifiClientStatus(user, &status));
    EXPECT_EQ(Error(), 6u);
}

Bytes ApWire(std::uint32_t length) {
    Bytes w(592, 0);
    Put32(w, 0, length);
    Put32(w, 4, 4);
    Put32(w, 8, 8);
    std::memcpy(w.data() + 12, "access-point", 12);
    for (std::uint32_t i = 0; i < 5; ++i) Put32(w, 44 + 4 * i, 0x100 + i);
    w[64] = 0x64;
    w[207] = 0xCF;
    Put32(w, 208, 208);
    Put32(w, 212, 212);
    w[216] = 0xD8;
    w[283] = 0x1B;
    Put32(w, 284, 284);
    for (std::uint8_t k = 0; k < 7; ++k) {
        const std::uint8_t address[4] = {k, 0, 168, 192};
        std::memcpy(w.data() + 288 + 24 * k, address, 4);
    }
    Put16(w, 456, 0x01C8);
    const std::uint8_t tail[4] = {0xD0, 0xD1, 0xD2, 0xD3};
    std::memcpy(w.data() + 464, tail, 4);
    return w;
}

TEST_F(FixedExportsApiTest, WifiAccessPointBothWaysAndALengthWordThatLies) {
    Answer(0x111896, ApWire(592));
    DUZ_AZU_WIFI_AP_PARAM ap;
    std::memset(&ap, 0x77, sizeof ap);
    ASSERT_TRUE(DUZ_AZU_GetWifiApParam(user, &ap)) << Error();
    EXPECT_EQ(ap.dwSize, 1432u);
    EXPECT_EQ(ap.dwValue4, 4u);
    EXPECT_EQ(ap.dwValue8, 8u);
    EXPECT_EQ(0, std::memcmp(ap.byBytes12, "access-point", 12));
    EXPECT_EQ(ap.dwValues44[4], 0x104u);
    EXPECT_EQ(ap.byBytes64[0], 0x64);
    EXPECT_EQ(ap.byBytes64[143], 0xCF);
    EXPECT_EQ(ap.dwValue208, 208u);
    EXPECT_EQ(ap.dwValue212, 212u);
    EXPECT_EQ(ap.byBytes216[67], 0x1B);
    EXPECT_EQ(ap.dwValue284, 284u);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(std::string(ap.struAddress288[k].sIpV4), "192.168.0." + std::to_string(k));
    EXPECT_EQ(ap.wValue1296, 0x01C8);
    EXPECT_EQ(ap.byBytes1304[3], 0xD3);
    EXPECT_EQ(ap.byRes1308[0], 0);

    ASSERT_TRUE(DUZ_AZU_SetWifiApParam(user, &ap)) << Error();
    ASSERT_EQ(RequestsOf(0x111897).size(), 1u);
    EXPECT_EQ(RequestsOf(0x111897)[0].body, ApWire(592));

    // 591 in the length word: 6, and the caller's structure as it was.
    Answer(0x111896, ApWire(591));
    const DUZ_AZU_WIFI_AP_PARAM before = ap;
    EXPECT_FALSE(DUZ_AZU_GetWifiApParam(user, &ap));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(0, std::memcmp(&ap, &before, sizeof ap));
    // A short reply: 6 as well.
    Bytes shortReply = ApWire(592);
    shortReply.resize(500);
    Answer(0x111896, shortReply);
    EXPECT_FALSE(DUZ_AZU_GetWifiApParam(user, &ap));
    EXPECT_EQ(Error(), 6u);

    ap.dwSize = 1431;
    EXPECT_FALSE(DUZ_AZU_SetWifiApParam(user, &ap));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(RequestsOf(0x111897).size(), 1u);
    EXPECT_FALSE(DUZ_AZU_GetWifiApParam(user, nullptr));
    EXPECT_EQ(Error(), 17u);
}

// ---- Package header ----

// The build's key, read from its 32 digits (zeros by default; the sanitizer build sets another).
std::array<std::uint8_t, 16> SettingKey() {
    std::array<std::uint8_t, 16> key{};
    for (std::size_t i = 0; i < 16; ++i)
        key[i] =
            static_cast<std::uint8_t>(std::stoul(std::string(kPackageHeaderKeyHex + 2 * i, 2), nullptr, 16));
    return key;
}

// A clear header: total length, count, language and version bytes, little-endian numbers.
Bytes ClearHeader(std::uint32_t total, std::uint32_t count, std::uint8_t language) {
    Bytes h(64, 0);
    for (int i = 0; i < 4; ++i) {
        h[8 + i] = static_cast<std::uint8_t>(total >> (8 * i));
        h[12 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    }
    h[49] = language;
    h[50] = 4;
    h[51] = 1;
    h[52] = 7;
    h[53] = 0xEE;  // not part of the version
    return h;
}

// Row r of 16 bytes takes the key rotated left by r.
Bytes Scramble(Bytes b) {
    const auto key = SettingKey();
    for (std::size_t p = 0; p < b.size(); ++p) b[p] ^= key[(p % 16 + p / 16) % 16];
    return b;
}

class PackageFileTest : public FixedExportsApiTest {
protected:
    void TearDown() override {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
        FixedExportsApiTest::TearDown();
    }
    std::string Write(const std::string& name, const Bytes& bytes) {
        if (dir_.empty()) {
            std::random_device seed;
            dir_ = std::filesystem::path(testing::TempDir()) /
                   ("zent_pack_" + std::to_string((std::uint64_t{seed()} << 32) | seed()));
            std::filesystem::create_directories(dir_);
        }
        const auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

private:
    std::filesystem::path dir_;
};

TEST_F(PackageFileTest, HeaderLanguageVersionAndTotal) {
    DWORD version = 0;
    unsigned char language = 0;
    // Three entries of 44 bytes follow the header; only the header is read.
    const auto good = Write("good.pkg", Cat(Scramble(ClearHeader(64 + 3 * 44, 3, 2)), Bytes(3 * 44, 0xAB)));
    ASSERT_TRUE(DUZ_AZU_AnalysisPack(good.c_str(), &version, &language)) << Error();
    EXPECT_EQ(version, 0x04010700u);
    EXPECT_EQ(language, 2);
    EXPECT_EQ(Error(), 0u);

    const auto empty = Write("empty.pkg", Scramble(ClearHeader(64, 0, 1)));
    EXPECT_TRUE(DUZ_AZU_AnalysisPack(empty.c_str(), &version, &language)) << Error();
    if (SettingKey() != std::array<std::uint8_t, 16>{}) {
        // Under a key, the header in the clear reads as scrambled: its total no longer fits.
        const auto clear = Write("clear.pkg", ClearHeader(64 + 3 * 44, 3, 2));
        EXPECT_FALSE(DUZ_AZU_AnalysisPack(clear.c_str(), &version, &language));
        EXPECT_EQ(Error(), 6u);
    }

    // count x 44 is summed in 64 bits: a count that wraps 32 bits onto the total is refused.
    const std::uint32_t wrapping = 0x5D1745D2;  // x 44 + 64 passes 2^32
    const auto wrapped = Write(
        "wrap.pkg",
        Scramble(ClearHeader(static_cast<std::uint32_t>(std::uint64_t{wrapping} * 44 + 64), wrapping, 1)));
    EXPECT_FALSE(DUZ_AZU_AnalysisPack(wrapped.c_str(), &version, &language));
    EXPECT_EQ(Error(), 6u);
    const auto wrong = Write("wrong.pkg", Scramble(ClearHeader(64 + 44, 2, 1)));
    EXPECT_FALSE(DUZ_AZU_AnalysisPack(wrong.c_str(), &version, &language));
    EXPECT_EQ(Error(), 6u);

    Bytes shortHeader = Scramble(ClearHeader(64, 0, 1));
    shortHeader.pop_back();
    const auto shortFile = Write("short.pkg", shortHeader);
    EXPECT_FALSE(DUZ_AZU_AnalysisPack(shortFile.c_str(), &version, &language));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_AnalysisPack((shortFile + ".missing").c_str(), &version, &language));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_AnalysisPack(good.c_str(), nullptr, &language));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_AnalysisPack(good.c_str(), &version, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_AnalysisPack(nullptr, &version, &language));
    EXPECT_EQ(Error(), 17u);

    DUZ_AZU_Cleanup();
    EXPECT_FALSE(DUZ_AZU_AnalysisPack(good.c_str(), &version, &language));
    EXPECT_EQ(Error(), 3u);
}

// A package name that leads to no regular file reads as a missing file, at once.
TEST_F(PackageFileTest, ANameThatIsNoRegularFileReadsAsAMissingOne) {
    const simdev::NotRegularFiles files;
    ASSERT_FALSE(files.empty());
    for (const simdev::NotRegularFile& file : files) {
        const auto call = simdev::CallWithin(std::chrono::milliseconds(2000), file, [&] {
            DWORD version = 0;
            std::uint8_t language = 0;
            const BOOL done = DUZ_AZU_AnalysisPack(file.path.c_str(), &version, &language);
            return std::make_pair(done, DUZ_AZU_GetLastError());
        });
        EXPECT_TRUE(call.inTime) << file.kind << ": " << call.took.count() << " ms";
        EXPECT_FALSE(call.result.first) << file.kind;
        EXPECT_EQ(call.result.second, 17u) << file.kind;
    }
}

}  // namespace

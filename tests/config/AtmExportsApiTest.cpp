// The terminal frame-format and protocol exports against the simulated device, with the device's
// records written by hand: the V30 forms on a newer device, and the older frame format that an
// older device is bridged through.
#include "ConfigFixture.h"

#include <cstring>
#include <string>

namespace {

using simdev::Bytes;

constexpr std::uint32_t kOlderVersion = 0x0300209B;
constexpr std::uint32_t kNotSupportedStatus = 13;

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
void PutText(Bytes& b, std::size_t at, const std::string& text) {
    std::memcpy(b.data() + at, text.data(), text.size());
}
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::string Text(const unsigned char* bytes, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(bytes),
                       strnlen(reinterpret_cast<const char*>(bytes), n));
}
template <std::size_t N>
std::string Text(const unsigned char (&bytes)[N]) {
    return Text(bytes, N);
}

// The older frame format (180 bytes) of the device: terminal 10.1.2.3 in number form, words A to
// I, T1 "TEXT-T1" with its length, five texts "TXT0".."TXT4" with the first one's length, and
// (when asked) a pattern in the further 60 bytes.
Bytes OldWire(bool further = true) {
    Bytes w(180, 0);
    Put32(w, 0, 180);
    Put32(w, 4, 7);  // frame code
    w[8] = 0x03, w[9] = 0x02, w[10] = 0x01, w[11] = 0x0A;
    Put32(w, 12, 0xA1A2A3A4);  // A
    Put32(w, 16, 0x22);        // C
    Put32(w, 20, 7);           // D
    PutText(w, 24, "TEXT-T1");
    for (std::uint32_t k = 0; k < 5; ++k) Put32(w, 36 + 4 * k, 0xE0 + k);  // E..I
    Put32(w, 56, 4);
    for (std::uint32_t k = 0; k < 5; ++k) PutText(w, 60 + 12 * k, "TXT" + std::to_string(k));
    if (further)
        for (std::size_t i = 120; i < 180; ++i) w[i] = static_cast<std::uint8_t>(i);
    return w;
}

class AtmExportsApiTest : public ConfigFixture {
protected:
    DWORD Error() const { return DUZ_AZU_GetLastError(); }
    void Relogin(std::uint32_t version) {
        DUZ_AZU_Logout(user);
        device.EditLogin([version](simdev::SimLogin& l) { l.deviceVersion = version; });
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
        device.ClearRequests();
    }
    // The commands that reached the device, in order, without the keep-alive.
    std::vector<std::uint32_t> Commands() const {
        std::vector<std::uint32_t> out;
        for (const auto& r : device.Requests())
            if (r.kind == simdev::SimRequestKind::kCommand && r.command != 0x10200) out.push_back(r.command);
        return out;
    }
};

TEST_F(AtmExportsApiTest, OlderFrameFormatBothWaysWithItsChecks) {
    Answer(0x40200, OldWire());
    DUZ_AZU_FRAMEFORMAT f;
    std::memset(&f, 0x5A, sizeof f);
    ASSERT_TRUE(DUZ_AZU_ClientGetframeformat(user, &f)) << Error();
    EXPECT_TRUE(RequestsOf(0x40200).at(0).body.empty());
    EXPECT_EQ(f.dwSize, 192u);
    EXPECT_STREQ(f.sTerminalIp, "10.1.2.3");
    EXPECT_EQ(f.dwFrameCode, 7u);
    EXPECT_EQ(f.dwWordA, 0xA1A2A3A4u);
    EXPECT_EQ(f.dwWordC, 0x22u);
    EXPECT_EQ(f.dwWordD, 7u);
    EXPECT_EQ(Text(f.sTextT1), "TEXT-T1");
    EXPECT_EQ(f.dwWordE, 0xE0u);
    EXPECT_EQ(f.dwWordI, 0xE4u);
    EXPECT_EQ(f.dwTextLength68, 4u);
    EXPECT_EQ(Text(f.byTexts72[4]), "TXT4");
    EXPECT_EQ(f.byBytes132[0], 120);
    EXPECT_EQ(f.byBytes132[59], 179);

    // What was read goes back byte for byte.
    Answer(0x40201, {});
    ASSERT_TRUE(DUZ_AZU_ClientSetframeformat(user, &f)) << Error();
    EXPECT_EQ(RequestsOf(0x40201).at(0).body, OldWire());

    // A size word other than 192 gives 6, not 17, and sends nothing.
    device.ClearRequests();
    f.dwSize = 191;
    EXPECT_FALSE(DUZ_AZU_ClientSetframeformat(user, &f));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(CommandsSent(), 0u);

    // A reply of another length, or whose length word lies, gives 6 and leaves the record.
    Bytes shorter = OldWire();
    shorter.pop_back();
    Bytes longer = Cat(OldWire(), {0});
    Bytes lying = OldWire();
    Put32(lying, 0, 179);
    for (const Bytes& reply : {shorter, longer, lying}) {
        Answer(0x40200, reply);
        std::memset(&f, 0x5A, sizeof f);
        EXPECT_FALSE(DUZ_AZU_ClientGetframeformat(user, &f));
        EXPECT_EQ(Error(), 6u);
        EXPECT_EQ(f.dwSize, 0x5A5A5A5Au);
    }
}

// The V30 client form of a newer device (228 bytes).
Bytes V30Wire() {
    Bytes w(228, 0);
    Put32(w, 0, 228);
    w[4] = 0x03, w[5] = 0x02, w[6] = 0x01, w[7] = 0x0A;
    w[8] = 0xFE, w[9] = 0x80, w[23] = 0x01;  // fe80::1
    Put32(w, 28, 0xA1A2A3A4);                // A
    Put32(w, 32, 9);                         // frame code
    Put32(w, 36, 0x22);                      // C
    Put32(w, 40, 7);                         // D
    PutText(w, 44, "TEXT-T1");
    for (std::uint32_t k = 0; k < 5; ++k) Put32(w, 56 + 4 * k, 0xE0 + k);
    Put32(w, 76, 4);
    for (std::size_t i = 80; i < 200; ++i) w[i] = static_cast<std::uint8_t>(i);
    Put16(w, 200, 0x1234);
    Put16(w, 202, 0x5678);
    return w;
}

TEST_F(AtmExportsApiTest, ClientV30OnANewerDevice) {
    Answer(0x110080, V30Wire());
    DUZ_AZU_FRAMEFORMAT_V30 f{};
    ASSERT_TRUE(DUZ_AZU_ClientGetframeformat_V30(user, &f)) << Error();
    EXPECT_TRUE(RequestsOf(0x110080).at(0).body.empty());  // no channel word
    EXPECT_EQ(f.dwSize, 348u);
    EXPECT_STREQ(f.struTerminal.sIpV4, "10.1.2.3");
    EXPECT_STREQ(f.struTerminal.sIpV6, "fe80::1");
    EXPECT_EQ(f.dwWordA, 0xA1A2A3A4u);
    EXPECT_EQ(f.dwFrameCode, 9u);
    EXPECT_EQ(f.dwWordD, 7u);
    EXPECT_EQ(Text(f.sTextT1), "TEXT-T1");
    EXPECT_EQ(f.dwWordH, 0xE3u);
    EXPECT_EQ(f.dwTextLength196, 4u);
    EXPECT_EQ(f.byTexts200[0][0], 80);
    EXPECT_EQ(f.byBytes260[59], 199);
    EXPECT_EQ(f.wValueP, 0x1234);
    EXPECT_EQ(f.wValueQ, 0x5678);

    Answer(0x110081, {});
    ASSERT_TRUE(DUZ_AZU_ClientSetframeformat_V30(user, &f)) << Error();
    EXPECT_EQ(RequestsOf(0x110081).at(0).body, V30Wire());
    EXPECT_TRUE(RequestsOf(0x40201).empty());

    device.ClearRequests();
    f.dwSize = 192;
    EXPECT_FALSE(DUZ_AZU_ClientSetframeformat_V30(user, &f));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(CommandsSent(), 0u);

    Bytes shorter = V30Wire();
    shorter.pop_back();
    Answer(0x110080, shorter);
    EXPECT_FALSE(DUZ_AZU_ClientGetframeformat_V30(user, &f));
    EXPECT_EQ(Error(), 6u);
}

TEST_F(AtmExportsApiTest, ClientV30OnAnOlderDeviceGoesThroughTheOlderForm) {
    Relogin(kOlderVersion);
    Answer(0x40200, OldWire());
    DUZ_AZU_FRAMEFORMAT_V30 f;
    std::memset(&f, 0x5A, sizeof f);
    ASSERT_TRUE(DUZ_AZU_ClientGetframeformat_V30(user, &f)) << Error();
    EXPECT_EQ(Commands(), std::vector<std::uint32_t>{0x40200});
    EXPECT_EQ(f.dwSize, 348u);
    EXPECT_STREQ(f.struTerminal.sIpV4, "10.1.2.3");
    EXPECT_STREQ(f.struTerminal.sIpV6, "");
    EXPECT_EQ(f.wValueP, 65535);
    EXPECT_EQ(f.wValueQ, 65535);
    EXPECT_EQ(f.dwWordA, 0xA1A2A3A4u);
    EXPECT_EQ(f.dwFrameCode, 7u);
    EXPECT_EQ(f.dwWordI, 0xE4u);
    EXPECT_EQ(f.dwTextLength196, 4u);
    EXPECT_EQ(Text(f.byTexts200[2]), "TXT2");
    EXPECT_EQ(f.byBytes260[0], 120);
    EXPECT_EQ(f.byRes324[0], 0);

    Answer(0x40201, {});
    ASSERT_TRUE(DUZ_AZU_ClientSetframeformat_V30(user, &f)) << Error();
    EXPECT_EQ(RequestsOf(0x40201).at(0).body, OldWire());
    EXPECT_TRUE(RequestsOf(0x110081).empty());

    // The adapter refuses a V30 form of another size: nothing is sent.
    f.dwSize = 192;
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_ClientSetframeformat_V30(user, &f));
    EXPECT_EQ(Error(), 6u);
    EXPECT_EQ(CommandsSent(), 0u);
}

// The ATM frame format V30 of a newer device (1908 bytes).
Bytes AtmWire() {
    Bytes w(1908, 0);
    Put32(w, 0, 1908);
    w[4] = 0x01;
    w[5] = 2;  // the host's 1
    PutText(w, 8, "ATM-1");
    w[40] = 0x03, w[41] = 0x02, w[42] = 0x01, w[43] = 0x0A;
    Put16(w, 64, 8080);
    Put32(w, 68, 0x401);
    w[72] = 0x0A, w[73] = 0x0B;
    PutText(w, 112 + 4, "B2-TEXT");
    w[144] = 1;
    Put32(w, 148, 0x01020304);
    Put32(w, 144 + 32 + 36, 0x55);   // F0 position u32 at 36
    Put32(w, 264 + 84 + 4, 0x66);    // F2 head u32
    w[264 + 84 * 11 + 76] = 0x78;    // F12's as-is u32
    Put32(w, 1392 + 80 + 8, 0x77);   // F14 value u32 at 8
    w[1512] = 0x01, w[1519] = 0x80;  // flags 0 and 63
    Put32(w, 1520, 0xCAFEBABE);
    w[1524] = 0xDE, w[1525] = 0xAD, w[1526] = 0xBE, w[1527] = 0xEF;
    w[1536 + 56] = 0x01, w[1537 + 56] = 0x02, w[1538 + 56] = 0x03, w[1539 + 56] = 0x04;
    Put32(w, 1536 + 92 + 4, 0x88);  // F15 value
    Put32(w, 1656 + 92 + 4, 0x99);  // F16 value
    w[1656 + 72] = 0x3C;
    return w;
}

TEST_F(AtmExportsApiTest, AtmV30OnANewerDeviceCarriesTheChannelAndEveryBlock) {
    Bytes wire = AtmWire();
    Put32(wire, 1536 + 64, 0x0BADF00D);  // read from the device, never sent back
    Answer(0x110080, wire);
    auto f = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>();
    ASSERT_TRUE(DUZ_AZU_GetAtmFrameFormat_V30(user, 3, f.get())) << Error();
    EXPECT_EQ(RequestsOf(0x110080).at(0).body, Bytes({0, 0, 0, 3}));
    EXPECT_EQ(f->dwSize, 2084u);
    EXPECT_EQ(f->byValue4, 1);
    EXPECT_EQ(f->byCode, 1);
    EXPECT_EQ(Text(f->byName), "ATM-1");
    EXPECT_STREQ(f->struTerminal.sIpV4, "10.1.2.3");
    EXPECT_EQ(f->wTerminalPort, 8080);
    EXPECT_EQ(f->dwWordW, 0x401u);
    EXPECT_EQ(f->struBlock1.byValue1, 0x0B);
    EXPECT_EQ(Text(f->struBlock2.byBytes4), "B2-TEXT");
    EXPECT_EQ(f->struField0.struHead.dwValue4, 0x01020304u);
    EXPECT_EQ(f->struField0.struPosition.dwValue36, 0x55u);
    EXPECT_EQ(f->struFields1[1].struHead.dwValue4, 0x66u);
    EXPECT_EQ(f->struFields1[11].dwValue76 & 0xFF, 0x78u);
    EXPECT_EQ(f->struField14.struValue.dwValue8, 0x77u);
    EXPECT_EQ(f->byFlags[0], 1);
    EXPECT_EQ(f->byFlags[1], 0);
    EXPECT_EQ(f->byFlags[63], 1);
    EXPECT_EQ(f->dwValue1696, 0xCAFEBABEu);
    EXPECT_EQ(f->byBytes1700[0], 0xDE);
    EXPECT_EQ(f->byBytes1700[3], 0xEF);
    EXPECT_EQ(f->struField15.dwValue56, 0x04030201u);
    EXPECT_EQ(f->struField15.dwValue64, 0x0BADF00Du);
    EXPECT_EQ(f->struField15.struValue.dwValue4, 0x88u);
    EXPECT_EQ(f->struField16.struValue.dwValue4, 0x99u);
    EXPECT_EQ(f->struField16.byValue72, 0x3C);

    Answer(0x110081, {});
    ASSERT_TRUE(DUZ_AZU_SetAtmFrameFormat_V30(user, 3, f.get())) << Error();
    EXPECT_EQ(RequestsOf(0x110081).at(0).body, Cat({0, 0, 0, 3}, AtmWire()));

    // The code byte: 1 and 2 change places, other values pass.
    const std::pair<std::uint8_t, std::uint8_t> codes[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};
    for (const auto& [host, onWire] : codes) {
        device.ClearRequests();
        f->byCode = host;
        ASSERT_TRUE(DUZ_AZU_SetAtmFrameFormat_V30(user, 3, f.get()));
        EXPECT_EQ(RequestsOf(0x110081).at(0).body.at(4 + 5), onWire) << int{host};
    }

    for (const std::size_t size : {1907u, 1909u}) {
        Bytes reply = AtmWire();
        reply.resize(size);
        Answer(0x110080, reply);
        EXPECT_FALSE(DUZ_AZU_GetAtmFrameFormat_V30(user, 3, f.get()));
        EXPECT_EQ(Error(), 6u);
    }
}

TEST_F(AtmExportsApiTest, AtmV30OnAnOlderDeviceReadsThePortApart) {
    Relogin(kOlderVersion);
    Answer(0x40200, OldWire());
    Answer(0x20A06, {0x1F, 0x90, 0x00, 0x00});
    auto f = std::make_unique<DUZ_AZU_ATM_FRAMEFORMAT_V30>();
    std::memset(f.get(), 0x5A, sizeof *f);
    ASSERT_TRUE(DUZ_AZU_GetAtmFrameFormat_V30(user, 3, f.get())) << Error();
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{0x40200, 0x20A06}));
    EXPECT_TRUE(RequestsOf(0x40200).at(0).body.empty());
    EXPECT_EQ(f->dwSize, 2084u);
    EXPECT_EQ(f->byValue4, 1);
    EXPECT_EQ(f->byCode, 7);
    EXPECT_STREQ(f->struTerminal.sIpV4, "10.1.2.3");
    EXPECT_EQ(f->wTerminalPort, 0x1F90);
    EXPECT_EQ(f->dwWordW, 0xA1A2A3A4u);
    EXPECT_EQ(f->struBlock2.byValue0, 1);
    EXPECT_EQ(f->struBlock2.byValue2, 0x22);
    EXPECT_EQ(Text(f->struBlock2.byBytes4), "TEXT-T1");
    const DUZ_AZU_ATM_FIELD_A& first = f->struField0;
    EXPECT_EQ(first.struHead.byValue0, 1);
    EXPECT_EQ(first.struHead.dwValue4, 0xE2u);       // G
    EXPECT_EQ(first.struPosition.byValue0, 2);       // F above 0
    EXPECT_EQ(first.struPosition.dwValue4, 0xE3u);   // H
    EXPECT_EQ(first.struPosition.dwValue32, 0xE0u);  // E
    EXPECT_EQ(first.struPosition.dwValue36, 0xE1u);  // F
    for (const auto& field : f->struFields1) {
        EXPECT_EQ(field.struHead.byValue0, 1);
        EXPECT_EQ(field.struHead.dwValue4, 0xE4u);  // I
    }
    EXPECT_EQ(Text(f->struFields1[4].byBytes52), "");
    EXPECT_EQ(Text(f->struFields1[5].byBytes52), "TXT0");
    EXPECT_EQ(Text(f->struFields1[9].byBytes52), "TXT4");
    EXPECT_EQ(Text(f->struFields1[10].byBytes52), "");
    EXPECT_EQ(f->struBlock1.byValue0, 0xFF);
    EXPECT_EQ(f->struField13.struPosition.byValue0, 0xFF);
    EXPECT_EQ(f->struField14.struPosition.byValue0, 0xFF);
    EXPECT_EQ(f->byBytes1700[0], 0xFF);
    EXPECT_EQ(f->byBytes1700[1], 0x00);

    // The port first, then the older form; what the ATM form does not hold goes out zero.
    Answer(0x20A07, {});
    Answer(0x40201, {});
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_SetAtmFrameFormat_V30(user, 3, f.get())) << Error();
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{0x20A07, 0x40201}));
    EXPECT_EQ(RequestsOf(0x20A07).at(0).body, Bytes({0x1F, 0x90, 0x00, 0x00}));
    EXPECT_EQ(RequestsOf(0x40201).at(0).body, OldWire(false));

    // Word W 1025 leaves word A as it was: zero in the fresh older form.
    device.ClearRequests();
    f->dwWordW = 1025;
    ASSERT_TRUE(DUZ_AZU_SetAtmFrameFormat_V30(user, 3, f.get())) << Error();
    Bytes keptA = OldWire(false);
    Put32(keptA, 12, 0);
    EXPECT_EQ(RequestsOf(0x40201).at(0).body, keptA);

    // A refused port write sends nothing more.
    Answer(0x20A07, {}, kNotSupportedStatus);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_SetAtmFrameFormat_V30(user, 3, f.get()));
    EXPECT_EQ(Error(), 23u);
    EXPECT_TRUE(RequestsOf(0x40201).empty());

    // A failed or short port read leaves the port as converted and still succeeds.
    for (const std::uint32_t status : {kNotSupportedStatus, 1u}) {
        Answer(0x20A06, status == 1 ? Bytes{0x1F, 0x90} : Bytes{}, status);
        ASSERT_TRUE(DUZ_AZU_GetAtmFrameFormat_V30(user, 3, f.get())) << status;
        EXPECT_EQ(Error(), 0u);
        EXPECT_EQ(f->wTerminalPort, 0);
    }
}

TEST_F(AtmExportsApiTest, ProtocolListFromANewerDeviceConvertsEveryEntry) {
    Bytes w(36920, 0);
    Put32(w, 0, 36920);
    Put32(w, 4, 7);
    PutText(w, 8, "P7");
    Put32(w, 4 + 9216 + 255 * 36, 9);
    PutText(w, 4 + 9216 + 255 * 36 + 4, "P9");
    Put32(w, 4 + 3 * 9216, 10);
    Put32(w, 36868, 11);
    PutText(w, 36872, "P11");
    Put32(w, 36904, 3);  // counts 3, 0, 0, 0
    Answer(0x110082, w);
    auto list = std::make_unique<DUZ_AZU_ATM_PROTOCOL_LIST>();
    ASSERT_TRUE(DUZ_AZU_GetAtmProtocol(user, list.get())) << Error();
    EXPECT_TRUE(RequestsOf(0x110082).at(0).body.empty());
    EXPECT_EQ(list->dwSize, 36920u);
    EXPECT_EQ(list->struTable[0].dwCount, 3u);
    EXPECT_EQ(list->struTable[1].dwCount, 0u);
    EXPECT_EQ(list->struTable[0].struProtocol[0].dwCode, 7u);
    EXPECT_EQ(Text(list->struTable[0].struProtocol[0].byName), "P7");
    EXPECT_EQ(list->struTable[1].struProtocol[255].dwCode, 9u);
    EXPECT_EQ(Text(list->struTable[1].struProtocol[255].byName), "P9");
    EXPECT_EQ(list->struTable[3].struProtocol[0].dwCode, 10u);
    EXPECT_EQ(list->struFurther.dwCode, 11u);
    EXPECT_EQ(Text(list->struFurther.byName), "P11");

    w.pop_back();
    Answer(0x110082, w);
    EXPECT_FALSE(DUZ_AZU_GetAtmProtocol(user, list.get()));
    EXPECT_EQ(Error(), 6u);
}

TEST_F(AtmExportsApiTest, ProtocolListOfAnOlderDeviceIsBuiltInWithoutAnExchange) {
    Relogin(kOlderVersion);
    auto list = std::make_unique<DUZ_AZU_ATM_PROTOCOL_LIST>();
    std::memset(list.get(), 0x5A, sizeof *list);
    ASSERT_TRUE(DUZ_AZU_GetAtmProtocol(user, list.get())) << Error();
    EXPECT_EQ(CommandsSent(), 0u);
    EXPECT_EQ(list->dwSize, 36920u);
    EXPECT_EQ(list->struTable[0].dwCount, 1u);
    EXPECT_EQ(list->struTable[0].struProtocol[0].dwCode, 1025u);
    EXPECT_EQ(Text(list->struTable[0].struProtocol[0].byName), "Custom");
    EXPECT_EQ(list->struTable[0].struProtocol[1].dwCode, 0u);
    EXPECT_EQ(list->struTable[1].dwCount, 25u);
    const DUZ_AZU_ATM_PROTOCOL* table = list->struTable[1].struProtocol;
    EXPECT_EQ(Text(table[0].byName), "NCR");
    EXPECT_EQ(table[24].dwCode, 24u);
    EXPECT_EQ(table[25].dwCode, 25u);
    EXPECT_EQ(Text(table[25].byName), "ZK_NCR");
    EXPECT_EQ(table[26].dwCode, 26u);
    EXPECT_EQ(Text(table[26].byName), "ZK AdjustTime");
    EXPECT_EQ(table[27].dwCode, 0u);
    EXPECT_EQ(Text(table[27].byName), "");
    // The Chinese names in the GBK code page.
    EXPECT_EQ(Text(table[10].byName), "\xE2\xF9\xBB\xAF");
    EXPECT_EQ(Text(table[20].byName), "\xC7\xE0\xBA\xFE\xCC\xA9\xC0\xFB\xCC\xD8");
    EXPECT_EQ(list->struTable[2].dwCount, 0u);
    EXPECT_EQ(list->struTable[3].dwCount, 0u);
    EXPECT_EQ(list->struFurther.dwCode, 0u);
}

TEST_F(AtmExportsApiTest, NullRecordsGive17AndSendNothing) {
    EXPECT_FALSE(DUZ_AZU_ClientGetframeformat(user, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_ClientSetframeformat(user, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_ClientGetframeformat_V30(user, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_ClientSetframeformat_V30(user, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_GetAtmFrameFormat_V30(user, 1, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_SetAtmFrameFormat_V30(user, 1, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_FALSE(DUZ_AZU_GetAtmProtocol(user, nullptr));
    EXPECT_EQ(Error(), 17u);
    EXPECT_EQ(CommandsSent(), 0u);
    DUZ_AZU_FRAMEFORMAT f{};
    EXPECT_FALSE(DUZ_AZU_ClientGetframeformat(user + 1, &f));
    EXPECT_EQ(Error(), 47u);
}

}  // namespace

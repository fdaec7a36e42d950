// The inquest recorder exports against the simulated device, with hand-written records.
#include "ControlFixture.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace controltest;
using InquestApiTest = LoggedInTest;

TEST_F(InquestApiTest, SchemeBothWays) {
    Bytes wire(368, 0);
    Put32(wire, 0, 368);
    Put32(wire, 4, 0x01020304);
    Put32(wire, 8 + 63 * 4, 0x0A0B0C0D);
    Put32(wire, 264, 7);
    std::memset(wire.data() + 268, 0xEE, 24);  // not carried
    Put32(wire, 300, 9);
    std::memset(wire.data() + 304, 's', 64);
    Reply(0x20C00, wire);
    DUZ_AZU_INQUEST_CDRW_SCHEME scheme;
    ASSERT_TRUE(DUZ_AZU_InquestGetCDRWScheme(user, &scheme)) << Error();
    EXPECT_EQ(scheme.dwSize, 368u);
    EXPECT_EQ(scheme.dwValue4, 0x01020304u);
    EXPECT_EQ(scheme.dwValue8[63], 0x0A0B0C0Du);
    EXPECT_EQ(scheme.dwValue264, 7u);
    EXPECT_EQ(scheme.byRes268[0], 0);
    EXPECT_EQ(scheme.dwValue292[2], 9u);
    EXPECT_EQ(scheme.byBytes304[63], 's');
    ASSERT_TRUE(DUZ_AZU_InquestSetCDRWScheme(user, &scheme)) << Error();
    EXPECT_EQ(Last().command, 0x20C01u);
    std::memset(wire.data() + 268, 0, 24);
    EXPECT_EQ(Last().body, wire);

    Bytes shortWire(wire.begin(), wire.end() - 1);
    Reply(0x20C00, shortWire);
    EXPECT_FALSE(DUZ_AZU_InquestGetCDRWScheme(user, &scheme));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(InquestApiTest, FileListsAndTheirCounts) {
    DUZ_AZU_INQUEST_FILES files{};
    files.dwFileNum = 2;
    std::strcpy(files.struFile[0].sFileName, "room1_0001.mp4");
    files.struFile[0].dwValue36 = 0x11;
    files.struFile[19].dwValue36 = 0x22;  // every record travels
    files.dwValue808 = 5;
    Bytes wire(812, 0);
    Put32(wire, 0, 2);
    std::memcpy(wire.data() + 4, "room1_0001.mp4", 14);
    Put32(wire, 4 + 36, 0x11);
    Put32(wire, 4 + 19 * 40 + 36, 0x22);
    Put32(wire, 808, 5);
    ASSERT_TRUE(DUZ_AZU_InquestDeleteFile(user, &files)) << Error();
    EXPECT_EQ(Last().command, 0x30D0Au);
    EXPECT_EQ(Last().body, wire);
    ASSERT_TRUE(DUZ_AZU_InquestCDWByFile(user, &files)) << Error();
    EXPECT_EQ(Last().command, 0x30D0Bu);
    EXPECT_EQ(Last().body, wire);

    device.ClearRequests();
    for (DWORD count : {0u, 21u, 0xFFFFFFFFu}) {
        files.dwFileNum = count;
        EXPECT_FALSE(DUZ_AZU_InquestDeleteFile(user, &files));
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
        EXPECT_FALSE(DUZ_AZU_InquestCDWByFile(user, &files));
    }
    EXPECT_EQ(Last().command, 0u);
}

TEST_F(InquestApiTest, StatesAndWords) {
    Bytes state(124, 0xEE);
    Put32(state, 0, 1);
    for (int i = 0; i < 4; ++i) {
        Put32(state, 4 + i * 24, 0x100u + i);
        Put32(state, 8 + i * 24, 0x200u + i);
    }
    Reply(0x30D0D, state);
    DUZ_AZU_INQUEST_CDW_STATUS cdw;
    std::memset(&cdw, 0x55, sizeof cdw);
    ASSERT_TRUE(DUZ_AZU_InquestGetCDWState(user, &cdw)) << Error();
    EXPECT_EQ(cdw.dwValue0, 1u);
    EXPECT_EQ(cdw.struWriter[3].dwValue0, 0x103u);
    EXPECT_EQ(cdw.struWriter[3].dwValue4, 0x203u);
    EXPECT_EQ(cdw.struWriter[3].byRes8[0], 0);  // not carried, zero
    EXPECT_EQ(cdw.byRes100[23], 0);

    Bytes pip{1, 2, 3, 0xEE, 4, 0xEE, 0xEE, 0xEE, 0x01, 0x02, 0x03, 0x04};
    pip.resize(28, 0);
    pip[20] = 9;
    pip[26] = 0x0A;
    pip[27] = 0x0B;
    Reply(0x30D0E, pip);
    DUZ_AZU_INQUEST_PIP_STATUS status;
    ASSERT_TRUE(DUZ_AZU_InquestGetPIPStatus(user, &status)) << Error();
    EXPECT_EQ(status.byValue2, 3);
    EXPECT_EQ(status.struEntry[0].byValue0, 4);
    EXPECT_EQ(status.struEntry[0].wValue4, 0x0102);
    EXPECT_EQ(status.struEntry[0].wValue6, 0x0304);
    EXPECT_EQ(status.struEntry[2].byValue0, 9);
    EXPECT_EQ(status.struEntry[2].wValue6, 0x0A0B);
    ASSERT_TRUE(DUZ_AZU_InquestSetPIPStatus(user, &status)) << Error();
    pip[3] = pip[5] = pip[6] = pip[7] = 0;
    EXPECT_EQ(Last().body, pip);

    // The disc-writing word goes as it lies in memory.
    ASSERT_TRUE(DUZ_AZU_InquestStartCDW(user, 1));
    Bytes raw(4);
    const DWORD one = 1;
    std::memcpy(raw.data(), &one, 4);
    EXPECT_EQ(Last().command, 0x30D03u);
    EXPECT_EQ(Last().body, raw);
    ASSERT_TRUE(DUZ_AZU_InquestStopCDW(user, 1));
    EXPECT_EQ(Last().command, 0x30D04u);
    EXPECT_EQ(Last().body, raw);

    ASSERT_TRUE(DUZ_AZU_InquestStreamEncrypt(user, 2, 1));
    EXPECT_EQ(Last().body, Be32({2, 1}));
    Reply(0x30E12, Be32({0x01020304}));
    DWORD word = 0;
    ASSERT_TRUE(DUZ_AZU_InquestGetEncryptState(user, 2, &word));
    EXPECT_EQ(Last().body, Be32({2}));
    EXPECT_EQ(word, 0x01020304u);
    Reply(0x30E13, Be32({6}));
    ASSERT_TRUE(DUZ_AZU_InquestCheckSecretKey(user, &word));
    EXPECT_EQ(word, 6u);

    DUZ_AZU_INQUEST_SECRET_KEY key;
    std::memcpy(key.sSecretKey, "0123456789abcdef", 16);
    ASSERT_TRUE(DUZ_AZU_InquestSetSecretKey(user, &key));
    Bytes keyWire(80, 0);
    std::memcpy(keyWire.data(), "0123456789abcdef", 16);
    EXPECT_EQ(Last().command, 0x30E14u);
    EXPECT_EQ(Last().body, keyWire);

    device.ClearRequests();
    const std::function<BOOL()> nulls[] = {
        [&] { return DUZ_AZU_InquestGetCDRWScheme(user, nullptr); },
        [&] { return DUZ_AZU_InquestSetCDRWScheme(user, nullptr); },
        [&] { return DUZ_AZU_InquestDeleteFile(user, nullptr); },
        [&] { return DUZ_AZU_InquestGetCDWState(user, nullptr); },
        [&] { return DUZ_AZU_InquestGetPIPStatus(user, nullptr); },
        [&] { return DUZ_AZU_InquestSetPIPStatus(user, nullptr); },
        [&] { return DUZ_AZU_InquestCheckSecretKey(user, nullptr); },
        [&] { return DUZ_AZU_InquestSetSecretKey(user, nullptr); },
        [&] { return DUZ_AZU_InquestGetEncryptState(user, 1, nullptr); },
    };
    for (const auto& call : nulls) {
        EXPECT_FALSE(call());
        EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    }
    EXPECT_EQ(Last().command, 0u);
}

// An answer word is the reply's first four bytes, big-endian, a shorter reply padded with zeros.
TEST_F(InquestApiTest, AnswerWordsOfAnyLength) {
    struct Case {
        Bytes reply;
        DWORD word;
    };
    const Case cases[] = {
        {{}, 0},
        {{0x01}, 0x01000000},
        {{0x01, 0x02, 0x03}, 0x01020300},
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}, 0x01020304},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.size());
        Reply(0x30E13, c.reply);
        Reply(0x30E12, c.reply);
        DWORD word = 0x77777777;
        ASSERT_TRUE(DUZ_AZU_InquestCheckSecretKey(user, &word)) << Error();
        EXPECT_TRUE(Last().body.empty());
        EXPECT_EQ(word, c.word);
        word = 0x77777777;
        ASSERT_TRUE(DUZ_AZU_InquestGetEncryptState(user, 0x0102, &word)) << Error();
        EXPECT_EQ(Last().body, Be32({0x0102}));
        EXPECT_EQ(word, c.word);
    }
    Reply(0x30E12, {}, 23);
    DWORD word = 0;
    EXPECT_FALSE(DUZ_AZU_InquestGetEncryptState(user, 1, &word));
    EXPECT_NE(Error(), 0u);
}

}  // namespace

// The ability export and the disk list against the simulated device: lists written by hand.
#include "ConfigFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using simdev::Bytes;

// Writes the most significant byte first, as the device sends its words: 0x01020304 becomes 01 02
// 03 04.
void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

// A device item: value, 32-byte name, second value, 12 bytes of 0xEE.
void Item(Bytes& b, std::uint32_t value, const std::string& name, std::uint32_t second = 0) {
    // An item takes 4 + 32 + 4 + 12 = 52 bytes. The name is padded with zeros and must not exceed
    // 32 characters, or the copy runs past its field. The 0xEE filler makes it visible if the
    // trailing bytes are ever carried over.
    Be32(b, value);
    Bytes n(32, 0);
    std::memcpy(n.data(), name.data(), name.size());
    b.insert(b.end(), n.begin(), n.end());
    Be32(b, second);
    b.insert(b.end(), 12, 0xEE);
}

// An entry of type, two flag bytes and 30 more, then m items named by their number.
void Entry(Bytes& b, std::uint32_t type, std::uint32_t m, std::uint8_t flag0 = 0, std::uint8_t flag1 = 0) {
    // The head is 4 + 2 + 30 + 4 = 40 bytes, so an entry with m items takes 40 + 52 * m. Item i
    // gets value i and second value 1000 + i, which lets a test tell from any item where it was
    // read.
    Be32(b, type);
    b.push_back(flag0);
    b.push_back(flag1);
    b.insert(b.end(), 30, 0x99);
    Be32(b, m);
    for (std::uint32_t i = 0; i < m; ++i) Item(b, i, "item" + std::to_string(i), 1000 + i);
}

// Entry types count up from 0x10, so a list of 13 runs from 0x10 to 0x1c and a shifted or dropped
// entry shows in its type.
Bytes List(std::uint32_t n, std::uint32_t m) {
    Bytes b;
    Be32(b, n);
    for (std::uint32_t e = 0; e < n; ++e) Entry(b, 0x10 + e, m);
    return b;
}

class AbilityExportTest : public ConfigFixture {
protected:
    static DWORD Error() { return DUZ_AZU_GetLastError(); }
    // The word lies in the input in host order with four zero bytes behind it. inLength is passed
    // on as given, so a test can claim less than the word needs, but it must not exceed the 8
    // bytes of the array.
    BOOL Ability(DWORD type, void* out, DWORD size, DWORD in = 0x01020304, DWORD inLength = 8) {
        unsigned char input[8] = {};
        std::memcpy(input, &in, sizeof in);
        return DUZ_AZU_GetDeviceAbility(user, type, input, inLength, out, size);
    }
    // The two lists take about 160 and 850 KB, so they live on the heap.
    std::unique_ptr<DUZ_AZU_ABILITY_LIST> shortList = std::make_unique<DUZ_AZU_ABILITY_LIST>();
    std::unique_ptr<DUZ_AZU_ABILITY_LIST_LONG> longList = std::make_unique<DUZ_AZU_ABILITY_LIST_LONG>();
};

TEST_F(AbilityExportTest, ListKeepsTwelveEntriesAndSaysSo) {
    // One entry more than the short list can hold: the call still succeeds, and the count tells
    // how many were kept. The twelfth has type 0x10 + 11 = 0x1b.
    Answer(0x1110d0, List(13, 2));
    ASSERT_TRUE(Ability(0x400, shortList.get(), sizeof *shortList)) << Error();
    // A host entry is 40 + 256 * 52 = 13352 bytes, and twelve of them behind the size and count
    // words give 8 + 12 * 13352 = 160232.
    EXPECT_EQ(shortList->dwSize, 160232u);
    EXPECT_EQ(shortList->dwCount, 12u);
    EXPECT_EQ(shortList->struEntry[11].dwType, 0x1bu);
    EXPECT_EQ(shortList->struEntry[0].dwItemCount, 2u);
    EXPECT_EQ(shortList->struEntry[0].byFlags[0], 0);  // the 12-entry list carries no flags
    const DUZ_AZU_ABILITY_ITEM& item = shortList->struEntry[3].struItem[1];
    EXPECT_EQ(item.dwValue, 1u);
    EXPECT_STREQ(item.sName, "item1");
    EXPECT_EQ(item.dwValue36, 1001u);
    // The device sent 0xEE here, so a zero shows that the item's last 12 bytes are not copied.
    EXPECT_EQ(item.byRes40[0], 0);
    // The first input word in network order, the rest of dwInLength zero.
    const auto requests = RequestsOf(0x1110d0);
    ASSERT_EQ(requests.size(), 1u);
    Bytes body;
    Be32(body, 0x01020304);
    body.insert(body.end(), 4, 0);
    EXPECT_EQ(requests[0].body, body);
}

TEST_F(AbilityExportTest, ListsZeroTheWholeBufferTheCallerGave) {
    // A buffer larger than the list: what lies behind it is zeroed too, on both roads to the list.
    constexpr std::size_t kTail = 16;
    struct Case {
        DWORD type;
        std::uint32_t refused;  // the command that answers 13 first, or 0
        std::size_t listSize;
    };
    const Case cases[] = {
        {0x400, 0, sizeof(DUZ_AZU_ABILITY_LIST)},
        {0x403, 0, sizeof(DUZ_AZU_ABILITY_LIST_LONG)},
        {0x403, 0x1110f2, sizeof(DUZ_AZU_ABILITY_LIST_LONG)},
    };
    for (const Case& c : cases) {
        Answer(0x1110d0, List(1, 1));
        Answer(0x1110f2, List(1, 1));
        // This replaces the list just set for the same command, so type 0x403 has to get its list
        // through 0x1110d0 instead.
        if (c.refused != 0) Answer(c.refused, {}, 13);
        // The 0x55 filling tells bytes that were zeroed from bytes that were never written.
        std::vector<unsigned char> out(c.listSize + kTail, 0x55);
        ASSERT_TRUE(Ability(c.type, out.data(), static_cast<DWORD>(out.size()))) << c.type << " " << Error();
        EXPECT_EQ(Bytes(out.end() - kTail, out.end()), Bytes(kTail, 0)) << c.type << " " << c.refused;
        // Offset 8 follows the size and count words and is the low byte of the type on a
        // little-endian host.
        EXPECT_EQ(out[8], 0x10) << c.type;  // the entry type of the one entry
    }
}

TEST_F(AbilityExportTest, ItemsBeyondTheFormAndShortRepliesAreCut) {
    Bytes reply;
    Be32(reply, 2);
    // One item more than an entry holds. The surplus item is dropped, but its 52 bytes must still
    // be stepped over, or the second entry would be read from the middle of it.
    Entry(reply, 7, 257);
    Be32(reply, 8);  // the second entry breaks off inside its third item
    // These 32 bytes stand for the two flag bytes and the 30 behind them.
    reply.insert(reply.end(), 32, 0);
    // Five items are announced, but two whole ones and 30 of the third's 52 bytes follow. The
    // count handed out is that of the whole items, 2.
    Be32(reply, 5);
    // This spelling is replaced on the way to the caller, and only as a whole name: the next item
    // has one letter more and comes through as sent.
    Item(reply, 0, "Sub Sremeam");
    Item(reply, 1, "Sub Sremeamx");
    reply.insert(reply.end(), 30, 0);
    Answer(0x1110f1, reply);
    ASSERT_TRUE(Ability(0x410, shortList.get(), sizeof *shortList)) << Error();
    EXPECT_EQ(shortList->dwCount, 2u);
    EXPECT_EQ(shortList->struEntry[0].dwItemCount, 256u);
    EXPECT_STREQ(shortList->struEntry[0].struItem[255].sName, "item255");
    EXPECT_EQ(shortList->struEntry[1].dwType, 8u);
    EXPECT_EQ(shortList->struEntry[1].dwItemCount, 2u);
    EXPECT_STREQ(shortList->struEntry[1].struItem[0].sName, "Sub Stream");
    EXPECT_STREQ(shortList->struEntry[1].struItem[1].sName, "Sub Sremeamx");
    // 0x410 sends its type word before the input.
    const auto requests = RequestsOf(0x1110f1);
    ASSERT_EQ(requests.size(), 1u);
    // The type word takes 4 bytes and the input 8, hence a body of 12. Type 0x400 above sends its
    // input without such a word.
    EXPECT_EQ(Bytes(requests[0].body.begin(), requests[0].body.begin() + 4), (Bytes{0, 0, 0x04, 0x10}));
    EXPECT_EQ(requests[0].body.size(), 12u);
}

TEST_F(AbilityExportTest, LongListCarriesFlagBytes) {
    Bytes reply;
    Be32(reply, 1);
    // The two flags differ from each other and from the 0x99 behind them. Byte 2 comes back zero,
    // so the copy stops after the second flag.
    Entry(reply, 3, 1, 0xA1, 0xB2);
    Answer(0x1110f2, reply);
    ASSERT_TRUE(Ability(0x403, longList.get(), sizeof *longList)) << Error();
    // This form holds 64 entries of the same 13352 bytes: 8 + 64 * 13352 = 854536.
    EXPECT_EQ(longList->dwSize, 854536u);
    EXPECT_EQ(longList->dwCount, 1u);
    EXPECT_EQ(longList->struEntry[0].byFlags[0], 0xA1);
    EXPECT_EQ(longList->struEntry[0].byFlags[1], 0xB2);
    EXPECT_EQ(longList->struEntry[0].byFlags[2], 0);
}

TEST_F(AbilityExportTest, ShortBuffersAndMissingInputSendNothing) {
    // Each call breaks one precondition, and the command count at the end proves that the checks
    // come before any request. The sizes are one byte short, so a test for less than or equal
    // would be caught too.
    EXPECT_FALSE(Ability(0x400, shortList.get(), sizeof *shortList - 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(Ability(0x403, longList.get(), sizeof *longList - 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // Three bytes of input cannot hold the 4-byte word that the list types send.
    EXPECT_FALSE(Ability(0x402, shortList.get(), sizeof *shortList, 1, 3));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_GetDeviceAbility(user, 0x400, nullptr, 8, shortList.get(), sizeof *shortList));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(Ability(0x401, shortList.get(), sizeof *shortList));  // 8 bytes: no room for its structure
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // A type without a structure of its own still needs an input pointer when a length is given.
    EXPECT_FALSE(DUZ_AZU_GetDeviceAbility(user, 0x777, nullptr, 4, shortList.get(), 16));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    DUZ_AZU_DECODER_ABILITY_0x211 block{};
    EXPECT_FALSE(Ability(0x211, &block, sizeof block - 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    DUZ_AZU_ABILITY_0x300 small{};
    EXPECT_FALSE(Ability(0x300, &small, sizeof small - 1));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(CommandsSent(), 0u);
}

TEST_F(AbilityExportTest, DecoderBlocksGoThroughTheirConverters) {
    Bytes reply;
    // Seven words in wire order. The fifth is 0x44000000 because its first byte alone is used, and
    // that byte is the top one on the wire.
    for (std::uint32_t w : {0u, 0x11u, 0x22u, 0x33u, 0x44000000u, 5u, 0x80000000u}) Be32(reply, w);
    Answer(0x11000, reply);
    DUZ_AZU_DECODER_ABILITY_0x211 block{};
    ASSERT_TRUE(Ability(0x211, &block, sizeof block)) << Error();
    EXPECT_EQ(block.dwSize, 144u);
    EXPECT_EQ(block.dwWord4, 0x11u);
    EXPECT_EQ(block.dwWord12, 0x33u);
    EXPECT_EQ(block.byByte16, 0x44);
    // A flag word is spread over bytes, bit n into element n: 5 has bits 0 and 2 set, so elements
    // 0 and 2 are 1 and element 1 is 0. In the last word, 0x80000000, bit 31 sets element 31.
    EXPECT_EQ(block.byFlags20[0], 1);
    EXPECT_EQ(block.byFlags20[1], 0);
    EXPECT_EQ(block.byFlags20[2], 1);
    EXPECT_EQ(block.byFlags52[31], 1);
    const auto requests = RequestsOf(0x11000);
    ASSERT_EQ(requests.size(), 1u);
    // Several ability types share command 0x11000, and the leading type word tells the device
    // which one is asked for.
    EXPECT_EQ(Bytes(requests[0].body.begin(), requests[0].body.begin() + 4), (Bytes{0, 0, 0x02, 0x11}));

    Answer(0x11000, Bytes(100, 0));  // shorter than the 0x200 block
    DUZ_AZU_DECODER_ABILITY decoder{};
    EXPECT_FALSE(Ability(0x200, &decoder, sizeof decoder));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST_F(AbilityExportTest, Types300And500CopyTheirBytesBehindTheSizeWord) {
    // 0x300: length word 40 (not looked at), bytes 4-10 kept, the rest not carried.
    Bytes reply(40, 0xEE);
    // The word says 41 while the reply has 40 bytes, and the call succeeds all the same.
    reply[0] = 0, reply[1] = 0, reply[2] = 0, reply[3] = 41;
    for (int i = 0; i < 7; ++i) reply[4 + i] = static_cast<std::uint8_t>(0x10 + i);
    Answer(0x11000, reply);
    DUZ_AZU_ABILITY_0x300 small;
    // With 0x55 underneath, the zeros expected in the reserved bytes must have been written by the
    // call; the reply holds 0xEE there.
    std::memset(&small, 0x55, sizeof small);
    ASSERT_TRUE(Ability(0x300, &small, sizeof small)) << Error();
    EXPECT_EQ(small.dwSize, 40u);
    EXPECT_EQ(small.byBytes4[0], 0x10);
    EXPECT_EQ(small.byBytes4[6], 0x16);
    EXPECT_EQ(small.byRes11[0], 0);
    EXPECT_EQ(small.byRes11[28], 0);
    const auto requests = RequestsOf(0x11000);
    ASSERT_EQ(requests.size(), 1u);
    // Here the input follows the type word byte for byte, so 0x01020304 goes out in host order as
    // 4 3 2 1. The list types turn the same word into network order.
    EXPECT_EQ(requests[0].body, (Bytes{0, 0, 0x03, 0x00, 4, 3, 2, 1, 0, 0, 0, 0}));

    // 0x500: the 26 words after the length word as they stand.
    reply.assign(108, 0);
    reply[3] = 108;
    reply[4] = 0x12, reply[5] = 0x34, reply[107] = 0x9A;
    Answer(0x11000, reply);
    DUZ_AZU_ABILITY_0x500 large;
    std::memset(&large, 0x55, sizeof large);
    ASSERT_TRUE(Ability(0x500, &large, sizeof large)) << Error();
    EXPECT_EQ(large.dwSize, 108u);
    EXPECT_EQ(large.byWords4[0], 0x12);
    EXPECT_EQ(large.byWords4[1], 0x34);
    EXPECT_EQ(large.byWords4[2], 0);
    // Byte 107 of the reply is the last one: the 4 bytes of the length word come off, which leaves
    // index 103.
    EXPECT_EQ(large.byWords4[103], 0x9A);

    reply.pop_back();  // one byte short of the block: 6, the caller's record untouched
    Answer(0x11000, reply);
    // The 1 is a mark: it survives only if the refused call writes nothing to the size word.
    large.dwSize = 1;
    EXPECT_FALSE(Ability(0x500, &large, sizeof large));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(large.dwSize, 1u);
}

TEST_F(AbilityExportTest, OlderDevicesAreAnsweredLocally) {
    // Both statuses lead to the built-in lists, so each goes through the same checks.
    for (std::uint32_t status : {13u, 57u}) {
        Answer(0x1110d0, {}, status);
        std::memset(shortList.get(), 0x55, sizeof *shortList);
        ASSERT_TRUE(Ability(0x400, shortList.get(), sizeof *shortList)) << status;
        // The device refused the command, yet the caller sees a success and no error left behind.
        EXPECT_EQ(Error(), 0u);
        EXPECT_EQ(shortList->dwSize, 160232u);
        EXPECT_EQ(shortList->dwCount, 7u);
        EXPECT_EQ(shortList->struEntry[0].dwItemCount, 3u);
        EXPECT_STREQ(shortList->struEntry[0].struItem[0].sName, "Main Stream");
        for (int b = 1; b <= 3; ++b) {
            EXPECT_EQ(shortList->struEntry[b].dwType, static_cast<DWORD>(b));
            EXPECT_EQ(shortList->struEntry[b].dwItemCount, 81u);
            EXPECT_STREQ(shortList->struEntry[b].struItem[80].sName, "2144x604");
        }
        // The last item of this entry has all bits set as its value, so it must be compared
        // unsigned.
        EXPECT_EQ(shortList->struEntry[6].struItem[26].dwValue, 0xFFFFFFFFu);
        EXPECT_STREQ(shortList->struEntry[6].struItem[26].sName, "self-define");
        EXPECT_EQ(shortList->struEntry[7].dwType, 0x55555555u);  // what no list names stays

        Answer(0x1110d1, {}, status);
        ASSERT_TRUE(Ability(0x402, shortList.get(), sizeof *shortList)) << status;
        EXPECT_EQ(shortList->dwCount, 1u);
        EXPECT_EQ(shortList->struEntry[0].dwType, 1u);
        EXPECT_EQ(shortList->struEntry[0].dwItemCount, 20u);
        EXPECT_STREQ(shortList->struEntry[0].struItem[19].sName, "1080i");

        Answer(0x1110f2, {}, status);
        // The refusal of 0x1110d0 set at the start of the round still stands, so the short request
        // offers no list either and the built-in one is used.
        ASSERT_TRUE(Ability(0x403, longList.get(), sizeof *longList)) << status;
        EXPECT_EQ(longList->dwSize, 4u);
        EXPECT_EQ(longList->dwCount, 7u);
    }
}

TEST_F(AbilityExportTest, LongListFallsBackToTheShortRequest) {
    Answer(0x1110f2, {}, 13);
    Bytes reply;
    Be32(reply, 13);
    // Flags are set and there is one entry too many for the short form. Although the long list has
    // room for both, the short road drops the flags and stops at twelve entries.
    for (std::uint32_t e = 0; e < 13; ++e) Entry(reply, e, 1, 0xA1, 0xB2);
    Answer(0x1110d0, reply);
    ASSERT_TRUE(Ability(0x403, longList.get(), sizeof *longList)) << Error();
    EXPECT_EQ(longList->dwSize, 854536u);
    EXPECT_EQ(longList->dwCount, 12u);
    EXPECT_EQ(longList->struEntry[0].byFlags[0], 0);
    // The thirteenth entry would have arrived with type 12, so a zero shows that it was cut.
    EXPECT_EQ(longList->struEntry[12].dwType, 0u);
    // One request of each kind: the long one is tried and refused once, then the short one is sent
    // once.
    EXPECT_EQ(RequestsOf(0x1110f2).size(), 1u);
    EXPECT_EQ(RequestsOf(0x1110d0).size(), 1u);
}

TEST_F(AbilityExportTest, EventCompressionListIsReadButNotAnsweredLocally) {
    // The input is a 24-byte head followed by a whole configuration record. The head has a word at
    // 4 and a byte at 8, and the record must carry its own size.
    std::vector<unsigned char> in(24 + sizeof(DUZ_AZU_CMD1040_CFG), 0);
    const DWORD word = 0x0A0B0C0D;
    std::memcpy(in.data() + 4, &word, 4);
    in[8] = 0x42;
    DUZ_AZU_CMD1040_CFG cfg{};
    cfg.dwSize = sizeof cfg;
    std::memcpy(in.data() + 24, &cfg, sizeof cfg);
    Answer(0x111164, {}, 13);
    // Status 13 makes the other list types fall back or answer locally; here it reaches the caller
    // as an error.
    EXPECT_FALSE(DUZ_AZU_GetDeviceAbility(user, 0x401, in.data(), static_cast<DWORD>(in.size()),
                                          shortList.get(), sizeof *shortList));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    const auto requests = RequestsOf(0x111164);
    ASSERT_EQ(requests.size(), 1u);
    const Bytes& body = requests[0].body;
    // The 24-byte head and the record's 116 bytes on the wire make 140, which is also the body's
    // first word.
    ASSERT_EQ(body.size(), 140u);
    // The word at 4 is turned into network order, and the byte at 8 goes as it is.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 9), (Bytes{0, 0, 0, 140, 0x0A, 0x0B, 0x0C, 0x0D, 0x42}));
    EXPECT_EQ(Bytes(body.begin() + 9, body.begin() + 24), Bytes(15, 0));
    EXPECT_EQ(Bytes(body.begin() + 24, body.begin() + 28),
              (Bytes{0, 0, 0, 116}));  // the record's length word

    // A device that serves it answers the 12-entry list.
    Answer(0x111164, List(2, 3));
    ASSERT_TRUE(DUZ_AZU_GetDeviceAbility(user, 0x401, in.data(), static_cast<DWORD>(in.size()),
                                         shortList.get(), sizeof *shortList))
        << Error();
    EXPECT_EQ(shortList->dwSize, 160232u);
    EXPECT_EQ(shortList->dwCount, 2u);
    EXPECT_EQ(shortList->struEntry[1].dwType, 0x11u);
    EXPECT_EQ(shortList->struEntry[1].dwItemCount, 3u);
    EXPECT_STREQ(shortList->struEntry[1].struItem[2].sName, "item2");
}

TEST_F(AbilityExportTest, OtherTypesCopyTheReply) {
    Answer(0x11000, Bytes{1, 2, 3, 4, 5, 6});
    unsigned char out[4];
    unsigned char in[2] = {0xAB, 0xCD};
    // Six bytes arrive for a buffer of four: the reply is cut to the buffer and the call succeeds.
    // Two bytes of input are enough here, as they are passed on without being read as a word.
    ASSERT_TRUE(DUZ_AZU_GetDeviceAbility(user, 0x777, in, 2, out, sizeof out)) << Error();
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{1, 2, 3, 4}));
    const auto requests = RequestsOf(0x11000);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, (Bytes{0, 0, 0x07, 0x77, 0xAB, 0xCD}));
}

TEST_F(AbilityExportTest, DiskListLengthMustMatchItsCount) {
    Bytes reply;
    Be32(reply, 3);
    for (std::uint32_t i = 0; i < 3; ++i) Item(reply, 10 + i, "disk" + std::to_string(i), 7);
    Answer(0x1110e5, reply);
    auto disks = std::make_unique<DUZ_AZU_DISK_LIST>();
    ASSERT_TRUE(DUZ_AZU_GetDiskList(user, disks.get())) << Error();
    EXPECT_EQ(disks->dwSize, 13320u);
    EXPECT_EQ(disks->dwCount, 3u);
    EXPECT_EQ(disks->struDisk[2].dwValue, 12u);
    EXPECT_STREQ(disks->struDisk[2].sName, "disk2");
    EXPECT_EQ(disks->struDisk[2].dwValue36, 7u);
    // The count now says 4 while the reply still holds 4 + 3 * 52 = 160 bytes. Four items would
    // need 212, so the reply is refused as a whole and not shortened.
    reply[3] = 4;
    Answer(0x1110e5, reply);
    EXPECT_FALSE(DUZ_AZU_GetDiskList(user, disks.get()));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));

    // The counts whose records the lists hold, and one more whose length matches all the same.
    for (const std::uint32_t n : {256u, 257u}) {
        Bytes counted;
        Be32(counted, n);
        // With 257 items the length agrees with the count, so it is the capacity of 256 that must
        // refuse it.
        for (std::uint32_t i = 0; i < n; ++i) Item(counted, i, "d");
        Answer(0x1110e5, counted);
        // The size word is set back each round, so its value afterwards tells whether this call
        // wrote the list.
        disks->dwSize = 1;
        EXPECT_EQ(DUZ_AZU_GetDiskList(user, disks.get()), n == 256 ? TRUE : FALSE) << n;
        // The list is reused: the first round stores 256, and the refused second round must leave
        // that number standing.
        EXPECT_EQ(disks->dwCount, 256u) << n;
        EXPECT_EQ(disks->dwSize, n == 256 ? 13320u : 1u) << n;

        Bytes records;
        Be32(records, n);
        // Records of this command take 256 bytes each behind the count word, so 256 of them make
        // 65540 bytes.
        records.resize(4 + std::size_t{n} * 256, 0);
        Answer(0x1110e6, records);
        auto list = std::make_unique<DUZ_AZU_VOXA_INFO_LIST>();
        list->dwSize = 1;
        EXPECT_EQ(DUZ_AZU_GetVoxaInfoList(user, list.get()), n == 256 ? TRUE : FALSE) << n;
        EXPECT_EQ(list->dwSize, n == 256 ? 244748u : 1u) << n;
    }
    // The last call of the loop was the refused one with 257 records, so its error is still set.
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

}  // namespace

namespace {

TEST_F(AbilityExportTest, DiscoveryListReadsAddressesLastPartFirst) {
    Bytes record(256, 0);
    record[0] = 64, record[1] = 1, record[2] = 168, record[3] = 192;  // 192.168.1.64, last part first
    // Unlike the IPv4 address, the 16 bytes of the IPv6 address stand in reading order.
    record[4] = 0xfe, record[5] = 0x80, record[19] = 0x02;
    // The port-like word is sent high byte first: 0x1f40 is 8000.
    record[24] = 0x1f, record[25] = 0x40;
    // The field is filled to its last byte without a terminator, and the check of byte 47 makes
    // sure none is forced in.
    std::memset(record.data() + 28, 'n', 48);
    record[92] = 0x00, record[93] = 0x07;
    // 9, 0, 0, 10 read from the last part gives 10.0.0.9.
    record[172] = 9, record[175] = 10;
    record[196] = 0xA5, record[197] = 0x5A;
    Bytes reply;
    Be32(reply, 2);
    reply.insert(reply.end(), record.begin(), record.end());
    reply.insert(reply.end(), record.begin(), record.end());
    Answer(0x1110e6, reply);
    auto list = std::make_unique<DUZ_AZU_VOXA_INFO_LIST>();
    ASSERT_TRUE(DUZ_AZU_GetVoxaInfoList(user, list.get())) << Error();
    EXPECT_EQ(list->dwSize, 244748u);
    EXPECT_EQ(list->dwCount, 2u);
    // The second record is examined, so a wrong step between records on either side would show.
    const DUZ_AZU_VOXA_INFO& info = list->struInfo[1];
    EXPECT_STREQ(info.struAddr0.sIpV4, "192.168.1.64");
    EXPECT_STREQ(info.struAddr0.sIpV6, "fe80::2");
    EXPECT_EQ(info.wValue144, 8000);
    EXPECT_EQ(info.byBytes148[47], 'n');
    EXPECT_EQ(info.wValue212, 7);
    EXPECT_STREQ(info.struAddr652.sIpV4, "10.0.0.9");
    EXPECT_EQ(info.byValue796, 0xA5);
    EXPECT_EQ(info.byValue797, 0x5A);

    reply.push_back(0);  // one byte more than two records
    Answer(0x1110e6, reply);
    list->dwSize = 1;
    EXPECT_FALSE(DUZ_AZU_GetVoxaInfoList(user, list.get()));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(list->dwSize, 1u);
}

}  // namespace

namespace {

TEST_F(AbilityExportTest, DiscoveryUpdateSendsEncodedTextAddressAndRecord) {
    DUZ_AZU_VOXA_UPDATE_INFO update{};
    std::memcpy(update.sText, "ABCDEFGHIJKLMNOP", 16);  // all 16 bytes, no terminator
    std::strcpy(update.struAddr16.sIpV4, "192.168.1.64");
    update.wValue160 = 0x1234;
    auto info = std::make_unique<DUZ_AZU_VOXA_INFO>();
    std::strcpy(info->struAddr0.sIpV4, "10.0.0.9");
    info->wValue144 = 8000;
    info->byValue797 = 0x5A;
    Answer(0x1110e7, {});
    ASSERT_TRUE(DUZ_AZU_UpdateVoxaInfo(user, &update, info.get())) << Error();
    auto sent = RequestsOf(0x1110e7);
    ASSERT_EQ(sent.size(), 1u);
    // The body is a 104-byte head followed by one record of 256 bytes, laid out as in the
    // discovery list.
    Bytes expected(360, 0);
    // Base64 of the 16 bytes, its first 16 characters; the address overwrites the rest.
    std::memcpy(expected.data(), "QUJDREVGR0hJSktM", 16);
    // Sixteen bytes encode to 24 characters, but the address starts at offset 16, so the text must
    // be written before the address.
    expected[16] = 64, expected[17] = 1, expected[18] = 168, expected[19] = 192;
    expected[40] = 0x12, expected[41] = 0x34;
    // From here on the offsets are those of the record plus 104: its address at 0, its word at 24
    // and its byte at 197.
    expected[104] = 9, expected[107] = 10;
    expected[104 + 24] = 0x1f, expected[104 + 25] = 0x40;
    expected[104 + 197] = 0x5A;
    EXPECT_EQ(sent[0].body, expected);

    // A short text is encoded to its end.
    std::memset(update.sText, 0, sizeof update.sText);
    std::memcpy(update.sText, "cam7", 4);
    // Without this the earlier request would be counted too, and the check for exactly one would
    // fail.
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_UpdateVoxaInfo(user, &update, info.get())) << Error();
    sent = RequestsOf(0x1110e7);
    ASSERT_EQ(sent.size(), 1u);
    // Four bytes encode to eight characters, and the ninth is compared to show that zeros follow
    // the text.
    EXPECT_EQ(std::string(sent[0].body.begin(), sent[0].body.begin() + 9), std::string("Y2FtNw==\0", 9));

    device.ClearRequests();
    // Either pointer missing is refused before anything is sent, as the command count after both
    // calls shows.
    EXPECT_FALSE(DUZ_AZU_UpdateVoxaInfo(user, nullptr, info.get()));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_FALSE(DUZ_AZU_UpdateVoxaInfo(user, &update, nullptr));
    EXPECT_EQ(CommandsSent(), 0u);

    Answer(0x1110e7, {}, 13);  // refused by the device: its error
    EXPECT_FALSE(DUZ_AZU_UpdateVoxaInfo(user, &update, info.get()));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
}

}  // namespace

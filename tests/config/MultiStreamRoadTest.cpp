// The compression parameters of several streams, 3216/3217, through the per-item exports
// against the simulated device: request bytes written out by hand, device records built by
// hand, the coded byte 8 both ways, statuses, and the size and length refusals.
#include "ConfigFixture.h"

#include <cstring>
#include <vector>

namespace {

using configtest::Be16At;
using configtest::Be32At;
using simdev::Bytes;

constexpr DWORD k6 = DUZ_AZU_ERR_VERSION;
constexpr DWORD k17 = DUZ_AZU_ERR_PARAMETER;
constexpr std::uint32_t kGet = 0x113012;
constexpr std::uint32_t kSet = 0x113013;
constexpr std::size_t kCond = 112;
constexpr std::size_t kRecord = 116;
// The login body byte that becomes device-information byte 92.
constexpr std::size_t kLoginBodyListForms = 68;

using Cond = DUZ_AZU_MULTI_STREAM_COND;
using Record = DUZ_AZU_MULTI_STREAM_COMPRESSION;

DWORD Error() {
    return DUZ_AZU_GetLastError();
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

class MultiStreamRoadTest : public ConfigFixture {
protected:
    void SetUp() override { LoginWith(0x01); }
    void LoginWith(std::uint8_t listForms) {
        device.EditLogin([&](simdev::SimLogin& l) {
            l.infoBody.assign(256, 0);
            l.infoBody[kLoginBodyListForms] = listForms;
        });
        ConfigFixture::SetUp();
    }

    // Conditions naming channel 5 + i, stream type i % 3, identifier bytes 0xA0 + i.
    static std::vector<Cond> Conds(std::size_t n) {
        std::vector<Cond> conds(n);
        for (std::size_t i = 0; i < n; ++i) {
            conds[i] = {};
            conds[i].dwSize = kCond;
            conds[i].dwBlockSize = 72;
            std::memset(conds[i].byStreamId, static_cast<int>(0xA0 + i), sizeof conds[i].byStreamId);
            conds[i].dwChannel = 5 + static_cast<std::uint32_t>(i);
            conds[i].dwStreamType = static_cast<std::uint32_t>(i % 3);
            conds[i].byRes44[0] = 0xEE;  // reserved: not sent
        }
        return conds;
    }

    // One device record of the hand-written form.
    static Bytes DeviceRecord(std::uint32_t length, std::uint32_t streamType, std::uint8_t byte8) {
        Bytes b(kRecord, 0xEE);  // reserved bytes the device fills do not come back
        Be32At(b, 0, length);
        Be32At(b, 4, streamType);
        b[8] = byte8;
        b[9] = 0x09;
        b[10] = 0x0A;
        b[11] = 0x0B;
        Be32At(b, 12, 0x11223344);
        Be32At(b, 16, 0x55667788);
        Be16At(b, 20, 0x99AA);
        for (std::size_t k = 22; k < 28; ++k) b[k] = static_cast<std::uint8_t>(k);
        for (std::size_t k = 29; k < 33; ++k) b[k] = static_cast<std::uint8_t>(k);
        Be16At(b, 34, 0xBBCC);
        return b;
    }
};

}  // namespace

// A set of three items: the count word, the conditions (the stream block's length word as the
// caller gave it), then the records with byte 8 coded by the stream type.
TEST_F(MultiStreamRoadTest, SetSendsConditionsAndRecordsWithByte8Coded) {
    auto conds = Conds(3);
    conds[1].dwBlockSize = 60;
    std::vector<Record> items(3);
    const std::uint8_t byte8[3] = {0x81, 0x80, 0x00};
    const std::uint32_t types[3] = {2, 0, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        items[i] = {};
        items[i].dwSize = kRecord;
        items[i].dwStreamType = types[i];
        items[i].byValue8 = byte8[i];
        items[i].byBytes9[2] = 0x0B;
        items[i].dwValue12 = 0x11223344;
        items[i].dwValue16 = 0x55667788;
        items[i].wValue20 = 0x99AA;
        items[i].byBytes22[5] = 0x1B;
        items[i].byRes28 = 0xEE;  // reserved: not sent
        items[i].byBytes29[0] = 0x1D;
        items[i].byBytes29[3] = 0x20;
        items[i].byRes33 = 0xEE;
        items[i].wValue34 = 0xBBCC;
        items[i].byRes36[0] = 0xEE;
    }
    Bytes statuses(12, 0);
    Be32At(statuses, 0, 1);
    Be32At(statuses, 4, 23);
    Be32At(statuses, 8, 1);
    Answer(kSet, statuses);
    DWORD status[3] = {9, 9, 9};
    ASSERT_TRUE(
        DUZ_AZU_SetDeviceConfig(user, 3217, 3, conds.data(), 3 * kCond, status, items.data(), 3 * kRecord))
        << Error();
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[1], 49u);
    EXPECT_EQ(status[2], 0u);
    const auto sent = RequestsOf(kSet);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& body = sent[0].body;
    ASSERT_EQ(body.size(), 4 + 3 * kCond + 3 * kRecord);
    EXPECT_EQ(Slice(body, 0, 4), Bytes({0, 0, 0, 3}));
    Bytes cond(kCond, 0);
    cond[3] = 0x70;
    cond[7] = 0x48;
    std::memset(cond.data() + 8, 0xA0, 32);
    cond[43] = 5;
    cond[79] = 0;
    EXPECT_EQ(Slice(body, 4, kCond), cond);
    cond[7] = 60;
    std::memset(cond.data() + 8, 0xA1, 32);
    cond[43] = 6;
    cond[79] = 1;
    EXPECT_EQ(Slice(body, 4 + kCond, kCond), cond);
    const std::uint8_t sentByte8[3] = {0x83, 0x03, 0x01};
    for (std::size_t i = 0; i < 3; ++i) {
        Bytes record(kRecord, 0);
        record[3] = 0x74;
        record[7] = static_cast<std::uint8_t>(types[i]);
        record[8] = sentByte8[i];
        record[11] = 0x0B;
        const Bytes words = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA};
        std::memcpy(record.data() + 12, words.data(), words.size());
        record[27] = 0x1B;
        record[29] = 0x1D;
        record[32] = 0x20;
        record[34] = 0xBB;
        record[35] = 0xCC;
        EXPECT_EQ(Slice(body, 4 + 3 * kCond + i * kRecord, kRecord), record) << "record " << i;
    }
}

// A get: byte 8 decoded by the converted stream type, bit 7 kept for type 2 only; the
// device's reserved bytes stay zero.
TEST_F(MultiStreamRoadTest, GetDecodesByte8ByStreamType) {
    const auto conds = Conds(4);
    struct Case {
        std::uint32_t type;
        std::uint8_t device;
        std::uint8_t sdk;
    };
    const Case cases[4] = {{2, 0x81, 0x80}, {2, 0x83, 0x81}, {0, 0x03, 0x01}, {1, 0x01, 0x00}};
    Bytes reply;
    for (const Case& c : cases) {
        const Bytes r = DeviceRecord(kRecord, c.type, c.device);
        reply.insert(reply.end(), r.begin(), r.end());
    }
    for (const std::uint32_t s : {1u, 1u, 23u, 1u}) {
        Bytes w(4, 0);
        Be32At(w, 0, s);
        reply.insert(reply.end(), w.begin(), w.end());
    }
    Answer(kGet, reply);
    std::vector<Record> out(4);
    std::memset(out.data(), 0xCC, 4 * kRecord);
    DWORD status[4] = {9, 9, 9, 9};
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceConfig(user, 3216, 4, conds.data(), 4 * kCond, status, out.data(), 4 * kRecord))
        << Error();
    EXPECT_EQ(status[2], 49u);
    EXPECT_EQ(status[3], 0u);
    const auto asked = RequestsOf(kGet);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].body.size(), 4 + 4 * kCond);
    EXPECT_EQ(Slice(asked[0].body, 0, 8), Bytes({0, 0, 0, 4, 0, 0, 0, 0x70}));
    for (std::size_t i = 0; i < 4; ++i) {
        const Record& r = out[i];
        EXPECT_EQ(r.dwSize, kRecord);
        EXPECT_EQ(r.dwStreamType, cases[i].type);
        EXPECT_EQ(r.byValue8, cases[i].sdk) << "record " << i;
        EXPECT_EQ(r.byBytes9[0], 0x09);
        EXPECT_EQ(r.byBytes9[2], 0x0B);
        EXPECT_EQ(r.dwValue12, 0x11223344u);
        EXPECT_EQ(r.dwValue16, 0x55667788u);
        EXPECT_EQ(r.wValue20, 0x99AA);
        EXPECT_EQ(r.byBytes22[0], 22);
        EXPECT_EQ(r.byBytes22[5], 27);
        EXPECT_EQ(r.byRes28, 0);
        EXPECT_EQ(r.byBytes29[0], 29);
        EXPECT_EQ(r.byBytes29[3], 32);
        EXPECT_EQ(r.byRes33, 0);
        EXPECT_EQ(r.wValue34, 0xBBCC);
        EXPECT_EQ(r.byRes36[0], 0);
        EXPECT_EQ(r.byRes36[79], 0);
    }

    // Count 0 asks for one item.
    Answer(kGet, Slice(reply, 0, kRecord + 4));
    device.ClearRequests();
    ASSERT_TRUE(DUZ_AZU_GetDeviceConfig(user, 3216, 0, conds.data(), kCond, nullptr, out.data(), kRecord))
        << Error();
    ASSERT_EQ(RequestsOf(kGet).size(), 1u);
    Bytes one = Slice(asked[0].body, 0, 4 + kCond);
    one[3] = 1;
    EXPECT_EQ(RequestsOf(kGet)[0].body, one);
}

// Refusals: a record of the wrong length on either side is 6, a condition of the wrong length and a caller's
// buffer of the wrong size are 17 before anything is sent; a reply one byte short is 6.
TEST_F(MultiStreamRoadTest, WrongLengthsAndSizesAreRefused) {
    auto conds = Conds(3);
    std::vector<Record> items(3);
    for (auto& item : items) {
        item = {};
        item.dwSize = kRecord;
    }
    DWORD status[3] = {};
    items[1].dwSize = 100;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3217, 3, conds.data(), 3 * kCond, status, items.data(), 3 * kRecord));
    EXPECT_EQ(Error(), k6);
    items[1].dwSize = kRecord;
    conds[2].dwSize = 111;
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3217, 3, conds.data(), 3 * kCond, status, items.data(), 3 * kRecord));
    EXPECT_EQ(Error(), k17);
    conds[2].dwSize = kCond;
    for (const std::size_t size : {3 * kRecord - 1, 3 * kRecord + 1}) {
        EXPECT_FALSE(
            DUZ_AZU_SetDeviceConfig(user, 3217, 3, conds.data(), 3 * kCond, status, items.data(), size));
        EXPECT_EQ(Error(), k17);
        EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3216, 3, conds.data(), 3 * kCond, status, items.data(),
                                             static_cast<DWORD>(size)));
        EXPECT_EQ(Error(), k17);
    }
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3216, 3, conds.data(), 3 * kCond - 1, status, items.data(),
                                         3 * kRecord));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);

    Bytes reply;
    for (const std::uint32_t length : {116u, 100u, 116u}) {
        const Bytes r = DeviceRecord(length, 0, 3);
        reply.insert(reply.end(), r.begin(), r.end());
    }
    reply.resize(reply.size() + 12, 0);
    for (std::size_t i = 0; i < 3; ++i) reply[reply.size() - 1 - 4 * i] = 1;
    Answer(kGet, reply);
    std::vector<Record> out(3);
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 3216, 3, conds.data(), 3 * kCond, status, out.data(), 3 * kRecord));
    EXPECT_EQ(Error(), k6);
    Be32At(reply, kRecord, kRecord);
    Answer(kGet, Slice(reply, 0, reply.size() - 1));
    EXPECT_FALSE(
        DUZ_AZU_GetDeviceConfig(user, 3216, 3, conds.data(), 3 * kCond, status, out.data(), 3 * kRecord));
    EXPECT_EQ(Error(), k6) << "a reply one byte short";
}

// Devices without the list command (byte 92 bit 0x01 clear) keep the streams in the older
// four-stream configuration of 1040/1041 on the channel every condition names.
class MultiStreamFallbackTest : public MultiStreamRoadTest {
protected:
    static constexpr std::uint32_t kGet1040 = 0x110040;
    static constexpr std::uint32_t kSet1040 = 0x110041;
    void SetUp() override { LoginWith(0x00); }

    // Conditions on channel 3 naming the stream types given.
    static std::vector<Cond> CondsOf(std::initializer_list<std::uint32_t> types) {
        auto conds = Conds(types.size());
        std::size_t i = 0;
        for (const std::uint32_t t : types) {
            conds[i].dwChannel = 3;
            conds[i++].dwStreamType = t;
        }
        return conds;
    }
    // A record whose carried bytes are 0x10 * (i + 1) + k at record byte 8 + k.
    static Record Item(std::size_t i, std::uint32_t type) {
        Record r{};
        r.dwSize = kRecord;
        r.dwStreamType = type;
        auto* b = reinterpret_cast<std::uint8_t*>(&r);
        for (std::size_t k = 8; k < 36; ++k) b[k] = static_cast<std::uint8_t>(0x10 * (i + 1) + k);
        b[8] = 1;  // the mode byte
        return r;
    }
    // The device's 1040: block b (at 4 + 28 b) filled with 0xB0 + b, its mode byte 3.
    static Bytes Device1040() {
        Bytes b(kRecord, 0);
        Be32At(b, 0, kRecord);
        for (std::size_t k = 0; k < 4; ++k) {
            std::memset(b.data() + 4 + 28 * k, static_cast<int>(0xB0 + k), 28);
            b[4 + 28 * k] = 3;
        }
        return b;
    }
    // The device bytes of a block carrying record r: mode 1 goes out as 3, the u32 and u16 as
    // they stand in host order become big-endian, block bytes 20 and 24-27 stay zero.
    static Bytes BlockOf(const Record& r) {
        const auto* h = reinterpret_cast<const std::uint8_t*>(&r);
        Bytes b(28, 0);
        b[0] = 3;
        for (std::size_t k = 1; k < 4; ++k) b[k] = h[8 + k];
        for (std::size_t k = 0; k < 4; ++k) b[4 + k] = h[12 + 3 - k], b[8 + k] = h[16 + 3 - k];
        b[12] = h[21], b[13] = h[20];
        for (std::size_t k = 14; k < 20; ++k) b[k] = h[8 + k];
        for (std::size_t k = 21; k < 24; ++k) b[k] = h[8 + k];
        return b;
    }
};

// A set of types 0 and 2 reads 1040 once and keeps the device's block for type 1; the block
// at 32 is a copy of the block at 4. With all three types the device is not read.
TEST_F(MultiStreamFallbackTest, SetFillsTheOlderBlocksAndKeepsTheOthers) {
    Answer(kGet1040, Device1040());
    Answer(kSet1040, {});
    const auto conds = CondsOf({2, 0});
    Record items[2] = {Item(0, 2), Item(1, 0)};
    DWORD status[2] = {9, 9};
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3217, 2, conds.data(), 2 * kCond, status, items, 2 * kRecord))
        << Error();
    EXPECT_EQ(Error(), 0u);
    ASSERT_EQ(RequestsOf(kGet1040).size(), 1u);
    EXPECT_EQ(RequestsOf(kGet1040)[0].body, Bytes({0, 0, 0, 3}));
    const auto sent = RequestsOf(kSet1040);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& body = sent[0].body;
    ASSERT_EQ(body.size(), 4 + kRecord);
    EXPECT_EQ(Slice(body, 0, 8), Bytes({0, 0, 0, 3, 0, 0, 0, 0x74}));
    const Bytes answered = Device1040();
    EXPECT_EQ(Slice(body, 4 + 4, 28), BlockOf(items[1]));
    EXPECT_EQ(Slice(body, 4 + 32, 28), BlockOf(items[1]));
    EXPECT_EQ(Slice(body, 4 + 60, 28), BlockOf(items[0]));
    // The device's block came back in host form and went out again as it was.
    Bytes kept = Slice(answered, 88, 28);
    kept[25] = 0;  // a reserved byte of the record
    EXPECT_EQ(Slice(body, 4 + 88, 28), kept);

    device.ClearRequests();
    const auto all = CondsOf({0, 1, 2});
    Record three[3] = {Item(0, 0), Item(1, 1), Item(2, 2)};
    ASSERT_TRUE(DUZ_AZU_SetDeviceConfig(user, 3217, 3, all.data(), 3 * kCond, nullptr, three, 3 * kRecord))
        << Error();
    EXPECT_TRUE(RequestsOf(kGet1040).empty());
    ASSERT_EQ(RequestsOf(kSet1040).size(), 1u);
    EXPECT_EQ(Slice(RequestsOf(kSet1040)[0].body, 4 + 88, 28), BlockOf(three[1]));
}

// A get reads 1040 on the conditions' channel and fills each item from its type's block.
TEST_F(MultiStreamFallbackTest, GetFillsTheItemsFromTheirBlocks) {
    Bytes reply = Device1040();
    Be32At(reply, 88 + 4, 0x01020304);
    Answer(kGet1040, reply);
    const auto conds = CondsOf({1, 7, 2});
    std::vector<Record> out(3);
    std::memset(out.data(), 0xCC, 3 * kRecord);
    DWORD status[3] = {9, 9, 9};
    ASSERT_TRUE(
        DUZ_AZU_GetDeviceConfig(user, 3216, 3, conds.data(), 3 * kCond, status, out.data(), 3 * kRecord))
        << Error();
    EXPECT_EQ(Error(), 0u);
    ASSERT_EQ(RequestsOf(kGet1040).size(), 1u);
    EXPECT_EQ(RequestsOf(kGet1040)[0].body, Bytes({0, 0, 0, 3}));
    EXPECT_EQ(out[0].dwSize, kRecord);
    EXPECT_EQ(out[0].dwStreamType, 1u);
    EXPECT_EQ(out[0].byValue8, 1);
    EXPECT_EQ(out[0].byBytes9[0], 0xB3);
    EXPECT_EQ(out[0].dwValue12, 0x01020304u);
    EXPECT_EQ(out[0].wValue20, 0xB3B3);
    EXPECT_EQ(out[0].byRes28, 0);
    EXPECT_EQ(out[0].byBytes29[2], 0xB3);
    EXPECT_EQ(out[0].byBytes29[3], 0);  // record byte 32: no block byte carries it
    EXPECT_EQ(out[0].wValue34, 0);
    // A type outside 0-2 names no block: its item is empty.
    EXPECT_EQ(out[1].dwSize, 0u);
    EXPECT_EQ(out[1].byValue8, 0);
    EXPECT_EQ(out[2].dwStreamType, 2u);
    EXPECT_EQ(out[2].byValue8, 1);  // a mode7 block: 3 reads as 1
    EXPECT_EQ(out[2].byBytes22[0], 0xB2);
}

// Conditions on two channels, no usable stream type, and a device of the mode form are refused;
// only the usable types' read is ever sent.
TEST_F(MultiStreamFallbackTest, RefusalsSendNothing) {
    auto conds = CondsOf({0, 1});
    conds[0].dwChannel = 1;
    conds[1].dwChannel = 2;
    Record items[2] = {Item(0, 0), Item(1, 1)};
    Record out[2];
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3217, 2, conds.data(), 2 * kCond, nullptr, items, 2 * kRecord));
    EXPECT_EQ(Error(), k17);
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3216, 2, conds.data(), 2 * kCond, nullptr, out, 2 * kRecord));
    EXPECT_EQ(Error(), k17);
    const auto none = CondsOf({5, 9});
    EXPECT_FALSE(DUZ_AZU_SetDeviceConfig(user, 3217, 2, none.data(), 2 * kCond, nullptr, items, 2 * kRecord));
    EXPECT_EQ(Error(), k17);
    // The batch sizes are checked first.
    const auto same = CondsOf({0, 1});
    EXPECT_FALSE(
        DUZ_AZU_SetDeviceConfig(user, 3217, 2, same.data(), 2 * kCond, nullptr, items, 2 * kRecord - 1));
    EXPECT_EQ(Error(), k17);
    EXPECT_EQ(CommandsSent(), 0u);

    DUZ_AZU_Logout(user);
    // The last byte of a login body shorter than its late fields is device-information byte 111.
    device.EditLogin([](simdev::SimLogin& l) {
        l.infoBody.resize(240);
        l.infoBody.back() = 0x01;
    });
    user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
    ASSERT_GE(user, 0);
    device.ClearRequests();
    EXPECT_FALSE(DUZ_AZU_GetDeviceConfig(user, 3216, 2, same.data(), 2 * kCond, nullptr, out, 2 * kRecord));
    EXPECT_EQ(Error(), static_cast<DWORD>(DUZ_AZU_ERR_NOT_SUPPORTED));
    EXPECT_EQ(CommandsSent(), 0u);
}

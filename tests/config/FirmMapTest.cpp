// The firm-specific configurations through their rows, against device bytes laid out here from
// the device's own description of each record: every field of every record both ways, the two
// heads, the bit-rate clamp, the address forms, the keyboard-user lists and the text-input record.
#include <ConfigLookup.h>
#include <Fallbacks.h>
#include <FieldMapCheck.h>
#include <FirmMaps.h>
#include <GlobalCtrl.h>

#include <zentnetsdk/ZentNetSDKConfigUsers.h>
#include <zentnetsdk/ZentNetSDKFirmConfig.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

UserView Device(std::uint8_t formFlags = 0x02) {
    UserView user;
    user.deviceVersion = 0x0300209C;
    user.device.bytes[111] = formFlags;
    return user;
}

int Convert(std::uint32_t command, std::uint32_t direction, Bytes& device, Bytes& host,
            const UserView& user = Device()) {
    ConfigCall call;
    call.row = FindCommandRow(command, direction, user);
    if (call.row == nullptr) return -100;
    call.user = &user;
    call.sdkCommand = command;
    call.direction = direction;
    call.device = device;
    call.sdk = host;
    return ConvertConfigStruct(call);
}

void Be(Bytes& b, std::size_t at, std::uint64_t v, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * (width - 1 - i)));
}
void Le(Bytes& b, std::size_t at, std::uint64_t v, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Text(Bytes& b, std::size_t at, const std::string& s) {
    std::memcpy(b.data() + at, s.data(), s.size());
}

// One field as the device describes it: where it sits on each side and how it travels.
enum class Kind { Number, Copy, Ipv4, Ipv6, FromDevice };
struct Field {
    Kind kind;
    std::uint32_t device, sdk, width;
};
Field N(std::uint32_t at, std::uint32_t width) {
    return {Kind::Number, at, at, width};
}
Field N(std::uint32_t device, std::uint32_t sdk, std::uint32_t width) {
    return {Kind::Number, device, sdk, width};
}
Field C(std::uint32_t device, std::uint32_t sdk, std::uint32_t width) {
    return {Kind::Copy, device, sdk, width};
}
Field C(std::uint32_t at, std::uint32_t width) {
    return C(at, at, width);
}
Field Ip(std::uint32_t device, std::uint32_t sdk) {
    return {Kind::Ipv4, device, sdk, 4};
}
Field Ip6(std::uint32_t device, std::uint32_t sdk) {
    return {Kind::Ipv6, device, sdk, 16};
}
Field Dev(std::uint32_t at, std::uint32_t width) {
    return {Kind::FromDevice, at, at, width};
}
// n words from at, the same on both sides.
void Words(std::vector<Field>& f, std::uint32_t device, std::uint32_t sdk, std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i) f.push_back(N(device + 4 * i, sdk + 4 * i, 4));
}

enum class Head { None, Length, Version };
struct Layout {
    const char* name;
    std::uint32_t get, set;  // SDK commands; 0: none
    std::uint32_t deviceSize, sdkSize;
    Head head;
    std::vector<Field> fields;
};

std::vector<Layout> Layouts() {
    std::vector<Layout> all;
    auto add = [&](Layout l) { all.push_back(std::move(l)); };
    {
        Layout l{"4163",
                 254,
                 255,
                 144,
                 144,
                 Head::Length,
                 {N(4, 4), C(8, 32), N(40, 4), N(44, 4), N(48, 4), C(52, 2)}};
        for (std::uint32_t at : {54u, 56u, 58u}) l.fields.push_back(N(at, 2));
        l.fields.push_back(C(60, 4));
        for (std::uint32_t at : {64u, 66u, 68u}) l.fields.push_back(N(at, 2));
        l.fields.insert(l.fields.end(), {C(70, 2), N(72, 2), N(74, 2), N(76, 4), N(80, 4), C(84, 12)});
        Words(l.fields, 96, 96, 12);
        add(l);
    }
    add({"4164",
         256,
         257,
         320,
         368,
         Head::Length,
         {N(4, 4), Ip(8, 8), Ip(24, 36), Ip(32, 56), Ip(36, 72), N(12, 24, 4), N(16, 28, 4), N(20, 32, 4),
          N(28, 52, 4), C(40, 88, 280)}});
    add({"20480 get", 2001, 0, 484, 484, Head::Length, {C(4, 480)}});
    add({"20480 set", 0, 2000, 484, 484, Head::Length, {C(4, 480)}});
    add({"20481",
         2002,
         2003,
         244,
         616,
         Head::None,
         {N(0, 4), N(4, 4), Ip(8, 8), Ip(40, 164), Ip(72, 312), Ip(96, 456), Ip6(12, 24), Ip6(48, 180),
          Ip6(76, 328), N(28, 152, 4), N(32, 156, 4), N(36, 160, 4), N(68, 308, 4), C(100, 472, 32),
          C(132, 504, 32), C(164, 536, 16), C(180, 552, 32), C(212, 584, 16), C(228, 600, 16)}});
    add({"20489", 2005, 2006, 32, 32, Head::Length, {C(4, 6)}});
    {
        Layout l{"20490", 2007, 2018, 64, 64, Head::Length, {}};
        Words(l.fields, 4, 4, 11);
        add(l);
    }
    add({"20493", 2012, 2013, 128, 128, Head::Length, {C(4, 64)}});
    {
        Layout l{"20494", 2014, 2015, 716, 716, Head::Length, {N(4, 4), Dev(8, 4)}};
        for (std::uint32_t e = 0; e < 16; ++e) {
            const std::uint32_t at = 12 + 44 * e;
            l.fields.insert(l.fields.end(), {C(at, 32), N(at + 32, 4), N(at + 36, 1), N(at + 37, 1)});
        }
        add(l);
    }
    {
        Layout l{"20495", 2016, 2017, 64, 64, Head::Length, {}};
        Words(l.fields, 4, 4, 6);
        add(l);
    }
    {
        Layout l{"20496", 2019, 2020, 384, 384, Head::Length, {C(4, 3), C(312, 32)}};
        Words(l.fields, 8, 8, 12 + 64);
        add(l);
    }
    {
        Layout l{"20497", 2021, 0, 128, 128, Head::Length, {N(4, 1), N(5, 1), C(56, 32), N(88, 4)}};
        Words(l.fields, 8, 8, 12);
        add(l);
    }
    add({"20502", 2080, 2081, 128, 128, Head::Version, {C(4, 9)}});
    {
        Layout l{"20503", 2082, 0, 512, 512, Head::Version, {N(28, 4), N(32, 4)}};
        Words(l.fields, 4, 4, 6);  // the time, year first
        Words(l.fields, 36, 36, 8);
        add(l);
    }
    add({"20504", 2083, 2084, 256, 256, Head::Version, {C(4, 32), C(36, 16), N(52, 1), N(53, 1), C(56, 4)}});
    add({"20505",
         2089,
         2090,
         256,
         376,
         Head::Version,
         {Ip(4, 4), Ip6(8, 20), C(28, 148, 32), C(60, 180, 16), N(76, 196, 2), N(78, 198, 1),
          C(80, 200, 128)}});
    {
        Layout l{"20506", 2091, 2092, 8196, 8196, Head::Version, {}};
        Words(l.fields, 4, 4, 2048);
        add(l);
    }
    add({"20508", 2024, 2025, 64, 64, Head::Version, {C(4, 3), Dev(7, 1), Dev(8, 1)}});
    {
        Layout l{"20509",
                 2026,
                 2027,
                 560,
                 680,
                 Head::Version,
                 {C(4, 4), C(312, 32), Ip(344, 344), Ip6(348, 360), C(368, 488, 128), N(496, 616, 1)}};
        Words(l.fields, 8, 8, 12 + 64);
        add(l);
    }
    {
        Layout l{"20510",
                 2028,
                 0,
                 280,
                 400,
                 Head::Version,
                 {C(4, 3), C(56, 32), N(88, 4), Ip(92, 92), Ip6(96, 108), C(116, 236, 128)}};
        Words(l.fields, 8, 8, 12);
        add(l);
    }
    add({"20511", 2029, 2030, 128, 128, Head::Version, {N(4, 1), N(5, 1)}});
    add({"20512", 2031, 0, 128, 128, Head::Version, {N(4, 2), C(6, 5), N(12, 2), C(14, 5)}});
    return all;
}

struct Images {
    Bytes device, host;
};

// The device bytes with a distinct value in every field and the host form they stand for; the
// set form leaves what only the device reports at zero.
Images Fill(const Layout& l, bool setForm) {
    Images im{Bytes(l.deviceSize, 0), Bytes(l.sdkSize, 0)};
    if (l.head == Head::Length) Be(im.device, 0, l.deviceSize, 4);
    if (l.head == Head::Version) Be(im.device, 0, l.deviceSize, 2);
    if (l.head != Head::None) Le(im.host, 0, l.sdkSize, 4);
    std::uint32_t seed = 1;
    for (const Field& f : l.fields) {
        const std::uint8_t k = static_cast<std::uint8_t>(seed++ % 200 + 1);
        switch (f.kind) {
        case Kind::FromDevice:
            if (setForm) break;
            [[fallthrough]];
        case Kind::Number:
            for (std::uint32_t i = 0; i < f.width; ++i) {
                im.device[f.device + i] = static_cast<std::uint8_t>(k + i);
                im.host[f.sdk + f.width - 1 - i] = static_cast<std::uint8_t>(k + i);
            }
            break;
        case Kind::Copy:
            for (std::uint32_t i = 0; i < f.width; ++i)
                im.device[f.device + i] = im.host[f.sdk + i] = static_cast<std::uint8_t>(k + i);
            break;
        case Kind::Ipv4: {
            const std::uint8_t wire[4] = {k, 2, 1, 10};
            std::memcpy(im.device.data() + f.device, wire, 4);
            Text(im.host, f.sdk, "10.1.2." + std::to_string(k));
            break;
        }
        case Kind::Ipv6:
            im.device[f.device] = 0x20;
            im.device[f.device + 1] = 0x01;
            im.device[f.device + 2] = 0x0d;
            im.device[f.device + 3] = 0xb8;
            im.device[f.device + 15] = static_cast<std::uint8_t>(k % 9 + 1);
            Text(im.host, f.sdk, "2001:db8::" + std::to_string(k % 9 + 1));
            break;
        }
    }
    return im;
}

}  // namespace

TEST(FirmConfig, EveryRecordCarriesEachFieldBothWays) {
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.name);
        if (l.get) {
            Images im = Fill(l, false);
            Bytes host(l.sdkSize, 0xCC);
            ASSERT_EQ(Convert(l.get, kDirectionGet, im.device, host), 1) << SdkGetLastError();
            EXPECT_EQ(host, im.host);
        }
        if (l.set) {
            Images im = Fill(l, true);
            Bytes device(l.deviceSize, 0xCC);
            ASSERT_EQ(Convert(l.set, kDirectionSet, device, im.host), 1) << SdkGetLastError();
            EXPECT_EQ(device, im.device);
        }
    }
}

TEST(FirmConfig, HeadsAreCheckedAsTheirFormsSay) {
    // A length word must be the record's size; a versioned head only at version 0.
    struct Case {
        std::uint32_t command;
        std::uint32_t size;
        Bytes head;
        bool ok;
    } cases[] = {
        {2012, 128, {0, 0, 0, 128}, true},      {2012, 128, {0, 0, 0, 127}, false},
        {2080, 128, {0, 128, 0, 0}, true},      {2080, 128, {0, 100, 0, 0}, false},
        {2080, 128, {0x12, 0x34, 2, 0}, true},  {2029, 128, {0, 0, 2, 0}, true},
        {2093, 2188, {0x08, 0x8C, 0, 0}, true}, {2093, 2188, {0x08, 0x8B, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Bytes device(c.size, 0);
        std::copy(c.head.begin(), c.head.end(), device.begin());
        const std::uint32_t sdkSize = c.command == 2093 ? 17420 : 128;
        Bytes host(sdkSize, 0);
        SdkSetLastError(0);
        EXPECT_EQ(Convert(c.command, kDirectionGet, device, host), c.ok ? 1 : 0) << c.command;
        if (c.ok) {
            EXPECT_EQ(host[0] | host[1] << 8, static_cast<int>(sdkSize));
        } else {
            EXPECT_EQ(SdkGetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
        }
    }
    // A short reply and a caller's wrong dwSize are 6 as well.
    Bytes shortReply(127, 0), host(128, 0);
    EXPECT_EQ(Convert(2012, kDirectionGet, shortReply, host), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    Bytes device(128, 0);
    Le(host, 0, 124, 4);
    EXPECT_EQ(Convert(2081, kDirectionSet, device, host), 0);
    EXPECT_EQ(SdkGetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    // Going out, the head is the device size at version 0.
    Le(host, 0, 128, 4);
    device.assign(128, 0xEE);
    ASSERT_EQ(Convert(2081, kDirectionSet, device, host), 1);
    EXPECT_EQ(Bytes(device.begin(), device.begin() + 4), (Bytes{0, 128, 0, 0}));
}

TEST(FirmConfig, StreamKindsAndUserDefinedBitRates) {
    struct Case {
        std::uint8_t kind;
        std::uint32_t rate;
        std::uint8_t wireKind;
        std::uint32_t wireRate;
    } cases[] = {
        {0, 512, 1, 512},
        {1, 0x80000000u | 256, 3, 0x80000000u | 32768},
        {7, 0x80000000u | 8388609, 3, 0x80000000u | 8388608},
        {2, 0x80000000u | 100000, 3, 0x80000000u | 100000},
        {0, 0xFFFFFFFFu, 1, 0x80000000u | 8388608},
    };
    for (const Case& c : cases) {
        DUZ_AZU_CMD208_CFG cfg{};
        cfg.dwSize = sizeof cfg;
        cfg.byStreamKind4 = c.kind;
        cfg.dwBitRate8 = c.rate;
        Bytes host(sizeof cfg);
        std::memcpy(host.data(), &cfg, sizeof cfg);
        const Bytes before = host;
        Bytes device(20, 0);
        ASSERT_EQ(Convert(209, kDirectionSet, device, host), 1);
        EXPECT_EQ(device[4], c.wireKind);
        Bytes rate(4);
        Be(rate, 0, c.wireRate, 4);
        EXPECT_EQ(Bytes(device.begin() + 8, device.begin() + 12), rate) << c.rate;
        EXPECT_EQ(host, before) << "the caller's record is not changed";
    }
    // Coming in, device kind 1 is 0 and every other kind 1; the rate is as the device gave it.
    Bytes device(36, 0);
    Be(device, 0, 36, 4);
    device[4] = 1;
    device[20] = 5;
    Be(device, 8, 0x80000010u, 4);
    Bytes host(36, 0);
    ASSERT_EQ(Convert(252, kDirectionGet, device, host), 1);
    DUZ_AZU_CMD252_CFG cfg;
    std::memcpy(&cfg, host.data(), sizeof cfg);
    EXPECT_EQ(cfg.byStreamKind4, 0);
    EXPECT_EQ(cfg.byStreamKind20, 1);
    EXPECT_EQ(cfg.dwBitRate8, 0x80000010u);
}

TEST(FirmConfig, ReversedAddressWords) {
    struct Case {
        const char* text;
        Bytes wire;
    } cases[] = {
        {"10.1.2.3", {3, 2, 1, 10}},
        {"192.168.1.300", {0, 0, 0, 0}},
        {"1.2.3", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DUZ_AZU_CMD256_CFG cfg{};
        cfg.dwSize = sizeof cfg;
        std::strncpy(cfg.sIpV4At36, c.text, sizeof cfg.sIpV4At36 - 1);
        Bytes host(sizeof cfg);
        std::memcpy(host.data(), &cfg, sizeof cfg);
        Bytes device(320, 0);
        ASSERT_EQ(Convert(257, kDirectionSet, device, host), 1);
        EXPECT_EQ(Bytes(device.begin() + 24, device.begin() + 28), c.wire) << c.text;
    }
}

TEST(FirmConfig, RefusedRoads) {
    // 2009 refuses a set without an error of its own, 2082 with 17, 2031 with 23.
    struct Case {
        std::uint32_t command;
        std::uint32_t size;
        DWORD error;
    } cases[] = {
        {2009, 64, 1234}, {2082, 512, DUZ_AZU_ERR_PARAMETER}, {2031, 128, DUZ_AZU_ERR_NOT_SUPPORTED}};
    for (const Case& c : cases) {
        const UserView user = Device();
        const ConfigRow* row = FindCommandRow(c.command, kDirectionGet, user);
        ASSERT_NE(row, nullptr);
        Bytes device(c.size, 0), host(c.size, 0);
        Le(host, 0, c.size, 4);
        ConfigCall call;
        call.row = row;
        call.user = &user;
        call.sdkCommand = c.command;
        call.direction = kDirectionSet;
        call.device = device;
        call.sdk = host;
        SdkSetLastError(1234);
        EXPECT_EQ(row->convert(call), -1) << c.command;
        EXPECT_EQ(SdkGetLastError(), c.error) << c.command;
    }
    // 2009 reads the device's first word as it stands, without a length check.
    Bytes device(64, 0), host(64, 0xCC);
    Be(device, 0, 0x01020304, 4);
    ASSERT_EQ(Convert(2009, kDirectionGet, device, host), 1);
    Bytes expected(64, 0);
    Le(expected, 0, 0x01020304, 4);
    EXPECT_EQ(host, expected);
}

TEST(FirmConfig, CommandsOfTheDeviceReportAndOthers) {
    // 2026-2028 need bit 0x02 of byte 111; without it their fallbacks serve them.
    struct Reported {
        std::uint32_t command, direction;
        const Fallback* fallback;
    } reported[] = {{2026, kDirectionGet, &kOlder2026},
                    {2027, kDirectionSet, &kOlder2026},
                    {2028, kDirectionGet, &kOlder2028}};
    for (const Reported& r : reported) {
        const ConfigRow* row = FindCommandRow(r.command, r.direction, Device(0x02));
        ASSERT_NE(row, nullptr) << r.command;
        EXPECT_EQ(WholeCallOf(*row, Device(0x02)), nullptr) << r.command;
        row = FindCommandRow(r.command, r.direction, Device(0x01));
        ASSERT_NE(row, nullptr) << r.command;
        ASSERT_NE(WholeCallOf(*row, Device(0x01)), nullptr) << r.command;
        EXPECT_EQ(WholeCallOf(*row, Device(0x01))->fallback, r.fallback) << r.command;
    }
    // Channel words, device commands and sizes of a few rows.
    struct Case {
        std::uint32_t command, direction, deviceCommand, deviceSize, sdkSize;
        bool channel;
    } cases[] = {
        {208, kDirectionGet, 0x02021A, 20, 20, true},       {209, kDirectionSet, 0x02021B, 20, 20, true},
        {2000, kDirectionSet, 0x121008, 484, 484, false},   {2001, kDirectionGet, 0x121009, 484, 484, false},
        {2018, kDirectionSet, 0x121042, 64, 64, false},     {2027, kDirectionSet, 0x12104A, 560, 680, true},
        {2093, kDirectionGet, 0x21208D, 2188, 17420, true}, {254, kDirectionGet, 0x090404, 144, 144, false},
    };
    for (const Case& c : cases) {
        const ConfigRow* row = FindCommandRow(c.command, c.direction, Device());
        ASSERT_NE(row, nullptr) << c.command;
        EXPECT_EQ(DeviceCommandOf(*row, c.direction), c.deviceCommand) << c.command;
        EXPECT_EQ(row->deviceSize, c.deviceSize) << c.command;
        EXPECT_EQ(row->sdkSize, c.sdkSize) << c.command;
        EXPECT_EQ((row->options.flags & kRowChannel) != 0, c.channel) << c.command;
    }
    EXPECT_EQ(FindCommandRow(2001, kDirectionSet, Device()), nullptr);
    // 2010 between the firm rows is the extended user table, not one of them.
    const ConfigRow* users = FindCommandRow(2010, kDirectionGet, Device());
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->sdkSize, sizeof(DUZ_AZU_USER_CFG_EXT));
    EXPECT_EQ(DeviceCommandOf(*users, kDirectionGet), 0x110030u);
}

TEST(FirmConfig, CompactFlagSets) {
    // 2093: flag i of the first set is bit i mod 8 of byte 12 + i / 8; the second from 140.
    Bytes device(2188, 0);
    Be(device, 0, 2188, 2);
    device[12] = 0x81;    // flags 0 and 7
    device[139] = 0x80;   // flag 1023
    device[140] = 0x02;   // flag 1 of the second set
    device[2187] = 0x40;  // flag 16382
    Be(device, 4, 0x11223344, 4);
    Bytes host(17420, 0xCC);
    ASSERT_EQ(Convert(2093, kDirectionGet, device, host), 1);
    Bytes expected(17420, 0);
    Le(expected, 0, 17420, 4);
    Le(expected, 4, 0x11223344, 4);
    expected[12] = expected[12 + 7] = expected[12 + 1023] = 1;
    expected[1036 + 1] = expected[1036 + 16382] = 1;
    EXPECT_EQ(host, expected);
}

namespace {

struct ItemCall {
    std::uint32_t command, direction, count;
    Bytes device, host;
};
int ConvertItemsOf(ItemCall& c) {
    const UserView user = Device();
    ConfigCall call;
    call.row = FindItemRow(c.command, c.direction);
    if (call.row == nullptr) return -100;
    call.user = &user;
    call.sdkCommand = c.command;
    call.direction = c.direction;
    call.itemCount = c.count;
    call.device = c.device;
    call.sdk = c.host;
    return call.row->convert(call);
}

// A keyboard-user device item of 260 bytes at version 0 with its fields filled.
void DeviceItem(Bytes& b, std::size_t at, std::uint8_t k) {
    Be(b, at, 260, 2);
    b[at + 4] = k;
    b[at + 7] = static_cast<std::uint8_t>(k + 1);
    const std::uint8_t ip[4] = {k, 2, 1, 10};
    std::memcpy(b.data() + at + 8, ip, 4);
    b[at + 32] = b[at + 95] = k;
    Be(b, at + 96, 0x0100u + k, 2);
    b[at + 100] = b[at + 131] = k;
    b[at + 132] = b[at + 147] = k;
    Be(b, at + 148, 0x0200u + k, 2);
}
void HostItem(Bytes& b, std::size_t at, std::uint8_t k) {
    Le(b, at, 384, 4);
    b[at + 4] = k;
    b[at + 7] = static_cast<std::uint8_t>(k + 1);
    Text(b, at + 8, "10.1.2." + std::to_string(k));
    Text(b, at + 24, "::");
    b[at + 152] = b[at + 215] = k;
    Le(b, at + 216, 0x0100u + k, 2);
    b[at + 220] = b[at + 251] = k;
    b[at + 252] = b[at + 267] = k;
    Le(b, at + 268, 0x0200u + k, 2);
}

}  // namespace

TEST(FirmConfig, KeyboardUserDeviceList) {
    ItemCall get{2085, kDirectionGet, 3, Bytes(3 * 260, 0), Bytes(3 * 384, 0xCC)};
    Bytes expected(3 * 384, 0);
    for (std::uint8_t i = 0; i < 3; ++i) {
        DeviceItem(get.device, 260 * i, static_cast<std::uint8_t>(i + 5));
        HostItem(expected, 384 * i, static_cast<std::uint8_t>(i + 5));
    }
    ASSERT_EQ(ConvertItemsOf(get), 0);
    EXPECT_EQ(get.host, expected);

    ItemCall set{2086, kDirectionSet, 3, Bytes(3 * 260, 0xCC), expected};
    ASSERT_EQ(ConvertItemsOf(set), 0);
    EXPECT_EQ(set.device, get.device);

    // A third item of length 200 at version 0 fails after two with 6; version 2 passes.
    Be(get.device, 2 * 260, 200, 2);
    get.host.assign(3 * 384, 0xCC);
    SdkSetLastError(0);
    EXPECT_EQ(ConvertItemsOf(get), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    EXPECT_EQ(Bytes(get.host.begin(), get.host.begin() + 768),
              Bytes(expected.begin(), expected.begin() + 768));
    get.device[2 * 260 + 2] = 2;
    EXPECT_EQ(ConvertItemsOf(get), 0);

    // A caller item of the wrong size is 6 as well; count 0 is one item.
    Le(set.host, 384, 380, 4);
    EXPECT_EQ(ConvertItemsOf(set), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
    ItemCall one{2086, kDirectionSet, 0, Bytes(260, 0), Bytes(expected.begin(), expected.begin() + 384)};
    ASSERT_EQ(ConvertItemsOf(one), 0);
    EXPECT_EQ(one.device, Bytes(get.device.begin(), get.device.begin() + 260));
}

TEST(FirmConfig, KeyboardUserChannelList) {
    ItemCall get{2087, kDirectionGet, 2, Bytes(256, 0), Bytes(256, 0xCC)};
    Bytes expected(256, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t at = 128 * i;
        Be(get.device, at, 128, 2);
        Be(get.device, at + 4, 0x01020304 + i, 4);
        Be(get.device, at + 8, 0x0506, 2);
        get.device[at + 10] = 7;
        get.device[at + 11] = 8;
        Be(get.device, at + 12, 0x090A0B0C, 4);
        get.device[at + 16] = 13;
        Le(expected, at, 128, 4);
        Le(expected, at + 4, 0x01020304 + i, 4);
        Le(expected, at + 8, 0x0506, 2);
        expected[at + 10] = 7;
        expected[at + 11] = 8;
        Le(expected, at + 12, 0x090A0B0C, 4);
        expected[at + 16] = 13;
    }
    ASSERT_EQ(ConvertItemsOf(get), 0);
    EXPECT_EQ(get.host, expected);
    ItemCall set{2088, kDirectionSet, 2, Bytes(256, 0xCC), expected};
    ASSERT_EQ(ConvertItemsOf(set), 0);
    EXPECT_EQ(set.device, get.device);
}

namespace {

constexpr std::size_t kBody = 96, kSdkBody = 100;
constexpr std::size_t kAddr = kBody + 96, kSdkAddr = kSdkBody + 100;
constexpr std::size_t kEntries = kBody + 4272, kSdkEntries = kSdkBody + 4364;

int TextIn(Bytes& device, Bytes& host, bool toDevice) {
    return ConvertTextInCfg(device, host, toDevice);
}

}  // namespace

TEST(FirmConfig, TextInputRecord) {
    Bytes device(6144, 0), expected(6400, 0);
    Be(device, 0, 6144, 4);
    Le(expected, 0, 6400, 4);
    Be(device, 4, 0x0A0B0C0D, 4);
    Le(expected, 4, 0x0A0B0C0D, 4);
    device[8] = device[39] = expected[8] = expected[39] = 0x33;
    device[40] = expected[40] = 0x44;
    device[95] = expected[99] = 0x55;
    device[kBody] = device[kBody + 31] = expected[kSdkBody] = expected[kSdkBody + 31] = 0x66;
    Be(device, kBody + 32, 0x11121314, 4);
    Le(expected, kSdkBody + 32, 0x11121314, 4);
    device[kBody + 176] = device[kBody + 247] = expected[kSdkBody + 268] = expected[kSdkBody + 339] = 0x77;
    // Address type 2: IPv4 in network order, IPv6 as text, the port.
    device[kAddr + 3] = expected[kSdkAddr + 3] = 2;
    const std::uint8_t ip[4] = {10, 1, 2, 3};
    std::memcpy(device.data() + kAddr + 4, ip, 4);
    Text(expected, kSdkAddr + 4, "10.1.2.3");
    device[kAddr + 8] = 0xfe;
    device[kAddr + 9] = 0x80;
    device[kAddr + 23] = 0x01;
    Text(expected, kSdkAddr + 20, "fe80::1");
    Be(device, kAddr + 28, 8000, 2);
    Le(expected, kSdkAddr + 148, 8000, 2);
    // The entries: a 64-flag set, a 32-flag word, numbers, a block and 64 entries.
    device[kEntries + 0] = 0x01;  // flag 0
    device[kEntries + 7] = 0x80;  // flag 63
    expected[kSdkEntries + 0] = expected[kSdkEntries + 63] = 1;
    Be(device, kEntries + 8, 0x21222324, 4);
    Le(expected, kSdkEntries + 64, 0x21222324, 4);
    device[kEntries + 12] = expected[kSdkEntries + 68] = 0x25;
    Be(device, kEntries + 24, 0x26272829, 4);
    Le(expected, kSdkEntries + 80, 0x26272829, 4);
    Be(device, kEntries + 28, 0x80000002u, 4);  // flags 1 and 31
    expected[kSdkEntries + 84 + 1] = expected[kSdkEntries + 84 + 31] = 1;
    device[kEntries + 32] = device[kEntries + 63] = expected[kSdkEntries + 116] =
        expected[kSdkEntries + 147] = 0x2A;
    for (std::size_t e : {std::size_t{0}, std::size_t{63}}) {
        const std::size_t d = kEntries + 84 + 20 * e, h = kSdkEntries + 180 + 20 * e;
        device[d] = expected[h] = 0x30;
        device[d + 1] = expected[h + 1] = 0x31;
        Be(device, d + 2, 0x3233, 2);
        Le(expected, h + 2, 0x3233, 2);
        device[d + 4] = device[d + 8] = expected[h + 4] = expected[h + 8] = 0x34;
    }
    Bytes host(6400, 0xCC);
    ASSERT_EQ(TextIn(device, host, false), 0);
    EXPECT_EQ(host, expected);
    Bytes back(6144, 0xCC);
    ASSERT_EQ(TextIn(back, host, true), 0);
    EXPECT_EQ(back, device);
}

TEST(FirmConfig, TextInputAddressTypes) {
    // Types 1 and 3 carry the eight bytes at 4 as they stand; other types carry nothing.
    for (std::uint8_t type : {1, 3, 4}) {
        Bytes device(6144, 0);
        Be(device, 0, 6144, 4);
        device[kAddr + 3] = type;
        for (std::size_t i = 0; i < 8; ++i) device[kAddr + 4 + i] = static_cast<std::uint8_t>(0xA0 + i);
        Be(device, kAddr + 28, 8000, 2);
        Bytes host(6400, 0);
        ASSERT_EQ(TextIn(device, host, false), 0) << int(type);
        EXPECT_EQ(host[kSdkAddr + 3], type);
        EXPECT_EQ(host[kSdkAddr + 4], type == 4 ? 0 : 0xA0) << int(type);
        EXPECT_EQ(host[kSdkAddr + 11], type == 4 ? 0 : 0xA7) << int(type);
        EXPECT_EQ(host[kSdkAddr + 148], 0) << "no port";
        Bytes back(6144, 0);
        ASSERT_EQ(TextIn(back, host, true), 0);
        EXPECT_EQ(back[kAddr + 4], type == 4 ? 0 : 0xA0);
        EXPECT_EQ(back[kAddr + 28], 0);
    }
    // Type 0: a text that is not four parts below 256 is sent as 0.
    Bytes host(6400, 0);
    Le(host, 0, 6400, 4);
    Text(host, kSdkAddr + 4, "10.1.2.256");
    Bytes device(6144, 0xCC);
    ASSERT_EQ(TextIn(device, host, true), 0);
    EXPECT_EQ(Bytes(device.begin() + kAddr + 4, device.begin() + kAddr + 8), Bytes(4, 0));
    // Sizes: a short caller buffer is 17, a wrong length word 6.
    Bytes shortHost(6399, 0);
    EXPECT_EQ(TextIn(device, shortHost, false), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    Be(device, 0, 6140, 4);
    EXPECT_EQ(TextIn(device, host, false), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_VERSION));
}

TEST(FirmConfig, TextInputMapIsSound) {
    EXPECT_EQ(CheckFieldMapping(kTextInMap), std::vector<std::string>{});
}

// Base device parameters through their rows: the conversion ids that name their converters,
// and the conversions that read the device facts of the call, against device bytes written out
// by hand.
#include <ConfigLookup.h>
#include <GlobalCtrl.h>

#include <zentnetsdk/ZentNetSDKConfig.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

UserView Device(std::uint8_t entryKind = 0) {
    UserView user;
    user.deviceVersion = 0x0300209C;
    user.device.bytes[48] = entryKind;
    return user;
}

template <typename Host>
int Convert(std::uint32_t command, std::uint32_t direction, const UserView& user, Host& host, Bytes& device) {
    ConfigCall call;
    call.row = FindCommandRow(command, direction, user);
    call.user = &user;
    call.direction = direction;
    call.device = device;
    call.sdk = std::span(reinterpret_cast<std::uint8_t*>(&host), sizeof host);
    return ConvertConfigStruct(call);
}

}  // namespace

TEST(HandlingEntries, EntriesFiveAndSixTravelInNineAndTen) {
    DUZ_AZU_CMD126_CFG host{};
    host.dwSize = sizeof host;
    host.struEntry[5].dwHandling = 0x05050505;
    host.struEntry[5].byFlags[3] = 1;
    host.struEntry[6].dwHandling = 0x06060606;
    host.struEntry[9].dwHandling = 0x09090909;  // not sent
    Bytes device(132);
    ASSERT_EQ(Convert(127, kDirectionSet, Device(), host, device), 1);
    Bytes expected(132, 0);
    PutBe32(expected, 0, 132);
    PutBe32(expected, 4 + 8 * 5, 0x05050505);
    PutBe32(expected, 4 + 8 * 5 + 4, 0x08);
    PutBe32(expected, 4 + 8 * 6, 0x06060606);
    PutBe32(expected, 4 + 8 * 9, 0x05050505);
    PutBe32(expected, 4 + 8 * 9 + 4, 0x08);
    PutBe32(expected, 4 + 8 * 10, 0x06060606);
    EXPECT_EQ(device, expected);

    PutBe32(device, 4 + 8 * 5, 0x55);
    PutBe32(device, 4 + 8 * 9, 0x99);
    DUZ_AZU_CMD126_CFG back{};
    ASSERT_EQ(Convert(126, kDirectionGet, Device(), back, device), 1);
    EXPECT_EQ(back.struEntry[5].dwHandling, 0x99u);
    EXPECT_EQ(back.struEntry[9].dwHandling, 0x99u);
    EXPECT_EQ(back.struEntry[5].byFlags[3], 1);
    EXPECT_EQ(back.struEntry[6].dwHandling, 0x06060606u);
}

TEST(HandlingEntries, SomeDeviceTypesKeepEntriesFiveToEightElsewhere) {
    auto host = std::make_unique<DUZ_AZU_CMD1034_CFG>();
    host->dwSize = sizeof *host;
    for (std::uint32_t k = 0; k < 32; ++k) host->struEntry[k].dwHandling = 0x100 + k;
    host->struEntry[7].byFlags[95] = 1;
    host->struEntry[7].byBytesE[0] = 0xEE;
    struct Case {
        std::uint8_t kind;
        std::uint32_t entry7At;  // the device entry that carries SDK entry 7
        std::uint32_t entry5Holds;
    } cases[] = {{22, 5, 0x107}, {7, 7, 0x105}, {95, 5, 0x107}, {0, 7, 0x105}};
    for (const Case& c : cases) {
        Bytes device(772);
        ASSERT_EQ(Convert(1035, kDirectionSet, Device(c.kind), *host, device), 1) << int(c.kind);
        const std::size_t at = 4 + 24 * c.entry7At;
        EXPECT_EQ(device[at + 3], 0x07) << int(c.kind);
        EXPECT_EQ(device[at + 4 + 11], 0x80) << "flag 95";
        EXPECT_EQ(device[at + 20], 0xEE);
        EXPECT_EQ(device[4 + 24 * 5 + 3], c.entry5Holds & 0xFF);
        auto back = std::make_unique<DUZ_AZU_CMD1034_CFG>();
        ASSERT_EQ(Convert(1034, kDirectionGet, Device(c.kind), *back, device), 1);
        EXPECT_EQ(back->struEntry[7].dwHandling, 0x107u) << int(c.kind);
        EXPECT_EQ(back->struEntry[7].byFlags[95], 1);
    }
    // Firm code 7: 20-byte entries without the bytes E, nothing exchanged.
    UserView firm7 = Device(22);
    firm7.device.bytes[kDevInfoFirmCode] = kFirmCode7;
    Bytes shortForm(644);
    ASSERT_EQ(Convert(1035, kDirectionSet, firm7, *host, shortForm), 1);
    EXPECT_EQ(shortForm[4 + 20 * 7 + 3], 0x07);
    EXPECT_EQ(shortForm[4 + 20 * 5 + 3], 0x05);
    EXPECT_EQ(shortForm[4 + 20 * 7 + 16], 0);
}

// The device parameters: every command has its row on both roads, the commands of one record
// (106 and 132) share its converter and those of different records do not, and firm code 7 gives
// 1012 its long form.
TEST(DeviceParams, EveryCommandHasTheConverterOfItsRecord) {
    const std::pair<std::uint32_t, std::uint32_t> records[] = {
        {100, 4096},  {106, 4099},  {132, 4099},  {204, 4123},  {1040, 4199}, {108, 4100}, {110, 4101},
        {1042, 4200}, {130, 4117},  {238, 4153},  {140, 4122},  {1032, 4192}, {222, 4131}, {224, 4132},
        {226, 4133},  {228, 4134},  {230, 4136},  {1038, 4198}, {244, 4138},  {274, 4140}, {250, 4162},
        {1012, 4180}, {1020, 4184}, {1010, 4208}, {1058, 4215}};
    const UserView v30 = Device();
    for (const std::uint32_t direction : {kDirectionGet, kDirectionSet}) {
        std::map<std::uint32_t, Converter> converterOf;
        for (const auto& [command, record] : records) {
            const std::uint32_t sdk = direction == kDirectionGet ? command : command + 1;
            const ConfigRow* row = FindCommandRow(sdk, direction, v30);
            ASSERT_NE(row, nullptr) << command;
            EXPECT_EQ(FindConverterRow(sdk, direction), row) << command;
            const auto [at, fresh] = converterOf.insert({record, row->convert});
            EXPECT_EQ(at->second, row->convert) << command << ": 106 and 132 share one";
            if (fresh) {
                for (const auto& [other, convert] : converterOf)
                    if (other != record) {
                        EXPECT_NE(convert, row->convert) << command;
                    }
            }
        }
    }
    UserView firm7 = v30;
    firm7.device.bytes[kDevInfoFirmCode] = kFirmCode7;
    const ConfigRow* row = FindCommandRow(1012, kDirectionGet, firm7);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, FindCommandRow(1012, kDirectionGet, v30));
    EXPECT_EQ(row->deviceSize, 660u);
    EXPECT_EQ(row->deviceCommand, 0x1100B0u);
}

// 4216 converts for devices from version 3.1 of 2009-07-30 only: below it (and without a user)
// nothing converts, 23, on either road.
TEST(AttachedDevices, ConvertedChannelsConvertFromTheirVersionOnly) {
    const ConfigRow* row = FindConverterRow(1060, kDirectionGet);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->sdkCommand, 1060u);
    auto host = std::make_unique<DUZ_AZU_CMD1060_CFG>();
    host->dwSize = sizeof *host;
    const struct {
        std::uint32_t version;
        bool user;
        int converted;
    } cases[] = {{0x030125DE, true, 1}, {0x030125DD, true, 0}, {0x030125DE, false, 0}};
    for (const auto& c : cases) {
        UserView user = Device();
        user.deviceVersion = c.version;
        for (const std::uint32_t direction : {kDirectionSet, kDirectionGet}) {
            Bytes device(6792, 0);
            PutBe32(device, 0, 6792);
            ConfigCall call;
            call.row = row;
            call.user = c.user ? &user : nullptr;
            call.direction = direction;
            call.device = device;
            call.sdk = std::span(reinterpret_cast<std::uint8_t*>(host.get()), sizeof *host);
            EXPECT_EQ(ConvertConfigStruct(call), c.converted) << std::hex << c.version << " " << direction;
            if (!c.converted) {
                EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_NOT_SUPPORTED));
            }
        }
    }
}

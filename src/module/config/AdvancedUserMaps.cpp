// The advanced settings of device users and new passwords: one condition naming the user and one
// record per exchange, the record right behind the condition, no count word and no status list.
// Names and passwords go to the device scrambled and are never logged.
#include "AdvancedUserMaps.h"

#include "ConfigLookup.h"

#include <SdkLog.h>
#include <qorcrypt/ProtocolCiphers.h>

namespace {

constexpr std::uint32_t kSdk51017 = 51017, kCmd51017 = 0x511011;  // the set is 51018
constexpr std::uint32_t kSdk51019 = 51019, kCmd51019 = 0x511013;  // the set is 51020
constexpr std::uint32_t kSdk51025 = 51025, kCmd51025 = 0x511019;  // the set is 51026
constexpr std::uint32_t kSdk51029 = 51029, kCmd51029 = 0x51101D;  // a set only

std::uint8_t* Scramble(std::uint8_t* bytes, std::uint32_t length) {
    return ENCRYPT_XorScramble32(bytes, length);
}

void MapCond51017(FieldMap& wire, DUZ_AZU_ADVANCE_USER_COND& host) {
    wire.Number(4, host.byValue4);
}

void MapCond51025(FieldMap& wire, DUZ_AZU_USER_PASSWORD_COND& host) {
    wire.Scrambled(4, host.sUserName, Scramble);
    wire.Scrambled(36, host.sPassword, Scramble);
}

// The fields at 56 to 71, by the selector at 52.
void MapSelectorWord(FieldMap& wire, DUZ_AZU_ADVANCE_USER_CFG& host) {
    wire.Number(56, host.uni56.dwValue56);
}
void MapSelector5(FieldMap& wire, DUZ_AZU_ADVANCE_USER_CFG& host) {
    DUZ_AZU_ADVANCE_USER_SELECTOR5& s = host.uni56.struSelector5;
    wire.Number(56, s.byValue56);
    wire.Millionths(60, s.fValue60);
    wire.Millionths(64, s.fValue64);
    wire.Number(68, s.dwValue68);
}
constexpr FieldMap::Branch<DUZ_AZU_ADVANCE_USER_CFG> kSelectors[] = {
    {0, MapSelectorWord}, {1, MapSelectorWord}, {4, MapSelectorWord}, {5, MapSelector5}};

// Device offset beside SDK offset; from 80 the two sides part (the flag groups are bit masks).
void ConvertBatchAdvanceUserItem(FieldMap& wire, DUZ_AZU_ADVANCE_USER_CFG& host) {
    wire.Bytes(4, host.byBytes4);
    wire.Number(36, host.dwValue36);
    wire.Bytes(40, host.byValues40);
    wire.Number(44, host.dwValue44);
    wire.Number(48, host.wValue48);
    wire.Number(50, host.wValue50);
    wire.Union(52, host.dwSelector52, host, kSelectors);
    wire.Number(72, host.dwValue72);
    wire.Number(76, host.dwValue76);
    wire.FlagBits(80, host.byFlags80);
    wire.Number(88, host.dwValue144);
    wire.Number(92, host.byValue148);
    wire.FlagBits(96, host.byFlags152);
    wire.Number(104, host.dwValue216);
    wire.Number(108, host.byValue220);
    wire.Number(112, host.dwValue224);
    wire.Number(116, host.byValue228);
    wire.Number(120, host.dwValue232);
    wire.Number(124, host.dwValue236);
    wire.Number(128, host.byValue240);
    wire.Numbers(132, host.dwValues244);
    wire.Number(144, host.byValue256);
}

void ConvertCfg51019Item(FieldMap& wire, DUZ_AZU_CFG51019& host) {
    wire.Number(4, host.byValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.byValue12);
    wire.Number(16, host.dwValue16);
    wire.Number(20, host.byValue20);
    wire.Number(21, host.byValue21);
}

void ConvertCfg51025Item(FieldMap& wire, DUZ_AZU_CFG51025& host) {
    wire.Number(4, host.byValue4);
}

void ConvertBatchNewPasswordItem(FieldMap& wire, DUZ_AZU_NEW_PASSWORD_CFG& host) {
    wire.Scrambled(4, host.sNewPassword, Scramble);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_ADVANCE_USER_COND> kCond51017Map{"cond51017", 12, kVersionHead, MapCond51017};
constexpr FieldMapping<DUZ_AZU_USER_PASSWORD_COND> kCond51025Map{"cond51025", 60, kVersionHead, MapCond51025};

namespace {

// A device record may be longer than the one this SDK knows.
constexpr FieldMapping<DUZ_AZU_ADVANCE_USER_CFG> kAdvanceUserMap{"advance-user", 160, kVersionHead,
                                                                 ConvertBatchAdvanceUserItem, kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CFG51019> k51019Map{"cfg51019", 52, kVersionHead, ConvertCfg51019Item,
                                                   kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_CFG51025> k51025Map{"cfg51025", 20, kVersionHead, ConvertCfg51025Item,
                                                   kAtLeastSize};
constexpr FieldMapping<DUZ_AZU_NEW_PASSWORD_CFG> kNewPasswordMap{"new-password", 32, kVersionHead,
                                                                 ConvertBatchNewPasswordItem, kAtLeastSize};

constexpr char kAdvanceUserName[] = "ConvertBatchAdvanceUserCfg";
constexpr char kNewPasswordName[] = "ConvertBatchNewPasswordCfg";

// The one record of an exchange under its map.
template <typename Host, const FieldMapping<Host>& Mapping, const char* Name,
          RecordRoads Roads = RecordRoads::Both>
int ConvertOneUserRecord(const ConfigCall& call) {
    if (call.device.empty() || call.sdk.empty()) {
        SDK_LOG_ERR("%s buffer is NULL", Name);
        return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    }
    if (call.itemCount != 1) return Fail(DUZ_AZU_ERR_PARAMETER, -1);
    return ConvertRecord(
        Mapping, call.device, call.sdk, call.direction == kDirectionSet,
        RecordRule<Host>{
            .hostSizeError = DUZ_AZU_ERR_PARAMETER, .wireLengthError = DUZ_AZU_ERR_VERSION, .roads = Roads});
}

}  // namespace

int ConvertBatchAdvanceUserCfg(const ConfigCall& call) {
    return ConvertOneUserRecord<DUZ_AZU_ADVANCE_USER_CFG, kAdvanceUserMap, kAdvanceUserName>(call);
}

int ConvertCfg51019(const ConfigCall& call) {
    return ConvertOneUserRecord<DUZ_AZU_CFG51019, k51019Map, kAdvanceUserName>(call);
}

int ConvertCfg51025(const ConfigCall& call) {
    return ConvertOneUserRecord<DUZ_AZU_CFG51025, k51025Map, kAdvanceUserName>(call);
}

int ConvertBatchNewPasswordCfg(const ConfigCall& call) {
    return ConvertOneUserRecord<DUZ_AZU_NEW_PASSWORD_CFG, kNewPasswordMap, kNewPasswordName,
                                RecordRoads::SetOnly>(call);
}

namespace {

constexpr RowOptions OneUser(std::uint32_t condSize) {
    return {.items = {.condItemSize = condSize,
                      .oneCondition = true,
                      .count = ItemCount::ExactlyOne,
                      .condLead = CondLead::NoCountWord,
                      .statusList = false}};
}

// clang-format off
constexpr ConfigRow kRows[] = {
    Pair<DUZ_AZU_ADVANCE_USER_CFG, kAdvanceUserMap, ConvertBatchAdvanceUserCfg>(kSdk51017, kCmd51017,
                                                                                OneUser(12)),
    Pair<DUZ_AZU_CFG51019, k51019Map, ConvertCfg51019>(kSdk51019, kCmd51019, OneUser(12)),
    Pair<DUZ_AZU_CFG51025, k51025Map, ConvertCfg51025>(kSdk51025, kCmd51025, OneUser(60)),
    Row<DUZ_AZU_NEW_PASSWORD_CFG, kNewPasswordMap, ConvertBatchNewPasswordCfg>(RowUse::Set, kSdk51029, kCmd51029,
                                                                               OneUser(60)),
};
// clang-format on

}  // namespace

std::span<const ConfigRow> AdvancedUserItemRows() {
    return kRows;
}

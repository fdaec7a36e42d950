#include "AtmMaps.h"

#include "Adapters.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace config {

namespace {

constexpr std::uint32_t kFrameFormatWireSize = 180;
constexpr std::uint32_t kFrameFormatV30WireSize = 228;
constexpr std::uint32_t kAtmFrameFormatWireSize = 1908;
constexpr std::uint32_t kAtmProtocolListWireSize = 36920;
constexpr std::uint32_t kProtocolWireSize = 36;
constexpr std::uint32_t kProtocolTableWireSize = 256 * kProtocolWireSize;
constexpr std::uint32_t kProtocolCountsAt = 36904;
constexpr std::uint32_t kFieldBWireSize = 84;
constexpr std::uint32_t kAtmFlagMaskBytes = 8;

// Addresses travel in number form: the dotted text's last part first.
constexpr auto kLastFirst = FieldMap::Ipv4Order::LastPartFirst;

// The ATM code byte: the two sides spell 1 and 2 the other way round.
constexpr FieldMap::CodeWay kCodeSwap{.count = 2, .from = {1, 2}, .to = {2, 1}};
constexpr FieldMap::CodeTable kAtmCode{.toWire = kCodeSwap, .toHost = kCodeSwap, .bits = 0xFF};

// Word W of this value leaves word A of the older form as it was.
constexpr DWORD kWordWKeepsA = 1025;
constexpr unsigned short kNoValue = 65535;
constexpr unsigned char kUnused = 0xFF;
// The field blocks that carry the older form's five texts: the sixth to the tenth.
constexpr std::size_t kFirstTextField = 5;
constexpr std::uint32_t kOldTexts = 5;

// The words E to I and the length behind them, six big-endian numbers on the wire.
template <typename Host>
void MapWordsEToLength(FieldMap& wire, std::uint32_t at, Host& host, DWORD& length) {
    wire.Number(at, host.dwWordE);
    wire.Number(at + 4, host.dwWordF);
    wire.Number(at + 8, host.dwWordG);
    wire.Number(at + 12, host.dwWordH);
    wire.Number(at + 16, host.dwWordI);
    wire.Number(at + 20, length);
}
template <std::size_t N>
void MapTexts(FieldMap& wire, std::uint32_t at, unsigned char (&texts)[N][12]) {
    for (std::uint32_t k = 0; k < N; ++k) wire.Bytes(at + 12 * k, texts[k]);
}

void MapFrameFormat(FieldMap& wire, DUZ_AZU_FRAMEFORMAT& host) {
    wire.Number(4, host.dwFrameCode);
    wire.Ipv4Text(8, host.sTerminalIp, kLastFirst);
    wire.Number(12, host.dwWordA);
    wire.Number(16, host.dwWordC);
    wire.Number(20, host.dwWordD);
    wire.Bytes(24, host.sTextT1);
    MapWordsEToLength(wire, 36, host, host.dwTextLength68);
    MapTexts(wire, 60, host.byTexts72);
    wire.Bytes(120, host.byBytes132);
}

void MapFrameFormatV30(FieldMap& wire, DUZ_AZU_FRAMEFORMAT_V30& host) {
    wire.AddressPair(4, host.struTerminal, kLastFirst);
    wire.Number(28, host.dwWordA);
    wire.Number(32, host.dwFrameCode);
    wire.Number(36, host.dwWordC);
    wire.Number(40, host.dwWordD);
    wire.Bytes(44, host.sTextT1);
    MapWordsEToLength(wire, 56, host, host.dwTextLength196);
    MapTexts(wire, 80, host.byTexts200);
    wire.Bytes(140, host.byBytes260);
    wire.Number(200, host.wValueP);
    wire.Number(202, host.wValueQ);
}

void MapFieldHead(FieldMap& wire, DUZ_AZU_ATM_FIELD_HEAD& host) {
    wire.Number(0, host.byValue0);
    wire.Number(4, host.dwValue4);
    wire.Bytes(8, host.byBytes8);
    wire.Number(20, host.byValue20);
    wire.Number(21, host.byValue21);
    wire.Number(22, host.byValue22);
}
void MapFieldPosition(FieldMap& wire, DUZ_AZU_ATM_FIELD_POSITION& host) {
    wire.Number(0, host.byValue0);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
    wire.Number(12, host.dwValue12);
    wire.Number(16, host.byValue16);
    wire.Bytes(20, host.byBytes20);
    wire.Number(32, host.dwValue32);
    wire.Number(36, host.dwValue36);
}
void MapFieldValue(FieldMap& wire, DUZ_AZU_ATM_FIELD_VALUE& host) {
    wire.Number(0, host.byValue0);
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.dwValue8);
}
void MapFieldA(FieldMap& wire, DUZ_AZU_ATM_FIELD_A& host) {
    wire.Record(0, host.struHead, MapFieldHead);
    wire.Record(32, host.struPosition, MapFieldPosition);
    wire.Record(80, host.struValue, MapFieldValue);
    wire.Bytes(100, host.byBytes100);
}
void MapFieldB(FieldMap& wire, DUZ_AZU_ATM_FIELD_B& host) {
    wire.Record(0, host.struHead, MapFieldHead);
    wire.Record(32, host.struValue, MapFieldValue);
    wire.Bytes(52, host.byBytes52);
    wire.Bytes(64, host.byBytes64);
    wire.NumberLe(76, host.dwValue76);
}
void MapFieldC(FieldMap& wire, DUZ_AZU_ATM_FIELD_C& host) {
    wire.Record(0, host.struHead, MapFieldHead);
    wire.Bytes(32, host.byBytes32);
    wire.NumberLe(56, host.dwValue56);
    wire.NumberLe(60, host.dwValue60);
    wire.NumberFromDevice(64, host.dwValue64);
    wire.Record(92, host.struValue, MapFieldValue);
}
void MapFieldD(FieldMap& wire, DUZ_AZU_ATM_FIELD_D& host) {
    wire.Record(0, host.struHead, MapFieldHead);
    wire.Number(32, host.byValue32);
    wire.Number(56, host.byValue56);
    wire.NumberLe(60, host.dwValue60);
    wire.NumberLe(64, host.dwValue64);
    wire.Number(68, host.byValue68);
    wire.Number(72, host.byValue72);
    wire.Record(92, host.struValue, MapFieldValue);
}
void MapBlock1(FieldMap& wire, DUZ_AZU_ATM_BLOCK1& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Bytes(4, host.byBytes4);
    wire.Bytes(16, host.byBytes16);
}
void MapBlock2(FieldMap& wire, DUZ_AZU_ATM_BLOCK2& host) {
    wire.Number(0, host.byValue0);
    wire.Number(1, host.byValue1);
    wire.Number(2, host.byValue2);
    wire.Bytes(4, host.byBytes4);
}

void MapAtmFrameFormatV30(FieldMap& wire, DUZ_AZU_ATM_FRAMEFORMAT_V30& host) {
    wire.Number(4, host.byValue4);
    wire.CodeMap(5, host.byCode, kAtmCode);
    wire.Bytes(8, host.byName);
    wire.AddressPair(40, host.struTerminal, kLastFirst);
    wire.Number(64, host.wTerminalPort);
    wire.Number(68, host.dwWordW);
    wire.Record(72, host.struBlock1, MapBlock1);
    wire.Record(112, host.struBlock2, MapBlock2);
    wire.Record(144, host.struField0, MapFieldA);
    wire.Records(264, kFieldBWireSize, host.struFields1, MapFieldB);
    wire.Record(1272, host.struField13, MapFieldA);
    wire.Record(1392, host.struField14, MapFieldA);
    wire.FlagBits(1512, host.byFlags, kAtmFlagMaskBytes);
    wire.Number(1520, host.dwValue1696);
    wire.Bytes(1524, host.byBytes1700);
    wire.Record(1536, host.struField15, MapFieldC);
    wire.Record(1656, host.struField16, MapFieldD);
}

void MapProtocol(FieldMap& wire, DUZ_AZU_ATM_PROTOCOL& host) {
    wire.Number(0, host.dwCode);
    wire.Bytes(4, host.byName);
}

// The device keeps the four counts together behind the tables.
void MapAtmProtocolList(FieldMap& wire, DUZ_AZU_ATM_PROTOCOL_LIST& host) {
    for (std::uint32_t k = 0; k < std::size(host.struTable); ++k) {
        wire.Records(4 + kProtocolTableWireSize * k, kProtocolWireSize, host.struTable[k].struProtocol,
                     MapProtocol);
        wire.Number(kProtocolCountsAt + 4 * k, host.struTable[k].dwCount);
    }
    wire.Record(4 + kProtocolTableWireSize * 4, host.struFurther, MapProtocol);
}

// The older form as the "wire" of the two adapters: its numbers in host order, its own size at 0.
constexpr auto kLe = FieldMap::Order::LittleEndian;
constexpr std::uint32_t kOldSize = sizeof(DUZ_AZU_FRAMEFORMAT);
constexpr std::uint32_t kT1InBlock2 = sizeof(DUZ_AZU_FRAMEFORMAT{}.sTextT1);
constexpr unsigned char kPresent = 1;
constexpr unsigned char kPositionWithF = 2;

// The words E to I and the length behind them, six host words from byte 48 of the older form.
template <typename Host>
void MapWordsEToLengthViaOld(FieldMap& older, Host& host, DWORD& length) {
    older.NumberLe(48, host.dwWordE);
    older.NumberLe(52, host.dwWordF);
    older.NumberLe(56, host.dwWordG);
    older.NumberLe(60, host.dwWordH);
    older.NumberLe(64, host.dwWordI);
    older.NumberLe(68, length);
}

// The V30 client form on the older one: the IPv4 text of the pair, the words, T1 and the 120
// bytes behind the words carried; the IPv6 text dropped; P and Q come back as 65535.
void MapFrameFormatV30ViaOld(FieldMap& older, DUZ_AZU_FRAMEFORMAT_V30& host) {
    older.Bytes(4, host.struTerminal.sIpV4);
    older.NumberLe(20, host.dwWordA);
    older.NumberLe(24, host.dwFrameCode);
    older.NumberLe(28, host.dwWordC);
    older.NumberLe(32, host.dwWordD);
    older.Bytes(36, host.sTextT1);
    MapWordsEToLengthViaOld(older, host, host.dwTextLength196);
    for (std::uint32_t k = 0; k < std::size(host.byTexts200); ++k)
        older.Bytes(72 + 12 * k, host.byTexts200[k]);
    older.Bytes(132, host.byBytes260);
    older.ConstantOnHost(host.wValueP, kNoValue);
    older.ConstantOnHost(host.wValueQ, kNoValue);
}

// The ATM form on the older one. The code byte and byte 2 of block B2 are the low bytes of the
// frame code and of word C; words E to H are fields of F0, word I the head word of F1, the five
// texts bytes 52-63 of F6-F10. What the older form cannot say receives the device's markers.
// The hooks beside the map: F0's position byte and the head words of F2-F12 on the way in,
// word A kept for a W of 1025 and the two text lengths on the way out.
void MapAtmFrameFormatV30ViaOld(FieldMap& older, DUZ_AZU_ATM_FRAMEFORMAT_V30& host) {
    older.ConstantOnHost(host.byValue4, kPresent);
    older.Bytes(4, host.struTerminal.sIpV4);
    older.NumberLe(20, host.dwWordW);
    older.NumberAs<std::uint32_t>(24, host.byCode, kLe);
    older.NumberAs<std::uint32_t>(28, host.struBlock2.byValue2, kLe);
    older.BytesPart(36, host.struBlock2.byBytes4, kT1InBlock2);
    older.ConstantOnHost(host.struBlock2.byValue0, kPresent);
    DUZ_AZU_ATM_FIELD_A& first = host.struField0;
    older.NumberLe(48, first.struPosition.dwValue32);
    older.NumberLe(52, first.struPosition.dwValue36);
    older.NumberLe(56, first.struHead.dwValue4);
    older.NumberLe(60, first.struPosition.dwValue4);
    older.ConstantOnHost(first.struHead.byValue0, kPresent);
    older.NumberLe(64, host.struFields1[0].struHead.dwValue4);
    for (DUZ_AZU_ATM_FIELD_B& field : host.struFields1)
        older.ConstantOnHost(field.struHead.byValue0, kPresent);
    for (std::uint32_t k = 0; k < kOldTexts; ++k)
        older.Bytes(72 + 12 * k, host.struFields1[kFirstTextField + k].byBytes52);
    older.ConstantOnHost(host.struBlock1.byValue0, kUnused);
    older.ConstantOnHost(host.struField13.struPosition.byValue0, kUnused);
    older.ConstantOnHost(host.struField14.struPosition.byValue0, kUnused);
    older.ConstantOnHost(host.byBytes1700[0], kUnused);
}

constexpr FieldMapping<DUZ_AZU_FRAMEFORMAT_V30> kFrameFormatV30ViaOld{"ConvertFrameFormatV30ToOld", kOldSize,
                                                                      kNoLengthWord, MapFrameFormatV30ViaOld};
// The way out rewrites only what the ATM form holds.
constexpr FieldMapping<DUZ_AZU_ATM_FRAMEFORMAT_V30> kAtmFrameFormatV30ViaOld{"ConvertFrameFormatToAtmV30",
                                                                             kOldSize,
                                                                             kNoLengthWord,
                                                                             MapAtmFrameFormatV30ViaOld,
                                                                             kExactSize,
                                                                             nullptr,
                                                                             kExactSize,
                                                                             kZeroNothing};

using Atm = DUZ_AZU_ATM_FRAMEFORMAT_V30;
using Old = DUZ_AZU_FRAMEFORMAT;

// The length of a text read within its field.
template <typename T, std::size_t N>
DWORD TextLength(const T (&text)[N]) {
    return static_cast<DWORD>(std::find(text, text + N, T{0}) - text);
}

template <typename T>
std::unique_ptr<T> Copy(std::span<const std::uint8_t> bytes) {
    auto record = std::make_unique<T>();
    std::memcpy(static_cast<void*>(record.get()), bytes.data(), sizeof(T));
    return record;
}
template <typename T>
void Store(const T& record, std::span<std::uint8_t> bytes) {
    std::memcpy(bytes.data(), static_cast<const void*>(&record), sizeof(T));
}

bool AtmV30ToOld(std::span<const std::uint8_t> newer, std::span<std::uint8_t> older) {
    if (newer.size() < sizeof(Atm) || older.size() < sizeof(Old)) return Fail(DUZ_AZU_ERR_PARAMETER);
    const DWORD keptA = Copy<Old>(older)->dwWordA;
    if (!AdaptNewerToOlder<Atm, kOldSize, kAtmFrameFormatV30ViaOld, AdapterSize::Written>(newer, older))
        return false;
    const auto old = Copy<Old>(older);
    if (Copy<Atm>(newer)->dwWordW == kWordWKeepsA) old->dwWordA = keptA;
    old->dwWordD = TextLength(old->sTextT1);
    old->dwTextLength68 = TextLength(old->byTexts72[0]);
    Store(*old, older);
    return true;
}

bool OldToAtmV30(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer) {
    if (!AdaptOlderToNewer<Atm, kOldSize, kAtmFrameFormatV30ViaOld, AdapterSize::Written>(older, newer))
        return false;
    const auto atm = Copy<Atm>(newer);
    DUZ_AZU_ATM_FIELD_A& first = atm->struField0;
    first.struPosition.byValue0 = first.struPosition.dwValue36 > 0 ? kPositionWithF : kPresent;
    for (DUZ_AZU_ATM_FIELD_B& field : atm->struFields1)
        field.struHead.dwValue4 = atm->struFields1[0].struHead.dwValue4;
    Store(*atm, newer);
    return true;
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_FRAMEFORMAT> kClientFrameFormatMap{
    "ConvertClientFrameFormat", kFrameFormatWireSize, kLengthWord, MapFrameFormat};
constexpr FieldMapping<DUZ_AZU_FRAMEFORMAT_V30> kClientFrameFormatV30Map{
    "ConvertClientFrameFormatV30", kFrameFormatV30WireSize, kLengthWord, MapFrameFormatV30};
constexpr FieldMapping<DUZ_AZU_ATM_FRAMEFORMAT_V30> kAtmFrameFormatV30Map{"ConvertAtmFrameFormatV30",
                                                                          kAtmFrameFormatWireSize,
                                                                          kLengthWord,
                                                                          MapAtmFrameFormatV30,
                                                                          kAnySize,
                                                                          nullptr,
                                                                          kAnySize};
constexpr FieldMapping<DUZ_AZU_ATM_PROTOCOL_LIST> kAtmProtocolListMap{"ConvertAtmProtocolList",
                                                                      kAtmProtocolListWireSize,
                                                                      kLengthWord,
                                                                      MapAtmProtocolList,
                                                                      kAnySize,
                                                                      nullptr,
                                                                      kAnySize};

}  // namespace config

using config::Atm;

const Adapter kConvertFrameFormatV30ToOld =
    MakeAdapter<DUZ_AZU_FRAMEFORMAT_V30, DUZ_AZU_FRAMEFORMAT, config::kFrameFormatV30ViaOld,
                AdapterSize::Checked>("ConvertFrameFormatV30ToOld");
const Adapter kConvertFrameFormatToAtmV30 =
    MakeHookedAdapter<Atm, DUZ_AZU_FRAMEFORMAT, config::kAtmFrameFormatV30ViaOld>(
        "ConvertFrameFormatToAtmV30", config::AtmV30ToOld, config::OldToAtmV30);

#include "AtmMaps.h"

#include <GlobalCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <algorithm>
#include <cstring>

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

// The length of a text read within its field.
template <typename T, std::size_t N>
DWORD TextLength(const T (&text)[N]) {
    return static_cast<DWORD>(std::find(text, text + N, T{0}) - text);
}

template <typename T, typename U, std::size_t N>
void CopyField(T (&to)[N], const U (&from)[N]) {
    static_assert(sizeof(T) == 1 && sizeof(U) == 1, "fields of bytes");
    std::memcpy(to, from, N);
}

}  // namespace

constexpr FieldMapping<DUZ_AZU_FRAMEFORMAT> kClientFrameFormatMap{"frame-format", kFrameFormatWireSize,
                                                                  kLengthWord, MapFrameFormat};
constexpr FieldMapping<DUZ_AZU_FRAMEFORMAT_V30> kClientFrameFormatV30Map{
    "frame-format-v30", kFrameFormatV30WireSize, kLengthWord, MapFrameFormatV30};
constexpr FieldMapping<DUZ_AZU_ATM_FRAMEFORMAT_V30> kAtmFrameFormatV30Map{"atm-frame-format-v30",
                                                                          kAtmFrameFormatWireSize,
                                                                          kLengthWord,
                                                                          MapAtmFrameFormatV30,
                                                                          kAnySize,
                                                                          nullptr,
                                                                          kAnySize};
constexpr FieldMapping<DUZ_AZU_ATM_PROTOCOL_LIST> kAtmProtocolListMap{"atm-protocol-list",
                                                                      kAtmProtocolListWireSize,
                                                                      kLengthWord,
                                                                      MapAtmProtocolList,
                                                                      kAnySize,
                                                                      nullptr,
                                                                      kAnySize};

bool FrameFormatV30ToOld(const DUZ_AZU_FRAMEFORMAT_V30& v30, DUZ_AZU_FRAMEFORMAT& old) {
    if (v30.dwSize != sizeof v30) return Fail(DUZ_AZU_ERR_VERSION);
    old = DUZ_AZU_FRAMEFORMAT{};
    old.dwSize = sizeof old;
    CopyField(old.sTerminalIp, v30.struTerminal.sIpV4);
    old.dwWordA = v30.dwWordA;
    old.dwFrameCode = v30.dwFrameCode;
    old.dwWordC = v30.dwWordC;
    old.dwWordD = v30.dwWordD;
    CopyField(old.sTextT1, v30.sTextT1);
    old.dwWordE = v30.dwWordE;
    old.dwWordF = v30.dwWordF;
    old.dwWordG = v30.dwWordG;
    old.dwWordH = v30.dwWordH;
    old.dwWordI = v30.dwWordI;
    old.dwTextLength68 = v30.dwTextLength196;
    for (std::size_t k = 0; k < std::size(old.byTexts72); ++k) CopyField(old.byTexts72[k], v30.byTexts200[k]);
    CopyField(old.byBytes132, v30.byBytes260);
    return true;
}

bool FrameFormatOldToV30(const DUZ_AZU_FRAMEFORMAT& old, DUZ_AZU_FRAMEFORMAT_V30& v30) {
    if (old.dwSize != sizeof old) return Fail(DUZ_AZU_ERR_VERSION);
    v30 = DUZ_AZU_FRAMEFORMAT_V30{};
    v30.dwSize = sizeof v30;
    CopyField(v30.struTerminal.sIpV4, old.sTerminalIp);
    v30.dwWordA = old.dwWordA;
    v30.dwFrameCode = old.dwFrameCode;
    v30.dwWordC = old.dwWordC;
    v30.dwWordD = old.dwWordD;
    CopyField(v30.sTextT1, old.sTextT1);
    v30.dwWordE = old.dwWordE;
    v30.dwWordF = old.dwWordF;
    v30.dwWordG = old.dwWordG;
    v30.dwWordH = old.dwWordH;
    v30.dwWordI = old.dwWordI;
    v30.dwTextLength196 = old.dwTextLength68;
    for (std::size_t k = 0; k < std::size(old.byTexts72); ++k) CopyField(v30.byTexts200[k], old.byTexts72[k]);
    CopyField(v30.byBytes260, old.byBytes132);
    v30.wValueP = kNoValue;
    v30.wValueQ = kNoValue;
    return true;
}

void FrameFormatOldToAtmV30(const DUZ_AZU_FRAMEFORMAT& old, DUZ_AZU_ATM_FRAMEFORMAT_V30& atm) {
    atm = DUZ_AZU_ATM_FRAMEFORMAT_V30{};
    atm.dwSize = sizeof atm;
    atm.byValue4 = 1;
    CopyField(atm.struTerminal.sIpV4, old.sTerminalIp);
    atm.byCode = static_cast<unsigned char>(old.dwFrameCode);
    atm.dwWordW = old.dwWordA;
    atm.struBlock2.byValue0 = 1;
    atm.struBlock2.byValue2 = static_cast<unsigned char>(old.dwWordC);
    std::memcpy(atm.struBlock2.byBytes4, old.sTextT1, sizeof old.sTextT1);
    DUZ_AZU_ATM_FIELD_A& first = atm.struField0;
    first.struHead.byValue0 = 1;
    first.struHead.dwValue4 = old.dwWordG;
    first.struPosition.byValue0 = old.dwWordF > 0 ? 2 : 1;
    first.struPosition.dwValue4 = old.dwWordH;
    first.struPosition.dwValue32 = old.dwWordE;
    first.struPosition.dwValue36 = old.dwWordF;
    for (DUZ_AZU_ATM_FIELD_B& field : atm.struFields1) {
        field.struHead.byValue0 = 1;
        field.struHead.dwValue4 = old.dwWordI;
    }
    for (std::size_t k = 0; k < std::size(old.byTexts72); ++k)
        CopyField(atm.struFields1[kFirstTextField + k].byBytes52, old.byTexts72[k]);
    atm.struBlock1.byValue0 = kUnused;
    atm.struField13.struPosition.byValue0 = kUnused;
    atm.struField14.struPosition.byValue0 = kUnused;
    atm.byBytes1700[0] = kUnused;
}

void AtmV30ToFrameFormatOld(const DUZ_AZU_ATM_FRAMEFORMAT_V30& atm, DUZ_AZU_FRAMEFORMAT& old) {
    old.dwSize = sizeof old;
    CopyField(old.sTerminalIp, atm.struTerminal.sIpV4);
    old.dwFrameCode = atm.byCode;
    if (atm.dwWordW != kWordWKeepsA) old.dwWordA = atm.dwWordW;
    std::memcpy(old.sTextT1, atm.struBlock2.byBytes4, sizeof old.sTextT1);
    old.dwWordD = TextLength(old.sTextT1);
    old.dwWordC = atm.struBlock2.byValue2;
    const DUZ_AZU_ATM_FIELD_A& first = atm.struField0;
    old.dwWordE = first.struPosition.dwValue32;
    old.dwWordF = first.struPosition.dwValue36;
    old.dwWordG = first.struHead.dwValue4;
    old.dwWordH = first.struPosition.dwValue4;
    old.dwWordI = atm.struFields1[0].struHead.dwValue4;
    for (std::size_t k = 0; k < std::size(old.byTexts72); ++k)
        CopyField(old.byTexts72[k], atm.struFields1[kFirstTextField + k].byBytes52);
    old.dwTextLength68 = TextLength(old.byTexts72[0]);
}

}  // namespace config

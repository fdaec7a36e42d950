// Matrix exports against the simulated device: every request body and reply written by hand
// from the wire tables, by offset.
#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using simdev::Bytes;

constexpr std::uint32_t kOlder = 0x0300209B;
constexpr std::uint32_t kNewer = 0x0300209C;

// A record of n zero bytes filled field by field at device offsets.
class Wire {
public:
    explicit Wire(std::size_t n) : b_(n, 0) {}
    Wire& U32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b_.at(at + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
        return *this;
    }
    Wire& U16(std::size_t at, std::uint16_t v) {
        b_.at(at) = static_cast<std::uint8_t>(v >> 8);
        b_.at(at + 1) = static_cast<std::uint8_t>(v);
        return *this;
    }
    Wire& Fill(std::size_t at, std::size_t n, std::uint8_t v) {
        for (std::size_t i = 0; i < n; ++i) b_.at(at + i) = v;
        return *this;
    }
    Wire& Put(std::size_t at, const Bytes& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) b_.at(at + i) = bytes[i];
        return *this;
    }
    Wire& Text(std::size_t at, const char* s) {
        for (std::size_t i = 0; s[i]; ++i) b_.at(at + i) = static_cast<std::uint8_t>(s[i]);
        return *this;
    }
    operator Bytes() const { return b_; }

private:
    Bytes b_;
};

Bytes Chan(std::uint8_t c) {
    return {c, 0, 0, 0};
}
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
template <typename T>
std::shared_ptr<T> Zeroed() {
    auto p = std::make_shared<T>();
    std::memset(p.get(), 0, sizeof(T));
    return p;
}
const Bytes kIp10_0_0_1{1, 0, 0, 10};  // the first dotted part in the low byte

struct Case;

class MatrixApiTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4)); }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }
    void LogIn(std::uint32_t version) {
        device.EditLogin([&](simdev::SimLogin& l) { l.deviceVersion = version; });
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
    }
    void Reply(std::uint32_t command, Bytes body, std::uint32_t status = 1) {
        simdev::SimScript s;
        s.reply.status = status;
        s.reply.body = std::move(body);
        device.SetScript(command, s);
    }
    std::vector<Bytes> BodiesOf(std::uint32_t command) const {
        std::vector<Bytes> out;
        for (const auto& r : device.Requests())
            if (r.command == command) out.push_back(r.body);
        return out;
    }
    static DWORD Error() { return DUZ_AZU_GetLastError(); }
    void Run(const std::vector<Case>& cases);

    simdev::SimDevice device;
    LONG user = -1;
};

// One export: what it sends, what the device answers and what the caller then finds.
struct Case {
    std::string name;
    std::uint32_t command;
    Bytes request;
    Bytes reply;
    std::function<BOOL(LONG)> call;
    std::function<void()> check = [] {};
};

std::vector<Case> ChannelCases() {
    std::vector<Case> cases;

    auto dynamic = Zeroed<DUZ_AZU_MATRIX_DYNAMIC>();
    dynamic->dwSize = sizeof *dynamic;
    std::strcpy(dynamic->sDeviceIP, "10.0.0.1");
    dynamic->wDevicePort = 8000;
    dynamic->byByte22 = 1;
    dynamic->byByte23 = 2;
    dynamic->byByte24 = 3;
    dynamic->byBlock25[2] = 6;
    std::memset(dynamic->sBlock28, 'u', 32);
    std::memset(dynamic->sBlock60, 'p', 16);
    const Bytes dynamicWire = Wire(64)
                                  .U32(0, 64)
                                  .Put(4, kIp10_0_0_1)
                                  .U16(8, 8000)
                                  .Put(10, {1, 2, 3, 0, 0, 6})
                                  .Fill(16, 32, 'u')
                                  .Fill(48, 16, 'p');
    cases.push_back({"StartDynamic", 0x40500, Cat(Chan(3), dynamicWire), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixStartDynamic(u, 0x103, dynamic.get());
                     }});
    cases.push_back(
        {"StopDynamic", 0x40501, Chan(3), {}, [](LONG u) { return DUZ_AZU_MatrixStopDynamic(u, 3); }});

    auto tran = Zeroed<DUZ_AZU_MATRIX_TRAN_INFO>();
    tran->byByte4 = 0x44;
    std::strcpy(tran->struEntry[1].sIP, "10.0.0.1");
    tran->struEntry[1].wPort = 554;
    Wire tranWire(1288);
    tranWire.U32(0, 1288).Put(4, {0x44});
    for (std::size_t i = 0; i < 64; ++i) tranWire.Put(8 + 20 * i, {1});  // every row sent is taken
    tranWire.Put(28 + 4, kIp10_0_0_1).U16(28 + 8, 554);
    cases.push_back({"SetTranInfo", 0x40514, tranWire, {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetTranInfo(u, tran.get());
                     }});
    auto tranBack = Zeroed<DUZ_AZU_MATRIX_TRAN_INFO>();
    cases.push_back({"GetTranInfo",
                     0x40515,
                     {},
                     tranWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetTranInfo(u, tranBack.get()); },
                     [=] {
                         EXPECT_EQ(tranBack->dwSize, 2056u);
                         EXPECT_EQ(tranBack->byByte4, 0x44);
                         EXPECT_STREQ(tranBack->struEntry[1].sIP, "10.0.0.1");
                         EXPECT_EQ(tranBack->struEntry[1].wPort, 554);
                     }});

    auto status = Zeroed<DUZ_AZU_MATRIX_CHAN_STATUS>();
    cases.push_back({"GetDecChanStatus", 0x40517, Chan(2),
                     Wire(76).U32(0, 76).U32(4, 5).U32(8, 7).Fill(12, 64, 0xAB),
                     [=](LONG u) { return DUZ_AZU_MatrixGetDecChanStatus(u, 2, status.get()); },
                     [=] {
                         EXPECT_EQ(status->dwChannel, 4u);  // the device counts from 1
                         EXPECT_EQ(status->dwWord8, 7u);
                         EXPECT_EQ(status->byBlock12[63], 0xAB);
                     }});
    auto info = Zeroed<DUZ_AZU_MATRIX_CHAN_INFO>();
    cases.push_back({"GetDecChanInfo", 0x40519, Chan(1), Wire(244).U32(0, 244).Put(4, kIp10_0_0_1).U16(8, 81),
                     [=](LONG u) { return DUZ_AZU_MatrixGetDecChanInfo(u, 1, info.get()); },
                     [=] {
                         EXPECT_EQ(info->dwSize, 256u);
                         EXPECT_STREQ(info->sDeviceIP, "10.0.0.1");
                         EXPECT_EQ(info->wDevicePort, 81);
                     }});

    // The switches: channel, 0, value, 0; the gets take the reply's first byte.
    cases.push_back({"SetLoopDecChanEnable", 0x40522, {5, 0, 1, 0}, {}, [](LONG u) {
                         return DUZ_AZU_MatrixSetLoopDecChanEnable(u, 5, 1);
                     }});
    cases.push_back({"SetVideoStandard", 0x40525, {2, 0, 2, 0}, {}, [](LONG u) {
                         return DUZ_AZU_MatrixSetVideoStandard(u, 2, 2);
                     }});
    cases.push_back({"SetDecChanEnable", 0x40527, {7, 0, 0, 0}, {}, [](LONG u) {
                         return DUZ_AZU_MatrixSetDecChanEnable(u, 7, 0);
                     }});
    auto word = std::make_shared<DWORD>(0);
    cases.push_back({"GetLoopDecChanEnable",
                     0x40523,
                     Chan(5),
                     {1, 2, 3, 4},
                     [=](LONG u) { return DUZ_AZU_MatrixGetLoopDecChanEnable(u, 5, word.get()); },
                     [=] { EXPECT_EQ(*word, 1u); }});
    auto standard = std::make_shared<DWORD>(0);
    cases.push_back({"GetVideoStandard",
                     0x40526,
                     Chan(2),
                     {2, 9, 9, 9},
                     [=](LONG u) { return DUZ_AZU_MatrixGetVideoStandard(u, 2, standard.get()); },
                     [=] { EXPECT_EQ(*standard, 2u); }});
    auto enable = std::make_shared<DWORD>(0);
    cases.push_back({"GetDecChanEnable",
                     0x40528,
                     Chan(7),
                     {1, 0, 0, 0},
                     [=](LONG u) { return DUZ_AZU_MatrixGetDecChanEnable(u, 7, enable.get()); },
                     [=] { EXPECT_EQ(*enable, 1u); }});
    auto all = std::make_shared<DWORD>(0);
    cases.push_back({"GetLoopDecEnable",
                     0x40524,
                     {},
                     {0, 0, 1, 2},
                     [=](LONG u) { return DUZ_AZU_MatrixGetLoopDecEnable(u, all.get()); },
                     [=] { EXPECT_EQ(*all, 0x102u); }});

    auto play = Zeroed<DUZ_AZU_MATRIX_REMOTE_PLAY>();
    play->dwSize = sizeof *play;
    std::strcpy(play->sDeviceIP, "10.0.0.1");
    play->dwPlayMode = 1;
    play->struStartTime = {2024, 2, 29, 1, 0, 0};
    play->struStopTime = {2024, 2, 29, 2, 0, 0};
    Wire playWire(240);
    playWire.U32(0, 240).Put(4, kIp10_0_0_1).U32(60, 1);
    for (std::uint32_t i = 0, v[] = {2024, 2, 29, 1, 0, 0, 2024, 2, 29, 2, 0, 0}; i < 12; ++i)
        playWire.U32(64 + 4 * i, v[i]);
    cases.push_back({"SetRemotePlay", 0x40530, Cat(Chan(1), playWire), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetRemotePlay(u, 1, play.get());
                     }});
    auto sent = std::make_shared<DWORD>(0);
    cases.push_back({"SetRemotePlayControl",
                     0x40531,
                     Cat(Chan(2), Wire(12).U32(0, 12).U32(4, 0x30107).U32(8, 99)),
                     {},
                     [=](LONG u) { return DUZ_AZU_MatrixSetRemotePlayControl(u, 2, 3, 99, sent.get()); },
                     [=] { EXPECT_EQ(*sent, 99u); }});
    auto playStatus = Zeroed<DUZ_AZU_MATRIX_REMOTE_PLAY_STATUS>();
    Wire playStatusWire(100);
    for (std::uint32_t i = 0; i < 6; ++i) playStatusWire.U32(4 + 4 * i, 0x0100 + i);
    playStatusWire.Fill(28, 72, 0x5A);
    cases.push_back({"GetRemotePlayStatus", 0x40532, Chan(1), playStatusWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetRemotePlayStatus(u, 1, playStatus.get()); },
                     [=] {
                         EXPECT_EQ(playStatus->dwSize, 100u);
                         EXPECT_EQ(playStatus->dwWord4[0], 0x100u);
                         EXPECT_EQ(playStatus->dwWord4[5], 0x105u);
                         EXPECT_EQ(playStatus->byBlock28[71], 0x5A);
                     }});

    const Bytes displayWire = Wire(48)
                                  .U32(0, 48)
                                  .Put(4, {1, 2, 3, 4})
                                  .U32(8, 9)
                                  .Fill(12, 16, 0x11)
                                  .Put(28, {0x1C, 0x1D})
                                  .Fill(30, 16, 0x22)
                                  .Put(46, {0x2E, 0x2F});
    auto display = Zeroed<DUZ_AZU_MATRIX_DISPLAY_CFG>();
    cases.push_back({"GetDisplayCfg", 0x4053B, Chan(2), displayWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetDisplayCfg(u, 2, display.get()); },
                     [=] {
                         EXPECT_EQ(display->dwSize, 48u);
                         EXPECT_EQ(display->byBlock4[3], 4);
                         EXPECT_EQ(display->dwWord8, 9u);
                         EXPECT_EQ(display->byByte29, 0x1D);
                         EXPECT_EQ(display->byBlock46[1], 0x2F);
                     }});
    // What came back goes out the same way.
    cases.push_back({"SetDisplayCfg", 0x4053C, Cat(Chan(2), displayWire), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetDisplayCfg(u, 2, display.get());
                     }});
    cases.push_back({"DiaplayControl", 0x4053D, {3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0}, {}, [](LONG u) {
                         return DUZ_AZU_MatrixDiaplayControl(u, 0x303, 0x404, 0x505);
                     }});

    auto deviceStatus = Zeroed<DUZ_AZU_MATRIX_DEVICE_STATUS>();
    cases.push_back({"GetDeviceStatus",
                     0x40541,
                     {},
                     Wire(3492)
                         .U32(0, 3492)
                         .Fill(56, 12, 0x0C)
                         .U32(56 + 12, 0x01020304)
                         .U16(56 + 20, 0x0506)
                         .Fill(1668, 1632, 0x77)
                         .Put(3491, {0x99}),
                     [=](LONG u) { return DUZ_AZU_MatrixGetDeviceStatus(u, deviceStatus.get()); },
                     [=] {
                         EXPECT_EQ(deviceStatus->dwSize, 3492u);
                         EXPECT_EQ(deviceStatus->struEntry[1].byBlock0[11], 0x0C);
                         EXPECT_EQ(deviceStatus->struEntry[1].dwWord12, 0x01020304u);
                         EXPECT_EQ(deviceStatus->struEntry[1].wWord20, 0x0506);
                         EXPECT_EQ(deviceStatus->byBlock1668[1631], 0x77);
                         EXPECT_EQ(deviceStatus->byBlock3300[191], 0x99);
                     }});

    const Bytes cfgWire = Wire(72).U32(0, 72).Fill(4, 68, 0x33);
    auto cfg = Zeroed<DUZ_AZU_MATRIX_DEC_CHAN_CFG>();
    cases.push_back({"GetDecChanCfg", 0x40543, Chan(1), cfgWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetDecChanCfg(u, 1, cfg.get()); },
                     [=] {
                         EXPECT_EQ(cfg->dwSize, 72u);
                         EXPECT_EQ(cfg->byBlock4[67], 0x33);
                     }});
    cases.push_back({"SetDecChanCfg", 0x40544, Cat(Chan(1), cfgWire), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetDecChanCfg(u, 1, cfg.get());
                     }});

    const Bytes showWire =
        Wire(20).U32(0, 20).Put(4, {7}).U16(6, 0x0203).Fill(8, 4, 8).Fill(12, 4, 12).Put(16, {16});
    auto show = Zeroed<DUZ_AZU_MATRIX_ALARM_SHOW>();
    cases.push_back({"GetAlarmShowMode",
                     0x40553,
                     {},
                     showWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetAlarmShowMode(u, show.get()); },
                     [=] {
                         EXPECT_EQ(show->dwSize, 20u);  // its size word is written
                         EXPECT_EQ(show->byByte4, 7);
                         EXPECT_EQ(show->wWord6, 0x0203);
                         EXPECT_EQ(show->byBlock12[0], 12);
                         EXPECT_EQ(show->byByte16, 16);
                     }});
    cases.push_back({"SetAlarmShowMode", 0x40552, showWire, {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetAlarmShowMode(u, show.get());
                     }});
    cases.push_back({"AlarmShowControl", 0x40559, Cat(Chan(2), Wire(4).U32(0, 7)), {}, [](LONG u) {
                         return DUZ_AZU_MatrixAlarmShowControl(u, 2, 7);
                     }});
    cases.push_back({"AlarmTurn", 0x4055A, Cat(Chan(2), Wire(4).U32(0, 8)), {}, [](LONG u) {
                         return DUZ_AZU_MatrixAlarmTurn(u, 2, 8);
                     }});

    auto ptz = Zeroed<DUZ_AZU_PTZ_PROTOCOL_LIST>();
    cases.push_back({"GetPTZProtocol_Ex", 0x4055D, Wire(4).U32(0, 0x0102),
                     Wire(4008).U32(4, 2).U32(8, 0x11).Text(12, "PROTO-A").U32(28, 0x22).Text(32, "PROTO-B"),
                     [=](LONG u) { return DUZ_AZU_GetPTZProtocol_Ex(u, 0x0102, ptz.get()); },
                     [=] {
                         EXPECT_EQ(ptz->dwSize, 4016u);
                         EXPECT_EQ(ptz->dwCount, 2u);
                         EXPECT_EQ(ptz->struEntry[0].dwWord0, 0x11u);
                         EXPECT_STREQ(reinterpret_cast<const char*>(ptz->struEntry[1].byBlock4), "PROTO-B");
                     }});
    auto join = Zeroed<DUZ_AZU_MATRIX_JOIN_INFO>();
    cases.push_back({"GetSubDecSystemJoinInfo",
                     0x4055E,
                     {},
                     Wire(3532).U32(0, 3532).Fill(4, 3528, 0x44),
                     [=](LONG u) { return DUZ_AZU_MatrixGetSubDecSystemJoinInfo(u, join.get()); },
                     [=] {
                         EXPECT_EQ(join->dwSize, 3532u);
                         EXPECT_EQ(join->byBlock4[3527], 0x44);
                     }});
    return cases;
}

// A newer cyclic entry or plan source at device offset at, as the tests fill it.
void EntryV30Wire(Wire& w, std::size_t at, bool plan, bool fromDevice) {
    w.U32(at, 0x0A0B0C0D).Put(at + 4, {4}).Put(at + 8, kIp10_0_0_1).U16(at + 32, 554).Put(at + 34, {0x9A});
    w.Put(at + 104, {2, 0, 0, 10}).U16(at + 128, 8000).Put(at + 130, {1, 2, 3});
    w.Fill(at + 133, fromDevice ? 66 : 2, 0x78).Fill(at + 204, 32, 'u').Fill(at + 236, 16, 'p');
    if (plan) w.Put(at + 5, {5, 6, 7}).Fill(at + 35, 69, 0x69);
}
void FillEntryV30(DUZ_AZU_MATRIX_LOOP_ENTRY_V30& e) {
    e.dwWord0 = 0x0A0B0C0D;
    e.byByte4 = 4;
    e.byBlock5[0] = 5;
    e.byBlock5[1] = 6;
    e.byBlock5[2] = 7;
    std::strcpy(e.struStreamAddress.sIpV4, "10.0.0.1");
    e.wStreamPort = 554;
    e.byByte154 = 0x9A;
    std::memset(e.byBlock155, 0x69, sizeof e.byBlock155);
    std::strcpy(e.struDeviceAddress.sIpV4, "10.0.0.2");
    e.wDevicePort = 8000;
    e.byByte370 = 1;
    e.byByte371 = 2;
    e.byByte372 = 3;
    std::memset(e.byBlock378, 0x78, sizeof e.byBlock378);
    std::memset(e.sBlock444, 'u', sizeof e.sBlock444);
    std::memset(e.sBlock476, 'p', sizeof e.sBlock476);
}

std::vector<Case> TableCases() {
    std::vector<Case> cases;

    auto loop = Zeroed<DUZ_AZU_MATRIX_LOOP_LIST>();
    loop->dwWord4 = 9;
    loop->struEntry[15].dwWord0 = 0x0F;
    std::strcpy(loop->struEntry[15].sDeviceIP, "10.0.0.1");
    loop->struEntry[15].wDevicePort = 80;
    loop->struEntry[15].byByte24 = 3;
    std::memset(loop->struEntry[15].sBlock60, 'p', 16);
    const std::size_t e15 = 8 + 64 * 15;
    const Bytes loopWire = Wire(1048)
                               .U32(0, 1048)
                               .U32(4, 9)
                               .U32(e15, 0x0F)
                               .Put(e15 + 4, kIp10_0_0_1)
                               .U16(e15 + 8, 80)
                               .Put(e15 + 12, {3})
                               .Fill(e15 + 48, 16, 'p');
    cases.push_back({"SetLoopDecChanInfo", 0x40521, Cat(Chan(1), loopWire), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetLoopDecChanInfo(u, 1, loop.get());
                     }});
    auto loopBack = Zeroed<DUZ_AZU_MATRIX_LOOP_LIST>();
    cases.push_back({"GetLoopDecChanInfo", 0x40520, Chan(1), loopWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetLoopDecChanInfo(u, 1, loopBack.get()); },
                     [=] {
                         EXPECT_EQ(loopBack->dwSize, 1224u);
                         EXPECT_EQ(loopBack->dwWord4, 9u);
                         EXPECT_EQ(loopBack->struEntry[15].dwWord0, 0x0Fu);
                         EXPECT_STREQ(loopBack->struEntry[15].sDeviceIP, "10.0.0.1");
                         EXPECT_EQ(loopBack->struEntry[15].wDevicePort, 80);
                         EXPECT_EQ(loopBack->struEntry[15].sBlock60[15], 'p');
                     }});

    // The plan array carries its last 16 bytes and the plan sources' two raw ranges.
    auto plans = Zeroed<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY>();
    plans->dwSize = sizeof *plans;
    plans->dwWord4 = 3;
    FillEntryV30(plans->struEntry[63]);
    std::memset(plans->byBlock31496, 0xEE, 16);
    Wire plansOut(16152);
    plansOut.U32(0, 16152).U32(4, 3).Fill(16136, 16, 0xEE);
    EntryV30Wire(plansOut, 8 + 252 * 63, true, false);
    cases.push_back({"SetLoopPlanArray", 0x40554, Cat(Chan(4), plansOut), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetLoopPlanArray(u, 4, plans.get());
                     }});
    Wire plansIn(16152);
    plansIn.U32(0, 16152).U32(4, 3).Fill(16136, 16, 0xEE);
    EntryV30Wire(plansIn, 8 + 252 * 63, true, true);
    auto plansBack = Zeroed<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY>();
    cases.push_back({"GetLoopPlanArray", 0x40555, Chan(4), plansIn,
                     [=](LONG u) { return DUZ_AZU_MatrixGetLoopPlanArray(u, 4, plansBack.get()); },
                     [=] {
                         const auto& e = plansBack->struEntry[63];
                         EXPECT_EQ(plansBack->dwSize, 31512u);
                         EXPECT_EQ(e.dwWord0, 0x0A0B0C0Du);
                         EXPECT_EQ(e.byBlock5[2], 7);
                         EXPECT_EQ(e.byBlock155[68], 0x69);
                         EXPECT_STREQ(e.struDeviceAddress.sIpV4, "10.0.0.2");
                         EXPECT_EQ(e.byBlock378[65], 0x78);  // all 66 come back
                         EXPECT_EQ(plansBack->byBlock31496[15], 0xEE);
                     }});

    auto plan = Zeroed<DUZ_AZU_MATRIX_PLAN_DECODE>();
    plan->struEntry[27].byBlock0[0] = 0xB0;
    plan->struEntry[27].byByte5 = 5;
    plan->struEntry[27].byBlock10[1] = 0xB1;
    FillEntryV30(plan->struEntry[27].struSource);
    plan->byBlock14120[3] = 0xC3;
    const std::size_t p27 = 4 + 264 * 27;
    Wire planOut(7404);
    planOut.U32(0, 7404).Put(p27, {0xB0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0xB1}).Put(7403, {0xC3});
    EntryV30Wire(planOut, p27 + 12, true, false);
    cases.push_back({"SetPlanDecode", 0x4055B, Cat(Chan(1), planOut), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetPlanDecode(u, 1, plan.get());
                     }});
    Wire planIn(7404);
    planIn.U32(0, 7404).Put(p27, {0xB0, 0, 0, 0, 0, 5}).Put(7403, {0xC3});
    EntryV30Wire(planIn, p27 + 12, true, true);
    auto planBack = Zeroed<DUZ_AZU_MATRIX_PLAN_DECODE>();
    cases.push_back({"GetPlanDecode", 0x4055C, Chan(1), planIn,
                     [=](LONG u) { return DUZ_AZU_MatrixGetPlanDecode(u, 1, planBack.get()); },
                     [=] {
                         EXPECT_EQ(planBack->dwSize, 14124u);
                         EXPECT_EQ(planBack->struEntry[27].byByte5, 5);
                         EXPECT_EQ(planBack->struEntry[27].struSource.byBlock155[0],
                                   0x69);  // the 69-byte block
                         EXPECT_EQ(planBack->struEntry[27].struSource.byBlock155[68], 0x69);
                         EXPECT_EQ(planBack->byBlock14120[3], 0xC3);
                     }});

    auto subs = Zeroed<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE>();
    DUZ_AZU_MATRIX_SUBSYSTEM& s79 = subs->struEntry[79];
    s79.byByte7 = 7;
    std::strcpy(s79.struAddress8.sIpV4, "10.0.0.1");
    s79.wPort152 = 8000;
    std::strcpy(s79.struAddress304.sIpV4, "10.0.0.3");
    std::memset(s79.byBlock624, 0x62, 48);
    subs->byBlock53768[0] = 0xD0;
    const std::size_t s = 4 + 312 * 79;
    const Bytes subsWire = Wire(24972)
                               .U32(0, 24972)
                               .Put(s + 7, {7})
                               .Put(s + 8, kIp10_0_0_1)
                               .U16(s + 32, 8000)
                               .Put(s + 64, {3, 0, 0, 10})
                               .Fill(s + 264, 48, 0x62)
                               .Put(24968, {0xD0});
    cases.push_back({"SetSubSystemInfo", 0x40551, subsWire, {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetSubSystemInfo(u, subs.get());
                     }});
    auto subsBack = Zeroed<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE>();
    cases.push_back({"GetSubSystemInfo",
                     0x40550,
                     {},
                     subsWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetSubSystemInfo(u, subsBack.get()); },
                     [=] {
                         EXPECT_EQ(subsBack->dwSize, 53772u);
                         EXPECT_STREQ(subsBack->struEntry[79].struAddress8.sIpV4, "10.0.0.1");
                         EXPECT_STREQ(subsBack->struEntry[79].struAddress160.sIpV4, "0.0.0.0");
                         EXPECT_STREQ(subsBack->struEntry[79].struAddress304.sIpV4, "10.0.0.3");
                         EXPECT_EQ(subsBack->struEntry[79].wPort152, 8000);
                         EXPECT_EQ(subsBack->struEntry[79].byBlock624[47], 0x62);
                         EXPECT_EQ(subsBack->byBlock53768[0], 0xD0);
                     }});

    auto splitter = Zeroed<DUZ_AZU_MATRIX_CODE_SPLITTER>();
    std::strcpy(splitter->struAddress.sIpV4, "10.0.0.1");
    splitter->wPort148 = 8000;
    splitter->byBlock154[1] = 0x54;
    std::memset(splitter->sBlock188, 'p', 16);
    splitter->byBlock204[15] = 0xCC;
    const Bytes splitterWire = Wire(100)
                                   .U32(0, 100)
                                   .Put(4, kIp10_0_0_1)
                                   .U16(28, 8000)
                                   .Put(35, {0x54})
                                   .Fill(68, 16, 'p')
                                   .Put(99, {0xCC});
    cases.push_back({"SetCodeSplitter", 0x40556, Cat(Chan(6), splitterWire), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixSetCodeSplitter(u, 6, splitter.get());
                     }});
    cases.push_back(
        {"SetCodeSplitterAssociate",
         0x40560,
         Cat(Wire(8).U32(0, 0x11).U32(4, 0x22), splitterWire),
         {},
         [=](LONG u) { return DUZ_AZU_SetCodeSplitterAssociate(u, 0x11, 0x22, splitter.get()); }});
    auto splitterBack = Zeroed<DUZ_AZU_MATRIX_CODE_SPLITTER>();
    auto checkSplitter = [=] {
        EXPECT_STREQ(splitterBack->struAddress.sIpV4, "10.0.0.1");
        EXPECT_EQ(splitterBack->wPort148, 8000);
        EXPECT_EQ(splitterBack->byBlock154[1], 0x54);
        EXPECT_EQ(splitterBack->byBlock204[15], 0xCC);
    };
    cases.push_back({"GetCodeSplitter", 0x40557, Chan(6), splitterWire,
                     [=](LONG u) { return DUZ_AZU_MatrixGetCodeSplitter(u, 6, splitterBack.get()); },
                     checkSplitter});
    cases.push_back(
        {"GetCodeSplitterAssociate", 0x40561, Wire(8).U32(0, 0x11).U32(4, 0x22), splitterWire,
         [=](LONG u) { return DUZ_AZU_GetCodeSplitterAssociate(u, 0x11, 0x22, splitterBack.get()); },
         checkSplitter});

    auto assoc = Zeroed<DUZ_AZU_MATRIX_ASSOCIATE_DECODE>();
    assoc->byByte4 = 4;
    assoc->wWord6 = 0x0607;
    assoc->dwWord20 = 0x20212223;
    std::strcpy(assoc->struAddress28.sIpV4, "10.0.0.1");
    assoc->wPort172 = 8000;
    assoc->byByte243 = 0x43;
    std::strcpy(assoc->struAddress244.sIpV4, "10.0.0.2");
    assoc->wPort388 = 554;
    assoc->byBlock398[1] = 0x98;
    std::memset(assoc->sBlock496, 'p', 16);
    assoc->byBlock516[3] = 0x16;
    const Bytes assocWire = Wire(280)
                                .U32(0, 280)
                                .Put(4, {4})
                                .U16(6, 0x0607)
                                .U32(20, 0x20212223)
                                .Put(28, kIp10_0_0_1)
                                .U16(52, 8000)
                                .Put(123, {0x43})
                                .Put(124, {2, 0, 0, 10})
                                .U16(148, 554)
                                .Put(154, {0x98})
                                .Fill(256, 16, 'p')
                                .Put(279, {0x16});
    auto control = Zeroed<DUZ_AZU_MATRIX_PASSIVE_CONTROL>();
    control->dwWord0 = 0xFFFFFFFF;  // not read
    control->dwControl = 3;
    control->dwParam = 0x0A0B;
    control->byBlock12[15] = 0x1F;
    cases.push_back({"PassiveDecodeControl",
                     0x4053A,
                     Cat(Chan(9), Wire(28).U32(0, 28).U32(4, 3).U32(8, 0x0A0B).Put(27, {0x1F})),
                     {},
                     [=](LONG u) { return DUZ_AZU_MatrixPassiveDecodeControl(u, 9, control.get()); }});
    cases.push_back({"StartDynamicAssociateDecode", 0x40558, Cat(Chan(2), assocWire), {}, [=](LONG u) {
                         return DUZ_AZU_MatrixStartDynamicAssociateDecode(u, 2, assoc.get());
                     }});
    return cases;
}

void MatrixApiTest::Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(c.command, c.reply);
        ASSERT_TRUE(c.call(user)) << Error();
        const auto sent = BodiesOf(c.command);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.back().size(), c.request.size());
        EXPECT_TRUE(sent.back() == c.request);
        c.check();
    }
}

TEST_F(MatrixApiTest, EachExportSendsItsBytesAndReadsItsReply) {
    LogIn(kNewer);
    Run(ChannelCases());
    Run(TableCases());
}

// The six forms that choose by version: the newer command and record from 0x0300209C on, the
// older ones with the record adapted below it.
TEST_F(MatrixApiTest, V30FormsChooseByVersion) {
    for (const std::uint32_t version : {kOlder, kNewer}) {
        SCOPED_TRACE(version);
        const bool newer = version == kNewer;
        LogIn(version);

        auto source = Zeroed<DUZ_AZU_MATRIX_DYNAMIC_V30>();
        source->dwSize = sizeof *source;
        std::strcpy(source->struDeviceAddress.sIpV4, "10.0.0.1");
        source->wDevicePort = 8000;
        source->byByte370 = 1;
        source->byByte372 = 3;
        std::memcpy(source->sBlock444, "user\0junk", 9);  // copied as text to an older device
        std::memset(source->sBlock476, 'p', 16);
        ASSERT_TRUE(DUZ_AZU_MatrixStartDynamic_V30(user, 2, source.get())) << Error();
        if (newer) {
            Wire w(252);
            w.U32(0, 252)
                .Put(104, kIp10_0_0_1)
                .U16(128, 8000)
                .Put(130, {1, 0, 3})
                .Text(204, "user")
                .Fill(236, 16, 'p');
            w.Put(204 + 5, {'j', 'u', 'n', 'k'});
            EXPECT_EQ(BodiesOf(0x40534).at(0), Cat(Chan(2), w));
        } else {
            const Bytes w = Wire(64)
                                .U32(0, 64)
                                .Put(4, kIp10_0_0_1)
                                .U16(8, 8000)
                                .Put(10, {1, 0, 3})
                                .Text(16, "user")
                                .Fill(48, 16, 'p');
            EXPECT_EQ(BodiesOf(0x40500).at(0), Cat(Chan(2), w));
            EXPECT_TRUE(BodiesOf(0x40534).empty());
        }

        auto info = Zeroed<DUZ_AZU_MATRIX_CHAN_INFO_V30>();
        info->byByte4 = 0x55;  // an older device's record has no such field: it stays
        if (newer)
            Reply(0x40537, Wire(504).U32(0, 504).Put(4, {4}).Put(104, kIp10_0_0_1).U32(252, 0x492));
        else
            Reply(0x40519, Wire(244)
                               .U32(0, 244)
                               .Put(4, kIp10_0_0_1)
                               .U16(8, 81)
                               .Put(12, {0x24})
                               .Fill(16, 32, 'u')
                               .U32(64, 0x492)
                               .U32(68, 2024)
                               .Fill(116, 128, 0x80));
        ASSERT_TRUE(DUZ_AZU_MatrixGetDecChanInfo_V30(user, 1, info.get())) << Error();
        EXPECT_EQ(BodiesOf(newer ? 0x40537 : 0x40519).at(0), Chan(1));
        EXPECT_STREQ(info->struDeviceAddress.sIpV4, "10.0.0.1");
        EXPECT_EQ(info->dwWord492, 0x492u);
        EXPECT_EQ(info->byByte4, newer ? 4 : 0x55);
        if (!newer) {
            EXPECT_EQ(info->wDevicePort, 81);
            EXPECT_EQ(info->byByte372, 0x24);
            EXPECT_EQ(info->sBlock444[31], 'u');
            EXPECT_EQ(info->struStartTime.dwYear, 2024u);
            EXPECT_EQ(info->byBlock544[127], 0x80);
        }

        auto tran = Zeroed<DUZ_AZU_MATRIX_TRAN_INFO_V30>();
        std::strcpy(tran->struEntry[0].struAddress.sIpV4, "10.0.0.1");
        tran->struEntry[0].wPort = 554;
        std::memset(tran->struEntry[0].sBlock160, 'u', 32);  // the older table has no such field
        ASSERT_TRUE(DUZ_AZU_MatrixSetTranInfo_V30(user, tran.get())) << Error();
        const Bytes tranSent = BodiesOf(newer ? 0x4053F : 0x40514).at(0);
        ASSERT_EQ(tranSent.size(), newer ? 6664u : 1288u);
        EXPECT_EQ(Bytes(tranSent.begin() + 12, tranSent.begin() + 16), kIp10_0_0_1);
        const std::size_t port = newer ? 36 : 16;
        EXPECT_EQ(Bytes(tranSent.begin() + port, tranSent.begin() + port + 2), (Bytes{0x02, 0x2A}));
        Reply(newer ? 0x40540 : 0x40515, tranSent);
        auto back = Zeroed<DUZ_AZU_MATRIX_TRAN_INFO_V30>();
        std::memset(back->struEntry[5].sBlock160, 'k', 32);
        ASSERT_TRUE(DUZ_AZU_MatrixGetTranInfo_V30(user, back.get())) << Error();
        EXPECT_EQ(BodiesOf(newer ? 0x40540 : 0x40515).size(), 1u);
        EXPECT_STREQ(back->struEntry[0].struAddress.sIpV4, "10.0.0.1");
        EXPECT_EQ(back->struEntry[0].wPort, 554);
        EXPECT_EQ(back->struEntry[0].sBlock160[0], newer ? 'u' : 0);
        EXPECT_EQ(back->struEntry[5].sBlock160[0], newer ? 0 : 'k');

        auto list = Zeroed<DUZ_AZU_MATRIX_LOOP_LIST_V30>();
        list->dwSize = sizeof *list;
        list->dwWord4 = 9;
        FillEntryV30(list->struEntry[0]);
        std::memcpy(list->struEntry[0].sBlock444, "user\0junk", 9);
        FillEntryV30(list->struEntry[16]);  // past what an older device takes
        std::memset(list->byRes31496, 0xEE, 16);
        ASSERT_TRUE(DUZ_AZU_MatrixSetLoopDecChanInfo_V30(user, 3, list.get())) << Error();
        if (newer) {
            Wire w(16152);
            w.U32(0, 16152).U32(4, 9);
            EntryV30Wire(w, 8, false, false);
            EntryV30Wire(w, 8 + 252 * 16, false, false);
            w.Text(8 + 204, "user").Put(8 + 208, {0, 'j', 'u', 'n', 'k'});  // raw to a newer device
            EXPECT_TRUE(BodiesOf(0x40536).at(0) == Cat(Chan(3), w));        // the last 16 bytes stay zero
        } else {
            const Bytes w = Wire(1048)
                                .U32(0, 1048)
                                .U32(4, 9)
                                .U32(8, 0x0A0B0C0D)
                                .Put(12, {2, 0, 0, 10})
                                .U16(16, 8000)
                                .Put(18, {1, 2, 3})
                                .Text(24, "user")
                                .Fill(56, 16, 'p');
            EXPECT_EQ(BodiesOf(0x40521).at(0), Cat(Chan(3), w));
        }
        list->dwSize = sizeof *list - 1;
        EXPECT_FALSE(DUZ_AZU_MatrixSetLoopDecChanInfo_V30(user, 3, list.get()));
        EXPECT_EQ(Error(), 17u);
        EXPECT_EQ(BodiesOf(newer ? 0x40536 : 0x40521).size(), 1u);

        auto got = Zeroed<DUZ_AZU_MATRIX_LOOP_LIST_V30>();
        got->struEntry[16].dwWord0 = 0x16;
        if (newer) {
            Wire w(16152);
            w.U32(0, 16152).U32(4, 7);
            EntryV30Wire(w, 8 + 252 * 63, false, true);
            Reply(0x40535, w);
        } else {
            Reply(0x40520, Wire(1048)
                               .U32(0, 1048)
                               .U32(4, 7)
                               .U32(8, 1)
                               .Put(12, kIp10_0_0_1)
                               .U16(16, 80)
                               .Put(18, {1, 2, 3})
                               .Text(24, "user")
                               .Fill(56, 16, 'p'));
        }
        ASSERT_TRUE(DUZ_AZU_MatrixGetLoopDecChanInfo_V30(user, 3, got.get())) << Error();
        EXPECT_EQ(got->dwWord4, 7u);
        if (newer) {
            EXPECT_EQ(got->dwSize, 31512u);
            EXPECT_EQ(got->struEntry[16].dwWord0, 0u);  // cleared
            EXPECT_EQ(got->struEntry[63].byBlock378[65], 0x78);
            EXPECT_EQ(got->struEntry[63].byBlock155[0], 0);  // only plans carry it
        } else {
            EXPECT_EQ(got->dwSize, 0u);
            EXPECT_EQ(got->struEntry[16].dwWord0, 0x16u);
            EXPECT_EQ(got->struEntry[0].dwWord0, 1u);
            EXPECT_STREQ(got->struEntry[0].struDeviceAddress.sIpV4, "10.0.0.1");
            EXPECT_EQ(got->struEntry[0].wDevicePort, 80);
            EXPECT_EQ(got->struEntry[0].byByte372, 3);
            EXPECT_STREQ(reinterpret_cast<const char*>(got->struEntry[0].sBlock444), "user");
            EXPECT_EQ(got->struEntry[0].sBlock476[15], 'p');
            Reply(0x40520, Wire(1048).U32(0, 1047));
            EXPECT_FALSE(DUZ_AZU_MatrixGetLoopDecChanInfo_V30(user, 3, got.get()));
            EXPECT_EQ(Error(), 6u);
        }
        DUZ_AZU_Cleanup();
        device.ClearRequests();
    }
}

// A missing record or out word, a control the device does not know and a V30 size word one
// short are refused before anything is sent.
TEST_F(MatrixApiTest, RefusalsSendNothing) {
    LogIn(kNewer);
    const std::vector<std::pair<std::uint32_t, std::function<BOOL()>>> refused = {
        {0x40523, [&] { return DUZ_AZU_MatrixGetLoopDecChanEnable(user, 1, nullptr); }},
        {0x40526, [&] { return DUZ_AZU_MatrixGetVideoStandard(user, 1, nullptr); }},
        {0x40532, [&] { return DUZ_AZU_MatrixGetRemotePlayStatus(user, 1, nullptr); }},
        {0x4053B, [&] { return DUZ_AZU_MatrixGetDisplayCfg(user, 1, nullptr); }},
        {0x40541, [&] { return DUZ_AZU_MatrixGetDeviceStatus(user, nullptr); }},
        {0x40520, [&] { return DUZ_AZU_MatrixGetLoopDecChanInfo(user, 1, nullptr); }},
        {0x40535, [&] { return DUZ_AZU_MatrixGetLoopDecChanInfo_V30(user, 1, nullptr); }},
        {0x40534, [&] { return DUZ_AZU_MatrixStartDynamic_V30(user, 1, nullptr); }},
        {0x40550, [&] { return DUZ_AZU_MatrixGetSubSystemInfo(user, nullptr); }},
        {0x40561, [&] { return DUZ_AZU_GetCodeSplitterAssociate(user, 1, 2, nullptr); }},
        {0x4055D, [&] { return DUZ_AZU_GetPTZProtocol_Ex(user, 1, nullptr); }},
        {0x4053A, [&] { return DUZ_AZU_MatrixPassiveDecodeControl(user, 1, nullptr); }},
        {0x40531, [&] { return DUZ_AZU_MatrixSetRemotePlayControl(user, 1, 0, 0, nullptr); }},
        {0x40531, [&] { return DUZ_AZU_MatrixSetRemotePlayControl(user, 1, 8, 0, nullptr); }},
        {0x40531, [&] { return DUZ_AZU_MatrixSetRemotePlayControl(user, 1, 11, 0, nullptr); }},
        {0x40531, [&] { return DUZ_AZU_MatrixSetRemotePlayControl(user, 1, 13, 0, nullptr); }},
    };
    for (const auto& [command, call] : refused) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(call());
        EXPECT_EQ(Error(), 17u);
        EXPECT_TRUE(BodiesOf(command).empty());
    }
    auto play = Zeroed<DUZ_AZU_MATRIX_REMOTE_PLAY>();
    play->dwSize = sizeof *play;
    play->dwPlayMode = 1;
    play->struStartTime = {2024, 2, 29, 2, 0, 0};
    play->struStopTime = {2024, 2, 29, 1, 0, 0};
    EXPECT_FALSE(DUZ_AZU_MatrixSetRemotePlay(user, 1, play.get()));
    EXPECT_EQ(Error(), 17u);
    EXPECT_TRUE(BodiesOf(0x40530).empty());

    // Control 12 is the stop code; two gets take a null out word.
    ASSERT_TRUE(DUZ_AZU_MatrixSetRemotePlayControl(user, 1, 12, 0, nullptr)) << Error();
    EXPECT_EQ(BodiesOf(0x40531).at(0), Cat(Chan(1), Wire(12).U32(0, 12).U32(4, 0x30105)));
    EXPECT_TRUE(DUZ_AZU_MatrixGetDecChanEnable(user, 1, nullptr));
    EXPECT_TRUE(DUZ_AZU_MatrixGetLoopDecEnable(user, nullptr));
    EXPECT_FALSE(DUZ_AZU_MatrixStopDynamic(-1, 1));
    EXPECT_EQ(Error(), 17u);
}

// Replies whose length word is wrong: 17 for the device status, 6 elsewhere; a short display
// reply leaves the rest zero.
TEST_F(MatrixApiTest, ReplyLengthWords) {
    LogIn(kNewer);
    auto status = Zeroed<DUZ_AZU_MATRIX_DEVICE_STATUS>();
    Reply(0x40541, Wire(3492).U32(0, 3491));
    EXPECT_FALSE(DUZ_AZU_MatrixGetDeviceStatus(user, status.get()));
    EXPECT_EQ(Error(), 17u);
    const std::vector<std::pair<std::uint32_t, std::function<BOOL()>>> checked = {
        {0x40543,
         [&] {
             auto c = Zeroed<DUZ_AZU_MATRIX_DEC_CHAN_CFG>();
             return DUZ_AZU_MatrixGetDecChanCfg(user, 1, c.get());
         }},
        {0x4055E,
         [&] {
             auto c = Zeroed<DUZ_AZU_MATRIX_JOIN_INFO>();
             return DUZ_AZU_MatrixGetSubDecSystemJoinInfo(user, c.get());
         }},
        {0x40555,
         [&] {
             auto c = Zeroed<DUZ_AZU_MATRIX_LOOP_PLAN_ARRAY>();
             return DUZ_AZU_MatrixGetLoopPlanArray(user, 1, c.get());
         }},
        {0x4055C,
         [&] {
             auto c = Zeroed<DUZ_AZU_MATRIX_PLAN_DECODE>();
             return DUZ_AZU_MatrixGetPlanDecode(user, 1, c.get());
         }},
        {0x40550,
         [&] {
             auto c = Zeroed<DUZ_AZU_MATRIX_SUBSYSTEM_TABLE>();
             return DUZ_AZU_MatrixGetSubSystemInfo(user, c.get());
         }},
        {0x40557,
         [&] {
             auto c = Zeroed<DUZ_AZU_MATRIX_CODE_SPLITTER>();
             return DUZ_AZU_MatrixGetCodeSplitter(user, 1, c.get());
         }},
    };
    for (const auto& [command, call] : checked) {
        SCOPED_TRACE(command);
        Reply(command, Wire(24972).U32(0, 1));
        EXPECT_FALSE(call());
        EXPECT_EQ(Error(), 6u);
    }
    auto display = Zeroed<DUZ_AZU_MATRIX_DISPLAY_CFG>();
    std::memset(display.get(), 0xFF, sizeof *display);
    Reply(0x4053B, Wire(10).U32(0, 1).Put(4, {9}));
    ASSERT_TRUE(DUZ_AZU_MatrixGetDisplayCfg(user, 1, display.get())) << Error();
    EXPECT_EQ(display->byBlock4[0], 9);
    EXPECT_EQ(display->dwWord8, 0u);
    EXPECT_EQ(display->dwSize, 48u);
}

// The forms that choose by version check the caller's size word before either form goes (17,
// nothing sent) and refuse a wrong length word in either reply (6); short replies read as zeros
// where they stopped.
TEST_F(MatrixApiTest, V30FormsCheckSizesOnEitherDevice) {
    for (const std::uint32_t version : {kOlder, kNewer}) {
        SCOPED_TRACE(version);
        const bool newer = version == kNewer;
        LogIn(version);
        auto source = Zeroed<DUZ_AZU_MATRIX_DYNAMIC_V30>();
        source->dwSize = sizeof *source - 1;
        EXPECT_FALSE(DUZ_AZU_MatrixStartDynamic_V30(user, 1, source.get()));
        EXPECT_EQ(Error(), 17u);
        EXPECT_TRUE(BodiesOf(0x40534).empty());
        EXPECT_TRUE(BodiesOf(0x40500).empty());

        auto info = Zeroed<DUZ_AZU_MATRIX_CHAN_INFO_V30>();
        Reply(newer ? 0x40537 : 0x40519, Wire(newer ? 504 : 244).U32(0, newer ? 503 : 243));
        EXPECT_FALSE(DUZ_AZU_MatrixGetDecChanInfo_V30(user, 1, info.get()));
        EXPECT_EQ(Error(), 6u);

        auto tran = Zeroed<DUZ_AZU_MATRIX_TRAN_INFO_V30>();
        std::memset(tran->struEntry[1].sBlock160, 'k', 32);
        Reply(newer ? 0x40540 : 0x40515, Wire(28).Put(4, {0x44}).Put(8 + 1, {0xA1}).Put(8 + 4, kIp10_0_0_1));
        ASSERT_TRUE(DUZ_AZU_MatrixGetTranInfo_V30(user, tran.get())) << Error();
        EXPECT_EQ(tran->dwSize, 14344u);
        EXPECT_EQ(tran->byByte4, 0x44);
        EXPECT_EQ(tran->struEntry[0].byByte0, 0xA1);
        EXPECT_STREQ(tran->struEntry[0].struAddress.sIpV4, "10.0.0.1");
        EXPECT_STREQ(tran->struEntry[1].struAddress.sIpV4, "0.0.0.0");
        EXPECT_EQ(tran->struEntry[1].sBlock160[0], newer ? 0 : 'k');
        DUZ_AZU_Cleanup();
        device.ClearRequests();
    }
    LogIn(kNewer);
    auto status = Zeroed<DUZ_AZU_MATRIX_CHAN_STATUS>();
    std::memset(status.get(), 0xFF, sizeof *status);
    Reply(0x40517, Wire(9).U32(0, 76).U32(4, 3).Put(8, {0x01}));
    ASSERT_TRUE(DUZ_AZU_MatrixGetDecChanStatus(user, 1, status.get())) << Error();
    EXPECT_EQ(status->dwSize, 76u);
    EXPECT_EQ(status->dwChannel, 2u);
    EXPECT_EQ(status->dwWord8, 0x01000000u);
    EXPECT_EQ(status->byBlock12[0], 0);
}

// 300 protocols from the device: 200 filled and 200 stored as the count.
TEST_F(MatrixApiTest, PtzProtocolListHoldsTwoHundred) {
    LogIn(kNewer);
    Wire w(4008);
    w.U32(4, 300);
    for (std::size_t i = 0; i < 200; ++i) w.U32(8 + 20 * i, static_cast<std::uint32_t>(i + 1));
    Reply(0x4055D, w);
    auto list = Zeroed<DUZ_AZU_PTZ_PROTOCOL_LIST>();
    ASSERT_TRUE(DUZ_AZU_GetPTZProtocol_Ex(user, 1, list.get()));
    EXPECT_EQ(list->dwCount, 200u);
    EXPECT_EQ(list->struEntry[199].dwWord0, 200u);
    // Fewer than the device's entries: the rest stay zero.
    Reply(0x4055D, Wire(4008).U32(4, 1).U32(8, 5).U32(28, 6));
    ASSERT_TRUE(DUZ_AZU_GetPTZProtocol_Ex(user, 1, list.get()));
    EXPECT_EQ(list->dwCount, 1u);
    EXPECT_EQ(list->struEntry[0].dwWord0, 5u);
    EXPECT_EQ(list->struEntry[1].dwWord0, 0u);
}

}  // namespace

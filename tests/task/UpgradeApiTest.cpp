// Firmware upgrade through the exports: the file on the wire in both network environments,
// plain and enciphered, and the final state after each way an upgrade can end.
#include "TaskFixture.h"

#include <SimCipher.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tasktest {
namespace {

// Runs firmware upgrades against the simulated device and checks both ends: the bytes the device
// received, and the state, step and percent the exports report. A transfer test logs in, writes a
// file, scripts the device's answer, starts the upgrade and waits for a computed number of bytes
// before it compares them or plays an ending. The script must be in place before the start,
// because the start already consumes the reply. Enciphered content is undone with a key built from
// the login challenge and the link value of the recorded request, so those tests insist on exactly
// one request for their command.
constexpr std::uint32_t kCmdDevice = 0x30B00;
constexpr std::uint32_t kCmdAdapter = 0x30B01;
// Given to Login as the device's capability by the tests that expect enciphered adapter content;
// the other tests log in with 0.
constexpr std::uint8_t kCipherLinks = 0x80;

// A progress frame: step, step progress, two bytes, percent.
Bytes Progress(std::uint8_t step, std::uint8_t sub, std::uint32_t percent) {
    // With the percent word this makes 8 bytes after the 8-byte header, so Progress(1, 2, 50) is a
    // 16-byte frame: length 16, code 24, bytes 1 2 0 0, then 50 as a big-endian word.
    Bytes rest{step, sub, 0, 0};
    PutBe(rest, percent);
    return Frame(24, rest);
}

class UpgradeApiTest : public TaskTest {
protected:
    // Picks the export that belongs to the command; a command other than kCmdDevice goes to the
    // adapter export. The cast is there because the exports take a non-const path.
    LONG Start(std::uint32_t command, const std::string& path) {
        return command == kCmdDevice ? DUZ_AZU_Upgrade(user, const_cast<char*>(path.c_str()))
                                     : DUZ_AZU_AdapterUpgrade(user, const_cast<char*>(path.c_str()));
    }
};

// One combination of command and network environment. packet is the plain size of a full packet,
// before any padding or length word is added.
struct Road {
    const char* name;
    std::uint32_t command;
    DWORD environment;
    std::size_t packet;
};

TEST_F(UpgradeApiTest, FileArrivesWholeOnEveryRoad) {
    Login(kCipherLinks);
    // 80000 bytes plus the length word exceed two of the larger packets, so on each road the
    // stream has several full packets and a shorter last one.
    const Bytes file = Pattern(80000);
    const std::string path = WriteFile(Dir(), "zent_upgrade_file.bin", file);
    ASSERT_FALSE(path.empty());
    const std::string key(device.GetLogin().challenge);
    // The device's own upgrade sends its content in the clear on an enciphered link, an
    // adapter's content is enciphered.
    const Road roads[] = {
        {"device, local", kCmdDevice, 0, 36864},
        {"device, wide area", kCmdDevice, 1, 1452},
        {"adapter, local", kCmdAdapter, 0, 36864},
        {"adapter, wide area", kCmdAdapter, 1, 1452},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const bool enciphered = road.command == kCmdAdapter;
        // The device's records are emptied for each road: the byte count is compared exactly
        // below, and an adapter road must find one request although the adapter command is used
        // twice.
        device.ClearVoiceBytes();
        device.ClearRequests();
        HoldLink(road.command, Progress(1, 2, 50), !enciphered);
        // The environment decides the packet size and stays set between uploads, so it is chosen
        // anew before each start.
        ASSERT_TRUE(DUZ_AZU_SetNetworkEnvironment(road.environment));
        const LONG h = Start(road.command, path);
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        EXPECT_EQ(DUZ_AZU_GetUpgradeState(h), DUZ_AZU_UPGRADE_RUNNING);

        // What the device must receive: packets of the environment's size over the stream
        // (length word + file), each enciphered and framed on its own on the enciphered road.
        const std::size_t stream = file.size() + 4;
        // In the clear, the wire carries just the 80004 stream bytes. Enciphered, each packet is
        // rounded up to 16-byte blocks and gets a 4-byte length. Locally that is 36868 twice, then
        // 6276 rounded to 6288 plus 4, in total 80028; over a wide area it is 55 times 1460 plus
        // 148, in total 80448.
        std::size_t wire = stream;
        if (enciphered) {
            wire = 0;
            for (std::size_t at = 0; at < stream; at += road.packet)
                wire += 4 + (std::min(road.packet, stream - at) + 15) / 16 * 16;
        }
        ASSERT_TRUE(device.WaitVoiceBytes(wire, 20s));
        Bytes got = device.VoiceBytes();
        ASSERT_EQ(got.size(), wire);
        if (enciphered) {
            // The link value is part of the key, so the request must be the one that opened this
            // very link.
            const auto requests = RequestsOf(road.command);
            ASSERT_EQ(requests.size(), 1u);
            ASSERT_TRUE(requests[0].encrypted);
            simdev::Key16 k{};
            // The 16-byte key is the first 14 characters of the challenge followed by the low 16
            // bits of the link value, low byte first.
            std::copy_n(key.begin(), 14, k.begin());
            k[14] = static_cast<std::uint8_t>(requests[0].linkValue & 0xFF);
            k[15] = static_cast<std::uint8_t>(requests[0].linkValue >> 8);
            Bytes plain;
            for (std::size_t at = 0; at < got.size();) {
                const std::uint32_t n = Be32(got, at);
                // The length counts its own 4 bytes and at least one 16-byte cipher block follows,
                // hence 20. Checking it first also keeps n - 4 from wrapping around.
                ASSERT_GE(n, 20u);
                const auto packet = simdev::AesDecrypt(k, std::span(got).subspan(at + 4, n - 4));
                ASSERT_TRUE(packet.has_value());
                // Drops the block padding, which would otherwise shift the packets that follow. In
                // the last local packet 80004 - 73728 = 6276 bytes are kept of the 6288
                // deciphered.
                const std::size_t keep = std::min(road.packet, stream - plain.size());
                plain.insert(plain.end(), packet->begin(),
                             packet->begin() + static_cast<std::ptrdiff_t>(keep));
                at += n;
            }
            got = plain;
        }
        ASSERT_EQ(got.size(), stream);
        // The leading word counts itself as well as the file: 80004 for 80000 bytes of content.
        EXPECT_EQ(Be32(got, 0), stream);
        EXPECT_EQ(Sha(Bytes(got.begin() + 4, got.end())), Sha(file));

        // These values come from the progress frame scripted as the acknowledgement: step 1, step
        // progress 2, percent 50.
        LONG sub = -1;
        EXPECT_EQ(DUZ_AZU_GetUpgradeStep(h, &sub), 1);
        EXPECT_EQ(sub, 2);
        EXPECT_EQ(DUZ_AZU_GetUpgradeProgress(h), 50);
        // Receiving the whole file does not finish an upgrade; the device's frame with code 1
        // does. It is handled after the push returns, hence the polling, and it lifts the percent
        // from 50 to 100 without another progress frame.
        ASSERT_EQ(device.PushFrame(Frame(1)), 1);
        EXPECT_TRUE(Eventually([&] { return DUZ_AZU_GetUpgradeState(h) == DUZ_AZU_UPGRADE_SUCCEEDED; }));
        EXPECT_EQ(DUZ_AZU_GetUpgradeProgress(h), 100);
        EXPECT_TRUE(DUZ_AZU_CloseUpgradeHandle(h));
        // The first close gives the handle up, so a second one is refused as a call out of order.
        EXPECT_FALSE(DUZ_AZU_CloseUpgradeHandle(h));
        EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    }
    std::filesystem::remove(path);
}

// The device stops reading for a while, with a small window, after acknowledging far ahead so
// that the SDK sends without pacing: the enciphered stream must still arrive whole, each packet
// framed once and decipherable.
TEST_F(UpgradeApiTest, StalledDeviceGetsTheWholeEncipheredStream) {
    Login(kCipherLinks);
    const Bytes file = Pattern(8 * 1024 * 1024);
    const std::string path = WriteFile(Dir(), "zent_upgrade_large.bin", file);
    ASSERT_FALSE(path.empty());
    simdev::SimScript s;
    s.holdLink = true;
    s.ackFrame = Progress(1, 1, 1);
    // The stream of 8388612 bytes makes 228 packets, 227 full ones and one of 20484 bytes, so a
    // burst of 300 is larger than the number of packets.
    s.ackBurst = 300;
    s.readPause = 1500ms;
    device.SetScript(kCmdAdapter, s);
    const LONG h = DUZ_AZU_AdapterUpgrade(user, const_cast<char*>(path.c_str()));
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    const std::size_t stream = file.size() + 4, packet = 36864;
    std::size_t wire = 0;
    for (std::size_t at = 0; at < stream; at += packet)
        wire += 4 + (std::min(packet, stream - at) + 15) / 16 * 16;
    ASSERT_TRUE(device.WaitVoiceBytes(wire, 60s));
    const Bytes got = device.VoiceBytes();
    ASSERT_EQ(got.size(), wire);
    const auto requests = RequestsOf(kCmdAdapter);
    ASSERT_EQ(requests.size(), 1u);
    const std::string key(device.GetLogin().challenge);
    simdev::Key16 k{};
    std::copy_n(key.begin(), 14, k.begin());
    k[14] = static_cast<std::uint8_t>(requests[0].linkValue & 0xFF);
    k[15] = static_cast<std::uint8_t>(requests[0].linkValue >> 8);
    Bytes plain;
    for (std::size_t at = 0; at < got.size();) {
        const std::uint32_t n = Be32(got, at);
        ASSERT_GE(n, 20u);
        // A packet sent partly or twice after the stall would put a false length here; the bound
        // stops the test before subspan reaches past the received bytes.
        ASSERT_LE(at + n, got.size());
        const auto part = simdev::AesDecrypt(k, std::span(got).subspan(at + 4, n - 4));
        ASSERT_TRUE(part.has_value());
        const std::size_t keep = std::min(packet, stream - plain.size());
        plain.insert(plain.end(), part->begin(), part->begin() + static_cast<std::ptrdiff_t>(keep));
        at += n;
    }
    ASSERT_EQ(plain.size(), stream);
    EXPECT_EQ(Sha(Bytes(plain.begin() + 4, plain.end())), Sha(file));
    // No frame with a final code was pushed, so the upgrade still runs although its content has
    // arrived, and closing it in that state succeeds.
    EXPECT_EQ(DUZ_AZU_GetUpgradeState(h), DUZ_AZU_UPGRADE_RUNNING);
    EXPECT_TRUE(DUZ_AZU_CloseUpgradeHandle(h));
    std::filesystem::remove(path);
}

// With no content the stream is the length word alone, whose value 4 is its own size.
TEST_F(UpgradeApiTest, EmptyFileSendsOnlyItsLength) {
    Login();
    const std::string path = WriteFile(Dir(), "zent_upgrade_empty.bin", {});
    HoldLink(kCmdDevice);
    const LONG h = DUZ_AZU_Upgrade(user, const_cast<char*>(path.c_str()));
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    ASSERT_TRUE(device.WaitVoiceBytes(4, 5s));
    // Leaves time for stray bytes to show up: the wait above is content with 4, while the
    // comparison below demands that nothing follows them.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(device.VoiceBytes(), (Bytes{0, 0, 0, 4}));
    EXPECT_EQ(DUZ_AZU_GetUpgradeState(h), DUZ_AZU_UPGRADE_RUNNING);
    EXPECT_TRUE(DUZ_AZU_CloseUpgradeHandle(h));
    std::filesystem::remove(path);
}

// event makes the device end the upgrade, or do nothing for the silent case; state is what the
// upgrade must then report and keep.
struct Ending {
    const char* name;
    std::function<void(simdev::SimDevice&)> event;
    LONG state;
};

// Each way an upgrade ends gives its state; later events of the link change nothing.
TEST_F(UpgradeApiTest, FirstFinalStateStands) {
    Login();
    // Short receive time-outs let the silent case reach its link failure within the 20 seconds it
    // is given below.
    ASSERT_TRUE(DUZ_AZU_SetRecvTimeOut(1000, 2));
    const std::string path = WriteFile(Dir(), "zent_upgrade_small.bin", Pattern(100));
    const Ending endings[] = {
        {"finished", [](simdev::SimDevice& d) { d.PushFrame(Frame(1)); }, DUZ_AZU_UPGRADE_SUCCEEDED},
        {"refused", [](simdev::SimDevice& d) { d.PushFrame(Frame(23)); }, DUZ_AZU_UPGRADE_FAILED},
        {"language", [](simdev::SimDevice& d) { d.PushFrame(Frame(38)); }, DUZ_AZU_UPGRADE_LANGUAGE},
        {"reset", [](simdev::SimDevice& d) { d.CutLinks(); }, DUZ_AZU_UPGRADE_LINK_FAILED},
        {"silence", [](simdev::SimDevice&) {}, DUZ_AZU_UPGRADE_LINK_FAILED},
        // A progress frame without its step and percent is a receive error.
        {"short frame",
         [](simdev::SimDevice& d) {
             // Only 2 bytes follow the header here, where a full progress frame has 8.
             d.PushFrame(Frame(24, {1, 2}));
         },
         DUZ_AZU_UPGRADE_LINK_FAILED},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        HoldLink(kCmdDevice);
        device.ClearVoiceBytes();
        const LONG h = DUZ_AZU_Upgrade(user, const_cast<char*>(path.c_str()));
        ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
        // 104 is the length word plus the 100 file bytes. Waiting for them makes each ending
        // strike after the transfer, not in the middle of it.
        ASSERT_TRUE(device.WaitVoiceBytes(104, 5s));
        e.event(device);
        ASSERT_TRUE(Eventually([&] { return DUZ_AZU_GetUpgradeState(h) == e.state; }, 20s))
            << DUZ_AZU_GetUpgradeState(h);
        // A late progress frame and the link's end leave the state as it is.
        device.PushFrame(Progress(3, 4, 70));
        device.CutLinks();
        // A wrong change of state would come from another thread, so it gets time to happen before
        // the state is read again.
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(DUZ_AZU_GetUpgradeState(h), e.state);
        EXPECT_TRUE(DUZ_AZU_CloseUpgradeHandle(h));
    }
    // Even the endings by link failure are reported through the state alone, without a call of the
    // exception callback.
    EXPECT_EQ(exceptions.count.load(), 0);
    std::filesystem::remove(path);
}

TEST_F(UpgradeApiTest, RefusalsAndBadArguments) {
    Login();
    EXPECT_EQ(DUZ_AZU_Upgrade(user, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_EQ(DUZ_AZU_Upgrade(user, const_cast<char*>("/no/such/dir/firmware.bin")), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_FILE_OPEN));
    EXPECT_FALSE(DUZ_AZU_SetNetworkEnvironment(2));
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));

    const std::string path = WriteFile(Dir(), "zent_upgrade_refused.bin", Pattern(10));
    simdev::SimScript refuse;
    refuse.reply.status = 49;
    device.SetScript(kCmdDevice, refuse);
    EXPECT_EQ(DUZ_AZU_Upgrade(user, const_cast<char*>(path.c_str())), -1);
    EXPECT_NE(DUZ_AZU_GetLastError(), 0u);
    // No start has succeeded up to here, so handle 0 must be unknown: a refused start may not
    // leave a handle behind.
    EXPECT_EQ(DUZ_AZU_GetUpgradeState(0), -1);

    // A lost session is logged in again and the upgrade sent anew.
    device.ClearRequests();
    // The queued reply with status 30 answers the first request only; the repeated one gets the
    // script's ordinary reply. That is why the device must have seen two requests for a single
    // call.
    simdev::SimScript lost;
    lost.holdLink = true;
    simdev::SimReply gone;
    gone.status = 30;
    lost.once.push_back(gone);
    device.SetScript(kCmdDevice, lost);
    const LONG h = DUZ_AZU_Upgrade(user, const_cast<char*>(path.c_str()));
    ASSERT_GE(h, 0) << DUZ_AZU_GetLastError();
    EXPECT_EQ(RequestsOf(kCmdDevice).size(), 2u);
    LONG sub = 0;
    EXPECT_EQ(DUZ_AZU_GetUpgradeStep(h, nullptr), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    // A number outside the handle range is a parameter error, whereas a handle that was valid and
    // is now closed gives a call order error, as checked below.
    EXPECT_EQ(DUZ_AZU_GetUpgradeStep(512, &sub), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_PARAMETER));
    EXPECT_TRUE(DUZ_AZU_CloseUpgradeHandle(h));
    EXPECT_EQ(DUZ_AZU_GetUpgradeState(h), -1);
    EXPECT_EQ(DUZ_AZU_GetLastError(), static_cast<DWORD>(DUZ_AZU_ERR_CALL_ORDER));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tasktest

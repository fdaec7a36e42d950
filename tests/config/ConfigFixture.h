// A logged-in user on the simulated device, for the configuration roads through the exports.
#pragma once

#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>
#include <qorcrypt/ProtocolSettings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

// Big-endian words written into hand-made device bytes.
namespace configtest {
inline void Be32At(simdev::Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
inline void Be16At(simdev::Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
// Text as the device keeps it in a field of size bytes: each whole word XORed with the scrambler
// constant, least significant byte first.
inline simdev::Bytes Scrambled(const char* text, std::size_t size) {
    const std::uint32_t k = ProtocolSettingsBuiltIn().scrambleConstant;
    simdev::Bytes out(size, 0);
    std::memcpy(out.data(), text, std::min(size, std::strlen(text)));
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(out[i] ^ (k >> (8 * (i % 4))));
    return out;
}
}  // namespace configtest

class ConfigFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.Start(simdev::SimFamily::kIPv4));
        // A device that answers the login's ability query (its day-block record) is one of
        // full forms; one that does not gets the shortened forms.
        simdev::SimScript ability;
        ability.reply.body.assign(312, 0);
        ability.reply.body[2] = 0x01;
        ability.reply.body[3] = 0x38;
        device.SetScript(0x1100A0, ability);
        ASSERT_TRUE(DUZ_AZU_Init());
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0) << DUZ_AZU_GetLastError();
        device.ClearRequests();
    }
    void TearDown() override {
        DUZ_AZU_Cleanup();
        device.Stop();
    }

    // Logs in again to the device as edit changes its login.
    template <typename Edit>
    void LoginAgain(const Edit& edit) {
        DUZ_AZU_Logout(user);
        device.EditLogin(edit);
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
        device.ClearRequests();
    }
    // Logs in again to a device of another version.
    void Relogin(std::uint32_t version) {
        LoginAgain([version](simdev::SimLogin& l) { l.deviceVersion = version; });
    }

    // The requests of one command that reached the device.
    std::vector<simdev::SimRequest> RequestsOf(std::uint32_t command) const {
        std::vector<simdev::SimRequest> out;
        for (const auto& r : device.Requests())
            if (r.command == command) out.push_back(r);
        return out;
    }
    // Commands other than the keep-alive that reached the device.
    std::size_t CommandsSent() const {
        std::size_t n = 0;
        for (const auto& r : device.Requests())
            if (r.kind == simdev::SimRequestKind::kCommand && r.command != 0x10200) ++n;
        return n;
    }
    void Answer(std::uint32_t command, simdev::Bytes body, std::uint32_t status = 1) {
        simdev::SimScript s;
        s.reply.status = status;
        s.reply.body = std::move(body);
        device.SetScript(command, s);
    }

    // The device form a set of host sends on channel 0 (without its channel word).
    template <typename Host>
    simdev::Bytes SetSends(DWORD command, std::uint32_t deviceCommand, const Host& host,
                           bool channel = false) {
        Answer(deviceCommand, {});
        device.ClearRequests();
        EXPECT_TRUE(DUZ_AZU_SetDVRConfig(user, command, 0, const_cast<Host*>(&host), sizeof host))
            << DUZ_AZU_GetLastError();
        const auto sent = RequestsOf(deviceCommand);
        if (sent.size() != 1) return {};
        return channel ? simdev::Bytes(sent[0].body.begin() + 4, sent[0].body.end()) : sent[0].body;
    }
    // A get of command on channel 0 against reply; host is filled with 0xCC first.
    template <typename Host>
    bool GetFrom(DWORD command, std::uint32_t deviceCommand, const simdev::Bytes& reply, Host& host) {
        Answer(deviceCommand, reply);
        std::memset(&host, 0xCC, sizeof host);
        DWORD returned = 0;
        return DUZ_AZU_GetDVRConfig(user, command, 0, &host, sizeof host, &returned) != 0;
    }

    simdev::SimDevice device;
    LONG user = -1;
};

// A logged-in user on the simulated device, for the configuration roads through the exports.
#pragma once

#include <zentnetsdk/ZentNetSDK.h>

#include <SimDevice.h>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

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

    // Logs in again to a device of another version.
    void Relogin(std::uint32_t version) {
        DUZ_AZU_Logout(user);
        device.EditLogin([version](simdev::SimLogin& l) { l.deviceVersion = version; });
        user = DUZ_AZU_Login_V30("127.0.0.1", device.Port(), "admin", "12345", nullptr);
        ASSERT_GE(user, 0);
        device.ClearRequests();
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

    simdev::SimDevice device;
    LONG user = -1;
};

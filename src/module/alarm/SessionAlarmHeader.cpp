#include "SessionAlarmHeader.h"

#include <UserCtrl.h>
#include <zrt/ZrtAddr.h>

#include <cstring>

namespace {

constexpr std::uint8_t kFamilyIpv4 = 0;
constexpr std::uint8_t kFamilyIpv6 = 1;

// The device address of a logged-in user; false when it cannot be read.
bool DeviceAddress(std::int32_t userId, ZRT_ADDR_T& address) {
    UserCtrl* users = GetUserCtrl();
    UserLinkFacts facts;
    if (!users || !users->GetLinkFacts(userId, facts)) return false;
    address = facts.deviceAddr;
    return true;
}

void AddressText(const ZRT_ADDR_T& address, char* field, std::uint32_t size) {
    char text[128] = {};
    ZRT_GetAddrString(&address, text, sizeof text);
    CopyHeaderText(field, size, text);
}

}  // namespace

int FillAlarmerInfo(std::int32_t userId, DUZ_AZU_ALARMER* alarmer) {
    if (!alarmer) return -1;
    *alarmer = DUZ_AZU_ALARMER{};
    alarmer->byUserIdValid = 1;
    alarmer->lUserId = userId;
    alarmer->bySerialNumberValid = 1;
    if (UserCtrl* users = GetUserCtrl()) {
        DeviceInfo info;
        if (users->CopyDeviceInfo(userId, info) == 0)
            std::memcpy(alarmer->sSerialNumber, info.bytes.data(), sizeof alarmer->sSerialNumber);
    }
    ZRT_ADDR_T address{};
    if (!DeviceAddress(userId, address)) return 0;
    alarmer->wLinkPort = ZRT_GetAddrPort(&address);
    alarmer->byLinkPortValid = 1;
    AddressText(address, alarmer->sDeviceIp, sizeof alarmer->sDeviceIp);
    alarmer->byDeviceIpValid = 1;
    alarmer->byIpProtocol = ZRT_GetAddrType(&address) == ZRT_AF_INET6 ? kFamilyIpv6 : kFamilyIpv4;
    return 0;
}

int FillSessionAlarmHeader(std::int32_t userId, AlarmMsgHeader* header, std::uint32_t command) {
    if (!header) return -1;
    *header = AlarmMsgHeader{};
    header->dwCommand = command;
    header->lUserId = userId;
    ZRT_ADDR_T address{};
    if (DeviceAddress(userId, address)) {
        AddressText(address, header->sDeviceIp, sizeof header->sDeviceIp);
        header->wDevicePort = ZRT_GetAddrPort(&address);
    }
    FillAlarmerInfo(userId, &header->struAlarmer);
    return 0;
}

#include "ChannelAlarmHeader.h"

#include <UserCtrl.h>
#include <zrt/ZrtAddr.h>

#include <cstring>

void FillChannelAlarmHeader(AlarmMsgHeader& header, std::int32_t userId, std::uint32_t command) {
    std::memset(&header, 0, sizeof header);
    header.dwCommand = command;
    header.lUserId = userId;
    DUZ_AZU_ALARMER& alarmer = header.struAlarmer;
    alarmer.byUserIdValid = 1;
    alarmer.lUserId = userId;
    alarmer.bySerialNumberValid = 1;
    UserCtrl* store = GetUserCtrl();
    DeviceInfo info;
    if (store->CopyDeviceInfo(userId, info) == 0)
        std::memcpy(alarmer.sSerialNumber, info.bytes.data(), sizeof alarmer.sSerialNumber);
    UserLinkFacts facts;
    if (!store->GetLinkFacts(userId, facts)) return;
    char text[sizeof header.sDeviceIp] = {};
    ZRT_GetAddrString(&facts.deviceAddr, text, sizeof text);
    const std::uint16_t port = ZRT_GetAddrPort(&facts.deviceAddr);
    CopyHeaderText(header.sDeviceIp, sizeof header.sDeviceIp, text);
    header.wDevicePort = port;
    alarmer.byLinkPortValid = 1;
    alarmer.wLinkPort = port;
    alarmer.byDeviceIpValid = 1;
    CopyHeaderText(alarmer.sDeviceIp, sizeof alarmer.sDeviceIp, text);
    alarmer.byIpProtocol = ZRT_GetAddrType(&facts.deviceAddr) == ZRT_AF_INET6 ? 1 : 0;
}

#include "ConfigRoad.h"

#include "CfgParam.h"
#include "ConfigLookup.h"
#include "ConvertDispatch.h"
#include "ListConvert.h"

#include <CommandRoad.h>
#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <UserCtrl.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::uint32_t kChannelWordSize = 4;
constexpr std::uint32_t kCountWordSize = 4;
constexpr std::uint32_t kStatusWordSize = 4;
// Link capability bit of device-information byte 102.
constexpr std::uint8_t kEncipheredLinks = 0x80;

// The device facts every row and converter may read, copied once per call.
bool FillDeviceFacts(CfgParam& p, std::int32_t userId) {
    DeviceInfo info;
    if (GetUserCtrl()->CopyDeviceInfo(userId, info) != 0) return false;
    const auto& b = info.bytes;
    p.lUserID = userId;
    p.dwDevVersion = GetUserCtrl()->GetDeviceVersion(userId);
    p.dwDevInfo55 = b[55];
    p.dwDevInfo56 = b[56];
    p.dwDevInfo57 = b[57];
    p.dwDevInfo92 = b[92];
    p.byDevInfo93 = b[93];
    p.wDevType = static_cast<std::uint16_t>(b[94] | (b[95] << 8));
    p.byDevInfo97 = b[97];
    p.byDevInfo98 = b[98];
    p.byDevInfo99 = b[99];
    p.byDevInfo102 = b[102];
    p.byDevInfo111 = b[111];
    return true;
}

ConvertCall CallOf(const CfgParam& p, std::span<std::uint8_t> device, std::span<std::uint8_t> sdk) {
    ConvertCall call;
    call.conversionId = p.dwConvertType;
    call.sdkCommand = p.dwCommand;
    call.direction = p.dwDirection;
    call.device = device;
    call.sdk = sdk;
    call.itemCount = p.dwItemCount;
    call.devVersion = p.dwDevVersion;
    call.userId = p.lUserID;
    call.channel = p.lChannel;
    call.variant = p.byConvertVariant;
    return call;
}

bool Lookup(CfgParam& p, std::int32_t (*lookup)(CfgParam&)) {
    const std::int32_t result = lookup(p);
    if (result == kLookupUnknown) return Fail(DUZ_AZU_ERR_PARAMETER);
    return result == kLookupMapped;
}

// The device form as the converter sees it: the reply, zero-padded up to the record's size so
// that a short free-length reply never reads past what arrived; the received length travels
// with it.
std::vector<std::uint8_t> DeviceForm(const std::uint8_t* data, std::size_t length, std::uint32_t recordSize) {
    std::vector<std::uint8_t> form(std::max<std::size_t>(length, recordSize), 0);
    if (length) std::memcpy(form.data(), data, length);
    return form;
}

}  // namespace

bool GetDvrConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel, void* out,
                  std::uint32_t outSize, DWORD* bytesReturned) {
    if (out == nullptr || outSize == 0 || bytesReturned == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    CfgParam p;
    if (!FillDeviceFacts(p, userId)) return false;
    p.dwCommand = command;
    p.lChannel = channel;
    p.dwDirection = kDirectionGet;
    p.struOutBuf = {static_cast<std::uint8_t*>(out), outSize};
    if (!Lookup(p, ConfigCommandLookup)) return false;
    if (outSize < p.struSdkBuf.dwBufLen) {
        SDK_LOG_ERR("dwOutBufferSize[%d]< sdk outbuffersize[%d]", outSize, p.struSdkBuf.dwBufLen);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    std::uint8_t channelWord[kChannelWordSize];
    zrt::StoreU32Be(channelWord, static_cast<std::uint32_t>(channel));
    // Enciphered links are told how long the reply must be, unless its length is free.
    const std::uint32_t expected =
        (p.byDevInfo102 & kEncipheredLinks) && !p.byFreeLength ? p.struProBuf.dwBufLen : 0;
    DeviceReply reply;
    const int sent = DoSimpleCommandToDvr(
        userId, p.dwCommToDVR, p.bSendChannel ? channelWord : nullptr, p.bSendChannel ? kChannelWordSize : 0,
        GetCommandWaitTime(p.dwCommToDVR, 0), reply, p.byLinkFlag, expected);
    SDK_LOG_ERR("dwCommToDVR[%#x] SimpleCommandToDvr", p.dwCommToDVR);
    if (sent != 0) return false;
    const std::size_t length = reply.body.size();
    p.dwDVRReturn = static_cast<std::uint32_t>(length);
    if (!p.byFreeLength && length != p.struProBuf.dwBufLen) {
        SDK_LOG_ERR("dwCommToDVR[%#x] dwDVRReturn[%d] != dwTempBufSize[%d]", p.dwCommToDVR, p.dwDVRReturn,
                    p.struProBuf.dwBufLen);
        return Fail(DUZ_AZU_ERR_VERSION);
    }
    std::vector<std::uint8_t> device = DeviceForm(reply.body.data(), length, p.struProBuf.dwBufLen);
    std::vector<std::uint8_t> work(p.struSdkBuf.dwBufLen, 0);
    if (!ConvertConfigStruct(CallOf(p, std::span(device).first(length), work))) {
        SDK_LOG_ERR("dwCommToDVR[%#x] convert", p.dwCommToDVR);
        return false;
    }
    std::memcpy(out, work.data(), work.size());
    *bytesReturned = static_cast<DWORD>(work.size());
    return true;
}

bool SetDvrConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel, void* in,
                  std::uint32_t inSize) {
    if (in == nullptr || inSize == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    CfgParam p;
    if (!FillDeviceFacts(p, userId)) return false;
    p.dwCommand = command;
    p.lChannel = channel;
    p.dwDirection = kDirectionSet;
    if (!Lookup(p, ConfigCommandLookup)) return false;
    if (inSize < p.struSdkBuf.dwBufLen) {
        SDK_LOG_ERR("nInBufferSize[%d]< sdk struct size[%d]", inSize, p.struSdkBuf.dwBufLen);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    // The channel word, when the row asks for one, then the device form.
    const std::uint32_t lead = p.bSendChannel ? kChannelWordSize : 0;
    std::vector<std::uint8_t> send(std::size_t{lead} + p.struProBuf.dwBufLen, 0);
    if (lead) zrt::StoreU32Be(send.data(), static_cast<std::uint32_t>(channel));
    const std::span<std::uint8_t> device = std::span(send).subspan(lead);
    if (!ConvertConfigStruct(CallOf(p, device, std::span(static_cast<std::uint8_t*>(in), inSize))))
        return false;
    SDK_LOG_DBG("set dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", p.dwCommToDVR, p.dwDVRReturn,
                p.struSdkBuf.dwBufLen);
    DeviceReply reply;
    return DoSimpleCommandToDvr(userId, p.dwCommToDVR, send.data(), static_cast<std::uint32_t>(send.size()),
                                0, reply, p.byLinkFlag) == 0;
}

bool GetDeviceConfig(std::int32_t userId, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, void* out, std::uint32_t outSize) {
    const bool all = count == kAllItems;
    if (count > kMaxItems && !all) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (statusList && !all) std::memset(statusList, 0, std::size_t{count} * kStatusWordSize);
    CfgParam p;
    if (!FillDeviceFacts(p, userId)) return false;
    p.dwCommand = command;
    p.dwConvertType = command;
    p.dwDirection = kDirectionGet;
    p.dwItemCount = count == 0 ? 1 : count;
    p.struCondBuf = {static_cast<std::uint8_t*>(const_cast<void*>(cond)), condSize};
    p.struSendProBuf.dwBufLen = condSize;
    p.struOutBuf = {static_cast<std::uint8_t*>(out), outSize};
    p.struStatusBuf.pBuf = reinterpret_cast<std::uint8_t*>(statusList);
    p.bCondRequired = 1;
    if (!Lookup(p, BatchCommandLookup)) return false;
    if (p.bCondRequired && (cond == nullptr || condSize == 0) && !all) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (out == nullptr || outSize == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (outSize < p.struSdkBuf.dwBufLen && !all) {
        SDK_LOG_ERR("dwOutBufferSize[%d]< sdk outbuffersize[%d]", outSize, p.struSdkBuf.dwBufLen);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    std::vector<std::uint8_t> send(p.struSendProBuf.dwBufLen, 0);
    p.struSendProBuf.pBuf = send.data();
    if (ConvertCfgCondHostToNet(p) != 0) {
        SDK_LOG_ERR("ConvertCfgCondHostToNet Failed");
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    DeviceReply reply;
    if (DoSimpleCommandToDvr(userId, p.dwCommToDVR, send.data(), static_cast<std::uint32_t>(send.size()),
                             p.dwTimeout, reply) != 0) {
        SDK_LOG_ERR("dwCommToDVR[%#x] SimpleCommandToDvr", p.dwCommToDVR);
        return false;
    }
    const std::size_t length = reply.body.size();
    p.dwDVRReturn = static_cast<std::uint32_t>(length);
    if (!p.byFreeLength && !all && length != p.struRecvProBuf.dwBufLen) {
        SDK_LOG_ERR("dwCommToDVR[%#x] dwDVRReturn[%d] != dwTempBufSize[%d]", p.dwCommToDVR, p.dwDVRReturn,
                    p.struProBuf.dwBufLen);
        return Fail(DUZ_AZU_ERR_VERSION);
    }
    // All items: the reply opens with the number the device returned, which also opens the
    // output; the records and statuses of that many items follow.
    std::size_t at = 0;
    std::uint8_t* outAt = static_cast<std::uint8_t*>(out);
    std::uint64_t outLeft = outSize;
    if (all) {
        if (length < kCountWordSize) return Fail(DUZ_AZU_ERR_VERSION);
        const std::uint32_t returned = zrt::LoadU32Be(reply.body.data());
        if (returned > kMaxItems) return Fail(DUZ_AZU_ERR_VERSION);
        const std::uint64_t sdkItem = p.struSdkBuf.dwBufLen / kMaxItems;
        if (outLeft < kCountWordSize + returned * sdkItem) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
        p.dwItemCount = returned;
        p.struProBuf.dwBufLen = static_cast<std::uint32_t>(p.struProBuf.dwBufLen / kMaxItems * returned);
        p.struSdkBuf.dwBufLen = static_cast<std::uint32_t>(sdkItem * returned);
        p.struStatusBuf.dwBufLen = returned * kStatusWordSize;
        std::memcpy(outAt, &returned, sizeof returned);
        outAt += kCountWordSize;
        outLeft -= kCountWordSize;
        at = kCountWordSize;
    }
    const std::size_t body = length - at;
    std::vector<std::uint8_t> device = DeviceForm(reply.body.data() + at, body, p.struProBuf.dwBufLen);
    std::vector<std::uint8_t> work(p.struSdkBuf.dwBufLen, 0);
    const std::span<std::uint8_t> deviceSpan =
        std::span(device).first(std::min<std::size_t>(body, p.struProBuf.dwBufLen));
    const bool converted = p.dwItemCount == 0 || ConvertConfigStruct(CallOf(p, deviceSpan, work)) == 1;
    if (converted)
        std::memcpy(outAt, work.data(),
                    static_cast<std::size_t>(std::min<std::uint64_t>(work.size(), outLeft)));
    else
        SDK_LOG_ERR("dwCommToDVR[%#x] convert", p.dwCommToDVR);
    // The statuses, as far as the reply holds them; the rest stay zero. A count of 0 asks for
    // one item but gave room for no status.
    if (statusList && p.struStatusBuf.dwBufLen && count != 0) {
        const std::size_t from = at + (p.dwStatusOffset ? p.dwStatusOffset : p.struProBuf.dwBufLen);
        const std::size_t words =
            from < length ? std::min<std::size_t>((length - from) / kStatusWordSize, p.dwItemCount) : 0;
        ConvertDeviceStatusList(static_cast<std::uint32_t>(words), reply.body.data() + from, statusList);
    }
    SDK_LOG_DBG("dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", p.dwCommToDVR, p.dwDVRReturn,
                p.struSdkBuf.dwBufLen);
    return converted;
}

bool SetDeviceConfig(std::int32_t userId, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, const void* in, std::uint32_t inSize) {
    if (count > kMaxItems) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (statusList) std::memset(statusList, 0, std::size_t{count} * kStatusWordSize);
    CfgParam p;
    if (!FillDeviceFacts(p, userId)) return false;
    p.dwCommand = command;
    p.dwDirection = kDirectionSet;
    p.dwItemCount = count == 0 ? 1 : count;
    p.struCondBuf = {static_cast<std::uint8_t*>(const_cast<void*>(cond)), condSize};
    p.struSendProBuf.dwBufLen = condSize;
    p.struSdkBuf = {static_cast<std::uint8_t*>(const_cast<void*>(in)), inSize};
    p.struStatusBuf = {reinterpret_cast<std::uint8_t*>(statusList), count * kStatusWordSize};
    p.bCondRequired = 1;
    if (!Lookup(p, BatchCommandLookup)) return false;
    if (p.bCondRequired && (cond == nullptr || condSize == 0)) return Fail(DUZ_AZU_ERR_PARAMETER);
    // The count word and the conditions, then the device form of all items at its end.
    std::vector<std::uint8_t> send(p.struSendProBuf.dwBufLen, 0);
    p.struSendProBuf.pBuf = send.data();
    if (ConvertCfgCondHostToNet(p) != 0) {
        SDK_LOG_ERR("ConvertCfgCondHostToNet Failed");
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    if (send.size() < p.struProBuf.dwBufLen) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::span<std::uint8_t> device = std::span(send).last(p.struProBuf.dwBufLen);
    if (!ConvertConfigStruct(CallOf(p, device, std::span(p.struSdkBuf.pBuf, p.struSdkBuf.dwBufLen))))
        return false;
    SDK_LOG_DBG("set dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", p.dwCommToDVR, p.dwDVRReturn,
                p.struSdkBuf.dwBufLen);
    DeviceReply reply;
    const int sent = DoSimpleCommandToDvr(userId, p.dwCommToDVR, send.data(),
                                          static_cast<std::uint32_t>(send.size()), p.dwTimeout, reply);
    const std::size_t length = reply.body.size();
    p.dwDVRReturn = static_cast<std::uint32_t>(length);
    // The reply is the status list of every item; a count of 0 gave room for none.
    if (statusList && count != 0 && length > p.struStatusBuf.dwBufLen)
        return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (sent != 0) return false;
    if (statusList && count != 0) {
        if (length < p.struStatusBuf.dwBufLen) return Fail(DUZ_AZU_ERR_VERSION);
        ConvertDeviceStatusList(p.dwItemCount, reply.body.data(), statusList);
    }
    return true;
}

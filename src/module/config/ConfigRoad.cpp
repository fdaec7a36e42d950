#include "ConfigRoad.h"

#include "ListConvert.h"

#include <CommandRoad.h>
#include <GlobalCtrl.h>
#include <OneShot.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kChannelWordSize = 4;
constexpr std::uint32_t kCountWordSize = 4;
constexpr std::uint32_t kStatusWordSize = 4;
// Link capability bit of device-information byte 102.
constexpr std::uint8_t kEncipheredLinks = 0x80;

bool Flag(const ConfigRow& row, RowFlag flag) {
    return (row.options.flags & flag) != 0;
}

std::uint8_t LinkFlag(const ConfigRow& row) {
    return Flag(row, kRowLinkFlag) ? 1 : 0;
}

// The device half of a plain row as the one command road runs it: the road's device command,
// the channel word when the row carries one, then the bytes the road converted.
CommandRow<> DeviceRow(const ConfigRow& row, std::uint32_t direction, std::uint32_t waitMs) {
    return {.command = DeviceCommandOf(row, direction),
            .lead = Flag(row, kRowChannel) ? OneShotLead::ChannelWord : OneShotLead::None,
            .sendsCallBytes = true,
            .waitMs = waitMs,
            .linkFlag = LinkFlag(row)};
}
// The same for a per-item row: the count word, the conditions and the items, all converted.
CommandRow<> ItemDeviceRow(const ConfigRow& row, std::uint32_t direction) {
    return {.command = DeviceCommandOf(row, direction),
            .sendsCallBytes = true,
            .waitMs = row.options.items.timeoutMs};
}

// The caller's condition block; empty when it gave none.
std::span<std::uint8_t> Conditions(const void* cond, std::uint32_t condSize) {
    if (cond == nullptr || condSize == 0) return {};
    // Conditions are only read: no condition map has a value rule that writes its host back.
    return {static_cast<std::uint8_t*>(const_cast<void*>(cond)), condSize};
}

// The device form as the converter sees it: the reply, zero-padded up to the record's size so
// that a short free-length reply never reads past what arrived; the received length travels
// with it.
std::vector<std::uint8_t> DeviceForm(const std::uint8_t* data, std::size_t length, std::uint32_t recordSize) {
    std::vector<std::uint8_t> form(std::max<std::size_t>(length, recordSize), 0);
    if (length) std::memcpy(form.data(), data, length);
    return form;
}

// A per-item row serves a device that takes the row itself, or one that a handler serves.
bool ItemRowServes(const ConfigRow& row, const UserView& user) {
    const RowVariant* variant = VariantFor(row, user);
    return variant == nullptr || variant->fallback || variant->whole;
}

}  // namespace

bool GetDvrConfig(const UserView& user, std::uint32_t command, std::int32_t channel, void* out,
                  std::uint32_t outSize, DWORD* bytesReturned) {
    if (out == nullptr || outSize == 0 || bytesReturned == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    const ConfigRow* row = FindCommandRow(command, kDirectionGet, user);
    if (row == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    // The caller's buffer is checked before anything runs for it, a fallback included.
    if (outSize < row->sdkSize) {
        SDK_LOG_ERR("dwOutBufferSize[%d]< sdk outbuffersize[%d]", outSize, row->sdkSize);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    if (const RowVariant* whole = WholeCallOf(*row, user))
        return RunWholeCall(*whole, {.row = *row,
                                     .user = user,
                                     .command = command,
                                     .direction = kDirectionGet,
                                     .channel = channel,
                                     .sdk = std::span(static_cast<std::uint8_t*>(out), outSize),
                                     .bytesReturned = bytesReturned});
    const std::uint32_t deviceCommand = DeviceCommandOf(*row, kDirectionGet);
    const bool freeLength = Flag(*row, kRowFreeLength);
    const CommandRow<> device = DeviceRow(*row, kDirectionGet, GetCommandWaitTime(deviceCommand, 0));
    // The reply is converted where the link received it; only a short free-length reply is
    // padded to the record's size first, so that no converter reads past what arrived. A plain
    // map writes the caller's buffer itself, and only on success; any other converter writes a
    // zeroed copy that reaches the caller once it succeeded.
    std::vector<std::uint8_t> work(row->straightGet ? 0 : row->sdkSize, 0);
    const std::span<std::uint8_t> host =
        row->straightGet ? std::span(static_cast<std::uint8_t*>(out), row->sdkSize) : std::span(work);
    bool answered = false;
    const ReplyReader read = [&](const ReplyInLink& reply) {
        if (reply.result != 0) return reply.result;
        answered = true;
        const std::size_t length = reply.body.size();
        if (!freeLength && length != row->deviceSize) {
            SDK_LOG_ERR("dwCommToDVR[%#x] dwDVRReturn[%d] != dwTempBufSize[%d]", deviceCommand,
                        static_cast<int>(length), row->deviceSize);
            return Fail(DUZ_AZU_ERR_VERSION, -1);
        }
        std::vector<std::uint8_t> padded;
        std::span<std::uint8_t> device(const_cast<std::uint8_t*>(reply.body.data()), length);
        if (length < row->deviceSize) {
            padded = DeviceForm(reply.body.data(), length, row->deviceSize);
            device = std::span(padded).first(length);
        }
        const ConfigCall call{row, &user, command, kDirectionGet, device, host, 0, channel};
        if (!ConvertConfigStruct(call)) {
            SDK_LOG_ERR("dwCommToDVR[%#x] convert", deviceCommand);
            return -1;
        }
        return 0;
    };
    CommandCall<NoRecord> call{.channel = static_cast<std::uint32_t>(channel), .read = &read};
    // Enciphered links are told how long the reply must be, unless its length is free.
    if ((user.Byte(kDevInfoLinkCapability) & kEncipheredLinks) && !freeLength)
        call.expectedLength = row->deviceSize;
    if (!RunCommand(device, user, call)) {
        if (!answered) SDK_LOG_ERR("dwCommToDVR[%#x] SimpleCommandToDvr", deviceCommand);
        return false;
    }
    if (!row->straightGet) std::memcpy(out, work.data(), work.size());
    *bytesReturned = static_cast<DWORD>(row->sdkSize);
    return true;
}

bool SetDvrConfig(const UserView& user, std::uint32_t command, std::int32_t channel, void* in,
                  std::uint32_t inSize) {
    if (in == nullptr || inSize == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    const ConfigRow* row = FindCommandRow(command, kDirectionSet, user);
    if (row == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (inSize < row->sdkSize) {
        SDK_LOG_ERR("nInBufferSize[%d]< sdk struct size[%d]", inSize, row->sdkSize);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    if (const RowVariant* whole = WholeCallOf(*row, user))
        return RunWholeCall(*whole, {.row = *row,
                                     .user = user,
                                     .command = command,
                                     .direction = kDirectionSet,
                                     .channel = channel,
                                     .sdk = std::span(static_cast<std::uint8_t*>(in), inSize)});
    const std::uint32_t deviceCommand = DeviceCommandOf(*row, kDirectionSet);
    // The channel word, when the row asks for one, then the device form.
    const std::uint32_t lead = Flag(*row, kRowChannel) ? kChannelWordSize : 0;
    std::vector<std::uint8_t> send(std::size_t{lead} + row->deviceSize, 0);
    if (lead) zrt::StoreU32Be(send.data(), static_cast<std::uint32_t>(channel));
    const ConfigCall call{row,
                          &user,
                          command,
                          kDirectionSet,
                          std::span(send).subspan(lead),
                          std::span(static_cast<std::uint8_t*>(in), inSize),
                          0,
                          channel};
    if (!ConvertConfigStruct(call)) return false;
    // A record of lists goes out as long as the converter made it.
    if (call.deviceUsed != 0 && call.deviceUsed <= row->deviceSize)
        send.resize(static_cast<std::size_t>(lead + call.deviceUsed));
    SDK_LOG_DBG("set dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", deviceCommand, 0, row->sdkSize);
    DeviceReply reply;
    return RunCommand(DeviceRow(*row, kDirectionSet, 0), user,
                      CommandCall<NoRecord>{.channel = static_cast<std::uint32_t>(channel),
                                            .bytes = std::span<const std::uint8_t>(send).subspan(lead),
                                            .wholeReply = &reply});
}

bool GetDeviceConfig(const UserView& user, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, void* out, std::uint32_t outSize) {
    const bool all = count == kAllItems;
    if (count > kMaxItems && !all) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (statusList && !all) std::memset(statusList, 0, std::size_t{count} * kStatusWordSize);
    const ConfigRow* row = FindItemRow(command, kDirectionGet);
    if (row == nullptr || !ItemRowServes(*row, user)) return Fail(DUZ_AZU_ERR_PARAMETER);
    std::uint32_t items = count == 0 ? 1 : count;
    const std::span<std::uint8_t> conditions = Conditions(cond, condSize);
    // The caller's buffers are checked before anything runs for them, a handler included.
    ItemSizes sizes;
    if (!SizeItems(*row, kDirectionGet, items, conditions, outSize, out != nullptr, sizes)) return false;
    if (const RowVariant* whole = WholeCallOf(*row, user))
        return RunWholeCall(*whole, {.row = *row,
                                     .user = user,
                                     .command = command,
                                     .direction = kDirectionGet,
                                     .channel = 0,
                                     .itemCount = items,
                                     .cond = conditions,
                                     .statusList = statusList,
                                     .sdk = std::span(static_cast<std::uint8_t*>(out), out ? outSize : 0)});
    if (conditions.empty() && !all && row->options.items.condItemSize != 0)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    if (out == nullptr || outSize == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (outSize < sizes.sdk && !all) {
        SDK_LOG_ERR("dwOutBufferSize[%d]< sdk outbuffersize[%d]", outSize, sizes.sdk);
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    const std::uint32_t deviceCommand = DeviceCommandOf(*row, kDirectionGet);
    std::vector<std::uint8_t> send(sizes.request, 0);
    if (ConvertCfgCondHostToNet({row, &user, command, kDirectionGet, send, conditions, items}) != 0) {
        SDK_LOG_ERR("ConvertCfgCondHostToNet Failed");
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    DeviceReply reply;
    if (!RunCommand(ItemDeviceRow(*row, kDirectionGet), user,
                    CommandCall<NoRecord>{.bytes = send, .wholeReply = &reply})) {
        SDK_LOG_ERR("dwCommToDVR[%#x] SimpleCommandToDvr", deviceCommand);
        return false;
    }
    const std::size_t length = reply.body.size();
    if (!Flag(*row, kRowFreeLength) && !all && length != sizes.reply) {
        SDK_LOG_ERR("dwCommToDVR[%#x] dwDVRReturn[%d] != dwTempBufSize[%d]", deviceCommand,
                    static_cast<int>(length), sizes.device);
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
        if (outLeft < kCountWordSize + std::uint64_t{returned} * row->sdkSize)
            return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
        items = returned;
        sizes.device = row->deviceSize * returned;
        sizes.sdk = row->sdkSize * returned;
        sizes.status = returned * kStatusWordSize;
        std::memcpy(outAt, &returned, sizeof returned);
        outAt += kCountWordSize;
        outLeft -= kCountWordSize;
        at = kCountWordSize;
    }
    const std::size_t body = length - at;
    std::vector<std::uint8_t> device = DeviceForm(reply.body.data() + at, body, sizes.device);
    std::vector<std::uint8_t> work(sizes.sdk, 0);
    const ConfigCall call{row,
                          &user,
                          command,
                          kDirectionGet,
                          std::span(device).first(std::min<std::size_t>(body, sizes.device)),
                          work,
                          items};
    const bool converted = items == 0 || ConvertConfigStruct(call) == 1;
    if (converted)
        std::memcpy(outAt, work.data(),
                    static_cast<std::size_t>(std::min<std::uint64_t>(work.size(), outLeft)));
    else
        SDK_LOG_ERR("dwCommToDVR[%#x] convert", deviceCommand);
    // The statuses, as far as the reply holds them; the rest stay zero. A count of 0 asks for
    // one item but gave room for no status.
    if (statusList && sizes.status && count != 0 && row->options.items.statusList) {
        // Behind the records, or behind what a record of lists took.
        const std::size_t from = at + (call.deviceUsed ? call.deviceUsed : sizes.device);
        const std::size_t words =
            from < length ? std::min<std::size_t>((length - from) / kStatusWordSize, items) : 0;
        ConvertDeviceStatusList(static_cast<std::uint32_t>(words), reply.body.data() + from, statusList);
    }
    SDK_LOG_DBG("dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", deviceCommand, static_cast<int>(length),
                sizes.sdk);
    return converted;
}

bool SetDeviceConfig(const UserView& user, std::uint32_t command, std::uint32_t count, const void* cond,
                     std::uint32_t condSize, DWORD* statusList, const void* in, std::uint32_t inSize) {
    return SetDeviceConfigByRow(user, FindItemRow(command, kDirectionSet), count, cond, condSize, statusList,
                                in, inSize);
}

bool SetDeviceConfigByRow(const UserView& user, const ConfigRow* row, std::uint32_t count, const void* cond,
                          std::uint32_t condSize, DWORD* statusList, const void* in, std::uint32_t inSize) {
    if (count > kMaxItems) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (statusList) std::memset(statusList, 0, std::size_t{count} * kStatusWordSize);
    if (row == nullptr || !ItemRowServes(*row, user)) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t items = count == 0 ? 1 : count;
    const std::span<std::uint8_t> conditions = Conditions(cond, condSize);
    ItemSizes sizes;
    if (!SizeItems(*row, kDirectionSet, items, conditions, inSize, in != nullptr, sizes)) return false;
    if (const RowVariant* whole = WholeCallOf(*row, user))
        return RunWholeCall(
            *whole, {.row = *row,
                     .user = user,
                     .command = row->sdkCommand,
                     .direction = kDirectionSet,
                     .channel = 0,
                     .itemCount = items,
                     .cond = conditions,
                     .statusList = statusList,
                     .sdk = std::span(static_cast<std::uint8_t*>(const_cast<void*>(in)), in ? inSize : 0)});
    if (conditions.empty()) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::uint32_t deviceCommand = DeviceCommandOf(*row, kDirectionSet);
    // The count word and the conditions, then the device form of all items at its end.
    std::vector<std::uint8_t> send(sizes.request, 0);
    if (ConvertCfgCondHostToNet({row, &user, row->sdkCommand, kDirectionSet, send, conditions, items}) != 0) {
        SDK_LOG_ERR("ConvertCfgCondHostToNet Failed");
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    if (send.size() < sizes.device) return Fail(DUZ_AZU_ERR_PARAMETER);
    const ConfigCall call{row,
                          &user,
                          row->sdkCommand,
                          kDirectionSet,
                          std::span(send).last(sizes.device),
                          std::span(static_cast<std::uint8_t*>(const_cast<void*>(in)), sizes.sdk),
                          items};
    if (!ConvertConfigStruct(call)) return false;
    SDK_LOG_DBG("set dwCommToDVR[%#x] dwDVRReturn[%d]  dwoutBufSize[%d]", deviceCommand, 0, sizes.sdk);
    DeviceReply reply;
    const bool sent = RunCommand(ItemDeviceRow(*row, kDirectionSet), user,
                                 CommandCall<NoRecord>{.bytes = send, .wholeReply = &reply});
    const std::size_t length = reply.body.size();
    // The reply is the status list of every item; a count of 0 gave room for none.
    const bool statuses = statusList && count != 0 && row->options.items.statusList;
    if (statuses && length > sizes.status) return Fail(DUZ_AZU_ERR_BUFFER_TOO_SMALL);
    if (!sent) return false;
    if (statuses) {
        if (length < sizes.status) return Fail(DUZ_AZU_ERR_VERSION);
        ConvertDeviceStatusList(items, reply.body.data(), statusList);
    }
    return true;
}

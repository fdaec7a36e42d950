#include "SearchRequests.h"

#include <ConvertAddress.h>
#include <ConvertDirection.h>
#include <ConvertRecord.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace search {

namespace {

constexpr std::size_t kCardBytes = 20;

// The card number travels in its first 20 bytes.
unsigned char (&CardBytes(DUZ_AZU_FILECOND_V40& host))[kCardBytes] {
    return *reinterpret_cast<unsigned char(*)[kCardBytes]>(host.sCardNumber);  // NOLINT
}

// The IPv4 text as a host-order number, read from its first 15 characters only (the map's own
// IPv4 field reads all 16, which would change what a text without its zero sends).
int Ipv4HostOrder(std::uint8_t* net, char (*text)[16], int direction) {
    DUZ_AZU_IPADDR address{};
    if (IsToDevice(direction)) std::memcpy(address.sIpV4, *text, sizeof address.sIpV4 - 1);
    std::uint32_t number = zrt::LoadU32Le(net);
    ConvertIpAddr(&number, address.sIpV4, direction, 1);
    if (IsToDevice(direction))
        zrt::StoreU32Le(net, number);
    else
        std::memcpy(*text, address.sIpV4, sizeof address.sIpV4);
    return 0;
}

void MapGridRow(FieldMap& wire, std::uint8_t (&row)[96]) {
    wire.FlagBits(0, row, 12);
}

}  // namespace

void MapOldFileCondition(FieldMap& wire, DUZ_AZU_FILECOND_V40& host) {
    wire.Number(0, host.lChannel);
    wire.Number(4, host.dwFileType);
    wire.Number(8, host.dwUseCardNo);
    wire.Bytes(12, CardBytes(host));
    wire.Record(32, host.struStartTime, MapTimeWords);
    wire.Record(56, host.struStopTime, MapTimeWords);
}

void MapFileConditionV30(FieldMap& wire, DUZ_AZU_FILECOND_V40& host) {
    wire.Number(0, host.lChannel);
    wire.Number(4, host.dwFileType);
    wire.Number(8, host.dwIsLocked);
    wire.Number(12, host.dwUseCardNo);
    wire.Bytes(16, CardBytes(host));
    wire.Record(36, host.struStartTime, MapTimeWords);
    wire.Record(60, host.struStopTime, MapTimeWords);
    wire.Number(84, host.byDeviceByte1);
    wire.Number(116, host.byDeviceByte2);
}

void MapTextCondition(FieldMap& wire, DUZ_AZU_TEXT_COND& host) {
    wire.Number(0, host.lChannel);
    wire.Record(8, host.struStartTime, MapTimeWords);
    wire.Record(32, host.struStopTime, MapTimeWords);
    wire.Number(56, host.dwSearchType);
    wire.Number(60, host.byDeviceFlag);
    wire.Bytes(96, host.sText);
}

// The 64 x 96 grid becomes 64 rows of 12 bytes, one bit a cell, least significant first.
void MapSmartCondition(FieldMap& wire, DUZ_AZU_SMART_SEARCH_PARAM& host) {
    wire.Bytes(0, host.byDeviceBytes);
    wire.Record(4, host.struStartTime, MapTimeWords);
    wire.Record(28, host.struStopTime, MapTimeWords);
    wire.Records(52, 12, host.byMotionScope, MapGridRow);
    wire.Number(820, host.bySensitivity);
}

void MapDirectoryCondition(FieldMap& wire, DUZ_AZU_IPSAN_SEARCH_PARAM& host) {
    wire.Converted(0, 4, host.sIpV4, Ipv4HostOrder);
    wire.Ipv6Text(4, host.sIpV6);
    wire.Number(24, host.wPort);
}

void MapPictureCondition(FieldMap& wire, DUZ_AZU_FIND_PICTURE_PARAM& host) {
    wire.Number(4, host.lChannel);
    wire.Number(8, host.byDeviceByte1);
    wire.Number(9, host.byDeviceByte2);
    wire.Bytes(12, host.sCardNum);
    wire.Record(52, host.struStartTime, MapTimeWords);
    wire.Record(76, host.struStopTime, MapTimeWords);
}

void MapLabelCondition(FieldMap& wire, DUZ_AZU_FIND_LABEL& host) {
    wire.Number(4, host.lChannel);
    wire.Record(8, host.struStartTime, MapTimeWords);
    wire.Record(32, host.struStopTime, MapTimeWords);
    wire.Bytes(56, host.sLabelName);
}

// -- event request ---------------------------------------------------------------------------

namespace {

constexpr std::size_t kEventRequestSize = 336;
constexpr std::size_t kEventSelection = 184;
constexpr std::size_t kEventMask = 80;

// Host-order values of the condition's bytes.
std::uint16_t HostU16(std::span<const std::uint8_t> c, std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, &c[at], 2);
    return v;
}
std::uint32_t HostU32(std::span<const std::uint8_t> c, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, &c[at], 4);
    return v;
}

void MaskFromCells(std::span<const std::uint8_t> c, std::span<std::uint8_t> r, std::size_t cells) {
    for (std::size_t i = 0; i < cells; ++i)
        if (c[kEventSelection + i]) r[kEventMask + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
}

template <typename Load>
void MaskFromValues(std::span<std::uint8_t> r, std::size_t values, std::uint32_t limit, Load load) {
    for (std::size_t i = 0; i < values; ++i) {
        const std::uint32_t v = load(i);
        if (v >= 1 && v <= limit)
            r[kEventMask + (v - 1) / 8] |= static_cast<std::uint8_t>(1u << ((v - 1) % 8));
    }
}

// Types 0 and 1: a cell mask, or the listed channels as a mask or as they stand.
void EventChannels(std::span<const std::uint8_t> c, std::span<std::uint8_t> r, std::size_t cells, bool list,
                   bool listCapable) {
    if (!list) return MaskFromCells(c, r, cells);
    if (!listCapable) {
        r[15] = 0;
        MaskFromValues(r, cells, static_cast<std::uint32_t>(cells),
                       [&](std::size_t i) { return HostU16(c, kEventSelection + 2 * i); });
        return;
    }
    for (std::size_t i = 0; i < cells; ++i)
        zrt::StoreU16Be(&r[kEventMask + 2 * i], HostU16(c, kEventSelection + 2 * i));
}

}  // namespace

// The selection area is read by offsets of the condition: its meaning changes with the type.
std::vector<std::uint8_t> EventRequest(const DUZ_AZU_SEARCH_EVENT_PARAM& condition, bool listCapable) {
    std::vector<std::uint8_t> request(kEventRequestSize, 0);
    const std::span<std::uint8_t> r(request);
    const std::span<const std::uint8_t> c(reinterpret_cast<const std::uint8_t*>(&condition),  // NOLINT
                                          sizeof condition);
    const std::uint16_t major = condition.wMajorType;
    zrt::StoreU16Be(&r[0], major);
    zrt::StoreU16Be(&r[2], condition.wMinorType);
    DUZ_AZU_TIME start = condition.struStartTime;
    DUZ_AZU_TIME stop = condition.struEndTime;
    ConvertSearchTime(&r[4], &start, kToDevice);
    ConvertSearchTime(&r[8], &stop, kToDevice);
    zrt::StoreU16Be(&r[12], static_cast<std::uint16_t>(LocalTimeZoneBias()));
    r[14] = condition.byDeviceByte;
    r[15] = condition.byListFlag;
    const bool list = condition.byListFlag != 0;
    switch (major) {
    case 0:
        EventChannels(c, r, 64, list, listCapable);
        break;
    case 1:
        EventChannels(c, r, 128, list, listCapable);
        break;
    case 2:
        MaskFromCells(c, r, 64);
        r[88] = c[248];
        break;
    case 4:
        if (!list) {
            MaskFromCells(c, r, 256);
        } else if (!listCapable) {
            r[15] = 0;
            if (c[436] == 1)
                std::fill_n(&r[kEventMask], 32, std::uint8_t{0xFF});
            else
                MaskFromValues(r, 63, 256,
                               [&](std::size_t i) { return HostU32(c, kEventSelection + 4 * i); });
        } else {
            r[332] = c[436];
            for (std::size_t i = 0; i < 63; ++i)
                zrt::StoreU32Be(&r[kEventMask + 4 * i], HostU32(c, kEventSelection + 4 * i));
        }
        break;
    case 16:
        MaskFromCells(c, r, 64);
        r[88] = c[248];
        zrt::StoreU32Be(&r[92], HostU32(c, 252));
        r[96] = c[256];
        std::memcpy(&r[104], &c[264], 32);
        break;
    case 17:
        if (!list) break;
        std::fill_n(&r[kEventMask], 128, std::uint8_t{0xFF});
        for (std::size_t i = 0; i < 128 && c[kEventSelection + i] != 0xFF; ++i)
            r[kEventMask + i] = c[kEventSelection + i];
        break;
    default:
        break;
    }
    return request;
}

std::int16_t LocalTimeZoneBias() {
    ZRT_TIME_FIELDS_T fields{};
    if (ZRT_TimeToFieldsLocal(ZRT_TimeNow(), &fields) != 0) return 0;
    return static_cast<std::int16_t>(-fields.tm_gmtoff / 60);
}

}  // namespace search

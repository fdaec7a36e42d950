#include "SearchRequests.h"

#include <DottedQuad.h>
#include <TimeFields.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtTime.h>

#include <cstring>
#include <span>

namespace search {

namespace {

constexpr std::size_t kCardBytes = 20;

// The card number travels in its first 20 bytes.
unsigned char (&CardBytes(DUZ_AZU_FILECOND_V40& host))[kCardBytes] {
    return *reinterpret_cast<unsigned char(*)[kCardBytes]>(host.sCardNumber);  // NOLINT
}

// The IPv4 text as a host-order number held little-endian (the last part first), read from its
// first 15 characters only (the map's own IPv4 field reads all 16, which would change what a
// text without its zero sends).
bool Ipv4HostOrderToDevice(std::span<std::uint8_t> net, const char (&text)[16]) {
    char bounded[16] = {};
    std::memcpy(bounded, text, sizeof bounded - 1);
    zrt::StoreU32Le(net.data(), ParseDottedQuadWord(bounded));
    return true;
}
bool Ipv4HostOrderFromDevice(std::span<const std::uint8_t> net, char (&text)[16]) {
    PrintDottedQuadWord(zrt::LoadU32Le(net.data()), text);
    return true;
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
    wire.TwoWay(0, 4, host.sIpV4, Ipv4HostOrderToDevice, Ipv4HostOrderFromDevice);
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

using EventCondition = DUZ_AZU_SEARCH_EVENT_PARAM;

constexpr std::uint32_t kEventMask = 80;
constexpr std::uint8_t kListEnd = 0xFF;

// The first N bytes of the selection, one byte a cell.
template <std::size_t N>
std::uint8_t (&Cells(EventCondition& host))[N] {
    static_assert(N <= sizeof host.bySelection);
    return *reinterpret_cast<std::uint8_t(*)[N]>(host.bySelection);  // NOLINT
}

bool Listed(const EventCondition& host) {
    return host.byListFlag != 0;
}

// Types 0 and 1: a mask of the cells, or the listed u16 channels as a mask or as they stand.
// Whether a list is given picks the form, which a read cannot tell: the selections of types 0,
// 1, 4 and 17 and the list flag do not come back by design.
template <std::uint32_t N, bool TakesLists>
void MapEventChannels(FieldMap& wire, EventCondition& host) {
    wire.NotRoundTrip([&] {
        if (!Listed(host)) return wire.FlagBits(kEventMask, Cells<N>(host), N / 8);
        if (!TakesLists) return wire.ValueBits<std::uint16_t>(kEventMask, host.bySelection, 0, N, N);
        for (std::uint32_t i = 0; i < N; ++i)
            wire.NumberInBytes<std::uint16_t>(kEventMask + 2 * i, host.bySelection, 2 * i);
    });
}

void MapEventType2(FieldMap& wire, EventCondition& host) {
    wire.FlagBits(kEventMask, Cells<64>(host), 8);
    wire.BytesInBytes(88, host.bySelection, 64, 1);
}

// Type 4: a mask of 256 cells, or 63 listed u32 rules; selection byte 252 set to 1 lists them all.
template <bool TakesLists>
void MapEventType4(FieldMap& wire, EventCondition& host) {
    constexpr std::uint32_t kRules = 63;
    constexpr std::size_t kAllRules = 252;
    wire.NotRoundTrip([&] {
        if (!Listed(host)) return wire.FlagBits(kEventMask, Cells<256>(host), 32);
        if (TakesLists) {
            wire.BytesInBytes(332, host.bySelection, kAllRules, 1);
            for (std::uint32_t i = 0; i < kRules; ++i)
                wire.NumberInBytes<std::uint32_t>(kEventMask + 4 * i, host.bySelection, 4 * i);
        } else if (host.bySelection[kAllRules] == 1) {
            for (std::uint32_t i = 0; i < 8; ++i) wire.ConstantOnWire(kEventMask + 4 * i, 0xFFFFFFFFu);
        } else {
            wire.ValueBits<std::uint32_t>(kEventMask, host.bySelection, 0, kRules, 256);
        }
    });
}

void MapEventType16(FieldMap& wire, EventCondition& host) {
    wire.FlagBits(kEventMask, Cells<64>(host), 8);
    wire.BytesInBytes(88, host.bySelection, 64, 1);
    wire.NumberInBytes<std::uint32_t>(92, host.bySelection, 68);
    wire.BytesInBytes(96, host.bySelection, 72, 1);
    wire.BytesInBytes(104, host.bySelection, 80, 32);
}

// Type 17: listed bytes up to the first 0xFF, the rest of the 128 sent as 0xFF.
void MapEventType17(FieldMap& wire, EventCondition& host) {
    wire.NotRoundTrip([&] {
        if (Listed(host)) wire.BytesUntil(kEventMask, host.bySelection, 0, 128, kListEnd);
    });
}

template <bool TakesLists>
struct EventTypes {
    static constexpr FieldMap::Branch<EventCondition> list[] = {
        {0, MapEventChannels<64, TakesLists>},
        {1, MapEventChannels<128, TakesLists>},
        {2, MapEventType2},
        {4, MapEventType4<TakesLists>},
        {16, MapEventType16},
        {17, MapEventType17},
    };
};

// A device that takes masks only is told that no list follows where a list became its mask.
bool ListBecomesMask(const EventCondition& host, bool takesLists) {
    const std::uint16_t major = host.wMajorType;
    return !takesLists && Listed(host) && (major == 0 || major == 1 || major == 4);
}

template <bool TakesLists>
void MapEventCondition(FieldMap& wire, EventCondition& host) {
    wire.Number(2, host.wMinorType);
    SecondsField(wire, 4, host.struStartTime);
    SecondsField(wire, 8, host.struEndTime);
    wire.ConstantOnWire(12, static_cast<std::uint16_t>(LocalTimeZoneBias()));
    wire.Number(14, host.byDeviceByte);
    wire.NotRoundTrip([&] {
        if (ListBecomesMask(host, TakesLists))
            wire.ConstantOnWire(15, std::uint8_t{0});
        else
            wire.Number(15, host.byListFlag);
    });
    wire.Union(0, host.wMajorType, host, EventTypes<TakesLists>::list);
}

}  // namespace

const FieldMapping<DUZ_AZU_SEARCH_EVENT_PARAM> kEventCondition{"event search", kEventRequestSize,
                                                               kNoLengthWord, MapEventCondition<false>};
const FieldMapping<DUZ_AZU_SEARCH_EVENT_PARAM> kEventConditionListed{
    "event search, lists as they stand", kEventRequestSize, kNoLengthWord, MapEventCondition<true>};

std::vector<std::uint8_t> EventRequest(const DUZ_AZU_SEARCH_EVENT_PARAM& condition, bool listCapable) {
    return MappedRequest(listCapable ? kEventConditionListed : kEventCondition, condition);
}

std::int16_t LocalTimeZoneBias() {
    ZRT_TIME_FIELDS_T fields{};
    if (ZRT_TimeToFieldsLocal(ZRT_TimeNow(), &fields) != 0) return 0;
    return static_cast<std::int16_t>(-fields.tm_gmtoff / 60);
}

}  // namespace search

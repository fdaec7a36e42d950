// The search requests, built once from the caller's condition when a search starts: field maps
// over the public structures.
#pragma once

#include <FieldMap.h>
#include <TimeWords.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <cstdint>
#include <vector>

namespace search {

inline constexpr FieldMapping<DUZ_AZU_TIME> kTimeWords{"search time", kTimeWordsSize, kNoLengthWord,
                                                       MapTimeWords<DUZ_AZU_TIME>};

// The file conditions, held in the V40 form (the older forms leave its extra bytes zero).
void MapOldFileCondition(FieldMap& wire, DUZ_AZU_FILECOND_V40& host);
void MapFileConditionV30(FieldMap& wire, DUZ_AZU_FILECOND_V40& host);
inline constexpr FieldMapping<DUZ_AZU_FILECOND_V40> kOldFileCondition{"old file search", 80, kNoLengthWord,
                                                                      MapOldFileCondition};
inline constexpr FieldMapping<DUZ_AZU_FILECOND_V40> kFileConditionV30{"file search", 148, kNoLengthWord,
                                                                      MapFileConditionV30};

void MapTextCondition(FieldMap& wire, DUZ_AZU_TEXT_COND& host);
inline constexpr FieldMapping<DUZ_AZU_TEXT_COND> kTextCondition{"text search", 1120, kNoLengthWord,
                                                                MapTextCondition};

void MapSmartCondition(FieldMap& wire, DUZ_AZU_SMART_SEARCH_PARAM& host);
inline constexpr FieldMapping<DUZ_AZU_SMART_SEARCH_PARAM> kSmartCondition{"smart search", 832, kNoLengthWord,
                                                                          MapSmartCondition};

// The IPv4 address goes as a host-order number, as these devices expect it.
void MapDirectoryCondition(FieldMap& wire, DUZ_AZU_IPSAN_SEARCH_PARAM& host);
inline constexpr FieldMapping<DUZ_AZU_IPSAN_SEARCH_PARAM> kDirectoryCondition{
    "directory search", 36, kNoLengthWord, MapDirectoryCondition};

void MapPictureCondition(FieldMap& wire, DUZ_AZU_FIND_PICTURE_PARAM& host);
inline constexpr FieldMapping<DUZ_AZU_FIND_PICTURE_PARAM> kPictureCondition{"picture search", 140,
                                                                            kLengthWord, MapPictureCondition};

void MapLabelCondition(FieldMap& wire, DUZ_AZU_FIND_LABEL& host);
inline constexpr FieldMapping<DUZ_AZU_FIND_LABEL> kLabelCondition{"label search", 136, kLengthWord,
                                                                  MapLabelCondition};

// The request of a mapped condition; empty when the map refuses the record.
template <typename Host>
std::vector<std::uint8_t> MappedRequest(const FieldMapping<Host>& mapping, const Host& host) {
    std::vector<std::uint8_t> request(mapping.wireSize, 0);
    if (MapToWire(mapping, host, request) != FieldMapResult::Ok) request.clear();
    return request;
}

// The event request. The selection reads differently by major type: a mask of the cells, or the
// values listed in it, as a mask or, for a device that takes lists (kEventConditionListed), as
// they stand.
inline constexpr std::uint32_t kEventRequestSize = 336;
extern const FieldMapping<DUZ_AZU_SEARCH_EVENT_PARAM> kEventCondition;
extern const FieldMapping<DUZ_AZU_SEARCH_EVENT_PARAM> kEventConditionListed;
std::vector<std::uint8_t> EventRequest(const DUZ_AZU_SEARCH_EVENT_PARAM& condition, bool listCapable);

// The local time-zone bias in minutes (universal time = local time + bias), as the event
// request carries it.
std::int16_t LocalTimeZoneBias();

}  // namespace search

// The event-parameter union of video-content-analysis rules: 60 bytes on the device, 92 in the
// host structure. An event is named by a type (1-36) or by a flag word with one bit set.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKVca.h>

#include <cstdint>
#include <span>

constexpr std::uint32_t kVcaEventWireSize = 60;

// One member of the union: the event type and the flag (0 where the type has none) that select
// it, the name a missing buffer is reported by (null where it is not), and its map over the
// device's bytes.
struct VcaEventMember {
    std::uint16_t type;
    std::uint32_t flag;
    const char* name;
    void (*map)(FieldMap&, DUZ_AZU_VCA_EVENT_UNION&);
};
std::span<const VcaEventMember> VcaEventMembers();

// Runs the member conversion of the type or flag; an unknown one converts nothing. 0, or -1
// when a member refuses its buffers (last error 17).
int ConvertVcaEventByType(std::uint8_t* net, DUZ_AZU_VCA_EVENT_UNION* host, int direction,
                          std::uint32_t eventType);
int ConvertVcaEventByFlag(std::uint8_t* net, DUZ_AZU_VCA_EVENT_UNION* host, int direction,
                          std::uint32_t eventFlag);
// The union as a field of a record, its members at At: chosen by the record's flag word at
// flagOffset (a flag no member has maps nothing more), or by its u16 type at typeOffset. The
// selector travels with it; the walker walks every member. At is 40 or 44.
template <std::uint32_t At>
void MapVcaEventUnionByFlag(FieldMap& wire, std::uint32_t flagOffset, DWORD& flag,
                            DUZ_AZU_VCA_EVENT_UNION& host);
template <std::uint32_t At>
void MapVcaEventUnionByType(FieldMap& wire, std::uint32_t typeOffset, std::uint16_t& type,
                            DUZ_AZU_VCA_EVENT_UNION& host);

// An event's flag and its type, each found from the other: the first matching pair wins and
// without a match nothing is written.
void EventTypeOfFlag(std::uint32_t flag, std::uint16_t& type);
void EventFlagOfType(std::uint16_t type, std::uint32_t& flag);

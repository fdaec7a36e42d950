// The event-parameter union of video-content-analysis rules: 60 bytes on the device, 92 in the
// host structure. An event is named by a type (1-36) or by a flag word with one bit set.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKVca.h>

#include <cstdint>
#include <span>

constexpr std::uint32_t kVcaEventWireSize = 60;

// One member of the union: the event type and the flag (0 where the type has none) that select
// it, and its map over the device's bytes.
struct VcaEventMember {
    std::uint16_t type;
    std::uint32_t flag;
    void (*map)(FieldMap&, DUZ_AZU_VCA_EVENT_UNION&);
};
std::span<const VcaEventMember> VcaEventMembers();

// How a record names the member its union holds: by event type or by flag word.
enum class VcaEventBy : std::uint8_t { Type, Flag };

// The union's kVcaEventWireSize device bytes at offset, as the member of the type or flag
// (known before the field) lays them out; an unknown one converts nothing. The walker sees the
// bytes whole.
void VcaEventField(FieldMap& wire, std::uint32_t offset, DUZ_AZU_VCA_EVENT_UNION& host, VcaEventBy by,
                   std::uint32_t selector);
// The same one way each, over kVcaEventWireSize device bytes.
void VcaEventToDevice(std::uint8_t* net, const DUZ_AZU_VCA_EVENT_UNION& host, VcaEventBy by,
                      std::uint32_t selector);
void VcaEventFromDevice(const std::uint8_t* net, DUZ_AZU_VCA_EVENT_UNION& host, VcaEventBy by,
                        std::uint32_t selector);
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

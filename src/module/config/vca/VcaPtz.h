// The PTZ records of video-content analysis that other records nest, and the single-purpose
// commands of PTZ positions, patrols, limit angles, the track and draw modes and the library
// version: one-shot rows over their records' maps.
#pragma once

#include <CommandRowList.h>
#include <FieldMap.h>
#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

#include <cstdint>
#include <span>

// The PTZ position: a byte, 32 bytes as they stand, four big-endian coordinates (44 bytes; the
// rest of the record is reserved).
constexpr std::uint32_t kPtzPositionWireSize = 84;
void MapPtzPositionCfg(FieldMap& wire, DUZ_AZU_VCA_PTZ_POSITION& host);

namespace vcaptz {

extern const FieldMapping<DUZ_AZU_VCA_VERSION> kVcaVersionMap;
extern const FieldMapping<DUZ_AZU_ABILITY_0x100> kAbility256Map;
extern const FieldMapping<DUZ_AZU_ABILITY_0x110> kAbility272Map;
extern const FieldMapping<DUZ_AZU_VCA_DRAW_MODE> kDrawModeGetMap;
extern const FieldMapping<DUZ_AZU_VCA_DRAW_MODE> kDrawModeSetMap;
extern const FieldMapping<DUZ_AZU_VCA_TRACK_MODE> kTrackModeMap;
extern const FieldMapping<DUZ_AZU_VCA_PTZ_POSITION> kPtzPositionMap;
extern const FieldMapping<DUZ_AZU_PATROL_TRACK> kPatrolTrackMap;
extern const FieldMapping<DUZ_AZU_PTZ_LIMIT_ANGLE> kLimitAngleMap;

extern const CommandRow<DUZ_AZU_VCA_VERSION> kGetVcaVersion;
extern const CommandRow<DUZ_AZU_VCA_DRAW_MODE> kGetDrawMode;
extern const CommandRow<DUZ_AZU_VCA_DRAW_MODE> kSetDrawMode;
extern const CommandRow<DUZ_AZU_VCA_TRACK_MODE> kGetTrackMode;
extern const CommandRow<DUZ_AZU_VCA_TRACK_MODE> kSetTrackMode;
extern const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kGetPositionLimitAngle;  // the index as a word
extern const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kSetPositionLimitAngle;
extern const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kGetPatrolLimitAngle;  // the index as a byte
extern const CommandRow<DUZ_AZU_PTZ_LIMIT_ANGLE> kSetPatrolLimitAngle;  // see PatrolIndexWord

// The PTZ position and patrol-track commands: the index byte after the channel word; an index
// outside 0..256 gives 17 and sends nothing.
bool GetPtzPosition(const UserView& user, std::int32_t channel, std::int32_t index,
                    DUZ_AZU_VCA_PTZ_POSITION* out);
bool SetPtzPosition(const UserView& user, std::int32_t channel, std::int32_t index,
                    DUZ_AZU_VCA_PTZ_POSITION* in);
bool GetPatrolTrack(const UserView& user, std::int32_t channel, std::int32_t index,
                    DUZ_AZU_PATROL_TRACK* out);
bool SetPatrolTrack(const UserView& user, std::int32_t channel, std::int32_t index, DUZ_AZU_PATROL_TRACK* in);

// The patrol limit-angle set sends its index word in the host's byte order, least significant
// byte first: the big-endian word that puts those bytes on the wire.
constexpr std::uint32_t PatrolIndexWord(std::uint32_t index) {
    return (index >> 24) | ((index >> 8) & 0xFF00u) | ((index << 8) & 0xFF0000u) | (index << 24);
}

// The rule set of a PTZ position, older form: the length word, the position at 4, the rule
// set at 88 (1940 bytes).
extern const FieldMapping<DUZ_AZU_VCA_POSITION_RULE> kPositionRuleMap;
extern const CommandRow<DUZ_AZU_VCA_POSITION_RULE> kGetPositionRule;  // the index as a word
extern const CommandRow<DUZ_AZU_VCA_POSITION_RULE> kSetPositionRule;

// The V41 form on the wire (3796 bytes) against the caller's (5204), read from the device and
// written to it; the rules convert as the V41 rule set does for this user's device. 0, or -1
// with 6 (a device record of the wrong length) or 17 (a short buffer).
constexpr std::uint32_t kPositionRuleV41WireSize = 3796;
int ReadPositionRuleV41(std::span<std::uint8_t> device, DUZ_AZU_VCA_POSITION_RULE_V41& host,
                        const UserView* user);
int WritePositionRuleV41(std::span<std::uint8_t> device, DUZ_AZU_VCA_POSITION_RULE_V41& host,
                         const UserView* user);
// Re-lays the older form as the V41 one or back, the target zeroed first and its size word
// written; a V41 rule named by its type goes to the older form as its flag.
void LiftPositionRuleToV41(DUZ_AZU_VCA_POSITION_RULE& old, DUZ_AZU_VCA_POSITION_RULE_V41& v41);
void LowerPositionRuleFromV41(DUZ_AZU_VCA_POSITION_RULE_V41& v41, DUZ_AZU_VCA_POSITION_RULE& old);

// The V41 position-rule road: the V41 commands when device-information byte 57 has bit 0x08,
// else the older commands with the re-layout. False with the last error set.
bool GetPositionRuleV41(const UserView& user, std::uint32_t channel, std::uint32_t index,
                        DUZ_AZU_VCA_POSITION_RULE_V41* out);
bool SetPositionRuleV41(const UserView& user, std::uint32_t channel, std::uint32_t index,
                        DUZ_AZU_VCA_POSITION_RULE_V41* in);

// The text-input record of a 16-byte condition: the condition goes first as it stands, the
// record (6144 device bytes) through the firm-specific text-input map. 17 for a null condition
// or record, 6 for a reply of another length.
bool GetTextIn(const UserView& user, const void* condition, DUZ_AZU_TEXTIN_CFG* out);
bool SetTextIn(const UserView& user, const void* condition, DUZ_AZU_TEXTIN_CFG* in);

// Every row above and those the functions above run, for the row walk and the fuzz target.
std::span<const CommandRowEntry> VcaRows();

}  // namespace vcaptz

// The request word of type 0x110: its first three bytes from the caller's.
void WriteAbilityRequest272(std::uint8_t (&device)[4], const DUZ_AZU_ABILITY_REQUEST_0x110& host);

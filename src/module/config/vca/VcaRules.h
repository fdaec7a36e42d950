// The rule configurations of video-content analysis: the rule set, the compact rules, the
// items of SDK command 405, the V41 rule set with its choice of event flag or type, the V42
// rule lists, and the two people-counting records.
#pragma once

#include <ConfigConvert.h>

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

#include <cstdint>

// A rectangle or rectangle pair whose rectangle the device form cannot hold (width or height
// outside 0..65.535) is not written, and the record that holds it goes on.
void KeptVcaRect(FieldMap& wire, std::uint32_t offset, DUZ_AZU_VCA_RECT& host);
void KeptVcaRectPair(FieldMap& wire, std::uint32_t offset, DUZ_AZU_VCA_RECT_PAIR& host);

constexpr std::uint32_t kVcaRuleSetWireSize = 1772;
constexpr std::uint32_t kVcaRuleCompactSetWireSize = 31372;
constexpr std::uint32_t kVcaCmd405WireSize = 2540;
constexpr std::uint32_t kVcaRuleSetV41WireSize = 3628;
constexpr std::uint32_t kVcaRuleListItemWireSize = 16104;
constexpr std::uint32_t kPdcRuleV41WireSize = 420;
constexpr std::uint32_t kPdcRuleV42WireSize = 912;
constexpr std::uint32_t kVcaCmd5025WireSize = 128;
constexpr std::uint32_t kVcaRectPairRowWireSize = 20;

extern const FieldMapping<DUZ_AZU_VCA_RULECFG> kVcaRuleSetMap;
extern const FieldMapping<DUZ_AZU_VCA_CMD177_CFG> kVcaRuleCompactSetMap;
extern const FieldMapping<DUZ_AZU_VCA_CMD405_CFG> kVcaCmd405Map;
// The V41 rule set without its event unions, which ConvertVcaCfg8240 converts by event kind.
extern const FieldMapping<DUZ_AZU_VCA_RULECFG_V41> kVcaRuleSetV41Map;
// One V42 rule-list item behind its versioned head, which ConvertVcaCfg5049 reads and writes.
extern const FieldMapping<DUZ_AZU_VCA_RULECFG_V42> kVcaRuleListItemMap;
extern const FieldMapping<DUZ_AZU_PDC_RULECFG_V41> kPdcRuleV41Map;
extern const FieldMapping<DUZ_AZU_PDC_RULECFG_V42> kPdcRuleV42Map;
extern const FieldMapping<DUZ_AZU_VCA_CMD5025_CFG> kVcaCmd5025Map;
extern const FieldMapping<DUZ_AZU_VCA_RECT_PAIR> kVcaRectPairMap;

// The V41 rule set. The device names a rule's event by type when device-information byte 98
// has bit 0x01, else by flag. A get gives both, with kind 0 (by flag) unless the type has no
// flag; a set first rewrites the caller's rules in place to the device's naming.
int ConvertVcaCfg8240(const ConfigCall& call);
// call.itemCount V42 rule-list items (none below 1). A get steps through the reply by each
// item's own length: a version 0 item is exactly 16104 bytes, a later version longer, and one
// that ends past the reply is 6. A set writes version 0 and takes items whose dwSize is 16808
// (else 17).
int ConvertVcaCfg5049(const ConfigCall& call);
// call.itemCount V42 people-counting items (0 means one): a device item shorter than 912 bytes
// is 6, a caller's item whose dwSize is not 960 is 17.
int ConvertCfg3405(const ConfigCall& call);

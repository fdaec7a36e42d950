// The VCA configurations of newer structures for devices that know only the older commands:
// the whole call through the older command, and the re-layouts between the two SDK forms.
#pragma once

#include "ConfigLookup.h"

#include <zentnetsdk/ZentNetSDKVcaConfig.h>

// Serves SDK 5011/5012 through the rule set of 153/152, and a 5049/5050 item (count 0 or 1,
// one 76-byte condition: the channel at 4, the position index at 16) through 5011/5012, or for a
// position index other than 0 through the V41 rule of that PTZ position. The caller's sizes are
// checked first (17).
bool VcaRuleCompatAdapter(const WholeCall& call);

// Serves SDK 5019/5020 through the people-counting rule of 185/184. The caller's sizes are
// checked first (17).
bool PdcRuleCompatAdapter(const WholeCall& call);

// Serves one 3405/3406 item (count 1, one 72-byte condition: the channel at 4) through the
// V41 people-counting rule of 5019/5020, for devices without bit 0x80 of device-information
// byte 97. The condition and the caller's sizes are checked first (17).
bool ConfigPDCRuleCfgV42ToV41(const WholeCall& call);

// Re-layouts, the target zeroed first and its dwSize written. toNewer false converts the newer
// form into the older one.
void ConvertVcaRuleSetToV41(DUZ_AZU_VCA_RULECFG& old, DUZ_AZU_VCA_RULECFG_V41& v41, bool toNewer);
void ConvertVcaRuleSetV41ToV42(DUZ_AZU_VCA_RULECFG_V41& v41, DUZ_AZU_VCA_RULECFG_V42& v42, bool toNewer);
// The V41 rule of a PTZ position against one V42 item: the rule set, the position block and the
// two values behind the rule set.
void ConvertPositionRuleV41ToV42(DUZ_AZU_VCA_POSITION_RULE_V41& v41, DUZ_AZU_VCA_RULECFG_V42& v42,
                                 bool toNewer);
// The byte at 4, the polygon and the line.
void ConvertPdcRuleToV41(DUZ_AZU_VCA_CMD185_CFG& old, DUZ_AZU_PDC_RULECFG_V41& v41, bool toNewer);
// The byte at 4, the polygon, the line, the 224-byte block and the two times.
void ConvertPdcRuleV41ToV42(DUZ_AZU_PDC_RULECFG_V41& v41, DUZ_AZU_PDC_RULECFG_V42& v42, bool toNewer);

// The fallbacks: whole-call handlers of the rows whose gate refuses the device. Each serves the
// call through an older SDK command the device understands, on the configuration road itself
// (GetDvrConfig / SetDvrConfig), and carries the caller's structure to the older one and back
// with an adapter (Adapters.h). The older command's own row may hand the call on to a still
// older form, at most four generations down. The caller's buffer is checked by the road before
// any fallback runs.
#pragma once

#include "ConfigLookup.h"

// The plain fallbacks, each a table of branches run by one function.
bool CfgFallback4178Via120(const WholeCall& call);
bool CfgFallback4178Via142(const WholeCall& call);
bool CfgFallback4192(const WholeCall& call);
bool CfgFallback4193(const WholeCall& call);
bool CfgFallback4180(const WholeCall& call);
bool CfgFallback4208(const WholeCall& call);
bool CfgFallback4198(const WholeCall& call);
bool CfgFallback4186(const WholeCall& call);
bool CfgFallback4187(const WholeCall& call);
bool CfgFallback4189(const WholeCall& call);
bool CfgFallback4191(const WholeCall& call);
bool CfgFallback4200(const WholeCall& call);
bool CfgFallback4176(const WholeCall& call);
bool CfgFallback4197(const WholeCall& call);
// The attached devices: 1060 on 1048, and 1062 on 1060 (which an older device takes on 1048).
bool CfgFallback4216(const WholeCall& call);
bool CfgFallback4221(const WholeCall& call);
// The firm forms 2026-2028 on devices that do not report them: 2019, and 2021 (read only).
bool CfgFallback20509(const WholeCall& call);
bool CfgFallback20510(const WholeCall& call);
// The entry lists 6183 and 6185 on 1050 and 1052.
bool CfgFallback4264(const WholeCall& call);
bool CfgFallback4265(const WholeCall& call);
// The groups 6192/6193 on 1056/1057.
bool CfgFallback4269(const WholeCall& call);
// The network configurations: 1000 on 102 with its side commands, 1161 on 1000.
bool CfgFallback4174(const WholeCall& call);
// The pictures: 6179/6180 and 2022 on 1002, 1002 on 200 or 104, 200 on 104.
bool CfgFallback4175(const WholeCall& call);
// The user tables: 6187/6188 on 2010/2011, 202 on 124.
bool CfgFallback4177(const WholeCall& call);
bool CfgFallback20492(const WholeCall& call);
bool CfgFallback4225(const WholeCall& call);
// The device information 1100 on 100 and the device's configuration-parameter block.
bool CfgFallback4219(const WholeCall& call);
// The stream compression list 3216/3217 in the four-stream configuration of 1040/1041.
bool CfgFallback3216(const WholeCall& call);
// The channel records 6189 from the work state.
bool CfgFallback6189(const WholeCall& call);
// Event compensation: 1040 kept in two older structures (204 or 106, and 132), and 204 on 106.
bool CfgFallbackEventComp(const WholeCall& call);

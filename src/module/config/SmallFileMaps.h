// The converters of the small configuration files that other roads call by name.
#pragma once

#include <ConfigConvert.h>

// The record of 6168/6169: 0, or -1 with 6 for a device length other than 132, 17 for a wrong
// dwSize or a short buffer.
int ConvertCfg6168Item(const ConfigCall& call);

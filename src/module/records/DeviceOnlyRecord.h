// The checks that the request records going to the device share: both buffers given, and a
// record that has no read form.
#pragma once

#include "ConfigConvert.h"

#include <SdkLog.h>

// Both buffers, or a debug line naming the converter and 17.
inline bool BuffersGiven(const char* name, const ConfigCall& call) {
    if (!call.device.empty() && !call.sdk.empty()) return true;
    SDK_LOG_DBG("%s buffer is NULL", name);
    return Fail(DUZ_AZU_ERR_PARAMETER);
}

// The device-only requests: a read is refused without an error of its own.
template <typename Host>
int ToDeviceOnly(const char* name, const FieldMapping<Host>& mapping, const ConfigCall& call) {
    if (call.direction != kDirectionSet) return -1;
    if (!BuffersGiven(name, call)) return -1;
    return ConvertRecord(mapping, call.device, call.sdk, true, DUZ_AZU_ERR_PARAMETER);
}

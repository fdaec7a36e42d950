// The terminal frame-format and protocol exports: which device command each speaks on which
// device generation, and how an older device is bridged to the V30 forms.
#pragma once

#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKConfigAtm.h>

#include <cstdint>

namespace config {

// The older frame format, the same on every device generation.
extern const CommandRow<DUZ_AZU_FRAMEFORMAT> kGetClientFrameFormat;
extern const CommandRow<DUZ_AZU_FRAMEFORMAT> kSetClientFrameFormat;
// The V30 forms of newer devices and their protocol list.
extern const CommandRow<DUZ_AZU_FRAMEFORMAT_V30> kGetClientFrameFormatV30;
extern const CommandRow<DUZ_AZU_FRAMEFORMAT_V30> kSetClientFrameFormatV30;
extern const CommandRow<DUZ_AZU_ATM_FRAMEFORMAT_V30> kGetAtmFrameFormatV30;
extern const CommandRow<DUZ_AZU_ATM_FRAMEFORMAT_V30> kSetAtmFrameFormatV30;
extern const CommandRow<DUZ_AZU_ATM_PROTOCOL_LIST> kGetAtmProtocol;

bool GetClientFrameFormatV30(const UserView& user, DUZ_AZU_FRAMEFORMAT_V30* out);
bool SetClientFrameFormatV30(const UserView& user, const DUZ_AZU_FRAMEFORMAT_V30* in);
bool GetAtmFrameFormatV30(const UserView& user, std::int32_t channel, DUZ_AZU_ATM_FRAMEFORMAT_V30* out);
bool SetAtmFrameFormatV30(const UserView& user, std::int32_t channel, const DUZ_AZU_ATM_FRAMEFORMAT_V30* in);
bool GetAtmProtocol(const UserView& user, DUZ_AZU_ATM_PROTOCOL_LIST* out);

}  // namespace config

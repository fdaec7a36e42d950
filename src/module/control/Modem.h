// The 3G modem's dial parameters and short messages. Each gives true, or false with the last
// error set (the message list: also false with error 0 for a record buffer too small).
#pragma once

#include <FieldMap.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKModem.h>

#include <cstdint>

namespace control {

extern const FieldMapping<DUZ_AZU_DIAL_PARAM> kDialParamMap;
extern const FieldMapping<DUZ_AZU_SMS_RECORD> kSmsRecordMap;

bool GetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, DUZ_AZU_DIAL_PARAM* param);
bool SetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, const DUZ_AZU_DIAL_PARAM* param);
bool GetSmsList(const UserView& user, const DUZ_AZU_SMS_TIME* start, const DUZ_AZU_SMS_TIME* stop,
                DUZ_AZU_SMS_LIST* list);
bool GetSmsContent(const UserView& user, std::uint32_t index, DUZ_AZU_SMS_CONTENT* content);
bool SendSms(const UserView& user, const DUZ_AZU_SMS_CONTENT* content);

}  // namespace control

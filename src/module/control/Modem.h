// The 3G modem's dial parameters and short messages. Each gives true, or false with the last
// error set (the message list: also false with error 0 for a record buffer too small). The
// message content and its sending are rows that their exports run as they stand.
#pragma once

#include <FieldMap.h>
#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKModem.h>

#include <cstdint>

namespace control {

extern const FieldMapping<DUZ_AZU_DIAL_PARAM> kDialParamMap;
extern const FieldMapping<DUZ_AZU_SMS_RECORD> kSmsRecordMap;
extern const FieldMapping<DUZ_AZU_SMS_TIME> kSmsTimeMap;
extern const FieldMapping<DUZ_AZU_SMS_CONTENT> kSmsOutMap;
extern const FieldMapping<DUZ_AZU_SMS_CONTENT> kSmsInMap;

extern const CommandRow<DUZ_AZU_DIAL_PARAM> kGetDialParam;
extern const CommandRow<DUZ_AZU_DIAL_PARAM> kSetDialParam;
extern const CommandRow<DUZ_AZU_SMS_CONTENT> kGetSmsContent;
extern const CommandRow<DUZ_AZU_SMS_CONTENT> kSendSms;
// The message list between two times: the times sent, the records read into the caller's list.
struct SmsListCall {
    DUZ_AZU_SMS_TIME start;
    DUZ_AZU_SMS_TIME stop;
    DUZ_AZU_SMS_LIST* list;
};
extern const FieldMapping<SmsListCall> kSmsListCallMap;
extern const CommandRow<SmsListCall> kGetSmsList;

// The condition's bytes, then the dial parameters through their row; 17 for a null condition.

bool GetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, DUZ_AZU_DIAL_PARAM* param);
bool SetDialParam(const UserView& user, const DUZ_AZU_DIAL_COND* cond, DUZ_AZU_DIAL_PARAM* param);
bool GetSmsList(const UserView& user, const DUZ_AZU_SMS_TIME* start, const DUZ_AZU_SMS_TIME* stop,
                DUZ_AZU_SMS_LIST* list);

}  // namespace control

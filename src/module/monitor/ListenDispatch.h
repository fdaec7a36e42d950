// Pushed-message dispatch: a whole listen message (length word, flags, type, alarmer prefix,
// body) parsed, its records converted and each structure delivered at once. Every read is
// checked against the message first; a record that does not fit ends the message there.
#pragma once

#include <AlarmMsgHeader.h>

#include <zrt/ZrtAddr.h>

#include <cstdint>

// Where a listen session's alarms go: its own callback, or the message-callback manager.
struct ListenTarget {
    DUZ_AZU_MESSAGECALLBACK_V30 callback = nullptr;
    void* user = nullptr;
    bool useManager = true;
};

void DeliverListenAlarm(const ListenTarget& target, AlarmMsgHeader& header, char* buffer,
                        std::uint32_t length);
// 0, or -1 when the message was dropped (in whole or from a record on).
int ListenRecvDispatch(const ListenTarget& target, const std::uint8_t* message, std::uint32_t length,
                       const ZRT_ADDR_T& peer);

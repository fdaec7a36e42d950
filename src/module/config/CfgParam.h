// The parameter block of one configuration call: what the export knows, what the command row
// adds, and the buffers of the exchange. It lives on the stack of the call and is zeroed first.
#pragma once

#include <cstdint>

struct CfgBuf {
    std::uint8_t* pBuf = nullptr;
    std::uint32_t dwBufLen = 0;
};

constexpr std::uint32_t kDirectionSet = 0;
constexpr std::uint32_t kDirectionGet = 1;
// The item count that asks the device for every item it has.
constexpr std::uint32_t kAllItems = 0xFFFFFFFFu;
// The most items a per-item call names, and what "all items" is sized for.
constexpr std::uint32_t kMaxItems = 256;

struct CfgParam {
    std::int32_t lUserID = 0;
    std::uint32_t dwDevVersion = 0;
    std::uint32_t dwCommand = 0;      // the caller's SDK command
    std::uint32_t dwConvertType = 0;  // conversion id, written by the row
    std::uint32_t dwCommToDVR = 0;    // device command, written by the row
    std::uint32_t dwDirection = 0;    // kDirectionSet or kDirectionGet
    CfgBuf struCondBuf;               // the caller's conditions
    CfgBuf struProBuf;                // the device form
    CfgBuf struSdkBuf;                // the host form
    CfgBuf struSendProBuf;            // what goes to the device
    CfgBuf struRecvProBuf;            // the reply (per-item calls)
    CfgBuf struOutBuf;                // the caller's output
    CfgBuf struStatusBuf;             // the caller's status list
    std::uint32_t dwDVRReturn = 0;    // length of the reply
    std::uint32_t bSendChannel = 0;   // the request carries lChannel as a big-endian word first
    std::int32_t lChannel = 0;
    std::uint32_t dwItemCount = 0;  // per-item calls: 1..256, or kAllItems
    std::uint32_t bCondRequired = 0;
    std::uint8_t byLinkFlag = 0;
    std::uint8_t byConvertVariant = 0;
    std::uint8_t byFreeLength = 0;  // the reply length need not equal the device form's size
    std::uint32_t dwStatusOffset = 0;
    std::uint32_t dwTimeout = 0;  // reply wait of the exchange in ms; 0 for the command's own
    // Device facts of the login, by their byte position in the device information.
    std::uint32_t dwDevInfo55 = 0;
    std::uint32_t dwDevInfo56 = 0;  // the firm code
    std::uint32_t dwDevInfo57 = 0;
    std::uint32_t dwDevInfo92 = 0;
    std::uint16_t wDevType = 0;  // bytes 94-95
    std::uint8_t byDevInfo93 = 0;
    std::uint8_t byDevInfo97 = 0;
    std::uint8_t byDevInfo98 = 0;
    std::uint8_t byDevInfo99 = 0;
    std::uint8_t byDevInfo102 = 0;
    std::uint8_t byDevInfo111 = 0;
};

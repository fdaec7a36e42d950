// The command rows: which device command, conversion and sizes belong to an SDK command.
// Adding a configuration is one row here, beside its structure and its map.
#pragma once

#include "CfgParam.h"
#include "ConfigConvert.h"

#include <cstdint>
#include <span>

// Which road may use a row. Most commands come in pairs, the even one read and the odd one
// written; a few serve both, and the road called decides.
enum class RowUse : std::uint8_t { Get, Set, Either };

enum RowFlag : std::uint8_t {
    kRowPlain = 0,
    kRowChannel = 0x01,     // the request carries the channel as a big-endian word first
    kRowFreeLength = 0x02,  // the reply may be shorter or longer than the device form
};

// A condition the device must meet for the row; a device that fails it is served by an older
// command, which this SDK does not send, so the command is refused as unknown.
using RowGate = bool (*)(const CfgParam& param);

struct CommandRow {
    std::uint32_t sdkCommand;
    RowUse use;
    std::uint32_t deviceCommand;
    std::uint32_t conversionId;
    std::uint32_t sdkSize;  // of the host structure, checked against the caller's buffer both ways
    std::uint32_t deviceSize;
    std::uint8_t flags;
    RowGate gate;  // null: every device
    // Devices of firm code 7 take a shortened device form under its own conversion id.
    std::uint32_t firm7ConversionId;
    std::uint32_t firm7DeviceSize;
};

// A per-item command: item sizes on both sides, and the condition each item carries (or the one
// condition of the whole request).
struct BatchRow {
    std::uint32_t sdkCommand;
    RowUse use;
    std::uint32_t deviceCommand;
    std::uint32_t conversionId;
    std::uint32_t sdkItemSize;
    std::uint32_t deviceItemSize;
    std::uint32_t condItemSize;  // per item
    bool oneCondition;           // the request carries one condition of condItemSize, whatever the count
    std::uint8_t flags;
};

// A per-item row that only tests enter, for a road whose converters no built-in row has yet:
// the row, its converter, and the SDK command whose condition form its requests carry.
// Searched after the built-in rows; null removes it. Not thread-safe: set it before the calls
// that use it.
struct TestBatchEntry {
    BatchRow row;
    Converter convert;
    std::uint32_t condCommand;
};
void SetTestBatchEntry(const TestBatchEntry* entry);
// The entry for an SDK command or a conversion id, or null.
const TestBatchEntry* TestBatchEntryForCommand(std::uint32_t sdkCommand);
const TestBatchEntry* TestBatchEntryForConversion(std::uint32_t conversionId);

std::span<const CommandRow> CommandRows();
std::span<const BatchRow> BatchRows();

constexpr std::int32_t kLookupUnknown = -2;  // no row: the caller reports 17
constexpr std::int32_t kLookupRefused = -1;  // last error set
constexpr std::int32_t kLookupMapped = 0;

// Fills the row's fields of the block for a plain get or set (dwDirection says which).
std::int32_t ConfigCommandLookup(CfgParam& param);
// The same for a per-item get or set: also the request, reply and status sizes from the item
// count (all items sized for kMaxItems), after checking the caller's sizes (17). A set request
// is the count word, the conditions, then the device form of all items; its reply is the
// status list.
std::int32_t BatchCommandLookup(CfgParam& param);

// Random device bytes through the one list reader, and what it accepted back out through the
// writer into a wire buffer of exactly the length it gave. The record carries every list form
// the engine has: word lists counted by a big-endian word, a little-endian u16 and per-group
// counts, a pair list with a host count, a list that travels only behind a flag, record entries,
// and lists each behind a head of its own with the number of heads in the fixed part. The first
// input byte chooses the head's unit (65535 or 65536) and its rule; the rest is the record.
#include <FieldMap.h>
#include <ListedRecord.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Entry {
    std::uint32_t dwValue0;
    std::uint8_t byValue4;
    std::uint8_t byRes[3];
};

struct Headed {
    std::uint32_t dwValue0;
    std::uint32_t dwCount;
    std::uint32_t dwList[5];
};

struct Record {
    std::uint32_t dwSize;
    std::uint32_t dwValue4;
    std::uint8_t byFlag8;
    std::uint8_t byRes[3];
    std::uint32_t dwListA[6];
    std::uint32_t dwListB[3];
    std::uint32_t dwPairCount;
    std::uint32_t dwPairs[2 * 3];
    std::uint32_t dwGroups[2][2][4];
    std::uint32_t dwFlagged[2];
    std::uint32_t dwEntryCount;
    Entry struEntry[3];
    std::uint32_t dwHeads;
    Headed struHeaded[2];
};

void MapFixed(FieldMap& wire, Record& host) {
    wire.Number(4, host.dwValue4);
    wire.Number(8, host.byFlag8);
}
// Counts: A at 12, B at 16 (u16, little-endian), pairs at 20, the four group lists at 24-30
// (u16 each), the flagged list at 32, the entries at 36 and the head count at 40.
constexpr FieldMapping<Record> kFixed{"fuzz-listed", 44, kNoLengthWord, MapFixed};

void MapEntry(FieldMap& wire, Record& host, std::uint32_t, std::uint32_t e) {
    wire.Number(0, host.struEntry[e].dwValue0);
    wire.Number(4, host.struEntry[e].byValue4);
}
void MapHead(FieldMap& wire, Record& host, std::uint32_t index) {
    wire.Number(0, host.struHeaded[index].dwValue0);
}

constexpr AppendedList<Record> kLists[] = {
    {.count = {.offset = 12},
     .words = [](Record& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListA); }},
    {.count = {.offset = 16, .width = 2, .littleEndian = true},
     .words = [](Record& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwListB); }},
    {.count = {.offset = 20},
     .words = [](Record& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwPairs); },
     .wordsPerEntry = 2,
     .hostCount = [](Record& h, std::uint32_t) { return &h.dwPairCount; }},
    {.count = {.offset = 24, .width = 2, .stride = 2, .perGroup = 2, .groupStride = 4},
     .words = [](Record& h, std::uint32_t i) { return std::span<std::uint32_t>(h.dwGroups[i / 2][i % 2]); },
     .repeat = 4,
     .capacity = 3},
    {.count = {.offset = 32},
     .words = [](Record& h, std::uint32_t) { return std::span<std::uint32_t>(h.dwFlagged); },
     .present = [](const Record& h) { return h.byFlag8 != 0; }},
    {.count = {.offset = 36},
     .capacity = 3,
     .hostCount = [](Record& h, std::uint32_t) { return &h.dwEntryCount; },
     .mapEntry = MapEntry,
     .entryBytes = 8,
     .padded = false},
    {.count = {.offset = 4},
     .words = [](Record& h, std::uint32_t i) { return std::span<std::uint32_t>(h.struHeaded[i].dwList); },
     .repeat = 2,
     .hostCount = [](Record& h, std::uint32_t i) { return &h.struHeaded[i].dwCount; },
     .headBytes = 8,
     .mapHead = MapHead,
     .headCount = {.offset = 40},
     .hostHeads = [](Record& h) { return &h.dwHeads; }},
};

constexpr HeadRule kRules[] = {HeadRule::Exact, HeadRule::AtLeast, HeadRule::ExactAtZeroAnyOther,
                               HeadRule::ExactAtZeroLonger, HeadRule::NonZero};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    const ListedMapping<Record> mapping{kFixed, kLists, (choice & 1) ? kHeadUnit65536 : kHeadUnit65535,
                                        kRules[(choice >> 1) % std::size(kRules)]};
    // The bytes exactly as long as they arrived, on the heap.
    const std::vector<std::uint8_t> wire(data + 1, data + size);
    auto host = std::make_unique<Record>();
    std::uint64_t consumed = 0;
    if (ListsToHost(mapping, wire, *host, &consumed) != ListResult::Ok) return 0;
    if (consumed > wire.size()) std::abort();
    // What was read goes back out into exactly the room it took on arrival (a word list cut by
    // an end mark travels shorter), and the device form written reads again.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(consumed));
    std::uint64_t written = 0;
    if (ListsToWire(mapping, *host, out, &written) != ListResult::Ok) return 0;
    if (written > out.size()) std::abort();
    out.resize(static_cast<std::size_t>(written));
    auto again = std::make_unique<Record>();
    if (ListsToHost(mapping, out, *again, nullptr) != ListResult::Ok) std::abort();
    return 0;
}

// A field map over wire records of any length and content.
#include <FieldMap.h>

#include <cstddef>
#include <cstdint>

namespace {
struct Record {
    std::uint32_t dwSize;
    std::uint16_t wPort;
    std::uint8_t byFlags[6];
    std::int64_t llValue;
    char sName[16];
};
void MapRecord(FieldMap& wire, Record& host) {
    wire.Number(4, host.wPort);
    wire.Bytes(6, host.byFlags);
    wire.Number(12, host.llValue);
    wire.Bytes(20, host.sName);
}
constexpr FieldMapping<Record> kRecord{"fuzz", 36, kLengthWord, MapRecord};

// The same bytes read as a record with a block and a counted list behind it.
struct Delivered {
    std::uint32_t dwBlockLen;
    std::uint8_t byCount;
    std::uint16_t wListed[8];
    std::uint8_t* pBlock;
};
void MapWord(FieldMap& wire, std::uint16_t& host) {
    wire.Number(0, host);
}
void MapDelivered(FieldMap& wire, Delivered& host) {
    wire.Number(0, host.dwBlockLen);
    wire.TrailingBlock(host.dwBlockLen, host.pBlock);
    wire.CountedList(4, host.byCount, 2, host.wListed, MapWord);
}
constexpr FieldMapping<Delivered> kDelivered{"fuzz-delivered", 5, kNoLengthWord, MapDelivered};

void ReadDelivered(const std::uint8_t* data, std::size_t size) {
    Delivered host{};
    const FieldMapResult r = MapToHost(kDelivered, std::span<const std::uint8_t>(data, size), host);
    if (r != FieldMapResult::Ok && r != FieldMapResult::BlockPastEnd && r != FieldMapResult::WireTooSmall)
        __builtin_trap();
    // A block handed out lies inside the bytes, after the record.
    if (host.pBlock && (host.pBlock < data + 5 || host.pBlock + host.dwBlockLen > data + size))
        __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadDelivered(data, size);
    Record host{};
    if (MapToHost(kRecord, std::span<const std::uint8_t>(data, size), host) != FieldMapResult::Ok) return 0;
    std::uint8_t back[36];
    if (MapToWire(kRecord, host, back) != FieldMapResult::Ok) __builtin_trap();
    for (std::size_t i = 0; i < sizeof back; ++i)
        if (back[i] != data[i]) __builtin_trap();  // the map covers every byte of the record
    return 0;
}

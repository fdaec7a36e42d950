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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Record host{};
    if (MapToHost(kRecord, std::span<const std::uint8_t>(data, size), host) != FieldMapResult::Ok) return 0;
    std::uint8_t back[36];
    if (MapToWire(kRecord, host, back) != FieldMapResult::Ok) __builtin_trap();
    for (std::size_t i = 0; i < sizeof back; ++i)
        if (back[i] != data[i]) __builtin_trap();  // the map covers every byte of the record
    return 0;
}

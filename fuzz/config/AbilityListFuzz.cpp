// Random device ability lists into the 12-entry form and the 64-entry form with its flag bytes,
// each on the heap at exactly its size.
#include <AbilityExport.h>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> reply(data, size);
    auto shortList = std::make_unique<DUZ_AZU_ABILITY_LIST>();
    ParseAbilityList(reply, shortList->struEntry, false);
    auto longList = std::make_unique<DUZ_AZU_ABILITY_LIST_LONG>();
    ParseAbilityList(reply, longList->struEntry, true);
    return 0;
}

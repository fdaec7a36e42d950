// The device's abilities by ability type: the request body of each type, one exchange, and the
// reply as the SDK form of the type (an ability list, or the bytes as they came).
#pragma once

#include <FieldMap.h>
#include <OneShot.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKConfigFixed.h>

#include <cstddef>
#include <cstdint>
#include <span>

// Parses a device ability list (u32 entry count, then entries of type, 32 bytes, item count and
// 52-byte items) into at most capacity SDK entries of at most 256 items, never past the reply's
// end; copies the two flag bytes of each entry when flags is set. The entries kept (an entry cut
// short keeps the items that arrived whole).
std::uint32_t ParseAbilityList(std::span<const std::uint8_t> reply, std::span<DUZ_AZU_ABILITY_ENTRY> entries,
                               bool flags);

// The blocks of ability types 0x300 and 0x500: a length word, not looked at, and bytes as they
// stand.
extern const FieldMapping<DUZ_AZU_ABILITY_0x300> kAbility768Map;
extern const FieldMapping<DUZ_AZU_ABILITY_0x500> kAbility1280Map;

// The SDK size of an ability type whose reply a converter reads (0 for the other types), and the
// read itself: the reply into out, which holds that size; false with the converter's error (6 for
// a short block).
std::size_t ConvertedAbilitySize(std::uint32_t type);
bool ReadConvertedAbility(std::uint32_t type, std::span<const std::uint8_t> reply, void* out);

// The ability request and the list types' own: the body, which depends on the type and the
// caller's input, goes as it stands, and the reply is read whole by the type's reader.
extern const CommandRow<> kGetAbility;
extern const CommandRow<> kGetCompressionList;
extern const CommandRow<> kGetEventCompressionList;
extern const CommandRow<> kGetResolutionList;
extern const CommandRow<> kGetCompressionListLong;
extern const CommandRow<> kGetListByType;

bool GetDeviceAbility(const UserView& user, std::uint32_t type, const void* in, std::uint32_t inLength,
                      void* out, std::uint32_t outLength);

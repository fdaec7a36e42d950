// Adapters: a newer SDK structure carried to the structure of an older SDK command and back,
// for the fallbacks that serve an older device through its older commands. Both sides are host
// structures; the map of an adapter is a FieldMapping of the newer structure whose "wire" is
// the older structure's bytes (numbers little-endian, markers on the road from the older form).
// Each adapter has two named functions, toward the older form and toward the newer one, taking
// both buffers with their lengths. A function checks the structure it reads (dwSize, last error
// 6, where the adapter checks sizes) and any value the older form cannot hold (17) before it
// writes; it writes its target whole (zeroed first, its dwSize set) or not at all.
#pragma once

#include <FieldMap.h>
#include <FieldMapCheck.h>
#include <GlobalCtrl.h>
#include <UserView.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zentnetsdk/ZentNetSDKTools.h>
#include <zrt/ZrtBytes.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The device's markers of what an older form does not carry.
inline constexpr std::uint8_t kMarkerByte = 0xFF;
inline constexpr std::uint16_t kMarkerWord = 0xFFFF;
inline constexpr std::uint32_t kMarkerDword = 0xFFFFFFFF;

using AdaptToOlder = bool (*)(std::span<const std::uint8_t> newer, std::span<std::uint8_t> older);
using AdaptToNewer = bool (*)(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer);
// The same for a newer structure that the device keeps in two older ones (parts A and B).
using AdaptToOlderPair = bool (*)(std::span<const std::uint8_t> newer, std::span<std::uint8_t> partA,
                                  std::span<std::uint8_t> partB);
using AdaptToNewerPair = bool (*)(std::span<const std::uint8_t> partA, std::span<const std::uint8_t> partB,
                                  std::span<std::uint8_t> newer);
using AdapterWalk = std::vector<std::string> (*)();

struct Adapter {
    const char* name;
    std::uint32_t newerSize;
    std::uint32_t olderSize;
    AdaptToOlder toOlder;
    AdaptToNewer toNewer;
    AdapterWalk walk;  // the problems the map walker finds, none for a sound adapter
};

struct PairAdapter {
    const char* name;
    std::uint32_t newerSize;
    std::uint32_t sizeA;
    std::uint32_t sizeB;
    AdaptToOlderPair toOlder;
    AdaptToNewerPair toNewer;
    AdapterWalk walk;
};

// Whether an adapter checks the dwSize of the structure it reads and writes its target's
// (Checked), only writes its target's (Written), or neither.
enum class AdapterSize : std::uint8_t { Checked, Unchecked, Written };

namespace adapter_detail {

template <typename T>
constexpr bool kHasSize = requires(T& t) {
    t.dwSize;
};

// The older structure's own dwSize: a little-endian word at its start.
template <AdapterSize Size>
bool OlderSizeFits(std::span<const std::uint8_t> older, std::uint32_t size) {
    return Size != AdapterSize::Checked || zrt::LoadU32Le(older.data()) == size;
}

template <typename Newer, AdapterSize Size>
std::unique_ptr<Newer> ReadNewer(std::span<const std::uint8_t> newer) {
    auto host = std::make_unique<Newer>();
    std::memcpy(static_cast<void*>(host.get()), newer.data(), sizeof(Newer));
    if constexpr (Size == AdapterSize::Checked && kHasSize<Newer>) {
        if (host->dwSize != sizeof(Newer)) return nullptr;
    }
    return host;
}

template <typename Newer, AdapterSize Size>
void WriteNewer(Newer& host, std::span<std::uint8_t> newer) {
    if constexpr (Size != AdapterSize::Unchecked && kHasSize<Newer>) host.dwSize = sizeof(Newer);
    std::memcpy(newer.data(), static_cast<const void*>(&host), sizeof(Newer));
}

template <AdapterSize Size>
bool WriteOlder(std::span<std::uint8_t> older, std::uint32_t size, FieldMapResult result) {
    if (result != FieldMapResult::Ok) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (Size != AdapterSize::Unchecked) zrt::StoreU32Le(older.data(), size);
    return true;
}

}  // namespace adapter_detail

// A value of the newer structure the older form cannot hold: true refuses the set road (17).
template <typename Newer>
using AdapterRefusal = bool (*)(const Newer& newer);

template <typename Newer, std::uint32_t OlderSize, const FieldMapping<Newer>& Map, AdapterSize Size,
          AdapterRefusal<Newer> Refuses = nullptr>
bool AdaptNewerToOlder(std::span<const std::uint8_t> newer, std::span<std::uint8_t> older) {
    static_assert(Map.wireSize == OlderSize && Map.length == kNoLengthWord);
    if (newer.size() < sizeof(Newer) || older.size() < OlderSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    const auto host = adapter_detail::ReadNewer<Newer, Size>(newer);
    if (!host) return Fail(DUZ_AZU_ERR_VERSION);
    if (Refuses != nullptr && Refuses(*host)) return Fail(DUZ_AZU_ERR_PARAMETER);
    return adapter_detail::WriteOlder<Size>(older, OlderSize, MapToWire(Map, *host, older.first(OlderSize)));
}

// A value of the older structure the newer one cannot hold: true refuses the get road (6).
using OlderRefusal = bool (*)(std::span<const std::uint8_t> older);

template <typename Newer, std::uint32_t OlderSize, const FieldMapping<Newer>& Map, AdapterSize Size,
          OlderRefusal Refuses = nullptr>
bool AdaptOlderToNewer(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer) {
    if (newer.size() < sizeof(Newer) || older.size() < OlderSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!adapter_detail::OlderSizeFits<Size>(older, OlderSize)) return Fail(DUZ_AZU_ERR_VERSION);
    if (Refuses != nullptr && Refuses(older)) return Fail(DUZ_AZU_ERR_VERSION);
    auto host = std::make_unique<Newer>();
    if (MapToHost(Map, older.first(OlderSize), *host) != FieldMapResult::Ok) return Fail(DUZ_AZU_ERR_VERSION);
    adapter_detail::WriteNewer<Newer, Size>(*host, newer);
    return true;
}

// Parts A and B: the sizes of the newer structure and of part A are checked; part B's map
// zeroes nothing, so that it adds its fields to what part A wrote.
template <typename Newer, std::uint32_t SizeA, const FieldMapping<Newer>& MapA, std::uint32_t SizeB,
          const FieldMapping<Newer>& MapB>
bool AdaptNewerToOlderPair(std::span<const std::uint8_t> newer, std::span<std::uint8_t> partA,
                           std::span<std::uint8_t> partB) {
    static_assert(MapA.wireSize == SizeA && MapB.wireSize == SizeB && MapB.zero == kZeroNothing);
    if (newer.size() < sizeof(Newer) || partA.size() < SizeA || partB.size() < SizeB)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    const auto host = adapter_detail::ReadNewer<Newer, AdapterSize::Checked>(newer);
    if (!host) return Fail(DUZ_AZU_ERR_VERSION);
    std::memset(partB.data(), 0, SizeB);
    return adapter_detail::WriteOlder<AdapterSize::Checked>(partA, SizeA,
                                                            MapToWire(MapA, *host, partA.first(SizeA))) &&
           adapter_detail::WriteOlder<AdapterSize::Checked>(partB, SizeB,
                                                            MapToWire(MapB, *host, partB.first(SizeB)));
}

template <typename Newer, std::uint32_t SizeA, const FieldMapping<Newer>& MapA, std::uint32_t SizeB,
          const FieldMapping<Newer>& MapB>
bool AdaptOlderPairToNewer(std::span<const std::uint8_t> partA, std::span<const std::uint8_t> partB,
                           std::span<std::uint8_t> newer) {
    if (newer.size() < sizeof(Newer) || partA.size() < SizeA || partB.size() < SizeB)
        return Fail(DUZ_AZU_ERR_PARAMETER);
    if (!adapter_detail::OlderSizeFits<AdapterSize::Checked>(partA, SizeA)) return Fail(DUZ_AZU_ERR_VERSION);
    auto host = std::make_unique<Newer>();
    if (MapToHost(MapA, partA.first(SizeA), *host) != FieldMapResult::Ok ||
        MapToHost(MapB, partB.first(SizeB), *host) != FieldMapResult::Ok)
        return Fail(DUZ_AZU_ERR_VERSION);
    adapter_detail::WriteNewer<Newer, AdapterSize::Checked>(*host, newer);
    return true;
}

template <typename Newer, std::uint32_t OlderSize, const FieldMapping<Newer>& Map>
std::vector<std::string> WalkAdapter() {
    std::vector<std::string> problems = CheckFieldMapping(Map);
    if (Map.wireSize != OlderSize)
        problems.push_back(std::string(Map.name) + ": its older size is not " + std::to_string(OlderSize));
    return problems;
}

template <typename Newer, std::uint32_t SizeA, const FieldMapping<Newer>& MapA, std::uint32_t SizeB,
          const FieldMapping<Newer>& MapB>
std::vector<std::string> WalkPairAdapter() {
    std::vector<std::string> problems = WalkAdapter<Newer, SizeA, MapA>();
    for (std::string& p : WalkAdapter<Newer, SizeB, MapB>()) problems.push_back(std::move(p));
    return problems;
}

// An adapter of the common form: the two generic functions over one map, with what each road
// refuses.
template <typename Newer, typename Older, const FieldMapping<Newer>& Map, AdapterSize Size,
          AdapterRefusal<Newer> Refuses = nullptr, OlderRefusal OlderRefuses = nullptr>
constexpr Adapter MakeAdapter(const char* name) {
    return {name,
            sizeof(Newer),
            sizeof(Older),
            AdaptNewerToOlder<Newer, sizeof(Older), Map, Size, Refuses>,
            AdaptOlderToNewer<Newer, sizeof(Older), Map, Size, OlderRefuses>,
            WalkAdapter<Newer, sizeof(Older), Map>};
}

// An adapter whose two functions run hooks beside its map.
template <typename Newer, typename Older, const FieldMapping<Newer>& Map>
constexpr Adapter MakeHookedAdapter(const char* name, AdaptToOlder toOlder, AdaptToNewer toNewer) {
    return {name, sizeof(Newer), sizeof(Older), toOlder, toNewer, WalkAdapter<Newer, sizeof(Older), Map>};
}

// The adapters of the built fallbacks, by name.
extern const Adapter kConvertCfg4123ViaCmd106;
extern const Adapter kConvertCfg4178ViaCmd120;
extern const Adapter kConvertCfg4192ViaCmd140;
extern const Adapter kConvertCfg4193ViaCmd126;
extern const Adapter kConvertCfg4180ViaCmd250;
extern const Adapter kConvertCfg4208ViaCmd274;
extern const Adapter kConvertCfg4120ViaCmd124;
extern const Adapter kConvertCfg4198ViaCmd230;
extern const Adapter kConvertCfg4197ViaCmd112;
extern const Adapter kConvertCfg4224ViaCmd1000;
extern const Adapter kConvertAlarmInCfgViaCmd114;
extern const Adapter kConvertCfg4187ViaCmd116;
extern const Adapter kConvertCfg4189ViaCmd122;
extern const Adapter kConvertCfg4191ViaCmd130;
extern const Adapter kConvertCfg4200ViaCmd110;
extern const Adapter kConvertCfg4176ViaCmd108;
extern const Adapter kConvertCfg20500ViaCmd1002;
extern const Adapter kConvertCfg20509ViaCmd2019;
extern const Adapter kConvertCfg4219ViaCmd100;
// 1114 on 1112: its three flags as the older form's byte 4 and mode word, three texts bounded.
extern const Adapter kConvertCfg4225ViaCmd1112;
extern const Adapter kConvertCfg4267ViaCmd1034;
extern const Adapter kConvertCfg20510ViaCmd2021;
// The identifier lists 6179, 6181, 6183, 6185 and 6192 on 1002, 1024, 1050, 1052 and 1056
// (ListAdapters.cpp). 6179's two directions are named for the roads that use them.
bool ConvertCfg4262ViaCmd1002Get(std::span<const std::uint8_t> older, std::span<std::uint8_t> newer);
bool ConvertCfg4262ViaCmd1002Set(std::span<const std::uint8_t> newer, std::span<std::uint8_t> older);
extern const Adapter kConvertCfg4262ViaCmd1002;
// 6187/6188 on the extended user table 2010/2011 (ListAdapters.cpp).
extern const Adapter kConvertCfg4266ViaCmd2010;
extern const Adapter kConvertCfg4264ViaCmd1050;
extern const Adapter kConvertCfg4265ViaCmd1052;
extern const Adapter kConvertCfg4263ViaCmd1024;
extern const Adapter kConvertCfg6192ViaCmd1056;
extern const Adapter kConvertCfg4216ViaCmd1048;
// 1000 on 102, with its side commands: on a get, the address of 1052 from the device's address
// record; on a set, that address into the record (a device without it, 23, is served without
// it; any other failure refuses), then the older fields at 158 and 174 from the device's own
// older record (a failure refuses). Nothing of the caller's structure is sent after a refusal.
extern const Adapter kConvertCfg4174ViaCmd102;
void ConvertCfg4174DeviceAddress(const UserView& user, std::span<std::uint8_t> newer);
bool ConvertCfg4174SideCommands(const UserView& user, std::span<const std::uint8_t> newer,
                                std::span<std::uint8_t> older);
extern const Adapter kConvertCfg4111ViaCmd104;
// 1002 on 104 serves the get only; on 200, both roads.
extern const Adapter kConvertCfg4175ViaCmd104;
extern const Adapter kConvertCfg4175ViaCmd200;
// The user-free part of 4221 on 1060: the three device words stay 0 (as for a user ID that
// names no logged-in user); ConvertCfg4221DeviceWords fills them.
extern const Adapter kConvertCfg4221ViaCmd1060;
// The device words of a 4221 structure made from the 1060 form: device-information byte 49,
// the u16 at 108 and byte 91 of the user's login.
void ConvertCfg4221DeviceWords(const UserView& user, std::span<std::uint8_t> newer);
// The V30 client frame format on the older one (both sizes checked; P and Q come back as 65535),
// and the ATM frame format on the older one (nothing checked; the way out rewrites only what the
// older form carries from the ATM form, and keeps word A when word W is 1025).
extern const Adapter kConvertFrameFormatV30ToOld;
// The V30 user table on the older sixteen-user table of 124 (flags widened to u32; users 16-31
// dropped; on the way in byte 774 and, for users 0 and 1, the first sixteen flags of every list
// come back as 0xFF), and the extended table on the V30 one (lists 9 and 10 come back as 0xFF).
extern const Adapter kConvertUserCfgViaCmd124;
// The same on the second table of 202, whose words P, Q and R are the masks of the first
// sixteen flags of lists 2, 1 and 3 (users 0 and 1 get the 0xFF flags in lists 4 to 8 only).
extern const Adapter kConvertUserCfgViaCmd202;
extern const Adapter kConvertUserCfgExViaCmd1006;
extern const Adapter kConvertFrameFormatToAtmV30;
extern const PairAdapter kConvertEventCompCfgViaCmd204And132;
extern const PairAdapter kConvertEventCompCfgViaCmd106And132;

// 6189 from the V30 work state, one way only: its entries A, the channel entries by the
// device's numbering (analog channels from 1, then the digital ones by their own numbers), and
// the two lists of the marked positions. Every entry not filled carries 0xFFFFFFFF as its
// number. False (17) for a buffer shorter than the record.
bool ConvertCfg6189ViaWorkState(const UserView& user, const DUZ_AZU_WORKSTATE_V30& state,
                                std::span<std::uint8_t> newer);

// Every adapter, for the walk test and the fuzz target.
std::span<const Adapter* const> Adapters();
std::span<const PairAdapter* const> PairAdapters();

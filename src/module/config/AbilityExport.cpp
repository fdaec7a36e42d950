#include "AbilityExport.h"

#include "AbilityLists.h"
#include "ConfigLookup.h"

#include <AbilityBlocks.h>
#include <OneShot.h>
#include <VcaPtz.h>
#include <zentnetsdk/ZentNetSDKConfigDevice.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kCmdAbility = 0x011000;
constexpr std::uint32_t kCmdCompressionList = 0x1110d0;
constexpr std::uint32_t kCmdEventCompressionList = 0x111164;
constexpr std::uint32_t kCmdResolutionList = 0x1110d1;
constexpr std::uint32_t kCmdCompressionListLong = 0x1110f2;
constexpr std::uint32_t kCmdListByType = 0x1110f1;

constexpr std::uint32_t kTypeCompression = 0x400;
constexpr std::uint32_t kTypeEventCompression = 0x401;
constexpr std::uint32_t kTypeResolution = 0x402;
constexpr std::uint32_t kTypeCompressionLong = 0x403;
constexpr std::uint32_t kTypeListByType = 0x410;
// The type whose request carries a converted request word.
constexpr std::uint32_t kTypeRequestWord = 0x110;
constexpr std::uint32_t kRequestWordSize = 4;

// The 0x401 request: its size word, a word and a byte of the caller's, then the device form of
// the event-compression structure (SDK command 1040, conversion 4199).
constexpr std::uint32_t kEventRequestSize = 140;
constexpr std::size_t kEventWordAt = 4;
constexpr std::size_t kEventByteAt = 8;
constexpr std::size_t kEventRecordAt = 24;
constexpr std::uint32_t kSdkEventCompression = 1040;
constexpr std::uint32_t kSdkEventCompressionSet = 1041;  // whose row converts the record sent
constexpr std::uint32_t kEventRecordWireSize = kEventRequestSize - kEventRecordAt;
// The size word of the 0x403 answer built locally after both requests failed.
constexpr std::uint32_t kLocalLongListSize = 4;

// The error of device status 57, which older devices answer as 23 for these lists.
constexpr std::uint32_t kErrorOlderList = 101;
constexpr std::size_t kEntryFlagBytes = 2;

}  // namespace

const CommandRow<> kGetAbility{.command = kCmdAbility, .sendsCallBytes = true};
const CommandRow<> kGetCompressionList{.command = kCmdCompressionList, .sendsCallBytes = true};
const CommandRow<> kGetEventCompressionList{.command = kCmdEventCompressionList, .sendsCallBytes = true};
const CommandRow<> kGetResolutionList{.command = kCmdResolutionList, .sendsCallBytes = true};
const CommandRow<> kGetCompressionListLong{.command = kCmdCompressionListLong, .sendsCallBytes = true};
const CommandRow<> kGetListByType{.command = kCmdListByType, .sendsCallBytes = true};

namespace {

enum class ListForm : std::uint8_t { None, Short, Long };

struct AbilityType {
    std::uint32_t type;
    const CommandRow<>* row;
    ListForm form;
};
constexpr AbilityType kListTypes[] = {
    {kTypeCompression, &kGetCompressionList, ListForm::Short},
    {kTypeEventCompression, &kGetEventCompressionList, ListForm::Short},
    {kTypeResolution, &kGetResolutionList, ListForm::Short},
    {kTypeCompressionLong, &kGetCompressionListLong, ListForm::Long},
    {kTypeListByType, &kGetListByType, ListForm::Short},
};

// One exchange of a row whose body the type built, its reply whole.
bool ExchangeBody(const UserView& user, const CommandRow<>& row, const COneShotRequest& request,
                  DeviceReply& reply) {
    return RunCommand(row, user, CommandCall<NoRecord>{.bytes = request.Bytes(), .wholeReply = &reply});
}

const AbilityType* ListTypeOf(std::uint32_t type) {
    for (const AbilityType& t : kListTypes)
        if (t.type == type) return &t;
    return nullptr;
}

// A type whose reply block a converter turns into its SDK form.
struct ConvertedType {
    std::uint32_t type;
    std::size_t sdkSize;
    bool (*read)(std::span<const std::uint8_t> reply, void* out);
};

// The block into a record of its own, then into out; false with the reader's error.
template <typename Host, bool (*FromDevice)(std::span<const std::uint8_t>, Host*)>
bool ReadBlock(std::span<const std::uint8_t> reply, void* out) {
    auto host = std::make_unique<Host>();
    if (!FromDevice(reply, host.get())) return false;
    std::memcpy(out, host.get(), sizeof(Host));
    return true;
}

// Types 0x300 and 0x500: a length word (its value not looked at) and bytes as they stand.
void ConvertAbility768(FieldMap& wire, DUZ_AZU_ABILITY_0x300& host) {
    wire.Bytes(4, host.byBytes4);
}
void ConvertAbility1280(FieldMap& wire, DUZ_AZU_ABILITY_0x500& host) {
    wire.Bytes(4, host.byWords4);
}
}  // namespace

constexpr FieldMapping<DUZ_AZU_ABILITY_0x300> kAbility768Map{"ability-0x300", 40, kLengthWord,
                                                             ConvertAbility768, kAnySize};
constexpr FieldMapping<DUZ_AZU_ABILITY_0x500> kAbility1280Map{"ability-0x500", 108, kLengthWord,
                                                              ConvertAbility1280, kAnySize};

namespace {

template <typename Host, const FieldMapping<Host>& Map>
bool ReadMapped(std::span<const std::uint8_t> reply, void* out) {
    auto host = std::make_unique<Host>();
    if (!FailMapping(MapToHost(Map, reply, *host))) return false;
    std::memcpy(out, host.get(), sizeof(Host));
    return true;
}

constexpr ConvertedType kConvertedTypes[] = {
    {0x100, sizeof(DUZ_AZU_ABILITY_0x100), ReadMapped<DUZ_AZU_ABILITY_0x100, vcaptz::kAbility256Map>},
    {kTypeRequestWord, sizeof(DUZ_AZU_ABILITY_0x110),
     ReadMapped<DUZ_AZU_ABILITY_0x110, vcaptz::kAbility272Map>},
    {0x200, sizeof(DUZ_AZU_DECODER_ABILITY), ReadBlock<DUZ_AZU_DECODER_ABILITY, Ability512FromDevice>},
    {0x210, sizeof(DUZ_AZU_DECODER_ABILITY_0x210),
     ReadBlock<DUZ_AZU_DECODER_ABILITY_0x210, Ability528FromDevice>},
    {0x211, sizeof(DUZ_AZU_DECODER_ABILITY_0x211),
     ReadBlock<DUZ_AZU_DECODER_ABILITY_0x211, Ability529FromDevice>},
    {0x300, sizeof(DUZ_AZU_ABILITY_0x300), ReadMapped<DUZ_AZU_ABILITY_0x300, kAbility768Map>},
    {0x500, sizeof(DUZ_AZU_ABILITY_0x500), ReadMapped<DUZ_AZU_ABILITY_0x500, kAbility1280Map>},
};

const ConvertedType* ConvertedTypeOf(std::uint32_t type) {
    for (const ConvertedType& t : kConvertedTypes)
        if (t.type == type) return &t;
    return nullptr;
}

bool FirstWordBody(std::uint32_t type) {
    return type == kTypeCompression || type == kTypeResolution || type == kTypeCompressionLong;
}

// The 0x401 body: false with the converter's error when the structure is refused.
bool EventCompressionBody(const UserView& user, const std::uint8_t* in, COneShotRequest& request) {
    DUZ_AZU_CMD1040_CFG record;
    std::memcpy(&record, in + kEventRecordAt, sizeof record);
    std::uint32_t word = 0;
    std::memcpy(&word, in + kEventWordAt, sizeof word);
    std::vector<std::uint8_t> device(kEventRecordWireSize, 0);
    const ConfigRow* row = FindConverterRow(kSdkEventCompressionSet, kDirectionSet);
    if (row == nullptr) return Fail(DUZ_AZU_ERR_NOT_SUPPORTED);
    ConfigCall call{.row = row,
                    .user = &user,
                    .sdkCommand = kSdkEventCompression,
                    .direction = kDirectionSet,
                    .device = device,
                    .sdk = std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(&record), sizeof record)};
    if (row->convert(call) != 0) return false;
    request.Word(kEventRequestSize)
        .Word(word)
        .Byte(in[kEventByteAt])
        .Zeros(kEventRecordAt - kEventByteAt - 1);
    request.Raw(device);
    return true;
}

bool BuildBody(const UserView& user, std::uint32_t type, const std::uint8_t* in, std::uint32_t inLength,
               COneShotRequest& request) {
    if (FirstWordBody(type)) {
        if (in == nullptr || inLength < 4) return Fail(DUZ_AZU_ERR_PARAMETER);
        std::uint32_t first = 0;
        std::memcpy(&first, in, sizeof first);
        request.Word(first).Zeros(inLength - 4);
        return true;
    }
    if (type == kTypeEventCompression) {
        if (in == nullptr || inLength < kEventRecordAt + sizeof(DUZ_AZU_CMD1040_CFG))
            return Fail(DUZ_AZU_ERR_PARAMETER);
        return EventCompressionBody(user, in, request);
    }
    if (type == kTypeRequestWord) {
        if (in == nullptr || inLength < sizeof(DUZ_AZU_ABILITY_REQUEST_0x110::byBytes0))
            return Fail(DUZ_AZU_ERR_PARAMETER);
        DUZ_AZU_ABILITY_REQUEST_0x110 asked{};
        std::memcpy(&asked, in, std::min<std::size_t>(inLength, sizeof asked));
        std::uint8_t word[kRequestWordSize] = {};
        WriteAbilityRequest272(word, asked);
        request.Word(type).Raw(word).Zeros(inLength > kRequestWordSize ? inLength - kRequestWordSize : 0);
        return true;
    }
    if (in == nullptr && inLength != 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    request.Word(type);
    if (inLength != 0) request.Raw(std::span<const std::uint8_t>(in, inLength));
    return true;
}

// The list answer into out: size word, the entries kept and their count; the rest of the
// caller's outLength bytes zero.
template <typename List>
void WriteList(std::span<const std::uint8_t> reply, bool flags, std::size_t capacity, void* out,
               std::uint32_t outLength) {
    auto list = std::make_unique<List>();
    std::memset(list.get(), 0, sizeof(List));
    list->dwSize = sizeof(List);
    list->dwCount = ParseAbilityList(reply, std::span(list->struEntry).first(capacity), flags);
    std::memset(out, 0, outLength);
    std::memcpy(out, list.get(), sizeof(List));
}

// The caller's buffer as a list, built on, and back.
template <typename List, typename Build>
void BuildLocally(void* out, Build build) {
    auto list = std::make_unique<List>();
    std::memcpy(list.get(), out, sizeof(List));
    build(*list);
    std::memcpy(out, list.get(), sizeof(List));
}

bool LocalAnswer(const UserView& user, const AbilityType& t, const COneShotRequest& request, void* out,
                 std::uint32_t outLength) {
    if (t.type == kTypeCompression) {
        BuildLocally<DUZ_AZU_ABILITY_LIST>(out, [](DUZ_AZU_ABILITY_LIST& l) {
            BuildCompressionAbility(l);
            l.dwSize = sizeof l;
        });
        return true;
    }
    if (t.type == kTypeResolution) {
        BuildLocally<DUZ_AZU_ABILITY_LIST>(out, [](DUZ_AZU_ABILITY_LIST& l) { BuildResolutionAbility(l); });
        return true;
    }
    // 0x403: the 12-entry request once more, read under the long list's size word.
    DeviceReply reply;
    if (ExchangeBody(user, kGetCompressionList, request, reply)) {
        WriteList<DUZ_AZU_ABILITY_LIST_LONG>(reply.body, false, DUZ_AZU_ABILITY_ENTRIES, out, outLength);
        return true;
    }
    BuildLocally<DUZ_AZU_ABILITY_LIST_LONG>(out, [](DUZ_AZU_ABILITY_LIST_LONG& l) {
        BuildCompressionAbilityB(l);
        l.dwSize = kLocalLongListSize;
    });
    return true;
}

}  // namespace

std::size_t ConvertedAbilitySize(std::uint32_t type) {
    const ConvertedType* converted = ConvertedTypeOf(type);
    return converted != nullptr ? converted->sdkSize : 0;
}

bool ReadConvertedAbility(std::uint32_t type, std::span<const std::uint8_t> reply, void* out) {
    const ConvertedType* converted = ConvertedTypeOf(type);
    if (converted == nullptr) return Fail(DUZ_AZU_ERR_PARAMETER);
    return converted->read(reply, out);
}

std::uint32_t ParseAbilityList(std::span<const std::uint8_t> reply, std::span<DUZ_AZU_ABILITY_ENTRY> entries,
                               bool flags) {
    zrt::CZrtByteReader r(reply);
    std::uint32_t n = 0;
    if (!r.U32Be(n)) return 0;
    std::uint32_t kept = 0;
    std::uint8_t item[kAbilityItemWireSize];
    for (; kept < n && kept < entries.size(); ++kept) {
        DUZ_AZU_ABILITY_ENTRY& e = entries[kept];
        std::uint8_t head[32];
        std::uint32_t entryType = 0;
        std::uint32_t m = 0;
        if (!r.U32Be(entryType) || !r.Bytes(head) || !r.U32Be(m)) break;
        e.dwType = entryType;
        if (flags) std::memcpy(e.byFlags, head, kEntryFlagBytes);
        std::uint32_t items = 0;
        for (std::uint32_t i = 0; i < m; ++i) {
            if (!r.Bytes(item)) break;
            if (items < DUZ_AZU_ABILITY_ITEMS) ReadStreamNameInfo(item, e.struItem[items++]);
        }
        e.dwItemCount = items;
        if (!r.Ok()) {
            ++kept;
            break;
        }
    }
    return kept;
}

bool GetDeviceAbility(const UserView& user, std::uint32_t type, const void* in, std::uint32_t inLength,
                      void* out, std::uint32_t outLength) {
    if (out == nullptr || outLength == 0) return Fail(DUZ_AZU_ERR_PARAMETER);
    const std::size_t convertedSize = ConvertedAbilitySize(type);
    if (outLength < convertedSize) return Fail(DUZ_AZU_ERR_PARAMETER);
    const AbilityType* list = ListTypeOf(type);
    if (list != nullptr) {
        const std::size_t needed =
            list->form == ListForm::Long ? sizeof(DUZ_AZU_ABILITY_LIST_LONG) : sizeof(DUZ_AZU_ABILITY_LIST);
        if (outLength < needed) return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    COneShotRequest request;
    if (!BuildBody(user, type, static_cast<const std::uint8_t*>(in), inLength, request)) return false;
    DeviceReply reply;
    if (!ExchangeBody(user, list ? *list->row : kGetAbility, request, reply)) {
        const std::uint32_t error = SdkGetLastError();
        const bool older = error == DUZ_AZU_ERR_NOT_SUPPORTED || error == kErrorOlderList;
        if (!older || list == nullptr || type == kTypeEventCompression || type == kTypeListByType)
            return false;
        return LocalAnswer(user, *list, request, out, outLength);
    }
    if (convertedSize != 0) return ReadConvertedAbility(type, reply.body, out);
    if (list == nullptr) {
        CopyReply(reply, out, outLength);
        return true;
    }
    if (list->form == ListForm::Long)
        WriteList<DUZ_AZU_ABILITY_LIST_LONG>(reply.body, true, DUZ_AZU_ABILITY_ENTRIES_LONG, out, outLength);
    else
        WriteList<DUZ_AZU_ABILITY_LIST>(reply.body, false, DUZ_AZU_ABILITY_ENTRIES, out, outLength);
    return true;
}

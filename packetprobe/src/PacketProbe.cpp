#include <packetprobe/PacketProbe.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(QORANA_PACKET_INFO, dwPacketType) == 56, "type at 56");
static_assert(offsetof(QORANA_PACKET_INFO, dwPacketSubType) == 92, "sub-type at 92");
static_assert(offsetof(QORANA_PACKET_INFO, pPacketData) == 100, "data at 100");
static_assert(offsetof(QORANA_PACKET_INFO, dwPacketLen) == 104, "length at 104");
static_assert(sizeof(QORANA_PACKET_INFO) == 128, "128-byte record");
#endif

namespace {

constexpr std::uint8_t kPackCode = 0xBA;
constexpr std::uint8_t kEndCode = 0xB9;
constexpr std::uint8_t kPrivateStream2 = 0xBF;
constexpr std::size_t kPesHead = 6;
constexpr std::size_t kPackBase = 14;

struct Analyzer {
    std::vector<std::uint8_t> bytes;
    std::size_t capacity = 0;
    std::size_t read = 0;  // start of what is not yet analysed
};

Analyzer* From(void* handle) {
    return static_cast<Analyzer*>(handle);
}

bool IsStartCode(const std::uint8_t* p) {
    return p[0] == 0 && p[1] == 0 && p[2] == 1 && p[3] >= kEndCode;
}

// The length of the packet starting at p with n bytes available, or 0 when it is not whole yet.
std::size_t PacketLength(const std::uint8_t* p, std::size_t n) {
    if (p[3] == kEndCode) return 4;
    if (p[3] == kPackCode) {
        if (n < kPackBase) return 0;
        // An MPEG-1 pack header (first bits 0010) is 12 bytes long.
        if ((p[4] & 0xF0) == 0x20) return 12;
        const std::size_t length = kPackBase + (p[13] & 7u);
        return n >= length ? length : 0;
    }
    if (n < kPesHead) return 0;
    const std::size_t length = kPesHead + ((std::size_t{p[4]} << 8) | p[5]);
    return n >= length ? length : 0;
}

bool IsVehicleMeta(const std::uint8_t* p, std::size_t length) {
    const std::size_t body = length - kPesHead;
    return p[3] == kPrivateStream2 && (body == QORANA_VEHICLE_META_SHORT || body == QORANA_VEHICLE_META_LONG);
}

}  // namespace

extern "C" {

void* PACKETPROBE_CALL QORANA_CreateStreamEx(uint32_t bufferSize, uint32_t reserved) {
    if (bufferSize == 0 || reserved != 0) return nullptr;
    try {
        auto* analyzer = new Analyzer;
        analyzer->capacity = bufferSize;
        analyzer->bytes.reserve(bufferSize);  // once, so that input never allocates
        return analyzer;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int PACKETPROBE_CALL QORANA_ClearBuffer(void* handle) {
    if (!handle) return -1;
    From(handle)->bytes.clear();
    From(handle)->read = 0;
    return 0;
}

int PACKETPROBE_CALL QORANA_InputData(void* handle, const uint8_t* data, uint32_t length) {
    if (!handle || (!data && length)) return -1;
    Analyzer& a = *From(handle);
    // What was analysed goes first, so that the space it held can be used again.
    a.bytes.erase(a.bytes.begin(), a.bytes.begin() + static_cast<std::ptrdiff_t>(a.read));
    a.read = 0;
    if (length > a.capacity - a.bytes.size()) return -1;
    try {
        a.bytes.insert(a.bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

int PACKETPROBE_CALL QORANA_GetOnePacketEx(void* handle, QORANA_PACKET_INFO* info) {
    if (!handle || !info) return -1;
    Analyzer& a = *From(handle);
    const std::uint8_t* base = a.bytes.data();
    const std::size_t size = a.bytes.size();
    while (a.read + 4 <= size) {
        const std::uint8_t* p = base + a.read;
        if (!IsStartCode(p)) {
            // Jump to the next 01 byte that could end a start code's prefix.
            const void* one = std::memchr(p + 3, 1, size - a.read - 3);
            a.read =
                one ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(one) - base) - 2 : size - 3;
            continue;
        }
        const std::size_t length = PacketLength(p, size - a.read);
        if (length == 0) return -1;  // kept for the next input
        a.read += length;
        if (!IsVehicleMeta(p, length)) continue;
        std::memset(info, 0, sizeof *info);
        info->dwPacketType = QORANA_PACKET_VEHICLE;
        info->dwPacketSubType = QORANA_SUBTYPE_VEHICLE_META;
        info->pPacketData = p + kPesHead;
        info->dwPacketLen = static_cast<uint32_t>(length - kPesHead);
        return 0;
    }
    return -1;
}

int PACKETPROBE_CALL QORANA_Destroy(void* handle) {
    if (!handle) return -1;
    delete From(handle);
    return 0;
}

}  // extern "C"

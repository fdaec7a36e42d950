/*
 * Builds DER elements from the end of a buffer towards its start, so each length is known by the
 * time it is written. An element's contents go first, then DerWriteHeader puts length and tag in
 * front. The bytes all pass through the room check of DerWriteRaw, except a big number's digits,
 * which DerWriteMpi checks itself. Counts are returned so that callers can add them up into the
 * length of an enclosing element.
 */
#include "Der.h"

#include <cstring>

namespace {

std::size_t Room(const std::uint8_t* p, const std::uint8_t* start) {
    return p > start ? static_cast<std::size_t>(p - start) : 0;
}

}  // namespace

// Picks the shortest form, as DER requires: 100 becomes 64, 200 becomes 81 C8, and 300 becomes 82
// 01 2C.
int DerWriteLength(std::uint8_t** p, std::uint8_t* start, std::size_t length) {
    constexpr std::size_t kShortMax = 0x7F;
    constexpr std::size_t kOneByteMax = 0xFF;
    std::uint8_t bytes[3];
    std::size_t count;
    if (length <= kShortMax) {
        bytes[0] = static_cast<std::uint8_t>(length);
        count = 1;
    } else if (length <= kOneByteMax) {
        bytes[0] = 0x81;
        bytes[1] = static_cast<std::uint8_t>(length);
        count = 2;
    } else if (length <= kDerMaxWriteLength) {
        bytes[0] = 0x82;
        bytes[1] = static_cast<std::uint8_t>(length >> 8);
        bytes[2] = static_cast<std::uint8_t>(length);
        count = 3;
    } else {
        return DER_ERR_BUFFER_TOO_SMALL;
    }
    return DerWriteRaw(p, start, bytes, count);
}

int DerWriteTag(std::uint8_t** p, std::uint8_t* start, std::uint8_t tag) {
    return DerWriteRaw(p, start, &tag, 1);
}

int DerWriteRaw(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* bytes, std::size_t count) {
    if (Room(*p, start) < count) return DER_ERR_BUFFER_TOO_SMALL;
    *p -= count;
    // memmove allows the source to overlap the destination in the same buffer.
    if (count) std::memmove(*p, bytes, count);
    return static_cast<int>(count);
}

// The length is written before the tag because the position moves backwards; in the buffer the tag
// comes first.
int DerWriteHeader(std::uint8_t** p, std::uint8_t* start, std::size_t length, std::uint8_t tag) {
    int a = DerWriteLength(p, start, length);
    if (a < 0) return a;
    int b = DerWriteTag(p, start, tag);
    if (b < 0) return b;
    return a + b;
}

int DerWriteMpi(std::uint8_t** p, std::uint8_t* start, const CRY_MPI* x) {
    std::size_t bytes = MpiByteLength(x);
    // Zero has no significant bytes, but an INTEGER needs at least one content byte.
    if (bytes == 0) bytes = 1;
    if (Room(*p, start) < bytes) return DER_ERR_BUFFER_TOO_SMALL;
    *p -= bytes;
    MpiWriteBinary(x, *p, bytes);
    std::size_t length = bytes;
    // A leading byte of 0x80 or more would read as negative, so a zero byte goes in front: 128
    // becomes 02 02 00 80.
    if (**p & 0x80u) {
        const std::uint8_t zero = 0;
        if (int rc = DerWriteRaw(p, start, &zero, 1); rc < 0) return rc;
        ++length;
    }
    int header = DerWriteHeader(p, start, length, kDerTagInteger);
    return header < 0 ? header : static_cast<int>(length) + header;
}

int DerWriteInt(std::uint8_t** p, std::uint8_t* start, std::uint8_t value) {
    std::uint8_t bytes[2] = {0, value};
    std::size_t count = (value & 0x80u) ? 2 : 1;
    // Takes the last count bytes of the pair: 5 is written as 05 alone, 200 as 00 C8.
    int body = DerWriteRaw(p, start, bytes + 2 - count, count);
    if (body < 0) return body;
    int header = DerWriteHeader(p, start, count, kDerTagInteger);
    return header < 0 ? header : body + header;
}

int DerWriteOctetString(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* bytes, std::size_t count) {
    int body = DerWriteRaw(p, start, bytes, count);
    if (body < 0) return body;
    int header = DerWriteHeader(p, start, count, kDerTagOctetString);
    return header < 0 ? header : body + header;
}

int DerWriteNull(std::uint8_t** p, std::uint8_t* start) {
    return DerWriteHeader(p, start, 0, kDerTagNull);
}

int DerWriteOid(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* oid, std::size_t count) {
    int body = DerWriteRaw(p, start, oid, count);
    if (body < 0) return body;
    int header = DerWriteHeader(p, start, count, kDerTagOid);
    return header < 0 ? header : body + header;
}

int DerWriteAlgorithmId(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* oid, std::size_t count,
                        std::size_t paramsLength) {
    // The length sums parameters and OID element. With a 9-byte OID and no parameters, NULL takes
    // 2 bytes and the OID element 11, so the header is 30 0D and the result 15.
    std::size_t length = paramsLength;
    if (paramsLength == 0) {
        int rc = DerWriteNull(p, start);
        if (rc < 0) return rc;
        length = static_cast<std::size_t>(rc);
    }
    int id = DerWriteOid(p, start, oid, count);
    if (id < 0) return id;
    length += static_cast<std::size_t>(id);
    int header = DerWriteHeader(p, start, length, kDerTagSequence);
    return header < 0 ? header : static_cast<int>(length) + header;
}

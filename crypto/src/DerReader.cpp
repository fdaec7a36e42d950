/*
 * Reads DER elements in place: each reader checks the tag, decodes the length and leaves the
 * cursor after what it consumed. DerReadTag and DerReadLength carry the bounds checks for the
 * others, since a length is reported only if that many bytes remain. Returned data pointers refer
 * to the caller's buffer, which must outlive them.
 */
#include "Der.h"

namespace {

constexpr std::uint8_t kLongForm = 0x80;
constexpr unsigned kMaxLengthBytes = 4;

// A cursor at or past the end gives 0, so the subtraction never wraps to a huge count.
std::size_t Left(const std::uint8_t* cursor, const std::uint8_t* end) {
    return cursor < end ? static_cast<std::size_t>(end - cursor) : 0;
}

}  // namespace

// Below 0x80 the first byte is the length itself; otherwise its low seven bits count the
// big-endian length bytes that follow. 82 01 00 gives count 2 and length 256.
int DerReadLength(const std::uint8_t** cursor, const std::uint8_t* end, std::uint32_t* length) {
    const std::uint8_t* p = *cursor;
    if (Left(p, end) < 1) return DER_ERR_OUT_OF_DATA;
    std::uint32_t value;
    if (*p < kLongForm) {
        value = *p++;
    } else {
        unsigned count = *p & 0x7Fu;
        // A count of 0 is the indefinite form, which DER forbids; more than four bytes would
        // overflow the 32-bit value.
        if (count == 0 || count > kMaxLengthBytes) return DER_ERR_INVALID_LENGTH;
        if (Left(p, end) < 1 + std::size_t{count}) return DER_ERR_OUT_OF_DATA;
        ++p;
        value = 0;
        for (unsigned i = 0; i < count; ++i) value = (value << 8) | *p++;
    }
    *cursor = p;
    // The cursor has already passed the length bytes when this fails, so a caller cannot retry
    // from it.
    if (std::uint64_t{value} > Left(p, end)) return DER_ERR_OUT_OF_DATA;
    *length = value;
    return 0;
}

int DerReadTag(const std::uint8_t** cursor, const std::uint8_t* end, std::uint32_t* length,
               std::uint8_t tag) {
    if (Left(*cursor, end) < 1) return DER_ERR_OUT_OF_DATA;
    if (**cursor != tag) return DER_ERR_UNEXPECTED_TAG;
    ++*cursor;
    return DerReadLength(cursor, end, length);
}

int DerReadBool(const std::uint8_t** cursor, const std::uint8_t* end, std::int32_t* value) {
    std::uint32_t length;
    if (int rc = DerReadTag(cursor, end, &length, kDerTagBoolean)) return rc;
    if (length != 1) return DER_ERR_INVALID_LENGTH;
    *value = **cursor != 0 ? 1 : 0;
    ++*cursor;
    return 0;
}

int DerReadInt(const std::uint8_t** cursor, const std::uint8_t* end, std::int32_t* value) {
    constexpr std::uint32_t kMaxBytes = 4;
    std::uint32_t length;
    if (int rc = DerReadTag(cursor, end, &length, kDerTagInteger)) return rc;
    // A set top bit means a negative number. Refusing it also keeps four bytes within int32: 7F FF
    // FF FF is the largest value accepted.
    if (length == 0 || length > kMaxBytes || (**cursor & 0x80u)) return DER_ERR_INVALID_LENGTH;
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < length; ++i) v = (v << 8) | *(*cursor)++;
    *value = static_cast<std::int32_t>(v);
    return 0;
}

int DerReadBigNum(const std::uint8_t** cursor, const std::uint8_t* end, CRY_MPI* x) {
    std::uint32_t length;
    if (int rc = DerReadTag(cursor, end, &length, kDerTagInteger)) return rc;
    int rc = MpiReadBinary(x, *cursor, length);
    *cursor += length;
    return rc;
}

int DerReadBitString(const std::uint8_t** cursor, const std::uint8_t* end, DerBitString* bits) {
    constexpr std::uint8_t kMaxUnusedBits = 7;
    std::uint32_t length;
    if (int rc = DerReadTag(cursor, end, &length, kDerTagBitString)) return rc;
    if (length == 0) return DER_ERR_OUT_OF_DATA;
    const std::uint8_t* p = *cursor;
    if (*p > kMaxUnusedBits) return DER_ERR_INVALID_LENGTH;
    // The first content byte is the unused-bit count, so the data is one byte shorter than the
    // element.
    bits->length = length - 1;
    bits->unusedBits = *p;
    bits->data = p + 1;
    *cursor = p + length;
    return *cursor == end ? 0 : DER_ERR_LENGTH_MISMATCH;
}

int DerReadBitStringNull(const std::uint8_t** cursor, const std::uint8_t* end, std::uint32_t* length) {
    std::uint32_t total;
    if (int rc = DerReadTag(cursor, end, &total, kDerTagBitString)) return rc;
    // Needs the unused-bit count, which must be 0, and at least one content byte after it.
    if (total < 2 || **cursor != 0) return DER_ERR_INVALID_DATA;
    *length = total - 1;
    ++*cursor;
    return 0;
}

int DerReadAlgorithm(const std::uint8_t** cursor, const std::uint8_t* end, DerItem* algorithm,
                     DerItem* params) {
    std::uint32_t length;
    if (int rc = DerReadTag(cursor, end, &length, kDerTagSequence)) return rc;
    // Inner elements are bounded by the sequence, not by end, so they cannot run into what follows
    // it.
    const std::uint8_t* sequenceEnd = *cursor + length;
    if (Left(*cursor, sequenceEnd) < 1) return DER_ERR_OUT_OF_DATA;
    algorithm->tag = **cursor;
    if (int rc = DerReadTag(cursor, sequenceEnd, &algorithm->length, kDerTagOid)) return rc;
    algorithm->data = *cursor;
    *cursor += algorithm->length;
    if (*cursor == sequenceEnd) {
        *params = DerItem{0, 0, nullptr};
        return 0;
    }
    // The parameters may have any tag; judging it is left to the caller.
    params->tag = **cursor;
    ++*cursor;
    if (int rc = DerReadLength(cursor, sequenceEnd, &params->length)) return rc;
    params->data = *cursor;
    *cursor += params->length;
    return *cursor == sequenceEnd ? 0 : DER_ERR_LENGTH_MISMATCH;
}

int DerReadAlgorithmNull(const std::uint8_t** cursor, const std::uint8_t* end, DerItem* algorithm) {
    DerItem params;
    if (int rc = DerReadAlgorithm(cursor, end, algorithm, &params)) return rc;
    // Tag 0 with length 0 is how DerReadAlgorithm reports absent parameters.
    bool absentOrNull = (params.tag == 0 || params.tag == kDerTagNull) && params.length == 0;
    return absentOrNull ? 0 : DER_ERR_INVALID_DATA;
}

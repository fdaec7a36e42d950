// DER elements: readers that take one element at a time from a buffer in place, and writers
// that build a structure backwards from the end of a buffer.
//
// A reader gets a cursor (the address of a byte pointer) and the end of the region; it moves
// the cursor past what it read and never reads at or past the end. A writer gets its write
// position, which it moves towards the buffer start, and the buffer start, which it never
// passes; it returns the number of bytes written.
#pragma once

#include "Mpi.h"

#include <qorcrypt/CryWipe.h>

#include <cstddef>
#include <cstdint>

constexpr int DER_ERR_OUT_OF_DATA = -96;
constexpr int DER_ERR_UNEXPECTED_TAG = -98;
constexpr int DER_ERR_INVALID_LENGTH = -100;
constexpr int DER_ERR_LENGTH_MISMATCH = -102;
constexpr int DER_ERR_INVALID_DATA = -104;
constexpr int DER_ERR_BUFFER_TOO_SMALL = -108;

constexpr std::uint8_t kDerTagBoolean = 0x01;
constexpr std::uint8_t kDerTagInteger = 0x02;
constexpr std::uint8_t kDerTagBitString = 0x03;
constexpr std::uint8_t kDerTagOctetString = 0x04;
constexpr std::uint8_t kDerTagNull = 0x05;
constexpr std::uint8_t kDerTagOid = 0x06;
constexpr std::uint8_t kDerTagSequence = 0x30;

// Largest length the writer has a form for.
constexpr std::size_t kDerMaxWriteLength = 0xFFFF;

struct DerItem {
    std::uint32_t tag;
    std::uint32_t length;
    const std::uint8_t* data;
};

struct DerBitString {
    std::uint32_t length;  // content bytes after the unused-bit count
    std::uint8_t unusedBits;
    const std::uint8_t* data;
};

int DerReadLength(const std::uint8_t** cursor, const std::uint8_t* end, std::uint32_t* length);
// Neither an empty region nor a wrong tag moves the cursor.
int DerReadTag(const std::uint8_t** cursor, const std::uint8_t* end, std::uint32_t* length, std::uint8_t tag);
int DerReadBool(const std::uint8_t** cursor, const std::uint8_t* end, std::int32_t* value);
// A non-negative integer of one to four content bytes.
int DerReadInt(const std::uint8_t** cursor, const std::uint8_t* end, std::int32_t* value);
int DerReadBigNum(const std::uint8_t** cursor, const std::uint8_t* end, CRY_MPI* x);
// The element must end exactly at end.
int DerReadBitString(const std::uint8_t** cursor, const std::uint8_t* end, DerBitString* bits);
// Leaves the cursor on the bit string's contents; length receives their count.
int DerReadBitStringNull(const std::uint8_t** cursor, const std::uint8_t* end, std::uint32_t* length);
int DerReadAlgorithm(const std::uint8_t** cursor, const std::uint8_t* end, DerItem* algorithm,
                     DerItem* params);
// The same with parameters absent or NULL.
int DerReadAlgorithmNull(const std::uint8_t** cursor, const std::uint8_t* end, DerItem* algorithm);

inline void ZeroBytes(void* p, std::size_t count) {
    CryWipe(p, count);
}

int DerWriteLength(std::uint8_t** p, std::uint8_t* start, std::size_t length);
int DerWriteTag(std::uint8_t** p, std::uint8_t* start, std::uint8_t tag);
int DerWriteRaw(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* bytes, std::size_t count);
// A non-negative big number; zero is written as one zero byte.
int DerWriteMpi(std::uint8_t** p, std::uint8_t* start, const CRY_MPI* x);
int DerWriteInt(std::uint8_t** p, std::uint8_t* start, std::uint8_t value);
int DerWriteOctetString(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* bytes, std::size_t count);
int DerWriteNull(std::uint8_t** p, std::uint8_t* start);
int DerWriteOid(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* oid, std::size_t count);
// SEQUENCE { OID, parameters }; NULL parameters when paramsLength is 0, otherwise the
// paramsLength bytes already written in front of *p are taken as the parameters.
int DerWriteAlgorithmId(std::uint8_t** p, std::uint8_t* start, const std::uint8_t* oid, std::size_t count,
                        std::size_t paramsLength);
// Length and tag in front of the length bytes already written.
int DerWriteHeader(std::uint8_t** p, std::uint8_t* start, std::size_t length, std::uint8_t tag);

// Hand-built program-stream pieces, written from the MPEG-2 systems layout.
#pragma once

#include "TestSupport.h"

namespace sctest {

// Pack header; with frameNumber, 6 stuffing bytes carry it big-endian at bytes 16-19.
inline ByteVec PackHeader(bool withFrameNumber = false, std::uint32_t frameNumber = 0) {
    // The low three bits of byte 13 give the number of stuffing bytes; 0xF8 means none, so the
    // plain header is 14 bytes long and the numbered one 20.
    ByteVec p = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0, 0, 3, 0xF8};
    if (withFrameNumber) {
        p[13] = 0xF8 | 6;
        ByteVec stuff = {0xFF,
                         0xFF,
                         std::uint8_t(frameNumber >> 24),
                         std::uint8_t(frameNumber >> 16),
                         std::uint8_t(frameNumber >> 8),
                         std::uint8_t(frameNumber)};
        Append(p, stuff);
    }
    return p;
}

struct PsmStream {
    std::uint8_t type;
    std::uint8_t id;
    ByteVec descriptors;
};

// The map length counts two version bytes, two 2-byte length fields, both lists and the 4-byte
// CRC. One stream without descriptors and no program info gives 6 + 0 + 4 + 4 = 14, a unit of 20
// bytes.
inline ByteVec StreamMap(const ByteVec& programInfo, const std::vector<PsmStream>& streams) {
    ByteVec es;
    for (const auto& s : streams) {
        es.push_back(s.type);
        es.push_back(s.id);
        es.push_back(std::uint8_t(s.descriptors.size() >> 8));
        es.push_back(std::uint8_t(s.descriptors.size()));
        Append(es, s.descriptors);
    }
    std::size_t length = 6 + programInfo.size() + es.size() + 4;  // after the length field
    ByteVec m = {0,
                 0,
                 1,
                 0xBC,
                 std::uint8_t(length >> 8),
                 std::uint8_t(length),
                 0x80,
                 0x01,
                 std::uint8_t(programInfo.size() >> 8),
                 std::uint8_t(programInfo.size())};
    Append(m, programInfo);
    m.push_back(std::uint8_t(es.size() >> 8));
    m.push_back(std::uint8_t(es.size()));
    Append(m, es);
    Append(m, ByteVec{0, 0, 0, 0});  // CRC, not checked
    return m;
}

// Spreads the 33 bits as 3, 15 and 15, each group closed by a marker bit of 1. 90000 becomes 0x21
// 0x00 0x05 0xBF 0x21: 2 x 32768 + 0xBF x 128 + 16.
inline ByteVec PtsBytes(std::uint64_t pts90k) {
    return {std::uint8_t(0x21 | ((pts90k >> 29) & 0x0E)), std::uint8_t(pts90k >> 22),
            std::uint8_t(((pts90k >> 14) & 0xFE) | 1), std::uint8_t(pts90k >> 7),
            std::uint8_t(((pts90k << 1) & 0xFE) | 1)};
}

// PES packet: byte 6 flags (0x80 marker plus scrambling and priority), optional PTS, one
// stuffing byte (the frame-boundary byte of the descriptor framing) when given.
inline ByteVec Pes(std::uint8_t id, const ByteVec& payload, std::int64_t pts90k = -1,
                   std::uint8_t flags6 = 0x80, int lastStuffing = -1) {
    // A negative argument leaves its field out, so a PTS of 0 and a stuffing byte of 0 can still
    // be written.
    ByteVec header;
    if (pts90k >= 0) Append(header, PtsBytes(std::uint64_t(pts90k)));
    if (lastStuffing >= 0) header.push_back(std::uint8_t(lastStuffing));
    // The 3 covers the two flag bytes and the header length byte. 160 audio bytes with a PTS give
    // 3 + 5 + 160 = 168. The sum must stay within 65535, as only 16 bits are written.
    std::size_t length = 3 + header.size() + payload.size();
    ByteVec p = {0,
                 0,
                 1,
                 id,
                 std::uint8_t(length >> 8),
                 std::uint8_t(length),
                 flags6,
                 std::uint8_t(pts90k >= 0 ? 0x80 : 0),
                 std::uint8_t(header.size())};
    Append(p, header);
    Append(p, payload);
    return p;
}

// A 40-byte media header with little-endian 16-bit fields at 8, 10 and 12; the bytes not set here
// stay 0.
inline ByteVec ImrqHeader(std::uint16_t system, std::uint16_t video, std::uint16_t audio = 0) {
    ByteVec h(40, 0);
    h[0] = 'I';
    h[1] = 'M';
    h[2] = 'R';
    h[3] = 'Q';
    h[8] = std::uint8_t(system);
    h[9] = std::uint8_t(system >> 8);
    h[10] = std::uint8_t(video);
    h[11] = std::uint8_t(video >> 8);
    h[12] = std::uint8_t(audio);
    h[13] = std::uint8_t(audio >> 8);
    return h;
}

}  // namespace sctest

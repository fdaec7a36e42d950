// What the multiplexer tests share: a collector of output records and readers of the program
// and transport streams written from the MPEG-2 systems layout.
#pragma once

#include "TestSupport.h"

#include "common/RemuxerCodes.h"
#include "session/RemuxerFrameInfo.h"

#include <streamconv/Remuxer.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sctest {

struct OutRecord {
    std::uint32_t type = 0;
    ByteVec data;
};

struct OutCollector {
    std::vector<OutRecord> records;
    static void OnRecord(const RemuxerOutputRecord* r, void* user) {
        static_cast<OutCollector*>(user)->records.push_back(
            {r->nType, ByteVec(r->pData, r->pData + r->nLength)});
    }
    ByteVec Joined(bool withHeader = true) const {
        ByteVec all;
        for (const auto& r : records)
            if (withHeader || r.type != REMUXER_OUTPUT_HEADER) Append(all, r.data);
        return all;
    }
};

inline ByteVec ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return ByteVec((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A frame description with a fixed picture size, 40 ms interval and the date 2018-03-15
// 11:22:45.357.
inline streamconv::RemuxerFrameInfo DescribedFrame(std::uint32_t type, std::uint32_t ts, std::uint32_t number,
                                                   std::uint32_t width, std::uint32_t height) {
    streamconv::RemuxerFrameInfo info;
    info.frameType = type;
    info.timeStamp = ts;
    info.frameNumber = number;
    info.width = width;
    info.height = height;
    info.frameInterval = 40.0f;
    info.year = 2018;
    info.month = 3;
    info.day = 15;
    info.hour = 11;
    info.minute = 22;
    info.second = 45;
    info.millisecond = 357;
    return info;
}

inline ByteVec StartCode(const ByteVec& nal) {
    return Cat({{0, 0, 0, 1}, nal});
}

// A slice NAL with a readable header behind a 4-byte start code, padded without zero bytes.
inline ByteVec Slice(std::uint32_t nalType, std::uint32_t sliceType, std::size_t size) {
    ByteVec s = StartCode(H264Slice(nalType, sliceType));
    for (std::size_t i = s.size(); i < size; ++i) s.push_back(std::uint8_t(0x40 + i % 61));
    return s;
}

// An H.264 key frame of parameter sets and one IDR slice.
inline ByteVec KeyFrame(std::size_t sliceSize) {
    return Cat({StartCode(H264Sps(22, 18, true, 0, 0)), StartCode({0x68, 0xCE, 0x3C, 0x80}),
                Slice(5, 7, sliceSize)});
}

inline std::uint32_t Le16At(const ByteVec& b, std::size_t at) {
    return b[at] | (std::uint32_t(b[at + 1]) << 8);
}
inline std::uint32_t Le32At(const ByteVec& b, std::size_t at) {
    return Le16At(b, at) | (Le16At(b, at + 2) << 16);
}
inline std::uint32_t Be16At(const ByteVec& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 8) | b[at + 1];
}
inline std::uint32_t Be32At(const ByteVec& b, std::size_t at) {
    return (Be16At(b, at) << 16) | Be16At(b, at + 2);
}

// The 33-bit value of a PTS field.
inline std::uint64_t PtsAt(const ByteVec& b, std::size_t at) {
    return (std::uint64_t((b[at] >> 1) & 7) << 30) | (std::uint64_t(b[at + 1]) << 22) |
           (std::uint64_t(b[at + 2] >> 1) << 15) | (std::uint64_t(b[at + 3]) << 7) | (b[at + 4] >> 1);
}

// One PES packet of a program stream or reassembled from transport packets.
struct PesView {
    std::uint8_t streamId = 0;
    std::uint32_t packetLength = 0;  // the header's length field
    std::uint8_t flags6 = 0;
    bool hasPts = false;
    std::uint64_t pts = 0;
    ByteVec stuffing;  // bytes after the PTS inside the header
    ByteVec payload;
};

inline PesView ReadPes(const ByteVec& b) {
    PesView v;
    v.streamId = b[3];
    v.packetLength = Be16At(b, 4);
    v.flags6 = b[6];
    v.hasPts = (b[7] & 0x80) != 0;
    std::size_t headerEnd = 9 + b[8];
    std::size_t at = 9;
    if (v.hasPts) {
        v.pts = PtsAt(b, 9);
        at += 5;
    }
    v.stuffing.assign(b.begin() + long(at), b.begin() + long(headerEnd));
    v.payload.assign(b.begin() + long(headerEnd), b.end());
    return v;
}

// Splits a program stream into its packs, system headers, maps and PES packets.
struct PsUnit {
    std::uint8_t code = 0;
    ByteVec bytes;
};
inline std::vector<PsUnit> SplitProgramStream(const ByteVec& ps) {
    std::vector<PsUnit> units;
    std::size_t at = 0;
    while (at + 4 <= ps.size() && ps[at] == 0 && ps[at + 1] == 0 && ps[at + 2] == 1) {
        std::uint8_t code = ps[at + 3];
        std::size_t size = code == 0xBA ? 14 + (ps[at + 13] & 7) : 6 + Be16At(ps, at + 4);
        if (at + size > ps.size()) break;
        units.push_back({code, ByteVec(ps.begin() + long(at), ps.begin() + long(at + size))});
        at += size;
    }
    return units;
}

// One transport packet taken apart.
struct TsView {
    std::uint32_t pid = 0;
    bool unitStart = false;
    std::uint32_t counter = 0;
    bool hasAdaptation = false;
    ByteVec adaptation;  // after the length byte
    ByteVec payload;
};

inline std::vector<TsView> SplitTransportStream(const ByteVec& ts) {
    std::vector<TsView> out;
    for (std::size_t at = 0; at + 188 <= ts.size(); at += 188) {
        const std::uint8_t* p = ts.data() + at;
        TsView v;
        v.pid = ((p[1] & 0x1F) << 8) | p[2];
        v.unitStart = (p[1] & 0x40) != 0;
        v.counter = p[3] & 15;
        v.hasAdaptation = (p[3] & 0x20) != 0;
        std::size_t payloadAt = 4;
        if (v.hasAdaptation) {
            v.adaptation.assign(p + 5, p + 5 + p[4]);
            payloadAt = 5 + p[4];
        }
        v.payload.assign(p + payloadAt, p + 188);
        out.push_back(v);
    }
    return out;
}

// The PES packets of one PID, each with the packets that carried it.
struct TsPes {
    ByteVec bytes;
    std::vector<TsView> packets;
};
inline std::vector<TsPes> CollectPes(const std::vector<TsView>& packets, std::uint32_t pid) {
    std::vector<TsPes> out;
    for (const auto& p : packets) {
        if (p.pid != pid) continue;
        if (p.unitStart) out.emplace_back();
        if (out.empty()) continue;
        Append(out.back().bytes, p.payload);
        out.back().packets.push_back(p);
    }
    return out;
}

// CRC of MPEG-2 sections, computed bit by bit.
inline std::uint32_t SectionCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= std::uint32_t(p[i]) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

}  // namespace sctest

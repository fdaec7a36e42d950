// Program-stream pieces built by hand for the recording tests, independently of the library:
// pack headers carrying a frame number, a stream map with the time descriptor, video packets with
// a time stamp, and vehicle-metadata packets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rectest {

using Bytes = std::vector<std::uint8_t>;

struct Clock {
    unsigned year, month, day, hour, minute, second;
};

inline void Put32Le(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint32_t Get32Le(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

inline void Append(Bytes& to, const Bytes& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// A 20-byte pack header whose six stuffing bytes end in the frame number.
inline Bytes Pack(std::uint32_t frameNo) {
    Bytes b = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0, 0, 3, 0xF8 | 6, 0xFF, 0xFF};
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(frameNo >> (8 * i)));
    return b;
}

// A stream map whose only descriptor is the absolute time.
inline Bytes Map(const Clock& c) {
    const unsigned ms = 0;
    Bytes d = {0x40,
               10,
               0,
               0,
               0,
               0,
               static_cast<std::uint8_t>(c.year - 2000),
               static_cast<std::uint8_t>(c.month << 4 | c.day >> 1),
               static_cast<std::uint8_t>((c.day & 1) << 7 | c.hour << 2 | c.minute >> 4),
               static_cast<std::uint8_t>((c.minute & 0xF) << 4 | c.second >> 2),
               static_cast<std::uint8_t>((c.second & 3) << 6 | ms >> 5),
               static_cast<std::uint8_t>((ms & 0x1F) << 3)};
    const std::size_t length = 2 + 2 + d.size() + 2 + 4;  // after the length field
    Bytes b = {0,
               0,
               1,
               0xBC,
               static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length),
               0xE0,
               0xFF,
               0,
               static_cast<std::uint8_t>(d.size())};
    Append(b, d);
    Append(b, {0, 0, 0, 0, 0, 0});
    return b;
}

inline Bytes VideoPes(unsigned stream, std::uint32_t ms, std::size_t payload) {
    const std::uint64_t pts = std::uint64_t{ms} * 90;
    const std::size_t length = 3 + 5 + payload;
    Bytes b = {0,
               0,
               1,
               static_cast<std::uint8_t>(0xE0 + stream),
               static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length),
               0x80,
               0x80,
               5,
               static_cast<std::uint8_t>(0x21 | ((pts >> 29) & 0x0E)),
               static_cast<std::uint8_t>(pts >> 22),
               static_cast<std::uint8_t>(((pts >> 14) & 0xFE) | 1),
               static_cast<std::uint8_t>(pts >> 7),
               static_cast<std::uint8_t>(((pts << 1) & 0xFE) | 1)};
    b.resize(b.size() + payload, 0x5A);
    return b;
}

// A vehicle-metadata packet: private stream 2 with a body of bodySize bytes.
inline Bytes MetaPacket(std::size_t bodySize, std::uint8_t channel, const Clock& c,
                        std::uint8_t fill = 0x11) {
    Bytes body(bodySize, fill);
    body[16] = channel;
    const std::uint32_t words[] = {c.year, c.month, c.day, c.hour, c.minute, c.second};
    for (int i = 0; i < 6; ++i) Put32Le(body, 160 + 4 * i, words[i]);
    Bytes b = {0, 0, 1, 0xBF, static_cast<std::uint8_t>(bodySize >> 8), static_cast<std::uint8_t>(bodySize)};
    Append(b, body);
    return b;
}

// A key-frame piece as a device sends it: pack, map, video packet.
inline Bytes KeyFrame(std::uint32_t frameNo, const Clock& c, unsigned stream, std::uint32_t ms,
                      std::size_t payload) {
    Bytes b = Pack(frameNo);
    Append(b, Map(c));
    Append(b, VideoPes(stream, ms, payload));
    return b;
}

inline Bytes MediaHeader() {
    Bytes h(40, 0);
    h[0] = 'Z';
    h[1] = 'N';
    return h;
}

// A file name in a folder of the system's temporary folder, made when missing.
inline std::string TempPath(const std::string& folder, const std::string& leaf) {
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    return (dir / leaf).string();
}

inline Bytes ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
inline void WriteFile(const std::string& name, const Bytes& b) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace rectest

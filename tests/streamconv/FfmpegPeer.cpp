/*
 * Runs the FFmpeg tools through the shell and turns ffprobe's text dump into packets that tests
 * can compare. ProbePackets sends the dump to a file beside the input and parses it line by line;
 * the last two functions even out byte differences that must not count in a comparison.
 */
#if STREAMCONV_HAVE_FFMPEG
#include "FfmpegPeer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace sctest {

bool RunCommand(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

ByteVec ReadFileBytes(const std::string& path) {
    // A file that cannot be opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return ByteVec((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string MakeTempDir(const std::string& tag) {
    static int counter = 0;
    // The random number separates test processes, the counter separates calls within one.
    auto dir = std::filesystem::temp_directory_path() /
               ("streamconv-" + tag + "-" + std::to_string(std::random_device{}()) + "-" +
                std::to_string(++counter));
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::vector<ProbedPacket> ProbePackets(const std::string& file, const std::string& stream) {
    // The stream name is part of the file name, so video and audio dumps of one input do not
    // overwrite each other.
    std::string out = file + "." + stream + ".probe";
    std::vector<ProbedPacket> packets;
    if (!RunCommand("ffprobe -v error -select_streams " + stream + " -show_packets -show_data '" + file +
                    "' > '" + out + "'"))
        return packets;
    std::ifstream in(out);
    std::string line;
    bool inData = false;
    // "[PACKET]" has to come first, because the other branches write to the last packet. The "="
    // in "pts=" keeps "pts_time=" from matching.
    while (std::getline(in, line)) {
        if (line == "[PACKET]") {
            packets.emplace_back();
            inData = false;
        } else if (line.rfind("pts=", 0) == 0) {
            packets.back().pts = std::atoll(line.c_str() + 4);
        } else if (line.rfind("flags=", 0) == 0) {
            packets.back().key = line.size() > 6 && line[6] == 'K';
        } else if (line == "data=") {
            inData = true;
        } else if (inData && line.size() > 10 && line[8] == ':') {
            // "00000000: 0000 0001 09f0 ...  text": hex groups up to the double blank.
            std::string hex = line.substr(10, line.find("  ", 10) - 10);
            std::string digits;
            for (char c : hex)
                if (c != ' ') digits += c;
            // Takes two digits a byte: "0001" becomes 0x00, 0x01.
            for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
                packets.back().data.push_back(std::uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
        } else {
            inData = false;
        }
    }
    return packets;
}

ByteVec BlankFrameNumbers(ByteVec ps) {
    // A length of 6 in the low bits of byte 13 means six stuffing bytes at 14 to 19, 20 bytes in
    // all; the last four are overwritten with 0xFF.
    for (std::size_t i = 0; i + 20 <= ps.size(); ++i)
        if (ps[i] == 0 && ps[i + 1] == 0 && ps[i + 2] == 1 && ps[i + 3] == 0xBA && (ps[i + 13] & 7) == 6)
            std::fill(ps.begin() + long(i) + 16, ps.begin() + long(i) + 20, 0xFF);
    return ps;
}

ByteVec ShortStartCodes(const ByteVec& f) {
    ByteVec out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Drops one zero for each long start code; 00 00 00 00 01 therefore becomes 00 00 00 01.
        if (i + 3 < f.size() && f[i] == 0 && f[i + 1] == 0 && f[i + 2] == 0 && f[i + 3] == 1) continue;
        out.push_back(f[i]);
    }
    return out;
}

}  // namespace sctest

#endif

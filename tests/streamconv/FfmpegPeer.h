// FFmpeg as a peer of the Linux tests: it writes streams and ffprobe reports their packets.
#pragma once

#include "TestSupport.h"

#include <string>
#include <vector>

namespace sctest {

struct ProbedPacket {
    long long pts = 0;  // 90 kHz
    bool key = false;
    ByteVec data;
};

// Runs a shell command; true when it exits with 0.
bool RunCommand(const std::string& command);
ByteVec ReadFileBytes(const std::string& path);
// A fresh folder under the system's temporary folder.
std::string MakeTempDir(const std::string& tag);
// The packets of one stream ("v" or "a") as ffprobe demultiplexes them, with their bytes.
std::vector<ProbedPacket> ProbePackets(const std::string& file, const std::string& stream);
// FFmpeg takes a pack header's frame number that contains 00 00 01 for a start code; the numbers
// are blanked in its copy of a program stream.
ByteVec BlankFrameNumbers(ByteVec ps);
// 00 00 00 01 becomes 00 00 01, so that frames compare whatever start-code form they use.
ByteVec ShortStartCodes(const ByteVec& frame);

}  // namespace sctest

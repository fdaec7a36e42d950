// The device side of searches: which commands are searches, and the result frames a test
// scripts as SimScript::stream, built here byte by byte from the frame table.
#pragma once

#include "SimWire.h"

#include <cstdint>
#include <vector>

namespace simdev {

constexpr std::uint32_t kSearchProgress = 25;
constexpr std::uint32_t kSearchEnd = 26;
constexpr std::uint32_t kSearchData = 27;
constexpr std::uint32_t kCmdMetaSearch = 0x121019;

bool IsSearchCommand(std::uint32_t command);
// The metadata search: each data frame waits for the client's flow-control message.
bool IsFlowControlled(std::uint32_t command);

// [u32 length][u32 type], and for data frames [u32 count] and the records as given.
Bytes SearchFrame(std::uint32_t type);
Bytes SearchDataFrame(std::uint32_t count, const Bytes& records);
// Records in frames of perFrame, then the end frame.
std::vector<Bytes> SearchFrames(const std::vector<Bytes>& records, std::size_t perFrame);

}  // namespace simdev

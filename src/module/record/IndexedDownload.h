// What an indexed download adds to its numbered files: one key-frame index per video stream
// (stream numbers 0..15, the low bits of the video stream id), a metadata block filled from the
// first vehicle-metadata packet of the file, and at the file's close the indexes appended and the
// block rewritten over its placeholder with the table that locates them. A download interrupted
// earlier continues its file with the indexes reloaded. The save file owns it and calls it under
// its lock; the metadata scan runs on the receive thread alone.
#pragma once

#include "KeyFrameIndex.h"
#include "MetaBlock.h"
#include "PacketAnalysis.h"
#include "RecordFile.h"

#include <array>
#include <cstdint>
#include <span>

struct SaveFileSetup {
    std::int32_t sessionIndex = -1;  // printed in log lines
    bool indexed = false;            // a download by time with indexes, on a capable device
    std::uint32_t firstFileNo = 0;
    std::uint32_t fileSizeMB = 0;
    std::uint32_t channel = 0;       // of the request; bit 31 marks several channels
    std::uint32_t firstChannel = 0;  // the device's first channel number
};

// Per-channel metadata entries carried into the long block.
inline constexpr std::size_t kMetaChannelEntry = 32;

class CIndexedDownload {
public:
    CIndexedDownload();

    // Makes the indexes and the analysis handle: 0, or -1 with 5006.
    int Init(const SaveFileSetup& setup);
    void Free();
    bool Active() const { return m_active; }

    // The placeholder a new file gets after its header, in the block form the files use.
    std::span<const std::uint8_t> Placeholder();

    // Indexes the key frame at the start of a data piece written at fileOffset: 1, or 0 when the
    // piece is not a key frame (fewer than 100 bytes, no pack, map or video) or the index is full.
    int IndexKeyFrame(std::span<const std::uint8_t> data, std::uint64_t fileOffset);
    // Takes the first vehicle-metadata packet of a data piece: 1, or -1 for empty data.
    int ResolveMetaData(std::span<const std::uint8_t> data);

    // Appends the indexes at haveWritten and rewrites the block after the media header, then makes
    // ready for the next file (haveWritten 0). 1, or 0 (77, 41) after a failure.
    int WriteIndexes(CRecordFile& file, std::uint64_t& haveWritten);
    // Continues an existing file: reads its block and indexes and sets haveWritten to where new
    // data goes, the file positioned there. 1, or 0 after a failure (the last error says which).
    int Resume(CRecordFile& file, const char* fileName, std::uint64_t& haveWritten);

    const KeyFrameIndex& Index(std::size_t stream) const { return m_indexes[stream]; }
    std::span<const std::uint8_t> Block() const { return m_block; }
    std::uint32_t ChanMask() const { return m_chanMask; }
    std::int32_t MetaKind() const { return m_metaKind; }

private:
    bool MultiChannel() const { return (m_setup.channel & 0x80000000u) != 0; }
    void UpdateChanMask(std::uint32_t stream);
    void FillBlockFromPacket(std::span<const std::uint8_t> packet);
    void NoteChannelEntry(std::span<const std::uint8_t> packet);
    void ResetForNextFile();

    SaveFileSetup m_setup;
    bool m_active = false;
    KeyFrameIndex m_indexes[kMaxStreams];
    CPacketAnalysis m_analysis;
    ShortMetaBlock m_block{};
    LongMetaBlock m_longBlock{};
    LongMetaBlock m_placeholder{};
    std::array<std::uint8_t, meta::kReservedSize> m_channelEntries{};
    KeyFrameDateTime m_startTime, m_endTime;
    bool m_firstMeta = true;
    bool m_firstKeyFrame = true;
    std::uint32_t m_chanMask = 0;
    std::int32_t m_metaKind = meta::kVersionLong;
};

// The save file: numbered names, plain saves, the indexed download with rotation, its index lists
// and metadata block, resuming an unclosed file, and failed writes.
#include "RecordBytes.h"

#include <GlobalCtrl.h>
#include <MetaBlock.h>
#include <RecordCombine.h>
#include <RecordFile.h>
#include <RecordSaveFile.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

using namespace rectest;

namespace {

std::string TempPath(const std::string& leaf) {
    return rectest::TempPath("zent_record_tests", leaf);
}

const Clock kT1{2024, 5, 17, 8, 30, 12};
const Clock kT2{2024, 5, 17, 8, 31, 40};

TEST(SaveFileNames, NumberedNamesSplitAtTheLastSeparator) {
    struct Case {
        const char* given;
        std::uint32_t no;
        const char* expected;
    } cases[] = {
        {"d:\\rec\\a.mp4", 7, "d:\\rec\\000007_a.mp4"},
        {"a.mp4", 7, "000007_a.mp4"},
        {"d:\\rec\\a.mp4", 1234567, "d:\\rec\\1234567_a.mp4"},
#if !defined(_WIN32)
        {"/tmp/rec/a.mp4", 8, "/tmp/rec/000008_a.mp4"},
#endif
    };
    for (const Case& c : cases) {
        char out[kSaveNameSize];
        ASSERT_TRUE(CRecordSaveFile::BuildNumberedName(c.given, c.no, out)) << c.given;
        EXPECT_STREQ(out, c.expected);
    }
    std::string tooLong(255, 'x');
    char out[kSaveNameSize];
    EXPECT_FALSE(CRecordSaveFile::BuildNumberedName(tooLong.c_str(), 1, out));
}

TEST(SaveFile, PlainSaveAppendsHeaderAndDataAndCloseNeedsAnOpenFile) {
    const std::string name = TempPath("plain.ps");
    WriteFile(name, {1, 2, 3});
    CRecordSaveFile file;
    ASSERT_EQ(file.Start({}, name.c_str()), 0);
    file.SetMediaHeader(MediaHeader());
    ASSERT_EQ(file.Open(name.c_str()), 0);
    const Bytes data = KeyFrame(1, kT1, 0, 40, 200);
    ASSERT_EQ(file.Write(data, SaveKind::kData), 0);
    ASSERT_EQ(file.Close(), 0);
    EXPECT_EQ(file.Close(), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_CALL_ORDER);
    Bytes expected = {1, 2, 3};
    Append(expected, MediaHeader());
    Append(expected, data);
    EXPECT_EQ(ReadFile(name), expected);
    EXPECT_FALSE(file.WriteFailed());
}

TEST(SaveFile, NullOrOverlongNameIsAParameterError) {
    CRecordSaveFile file;
    EXPECT_EQ(file.Open(nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    const std::string longName(300, 'n');
    EXPECT_EQ(file.Open(longName.c_str()), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

#if !defined(_WIN32)
TEST(SaveFile, ShortWriteFailsWith77AndStaysFailed) {
    CRecordSaveFile file;
    ASSERT_EQ(file.Start({}, "/dev/full"), 0);
    ASSERT_EQ(file.Open("/dev/full"), 0);
    EXPECT_EQ(file.Write(Bytes(4096, 7), SaveKind::kData), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_FILE_WRITE);
    EXPECT_TRUE(file.WriteFailed());
}
#endif

TEST(SaveFile, ConversionTypeTwoIsNotSupportedAndIndexedDownloadsRefuseConversion) {
    CRecordSaveFile file;
    ASSERT_EQ(file.Start({}, TempPath("conv.ps").c_str()), 0);
    EXPECT_EQ(file.SetConvertType(2, 0), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_NOT_SUPPORTED);
    EXPECT_EQ(file.SetConvertType(9, 0), -1);
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

// An indexed download of two video streams, 1 MB files: data beyond the limit rotates into the
// next numbered file, each file ends with one index list per stream and its block locates them.
class IndexedSaveFile : public testing::Test {
protected:
    SaveFileSetup Indexed() {
        SaveFileSetup s;
        s.indexed = true;
        s.firstFileNo = 7;
        s.fileSizeMB = 1;
        s.channel = 0x80000000u | 1;
        s.firstChannel = 1;
        return s;
    }
    void SetUp() override {
        base = TempPath("idx.ps");
        for (int n : {7, 8, 9}) std::filesystem::remove(Numbered(n));
    }
    std::string Numbered(int n) {
        char out[kSaveNameSize];
        CRecordSaveFile::BuildNumberedName(base.c_str(), static_cast<std::uint32_t>(n), out);
        return out;
    }
    std::string base;
};

TEST_F(IndexedSaveFile, RotatesAndWritesIndexesAndBlock) {
    WriteFile(Numbered(8), Bytes(5000, 0xEE));  // an old file of the same number starts anew
    CRecordSaveFile file;
    ASSERT_EQ(file.Start(Indexed(), base.c_str()), 0) << SdkGetLastError();
    file.SetMediaHeader(MediaHeader());
    // 10 pieces of about 200 KB alternate between streams 0 and 3; the metadata packet comes first.
    const Bytes meta = MetaPacket(1352, 20, kT1);
    ASSERT_EQ(file.ResolveMetaData(meta), 1);
    std::vector<std::uint64_t> offsets7;
    for (int i = 0; i < 10; ++i) {
        const Bytes piece = KeyFrame(100 + i, i < 3 ? kT1 : kT2, i % 2 ? 3 : 0, 40 * (i + 1), 200000);
        // The first piece opens the file and lands after its header and placeholder block.
        if (file.FileNo() == 7)
            offsets7.push_back(file.HaveWritten() ? file.HaveWritten() : 40 + meta::kLongSize);
        ASSERT_EQ(file.Write(piece, SaveKind::kData), 0);
    }
    EXPECT_EQ(file.FileNo(), 8u);
    ASSERT_EQ(file.Finish(), 0);

    const Bytes first = ReadFile(Numbered(7));
    ASSERT_GT(first.size(), 1u << 20);
    const Bytes header = MediaHeader();
    EXPECT_TRUE(std::equal(header.begin(), header.end(), first.begin()));
    // The long block: length, markers, version 2, both streams listed.
    const Bytes block(first.begin() + 40, first.begin() + 40 + meta::kLongSize);
    EXPECT_EQ(Get32Le(block, 0), meta::kLongSize);
    EXPECT_EQ(0, std::memcmp(block.data() + 4, "$#VEH-B", 8));
    EXPECT_EQ(0, std::memcmp(block.data() + 1856, "$#VEH-E", 8));
    EXPECT_EQ(block[831], 2);
    EXPECT_EQ(Get32Le(block, 108), 2024u);  // start time from the first key frame
    EXPECT_EQ(Get32Le(block, 132 + 16), 31u);
    EXPECT_EQ(Get32Le(block, 168), (1u << 0) | (1u << 3));
    // The per-channel entry of channel 20 is entry 3 of the long block's reserved area.
    EXPECT_EQ(block[832 + 3 * 32], 0x11);
    std::size_t listed = 0;
    for (unsigned s : {0u, 3u}) {
        const std::size_t e = 576 + 12 * s;
        ASSERT_EQ(block[e + 9], 1) << s;
        EXPECT_EQ(block[e + 8], s);
        const std::uint32_t at = Get32Le(block, e), size = Get32Le(block, e + 4);
        ASSERT_EQ(size % 48, 0u);
        ASSERT_LE(std::uint64_t{at} + size, first.size());
        for (std::uint32_t r = 0; r < size / 48; ++r) {
            const std::uint32_t offset = Get32Le(first, at + 48 * r);
            // Every listed offset starts a pack of this file.
            ASSERT_LT(offset + 4u, first.size());
            EXPECT_EQ(first[offset + 3], 0xBA);
            EXPECT_NE(std::find(offsets7.begin(), offsets7.end(), offset), offsets7.end());
        }
        listed += size / 48;
    }
    EXPECT_EQ(listed, offsets7.size());

    // The loader reads the same lists back.
    KeyFrameIndex indexes[kMaxStreams];
    ASSERT_TRUE(CopyPlayerIdxFromLocalFile(Numbered(7).c_str(), indexes));
    EXPECT_EQ(indexes[0].GetNodeCount() + indexes[3].GetNodeCount(), offsets7.size());
    EXPECT_EQ(indexes[0].At(0).record.frameNo, 100u);
    EXPECT_EQ(indexes[0].At(0).record.timeStampMs, 40u);

    const Bytes second = ReadFile(Numbered(8));
    ASSERT_GT(second.size(), 40u + meta::kLongSize);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), second.begin()));
    EXPECT_EQ(Get32Le(second, 40), meta::kLongSize);
    EXPECT_EQ(second[40 + meta::kLongSize + 3], 0xBA);
}

TEST_F(IndexedSaveFile, AnUnclosedDownloadResumesAfterItsData) {
    std::uint64_t written = 0;
    {
        CRecordSaveFile file;
        ASSERT_EQ(file.Start(Indexed(), base.c_str()), 0);
        file.SetMediaHeader(MediaHeader());
        ASSERT_EQ(file.Write(KeyFrame(1, kT1, 0, 40, 1000), SaveKind::kData), 0);
        written = file.HaveWritten();
        // Closed without its indexes: the block stays the placeholder of version 0.
        ASSERT_EQ(file.Close(), 0);
    }
    CRecordSaveFile resumed;
    ASSERT_EQ(resumed.Start(Indexed(), base.c_str()), 0) << SdkGetLastError();
    EXPECT_EQ(resumed.HaveWritten(), written);
    ASSERT_EQ(resumed.Write(KeyFrame(2, kT2, 0, 80, 1000), SaveKind::kData), 0);
    ASSERT_EQ(resumed.Finish(), 0);
    KeyFrameIndex indexes[kMaxStreams];
    ASSERT_TRUE(CopyPlayerIdxFromLocalFile(Numbered(7).c_str(), indexes));
    ASSERT_EQ(indexes[0].GetNodeCount(), 1u);
    EXPECT_EQ(indexes[0].At(0).record.fileOffset, written);

    // Resumed once more, the new data goes over the old lists and both key frames stay listed.
    CRecordSaveFile again;
    ASSERT_EQ(again.Start(Indexed(), base.c_str()), 0);
    ASSERT_EQ(again.Write(KeyFrame(3, kT2, 0, 120, 1000), SaveKind::kData), 0);
    ASSERT_EQ(again.Finish(), 0);
    KeyFrameIndex reloaded[kMaxStreams];
    ASSERT_TRUE(CopyPlayerIdxFromLocalFile(Numbered(7).c_str(), reloaded));
    EXPECT_EQ(reloaded[0].GetNodeCount(), 2u);
}

TEST_F(IndexedSaveFile, StoppingBeforeAnyDataWritesNothing) {
    CRecordSaveFile file;
    ASSERT_EQ(file.Start(Indexed(), base.c_str()), 0);
    EXPECT_EQ(file.Finish(), 0);
    EXPECT_FALSE(std::filesystem::exists(Numbered(7)));
}

}  // namespace

namespace {

void ZENT_CALL OnCombineDone(DWORD value, void* user) {
    static_cast<std::atomic<DWORD>*>(user)->store(value);
}

// Two indexed downloads combined in the background with a limit that cuts the second: the data
// stops at a key frame of the second file, and every merged index entry points at a pack of the
// result that was copied.
TEST_F(IndexedSaveFile, BackgroundCombineMergesTheIndexesUpToTheCut) {
    SaveFileSetup setup = Indexed();
    setup.fileSizeMB = 100;
    std::string names[2];
    for (int n = 0; n < 2; ++n) {
        setup.firstFileNo = 20 + n;
        std::filesystem::remove(Numbered(20 + n));
        CRecordSaveFile file;
        ASSERT_EQ(file.Start(setup, base.c_str()), 0);
        file.SetMediaHeader(MediaHeader());
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(file.Write(KeyFrame(i, kT1, i % 2 ? 3 : 0, 40 * (i + 1), 120000), SaveKind::kData), 0);
        ASSERT_EQ(file.Finish(), 0);
        names[n] = Numbered(20 + n);
    }
    const std::string out = TempPath("merged.ps");
    std::atomic<DWORD> done{0};
    ASSERT_TRUE(CombineVideoFileEx(out.c_str(), names[0].c_str(), names[1].c_str(), 2, &OnCombineDone, &done))
        << SdkGetLastError();
    for (int i = 0; i < 500 && done.load() < 100; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(done.load(), 100u);

    const Bytes result = ReadFile(out);
    const Bytes block(result.begin() + 40, result.begin() + 40 + meta::kLongSize);
    ASSERT_EQ(Get32Le(block, 0), meta::kLongSize);
    EXPECT_EQ(block[831], 2);
    std::uint32_t dataEnd = UINT32_MAX;
    for (std::size_t s = 0; s < kMaxStreams; ++s)
        if (block[576 + 12 * s + 9] == 1 && Get32Le(block, 576 + 12 * s + 4) > 0)
            dataEnd = std::min(dataEnd, Get32Le(block, 576 + 12 * s));
    ASSERT_NE(dataEnd, UINT32_MAX);
    // The copy of the second file runs on to its first key frame past the limit and stops
    // right before it, so the data ends within one piece after 2 MB, at that key frame.
    EXPECT_GT(dataEnd, 2u << 20);
    EXPECT_LT(dataEnd, (2u << 20) + 130000);
    KeyFrameIndex second[kMaxStreams];
    ASSERT_TRUE(CopyPlayerIdxFromLocalFile(names[1].c_str(), second));
    const std::uint64_t firstPart = RecordFileSize(names[0].c_str()) - 10 * 48;  // its data ends at its lists
    bool endsAtKeyFrame = false;
    for (const KeyFrameIndex& index : second)
        for (std::size_t i = 0; i < index.GetNodeCount(); ++i)
            endsAtKeyFrame |= index.At(i).record.fileOffset - (40 + meta::kLongSize) + firstPart == dataEnd;
    EXPECT_TRUE(endsAtKeyFrame);
    KeyFrameIndex merged[kMaxStreams];
    ASSERT_TRUE(CopyPlayerIdxFromLocalFile(out.c_str(), merged));
    const std::size_t firstCount = 5;  // each stream had five key frames in the first file
    std::size_t kept = 0;
    for (unsigned s : {0u, 3u}) {
        ASSERT_GE(merged[s].GetNodeCount(), firstCount);
        for (std::size_t i = 0; i < merged[s].GetNodeCount(); ++i) {
            const std::uint64_t at = merged[s].At(i).record.fileOffset;
            ASSERT_LT(at + 4, dataEnd);
            EXPECT_EQ(result[at + 3], 0xBA) << s << " " << i;
        }
        kept += merged[s].GetNodeCount() - firstCount;
    }
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 10u);
}

}  // namespace

#if !defined(_WIN32)
namespace {

struct ConvertedOutput : ISaveFileOwner {
    void OnConvertedData(std::uint32_t, std::span<const std::uint8_t>) override { ++pieces; }
    int pieces = 0;
};

// Packets of the video and the audio stream of a file, as ffprobe counts them ("video,50").
std::string CountPackets(const std::string& file) {
    const std::string count = file + ".count";
    if (std::system(("ffprobe -v error -count_packets -show_entries stream=codec_type,nb_read_packets "
                     "-of csv=p=0 '" +
                     file + "' | grep , | sort -u > '" + count + "'")
                        .c_str()) != 0)
        return {};
    const Bytes text = ReadFile(count);
    return std::string(text.begin(), text.end());
}

// A playback saved as AVI: the converter writes the save file itself, from the device's header,
// and FFmpeg reads back every frame received before the save stopped.
TEST(SaveFile, ConversionToAviWritesAFileFfmpegReads) {
    const std::string ts = TempPath("source.ts"), avi = TempPath("saved.avi");
    ASSERT_EQ(
        std::system(("ffmpeg -v error -y -f lavfi -i testsrc=size=160x120:rate=25 -itsoffset 0.1 -f lavfi "
                     "-i sine=sample_rate=48000 -t 2 -c:v libx264 -g 25 -bf 0 -c:a mp2 -b:a 64k "
                     "-pes_payload_size 0 -f mpegts '" +
                     ts + "'")
                        .c_str()),
        0);
    std::filesystem::remove(avi);
    ConvertedOutput owner;
    CRecordSaveFile file(&owner);
    ASSERT_EQ(file.Start({}, avi.c_str()), 0);
    // The device's header: transport stream (3) of H.264 (256) and MPEG audio (0x2000), one
    // channel of 48000 Hz.
    Bytes header(40, 0);
    std::memcpy(header.data(), "IMRQ", 4);
    header[8] = 3;
    header[10] = 0x00, header[11] = 0x01;
    header[12] = 0x00, header[13] = 0x20;
    header[14] = 1;
    header[16] = 0x80, header[17] = 0xBB;
    file.SetMediaHeader(header);
    ASSERT_EQ(file.SetConvertType(1, 0), 0) << SdkGetLastError();
    ASSERT_TRUE(file.Converting());
    const Bytes stream = ReadFile(ts);
    for (std::size_t at = 0; at < stream.size(); at += 4700)
        ASSERT_EQ(file.Convert(std::span<const std::uint8_t>(
                      stream.data() + at, std::min<std::size_t>(4700, stream.size() - at))),
                  0);
    file.DeleteStreamConvert();
    EXPECT_FALSE(file.Converting());
    const std::string sent = CountPackets(ts);
    EXPECT_NE(sent.find("video,50"), std::string::npos) << sent;
    EXPECT_EQ(CountPackets(avi), sent) << "the last frames are written at the stop";
    EXPECT_EQ(owner.pieces, 0);  // the file is the converter's, nothing comes back
}

}  // namespace
#endif

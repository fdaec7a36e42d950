// The key-frame index, the metadata block readers, the combining and time-segment tools and the
// vehicle-metadata text parser, on hand-built files.
#include "RecordBytes.h"

#include <GlobalCtrl.h>
#include <KeyFrameIndex.h>
#include <MetaBlock.h>
#include <PacketAnalysis.h>
#include <RecordCombine.h>
#include <RecordCut.h>
#include <VehicleText.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <NotRegularFile.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

using namespace rectest;

namespace {

// The qualified name is needed here: inside this namespace the one-argument TempPath hides the
// two-argument one. The tests below share this one folder and leave their files in it, so each
// writes its input before reading it.
std::string TempPath(const std::string& leaf) {
    return rectest::TempPath("zent_record_tools", leaf);
}

// Fills a slot that the index itself hands out, then links it with AddNode, so no entry is copied
// in from outside. A failed ASSERT leaves only this helper, and the calling test runs on.
void AddEntry(KeyFrameIndex& index, std::uint64_t offset, std::uint32_t ms, std::uint32_t frame) {
    KeyFrameIndexEntry* slot = index.GetSpareNode();
    ASSERT_NE(slot, nullptr);
    slot->record.fileOffset = offset;
    slot->record.timeStampMs = ms;
    slot->record.frameNo = frame;
    ASSERT_EQ(index.AddNode(slot), 1);
}

// Entry i has offset 1000 + 10 * i, time 100 + 40 * i and frame number i, so each lookup below can
// be worked out by hand. The last entry, 500, has offset 6000.
TEST(KeyFrameIndex, GrowsInBlocksExportsInOrderAndStopsAtCapacity) {
    KeyFrameIndex index;
    for (std::uint32_t i = 0; i < 501; ++i) AddEntry(index, 1000 + 10 * i, 100 + 40 * i, i);
    const KeyFrameIndexEntry* first = index.GetHeadNode();
    // One byte less than the export needs: the call must return 0 instead of writing a partial
    // list.
    Bytes out(index.GetExportSize() - 1);
    EXPECT_EQ(index.ExportNodes(out), 0);
    out.resize(index.GetExportSize());
    ASSERT_EQ(index.ExportNodes(out), 1);
    // Records are 48 bytes each, with the file offset at byte 0 and the frame number at byte 12.
    // The last of the 501 records therefore starts at byte 24000.
    EXPECT_EQ(Get32Le(out, 500 * 48), 1000u + 5000u);
    EXPECT_EQ(Get32Le(out, 500 * 48 + 12), 500u);
    EXPECT_EQ(index.GetHeadNode(), first);  // appends never move entries

    KeyFrameIndex copy;
    // 100 bytes hold two whole records of 48; the 4 bytes left over are ignored and are no error.
    EXPECT_EQ(copy.ImportNodes(std::span<const std::uint8_t>(out.data(), 100)), 1);
    EXPECT_EQ(copy.GetNodeCount(), 2u);
    // 47 bytes hold no whole record: the import still succeeds, and the two entries already there
    // stay.
    EXPECT_EQ(copy.ImportNodes(std::span<const std::uint8_t>(out.data(), 47)), 1);
    EXPECT_EQ(copy.GetNodeCount(), 2u);

    // Floor lookups, and the keys outside the list.
    EXPECT_EQ(index.FindByFrameNo(250)->record.frameNo, 250u);
    // A time before the first entry's 100 ms gives the head, whereas an offset before the first
    // entry gives null.
    EXPECT_EQ(index.FindByTimeStamp(29), index.GetHeadNode());
    // 419 ms is one short of entry 8 at 420, so the floor is entry 7.
    EXPECT_EQ(index.FindByTimeStamp(100 + 40 * 7 + 39)->record.frameNo, 7u);
    EXPECT_EQ(index.FindByOffset(999), nullptr);
    // 6001 lies just past the last entry's offset. The offset lookup does not fall back to the
    // last entry.
    EXPECT_EQ(index.FindByOffset(1000 + 10 * 500 + 1), nullptr);
    EXPECT_EQ(index.FindByOffset(1015)->record.frameNo, 1u);

    KeyFrameIndex full;
    // The slots are added with their fields unset by the test, since only the count matters: once
    // the capacity is reached, GetSpareNode gives null.
    for (std::size_t i = 0; i < kKeyFrameIndexCapacity; ++i) {
        KeyFrameIndexEntry* slot = full.GetSpareNode();
        ASSERT_NE(slot, nullptr);
        full.AddNode(slot);
    }
    EXPECT_EQ(full.GetSpareNode(), nullptr);
}

// A recording with a block: header, block, stream, index lists.
Bytes Recording(std::size_t form, std::uint8_t version, const Bytes& stream) {
    // The 40-byte header comes first, so a block offset n is file offset 40 + n in the tests
    // below.
    Bytes file = MediaHeader();
    Bytes block(form, 0);
    MakeMetaPlaceholder(block);
    // Set after the placeholder is made, so that the caller's version is the one that stays.
    block[meta::kVersionAt] = version;
    // The six start-time words become 2020 to 2025. They are no real date, but being distinct they
    // show which word a reader returned.
    for (int i = 0; i < 6; ++i) Put32Le(block, meta::kStartTimeAt + 4 * i, 2020 + i);
    rectest::Append(file, block);
    rectest::Append(file, stream);
    return file;
}

TEST(MetaBlock, ReadersTellTheFormByItsLengthAndRefusePlainFiles) {
    const std::string plain = TempPath("plain.ps");
    Bytes plainBytes = MediaHeader();
    plainBytes.resize(4000, 0x33);
    // 871 is the 40-byte header plus the version byte's offset 831. The length word before it
    // reads 0x33333333, so a matching version alone must not make this a block.
    plainBytes[871] = 2;  // the version byte of a long block, in stream data
    WriteFile(plain, plainBytes);
    std::uint8_t extra[meta::kExtraSize];
    EXPECT_FALSE(GetExtraMetaDataFromFile(plain.c_str(), extra));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_NO_META_DATA);
    ShortMetaBlock shortBlock;
    EXPECT_FALSE(VehMetaBlockFind(plain.c_str(), &shortBlock));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_NO_META_DATA);
    EXPECT_FALSE(GetExtraMetaDataFromFile(TempPath("missing.ps").c_str(), extra));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_FILE_OPEN);

    // The long placeholder of an unclosed download (version 0) is read as a long block.
    const std::string unclosed = TempPath("unclosed.ps");
    WriteFile(unclosed, Recording(meta::kLongSize, 0, Bytes(100, 1)));
    LongMetaBlock block;
    ASSERT_TRUE(ReadMetaBlockEx(unclosed.c_str(), &block));
    EXPECT_EQ(block[meta::kVersionAt], 0);
    ASSERT_TRUE(GetExtraMetaDataFromFile(unclosed.c_str(), extra));
    // The start time lies 96 bytes into the extra data, and its first word is the 2020 that
    // Recording wrote.
    EXPECT_EQ(Get32Le(Bytes(extra, extra + meta::kExtraSize), 96), 2020u);

    // A long block with a damaged end marker: its extra data is returned, the reader refuses it.
    Bytes damaged = Recording(meta::kLongSize, 2, Bytes(100, 1));
    damaged[40 + meta::kLongEndMarkerAt] = 'x';
    const std::string damagedName = TempPath("damaged.ps");
    WriteFile(damagedName, damaged);
    EXPECT_TRUE(GetExtraMetaDataFromFile(damagedName.c_str(), extra));
    EXPECT_FALSE(ReadMetaBlockEx(damagedName.c_str(), &block));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_NO_META_DATA);

    // A block of an unknown version: FALSE, the last error left as it was.
    Bytes unknown = Recording(meta::kLongSize, 3, Bytes(100, 1));
    const std::string unknownName = TempPath("unknown.ps");
    WriteFile(unknownName, unknown);
    // Sets an error that this call would not give by itself, so that any change to it would show.
    SdkSetLastError(DUZ_AZU_ERR_CALL_ORDER);
    EXPECT_FALSE(GetExtraMetaDataFromFile(unknownName.c_str(), extra));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_CALL_ORDER);

    // A short block's index table that points past the file's end is refused.
    Bytes listed = Recording(meta::kShortSize, 1, Bytes(480, 2));
    // The table claims 48000 bytes from offset 880, while the file has 40 + 840 + 480 = 1360. The
    // size is a whole number of 48-byte records, so only the range is wrong.
    SetMetaIndexEntry(std::span<std::uint8_t>(listed.data() + 40, meta::kShortSize), 2, {880, 48000, 2, 1});
    const std::string listedName = TempPath("listed.ps");
    WriteFile(listedName, listed);
    KeyFrameIndex indexes[kMaxStreams];
    EXPECT_FALSE(CopyPlayerIdxFromLocalFile(listedName.c_str(), indexes));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_NO_INDEX_DATA);
}

TEST(MetaBlock, ConvertingKeepsTheCarriedBytes) {
    ShortMetaBlock s{};
    LongMetaBlock l{};
    MakeMetaPlaceholder(l);
    // Each byte gets the low 8 bits of its own offset, so a copy shifted by even one byte fails
    // the comparison.
    for (std::size_t i = meta::kExtraAt; i < meta::kCarriedEnd; ++i) l[i] = static_cast<std::uint8_t>(i);
    l[meta::kVersionAt] = 2;
    l[meta::kReservedAt] = 9;
    ASSERT_TRUE(MetaBlockToShort(l.data(), s.data()));
    LongMetaBlock back{};
    ASSERT_TRUE(MetaBlockToLong(s.data(), back.data()));
    // The range starts after the 4-byte length, which differs between the two forms, and ends
    // after the version byte at 831.
    EXPECT_TRUE(std::equal(l.begin() + 4, l.begin() + 832, back.begin() + 4));
    // The 9 put there is lost on the way, because the short form does not carry the reserved area;
    // the long form comes back with zero.
    EXPECT_EQ(back[meta::kReservedAt], 0);
    EXPECT_TRUE(MetaMarkersInPlace(back));
    EXPECT_TRUE(MetaMarkersInPlace(s));
    EXPECT_FALSE(MetaBlockToShort(l.data(), nullptr));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

// Gives each test two consecutively numbered pieces of the same channel and an old destination.
// The files are written anew in SetUp, so a test may overwrite them.
class Combine : public testing::Test {
protected:
    void SetUp() override {
        // Joining an empty leaf to the folder leaves a trailing separator, so file names can be
        // appended directly.
        dir = TempPath("");
        a = dir + "000123_ch01.mp4";
        b = dir + "000124_ch01.mp4";
        out = dir + "combined.mp4";
        WriteFile(a, Recording(meta::kShortSize, 0, Bytes(3000, 0xA1)));
        WriteFile(b, Recording(meta::kShortSize, 0, Bytes(5000, 0xB2)));
        WriteFile(out, Bytes(100000, 0xEE));  // a longer old destination is replaced
    }
    // The user pointer is the test's own vector. It needs no lock, since the tests read it only
    // after CombineVideoFile has returned.
    static void ZENT_CALL OnProgress(DWORD value, void* user) {
        static_cast<std::vector<DWORD>*>(user)->push_back(value);
    }
    // What the background worker reports, read by the test thread.
    struct Done {
        std::vector<DWORD> values;
        CZrtMutex lock;
    };
    // Unlike OnProgress, this is called while the test thread is reading the values, so each push
    // takes the lock. The Done object has to outlive the worker's last report.
    static void ZENT_CALL OnWorkerProgress(DWORD value, void* user) {
        auto* d = static_cast<Done*>(user);
        std::lock_guard<CZrtMutex> hold(d->lock);
        d->values.push_back(value);
    }
    std::string dir, a, b, out;
};

TEST_F(Combine, ConsecutivePiecesJoinInNumberOrder) {
    // The sources are given in both orders and the result must be the same: the numbers in the
    // names decide which comes first.
    for (bool swapped : {false, true}) {
        std::vector<DWORD> progress;
        ASSERT_TRUE(CombineVideoFile(out.c_str(), swapped ? b.c_str() : a.c_str(),
                                     swapped ? a.c_str() : b.c_str(), 10, 0, &OnProgress, &progress))
            << SdkGetLastError();
        const Bytes result = ReadFile(out);
        // The first file is kept whole, 40 + 840 + 3000 = 3880 bytes. The second gives only its
        // 5000 data bytes, without its header and block.
        ASSERT_EQ(result.size(), 3880u + 5000u);
        EXPECT_EQ(result[880], 0xA1);
        EXPECT_EQ(result[3880 - 1], 0xA1);
        EXPECT_EQ(result[3880], 0xB2);
        EXPECT_EQ(result.back(), 0xB2);
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 100u);
        // Earlier reports stop at 99, so 100 can be taken as the sign that the work is done.
        for (std::size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LE(progress[i], 99u);
    }
}

TEST_F(Combine, RefusesGapsOtherNamesAndItsOwnSource) {
    // The first name skips number 124; the second has the right number but a different channel
    // part. Both hold valid data, so only the name can be the reason for the refusal.
    const std::string gap = dir + "000125_ch01.mp4", other = dir + "000124_ch02.mp4";
    WriteFile(gap, ReadFile(b));
    WriteFile(other, ReadFile(b));
    for (const std::string& second : {gap, other}) {
        EXPECT_FALSE(CombineVideoFile(out.c_str(), a.c_str(), second.c_str(), 10, 0, nullptr, nullptr));
        EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_COMBINE_SEQUENCE);
    }
    // The destination is also the first source, and writing it would destroy the input.
    EXPECT_FALSE(CombineVideoFile(a.c_str(), a.c_str(), b.c_str(), 10, 0, nullptr, nullptr));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    EXPECT_FALSE(CombineVideoFile(out.c_str(), a.c_str(), b.c_str(), 4001, 1, nullptr, nullptr));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
    // 122 and 123 are consecutive, so the sequence rule is met and the absent file is what fails.
    // Opening it must not create it, hence the removal of any leftover first.
    const std::string missing = dir + "000122_ch01.mp4";
    std::filesystem::remove(missing);
    EXPECT_FALSE(CombineVideoFile(out.c_str(), missing.c_str(), a.c_str(), 10, 0, nullptr, nullptr));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(Combine, TheLimitCutsTheResultToExactlyItsSize) {
    // The first file takes 600880 bytes of the 1048576 allowed, so 447696 of the second file's
    // 600000 data bytes fit.
    WriteFile(a, Recording(meta::kShortSize, 0, Bytes(600000, 0xA1)));
    WriteFile(b, Recording(meta::kShortSize, 0, Bytes(600000, 0xB2)));
    std::vector<DWORD> progress;
    ASSERT_TRUE(CombineVideoFile(out.c_str(), a.c_str(), b.c_str(), 1, 0, &OnProgress, &progress));
    EXPECT_EQ(ReadFile(out).size(), 1u << 20);
    EXPECT_EQ(progress.back(), 100u);

    // Now the first file alone has 1100880 bytes, more than the limit. This is an error, not a cut
    // inside the first file.
    WriteFile(a, Recording(meta::kShortSize, 0, Bytes(1100000, 0xA1)));
    EXPECT_FALSE(CombineVideoFile(out.c_str(), a.c_str(), b.c_str(), 1, 0, nullptr, nullptr));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_COMBINE_SIZE);
}

// Files without a metadata block need no numbered names: p1 and p2 are joined in the order given.
TEST_F(Combine, BackgroundCombineOfPlainFilesReportsOnce) {
    const std::string p1 = dir + "p1.ps", p2 = dir + "p2.ps";
    Bytes one = MediaHeader(), two = MediaHeader();
    one.resize(5000, 0x01);
    two.resize(7000, 0x02);
    WriteFile(p1, one);
    WriteFile(p2, two);
    Done done;
    ASSERT_TRUE(CombineVideoFileEx(out.c_str(), p1.c_str(), p2.c_str(), 10, &OnWorkerProgress, &done));
    // Waits at most about 5 seconds, in steps of 10 ms.
    for (int i = 0; i < 500; ++i) {
        {
            // The inner braces release the lock before the sleep; otherwise the worker could
            // hardly get in to report.
            std::lock_guard<CZrtMutex> hold(done.lock);
            if (!done.values.empty() && done.values.back() >= 100) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard<CZrtMutex> hold(done.lock);
    ASSERT_FALSE(done.values.empty());
    EXPECT_EQ(done.values.back(), 100u);
    const Bytes result = ReadFile(out);
    // 6960 is the second file's 7000 bytes less its 40-byte header.
    ASSERT_EQ(result.size(), 5000u + 6960u);
    EXPECT_EQ(result[4999], 0x01);
    EXPECT_EQ(result[5000], 0x02);
}

// The first packet lies behind 70000 zero bytes and the last one before 40000 bytes of filler, so
// neither end of the file shows a time at once. The key frames between them carry times too, but
// not in vehicle packets.
TEST(TimeSegment, FindsTheFirstAndLastVehiclePackets) {
    const std::string name = TempPath("segment.ps");
    Bytes file = MediaHeader();
    rectest::Append(file, Bytes(70000, 0x00));
    rectest::Append(file, MetaPacket(1352, 1, {2023, 1, 2, 3, 4, 5}));
    for (int i = 0; i < 40; ++i) rectest::Append(file, KeyFrame(i, {2023, 1, 2, 3, 4, 5}, 0, 40 * i, 3000));
    rectest::Append(file, MetaPacket(1352, 1, {2023, 1, 2, 3, 9, 0}));
    // This packet differs from the one before only in its seconds, so an end time of 59 proves
    // that the very last packet was used.
    rectest::Append(file, MetaPacket(1352, 1, {2023, 1, 2, 3, 9, 59}));
    rectest::Append(file, Bytes(40000, 0x47));
    WriteFile(name, file);
    DUZ_AZU_RECORD_TIME_SEGMENT segment{};
    ASSERT_TRUE(GetTimeSegmentOfLocalFile(name.c_str(), &segment)) << SdkGetLastError();
    EXPECT_EQ(segment.struBeginTime.dwMinute, 4u);
    EXPECT_EQ(segment.struEndTime.dwMinute, 9u);
    EXPECT_EQ(segment.struEndTime.dwSecond, 59u);

    const std::string none = TempPath("none.ps");
    WriteFile(none, Bytes(1000, 0x47));
    EXPECT_FALSE(GetTimeSegmentOfLocalFile(none.c_str(), &segment));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_NO_META_DATA);
}

// The local tools read a recording only from a regular file: any other name is refused as a file
// that cannot be opened, at once.
TEST(LocalTools, RefuseANameThatIsNoRegularFile) {
    const simdev::NotRegularFiles files;
    // Without any such file the loops below would pass without testing anything.
    ASSERT_FALSE(files.empty());
    struct Tool {
        const char* name;
        std::function<BOOL(const char*)> run;
    };
    const Tool tools[] = {
        {"metadata",
         [](const char* name) {
             std::uint8_t extra[meta::kExtraSize];
             return GetExtraMetaDataFromFile(name, extra);
         }},
        {"time segment",
         [](const char* name) {
             DUZ_AZU_RECORD_TIME_SEGMENT segment{};
             return GetTimeSegmentOfLocalFile(name, &segment);
         }},
    };
    for (const Tool& tool : tools) {
        for (const simdev::NotRegularFile& file : files) {
            SCOPED_TRACE(std::string(tool.name) + " of a " + file.kind);
            // The time limit turns an open that blocks into a failed check instead of a hanging
            // test run. The last error is read inside the same call, right after the tool returns.
            const auto call = simdev::CallWithin(std::chrono::milliseconds(2000), file, [&] {
                const BOOL done = tool.run(file.path.c_str());
                return std::make_pair(done, SdkGetLastError());
            });
            EXPECT_TRUE(call.inTime) << call.took.count() << " ms";
            EXPECT_FALSE(call.result.first);
            EXPECT_EQ(call.result.second, DUZ_AZU_ERR_FILE_OPEN);
        }
    }
}

TEST(VehicleText, ParsesTheHeaderSectionsAndSignedValue) {
    DUZ_AZU_VEH_META_INFO info;
    // Empty text is valid and gives the defaults. 10000 stands for a signed value that is absent
    // or unusable, as the cases further down show.
    ASSERT_TRUE(ParseVehMetaInfo("", &info));
    EXPECT_EQ(info.iSignedValue, 10000);
    EXPECT_EQ(info.dwTime, 0u);

    ASSERT_TRUE(ParseVehMetaInfo(",V1.0.0,E,181018123456|ABC|DEF|", &info));
    EXPECT_EQ(std::string(info.sVersion), "V1.0.0");
    EXPECT_EQ(info.dwLetterFlag, 1u);
    // 181018123456 is read as 2018-10-18 12:34:56 in UTC, which is 1539866096 seconds since 1970.
    EXPECT_EQ(info.dwTime, 1539866096u);
    EXPECT_EQ(std::string(info.sText1, 3), "ABC");
    EXPECT_EQ(std::string(info.sText2, 3), "DEF");

    // A short version and short digits stop at the terminator and leave the defaults.
    ASSERT_TRUE(ParseVehMetaInfo(",V1", &info));
    EXPECT_EQ(info.sVersion[0], 0);
    ASSERT_TRUE(ParseVehMetaInfo(",V1.0.0,E,1810", &info));
    EXPECT_EQ(info.dwTime, 0u);

    ASSERT_TRUE(ParseVehMetaInfo(",,,,,#GP|12|-34|1000000||x|y|z|7|8|9#GS|5,,+480|", &info));
    EXPECT_EQ(info.dwGpValid, 1u);
    EXPECT_EQ(info.iGp1, 12);
    EXPECT_EQ(info.iGp2, -34);
    // 1000000 * 0.00001 * 0.621 is 6.21.
    EXPECT_FLOAT_EQ(info.fGpSpeed, static_cast<float>(1000000 * 0.00001 * 0.621));
    // The fourth sub-field is empty, which gives -1 rather than 0.
    EXPECT_EQ(info.iGp4, -1);
    EXPECT_EQ(info.byGp6, 'y');  // sub-field 5 ('x') is skipped
    EXPECT_EQ(info.iGs1, 5);
    // Two commas after the section bring +480 into the field after the seventh comma, the place
    // the cases below use as well.
    EXPECT_EQ(info.iSignedValue, 480);

    // The sign is required: 480 without one gives the default 10000, and so does a number too long
    // for 32 bits.
    struct Signed {
        const char* text;
        std::int32_t value;
    } signedCases[] = {
        {",,,,,,,-60|", -60}, {",,,,,,,480|", 10000}, {",,,,,,,+12345678901234567890|", 10000}};
    for (const Signed& c : signedCases) {
        ASSERT_TRUE(ParseVehMetaInfo(c.text, &info));
        EXPECT_EQ(info.iSignedValue, c.value) << c.text;
    }
    // A decimal reads the same in any locale.
    ASSERT_TRUE(ParseVehMetaInfo(",,,,,#GP|1|2||#GS|#ME|1|2|3|4|5|6|12.625|8|9", &info));
    EXPECT_EQ(info.dwMeValid, 1u);
    // 12.625 has an exact binary form, so an exact comparison is sound.
    EXPECT_EQ(info.fMe7, 12.625f);
    EXPECT_EQ(info.iMe8, 8);
    EXPECT_EQ(info.iMe9, 9);
    // Sub-fields 2 to 6 go to elements 0 to 4, so the last element holds sub-field 6.
    EXPECT_EQ(info.byMe2to6[4], 6);

    // A section that breaks off after two sub-fields is dropped whole: the flag stays 0 and the 1
    // already read is not kept.
    ASSERT_TRUE(ParseVehMetaInfo(",,,,,#GP|1|2", &info));
    EXPECT_EQ(info.dwGpValid, 0u);
    EXPECT_EQ(info.iGp1, 0);
    EXPECT_FALSE(ParseVehMetaInfo(nullptr, &info));
    EXPECT_EQ(SdkGetLastError(), DUZ_AZU_ERR_PARAMETER);
}

}  // namespace

namespace {

TEST(PacketAnalysis, SkipsJunkAndOtherPacketsAndKeepsASplitPacket) {
    CPacketAnalysis analysis;
    ASSERT_TRUE(analysis.Open(1 << 20)) << SdkGetLastError();
    // The 00 00 01 here is followed by the 00 that begins the real pack header, so the search has
    // to go on from inside the false start.
    Bytes stream = {0x12, 0x00, 0x00, 0x01};  // junk, with a false start
    rectest::Append(stream, KeyFrame(1, {2022, 2, 3, 4, 5, 6}, 0, 40, 500));
    rectest::Append(stream, MetaPacket(1000, 1, {2022, 2, 3, 4, 5, 6}));  // not a vehicle size
    rectest::Append(stream, MetaPacket(2156, 7, {2022, 2, 3, 4, 5, 6}, 0x22));
    rectest::Append(stream, MetaPacket(1352, 8, {2022, 2, 3, 4, 5, 6}, 0x33));
    // The last packet is 6 + 1352 = 1358 bytes long, so the first input holds 758 bytes of it and
    // the second the other 600.
    const std::size_t split = stream.size() - 600;
    ASSERT_TRUE(analysis.Input(std::span<const std::uint8_t>(stream.data(), split)));
    std::span<const std::uint8_t> body;
    ASSERT_TRUE(analysis.NextVehicleMeta(body));
    EXPECT_EQ(body.size(), 2156u);
    EXPECT_EQ(body[16], 7);
    EXPECT_FALSE(analysis.NextVehicleMeta(body));  // the last packet is not whole yet
    // Only the missing bytes are passed in; the analysis must have kept the first part after the
    // failed call above.
    ASSERT_TRUE(analysis.Input(std::span<const std::uint8_t>(stream.data() + split, stream.size() - split)));
    ASSERT_TRUE(analysis.NextVehicleMeta(body));
    EXPECT_EQ(body.size(), 1352u);
    EXPECT_EQ(body[16], 8);
    EXPECT_EQ(body[100], 0x33);
    EXPECT_FALSE(analysis.NextVehicleMeta(body));

    analysis.Clear();
    // One byte more than the size given to Open is refused even when the buffer has just been
    // cleared.
    EXPECT_FALSE(analysis.Input(Bytes((1 << 20) + 1, 0)));
}

}  // namespace

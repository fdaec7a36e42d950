// The synchronous-download report: state frames in device order, the confirmed copy an abnormal
// end falls back to, and no call before any channel has started.
#include "RecordBytes.h"

#include <SyncDownloadReport.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace rectest;

namespace {

struct Seen {
    int calls = 0;
    LONG session = -1;
    Bytes record;
};

void ZENT_CALL OnReport(LONG session, void* record, void* user) {
    auto* seen = static_cast<Seen*>(user);
    ++seen->calls;
    seen->session = session;
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    seen->record.assign(bytes, bytes + syncdl::kRecordSize);
}

// A state frame: channel c's start offset and current time big-endian, progress at 768.
std::array<std::uint8_t, syncdl::kStateSize> Frame(std::size_t channel, std::uint32_t offset,
                                                   std::uint8_t progress) {
    std::array<std::uint8_t, syncdl::kStateSize> f{};
    std::uint8_t* entry = f.data() + channel * syncdl::kEntrySize;
    entry[syncdl::kStartOffsetAt] = static_cast<std::uint8_t>(offset >> 24);
    entry[syncdl::kStartOffsetAt + 3] = static_cast<std::uint8_t>(offset);
    entry[syncdl::kCurTimeAt + 3] = 9;
    f[syncdl::kProgressAt] = progress;
    return f;
}

TEST(SyncDownloadReport, ReportsTheConfirmedStateAfterAnAbnormalEnd) {
    CSyncDownloadReport report(5);
    Seen seen;
    EXPECT_EQ(report.SetCallBack(&OnReport, &seen, false, {}), -1);
    ASSERT_EQ(report.SetCallBack(&OnReport, &seen, true, {}), 0);

    report.Report(true, true, false, 7, "000007_a.mp4");
    EXPECT_EQ(seen.calls, 0);  // no channel has a start offset yet

    report.OnStateFrame(Frame(2, 0x01000005, 40));
    report.Report(true, true, false, 7, "000007_a.mp4");
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.session, 5);
    EXPECT_EQ(Get32Le(seen.record, 2 * 48 + 36), 0x01000005u);
    EXPECT_EQ(Get32Le(seen.record, 2 * 48 + 32), 9u);
    EXPECT_EQ(Get32Le(seen.record, 800), 7u);
    EXPECT_STREQ(reinterpret_cast<const char*>(seen.record.data() + 804), "000007_a.mp4");
    EXPECT_EQ(seen.record[1064], 40);
    EXPECT_EQ(seen.record[1065], 0);

    // A later frame that no receive report confirmed is dropped by the abnormal end.
    report.OnStateFrame(Frame(2, 0x02000000, 70));
    report.Report(false, false, false, 7, "000007_a.mp4");
    ASSERT_EQ(seen.calls, 2);
    EXPECT_EQ(Get32Le(seen.record, 2 * 48 + 36), 0x01000005u);
    EXPECT_EQ(seen.record[1064], 40);
    EXPECT_EQ(seen.record[1065], 200);

    report.Report(false, false, true, 8, "000008_a.mp4");
    EXPECT_EQ(seen.record[1064], 100);
    EXPECT_EQ(seen.record[1065], 0);
}

TEST(SyncDownloadReport, AStartFromOffsetsBecomesTheState) {
    CSyncDownloadReport report;
    Seen seen;
    SyncDownloadProgress progress;
    progress.nowDataLen = 995;
    progress.timeTotalLen = 1000;
    progress.fileNo = 3;
    ASSERT_EQ(report.SetCallBack(&OnReport, &seen, true, progress), 0);
    report.OnStateFrame(Frame(0, 1, 0));
    report.StartByOffsets(Frame(0, 1, 12));
    report.Report(false, true, false, 3, "x");
    EXPECT_EQ(seen.record[1064], 12);
}

}  // namespace

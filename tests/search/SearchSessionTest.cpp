// Search sessions without a device: result frames delivered as the receive thread delivers them,
// then fetched. Frames are built here byte by byte.
#include <ConvertRecord.h>
#include <FieldMapCheck.h>
#include <LogTypes.h>
#include <SearchAlarmMsg.h>
#include <SearchFile.h>
#include <SearchLog.h>
#include <SearchMeta.h>
#include <SearchRequests.h>
#include <zentnetsdk/ZentNetSDKErrors.h>

#include <GlobalCtrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

Bytes Frame(std::uint32_t type, std::uint32_t count, const Bytes& records, std::int32_t lengthDelta = 0) {
    Bytes f;
    Be32(f, static_cast<std::uint32_t>((type == 27 ? 12 : 8) + records.size() + lengthDelta));
    Be32(f, type);
    if (type == 27) Be32(f, count);
    f.insert(f.end(), records.begin(), records.end());
    return f;
}

// An old-form device file record: 32-byte name, start, stop, size.
Bytes OldFile(const std::string& name, std::uint32_t start, std::uint32_t size) {
    Bytes r(32, 0);
    std::memcpy(r.data(), name.data(), std::min<std::size_t>(name.size(), 32));
    Be32(r, start);
    Be32(r, start + 60);
    Be32(r, size);
    return r;
}

Bytes OldFiles(std::uint32_t first, std::uint32_t n) {
    Bytes out;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Bytes r = OldFile("f" + std::to_string(first + i), 0, first + i);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

std::unique_ptr<CSearchFile> OldFileSearch() {
    auto s = std::make_unique<CSearchFile>();
    SearchStart start;
    start.command = kCmdFindFile;
    EXPECT_EQ(s->Start(start), 0);
    EXPECT_EQ(s->Init(), 0);
    return s;
}

std::int32_t Fetch(CSearchSession& s, DUZ_AZU_FIND_DATA_V30& out) {
    std::int32_t status = 0;
    EXPECT_EQ(s.FindNext(reinterpret_cast<std::uint8_t*>(&out), sizeof out, &status), 0);
    return status;
}

// Fetches until the status is not 1000; the records fetched.
std::uint32_t Drain(CSearchSession& s, std::int32_t* last) {
    DUZ_AZU_FIND_DATA_V30 f{};
    std::uint32_t n = 0;
    while ((*last = Fetch(s, f)) == kFindSuccess) ++n;
    return n;
}

TEST(SearchFrames, RecordsCrossingTheCapacityKeepWhatFitsAndTheEndRepeats) {
    auto s = OldFileSearch();
    s->OnLinkData(Frame(27, 3999, OldFiles(0, 3999)), 0);
    s->OnLinkData(Frame(27, 2, OldFiles(3999, 2)), 0);
    s->OnLinkData(Frame(27, 1000, OldFiles(4001, 1000)), 0);
    s->OnLinkData(Frame(26, 0, {}), 0);
    std::int32_t last = 0;
    EXPECT_EQ(Drain(*s, &last), 4000u);
    EXPECT_EQ(last, kFindNoMore);
    DUZ_AZU_FIND_DATA_V30 f{};
    EXPECT_EQ(Fetch(*s, f), kFindNoMore);
    EXPECT_EQ(Fetch(*s, f), kFindNoMore);
}

TEST(SearchFrames, MalformedFramesFailTheLinkAfterTheWholeRecords) {
    struct Case {
        const char* name;
        Bytes frame;
        std::uint32_t kept;
    };
    Bytes shortTail = OldFiles(0, 2);
    shortTail.resize(shortTail.size() - 1);
    // The piece carries a count and a whole record, but its length word ends the frame at 8.
    Bytes lengthEight = Frame(27, 1, OldFiles(0, 1));
    lengthEight[3] = 8;
    const Case cases[] = {
        {"count above the records", Frame(27, 3, OldFiles(0, 2)), 2},
        {"record cut short", Frame(27, 2, shortTail), 1},
        {"length past the piece", Frame(27, 1, OldFiles(0, 1), 4), 0},
        {"length below a header", Bytes{0, 0, 0, 4, 0, 0, 0, 27}, 0},
        {"no count", Bytes{0, 0, 0, 8, 0, 0, 0, 27}, 0},
        {"count and record behind a length of 8", lengthEight, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = OldFileSearch();
        s->OnLinkData(c.frame, 0);
        // Nothing after a failure is taken, not even an end.
        s->OnLinkData(Frame(27, 1, OldFiles(9, 1)), 0);
        s->OnLinkData(Frame(26, 0, {}), 0);
        std::int32_t last = 0;
        EXPECT_EQ(Drain(*s, &last), c.kept);
        EXPECT_EQ(last, kFindFailed);
        DUZ_AZU_FIND_DATA_V30 f{};
        EXPECT_EQ(Fetch(*s, f), kFindFailed);
    }
}

TEST(SearchFrames, PeerCloseAndTimeoutsFailTheSearchButEndedSearchesStayEnded) {
    auto closed = OldFileSearch();
    closed->OnLinkData(Frame(27, 1, OldFiles(0, 1)), 0);
    closed->OnLinkData({}, 73);
    std::int32_t last = 0;
    EXPECT_EQ(Drain(*closed, &last), 1u);
    EXPECT_EQ(last, kFindFailed);

    auto ended = OldFileSearch();
    ended->OnLinkData(Frame(26, 0, {}), 0);
    ended->OnLinkData({}, 73);
    DUZ_AZU_FIND_DATA_V30 f{};
    EXPECT_EQ(Fetch(*ended, f), kFindNothing);
    EXPECT_EQ(Fetch(*ended, f), kFindNothing);

    auto slow = OldFileSearch();
    std::uint32_t timeout = 0, limit = 0;
    GetGlobalCtrl()->GetRecvTimeOutEx(&timeout, &limit);
    for (std::uint32_t i = 0; i + 1 < limit; ++i) slow->OnLinkData({}, 10);
    slow->OnLinkData(Frame(25, 0, {}), 0);  // any frame resets the count
    for (std::uint32_t i = 0; i + 1 < limit; ++i) slow->OnLinkData({}, 10);
    EXPECT_EQ(Fetch(*slow, f), kFindSearching);  // the progress frame
    EXPECT_EQ(Fetch(*slow, f), kFindSearching);
    slow->OnLinkData({}, 10);
    EXPECT_EQ(Fetch(*slow, f), kFindFailed);
}

TEST(SearchFrames, OldFormRecordsAreZoneFreeAndCopiedByCommandSize) {
    auto s = OldFileSearch();
    // 2026-12-28 10:00:00 UTC.
    s->OnLinkData(Frame(27, 1, OldFile("ch01_2026122810000007", 1798452000, 4096)), 0);
    DUZ_AZU_FIND_DATA_V30 f;
    std::memset(&f, 0xAB, sizeof f);
    ASSERT_EQ(Fetch(*s, f), kFindSuccess);
    EXPECT_STREQ(f.sFileName, "ch01_2026122810000007");
    EXPECT_EQ(f.struStartTime.dwYear, 2026u);
    EXPECT_EQ(f.struStartTime.dwMonth, 12u);
    EXPECT_EQ(f.struStartTime.dwDay, 28u);
    EXPECT_EQ(f.struStartTime.dwHour, 10u);
    EXPECT_EQ(f.struStopTime.dwMinute, 1u);
    EXPECT_EQ(f.dwFileSize, 4096u);
    // The old form fills 152 bytes; the rest of a V30 buffer stays zero.
    EXPECT_EQ(f.byLocked, 0);
    EXPECT_EQ(f.sCardNum[0], 0);
}

// The 80-byte record of the V30 and text searches: 32-byte name, start, stop, size, 32-byte card
// number, then the lock byte, the file-number byte and two device bytes. Texts end at their
// first zero or at their field's end; nothing behind a zero is taken.
TEST(SearchFrames, V30RecordsLandByteForByte) {
    Bytes r(32, 'n');
    r[5] = 0;             // the name is "nnnnn"
    Be32(r, 1798452000);  // 2026-12-28 10:00:00 UTC
    Be32(r, 1798452000 + 3723);
    Be32(r, 0xA1B2C3D4);
    r.insert(r.end(), 32, 'c');  // a card number that fills its field
    r.insert(r.end(), {0x11, 0x22, 0x33, 0x44});
    for (const std::uint32_t command : {kCmdFindFileV30, kCmdFindFileByText}) {
        SCOPED_TRACE(command);
        CSearchFile s;
        SearchStart start;
        start.command = command;
        ASSERT_EQ(s.Start(start), 0);
        ASSERT_EQ(s.Init(), 0);
        s.OnLinkData(Frame(27, 1, r), 0);
        DUZ_AZU_FIND_DATA_V30 f;
        std::memset(&f, 0xAB, sizeof f);
        ASSERT_EQ(Fetch(s, f), kFindSuccess);
        EXPECT_EQ(std::string(f.sFileName, sizeof f.sFileName), "nnnnn" + std::string(95, '\0'));
        EXPECT_EQ(f.struStartTime.dwYear, 2026u);
        EXPECT_EQ(f.struStartTime.dwHour, 10u);
        EXPECT_EQ(f.struStopTime.dwHour, 11u);
        EXPECT_EQ(f.struStopTime.dwMinute, 2u);
        EXPECT_EQ(f.struStopTime.dwSecond, 3u);
        EXPECT_EQ(f.dwFileSize, 0xA1B2C3D4u);
        EXPECT_EQ(std::string(f.sCardNum, sizeof f.sCardNum), std::string(32, 'c'));
        EXPECT_EQ(f.byLocked, 0x11);
        EXPECT_EQ(f.byFileNumber, 0x22);
        EXPECT_EQ(f.byDevice1, 0x33);
        EXPECT_EQ(f.byDevice2, 0x44);
    }
}

TEST(SearchLogTypes, ModelFamiliesTranslateBothWays) {
    struct Case {
        LogModel model;
        std::uint32_t major, minor;
        int direction;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {LogModel::kFamily60, 3, 697, 1, 4337},      {LogModel::kFamily60, 3, 4337, 0, 697},
        {LogModel::kFamily60, 3, 4096, 0, 4096},     {LogModel::kFamily60, 3, 70, 0, 4096},
        {LogModel::kFamily60, 3, 942, 1, 92},        {LogModel::kFamily60, 3, 92, 0, 942},
        {LogModel::kFamily60, 3, 947, 1, 100},       {LogModel::kFamily60, 3, 101, 0, 947},
        {LogModel::kFamily60, 3, 66, 1, 66},         {LogModel::kFamily60, 3, 300, 1, 4396},
        {LogModel::kFamily60, 4, 1031, 1, 162},      {LogModel::kFamily60, 4, 162, 0, 1031},
        {LogModel::kFamily60, 3, 0xFFFF, 0, 0xFFFF}, {LogModel::kFamily40, 3, 200, 1, 4296},
        {LogModel::kFamily40, 3, 4296, 0, 200},      {LogModel::kFamily40, 3, 4161, 0, 4096},
        {LogModel::kFamily40, 3, 66, 1, 66},         {LogModel::kFamily40, 2, 200, 1, 200},
        {LogModel::kOther, 3, 697, 1, 697},          {LogModel::kOther, 3, 4337, 0, 4337},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.direction ? LogTypeToSdk(c.model, c.major, c.minor)
                              : LogTypeToDevice(c.model, c.major, c.minor),
                  c.expected)
            << static_cast<int>(c.model) << " " << c.major << " " << c.minor << " dir " << c.direction;
    EXPECT_EQ(LogModelOf(reinterpret_cast<const std::uint8_t*>("ZMX60-0001")), LogModel::kFamily60);
    EXPECT_EQ(LogModelOf(reinterpret_cast<const std::uint8_t*>("ZMX41-0001")), LogModel::kOther);
}

// A V30 log record of 4492 bytes.
Bytes V30Log(std::uint32_t minor, std::int32_t textLength, const std::string& text) {
    Bytes r;
    Be32(r, 0);
    Be32(r, 3);
    Be32(r, minor);
    r.resize(44, 'u');
    Be32(r, 0x0A000102);
    r.resize(68, 0);
    Be32(r, 5);
    for (std::uint32_t p = 1; p <= 4; ++p) Be32(r, p);
    Be32(r, static_cast<std::uint32_t>(textLength));
    r.insert(r.end(), text.begin(), text.end());
    r.resize(4492, 0);
    return r;
}

std::unique_ptr<CSearchLog> LogSearch(std::uint32_t command) {
    auto s = std::make_unique<CSearchLog>();
    SearchStart start;
    start.command = command;
    EXPECT_EQ(s->Start(start), 0);
    EXPECT_EQ(s->Init(), 0);
    return s;
}

TEST(SearchLogRecords, TextIsBoundedAndEveryFetchFormAdvancesOneRecord) {
    auto s = LogSearch(kCmdFindLogV30);
    Bytes two = V30Log(80, 5, "hello");
    const Bytes huge = V30Log(81, -1, std::string(4400, 'x'));
    two.insert(two.end(), huge.begin(), huge.end());
    s->OnLinkData(Frame(27, 2, two), 0);
    s->OnLinkData(Frame(26, 0, {}), 0);

    std::vector<std::uint8_t> wrong(99);
    std::int32_t status = 1234;
    EXPECT_EQ(s->FindNext(wrong.data(), 99, &status), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));

    DUZ_AZU_LOG old{};
    ASSERT_EQ(s->FindNext(reinterpret_cast<std::uint8_t*>(&old), sizeof old, &status), 0);
    EXPECT_EQ(status, kFindSuccess);
    EXPECT_STREQ(old.sRemoteHostAddr, "10.0.1.2");
    EXPECT_EQ(old.dwMinorType, 80u);

    auto v30 = std::make_unique<DUZ_AZU_LOG_V30>();
    ASSERT_EQ(s->FindNext(reinterpret_cast<std::uint8_t*>(v30.get()), sizeof *v30, &status), 0);
    EXPECT_EQ(status, kFindSuccess);
    EXPECT_EQ(v30->dwMinorType, 81u);
    EXPECT_EQ(v30->dwInfoLen, 4400u);
    EXPECT_EQ(v30->sInfo[4399], 'x');
    EXPECT_EQ(v30->sInfo[4400], 0);
    EXPECT_EQ(v30->dwChannel, 1u);
    EXPECT_EQ(v30->dwAlarmOutPort, 4u);
    ASSERT_EQ(s->FindNext(reinterpret_cast<std::uint8_t*>(v30.get()), sizeof *v30, &status), 0);
    EXPECT_EQ(status, kFindNoMore);
}

TEST(SearchAlarmMessages, MasksBecomeOneByteEachBit) {
    auto s = std::make_unique<CSearchAlarmMsg>();
    SearchStart start;
    start.command = kCmdFindAlarmMessage;
    ASSERT_EQ(s->Start(start), 0);
    ASSERT_EQ(s->Init(), 0);
    Bytes r;
    Be32(r, 7);
    r.insert(r.end(), {1, 2, 3, 4});
    for (std::uint32_t v = 0; v < 10; ++v) Be32(r, 100 + v);
    r.resize(80, 0);
    r[48] = 0x01;
    r[49] = 0x80;
    r[64 + 7] = 0x80;
    s->OnLinkData(Frame(27, 1, r), 0);
    DUZ_AZU_ALARM_MESSAGE m{};
    std::int32_t status = 0;
    ASSERT_EQ(s->FindNext(reinterpret_cast<std::uint8_t*>(&m), sizeof m, &status), 0);
    ASSERT_EQ(status, kFindSuccess);
    EXPECT_EQ(m.dwAlarmType, 7u);
    EXPECT_EQ(m.byDeviceBytes[3], 4);
    EXPECT_EQ(m.dwValues[9], 109u);
    for (int i = 0; i < 96; ++i) EXPECT_EQ(m.byMask96[i], (i == 0 || i == 15) ? 1 : 0) << i;
    for (int i = 0; i < 64; ++i) EXPECT_EQ(m.byMask64[i], i == 63 ? 1 : 0) << i;
}

TEST(SearchRecordLabel, MapIsSoundAndReadsHandWrittenBytes) {
    EXPECT_TRUE(CheckFieldMapping(kRecordLabelMapping).empty());
    std::uint8_t wire[112] = {};
    std::memcpy(wire, "pic-001", 7);
    const std::uint8_t seconds[4] = {0x6B, 0x32, 0x33, 0x20};  // 2026-12-28 10:00:00 UTC
    std::memcpy(wire + 64, seconds, 4);
    wire[68 + 3] = 0x10;
    wire[72] = 0xEE;
    DUZ_AZU_FIND_PICTURE p;
    std::memset(&p, 0x55, sizeof p);
    ASSERT_EQ(MapToHost(kRecordLabelMapping, wire, p), FieldMapResult::Ok);
    EXPECT_STREQ(p.sFileName, "pic-001");
    EXPECT_EQ(p.struTime.dwYear, 2026u);
    EXPECT_EQ(p.struTime.dwHour, 10u);
    EXPECT_EQ(p.dwFileSize, 16u);
    EXPECT_EQ(p.sDeviceBytes[0], 0xEE);
    EXPECT_EQ(p.byRes[31], 0);
    std::uint8_t back[112];
    ASSERT_EQ(MapToWire(kRecordLabelMapping, p, back), FieldMapResult::Ok);
    EXPECT_EQ(std::memcmp(back, wire, sizeof wire), 0);
}

// Metadata: records of a given body length.
Bytes MetaRecords(std::uint32_t n, std::uint32_t bodyLength) {
    Bytes out;
    for (std::uint32_t i = 0; i < n; ++i) {
        Be32(out, i);
        Be32(out, 32 + bodyLength);
        for (int w = 2; w < 8; ++w) Be32(out, 0);
        out.insert(out.end(), bodyLength, static_cast<std::uint8_t>(i));
    }
    return out;
}

Bytes MetaFrame(std::uint32_t flowId, std::uint32_t n, std::uint32_t bodyLength) {
    Bytes payload;
    Be32(payload, flowId);
    const Bytes records = MetaRecords(n, bodyLength);
    payload.insert(payload.end(), records.begin(), records.end());
    return Frame(27, n, payload);
}

std::unique_ptr<CSearchMeta> MetaSearch() {
    auto s = std::make_unique<CSearchMeta>();
    SearchStart start;
    start.command = kCmdFindMeta;
    start.request.assign(kMetaRequestSize, 0);
    EXPECT_EQ(s->Start(start), 0);
    EXPECT_EQ(s->Init(), 0);
    return s;
}

TEST(SearchMetaRing, FillLevelPausesAndFetchesResume) {
    auto s = MetaSearch();
    // No link is open here; the flow messages on the wire are the device test's.
    s->OnLinkData(MetaFrame(9, 961, 4), 0);
    Bytes header(32), body(4064);
    std::uint32_t length = 0;
    EXPECT_EQ(s->FindNextMeta(header.data(), body.data(), 3, &length), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_BUFFER_TOO_SMALL));
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(s->FindNextMeta(header.data(), body.data(), 4064, &length), kFindSuccess);
    EXPECT_EQ(header[4 * 1], 36);  // the length word, host order
    for (int i = 1; i < 961; ++i)
        ASSERT_EQ(s->FindNextMeta(header.data(), body.data(), 4064, &length), kFindSuccess);
    s->OnLinkData(Frame(26, 0, {}), 0);
    EXPECT_EQ(s->FindNextMeta(header.data(), body.data(), 4064, &length), kFindNoMore);
    EXPECT_EQ(s->FindNextMeta(header.data(), body.data(), 4064, &length), kFindNoMore);
}

TEST(SearchMetaRing, RecordsOutsideASlotAndAFullRingFailTheLink) {
    struct Case {
        const char* name;
        std::vector<Bytes> frames;
        std::uint32_t kept;
    };
    Bytes shortRecord;
    Be32(shortRecord, 1);
    Be32(shortRecord, 1);
    Be32(shortRecord, 31);
    shortRecord.resize(4 + 32, 0);
    const Case cases[] = {
        {"below a header", {Frame(27, 1, shortRecord)}, 0},
        {"longer than a slot", {MetaFrame(1, 1, 4065)}, 0},
        {"past the frame",
         {[] {
             Bytes f = MetaFrame(1, 2, 8);
             f.resize(f.size() - 1);
             f[3] = static_cast<std::uint8_t>(f[3] - 1);
             return f;
         }()},
         1},
        {"full ring", {MetaFrame(1, 1000, 0), MetaFrame(1, 1, 0)}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MetaSearch();
        for (const Bytes& f : c.frames) s->OnLinkData(f, 0);
        Bytes header(32), body(4064);
        std::uint32_t length = 0;
        std::uint32_t n = 0;
        std::int32_t r = 0;
        while ((r = s->FindNextMeta(header.data(), body.data(), 4064, &length)) == kFindSuccess) ++n;
        EXPECT_EQ(n, c.kept);
        EXPECT_EQ(r, kFindFailed);
    }
}

// Host-order values in a condition's selection: the i-th u16, the u32 at a byte.
void HostU16(std::uint8_t* s, std::size_t i, std::uint16_t v) {
    std::memcpy(s + 2 * i, &v, 2);
}
void HostU32(std::uint8_t* s, std::size_t at, std::uint32_t v) {
    std::memcpy(s + at, &v, 4);
}

// The event request from its condition, type by type: the head, then the selection at byte 80
// as a mask of the cells, as a mask of listed values, or as the listed values themselves for a
// device that takes them. Bytes 12 and 13 carry the zone's bias (the device test pins them).
TEST(SearchEventRequest, SelectionByTypeListFlagAndDevice) {
    using Param = DUZ_AZU_SEARCH_EVENT_PARAM;
    struct Case {
        const char* name;
        std::uint16_t major;
        std::uint8_t list;
        bool capable;
        void (*fill)(std::uint8_t* selection);  // condition bytes 184 on
        void (*want)(Bytes& r);                 // request bytes 80 on, and byte 15
    };
    const Case cases[] = {
        {"0 cells", 0, 0, false, [](std::uint8_t* s) { s[0] = 1, s[9] = 7, s[63] = 1, s[64] = 1; },
         [](Bytes& r) { r[80] = 0x01, r[81] = 0x02, r[87] = 0x80; }},
        {"0 values as a mask", 0, 1, false,
         [](std::uint8_t* s) { HostU16(s, 0, 1), HostU16(s, 1, 10), HostU16(s, 2, 64), HostU16(s, 3, 65); },
         [](Bytes& r) { r[15] = 0, r[80] = 0x01, r[81] = 0x02, r[87] = 0x80; }},
        {"0 values as they stand", 0, 1, true,
         [](std::uint8_t* s) {
             for (std::uint16_t i = 0; i < 64; ++i) HostU16(s, i, static_cast<std::uint16_t>(0x0100 + i));
         },
         [](Bytes& r) {
             for (int i = 0; i < 64; ++i) r[80 + 2 * i] = 0x01, r[81 + 2 * i] = static_cast<std::uint8_t>(i);
         }},
        {"1 cells", 1, 0, false, [](std::uint8_t* s) { s[0] = 1, s[127] = 1, s[128] = 1; },
         [](Bytes& r) { r[80] = 0x01, r[95] = 0x80; }},
        {"1 values as a mask", 1, 1, false,
         [](std::uint8_t* s) { HostU16(s, 0, 128), HostU16(s, 1, 129), HostU16(s, 127, 2); },
         [](Bytes& r) { r[15] = 0, r[80] = 0x02, r[95] = 0x80; }},
        {"1 values as they stand", 1, 1, true,
         [](std::uint8_t* s) {
             for (std::uint16_t i = 0; i < 128; ++i) HostU16(s, i, static_cast<std::uint16_t>(i + 1));
         },
         [](Bytes& r) {
             for (int i = 0; i < 128; ++i) r[81 + 2 * i] = static_cast<std::uint8_t>(i + 1);
         }},
        {"2", 2, 1, true, [](std::uint8_t* s) { s[1] = 1, s[64] = 0x77; },
         [](Bytes& r) { r[80] = 0x02, r[88] = 0x77; }},
        {"4 cells", 4, 0, false, [](std::uint8_t* s) { s[8] = 1, s[255] = 1, s[256] = 1; },
         [](Bytes& r) { r[81] = 0x01, r[111] = 0x80; }},
        {"4 all", 4, 1, false, [](std::uint8_t* s) { s[252] = 1, HostU32(s, 0, 5); },
         [](Bytes& r) {
             r[15] = 0;
             std::fill_n(&r[80], 32, std::uint8_t{0xFF});
         }},
        {"4 values as a mask", 4, 1, false,
         [](std::uint8_t* s) {
             HostU32(s, 0, 256), HostU32(s, 4, 1), HostU32(s, 8, 257), HostU32(s, 248, 9), s[252] = 2;
         },
         [](Bytes& r) { r[15] = 0, r[80] = 0x01, r[81] = 0x01, r[111] = 0x80; }},
        {"4 values as they stand", 4, 1, true,
         [](std::uint8_t* s) {
             for (std::uint32_t i = 0; i < 63; ++i) HostU32(s, 4 * i, 0x01000000u + i);
             s[252] = 0x42;
         },
         [](Bytes& r) {
             for (int i = 0; i < 63; ++i) r[80 + 4 * i] = 0x01, r[83 + 4 * i] = static_cast<std::uint8_t>(i);
             r[332] = 0x42;
         }},
        {"16", 16, 0, false,
         [](std::uint8_t* s) {
             s[63] = 1, s[64] = 0x33, HostU32(s, 68, 0x11223344), s[72] = 0x55;
             for (int i = 0; i < 32; ++i) s[80 + i] = static_cast<std::uint8_t>(0xC0 + i);
         },
         [](Bytes& r) {
             r[87] = 0x80, r[88] = 0x33, r[92] = 0x11, r[93] = 0x22, r[94] = 0x33, r[95] = 0x44, r[96] = 0x55;
             for (int i = 0; i < 32; ++i) r[104 + i] = static_cast<std::uint8_t>(0xC0 + i);
         }},
        {"17 without a list", 17, 0, false, [](std::uint8_t* s) { s[0] = 3; }, [](Bytes&) {}},
        {"17 listed", 17, 1, false,
         [](std::uint8_t* s) { s[0] = 3, s[1] = 4, s[2] = 5, s[3] = 0xFF, s[4] = 6; },
         [](Bytes& r) {
             std::fill_n(&r[80], 128, std::uint8_t{0xFF});
             r[80] = 3, r[81] = 4, r[82] = 5;
         }},
        {"17 listed to the end", 17, 1, true,
         [](std::uint8_t* s) {
             for (int i = 0; i < 129; ++i) s[i] = static_cast<std::uint8_t>(i);
         },
         [](Bytes& r) {
             for (int i = 0; i < 128; ++i) r[80 + i] = static_cast<std::uint8_t>(i);
         }},
        {"3 carries no selection", 3, 1, false, [](std::uint8_t* s) { s[0] = 1; }, [](Bytes&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Param p{};
        p.wMajorType = c.major;
        p.wMinorType = 0x0102;
        p.struStartTime = {2026, 12, 28, 10, 0, 0};
        p.struEndTime = {2026, 12, 28, 11, 2, 3};
        p.byDeviceByte = 0x5A;
        p.byListFlag = c.list;
        std::memset(p.byRes, 0xEE, sizeof p.byRes);
        c.fill(p.bySelection);
        const Bytes r = search::EventRequest(p, c.capable);
        ASSERT_EQ(r.size(), 336u);
        Bytes want(336, 0);
        want[0] = 0, want[1] = static_cast<std::uint8_t>(c.major), want[2] = 0x01, want[3] = 0x02;
        Bytes t;
        Be32(t, 1798452000);  // 2026-12-28 10:00:00 UTC
        Be32(t, 1798455723);
        std::copy(t.begin(), t.end(), want.begin() + 4);
        want[12] = r[12], want[13] = r[13];
        want[14] = 0x5A;
        want[15] = c.list;
        c.want(want);
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(r[i], want[i]) << i;
    }
}

// Every condition and result map of the searches, walked for bounds, overlap and set-then-get.
TEST(SearchConditionMaps, EveryMapIsSound) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> problems = {
        {search::kTimeWords.name, CheckFieldMapping(search::kTimeWords)},
        {search::kOldFileCondition.name, CheckFieldMapping(search::kOldFileCondition)},
        {search::kFileConditionV30.name, CheckFieldMapping(search::kFileConditionV30)},
        {search::kTextCondition.name, CheckFieldMapping(search::kTextCondition)},
        {search::kSmartCondition.name, CheckFieldMapping(search::kSmartCondition)},
        {search::kDirectoryCondition.name, CheckFieldMapping(search::kDirectoryCondition)},
        {search::kPictureCondition.name, CheckFieldMapping(search::kPictureCondition)},
        {search::kLabelCondition.name, CheckFieldMapping(search::kLabelCondition)},
        {search::kEventCondition.name, CheckFieldMapping(search::kEventCondition)},
        {search::kEventConditionListed.name, CheckFieldMapping(search::kEventConditionListed)},
        {search::kOldFileResult.name, CheckFieldMapping(search::kOldFileResult)},
        {search::kFileResultV30.name, CheckFieldMapping(search::kFileResultV30)},
        {search::kSmartFileResult.name, CheckFieldMapping(search::kSmartFileResult)},
        {search::kInquestResult.name, CheckFieldMapping(search::kInquestResult)},
        {search::kEventResult.name, CheckFieldMapping(search::kEventResult)},
        {search::kSmartResult.name, CheckFieldMapping(search::kSmartResult)},
        {search::kDirectoryResult.name, CheckFieldMapping(search::kDirectoryResult)},
        {search::kLabelResult.name, CheckFieldMapping(search::kLabelResult)},
        {search::kArchiveResult.name, CheckFieldMapping(search::kArchiveResult)},
    };
    for (const auto& [name, found] : problems) {
        SCOPED_TRACE(name);
        for (const std::string& p : found) ADD_FAILURE() << p;
    }
}

}  // namespace

/*
 * Cuts a buffered block stream into groups and hands their audio and video blocks to the sink as
 * frames. Parse sizes the group at the front of the buffer with MeasureGroup, then HandOnGroup
 * walks its blocks, HandOnBlock picks the frame bytes and StampFrame fills m_info. An incomplete
 * group stays buffered, while bad data moves the scan on to the next plausible group header.
 * Picture size, detected codec, last I-frame time and base time carry over between groups, so
 * groups must be handled in stream order.
 */
#include "demux_block/BlockStreamDemuxer.h"

#include "descriptors/DateTime.h"
#include "media_header/MediaHeader.h"
#include "session/RemuxerMuxer.h"

namespace streamconv {

namespace {

constexpr double kMsPerTick = 15.625;  // group time in 1/64 s
constexpr float kAudioInterval = 40.0f;
constexpr float kUnknownRateInterval = 40.0f;
constexpr std::uint32_t kNoIFrameTime = 0xFFFFFFFFu;
constexpr std::uint32_t kMaxBaseTimeStep = 3600000;
constexpr std::uint32_t kStepAfterLongGap = 1000;
constexpr std::uint32_t kGroupKindA = 0x1004, kGroupKindB = 0x1005;
constexpr std::uint32_t kDescriptorVersion = 1;
constexpr std::uint32_t kInterlaceFlag = 0x20;

bool IsAudio(std::uint32_t type) {
    return type == kBlockAudio1 || type == kBlockAudio2;
}
bool IsVideo(std::uint32_t type) {
    // The three video types are consecutive, 0x1003 to 0x1005, so a range test covers them.
    return type >= kBlockVideoI && type <= kBlockVideoB;
}

bool StartsWithLongStartCode(Bytes p) {
    return p.size() >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 1;
}

// Milliseconds as 32 bits; a time before zero wraps like a signed integer.
std::uint32_t Truncate(double ms) {
    // The step through int64 matters because converting a negative double straight to unsigned is
    // undefined. A B block at index 0 of a group at time 0 with 40 ms frames gives -40, which
    // becomes 0xFFFFFFD8.
    return std::uint32_t(std::int64_t(ms));
}

}  // namespace

// The codec is learnt from the blocks in HandOnBlock, so an RTP target can be refused only after a
// video block has been looked at.
std::uint32_t BlockStreamDemuxer::CheckInput() {
    return m_target == REMUXER_CONTAINER_RTP && m_detectedCodec == kVideoPrivate ? kErrUnsupported : kOk;
}

std::uint32_t BlockStreamDemuxer::VideoStandard() const {
    return ReadOldMediaHeader(m_header).videoStandard;
}

// Changes no member, so a group that is still incomplete can be measured again from its start when
// more bytes arrive. HandOnGroup stores the size once the group is whole.
long BlockStreamDemuxer::MeasureGroup(Bytes unit, PictureSize& size) const {
    if (unit.size() < kBlockGroupHeaderSize) return kNeedMore;
    BlockGroupHeader group = ReadBlockGroupHeader(unit);
    OldMediaHeaderFields old = ReadOldMediaHeader(m_header);
    // A marked media header overrides the resolution field of the group itself.
    if (old.resolutionMark == kOldFormResolutionMark) group.resolution = old.groupResolution;
    // Starts from the last known size, because long groups carry no resolution and their payload
    // limits still depend on one.
    size = m_picture;
    if (!IsValidGroupHeader(group, old.videoStandard, size)) return kBadData;
    std::uint64_t pos = kBlockGroupHeaderSize;
    for (std::uint32_t i = 0; i < group.BlockCount(); ++i) {
        if (unit.size() - pos < kBlockHeaderSize) return kNeedMore;
        BlockHeader block = ReadBlockHeader(unit.subspan(std::size_t(pos)));
        std::uint64_t limit = 0;
        // Checked before the payload has arrived, so a nonsense length leads to a new search at
        // once instead of a wait for bytes that may never come.
        if (!BlockPayloadLimit(block.type, size, limit) || block.length > limit) return kBadData;
        // The 64-bit sum cannot wrap for a 32-bit length, and the check below keeps pos within
        // unit, so the subtraction at the top of the loop cannot underflow.
        pos += kBlockHeaderSize + std::uint64_t(block.length);
        if (pos > unit.size()) return kNeedMore;
    }
    return long(pos);
}

bool BlockStreamDemuxer::IsGroupAt(Bytes unit) const {
    if (unit.size() < kBlockGroupHeaderSize) return false;
    BlockGroupHeader group = ReadBlockGroupHeader(unit);
    OldMediaHeaderFields old = ReadOldMediaHeader(m_header);
    if (old.resolutionMark == kOldFormResolutionMark) group.resolution = old.groupResolution;
    PictureSize size = m_picture;
    return IsValidGroupHeader(group, old.videoStandard, size);
}

// The first step past pos guarantees progress: without it the same bad bytes would be measured
// again and again.
void BlockStreamDemuxer::Resynchronise(std::size_t& pos) {
    ++pos;
    Bytes all = m_input.View();
    for (; pos + kBlockGroupHeaderSize <= all.size(); ++pos)
        if (IsGroupAt(all.subspan(pos))) return;
    if (all.size() - pos >= kBlockGroupHeaderSize) pos = all.size() - (kBlockGroupHeaderSize - 1);
}

void BlockStreamDemuxer::Parse() {
    std::size_t pos = 0;
    while (!Stopped()) {
        PictureSize size;
        long n = MeasureGroup(m_input.View().subspan(pos), size);
        if (n == kNeedMore) break;
        if (n == kBadData) {
            Resynchronise(pos);
            continue;
        }
        HandOnGroup(m_input.View().subspan(pos, std::size_t(n)), size);
        pos += std::size_t(n);
    }
    // Consumed once after the loop, since pos counts from the front of the unconsumed buffer
    // throughout it.
    m_input.Consume(pos);
}

void BlockStreamDemuxer::DropStuckUnit() {
    // A group longer than the input buffer: step past its header and look for the next one.
    std::size_t pos = 0;
    Resynchronise(pos);
    m_input.Consume(pos);
}

void BlockStreamDemuxer::HandOnGroup(Bytes bytes, const PictureSize& size) {
    BlockGroupHeader group = ReadBlockGroupHeader(bytes);
    // Remembered for the long groups that follow.
    if (group.groupType == kGroupTypeShort) m_picture = size;
    if (group.groupKind == kGroupKindA) m_groupKind = 1;
    if (group.groupKind == kGroupKindB) m_groupKind = 2;
    std::size_t pos = kBlockGroupHeaderSize;
    for (std::uint32_t i = 0; i < group.BlockCount() && !Stopped(); ++i) {
        BlockHeader block = ReadBlockHeader(bytes.subspan(pos));
        std::size_t length = kBlockHeaderSize + block.length;
        HandOnBlock(group, i, bytes.subspan(pos, length));
        pos += length;
    }
}

// Moves the base time on by the distance between two I-frames: from 10000 to 12000 adds 2000 ms. A
// distance above 3600000 ms is taken as a jump in the stream and adds 1000 ms instead.
void BlockStreamDemuxer::AdvanceBaseTime(std::uint32_t c) {
    if (c == kNoIFrameTime) return;
    std::uint32_t p = m_lastIFrameTime;
    std::uint64_t d = std::uint32_t(c - p);
    if (c < p) ++d;
    if (d > kMaxBaseTimeStep) d = kStepAfterLongGap;
    AddMilliseconds(m_baseTime, d);
}

void BlockStreamDemuxer::StampFrame(const BlockGroupHeader& group, std::uint32_t index, std::uint32_t type) {
    m_info = {};
    m_info.videoCodec = m_detectedCodec;
    // The base carries the 0x1000 offset: a base of 0x1005 and index 2 give frame number 7.
    m_info.frameNumber = group.frameNumberBase + index - kCountBase;
    m_info.width = m_picture.width;
    m_info.height = m_picture.height;
    m_info.groupKind = m_groupKind;
    m_info.descriptorVersion = kDescriptorVersion;
    m_info.companyMark = kCompanyMark;
    // A rate field of 0x1019 means 25 frames per second and gives 40 ms. Testing for a value above
    // 0x1000 also prevents division by zero.
    m_info.frameInterval =
        group.rateField > kCountBase ? 1000.0f / float(group.rateField - kCountBase) : kUnknownRateInterval;
    double t = double(group.groupTime) * kMsPerTick;
    double f = m_info.frameInterval;
    switch (type) {
    case kBlockVideoI:
        m_info.frameType = kFrameI;
        m_info.timeStamp = Truncate(t);
        // Must run before m_lastIFrameTime is overwritten below, because it measures the step from
        // the previous I-frame.
        if (m_baseTimeOn) AdvanceBaseTime(m_info.timeStamp);
        m_firstIFrameSeen = true;
        m_lastIFrameTime = m_info.timeStamp;
        break;
    case kBlockVideoP:
        m_info.frameType = kFrameP;
        // A P-frame is shown after the B-frames that follow it in the group. With group time 64
        // ticks (1000 ms), three blocks and 40 ms frames, P gets 1080, and B blocks at indexes 1
        // and 2 get 1000 and 1040.
        m_info.timeStamp = Truncate(t + double(group.BlockCount() - 1) * f);
        break;
    case kBlockVideoB:
        m_info.frameType = kFrameB;
        m_info.timeStamp = Truncate(t + (double(index) - 1.0) * f);
        break;
    default:
        m_info.frameType = kFrameAudio;
        m_info.timeStamp = Truncate(t + double(index) * kAudioInterval);
        m_info.frameInterval = kAudioInterval;
        break;
    }
    PackedDateTime dt = UnpackDateTime(group.packedDateTime);
    // The stream's own date is replaced only when a base time was set and that date is invalid.
    // The base time moves at I-frames, so the frames between them repeat the date of the last one.
    if (!m_baseTimeOn || IsValidPackedDateTime(dt)) {
        m_info.year = dt.year;
        m_info.month = dt.month;
        m_info.day = dt.day;
        m_info.hour = dt.hour;
        m_info.minute = dt.minute;
        m_info.second = dt.second;
        m_info.millisecond = group.millisecond;
    } else {
        CopyDateTime(m_baseTime, m_info);
    }
}

void BlockStreamDemuxer::HandOnBlock(const BlockGroupHeader& group, std::uint32_t index, Bytes block) {
    BlockHeader header = ReadBlockHeader(block);
    if (!IsAudio(header.type) && !IsVideo(header.type)) return;
    Bytes payload = block.subspan(kBlockHeaderSize);
    Bytes frame = payload;
    // Under the H.264 magic, a payload without a 4-byte start code marks the private codec, and
    // its frame then keeps the 20-byte block header.
    if (IsVideo(header.type) && HeaderMagic(m_header) == kMagicH264) {
        if (StartsWithLongStartCode(payload)) {
            m_detectedCodec = kVideoH264;
        } else {
            m_detectedCodec = kVideoPrivate;
            frame = block;
        }
    }
    StampFrame(group, index, header.type);
    m_info.interlace = header.flags & kInterlaceFlag ? 1 : 0;
    if (!m_firstIFrameSeen || !m_sink) return;
    m_sink->InputFrame(frame, m_info);
}

void BlockStreamDemuxer::ResetParser() {
    m_firstIFrameSeen = false;
    m_detectedCodec = kVideoNone;
}

}  // namespace streamconv

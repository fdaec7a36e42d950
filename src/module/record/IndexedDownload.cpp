#include "IndexedDownload.h"

#include "PsTimeScan.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtTime.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::uint32_t kVideoStreamIdBase = 0xE0;
constexpr std::size_t kPacketChannelAt = 16;
constexpr std::size_t kPacketChannelWordsAt = 84;
constexpr std::size_t kPacketChannelWordsSize = 16;

// Where the block takes bytes of the first vehicle-metadata packet from.
struct PacketCopy {
    std::size_t blockAt, packetAt, size;
};
constexpr PacketCopy kPacketCopies[] = {
    {12, 20, 4},    {16, 24, 4},    {20, 28, 4},   {24, 32, 4},   {28, 48, 4},   {32, 52, 4},
    {36, 56, 4},    {40, 60, 4},    {44, 64, 20},  {92, 40, 2},   {94, 43, 1},   {95, 42, 1},
    {96, 47, 1},    {104, 36, 4},   {156, 184, 4}, {160, 188, 4}, {164, 192, 4}, {176, 760, 224},
    {400, 112, 20}, {424, 136, 20}, {448, 8, 2},   {450, 10, 2},
};

// The date-time as seconds since 1970, the fields taken as local time.
std::uint32_t LocalCalendarSeconds(const KeyFrameDateTime& t) {
    ZRT_TIME_FIELDS_T fields{};
    fields.tm.tm_year = static_cast<std::int32_t>(t.year) - 1900;
    fields.tm.tm_mon = static_cast<std::int32_t>(t.month) - 1;
    fields.tm.tm_mday = static_cast<std::int32_t>(t.day);
    fields.tm.tm_hour = static_cast<std::int32_t>(t.hour);
    fields.tm.tm_min = static_cast<std::int32_t>(t.minute);
    fields.tm.tm_sec = static_cast<std::int32_t>(t.second);
    ZRT_TIME_T asGmt = 0;
    if (ZRT_TimeFromFields(&fields, &asGmt) != 0) return 0;
    ZRT_TIME_FIELDS_T local{};
    ZRT_TimeToFieldsLocal(asGmt, &local);
    return static_cast<std::uint32_t>(ZRT_TimeToSeconds(asGmt) - local.tm_gmtoff);
}

}  // namespace

CIndexedDownload::CIndexedDownload() = default;

int CIndexedDownload::Init(const SaveFileSetup& setup) {
    m_setup = setup;
    if (!m_analysis.IsOpen() && !m_analysis.Open()) return -1;
    for (auto& index : m_indexes) index.Clear();
    m_active = true;
    ResetForNextFile();
    return 0;
}

void CIndexedDownload::Free() {
    for (auto& index : m_indexes) index.Clear();
    m_analysis.Close();
    m_active = false;
}

std::span<const std::uint8_t> CIndexedDownload::Placeholder() {
    const bool shortForm = m_metaKind == meta::kVersionNoIndexes || m_metaKind == meta::kVersionIndexes;
    const std::span<std::uint8_t> block(m_placeholder.data(), shortForm ? meta::kShortSize : meta::kLongSize);
    MakeMetaPlaceholder(block);
    return block;
}

void CIndexedDownload::UpdateChanMask(std::uint32_t stream) {
    m_chanMask |= 1u << stream;
    const std::uint32_t word = MultiChannel() ? m_chanMask : 1u << stream;
    zrt::StoreU32Le(m_block.data() + meta::kChanMaskAt, word);
    zrt::StoreU32Le(m_block.data() + meta::kChanMask2At, word);
}

int CIndexedDownload::IndexKeyFrame(std::span<const std::uint8_t> data, std::uint64_t fileOffset) {
    if (!m_active) return 0;
    PsTimeInfo info;
    if (!GetPsStreamTimeInfo(data, info)) {
        // Most pieces are not key frames, so this is no error.
        SDK_LOG_DBG("CNetVODSession::GetPlayerIdxNodeByAna m_nSessionIndex[%d],  Stream_Inspect failed!\r\n",
                    m_setup.sessionIndex);
        return 0;
    }
    const std::uint32_t stream = info.videoStream;
    if (info.timeStampMs != 0) {
        UpdateChanMask(stream);
        if (m_firstKeyFrame) {
            m_startTime = info.time;
            m_firstKeyFrame = false;
            SDK_LOG_DBG(
                "CNetVODSession::GetPlayerIdxNodeByAna m_nSessionIndex[%d],  update m_struStartTime "
                "%04d-%02d-%02d %02d:%02d:%02d \r\n",
                m_setup.sessionIndex, static_cast<int>(info.time.year), static_cast<int>(info.time.month),
                static_cast<int>(info.time.day), static_cast<int>(info.time.hour),
                static_cast<int>(info.time.minute), static_cast<int>(info.time.second));
        }
        m_endTime = info.time;
    }
    KeyFrameIndexEntry* slot = m_indexes[stream].GetSpareNode();
    if (!slot) {
        SDK_LOG_ERR(
            "CNetVODSession::AddNodeToKeyFrameListByChan m_nSessionIndex[%d] GetSpareNode failed!\r\n",
            m_setup.sessionIndex);
        SDK_LOG_ERR(
            "CNetVODSession::GetPlayerIdxNodeByAna m_nSessionIndex[%d],  add node to list failed!\r\n",
            m_setup.sessionIndex);
        return 0;
    }
    slot->record.fileOffset = fileOffset;
    slot->record.timeStampMs = info.timeStampMs;
    slot->record.frameNo = info.packValue;
    slot->record.time = info.time;
    slot->record.calendarSeconds = LocalCalendarSeconds(info.time);
    const std::uint32_t carried[] = {0, 0, info.packValue, info.timeStampMs, kVideoStreamIdBase + stream};
    std::copy(std::begin(carried), std::end(carried), slot->carried);
    m_indexes[stream].AddNode(slot);
    return 1;
}

void CIndexedDownload::FillBlockFromPacket(std::span<const std::uint8_t> packet) {
    ShortMetaBlock block{};
    zrt::StoreU32Le(block.data() + meta::kLengthAt, meta::kShortSize);
    std::memcpy(block.data() + meta::kBeginMarkerAt, meta::kBeginMarker, sizeof meta::kBeginMarker);
    for (const PacketCopy& c : kPacketCopies)
        std::memcpy(block.data() + c.blockAt, packet.data() + c.packetAt, c.size);
    std::uint32_t first = m_chanMask, second = m_chanMask;
    if (!MultiChannel()) {
        const std::uint32_t shift = m_setup.channel - m_setup.firstChannel;
        first = shift < 32 ? 1u << shift : 0;
        second = 1;
    }
    zrt::StoreU32Le(block.data() + meta::kChanMaskAt, first);
    zrt::StoreU32Le(block.data() + meta::kChanMask2At, second);
    m_block = block;
}

void CIndexedDownload::NoteChannelEntry(std::span<const std::uint8_t> packet) {
    const std::uint32_t c = packet[kPacketChannelAt];
    std::size_t entry;
    if (c >= 1 && c <= 16)
        entry = c - 1;
    else if (c >= 17 && c <= 32)
        entry = c - 17;
    else
        return;
    std::memcpy(m_channelEntries.data() + entry * kMetaChannelEntry, packet.data() + kPacketChannelWordsAt,
                kPacketChannelWordsSize);
}

int CIndexedDownload::ResolveMetaData(std::span<const std::uint8_t> data) {
    if (data.empty()) {
        SDK_LOG_ERR("CNetVODSession::ResolveMetaDataByAna m_nSessionIndex[%d] pDataBuf is invalid!\r\n",
                    m_setup.sessionIndex);
        return -1;
    }
    if (!m_active) return 1;
    m_analysis.Clear();
    if (!m_analysis.Input(data)) return 1;
    std::span<const std::uint8_t> packet;
    if (!m_analysis.NextVehicleMeta(packet)) return 1;
    if (m_firstMeta) {
        FillBlockFromPacket(packet);
        m_firstMeta = false;
    }
    NoteChannelEntry(packet);
    return 1;
}

int CIndexedDownload::WriteIndexes(CRecordFile& file, std::uint64_t& haveWritten) {
    for (std::size_t s = 0; s < kMaxStreams; ++s)
        if (GetMetaIndexEntry(m_block, s).present == 1) return 1;
    int result = 1;
    m_block[meta::kVersionAt] = meta::kVersionIndexes;
    for (std::size_t s = 0; s < kMaxStreams && result; ++s) {
        const KeyFrameIndex& index = m_indexes[s];
        if (index.GetNodeCount() == 0) continue;
        std::vector<std::uint8_t> list;
        try {
            list.resize(static_cast<std::size_t>(index.GetExportSize()));
        } catch (const std::bad_alloc&) {
            SdkSetLastError(DUZ_AZU_ERR_RESOURCES);
            SDK_LOG_ERR(
                "CNetVODSession::InsertPlayerIdxToFileByChan m_nSessionIndex[%d] alloc memory failed "
                "index[%d]!\r\n",
                m_setup.sessionIndex, static_cast<int>(s));
            result = 0;
            break;
        }
        index.ExportNodes(list);
        if (!file.SeekTo(haveWritten) || !file.WriteAll(list)) {
            SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
            SDK_LOG_ERR(
                "CNetVODSession::InsertPlayerIdxToFileByChan m_nSessionIndex[%d] failed insert key Frame "
                "list [%d]!\r\n",
                m_setup.sessionIndex, static_cast<int>(s));
            result = 0;
            break;
        }
        SetMetaIndexEntry(m_block, s,
                          {static_cast<std::uint32_t>(haveWritten), static_cast<std::uint32_t>(list.size()),
                           static_cast<std::uint8_t>(s), 1});
        haveWritten += list.size();
    }
    if (!result) m_block[meta::kVersionAt] = meta::kVersionNoIndexes;
    StampMetaBlock(m_block);
    StoreMetaTime(m_block, meta::kStartTimeAt, m_startTime);
    StoreMetaTime(m_block, meta::kEndTimeAt, m_endTime);
    SDK_LOG_DBG(
        "CNetVODSession::InsertPlayerIdxToFileByChan m_nSessionIndex[%d] m_struStartTime "
        "%04d-%02d-%02d %02d:%02d:%02d,m_struEndTime %04d-%02d-%02d %02d:%02d:%02d \r\n",
        m_setup.sessionIndex, static_cast<int>(m_startTime.year), static_cast<int>(m_startTime.month),
        static_cast<int>(m_startTime.day), static_cast<int>(m_startTime.hour),
        static_cast<int>(m_startTime.minute), static_cast<int>(m_startTime.second),
        static_cast<int>(m_endTime.year), static_cast<int>(m_endTime.month), static_cast<int>(m_endTime.day),
        static_cast<int>(m_endTime.hour), static_cast<int>(m_endTime.minute),
        static_cast<int>(m_endTime.second));

    std::span<const std::uint8_t> written = m_block;
    if (m_metaKind != meta::kVersionNoIndexes && m_metaKind != meta::kVersionIndexes) {
        m_longBlock.fill(0);
        std::copy(m_block.begin() + meta::kExtraAt, m_block.begin() + meta::kCarriedEnd,
                  m_longBlock.begin() + meta::kExtraAt);
        m_longBlock[meta::kVersionAt] = static_cast<std::uint8_t>(m_metaKind);
        std::copy(m_channelEntries.begin(), m_channelEntries.end(), m_longBlock.begin() + meta::kReservedAt);
        StampMetaBlock(m_longBlock);
        written = m_longBlock;
    }
    std::uint64_t done = 0;
    if (!file.SeekTo(kMediaHeaderSize) || !file.WriteAll(written, &done)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
        SDK_LOG_ERR(
            "CNetVODSession::InsertPlayerIdxToFileByChan m_nSessionIndex[%d] write file failed "
            "dwWrited[%d]!\r\n",
            m_setup.sessionIndex, static_cast<int>(done));
        result = 0;
    }
    ResetForNextFile();
    haveWritten = 0;
    return result;
}

void CIndexedDownload::ResetForNextFile() {
    m_firstMeta = m_firstKeyFrame = true;
    m_chanMask = 0;
    m_block.fill(0);
    m_startTime = m_endTime = KeyFrameDateTime{};
    for (auto& index : m_indexes) index.Clear();
}

int CIndexedDownload::Resume(CRecordFile& file, const char* fileName, std::uint64_t& haveWritten) {
    m_block.fill(0);
    if (!ReadMetaBlockEx(fileName, &m_longBlock) || !MetaBlockToShort(m_longBlock.data(), m_block.data())) {
        m_block.fill(0);
        SDK_LOG_ERR(
            "CNetVODSession::CopyPlayerIdxFromFile INTER_GetExtraMetaData m_nSessionIndex[%d] error!\r\n",
            m_setup.sessionIndex);
        return 0;
    }
    std::copy_n(m_longBlock.begin() + meta::kReservedAt, meta::kReservedSize, m_channelEntries.begin());
    if (!file.IsOpen()) {
        if (!file.OpenWrite(fileName, false, false, true)) {
            SDK_LOG_ERR("CNetVODSession::CopyPlayerIdxFromFile openfile error!\r\n");
            return Fail(DUZ_AZU_ERR_FILE_OPEN, 0);
        }
        SDK_LOG_INF("[%d]CNetVODSession::CopyPlayerIdxFromFile openfile %s success, hanlde[%d]!\r\n",
                    m_setup.sessionIndex, fileName, static_cast<int>(file.Native()));
    }
    const std::int64_t fileSize = file.Size();
    if (fileSize < 0) return 0;
    const std::uint8_t version = m_block[meta::kVersionAt];
    bool anyList = false;
    int result = 1;
    if (version != meta::kVersionNoIndexes) {
        m_metaKind = version;
        std::uint64_t firstList = static_cast<std::uint64_t>(fileSize);
        for (std::size_t i = 0; i < kMaxStreams; ++i) {
            MetaIndexEntry entry = GetMetaIndexEntry(m_block, i);
            if (entry.present != 1) continue;
            std::vector<std::uint8_t> list;
            if (const std::uint32_t error = ReadIndexList(file, entry, list)) {
                SdkSetLastError(error);
                if (error == DUZ_AZU_ERR_RESOURCES)
                    SDK_LOG_ERR(
                        "CNetVODSession::CopyPlayerIdxFromFile m_nSessionIndex[%d] alloc memory failed!\r\n",
                        m_setup.sessionIndex);
                else
                    SDK_LOG_ERR(
                        "CNetVODSession::CopyPlayerIdxFromFile m_nSessionIndex[%d] ZRT_ReadFile error !!\r\n",
                        m_setup.sessionIndex);
                result = 0;
                break;
            }
            m_indexes[entry.stream].ImportNodes(list);
            entry.present = 0;
            SetMetaIndexEntry(m_block, i, entry);
            if (!anyList) {
                m_startTime = LoadMetaTime(m_block, meta::kStartTimeAt);
                m_endTime = LoadMetaTime(m_block, meta::kEndTimeAt);
                m_firstMeta = m_firstKeyFrame = false;
                m_chanMask = zrt::LoadU32Le(m_block.data() + meta::kChanMaskAt);
            }
            anyList = true;
            firstList = std::min<std::uint64_t>(firstList, entry.offset);
        }
        // New data goes over the old indexes.
        haveWritten = firstList;
    }
    if (!anyList) haveWritten = static_cast<std::uint64_t>(fileSize);
    if (!file.SeekTo(haveWritten)) return 0;
    return result;
}

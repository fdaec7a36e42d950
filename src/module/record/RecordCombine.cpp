#include "RecordCombine.h"

#include "MetaBlock.h"
#include "PsTimeScan.h"
#include "RecordFile.h"

#include <GlobalCtrl.h>
#include <SdkLog.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtBytes.h>
#include <zrt/ZrtFile.h>
#include <zrt/ZrtText.h>
#include <zrt/ZrtThread.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kMB = 1048576;
constexpr std::size_t kCopyChunk = 4194304;
constexpr std::size_t kProgressBlock = 1024;
constexpr std::size_t kSequenceDigits = 6;
constexpr std::uint32_t kDone = 100;
constexpr std::uint32_t kFailed = 200;
constexpr std::uint32_t kCopyingMost = 99;
constexpr std::size_t kShortHeader = kMediaHeaderSize + meta::kShortSize;
constexpr std::size_t kLongHeader = kMediaHeaderSize + meta::kLongSize;

enum class Format : std::uint8_t { kPlain = 0, kShortNoIndexes = 1, kShortIndexes = 2, kLong = 3 };

std::uint64_t HeaderOf(Format format) {
    switch (format) {
    case Format::kPlain:
        return kMediaHeaderSize;
    case Format::kLong:
        return kLongHeader;
    default:
        return kShortHeader;
    }
}

bool HasIndexes(Format format) {
    return format == Format::kShortIndexes || format == Format::kLong;
}

void Report(DUZ_AZU_COMBINE_PROGRESS progress, void* user, std::uint32_t value) {
    if (progress) progress(value, user);
}

std::uint32_t Percent(std::uint64_t done, std::uint64_t total) {
    if (total == 0) return kCopyingMost;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(done * 100 / total, kCopyingMost));
}

// Copies length bytes from the source's position to the destination's: false with 5007 on a short
// read or 77 on a short write. lastChunk (when given) receives the final chunk's first pack time.
bool CopyData(CRecordFile& from, CRecordFile& to, std::uint64_t length, std::uint64_t total,
              std::uint64_t& done, DUZ_AZU_COMBINE_PROGRESS progress, void* user,
              KeyFrameDateTime* lastChunkTime) {
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length, kCopyChunk)));
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES);
    }
    std::uint32_t reported = UINT32_MAX;
    const std::uint64_t start = done;
    const std::uint32_t error = CopyFileRange(from, to, length, buffer,
                                              [&](std::span<const std::uint8_t> piece, std::uint64_t copied) {
                                                  if (copied == length && lastChunkTime) {
                                                      PsTimeInfo info;
                                                      if (GetPsStreamTimeInfo(piece, info))
                                                          *lastChunkTime = info.time;
                                                  }
                                                  done = start + copied;
                                                  const std::uint32_t value = Percent(done, total);
                                                  if (value != reported) Report(progress, user, value);
                                                  reported = value;
                                              });
    if (error) {
        SDK_LOG_ERR(error == DUZ_AZU_ERR_FILE_WRITE ? "CopyFileData write file error! \r\n"
                                                    : "CopyFileData read file error! \r\n");
        return Fail(error);
    }
    return true;
}

// The sequence number of a numbered piece and the rest of its name.
bool SplitNumbered(const char* name, std::int32_t& number, std::string& rest) {
    const std::string_view text(name);
    const std::size_t cut = ZRT_LastPathSeparator(text);
    const std::size_t start = cut == std::string_view::npos ? 1 : cut + 1;
    if (text.size() < start + kSequenceDigits) return false;
    char digits[kSequenceDigits + 1] = {};
    std::memcpy(digits, name + start, kSequenceDigits);
    number = ZRT_Atoi(digits);
    rest.assign(text.substr(start + kSequenceDigits));
    return true;
}

bool SameFile(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

bool CheckNames(const char* destination, const char* first, const char* second, std::uint32_t limitMB) {
    if (!destination || !first || !second || limitMB > kCombineLimitMB || SameFile(destination, first) ||
        SameFile(destination, second)) {
        return Fail(DUZ_AZU_ERR_PARAMETER);
    }
    return true;
}

// Reads a file's block and tells its form: the long form always, and the form it had in the file.
bool ReadBlock(const char* name, LongMetaBlock& block, std::size_t& form) {
    if (!ReadMetaBlockEx(name, &block)) return false;
    ShortMetaBlock probe;
    form = VehMetaBlockFind(name, &probe) ? meta::kShortSize : meta::kLongSize;
    return true;
}

std::int64_t FirstListOffset(std::span<const std::uint8_t> block) {
    std::int64_t first = -1;
    for (std::size_t i = 0; i < kMaxStreams; ++i) {
        const MetaIndexEntry entry = GetMetaIndexEntry(block, i);
        if (entry.present == 1 && (first < 0 || entry.offset < first)) first = entry.offset;
    }
    return first;
}

struct CombineJob {
    std::string first, second, destination;
    std::uint64_t limit = 0;
    DUZ_AZU_COMBINE_PROGRESS progress = nullptr;
    void* user = nullptr;
    std::uint64_t firstPartLen = 0;
    std::uint64_t secondDataLen = 0;
    Format format = Format::kPlain;
};

struct MergedIndexes {
    KeyFrameIndex first[kMaxStreams];
    KeyFrameIndex second[kMaxStreams];
};

// Appends the second file's entries whose frames lie within the copied room to the first file's
// indexes, moved to their place in the result; returns the room, cut back to the earliest key
// frame that did not fit, and the time of the last entry kept.
std::uint64_t MergeIndexes(const CombineJob& job, MergedIndexes& lists, std::uint64_t room, bool allFits,
                           KeyFrameDateTime& lastKept, bool& anyKept) {
    const std::uint64_t header = HeaderOf(job.format);
    if (!allFits) {
        std::uint64_t earliestCut = UINT64_MAX;
        for (const KeyFrameIndex& index : lists.second)
            for (std::size_t i = 0; i < index.GetNodeCount(); ++i) {
                const std::uint64_t at = index.At(i).record.fileOffset;
                const std::uint64_t data = at >= header ? at - header : 0;
                if (data >= room) {
                    earliestCut = std::min(earliestCut, data);
                    break;
                }
            }
        if (earliestCut != UINT64_MAX) room = earliestCut;
    }
    std::uint64_t lastOffset = 0;
    anyKept = false;
    for (std::size_t c = 0; c < kMaxStreams; ++c) {
        const KeyFrameIndex& from = lists.second[c];
        for (std::size_t i = 0; i < from.GetNodeCount(); ++i) {
            const KeyFrameIndexEntry& entry = from.At(i);
            const std::uint64_t at = entry.record.fileOffset;
            if (at < header || at - header >= room) break;
            KeyFrameIndexEntry* slot = lists.first[c].GetSpareNode();
            if (!slot) break;
            *slot = entry;
            slot->record.fileOffset = at - header + job.firstPartLen;
            lists.first[c].AddNode(slot);
            if (!anyKept || at >= lastOffset) {
                lastOffset = at;
                lastKept = entry.record.time;
            }
            anyKept = true;
        }
    }
    return room;
}

bool RunCombine(const CombineJob& job) {
    LongMetaBlock block{}, secondBlock{};
    std::size_t form = 0;
    if (job.format != Format::kPlain &&
        (!ReadBlock(job.first.c_str(), block, form) || !ReadBlock(job.second.c_str(), secondBlock, form)))
        return false;
    const std::uint64_t header = HeaderOf(job.format);
    const bool allFits = job.firstPartLen + job.secondDataLen <= job.limit;
    std::uint64_t room = allFits ? job.secondDataLen : job.limit - job.firstPartLen - header;

    std::unique_ptr<MergedIndexes> lists;
    KeyFrameDateTime endTime = LoadMetaTime(secondBlock, meta::kEndTimeAt);
    if (HasIndexes(job.format)) {
        try {
            lists = std::make_unique<MergedIndexes>();
        } catch (const std::bad_alloc&) {
            return Fail(DUZ_AZU_ERR_RESOURCES);
        }
        if (!CopyPlayerIdxFromLocalFile(job.first.c_str(), lists->first)) {
            SDK_LOG_ERR("fCombineFileThreadProc-->CopyPlayerIdxFromLocalFile list1 error! \r\n");
            return false;
        }
        if (!CopyPlayerIdxFromLocalFile(job.second.c_str(), lists->second)) {
            SDK_LOG_ERR("fCombineFileThreadProc-->CopyPlayerIdxFromLocalFile list 2 error! \r\n");
            return false;
        }
        KeyFrameDateTime lastKept;
        bool anyKept = false;
        room = MergeIndexes(job, *lists, room, allFits, lastKept, anyKept);
        if (!allFits && anyKept) endTime = lastKept;
    }

    CRecordFile first, second, out;
    if (!first.OpenRead(job.first.c_str()) || !second.OpenRead(job.second.c_str()) ||
        !out.OpenWrite(job.destination.c_str(), true, true, false)) {
        return Fail(DUZ_AZU_ERR_FILE_OPEN);
    }
    const std::uint64_t total = job.firstPartLen + room;
    std::uint64_t done = 0;
    KeyFrameDateTime chunkTime = endTime;
    if (!CopyData(first, out, job.firstPartLen, total, done, job.progress, job.user, nullptr)) return false;
    if (!second.SeekTo(header) || !out.SeekTo(job.firstPartLen)) return Fail(DUZ_AZU_ERR_NO_INDEX_DATA);
    KeyFrameDateTime* chunkOut = job.format == Format::kShortNoIndexes ? &chunkTime : nullptr;
    if (!CopyData(second, out, room, total, done, job.progress, job.user, chunkOut)) return false;
    if (job.format == Format::kPlain) return true;

    if (lists) {
        std::uint64_t at = job.firstPartLen + room;
        for (std::size_t c = 0; c < kMaxStreams; ++c) {
            std::vector<std::uint8_t> list(static_cast<std::size_t>(lists->first[c].GetExportSize()));
            lists->first[c].ExportNodes(list);
            if (!out.WriteAll(list)) {
                SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
                SDK_LOG_ERR("fCombineFileThreadProc write index data error! \r\n");
                return false;
            }
            SetMetaIndexEntry(block, c,
                              {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(list.size()),
                               static_cast<std::uint8_t>(c), 1});
            at += list.size();
        }
    }
    StoreMetaTime(block, meta::kEndTimeAt, job.format == Format::kShortNoIndexes ? chunkTime : endTime);
    std::span<const std::uint8_t> written = block;
    ShortMetaBlock shortBlock;
    if (job.format != Format::kLong) {
        MetaBlockToShort(block.data(), shortBlock.data());
        written = shortBlock;
    }
    if (!out.SeekTo(kMediaHeaderSize) || !out.WriteAll(written)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_WRITE);
        SDK_LOG_ERR("fCombineFileThreadProc write header data error! \r\n");
        return false;
    }
    return true;
}

std::uint32_t CombineThread(void* argument) {
    std::unique_ptr<CombineJob> job(static_cast<CombineJob*>(argument));
    bool ok = false;
    try {
        ok = RunCombine(*job);
    } catch (...) {
        ok = false;
    }
    Report(job->progress, job->user, ok ? kDone : kFailed);
    return 0;
}

}  // namespace

BOOL CombineVideoFile(const char* destination, const char* firstName, const char* secondName,
                      std::uint32_t limitMB, BOOL noSequenceCheck, DUZ_AZU_COMBINE_PROGRESS progress,
                      void* user) {
    if (!CheckNames(destination, firstName, secondName, limitMB)) return 0;
    ShortMetaBlock firstBlock, secondBlock;
    if (!VehMetaBlockFind(firstName, &firstBlock) || !VehMetaBlockFind(secondName, &secondBlock)) return 0;
    CRecordFile first, second;
    if (!first.OpenRead(firstName) || !second.OpenRead(secondName)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_OPEN);
        SDK_LOG_ERR("[DUZ_AZU_CombineVedioFile] Open files error");
        return 0;
    }
    bool firstIsEarlier = true;
    if (noSequenceCheck != 1) {
        std::int32_t n1 = 0, n2 = 0;
        std::string rest1, rest2;
        if (!SplitNumbered(firstName, n1, rest1) || !SplitNumbered(secondName, n2, rest2) || rest1 != rest2 ||
            (n1 - n2 != 1 && n2 - n1 != 1)) {
            SdkSetLastError(DUZ_AZU_ERR_COMBINE_SEQUENCE);
            SDK_LOG_ERR("[DUZ_AZU_CombineVedioFile] The two source file combining is nonsequence");
            return 0;
        }
        firstIsEarlier = n1 < n2;
    }
    CRecordFile& earlier = firstIsEarlier ? first : second;
    CRecordFile& later = firstIsEarlier ? second : first;
    const std::uint64_t limit = std::uint64_t{limitMB} * kMB;
    const std::int64_t earlierSize = earlier.Size(), laterSize = later.Size();
    if (earlierSize < 0 || laterSize < static_cast<std::int64_t>(kShortHeader))
        return Fail(DUZ_AZU_ERR_NO_META_DATA, 0);
    if (static_cast<std::uint64_t>(earlierSize) / kMB > limitMB ||
        static_cast<std::uint64_t>(earlierSize) > limit) {
        SdkSetLastError(DUZ_AZU_ERR_COMBINE_SIZE);
        SDK_LOG_ERR(firstIsEarlier ? "[DUZ_AZU_CombineVedioFile] The dwMaxSize is too small for combining"
                                   : "[DUZ_AZU_CombineVedioFile] The dwMaxSize is too small");
        return 0;
    }
    CRecordFile out;
    if (!out.OpenWrite(destination, true, true, false)) {
        SdkSetLastError(DUZ_AZU_ERR_FILE_OPEN);
        SDK_LOG_ERR("[DUZ_AZU_CombineVedioFile] Open files error");
        return 0;
    }
    ShortMetaBlock block = firstIsEarlier ? firstBlock : secondBlock;
    const ShortMetaBlock& laterBlock = firstIsEarlier ? secondBlock : firstBlock;
    std::copy_n(laterBlock.begin() + meta::kEndTimeAt, 24, block.begin() + meta::kEndTimeAt);

    std::uint64_t done = 0;
    if (!CopyData(earlier, out, static_cast<std::uint64_t>(earlierSize), 0, done, nullptr, nullptr, nullptr))
        return 0;
    const std::uint64_t e = static_cast<std::uint64_t>(earlierSize),
                        l = static_cast<std::uint64_t>(laterSize);
    const bool cut = e + l - kMediaHeaderSize >= limit;
    const std::uint64_t amount = cut ? limit - e : l - kShortHeader;
    const std::uint64_t divisor = cut ? limit - e : l - kMediaHeaderSize;
    if (!later.SeekTo(kShortHeader)) return Fail(DUZ_AZU_ERR_NO_INDEX_DATA, 0);
    std::vector<std::uint8_t> buffer(kCopyChunk);
    std::uint32_t reported = UINT32_MAX;
    const std::uint32_t error =
        CopyFileRange(later, out, amount, buffer, [&](std::span<const std::uint8_t>, std::uint64_t appended) {
            // Progress counts whole 1024-byte blocks, as the copy reaches them.
            const std::uint64_t blocks = appended / kProgressBlock * kProgressBlock;
            const std::uint32_t value = Percent(blocks, divisor);
            if (blocks > 0 && value != reported) Report(progress, user, value);
            reported = value;
        });
    if (error) return Fail(error, 0);
    Report(progress, user, kDone);
    if (!out.SeekTo(kMediaHeaderSize) || !out.WriteAll(block)) return Fail(DUZ_AZU_ERR_FILE_WRITE, 0);
    return 1;
}

BOOL CombineVideoFileEx(const char* destination, const char* firstName, const char* secondName,
                        std::uint32_t limitMB, DUZ_AZU_COMBINE_PROGRESS progress, void* user) {
    if (!CheckNames(destination, firstName, secondName, limitMB)) return 0;
    std::unique_ptr<CombineJob> job;
    try {
        job = std::make_unique<CombineJob>();
        job->first = firstName;
        job->second = secondName;
        job->destination = destination;
    } catch (const std::bad_alloc&) {
        return Fail(DUZ_AZU_ERR_RESOURCES, 0);
    }
    job->limit = std::uint64_t{limitMB} * kMB;
    job->progress = progress;
    job->user = user;

    LongMetaBlock block1{}, block2{};
    std::size_t form1 = 0, form2 = 0;
    const bool has1 = ReadBlock(firstName, block1, form1);
    const bool has2 = ReadBlock(secondName, block2, form2);
    if (has1 != has2) return Fail(DUZ_AZU_ERR_VERSION, 0);
    if (has1) {
        const std::uint8_t v1 = block1[meta::kVersionAt], v2 = block2[meta::kVersionAt];
        if (v1 != v2 || form1 != form2) return Fail(DUZ_AZU_ERR_VERSION, 0);
        if (form1 == meta::kShortSize && v1 == meta::kVersionNoIndexes)
            job->format = Format::kShortNoIndexes;
        else if (form1 == meta::kShortSize && v1 == meta::kVersionIndexes)
            job->format = Format::kShortIndexes;
        else if (form1 == meta::kLongSize && v1 == meta::kVersionLong)
            job->format = Format::kLong;
        else {
            return Fail(DUZ_AZU_ERR_VERSION, 0);
        }
    }
    const std::int64_t size1 = RecordFileSize(firstName), size2 = RecordFileSize(secondName);
    if (size1 < 0 || size2 < 0) return Fail(DUZ_AZU_ERR_FILE_OPEN, 0);
    const std::uint64_t header = HeaderOf(job->format);
    std::int64_t firstEnd = size1, secondEnd = size2;
    if (HasIndexes(job->format)) {
        // The stream data ends where the index lists begin; a file without lists ends with data.
        if (const std::int64_t at = FirstListOffset(block1); at >= 0) firstEnd = at;
        if (const std::int64_t at = FirstListOffset(block2); at >= 0) secondEnd = at;
    }
    if (secondEnd < static_cast<std::int64_t>(header)) return Fail(DUZ_AZU_ERR_NO_META_DATA, 0);
    job->firstPartLen = static_cast<std::uint64_t>(firstEnd);
    job->secondDataLen = static_cast<std::uint64_t>(secondEnd) - header;
    const bool allFits = job->firstPartLen + job->secondDataLen <= job->limit;
    if (job->limit <= job->firstPartLen || (!allFits && job->limit < job->firstPartLen + header))
        return Fail(DUZ_AZU_ERR_COMBINE_SIZE, 0);
    CombineJob* running = job.release();
    if (ZRT_Thread_CreateDetached(&CombineThread, running, 0) != 1) {
        delete running;
        SDK_LOG_ERR(" ZRT_Thread_Create-->fCombineFileThreadProc error!\r\n");
        return Fail(DUZ_AZU_ERR_RESOURCES, 0);
    }
    return 1;
}

#include "session/RemuxerSession.h"

#include "common/RemuxerCodes.h"
#include "os/RemuxerLocalTime.h"
#include "os/RemuxerTimer.h"
#include "sdp/SdpParser.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace streamconv {

namespace {

constexpr std::uint32_t kMaxDataType = 6;
constexpr std::uint32_t kMaxKeyBits = 128;
constexpr std::uint32_t kSdpMediaVideo = 1;
constexpr std::uint32_t kSdpMediaAudio = 2;
constexpr std::uint32_t kSdpBitsPerSample = 16;
constexpr std::uint32_t kMsPerMinute = 60000;

// Raised inside Init and caught at its end.
struct InitFailure {
    std::uint32_t code;
};

MediaHeaderBytes HeaderFromSdp(const RemuxerSdpInfo& sdp) {
    MediaHeaderFields f;
    f.systemFormat = REMUXER_CONTAINER_RTP;
    std::uint32_t count = sdp.nCount < REMUXER_SDP_MEDIA_ENTRIES ? sdp.nCount : REMUXER_SDP_MEDIA_ENTRIES;
    for (std::uint32_t i = 0; i < count; ++i) {
        const RemuxerSdpMedia& m = sdp.media[i];
        if (m.nKind == kSdpMediaVideo) {
            f.videoCodec = m.nCodec;
        } else if (m.nKind == kSdpMediaAudio) {
            f.audioCodec = m.nCodec;
            f.sampleRate = m.nClockRate;
            f.channels = m.nChannels & 0xFF;
            f.bitsPerSample = kSdpBitsPerSample;
        }
    }
    MediaHeaderBytes b{};
    WriteMediaHeader(f, b);
    return b;
}

}  // namespace

RemuxerSession::RemuxerSession(MuxerFactory muxerFactory) : m_muxerFactory(muxerFactory) {}

RemuxerSession::~RemuxerSession() {
    Stop();
    DestroyHalves();
}

void RemuxerSession::DestroyHalves() {
    m_cutTimer.reset();
    if (m_demuxer) m_demuxer->SetSink(nullptr);
    m_demuxer.reset();
    m_muxer.reset();
}

std::uint32_t RemuxerSession::Init(const RemuxerCreateParam* param) {
    if (!param || !param->pHeader) return kErrParameter;
    DestroyHalves();
    try {
        SourceKind kind;
        std::span<const std::uint8_t> headerBytes(static_cast<const std::uint8_t*>(param->pHeader),
                                                  param->nHeaderLen);
        if (!ReadSourceKind(headerBytes, kind)) throw InitFailure{kErrParameter};
        MediaHeaderBytes header{};
        std::memcpy(header.data(), headerBytes.data(), header.size());
        m_sourceType = kind.containerType;
        m_sourceVideoCodec = kind.videoCodec;
        m_currentForm = kind.currentForm;

        std::uint32_t code = kOk;
        m_demuxer = CreateDemuxer(m_sourceType, m_sourceVideoCodec, code);
        if (!m_demuxer) throw InitFailure{code};
        if ((code = m_demuxer->Init()) != kOk) throw InitFailure{code};
        bool blockFromCurrent = m_sourceType == REMUXER_CONTAINER_BLOCK && m_currentForm;
        code = m_demuxer->SetHeader(blockFromCurrent ? OldFormFromCurrent(header) : header, param->nTarget);
        if (code != kOk) throw InitFailure{code};

        m_muxer = m_muxerFactory(param->nTarget, code);
        if (!m_muxer) throw InitFailure{code};
        if ((code = m_muxer->Init()) != kOk) throw InitFailure{code};
        code = m_muxer->SetHeader(m_currentForm ? header : CurrentFormFromOld(header, m_sourceType),
                                  param->nPacketSize);
        if (code != kOk) throw InitFailure{code};
        if ((code = m_demuxer->SetSink(m_muxer.get())) != kOk) throw InitFailure{code};
    } catch (const InitFailure& failure) {
        DestroyHalves();
        return failure.code;
    } catch (...) {
        DestroyHalves();
        return kErrNoMemory;
    }
    return kOk;
}

std::uint32_t RemuxerSession::InitByDescription(std::uint32_t kind, const RemuxerDescription* d) {
    if (!d || !d->pData || d->nLength == 0) return kErrParameter;
    if ((kind != REMUXER_DESCRIPTION_SDP && kind != REMUXER_DESCRIPTION_HEADER) || kind != d->nKind)
        return kErrUnsupported;
    if (kind == REMUXER_DESCRIPTION_HEADER) {
        RemuxerCreateParam p{d->pData, d->nLength, d->nTarget, d->nPacketSize};
        return Init(&p);
    }
    std::unique_ptr<RemuxerSdpInfo> sdp(new (std::nothrow) RemuxerSdpInfo{});
    if (!sdp) return kErrNoMemory;
    ParseSdp(std::string_view(static_cast<const char*>(d->pData), d->nLength), *sdp);
    MediaHeaderBytes header = HeaderFromSdp(*sdp);
    RemuxerCreateParam p{header.data(), std::uint32_t(header.size()), d->nTarget, d->nPacketSize};
    std::uint32_t code = Init(&p);
    if (code != kOk) return code;
    m_demuxer->SetSdpInfo(*sdp);
    m_muxer->SetSdpInfo(*sdp);
    return kOk;
}

std::uint32_t RemuxerSession::Start(const char* sourceFile, const char* outputFile) {
    if (!m_demuxer || !m_muxer || m_state.load() == kStateRunning) return kErrState;
    m_state = kStateRunning;
    std::uint32_t code;
    if (outputFile && !m_callback) {
        if ((code = m_muxer->OpenOutputFile(outputFile)) != kOk) return code;
        m_fileUse |= kUseOutputFile;
    }
    m_muxer->SetState(kStateRunning);
    if (sourceFile) {
        if ((code = m_demuxer->OpenSourceFile(sourceFile)) != kOk) return code;
        m_fileUse |= kUseSourceFile;
    }
    m_demuxer->SetState(kStateRunning);
    if (m_ruleSet && (m_fileUse & kUseOutputFile) && !m_cutTimer) {
        m_cutTicks = 0;
        m_cutTimer = RemuxerTimer::Create(m_cutPeriodMs, [this] { OnCutTick(); });
        if (!m_cutTimer) return kErrNoMemory;
    }
    m_started = true;
    return kOk;
}

std::uint32_t RemuxerSession::StopCutTimer() {
    m_cutTimer.reset();
    m_cutTicks = 0;
    return kOk;
}

std::uint32_t RemuxerSession::Stop() {
    if (!m_demuxer || !m_muxer || m_state.load() != kStateRunning) return kErrState;
    m_state = kStateStopped;
    StopCutTimer();
    std::uint32_t code = m_demuxer->Stop();
    std::uint32_t muxCode = m_muxer->Stop();
    m_ruleSet = false;
    m_fileUse = 0;
    m_rule = {};
    if (code != kOk) return code;
    return muxCode;
}

void RemuxerSession::Silence() {
    if (m_demuxer) m_demuxer->SetState(kStateStopped);
}

std::uint32_t RemuxerSession::DataStateCode() const {
    return m_started ? kErrStopped : kErrState;
}

std::uint32_t RemuxerSession::InputData(std::uint32_t dataType, const std::uint8_t* data,
                                        std::uint32_t length) {
    if (!data || dataType > kMaxDataType || length == 0) return kErrParameter;
    if (!m_demuxer) return kErrState;
    if (m_state.load() != kStateRunning) return DataStateCode();
    if (m_fileUse & kUseSourceFile) return kErrUnsupported;
    return m_demuxer->InputData(dataType, {data, length});
}

std::uint32_t RemuxerSession::RegisterOutputCallBack(RemuxerOutputCallBack callback, void* user) {
    m_callback = true;
    if (!m_muxer) return kErrState;
    return m_muxer->SetOutputCallBack(callback, user);
}

std::uint32_t RemuxerSession::RegisterFrameCallBack(RemuxerFrameCallBack callback, void* user) {
    m_callback = true;
    if (!m_muxer) return kErrState;
    return m_muxer->SetFrameCallBack(callback, user);
}

std::uint32_t RemuxerSession::SetFileCutRule(const RemuxerFileCutRule* rule) {
    if (!rule) return kErrParameter;
    if (m_state.load() == kStateRunning) return kErrState;
    if (m_ruleSet) return kErrUnsupported;
    auto kindOk = [](std::uint32_t k) { return k == 1 || k == REMUXER_CUT_BY_TIME; };
    if (!kindOk(rule->nKind) || !kindOk(rule->nKind2)) return kErrParameter;
    if (rule->nKind != REMUXER_CUT_BY_TIME || rule->nKind2 != REMUXER_CUT_BY_TIME) return kErrUnsupported;
    if (rule->nMinutes < 1 || rule->nMinutes > REMUXER_CUT_MAX_MINUTES || rule->szBaseName[0] == '\0')
        return kErrParameter;
    m_rule = *rule;
    m_rule.szBaseName[sizeof(m_rule.szBaseName) - 1] = '\0';
    m_ruleSet = true;
    return kOk;
}

std::uint32_t RemuxerSession::SwitchOutputFile(const char* name) {
    if (!name) return kErrParameter;
    if (!m_muxer) return kErrState;
    if (m_state.load() != kStateRunning) return DataStateCode();
    if (!(m_fileUse & kUseOutputFile)) return kErrUnsupported;
    return m_muxer->SwitchOutputFile(name);
}

void RemuxerSession::OnCutTick() {
    if (m_state.load() != kStateRunning) return;
    ++m_cutTicks;
    if (std::uint64_t(m_cutTicks) * kCutTickMs / kMsPerMinute < m_rule.nMinutes) return;
    m_cutTicks = 0;
    RemuxerDateTime now = LocalDateTimeNow();
    char name[sizeof(m_rule.szBaseName) + 32];
    std::snprintf(name, sizeof(name), "%s_%4u%02u%02u%02u%02u%02u.mp4", m_rule.szBaseName,
                  unsigned(now.nYear), unsigned(now.nMonth), unsigned(now.nDay), unsigned(now.nHour),
                  unsigned(now.nMinute), unsigned(now.nSecond));
    SwitchOutputFile(name);
}

std::uint32_t RemuxerSession::GetSourceProgress(std::uint32_t* percent) {
    if (!percent) return kErrParameter;
    if (!m_demuxer) return kErrState;
    if (m_state.load() != kStateRunning) return DataStateCode();
    if (!(m_fileUse & kUseSourceFile)) {
        *percent = kNoProgress;
        return kErrUnsupported;
    }
    return m_demuxer->GetProgress(percent);
}

std::uint32_t RemuxerSession::SetBaseTime(const RemuxerDateTime* dt) {
    if (!m_demuxer || m_state.load() == kStateRunning) return kErrState;
    if (!dt || dt->nMillisecond >= 1000 || !IsValidLocalDateTime(*dt)) return kErrParameter;
    return m_demuxer->SetBaseTime(*dt);
}

std::uint32_t RemuxerSession::SetStreamKey(std::uint32_t kind, const std::uint8_t* key, std::uint32_t bits) {
    if (!m_muxer || !m_demuxer || m_state.load() == kStateRunning) return kErrState;
    if (!key) return kErrParameter;
    if (bits == 0 || bits > kMaxKeyBits) return kErrUnsupported;
    return m_demuxer->SetStreamKey(kind, key, bits);
}

}  // namespace streamconv

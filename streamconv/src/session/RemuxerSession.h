// One conversion: reads the source header, owns one demultiplexer and one multiplexer, links
// them and drives start, stop, data, files, output cutting, base time and stream key.
// Every operation runs under the handle's lock except the cut timer's tick.
#pragma once

#include "common/RemuxerCodes.h"
#include "media_header/MediaHeader.h"
#include "session/RemuxerDemuxer.h"
#include "session/RemuxerFactories.h"
#include "session/RemuxerMuxer.h"

#include <streamconv/Remuxer.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace streamconv {

class RemuxerTimer;

class RemuxerSession {
public:
    // Cut timer period; the tick count is measured against it.
    static constexpr std::uint32_t kCutTickMs = 500;

    explicit RemuxerSession(MuxerFactory muxerFactory = &CreateMuxer);
    ~RemuxerSession();
    RemuxerSession(const RemuxerSession&) = delete;
    RemuxerSession& operator=(const RemuxerSession&) = delete;

    std::uint32_t Init(const RemuxerCreateParam* param);
    std::uint32_t InitByDescription(std::uint32_t kind, const RemuxerDescription* description);
    std::uint32_t Start(const char* sourceFile, const char* outputFile);
    std::uint32_t Stop();
    std::uint32_t InputData(std::uint32_t dataType, const std::uint8_t* data, std::uint32_t length);
    std::uint32_t RegisterOutputCallBack(RemuxerOutputCallBack callback, void* user);
    std::uint32_t RegisterFrameCallBack(RemuxerFrameCallBack callback, void* user);
    std::uint32_t SetFileCutRule(const RemuxerFileCutRule* rule);
    std::uint32_t SwitchOutputFile(const char* name);
    std::uint32_t GetSourceProgress(std::uint32_t* percent);
    std::uint32_t SetBaseTime(const RemuxerDateTime* dateTime);
    std::uint32_t SetStreamKey(std::uint32_t kind, const std::uint8_t* key, std::uint32_t bits);

    // Silences the session from inside one of its own callbacks: the demultiplexer's parse loop
    // ends at its next check and no further frame is handed on; the real stop follows later.
    void Silence();
    bool Running() const { return m_state.load() == kStateRunning; }
    // True on the thread that reads this session's source file.
    bool OnReaderThread() const { return m_demuxer && m_demuxer->OnReaderThread(); }

    // One tick of the cut timer; public so that tests can drive it without waiting.
    void OnCutTick();
    // Period of the cut timer; tests shorten it.
    void SetCutTickPeriodForTest(std::uint32_t ms) { m_cutPeriodMs = ms; }

private:
    static constexpr std::uint32_t kUseOutputFile = 1;
    static constexpr std::uint32_t kUseSourceFile = 2;

    void DestroyHalves();
    std::uint32_t StopCutTimer();
    std::uint32_t DataStateCode() const;

    MuxerFactory m_muxerFactory;
    std::uint32_t m_sourceType = 0;
    std::uint32_t m_sourceVideoCodec = 0;
    std::unique_ptr<RemuxerDemuxer> m_demuxer;
    std::unique_ptr<RemuxerMuxer> m_muxer;
    std::atomic<std::uint32_t> m_state{kStateStopped};
    RemuxerFileCutRule m_rule{};
    bool m_currentForm = false;
    bool m_ruleSet = false;
    std::unique_ptr<RemuxerTimer> m_cutTimer;
    std::uint32_t m_cutTicks = 0;
    std::uint32_t m_cutPeriodMs = kCutTickMs;
    std::uint32_t m_fileUse = 0;
    bool m_started = false;
    bool m_callback = false;
};

}  // namespace streamconv

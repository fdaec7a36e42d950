// ASF files read from a source file: the header object gives the packet size and the first
// video and audio streams; a reader thread walks the data packets and hands on one video and
// one audio media object in turn, each reassembled from its payloads.
#pragma once

#include "common/ByteReader.h"
#include "common/FixedBuffer.h"
#include "common/RemuxerCodes.h"
#include "os/RemuxerFile.h"
#include "os/RemuxerThread.h"
#include "session/RemuxerDemuxer.h"
#include "session/RemuxerFrameInfo.h"

#include <atomic>
#include <vector>

namespace streamconv {

class AsfDemuxer : public RemuxerDemuxer {
public:
    ~AsfDemuxer() override { Stop(); }

    std::uint32_t Init() override { return kOk; }
    std::uint32_t SetSink(RemuxerMuxer* muxer) override {
        m_sink = muxer;
        return kOk;
    }
    std::uint32_t SetHeader(const MediaHeaderBytes&, std::uint32_t) override { return kOk; }
    std::uint32_t OpenSourceFile(const char* name) override;
    std::uint32_t Stop() override;
    std::uint32_t InputData(std::uint32_t, std::span<const std::uint8_t>) override { return kOk; }
    std::uint32_t SetState(std::uint32_t state) override {
        m_state = state;
        return kOk;
    }
    std::uint32_t GetProgress(std::uint32_t* percent) override;
    bool OnReaderThread() const override { return m_reader.IsCurrent(); }
    // True once both streams have been read to their ends.
    bool Finished() const { return m_finished.load(); }

private:
    struct Payload {
        std::uint32_t offset = 0;  // into the media object
        std::uint32_t objectSize = 0;
        std::uint32_t length = 0;
        std::uint64_t fileOffset = 0;
        std::uint32_t time = 0;  // presentation time, ms
        bool key = false;
    };
    struct Stream {
        std::uint32_t number = 0;  // 0: none
        std::int64_t packet = -1;  // packet whose payloads are listed
        std::size_t next = 0;      // next payload in the list
        std::vector<Payload> payloads;
        bool ended = false;
        std::uint32_t objects = 0;
    };

    std::uint32_t ReadHeader();
    std::uint32_t ReadHeaderObjects(Bytes body);
    void ReadFileProperties(Bytes body);
    void ReadStreamProperties(Bytes body);
    std::uint32_t ReadPacket(std::uint32_t stream, std::int64_t index, std::vector<Payload>& out);
    // kOk with an object in m_object, kErrStopped at the stream's end, or an error.
    std::uint32_t NextObject(Stream& s, std::uint32_t& size, RemuxerFrameInfo& info);
    bool PeekNextTime(const Stream& s, std::uint32_t& time);
    std::uint32_t HandOn(Stream& s, std::uint32_t frameType);
    // The H.264 object as the other readers hand it on: parameter sets from the stream's header
    // in front of a key frame without its own, start codes widened. False when out of memory.
    bool NormaliseH264(Bytes object, bool key);
    void ReadLoop();

    RemuxerMuxer* m_sink = nullptr;
    std::atomic<std::uint32_t> m_state{kStateStopped};
    std::atomic<bool> m_finished{false};
    RemuxerFile m_file;
    RemuxerThread m_reader;
    RemuxerStopEvent m_stopEvent;
    std::uint64_t m_fileSize = 0;
    std::uint32_t m_durationMs = 0;
    std::uint32_t m_packetSize = 0;
    std::uint64_t m_dataStart = 0;
    std::uint64_t m_dataEnd = 0;
    std::uint32_t m_totalPackets = 0;
    std::uint32_t m_width = 0, m_height = 0;
    bool m_h264 = false;
    std::vector<std::uint8_t> m_parameterSets;  // start-code form, from the stream's header
    FixedBuffer m_frame;
    Stream m_video, m_audio;
    std::vector<std::uint8_t> m_packet;
    std::vector<std::uint8_t> m_object;
    RemuxerFrameInfo m_info;
};

}  // namespace streamconv

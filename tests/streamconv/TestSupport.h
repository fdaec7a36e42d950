// Shared pieces of the conversion tests: a multiplexer that records what it is given, a bit
// writer for hand-built codec headers, and byte helpers.
#pragma once

#include "session/RemuxerMuxer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sctest {

using ByteVec = std::vector<std::uint8_t>;

struct RecordedFrame {
    ByteVec data;
    streamconv::RemuxerFrameInfo info;
};

// Records every frame; counts the calls of each operation.
class RecordingMuxer : public streamconv::RemuxerMuxer {
public:
    std::uint32_t Init() override { return 0; }
    std::uint32_t SetHeader(const streamconv::MediaHeaderBytes& h, std::uint32_t hint) override {
        header = h;
        packetHint = hint;
        return 0;
    }
    std::uint32_t OpenOutputFile(const char* name) override {
        opened.push_back(name);
        return openResult;
    }
    std::uint32_t SwitchOutputFile(const char* name) override {
        switched.push_back(name);
        return 0;
    }
    std::uint32_t InputFrame(std::span<const std::uint8_t> f,
                             const streamconv::RemuxerFrameInfo& info) override {
        frames.push_back({ByteVec(f.begin(), f.end()), info});
        if (onFrame) onFrame();
        return 0;
    }
    std::uint32_t Stop() override {
        ++stops;
        return 0;
    }
    std::uint32_t SetState(std::uint32_t s) override {
        state = s;
        return 0;
    }
    std::uint32_t SetOutputCallBack(RemuxerOutputCallBack cb, void* u) override {
        callback = cb;
        user = u;
        return 0;
    }

    streamconv::MediaHeaderBytes header{};
    std::uint32_t packetHint = 0;
    std::uint32_t openResult = 0;
    std::vector<std::string> opened, switched;
    std::vector<RecordedFrame> frames;
    int stops = 0;
    std::uint32_t state = 2;
    RemuxerOutputCallBack callback = nullptr;
    void* user = nullptr;
    void (*onFrame)() = nullptr;
};

// Writes bits most significant first, with Exp-Golomb codes.
class BitWriter {
public:
    void Bits(std::uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i) Bit(i < 64 ? int((v >> i) & 1) : 0);  // wide runs of zeros
    }
    void Bit(int b) {
        m_cur = std::uint8_t(m_cur << 1 | (b & 1));
        if (++m_n == 8) Flush();
    }
    void Ue(std::uint32_t v) {
        std::uint64_t x = std::uint64_t(v) + 1;
        int len = 0;
        for (std::uint64_t t = x; t; t >>= 1) ++len;
        Bits(0, len - 1);
        Bits(x, len);
    }
    void Se(std::int32_t v) { Ue(v > 0 ? std::uint32_t(2 * v - 1) : std::uint32_t(-2 * v)); }
    // Stop bit and zero padding.
    ByteVec Finish() {
        Bit(1);
        while (m_n != 0) Bit(0);
        return m_out;
    }
    ByteVec Aligned() {
        while (m_n != 0) Bit(0);
        return m_out;
    }

private:
    void Flush() {
        m_out.push_back(m_cur);
        m_cur = 0;
        m_n = 0;
    }
    ByteVec m_out;
    std::uint8_t m_cur = 0;
    int m_n = 0;
};

inline void Append(ByteVec& to, const ByteVec& from) {
    to.insert(to.end(), from.begin(), from.end());
}
inline ByteVec Cat(std::initializer_list<ByteVec> parts) {
    ByteVec out;
    for (const auto& p : parts) Append(out, p);
    return out;
}

// Inserts emulation-prevention bytes as a NAL writer must.
inline ByteVec Escape(const ByteVec& raw) {
    ByteVec out;
    int zeros = 0;
    for (std::uint8_t b : raw) {
        if (zeros >= 2 && b <= 3) {
            out.push_back(3);
            zeros = 0;
        }
        out.push_back(b);
        zeros = b == 0 ? zeros + 1 : 0;
    }
    return out;
}

// H.264 sequence parameter set NAL (header byte included) for a baseline stream of the given
// macroblock size, optionally with VUI timing.
ByteVec H264Sps(std::uint32_t widthMbs, std::uint32_t heightMapUnits, bool frameMbsOnly, std::uint32_t units,
                std::uint32_t scale, std::uint32_t profile = 66, std::uint32_t level = 40);
// H.264 slice NAL of the given type (1 or 5) and slice_type, first_mb 0.
ByteVec H264Slice(std::uint32_t nalType, std::uint32_t sliceType);

}  // namespace sctest

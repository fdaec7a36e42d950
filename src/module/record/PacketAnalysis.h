// The stream-analysis library, bound at run time: a handle that collects stream bytes and hands
// back the vehicle-metadata packets in them. Without the library every handle fails to open
// (last error 5006), and the SDK works on without it.
#pragma once

#include <cstdint>
#include <span>

inline constexpr std::uint32_t kAnalysisBufferSize = 0x500000;

class CPacketAnalysis {
public:
    CPacketAnalysis() = default;
    ~CPacketAnalysis() { Close(); }
    CPacketAnalysis(const CPacketAnalysis&) = delete;
    CPacketAnalysis& operator=(const CPacketAnalysis&) = delete;

    // Loads the library and creates a handle: true, or false with 5006 (logged).
    bool Open(std::uint32_t bufferSize = kAnalysisBufferSize);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    void Clear();
    // False when the bytes do not fit the handle's buffer.
    bool Input(std::span<const std::uint8_t> data);
    // The next vehicle-metadata packet's body (1352 or 2156 bytes), valid until the next call;
    // false when none is left.
    bool NextVehicleMeta(std::span<const std::uint8_t>& body);

private:
    void* m_handle = nullptr;
};

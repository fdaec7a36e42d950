// The decoder's 16-byte state records of passive decoding, as they arrive on a raw link: any
// piece may end inside a record, so a partial record waits for the next piece. Only a record's
// first word (its status) is read; the other twelve bytes are carried, not interpreted.
#pragma once

#include <zrt/ZrtBytes.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class CPassiveRecords {
public:
    static constexpr std::size_t kRecordSize = 16;

    // Calls onStatus(status) for every record the piece completes, in order.
    template <typename OnStatus>
    void Feed(std::span<const std::uint8_t> piece, OnStatus&& onStatus) {
        while (!piece.empty()) {
            const std::size_t take = std::min(kRecordSize - m_filled, piece.size());
            std::copy_n(piece.begin(), take, m_record.begin() + static_cast<std::ptrdiff_t>(m_filled));
            m_filled += take;
            piece = piece.subspan(take);
            if (m_filled < kRecordSize) return;
            m_filled = 0;
            onStatus(zrt::LoadU32Be(m_record.data()));
        }
    }
    // A new link starts on a record boundary.
    void Reset() { m_filled = 0; }
    std::size_t Partial() const { return m_filled; }

private:
    std::array<std::uint8_t, kRecordSize> m_record{};
    std::size_t m_filled = 0;
};

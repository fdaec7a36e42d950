#include "IndexRing.h"

namespace rtsp {
namespace {

constexpr std::size_t kHeadWord = 0;
constexpr std::size_t kTailWord = 1;
constexpr std::size_t kFirstEntryWord = 2;

std::uint32_t Next(std::uint32_t index) {
    return (index + 1) % IndexRingView::kEntries;
}

}  // namespace

std::uint32_t IndexRingView::Word(std::size_t index) const {
    const std::uint8_t* p = m_words.data() + index * 4;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void IndexRingView::SetWord(std::size_t index, std::uint32_t value) {
    std::uint8_t* p = m_words.data() + index * 4;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool IndexRingView::Indexes(std::uint32_t& head, std::uint32_t& tail) const {
    if (m_words.size() < kBytes) return false;
    head = Word(kHeadWord);
    tail = Word(kTailWord);
    return head < kEntries && tail < kEntries;
}

std::uint32_t IndexRingView::Count() const {
    std::uint32_t head = 0, tail = 0;
    if (!Indexes(head, tail)) return 0;
    return (tail + kEntries - head) % kEntries;
}

bool IndexRingView::Push(std::uint32_t value) {
    std::uint32_t head = 0, tail = 0;
    if (!Indexes(head, tail) || Next(tail) == head) return false;
    tail = Next(tail);
    SetWord(kFirstEntryWord + tail, value);
    SetWord(kTailWord, tail);
    return true;
}

bool IndexRingView::Front(std::uint32_t& value) const {
    std::uint32_t head = 0, tail = 0;
    if (!Indexes(head, tail) || head == tail) return false;
    value = Word(kFirstEntryWord + Next(head));
    return true;
}

void IndexRingView::Pop() {
    std::uint32_t head = 0, tail = 0;
    if (Indexes(head, tail) && head != tail) SetWord(kHeadWord, Next(head));
}

void IndexRingView::Clear() {
    if (m_words.size() < kBytes) return;
    std::uint32_t tail = Word(kTailWord);
    if (tail >= kEntries) tail = 0;
    SetWord(kTailWord, tail);
    SetWord(kHeadWord, tail);
}

std::uint32_t IndexRing::Count() {
    CZrtLockGuard guard(&m_lock);
    return View().Count();
}

bool IndexRing::Push(std::uint32_t value) {
    CZrtLockGuard guard(&m_lock);
    return View().Push(value);
}

std::uint32_t IndexRing::Front() {
    CZrtLockGuard guard(&m_lock);
    std::uint32_t value = 0;
    return View().Front(value) ? value : 0;
}

void IndexRing::Pop() {
    CZrtLockGuard guard(&m_lock);
    View().Pop();
}

void IndexRing::Clear() {
    CZrtLockGuard guard(&m_lock);
    View().Clear();
}

}  // namespace rtsp

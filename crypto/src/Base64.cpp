/*
 * Converts between bytes and Base64 text in buffers the caller supplies. Encoding checks the full
 * output size before it writes, while decoding goes through a bounded sink and finds out on the
 * way, so a decode that runs out of room leaves the bytes written so far. Two decoders exist
 * because they treat characters outside the alphabet differently: one reads them as zero bits, the
 * other stops there.
 */
#include <qorcrypt/Base64.h>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kGroupsPerLine = 20;  // 80 characters
constexpr int kNotInAlphabet = -1;

constexpr int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return kNotInAlphabet;
}

// Writes bytes through a bound that cannot pass the end of out.
class ByteSink {
public:
    explicit ByteSink(std::span<std::uint8_t> out) : m_out(out) {}
    bool Put(int value) {
        if (m_used >= m_out.size()) return false;
        m_out[m_used++] = static_cast<std::uint8_t>(value);
        return true;
    }
    std::int64_t Used() const { return static_cast<std::int64_t>(m_used); }

private:
    std::span<std::uint8_t> m_out;
    std::size_t m_used = 0;
};

// Works on groups of four and skips line breaks only between groups. A '=' shortens its own group
// and decoding goes on with the next: "TWE=" gives the two bytes "Ma".
std::int64_t DecodeGroups(std::span<const char> text, ByteSink& sink) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\r' || text[at] == '\n') {
            ++at;
            continue;
        }
        char c[4];
        // A text that ends inside a group is filled up with '=', so "QQ" decodes like "QQ==" to
        // the byte 0x41.
        for (int k = 0; k < 4; ++k) c[k] = at + k < text.size() ? text[at + k] : '=';
        at += 4;
        int v[4];
        for (int k = 0; k < 4; ++k) v[k] = c[k] == '=' ? 0 : ValueOf(c[k]) < 0 ? 0 : ValueOf(c[k]);
        if (!sink.Put(((v[0] << 2) | (v[1] >> 4)) & 0xFF)) return kBase64NoRoom;
        if (c[2] == '=') continue;
        if (!sink.Put(((v[1] << 4) | (v[2] >> 2)) & 0xFF)) return kBase64NoRoom;
        if (c[3] == '=') continue;
        if (!sink.Put(((v[2] << 6) | v[3]) & 0xFF)) return kBase64NoRoom;
    }
    return sink.Used();
}

// Collects six bits per character and emits a byte once eight are held. Padding and line breaks
// also end the run. For "QUI=" it emits "AB" and drops the two bits left over.
std::int64_t DecodeUntilBad(std::span<const char> text, ByteSink& sink) {
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        int v = ValueOf(c);
        if (v == kNotInAlphabet) break;
        // Old bits shift out at the top harmlessly, as at most 12 are still needed.
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            if (!sink.Put(static_cast<int>((bits >> held) & 0xFF))) return kBase64NoRoom;
        }
    }
    return sink.Used();
}

}  // namespace

std::size_t Base64EncodedSize(std::size_t length, Base64Lines lines) {
    std::size_t groups = length / 3;
    std::size_t size = 4 * groups + (length % 3 ? 4 : 0);
    // A break follows each full line, even the last: 60 bytes take 82 characters, 61 take 86.
    if (lines == Base64Lines::kCrLfEvery80) size += 2 * (groups / kGroupsPerLine);
    return size;
}

std::int64_t Base64Encode(std::span<const std::uint8_t> in, std::span<char> out, Base64Lines lines) {
    if (out.size() < Base64EncodedSize(in.size(), lines)) return kBase64NoRoom;
    std::size_t w = 0, groupsOnLine = 0, i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        for (int k = 3; k >= 0; --k) out[w++] = kAlphabet[(v >> (6 * k)) & 0x3F];
        if (lines == Base64Lines::kCrLfEvery80 && ++groupsOnLine == kGroupsPerLine) {
            out[w++] = '\r';
            out[w++] = '\n';
            groupsOnLine = 0;
        }
    }
    std::size_t rest = in.size() - i;
    if (rest) {
        std::uint32_t v = std::uint32_t{in[i]} << 16;
        if (rest == 2) v |= std::uint32_t{in[i + 1]} << 8;
        out[w++] = kAlphabet[(v >> 18) & 0x3F];
        out[w++] = kAlphabet[(v >> 12) & 0x3F];
        // One leftover byte gives two characters and "==", two give three and "=". The byte 0x41
        // becomes "QQ==".
        out[w++] = rest == 2 ? kAlphabet[(v >> 6) & 0x3F] : '=';
        out[w++] = '=';
    }
    return static_cast<std::int64_t>(w);
}

std::int64_t Base64Decode(std::span<const char> text, std::span<std::uint8_t> out, Base64BadChar bad) {
    ByteSink sink(out);
    return bad == Base64BadChar::kAsZero ? DecodeGroups(text, sink) : DecodeUntilBad(text, sink);
}

#include "XmlDepth.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

constexpr std::size_t kParserSlack = 16;  // beyond the longest step the parser takes
constexpr TiXmlEncoding kEncoding = TIXML_ENCODING_UTF8;

// The parser's own rules where they are not plain byte comparisons, so that the scan and the
// parser agree byte for byte (their character classes follow the process's locale alike).
class ParserRules : public TiXmlBase {
public:
    using TiXmlBase::IsWhiteSpace;
    using TiXmlBase::SkipWhiteSpace;
    using TiXmlBase::StringEqual;
    using TiXmlBase::utf8ByteTable;
};

constexpr unsigned char kFirstWideByte = 127;  // from here on the parser takes any byte as a letter
constexpr unsigned char kMarkLead = 0xEF;      // leads the byte-order marks it passes over as space

// A letter as the parser's names take it.
bool ParserLetter(unsigned char b) {
    return b >= kFirstWideByte || std::isalpha(b) != 0;
}

bool ParserLetterOrDigit(unsigned char b) {
    return b >= kFirstWideByte || std::isalnum(b) != 0;
}

class DepthScan {
public:
    explicit DepthScan(const PaddedXmlText& text) : m_text(text.Data()), m_end(text.Size()) {}

    std::size_t Run(std::size_t limit);

private:
    enum class Tag : std::uint8_t { Opens, Closes, Broken };

    unsigned char Byte() const { return static_cast<unsigned char>(m_text[m_pos]); }
    bool AtEnd() const { return m_pos >= m_end; }
    // The terminators behind the text cover the longest word compared.
    bool Starts(std::string_view word) const { return std::string_view(m_text + m_pos, word.size()) == word; }
    // The parser's comparison without case, which must not be asked at a terminator.
    bool StartsNoCase(const char* word) const {
        return m_text[m_pos] != '\0' && ParserRules::StringEqual(m_text + m_pos, word, true, kEncoding);
    }
    void SkipSpace() {
        const unsigned char b = Byte();
        if (b == kMarkLead || (b != '\0' && ParserRules::IsWhiteSpace(static_cast<char>(b))))
            m_pos = static_cast<std::size_t>(ParserRules::SkipWhiteSpace(m_text + m_pos, kEncoding) - m_text);
    }
    bool NameStart() const { return ParserLetter(Byte()) || Byte() == '_'; }
    bool NameByte() const {
        const unsigned char b = Byte();
        return ParserLetterOrDigit(b) || b == '_' || b == '-' || b == '.' || b == ':';
    }
    // One character as the parser reads text: a multi-byte character is one step (and every step
    // moves on, whatever the table holds).
    void StepCharacter() {
        m_pos += static_cast<std::size_t>(std::max(1, ParserRules::utf8ByteTable[Byte()]));
    }
    void PassTo(std::string_view word);
    bool Name();
    bool Attribute();
    void Declaration();
    Tag StartTag();

    const char* m_text;
    std::size_t m_end;
    std::size_t m_pos = 0;
};

// To just behind the word, or to the end.
void DepthScan::PassTo(std::string_view word) {
    const std::size_t at = std::string_view(m_text, m_end).find(word, m_pos);
    m_pos = at == std::string_view::npos ? m_end : at + word.size();
}

bool DepthScan::Name() {
    if (AtEnd() || !NameStart()) return false;
    while (!AtEnd() && NameByte()) ++m_pos;
    return true;
}

// name = value, the value quoted (read a character at a time up to its quote) or bare.
bool DepthScan::Attribute() {
    SkipSpace();
    if (!Name()) return false;
    SkipSpace();
    if (AtEnd() || Byte() != '=') return false;
    ++m_pos;
    SkipSpace();
    if (AtEnd()) return false;
    const unsigned char quote = Byte();
    if (quote == '\'' || quote == '"') {
        ++m_pos;
        while (!AtEnd() && Byte() != quote) StepCharacter();
        if (AtEnd()) return false;
        ++m_pos;
        return true;
    }
    while (!AtEnd() && !ParserRules::IsWhiteSpace(static_cast<char>(Byte())) && Byte() != '/' &&
           Byte() != '>') {
        if (Byte() == '\'' || Byte() == '"') return false;
        ++m_pos;
    }
    return true;
}

// "<?xml" up to its '>': the three attributes the parser knows are read as attributes, anything
// else is passed over up to a space or the '>'.
void DepthScan::Declaration() {
    m_pos += 5;
    while (!AtEnd()) {
        if (Byte() == '>') {
            ++m_pos;
            return;
        }
        SkipSpace();
        if (AtEnd()) return;
        if (StartsNoCase("version") || StartsNoCase("encoding") || StartsNoCase("standalone")) {
            if (!Attribute()) return;
        } else {
            while (!AtEnd() && Byte() != '>' && !ParserRules::IsWhiteSpace(static_cast<char>(Byte())))
                ++m_pos;
        }
    }
}

// An element's start tag from its '<': it opens a level, closes itself ("/>"), or is one the
// parser refuses.
DepthScan::Tag DepthScan::StartTag() {
    ++m_pos;
    SkipSpace();
    if (!Name()) return Tag::Broken;
    while (!AtEnd()) {
        SkipSpace();
        if (AtEnd()) break;
        if (Byte() == '/') {
            ++m_pos;
            if (AtEnd() || Byte() != '>') return Tag::Broken;
            ++m_pos;
            return Tag::Closes;
        }
        if (Byte() == '>') {
            ++m_pos;
            return Tag::Opens;
        }
        if (!Attribute()) return Tag::Broken;
    }
    return Tag::Broken;
}

std::size_t DepthScan::Run(std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    while (!AtEnd()) {
        if (depth == 0) {
            // Between top-level nodes the parser stops at anything but markup.
            SkipSpace();
            if (AtEnd() || Byte() != '<') break;
        } else if (Byte() != '<') {
            while (!AtEnd() && Byte() != '<') StepCharacter();
            continue;
        }
        if (Starts("</")) {
            PassTo(">");  // at the top level the parser passes over it as an unknown node
            if (depth > 0) --depth;
        } else if (StartsNoCase("<?xml")) {
            Declaration();
        } else if (Starts("<!--")) {
            m_pos += 4;
            PassTo("-->");
        } else if (Starts("<![CDATA[")) {
            m_pos += 9;
            PassTo("]]>");
        } else if (Starts("<!")) {
            PassTo(">");
        } else if (const unsigned char next = static_cast<unsigned char>(m_text[m_pos + 1]);
                   ParserLetter(next) || next == '_') {
            // Every element is a level, also one that closes itself or whose tag the parser
            // refuses (its reading ends there; the scan reads on, which can only find more
            // levels, never fewer). Only one that opens holds the elements after it.
            deepest = std::max(deepest, depth + 1);
            if (deepest > limit) break;
            if (StartTag() == Tag::Opens) ++depth;
        } else {
            PassTo(">");
        }
    }
    return deepest;
}

}  // namespace

PaddedXmlText::PaddedXmlText(std::string_view text) : m_size(text.size()) {
    m_buffer.reserve(text.size() + kParserSlack);
    m_buffer.append(text).append(kParserSlack, '\0');
}

std::size_t XmlNestingDepth(const PaddedXmlText& text, std::size_t limit) {
    return DepthScan(text).Run(limit);
}

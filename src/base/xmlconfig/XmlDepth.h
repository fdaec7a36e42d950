// A device's XML text made ready for the parser, and how deep the parser would nest its elements.
//
// The parser descends once per element level on the stack, so a text nested deeply enough ends
// the process; its depth is measured before the parser sees it. The scan is one pass over the
// text with the parser's own rules for where markup begins and ends (multi-byte characters,
// quoted values, comments, CDATA, declarations), so a level that the parser enters is never
// missed, and it allocates nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with terminators behind it. The parser can step over several bytes (a multi-byte
// character, a marker it recognises) before it looks for the end of the text again, so a text
// that ends inside such a step would be read past its end; the terminators keep every step
// inside the buffer.
class PaddedXmlText {
public:
    explicit PaddedXmlText(std::string_view text);

    const char* Data() const { return m_buffer.c_str(); }
    std::size_t Size() const { return m_size; }

private:
    std::string m_buffer;
    std::size_t m_size;
};

// The deepest element level that reading the text would reach (the root element is level 1);
// the scan stops as soon as it passes limit, so a result above limit means "deeper than limit".
std::size_t XmlNestingDepth(const PaddedXmlText& text, std::size_t limit);

// The depth scan against the parser: whatever the text, the parser nests no deeper than the scan
// said, so a text the scan passes never takes the parser past the bound.
#include <XmlCursor.h>
#include <XmlDepth.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The deepest element of the tree the parser built (also the part it built before an error),
// walked without recursion.
std::size_t TreeDepth(const TiXmlDocument& doc) {
    std::size_t depth = 1;
    std::size_t deepest = 0;
    const TiXmlNode* node = doc.FirstChild();
    while (node != nullptr) {
        if (node->ToElement() != nullptr) deepest = std::max(deepest, depth);
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            ++depth;
            continue;
        }
        while (node != nullptr && node->NextSibling() == nullptr) {
            node = node->Parent();
            --depth;
            if (node == &doc) node = nullptr;
        }
        if (node != nullptr) node = node->NextSibling();
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PaddedXmlText text(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::size_t scanned = XmlNestingDepth(text, XmlCursor::kMaxDepth);
    if (scanned > XmlCursor::kMaxDepth) return 0;  // refused: the parser never sees it
    TiXmlDocument doc;
    doc.Parse(text.Data(), nullptr, TIXML_ENCODING_UTF8);
    if (TreeDepth(doc) > scanned) __builtin_trap();
    return 0;
}

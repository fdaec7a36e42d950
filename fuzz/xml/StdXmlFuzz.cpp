// Random replies through every get row into exact-size buffers, and the cursor walking every
// element of them.
#include <StdXmlDispatch.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Every element of a text the cursor took, without recursion: none lies deeper than the bound.
void WalkEveryElement(XmlCursor& cursor) {
    if (!cursor.ResetPos()) return;
    std::size_t depth = 1;
    for (;;) {
        if (depth > XmlCursor::kMaxDepth) __builtin_trap();
        cursor.GetData();
        if (cursor.IntoElem()) {
            ++depth;
            continue;
        }
        while (!cursor.NextElem()) {
            if (!cursor.OutOfElem()) return;
            --depth;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    constexpr DeviceNumbering kNumbering{4, 1, 33, 8, 16};  // readers that renumber need one
    for (const StdXmlRow& row : StdXmlRows()) {
        if (row.method != StdMethod::Get || row.document == nullptr) continue;
        std::vector<std::uint8_t> out(row.document->size);  // exact size: the sanitizer sees any overrun
        StdXmlExchange x{};
        x.stdCommand = row.stdCommand;
        x.exportMethod = StdMethod::Get;
        x.reply = text;
        x.replyLength = static_cast<std::uint32_t>(size);
        x.out = out.data();
        x.outSize = static_cast<std::uint32_t>(out.size());
        x.numbering = &kNumbering;
        ConvertSTDXmlByCommand(x);
    }
    XmlCursor cursor;
    if (!cursor.SetDoc(std::string(text, size))) return 0;
    WalkEveryElement(cursor);
    return 0;
}

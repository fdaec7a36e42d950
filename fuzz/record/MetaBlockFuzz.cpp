// Random files through the metadata block readers and the index-list loader.
#include <MetaBlock.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// The readers take a path, so every input overwrites one scratch file, which must be closed before
// they open it or buffered bytes would be missing. Their results are ignored, since a malformed
// file may be refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string name = (std::filesystem::temp_directory_path() / "zent_meta_fuzz.ps").string();
    if (std::FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    LongMetaBlock block;
    ReadMetaBlockEx(name.c_str(), &block);
    std::uint8_t extra[meta::kExtraSize];
    GetExtraMetaDataFromFile(name.c_str(), extra);
    KeyFrameIndex indexes[kMaxStreams];
    CopyPlayerIdxFromLocalFile(name.c_str(), indexes);
    return 0;
}

#include "VodSaveFile.h"

#include <zrt/ZrtFile.h>

#include <algorithm>
#include <atomic>

namespace {

class CLocalSaveFile final : public IVodSaveFile {
public:
    ~CLocalSaveFile() override { Close(); }

    bool Open(const char* name) override {
        Close();
        m_initialSize = VodExistingFileSize(name);
        m_file = ZRT_OpenFile(name, ZRT_FILE_READ | ZRT_FILE_WRITE | ZRT_FILE_CREATE | ZRT_FILE_APPEND, 0);
        return m_file != ZRT_INVALID_FILE;
    }
    bool IsOpen() const override { return m_file != ZRT_INVALID_FILE; }
    bool Write(zrt::ByteSpan data) override {
        if (m_file == ZRT_INVALID_FILE) return false;
        while (!data.empty()) {
            std::uint32_t done = 0;
            const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(data.size(), kMaxChunk));
            if (ZRT_WriteFile(m_file, data.data(), chunk, &done) != 0 || done == 0) return false;
            data = data.subspan(done);
        }
        return true;
    }
    bool Rewind() override {
        return m_file != ZRT_INVALID_FILE && ZRT_SeekFile(m_file, 0, 0, ZRT_SEEK_BEGIN, nullptr) == 0;
    }
    void Close() override {
        if (m_file == ZRT_INVALID_FILE) return;
        ZRT_CloseFile(m_file);
        m_file = ZRT_INVALID_FILE;
    }
    std::uint64_t InitialSize() const override { return m_initialSize; }

private:
    static constexpr std::size_t kMaxChunk = 1u << 30;
    ZRT_FILE_T m_file = ZRT_INVALID_FILE;
    std::uint64_t m_initialSize = 0;
};

std::unique_ptr<IVodSaveFile> MakeLocal() {
    return std::make_unique<CLocalSaveFile>();
}

std::atomic<VodSaveFileFactory> g_factory{nullptr};

}  // namespace

std::unique_ptr<IVodSaveFile> MakeVodSaveFile() {
    const VodSaveFileFactory factory = g_factory.load();
    return factory ? factory() : MakeLocal();
}

void SetVodSaveFileFactory(VodSaveFileFactory factory) {
    g_factory = factory;
}

std::uint64_t VodExistingFileSize(const char* name) {
    const ZRT_FILE_T file = ZRT_OpenFile(name, ZRT_FILE_READ, 0);
    if (file == ZRT_INVALID_FILE) return 0;
    ZRT_FILE_INFO_T info{};
    const std::uint64_t size = ZRT_GetFileInfo(file, &info) == 0 ? info.qwSize : 0;
    ZRT_CloseFile(file);
    return size;
}

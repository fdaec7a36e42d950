#include "FuzzSink.h"
#include "demux_avi/AviDemuxer.h"

#include <unistd.h>
#include <cstdio>
#include <string>

// The AVI reader only reads files: each input is written to a file and read to its end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/streamconv-fuzz-avi-" + std::to_string(getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    static streamconv::AviDemuxer* demuxer = [] {
        auto* d = new streamconv::AviDemuxer;
        d->Init();
        return d;
    }();
    static FuzzSink sink;
    demuxer->SetHeader(streamconv::MediaHeaderBytes{}, REMUXER_CONTAINER_PS);
    demuxer->SetSink(&sink);
    if (demuxer->OpenSourceFile(path.c_str()) != 0) return 0;
    std::uint32_t percent = 0;
    while (demuxer->GetProgress(&percent) == 0 && percent < 100) usleep(100);
    demuxer->Stop();
    return 0;
}

#include "FuzzSink.h"
#include "demux_asf/AsfDemuxer.h"

#include <unistd.h>
#include <cstdio>
#include <string>

// The ASF reader only reads files: each input is written to a file and read to its end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/streamconv-fuzz-asf-" + std::to_string(getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    static FuzzSink sink;
    streamconv::AsfDemuxer demuxer;
    demuxer.SetSink(&sink);
    if (demuxer.OpenSourceFile(path.c_str()) != 0) return 0;
    while (!demuxer.Finished()) usleep(100);
    demuxer.Stop();
    return 0;
}

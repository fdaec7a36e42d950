// Random vehicle-metadata lines through the text parser, and random bytes through the
// program-stream time scan.
#include <PsTimeScan.h>
#include <VehicleText.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    DUZ_AZU_VEH_META_INFO info;
    ParseVehMetaInfo(text.c_str(), &info);
    PsTimeInfo time;
    GetPsStreamTimeInfo(std::span<const std::uint8_t>(data, size), time);
    return 0;
}

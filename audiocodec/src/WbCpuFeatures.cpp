// Processor features that the memory queries report. The coder has one transform form, so
// the flags inform the caller only.
#include <audiocodec/WbAudioCoder.h>

namespace audiocodec {
namespace {

constexpr std::uint32_t kBasicLeaf = 1;
constexpr std::uint32_t kExtendedLeaf = 0x80000000u;
constexpr std::uint32_t kExtendedFeatureLeaf = 0x80000001u;

struct CpuidResult {
    std::uint32_t a, b, c, d;
};

CpuidResult Cpuid(std::uint32_t leaf) {
    CpuidResult r{};
    __asm__ volatile("cpuid" : "=a"(r.a), "=b"(r.b), "=c"(r.c), "=d"(r.d) : "a"(leaf), "c"(0));
    return r;
}

std::uint32_t Bit(std::uint32_t word, int bit, std::uint32_t flag) {
    return (word >> bit) & 1u ? flag : 0;
}

}  // namespace

std::uint32_t WbQueryCpuFeatures() {
    std::uint32_t flags = 0;
    if (Cpuid(0).a >= kBasicLeaf) {
        const std::uint32_t edx = Cpuid(kBasicLeaf).d;
        flags |= Bit(edx, 23, kWbCpuMmx) | Bit(edx, 25, kWbCpuSse) | Bit(edx, 26, kWbCpuSse2);
    }
    if (Cpuid(kExtendedLeaf).a >= kExtendedFeatureLeaf)
        flags |= Bit(Cpuid(kExtendedFeatureLeaf).d, 31, kWbCpu3DNow);
    return flags;
}

}  // namespace audiocodec

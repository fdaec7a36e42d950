/*
 * Reads the input as a descriptor list under all 16 combinations of the four rules, with fresh
 * state each time.
 */
#include "descriptors/PrivateDescriptors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int rules = 0; rules < 16; ++rules) {
        streamconv::DescriptorRules r{(rules & 1) != 0, (rules & 2) != 0, (rules & 4) != 0, (rules & 8) != 0};
        streamconv::DescriptorState state;
        streamconv::ReadDescriptorList({data, size}, r, state);
    }
    return 0;
}

// Every DER reader over arbitrary bytes: none may read past the end or loop.
#include "Der.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* end = data + size;
    for (int reader = 0; reader < 8; ++reader) {
        const std::uint8_t* p = data;
        std::uint32_t length;
        std::int32_t value;
        CRY_MPI x;
        DerBitString bits;
        DerItem algorithm, params;
        switch (reader) {
        case 0:
            DerReadLength(&p, end, &length);
            break;
        case 1:
            DerReadTag(&p, end, &length, kDerTagSequence);
            break;
        case 2:
            DerReadBool(&p, end, &value);
            break;
        case 3:
            DerReadInt(&p, end, &value);
            break;
        case 4:
            MpiInit(&x);
            DerReadBigNum(&p, end, &x);
            break;
        case 5:
            DerReadBitString(&p, end, &bits);
            break;
        case 6:
            DerReadBitStringNull(&p, end, &length);
            break;
        default:
            DerReadAlgorithm(&p, end, &algorithm, &params);
            p = data;
            DerReadAlgorithmNull(&p, end, &algorithm);
            break;
        }
        if (p > end) __builtin_trap();
    }
    return 0;
}

#include <zrt/ZrtMutex.h>

// The compiler's sequentially consistent builtins compile to the locked instructions of both
// targets, so one definition serves both back ends.
std::int32_t ZRT_AtomicInc(volatile std::int32_t* value) {
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}

std::int32_t ZRT_AtomicDec(volatile std::int32_t* value) {
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}

std::int32_t ZRT_AtomicAdd(volatile std::int32_t* value, std::int32_t addend) {
    return __atomic_fetch_add(value, addend, __ATOMIC_SEQ_CST);
}

std::int32_t ZRT_AtomicExchange(volatile std::int32_t* value, std::int32_t desired) {
    return __atomic_exchange_n(value, desired, __ATOMIC_SEQ_CST);
}

std::int32_t ZRT_AtomicCompareExchange(volatile std::int32_t* value, std::int32_t desired,
                                       std::int32_t comparand) {
    std::int32_t expected = comparand;
    __atomic_compare_exchange_n(value, &expected, desired, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return expected;
}

std::int32_t ZRT_AtomicCompareExchange2(volatile std::int32_t* value, std::int32_t desired,
                                        std::int32_t comparand) {
    return ZRT_AtomicCompareExchange(value, desired, comparand);
}

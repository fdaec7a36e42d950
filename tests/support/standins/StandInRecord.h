// Shared recording helper of the stand-in libraries.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <type_traits>

// Calls may come from several SDK threads at once; the record is kept under one lock.
inline std::mutex& StandInLock() {
    static std::mutex lock;
    return lock;
}

template <typename State>
void Record(State& state, const char* name, LONG port, std::initializer_list<std::uintptr_t> args = {}) {
    std::lock_guard<std::mutex> guard(StandInLock());
    std::strncpy(state.lastCall, name, sizeof state.lastCall - 1);
    state.lastPort = port;
    std::size_t i = 0;
    for (std::uintptr_t a : args)
        if (i < std::size(state.lastArgs)) state.lastArgs[i++] = a;
    for (; i < std::size(state.lastArgs); ++i) state.lastArgs[i] = 0;
    ++state.calls;
}

template <typename T>
std::uintptr_t Word(T value) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<std::uintptr_t>(value);
    else
        return static_cast<std::uintptr_t>(value);
}

// A companion library loaded at run time with its first holder and unloaded with its last, its
// entry points looked up by name into one table. A name the library lacks leaves its row empty;
// only the operation that needs the row finds out. Rows are written under the lock and read
// without it, which is safe while the reader holds a reference.
#pragma once

#include <GlobalCtrl.h>
#include <zrt/ZrtMutex.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CompanionBinder {
public:
    // names[i] binds row i; a null name leaves its row unbound. loadError is the last error of a
    // library that cannot be loaded, shortName the library's name in the log.
    CompanionBinder(CompanionLib lib, std::span<const char* const> names, std::uint32_t loadError,
                    const char* shortName);
    CompanionBinder(const CompanionBinder&) = delete;
    CompanionBinder& operator=(const CompanionBinder&) = delete;

    // Takes one reference, loading and binding on the first: 0, or -1 with the load error set.
    int Load();
    // Takes one reference only while the library is loaded: a call that must not load it.
    bool PinIfLoaded();
    // Gives back one reference; the last clears every row and unloads. 0 also at count 0.
    int Unload();

    void* Entry(std::size_t row) const { return m_rows[row].load(std::memory_order_acquire); }
    std::uint32_t References() const { return m_count.load(); }
    bool IsLoaded() const { return m_count.load() > 0; }

private:
    void Bind(void* module);
    void Clear();

    CompanionLib m_lib;
    std::span<const char* const> m_names;
    std::uint32_t m_loadError;
    const char* m_shortName;
    CZrtMutex m_lock;
    std::atomic<std::uint32_t> m_count{0};
    void* m_module = nullptr;
    std::vector<std::atomic<void*>> m_rows;
};

// Gives back a reference taken by Load or PinIfLoaded when it leaves scope.
class CompanionPin {
public:
    explicit CompanionPin(CompanionBinder& binder) : m_binder(binder), m_held(binder.PinIfLoaded()) {}
    ~CompanionPin() {
        if (m_held) m_binder.Unload();
    }
    CompanionPin(const CompanionPin&) = delete;
    CompanionPin& operator=(const CompanionPin&) = delete;
    bool Held() const { return m_held; }

private:
    CompanionBinder& m_binder;
    bool m_held;
};

// The row of a name in a table, found at compile time.
template <std::size_t N>
consteval std::size_t RowOf(const char* const (&names)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] && std::string_view(names[i]) == name) return i;
    throw "no such entry";
}

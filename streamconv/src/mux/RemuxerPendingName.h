// The output file name that a switch request leaves for the frame path. The request may come
// from the cut timer's thread while frames flow, so the name is handed over under a lock.
#pragma once

#include "common/RemuxerCodes.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

namespace streamconv {

class RemuxerPendingName {
public:
    // Longest name kept, in characters.
    static constexpr std::size_t kMaxLength = 259;

    std::uint32_t Set(const char* name) {
        if (!name) return kErrParameter;
        std::size_t length = std::strlen(name);
        if (length == 0 || length > kMaxLength) return kErrParameter;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_name.assign(name, length);
        m_pending = true;
        return kOk;
    }
    // Moves the pending name to out; false when none is pending.
    bool Take(std::string& out) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pending) return false;
        out = m_name;
        m_pending = false;
        return true;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = false;
    }

private:
    std::mutex m_mutex;
    std::string m_name;
    bool m_pending = false;
};

}  // namespace streamconv

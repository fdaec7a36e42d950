// The application's callbacks of one playback: set on the application's thread, read on the
// receive and player threads, each read as one pair of function and user value.
#pragma once

#include <zentnetsdk/ZentNetSDKPlayback.h>

#include <cstdint>
#include <mutex>

template <typename Function>
struct VodCallback {
    Function function = nullptr;
    void* user = nullptr;
};

class CVodCallbacks {
public:
    // The data callback keeps no user value without a function.
    void SetData(DUZ_AZU_PLAYDATACALLBACK function, void* user) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_data = {function, function ? user : nullptr};
    }
    void SetDraw(DUZ_AZU_PLAYDRAWCALLBACK function, void* user) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_draw = {function, user};
    }
    void SetRunTimeInfo(DUZ_AZU_RUNTIMEINFOCALLBACK function, void* user) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_runTimeInfo = {function, user};
    }

    // Hands data to the data callback of the playback with the given index. The application
    // may stop this playback from its callback: the stop is then carried out once the callback
    // has returned.
    void Deliver(std::int32_t index, std::uint32_t type, std::uint8_t* buffer, std::uint32_t length) const;

    VodCallback<DUZ_AZU_PLAYDATACALLBACK> Data() const {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_data;
    }
    VodCallback<DUZ_AZU_PLAYDRAWCALLBACK> Draw() const {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_draw;
    }
    VodCallback<DUZ_AZU_RUNTIMEINFOCALLBACK> RunTimeInfo() const {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_runTimeInfo;
    }

private:
    mutable std::mutex m_lock;
    VodCallback<DUZ_AZU_PLAYDATACALLBACK> m_data;
    VodCallback<DUZ_AZU_PLAYDRAWCALLBACK> m_draw;
    VodCallback<DUZ_AZU_RUNTIMEINFOCALLBACK> m_runTimeInfo;
};

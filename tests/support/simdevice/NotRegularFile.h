// Names that lead to something other than a regular file, for the tests that a read of a caller's
// file refuses them at once: a directory everywhere, a FIFO where the system has them, the null
// device on Windows. CallWithin runs a call on one of them under a stopwatch and, should the call
// wait on a FIFO, frees it by opening the FIFO's other end, so that a test fails rather than hangs.
#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace simdev {

struct NotRegularFile {
    std::string kind;
    std::string path;
    bool fifo = false;
};

// A fresh folder of its own under the test temporary folder, holding one name of each kind, and
// removed with the object; empty when they cannot be made.
class NotRegularFiles {
public:
    NotRegularFiles() {
        std::random_device seed;
        const std::filesystem::path dir =
            std::filesystem::path(testing::TempDir()) /
            ("zent_not_regular_" + std::to_string(seed()) + "_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::error_code error;
        if (!std::filesystem::create_directory(dir, error)) return;
        dir_ = dir;
        const std::filesystem::path folder = dir / "folder.bin";
        if (!std::filesystem::create_directory(folder, error)) return;
        files_.push_back({"directory", folder.string()});
#ifdef _WIN32
        files_.push_back({"null device", "NUL"});
        files_.push_back({"null device by its device path", "\\\\.\\NUL"});
#else
        const std::filesystem::path fifo = dir / "fifo.bin";
        if (mkfifo(fifo.c_str(), 0600) != 0) {
            files_.clear();
            return;
        }
        files_.push_back({"FIFO", fifo.string(), true});
#endif
    }
    ~NotRegularFiles() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    NotRegularFiles(const NotRegularFiles&) = delete;
    NotRegularFiles& operator=(const NotRegularFiles&) = delete;

    bool empty() const {
        return files_.empty();
    }
    auto begin() const {
        return files_.begin();
    }
    auto end() const {
        return files_.end();
    }

private:
    std::filesystem::path dir_;
    std::vector<NotRegularFile> files_;
};

template <typename Result>
struct BoundedCall {
    bool inTime = false;  // the call returned within the limit
    Result result{};
    std::chrono::milliseconds took{};
};

// Runs call() on a thread of its own and waits at most limit for it.
template <typename Call>
auto CallWithin(std::chrono::milliseconds limit, const NotRegularFile& file, Call call) {
    using Result = decltype(call());
    BoundedCall<Result> out;
    const auto began = std::chrono::steady_clock::now();
    auto running = std::async(std::launch::async, call);
    out.inTime = running.wait_for(limit) == std::future_status::ready;
    out.took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
#ifndef _WIN32
    // A writer that comes and goes lets a reader waiting in its open go on, to an empty stream.
    while (!out.inTime && file.fifo &&
           running.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        const int writer = open(file.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) close(writer);
    }
#else
    (void)file;
#endif
    out.result = running.get();
    return out;
}

}  // namespace simdev

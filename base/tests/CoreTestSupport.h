#pragma once
// Helpers for the lock, thread and callback tests: capturing the print log,
// a one-shot gate between threads, and a bounded wait so that a deadlock
// fails a test instead of hanging the suite.

#include "Infra/Mutex.h"
#include "Infra/PrintLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <iterator>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace core_test {

using Clock = std::chrono::steady_clock;

inline long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Collects every print-log line while it lives; the console stays quiet.
class LogCapture {
public:
    explicit LogCapture(int level = 3) {
        Velkor::Infra::setPrintLogLevel(level);
        Velkor::Infra::setLogPrinter(Velkor::Infra::LogPrinterProc(&LogCapture::print, this));
    }
    ~LogCapture() {
        Velkor::Infra::setLogPrinter(Velkor::Infra::LogPrinterProc());
        Velkor::Infra::setPrintLogLevel(3);
    }

    bool contains(const std::string& text) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    void print(const char* line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(line);
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Opens once; every waiter passes from then on.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }
    bool waitFor(int ms) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_open; });
    }
    bool isOpen() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// Runs work on its own thread; false when it has not finished within ms. A
// thread that is stuck is left behind, the test fails instead of hanging.
inline bool finishesWithin(int ms, std::function<void()> work) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([done, work = std::move(work)] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
}

// Polls a condition for up to ms (generous: the machine may be busy).
inline bool eventually(std::function<bool()> condition, int ms = 10000) {
    const auto start = Clock::now();
    while (!condition()) {
        if (msSince(start) > ms)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// True once the thread with system id tid has been asleep in the kernel (as a
// thread blocked on a lock is) for several polls in a row, within ms.
inline bool staysBlocked(int tid, int ms = 10000) {
    int asleep = 0;
    return eventually([&] {
        std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = all.rfind(')');
        const bool sleeping = close != std::string::npos && close + 2 < all.size() && all[close + 2] == 'S';
        asleep = sleeping ? asleep + 1 : 0;
        if (asleep < 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return asleep >= 5;
    }, ms);
}

} // namespace core_test

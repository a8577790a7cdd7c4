// What a call costs the process while it runs: the peak growth of the
// resident set (sampled on a thread of its own) and the CPU time of the
// calling thread.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "../SanitizerBuild.h"

namespace cloudtest {

class ResourceWatch {
public:
    // AddressSanitizer keeps freed memory in quarantine, both sanitizers add
    // shadow memory and slow every instruction: resident sizes and CPU times
    // say nothing there, so tests check them only in other builds.
    static constexpr bool kMeaningful = !testsupport::kAddressSanitizer && !testsupport::kThreadSanitizer;

    ResourceWatch() : m_base(residentBytes()), m_peak(m_base), m_cpuStart(threadCpuSeconds()) {
        m_thread = std::thread([this] {
            while (!m_stop) {
                const long long now = residentBytes();
                if (now > m_peak)
                    m_peak = now;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~ResourceWatch() { stop(); }
    // Stops sampling; the figures stay.
    void stop() {
        if (m_thread.joinable()) {
            m_cpu = threadCpuSeconds() - m_cpuStart;
            m_stop = true;
            m_thread.join();
        }
    }
    long long peakGrowthBytes() const { return m_peak - m_base; }
    double cpuSeconds() const { return m_cpu; }

    static long long residentBytes() {
        long pages = 0, resident = 0;
        FILE* statm = std::fopen("/proc/self/statm", "r");
        if (statm != nullptr) {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            std::fclose(statm);
        }
        return static_cast<long long>(resident) * sysconf(_SC_PAGESIZE);
    }
    static double threadCpuSeconds() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

private:
    long long m_base;
    std::atomic<long long> m_peak;
    double m_cpuStart, m_cpu = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace cloudtest

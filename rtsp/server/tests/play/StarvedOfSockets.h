#pragma once
// A process that cannot make one more socket (every descriptor it may have
// is open) while the guard lives, and the streaming log's lines a user would
// be shown meanwhile: for the searches of a free UDP port, which must stop at
// a failure no other port mends.

#include "StreamRuv/PrintLog.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

namespace PlayTest {

class StarvedOfSockets {
public:
    StarvedOfSockets()
    {
        lines().clear();
        Velkor::StreamRuv::CPrintLog::instance()->attachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&collect));
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit starved = m_saved;
        starved.rlim_cur = lowestFree();
        setrlimit(RLIMIT_NOFILE, &starved);
    }
    ~StarvedOfSockets()
    {
        setrlimit(RLIMIT_NOFILE, &m_saved);
        Velkor::StreamRuv::CPrintLog::instance()->detachLogproc(Velkor::StreamRuv::CPrintLog::LogProc(&collect));
    }
    StarvedOfSockets(const StarvedOfSockets&) = delete;
    StarvedOfSockets& operator=(const StarvedOfSockets&) = delete;

    // Warnings and errors logged so far.
    static std::vector<std::string> shown()
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<std::string> found;
        for (const std::string& line : lines())
            if (line.find("|WARN ") != std::string::npos || line.find("|ERR ") != std::string::npos)
                found.push_back(line);
        return found;
    }

private:
    // The lowest free descriptor: the kernel hands out the lowest, so a
    // limit there refuses any new one.
    static rlim_t lowestFree()
    {
        const int probe = open("/dev/null", O_RDONLY);
        if (probe < 0)
            return 0;
        close(probe);
        return rlim_t(probe);
    }
    static int collect(const char* line)
    {
        std::lock_guard<std::mutex> guard(lock());
        lines().emplace_back(line);
        return 0;
    }
    static std::mutex& lock()
    {
        static std::mutex held;
        return held;
    }
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> kept;
        return kept;
    }
    rlimit m_saved{};
};

} // namespace PlayTest

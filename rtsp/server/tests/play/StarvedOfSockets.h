#pragma once
// A process that cannot make one more socket (every descriptor it may have
// is open) while the guard lives: for the searches of a free UDP port, which
// must stop at a failure no other port mends.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace PlayTest {

class StarvedOfSockets {
public:
    StarvedOfSockets()
    {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit starved = m_saved;
        starved.rlim_cur = lowestFree();
        setrlimit(RLIMIT_NOFILE, &starved);
    }
    ~StarvedOfSockets() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    StarvedOfSockets(const StarvedOfSockets&) = delete;
    StarvedOfSockets& operator=(const StarvedOfSockets&) = delete;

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
    rlimit m_saved{};
};

} // namespace PlayTest

// The calling thread inside a named network namespace (/run/netns/<name>),
// and back in the one it came from at the end. Threads and sockets it makes
// meanwhile belong to the entered namespace; threads made before stay where
// they were.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <string>

namespace devsdktest {

class EnteredNamespace {
public:
    explicit EnteredNamespace(const std::string& name) : m_home(open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC)) {
        const int fd = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        m_entered = fd >= 0 && setns(fd, CLONE_NEWNET) == 0;
        if (fd >= 0)
            close(fd);
    }
    ~EnteredNamespace() {
        if (m_entered)
            setns(m_home, CLONE_NEWNET);
        close(m_home);
    }
    EnteredNamespace(const EnteredNamespace&) = delete;
    EnteredNamespace& operator=(const EnteredNamespace&) = delete;

    bool entered() const { return m_entered; }

private:
    int m_home;
    bool m_entered = false;
};

}  // namespace devsdktest

#pragma once
// The wake-up of a thread that waits for input on its descriptors: another
// thread raises it when what the waiter watches changed or it must stop.
#include <vector>

namespace Velkor {
namespace Tou {

class CWakeSignal {
public:
    // `owner` names the thread in the log.
    explicit CWakeSignal(const char* owner);
    ~CWakeSignal();
    CWakeSignal(const CWakeSignal&) = delete;
    CWakeSignal& operator=(const CWakeSignal&) = delete;

    // -1 when the system gave no descriptor: the owner polls instead.
    int fd() const { return m_fd; }
    void raise();
    // Takes a raised signal.
    void take();
    // Waits until one of `fds` (the signal's own first) has input or `ms`
    // passed (-1: no limit), and takes the signal if it was raised.
    void wait(const std::vector<int>& fds, int ms);

private:
    const char* m_owner;
    int m_fd;
};

}  // namespace Tou
}  // namespace Velkor

// A scheduling order for tests of replies that are read before the code that
// sent their request has taken its next step.
#pragma once

#include <dirent.h>
#include <sched.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace devsdktest {

// Every thread of the process on one processor, the constructing thread at
// idle priority: whatever its sends wake (the I/O thread, the stand-in device
// and the I/O thread again with the answer) runs before its next step, as on a
// busy machine when the sending thread loses the processor.
class SenderRunsLast {
public:
    SenderRunsLast()
    {
        CPU_ZERO(&m_one);
        CPU_SET(sched_getcpu(), &m_one);
        if (DIR* tasks = opendir("/proc/self/task")) {
            while (dirent* entry = readdir(tasks)) {
                const pid_t tid = static_cast<pid_t>(atoi(entry->d_name));
                cpu_set_t before;
                if (tid <= 0 || sched_getaffinity(tid, sizeof before, &before) != 0) continue;
                m_saved.emplace_back(tid, before);
                sched_setaffinity(tid, sizeof m_one, &m_one);
            }
            closedir(tasks);
        }
        const sched_param none{};
        m_idle = sched_setscheduler(0, SCHED_IDLE, &none) == 0;
    }
    ~SenderRunsLast()
    {
        const sched_param none{};
        if (m_idle) sched_setscheduler(0, SCHED_OTHER, &none);
        for (const auto& task : m_saved) sched_setaffinity(task.first, sizeof task.second, &task.second);
    }
    bool ready() const { return m_idle && !m_saved.empty(); }

private:
    cpu_set_t m_one;
    std::vector<std::pair<pid_t, cpu_set_t>> m_saved;
    bool m_idle = false;
};

} // namespace devsdktest

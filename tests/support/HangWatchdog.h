#pragma once
// A hard limit for tests that run a GUI event loop: a modal dialog or a loop
// waiting on something that never comes ends the process with a message
// instead of blocking the suite. Before it gives up it writes where the
// process waits: its threads (name, state, kernel wait), their stacks when
// gdb is installed, the processes it started, and the stacks of the display
// programs among them, which a hang seen once under load needs to be found.
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace testsupport {

// A shell script that reports on process `pid` to standard error.
inline std::string hangReportScript(pid_t pid)
{
    const std::string p = std::to_string(pid);
    return "exec 1>&2; p=" + p + R"sh(
echo "--- threads of $p (id, name, state, kernel wait):"
for t in /proc/$p/task/*; do
  echo "${t##*/} $(cat $t/comm) $(sed 's/.*) //' $t/stat | cut -d' ' -f1) $(cat $t/wchan 2>/dev/null)"
done
echo "--- processes under $p (the report's own left out):"
ps -e -o pid=,ppid=,stat=,etime=,wchan:24=,args= | awk -v root=$p -v self=$$ '
  { pid[NR] = $1; parent[NR] = $2; line[NR] = $0 }
  END { keep[root] = 1
        do { grown = 0; for (i = 1; i <= NR; i++) if (keep[parent[i]] && !keep[pid[i]] && pid[i] != self) keep[pid[i]] = grown = 1 } while (grown)
        for (i = 1; i <= NR; i++) if (keep[pid[i]]) print line[i] }'
if command -v gdb >/dev/null; then
  echo "--- stacks of $p:"
  timeout 30 gdb -p $p -batch -nx -ex 'set pagination off' -ex 'thread apply all bt' </dev/null 2>&1 | grep -v '^\[New LWP'
  # Every X tool the test runs waits on the display's server, its window
  # manager and the program under test: one of them may be where it hangs.
  for q in $(ps -e -o pid=,ppid=,comm= | awk -v root=$p '
      { parent[$1] = $2; name[$1] = $3 }
      END { for (q in parent) { up = parent[q]; while (up > 1 && up != root) up = parent[up]
                                if (up == root && name[q] ~ /^(quentor|Xvfb|openbox|xdotool|import)$/) print q } }'); do
    echo "--- stacks of $q ($(cat /proc/$q/comm 2>/dev/null)):"
    timeout 15 gdb -p $q -batch -nx -ex 'set pagination off' -ex 'thread apply all bt' </dev/null 2>&1 | grep -v '^\[New LWP'
  done
else
  echo "--- no gdb installed: no stacks"
fi
)sh";
}

// The limit, or less where the test's ctest timeout (STROVIN_TEST_TIMEOUT,
// defined by the suites that know it) would end the process first: killed by
// ctest, a hung test leaves no report at all.
inline std::chrono::seconds beforeTestTimeout(std::chrono::seconds limit)
{
#ifdef STROVIN_TEST_TIMEOUT
    // gdb is given 30 s of it, the rest of the report a few.
    constexpr std::chrono::seconds kReportTime(40);
    constexpr std::chrono::seconds kTimeout(STROVIN_TEST_TIMEOUT);
    static_assert(kTimeout > 2 * kReportTime, "a test timeout too short for the hang report");
    return std::min(limit, kTimeout - kReportTime);
#else
    return limit;
#endif
}

inline void armHangWatchdog(std::chrono::seconds requested, const char* what)
{
    const std::chrono::seconds limit = beforeTestTimeout(requested);
    // Made now: once the process hangs, its allocator may be what is held.
    const std::string report = hangReportScript(getpid());
    std::thread([limit, what, report] {
        std::this_thread::sleep_for(limit);
        std::fprintf(stderr, "%s: still running after %llds, giving up\n", what,
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // Where the kernel restricts tracing to ancestors, gdb needs leave.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        if (std::system(report.c_str()) != 0)
            std::fputs("(the hang report did not complete)\n", stderr);
        std::_Exit(124);
    }).detach();
}

}  // namespace testsupport

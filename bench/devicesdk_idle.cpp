// A started device SDK manager left idle: its worker and I/O threads should
// sleep until work comes. Counts each thread's voluntary context switches
// (its wake-ups) over the measured seconds and prints them per second, by
// thread name and in total.
//
// Usage: devicesdk_idle_bench [seconds, default 5]

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "manager/Manager.h"

namespace {

// Voluntary context switches by thread id, with each thread's name.
struct Sample {
    std::map<std::string, long> switches;
    std::map<std::string, std::string> names;
};

Sample sample()
{
    Sample result;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return result;
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        const std::string base = std::string("/proc/self/task/") + entry->d_name;
        std::ifstream comm(base + "/comm");
        std::getline(comm, result.names[entry->d_name]);
        std::ifstream status(base + "/status");
        const std::string key = "voluntary_ctxt_switches:";
        for (std::string line; std::getline(status, line);)
            if (line.compare(0, key.size(), key) == 0) result.switches[entry->d_name] = std::atol(line.c_str() + key.size());
    }
    closedir(tasks);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: %s [seconds]\n", argv[0]);
        return 2;
    }
    CManager manager;
    if (manager.Init(nullptr, 0, 1) != 0) {
        std::fprintf(stderr, "the manager did not start\n");
        return 1;
    }
    sleep(1); // past the start-up
    const Sample before = sample();
    sleep(static_cast<unsigned>(seconds));
    const Sample after = sample();
    manager.Uninit();

    std::map<std::string, long> byName;
    long total = 0;
    for (const auto& thread : after.switches) {
        const auto earlier = before.switches.find(thread.first);
        const long woke = thread.second - (earlier == before.switches.end() ? 0 : earlier->second);
        byName[after.names.at(thread.first)] += woke;
        total += woke;
    }
    for (const auto& name : byName)
        if (name.second) std::printf("  %-18s %8.1f wake-ups/s\n", name.first.c_str(), name.second / double(seconds));
    std::printf("total %.1f wake-ups/s over %d s, %zu threads\n", total / double(seconds), seconds,
                after.switches.size());
    return 0;
}

/* What a process has spent so far, taken before an open and after its last
   frame by both sides of the first-open rows: read system calls and their
   bytes (/proc/self/io, page-cache hits included), CPU time of all its
   threads (user + system) and its resident memory, so that the open's own
   share can be told from loading the libraries. C and C++. */
#pragma once

#include <stdio.h>
#include <string.h>
#include <sys/resource.h>

struct ProcessCounters {
    unsigned long long readCalls;
    unsigned long long readBytes;
    double cpuMicros;
    double residentKiB;
};

static inline struct ProcessCounters TakeProcessCounters(void)
{
    struct ProcessCounters counters = {0, 0, 0, 0};
    char line[128];
    FILE* io = fopen("/proc/self/io", "r");
    if (io) {
        while (fgets(line, sizeof line, io)) {
            if (strncmp(line, "rchar:", 6) == 0)
                sscanf(line + 6, "%llu", &counters.readBytes);
            else if (strncmp(line, "syscr:", 6) == 0)
                sscanf(line + 6, "%llu", &counters.readCalls);
        }
        fclose(io);
    }
    FILE* status = fopen("/proc/self/status", "r");
    if (status) {
        while (fgets(line, sizeof line, status))
            if (strncmp(line, "VmRSS:", 6) == 0)
                sscanf(line + 6, "%lf", &counters.residentKiB);
        fclose(status);
    }
    struct rusage usage;
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        counters.cpuMicros = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + usage.ru_utime.tv_usec +
                             usage.ru_stime.tv_usec;
    return counters;
}

/* The line both sides print: frames, bytes, microseconds to the last frame
   and to the scan's end (0 for the peer), then the open's read calls, read
   bytes and CPU microseconds, and the resident memory before the open. */
static inline void PrintOpen(unsigned long frames, unsigned long long bytes, double micros, double scanMicros,
                             struct ProcessCounters before, struct ProcessCounters after)
{
    printf("%lu %llu %.1f %.1f %llu %llu %.1f %.0f\n", frames, bytes, micros, scanMicros,
           after.readCalls - before.readCalls, after.readBytes - before.readBytes, after.cpuMicros - before.cpuMicros,
           before.residentKiB);
}

#pragma once
// CPU seconds and peak resident memory of this process (RUSAGE_SELF) or of
// its finished children (RUSAGE_CHILDREN), for benchmark counters.
#include <sys/resource.h>

inline double CpuSeconds(int who)
{
    rusage usage;
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline long PeakKiB(int who)
{
    rusage usage;
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// The CPU time (user + system) of reading a whole file once from the page
// cache in large reads: what any pass over every byte costs before a parser
// does anything with them. A first open that hands every frame out twice
// (during the scan and again by index) pays it twice, one that reads each
// byte once pays it once; set beside the rows, it tells that floor from the
// parser's own work.
#pragma once

#include "ResourceUsage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

inline double FileReadFloorMicros(const char* path)
{
    const int fd = open(path, O_RDONLY);
    if (fd < 0)
        return 0;
    const size_t size = 1 << 20;
    void* buffer = std::aligned_alloc(64, size);
    const double start = CpuSeconds(RUSAGE_SELF);
    off_t offset = 0;
    ssize_t got = 0;
    while (buffer && (got = pread(fd, buffer, size, offset)) > 0)
        offset += got;
    const double spent = CpuSeconds(RUSAGE_SELF) - start;
    std::free(buffer);
    close(fd);
    return spent * 1e6;
}

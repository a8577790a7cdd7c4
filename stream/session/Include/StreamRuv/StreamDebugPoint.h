#pragma once
// The process-wide stream debug point that the RTSP server's console sets: a
// source-file filter and a function filter. A marked trace prints only when
// the file filter is part of its source path and the function filter is
// empty or names its function; with both filters empty nothing prints.

namespace Velkor {

struct StreamDebugPoint {
    char file[64] = {0};
    char function[64] = {0};

    void set(const char* fileFilter, const char* functionFilter);
    bool names(const char* sourcePath, const char* functionName) const;
};

extern StreamDebugPoint gStreamDebugPoint;

} // namespace Velkor

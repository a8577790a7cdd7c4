#include "StreamRuv/StreamDebugPoint.h"

#include <cstring>

namespace Velkor {

StreamDebugPoint gStreamDebugPoint;

void StreamDebugPoint::set(const char* fileFilter, const char* functionFilter)
{
    std::memset(file, 0, sizeof(file));
    std::memset(function, 0, sizeof(function));
    if (fileFilter != nullptr)
        std::strncpy(file, fileFilter, sizeof(file) - 1);
    if (functionFilter != nullptr)
        std::strncpy(function, functionFilter, sizeof(function) - 1);
}

bool StreamDebugPoint::names(const char* sourcePath, const char* functionName) const
{
    if (file[0] == 0 && function[0] == 0)
        return false;
    if (sourcePath == nullptr || std::strstr(sourcePath, file) == nullptr)
        return false;
    return function[0] == 0 || (functionName != nullptr && std::strcmp(function, functionName) == 0);
}

} // namespace Velkor

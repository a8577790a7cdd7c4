#include "FileSystemHooks.h"
#include "Infra/File.h"

namespace Velkor {
namespace Infra {

bool CFileCommon::rename(const char* oldPath, const char* newPath)
{
    return oldPath != nullptr && newPath != nullptr && Detail::_findOpts(oldPath)->rename(oldPath, newPath) == 0;
}

bool CFileCommon::remove(const char* path)
{
    return path != nullptr && Detail::_findOpts(path)->remove(path) == 0;
}

bool CFileCommon::makeDirectory(const char* path)
{
    return path != nullptr && Detail::_findOpts(path)->mkdir(path) == 0;
}

bool CFileCommon::removeDirectory(const char* path)
{
    return path != nullptr && Detail::_findOpts(path)->rmdir(path) == 0;
}

bool CFileCommon::statFS(const char* path, unsigned long long& avail, unsigned long long& total,
                         unsigned long long& free)
{
    if (path == nullptr) {
        avail = total = free = 0;
        return false;
    }
    return Detail::_findOpts(path)->statfs(path, avail, total, free) == 0;
}

bool CFileCommon::access(const char* path, int mode)
{
    return path != nullptr && Detail::_findOpts(path)->access(path, mode) == 0;
}

bool CFileCommon::stat(const char* path, FileInfo& info)
{
    return path != nullptr && Detail::_findOpts(path)->stat(path, info) == 0;
}

} // namespace Infra
} // namespace Velkor

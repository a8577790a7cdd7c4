#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <typeinfo>

#include "Immortal.h"
#include "Infra/Error.h"
#include "Infra/FileSystem.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace Infra {

namespace {

FILE* asFile(void* stream)
{
    return static_cast<FILE*>(stream);
}

// A directory listing: the open directory and the path its entries join.
struct DirectorySearch {
    DIR* dir;
    char path[128];
};

void fillTimesAndSize(const struct stat& status, FileInfo& info)
{
    info.changeTime = status.st_ctime;
    info.accessTime = status.st_atime;
    info.modifyTime = status.st_mtime;
    info.size = status.st_size;
}

void copyName(const char* name, FileInfo& info)
{
    std::strncpy(info.name, name, sizeof info.name - 1);
    info.name[sizeof info.name - 1] = '\0';
}

} // namespace

FileDefaultOpt* FileDefaultOpt::instance()
{
    // Stateless and never destroyed: file objects that outlive the others at
    // exit can still close their streams.
    static Detail::Immortal<FileDefaultOpt> opt;
    return &opt.get();
}

void* FileDefaultOpt::fopen(const char* path, const char* mode)
{
    INFRA_ASSERT(mode != NULL);
    const size_t len = std::strlen(mode);
    INFRA_ASSERT(len > 0);
    if (path == nullptr)
        return nullptr;

    const bool read = std::strchr(mode, 'r') != nullptr;
    const bool append = std::strchr(mode, 'a') != nullptr;
    const bool update = std::strchr(mode, '+') != nullptr;
    const bool truncate = std::strchr(mode, 'w') != nullptr;
    int flags = 0;
    if (!read)
        flags |= O_CREAT;
    if (append)
        flags |= O_APPEND;
    if (truncate)
        flags |= O_TRUNC;
    if (update)
        flags |= O_RDWR;
    else if (!read && (truncate || append))
        flags |= O_WRONLY;
    // Close-on-exec whether the mode says 'e' or not: a program the caller
    // starts must not inherit the library's files.
    flags |= O_CLOEXEC;

    const int fd = ::open(path, flags, 0666);
    if (fd < 0)
        return nullptr;
    std::string streamMode(mode);
    const size_t direct = streamMode.find('d');
    if (direct != std::string::npos)
        streamMode.erase(direct, 1);
    FILE* file = ::fdopen(fd, streamMode.c_str());
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    ::setvbuf(file, nullptr, _IOFBF, 16384);
    return file;
}

void* FileDefaultOpt::reopenForReading(void* stream, const char* path)
{
    if (stream == nullptr)
        return nullptr;
    const int held = ::fileno(asFile(stream));
    struct stat heldStatus;
    if (held < 0 || ::fstat(held, &heldStatus) != 0)
        return nullptr;
    // The descriptor's own entry names the file it holds, not the path it
    // was opened by; a duplicate of the descriptor would share its position.
    // Without that entry (no /proc) the path serves while it still names
    // the same file.
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", held);
    int fd = ::open(self, O_RDONLY | O_CLOEXEC);
    if (fd < 0 && path != nullptr)
        fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat status;
    if (::fstat(fd, &status) != 0 || status.st_dev != heldStatus.st_dev || status.st_ino != heldStatus.st_ino) {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    ::setvbuf(file, nullptr, _IOFBF, 16384);
    return file;
}

int FileDefaultOpt::fclose(void* stream)
{
    return stream != nullptr ? ::fclose(asFile(stream)) : EOF;
}

size_t FileDefaultOpt::fread(void* buf, size_t size, size_t count, void* stream)
{
    return stream != nullptr ? ::fread(buf, size, count, asFile(stream)) : 0;
}

size_t FileDefaultOpt::fwrite(const void* buf, size_t size, size_t count, void* stream)
{
    return stream != nullptr ? ::fwrite(buf, size, count, asFile(stream)) : 0;
}

int FileDefaultOpt::fflush(void* stream)
{
    if (stream == nullptr)
        return -1;
    if (::fflush(asFile(stream)) != 0)
        return -1;
    return ::fsync(::fileno(asFile(stream)));
}

int FileDefaultOpt::fseek(void* stream, long offset, int whence)
{
    return stream != nullptr ? ::fseek(asFile(stream), offset, whence) : -1;
}

long FileDefaultOpt::ftell(void* stream)
{
    return stream != nullptr ? ::ftell(asFile(stream)) : -1;
}

char* FileDefaultOpt::fgets(char* buf, int size, void* stream)
{
    return stream != nullptr ? ::fgets(buf, size, asFile(stream)) : nullptr;
}

int FileDefaultOpt::fputs(const char* text, void* stream)
{
    return stream != nullptr ? ::fputs(text, asFile(stream)) : EOF;
}

int FileDefaultOpt::rename(const char* oldPath, const char* newPath)
{
    return ::rename(oldPath, newPath);
}

int FileDefaultOpt::remove(const char* path)
{
    return ::remove(path);
}

long FileDefaultOpt::findfirst(const char* pattern, FileInfo& info)
{
    if (pattern == nullptr)
        return -1;
    DirectorySearch* search = new DirectorySearch;
    std::strncpy(search->path, pattern, sizeof search->path - 1);
    search->path[sizeof search->path - 1] = '\0';
    const size_t length = std::strlen(search->path);
    if (length > 0 && search->path[length - 1] == '*')
        search->path[length - 1] = '\0';
    search->dir = ::opendir(search->path);
    if (search->dir == nullptr) {
        delete search;
        return -1;
    }
    const long handle = reinterpret_cast<long>(search);
    if (findnext(handle, info) != 0) {
        findclose(handle);
        return -1;
    }
    return handle;
}

int FileDefaultOpt::findnext(long handle, FileInfo& info)
{
    if (handle == -1 || handle == 0)
        return -1;
    DirectorySearch* search = reinterpret_cast<DirectorySearch*>(handle);
    for (;;) {
        const struct dirent* entry = ::readdir(search->dir);
        if (entry == nullptr)
            return -1;
        if (std::strlen(entry->d_name) >= sizeof info.name)
            continue;
        const std::string fullName = std::string(search->path) + "/" + entry->d_name;
        struct stat status;
        if (::stat(fullName.c_str(), &status) != 0) {
            INFRA_LOG(2, "[%s:%d] this:%p tid:%d, FileDefaultOpt::findnext, stat failed fullname(%s),err: %s\n",
                      __FILE__, __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID(),
                      fullName.c_str(), std::strerror(errno));
            return -1;
        }
        copyName(entry->d_name, info);
        info.attrib = 0;
        if (S_ISDIR(status.st_mode))
            info.attrib |= 0x10;
        if ((status.st_mode & S_IWUSR) == 0)
            info.attrib |= 0x01;
        fillTimesAndSize(status, info);
        return 0;
    }
}

int FileDefaultOpt::findclose(long handle)
{
    if (handle == -1 || handle == 0)
        return -1;
    DirectorySearch* search = reinterpret_cast<DirectorySearch*>(handle);
    const int result = ::closedir(search->dir);
    delete search;
    return result;
}

int FileDefaultOpt::mkdir(const char* path)
{
    return ::mkdir(path, 0777);
}

int FileDefaultOpt::rmdir(const char* path)
{
    return ::rmdir(path);
}

int FileDefaultOpt::statfs(const char* path, unsigned long long& avail, unsigned long long& total,
                           unsigned long long& free)
{
    avail = total = free = 0;
    struct statfs status;
    const int result = ::statfs(path, &status);
    if (result == 0) {
        const unsigned long long blockSize = static_cast<unsigned long long>(status.f_bsize);
        avail = status.f_bavail * blockSize;
        total = status.f_blocks * blockSize;
        free = status.f_bfree * blockSize;
    }
    return result;
}

int FileDefaultOpt::access(const char* path, int mode)
{
    return ::access(path, mode);
}

int FileDefaultOpt::stat(const char* path, FileInfo& info)
{
    struct stat status;
    const int result = ::stat(path, &status);
    if (result == 0) {
        copyName(path, info);
        info.attrib = static_cast<uint16_t>(status.st_mode);
        fillTimesAndSize(status, info);
    }
    return result;
}

long FileDefaultOpt::writev(int, const io_vec*, int)
{
    return -1;
}

int FileDefaultOpt::fseek64(void* stream, long long offset, int whence)
{
    return stream != nullptr ? ::fseeko(asFile(stream), static_cast<off_t>(offset), whence) : -1;
}

long long FileDefaultOpt::ftell64(void* stream)
{
    return stream != nullptr ? static_cast<long long>(::ftello(asFile(stream))) : -1;
}

long long FileDefaultOpt::pread(void* stream, void* buf, size_t len, long long offset)
{
    if (typeid(*this) != typeid(FileDefaultOpt))
        return IFileSystem::pread(stream, buf, len, offset);
    if (stream == nullptr || (buf == nullptr && len > 0) || offset < 0)
        return -1;
    FILE* file = asFile(stream);
    if (::__fpending(file) > 0 && ::fflush(file) != 0)
        return -1;
    const int fd = ::fileno(file);
    unsigned char* bytes = static_cast<unsigned char*>(buf);
    size_t total = 0;
    while (total < len) {
        const ssize_t got = ::pread(fd, bytes + total, len - total, static_cast<off_t>(offset + total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && total == 0)
            return -1;
        if (got <= 0)
            break;
        total += static_cast<size_t>(got);
    }
    return static_cast<long long>(total);
}

} // namespace Infra
} // namespace Velkor

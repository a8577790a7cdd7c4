// The stdio file wrapper and the file-system helpers. Paths go straight to the
// file-system calls; none of them passes through a command interpreter.
#include "play/file/SFFile.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <string>

namespace qxplay {

namespace {

// Only a regular file is read: a FIFO's open waits for a writer and its reads
// (like a device's) may block or never end, and a directory holds no bytes.
// The open does not block, so that the type is known before anything waits.
FILE* OpenRegularForReading(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    const int flags = fcntl(fd, F_GETFL);
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    FILE* stream = fdopen(fd, "rb");
    if (stream == nullptr) ::close(fd);
    return stream;
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    return 0;
}
}  // namespace

CSFFile::CSFFile() : m_pHolder(new (std::nothrow) Holder) {}

CSFFile::~CSFFile()
{
    CloseFile();
    delete m_pHolder;
}

int CSFFile::SFCreateFile(const char* path, unsigned access, unsigned, unsigned creation, unsigned)
{
    if (m_pHolder == nullptr || path == nullptr) return 0;
    FILE* stream = nullptr;
    if (access == kGenericRead) {
        stream = OpenRegularForReading(path);
    } else {
        // Read and write access with create-always makes a new file that can
        // be read back (the pre-record's slot files).
        const char* mode = access == (kGenericRead | kGenericWrite) && creation == kCreateAlways ? "w+be"
                           : access == kGenericWrite || creation == kCreateAlways           ? "wbe"
                                                                                            : "a+be";
        stream = std::fopen(path, mode);
        // stdio opens a directory without complaint; it is no file.
        struct stat info;
        if (stream != nullptr && (fstat(fileno(stream), &info) != 0 || S_ISDIR(info.st_mode))) {
            std::fclose(stream);
            stream = nullptr;
        }
    }
    if (stream == nullptr) return 0;
    // A stream left open by an earlier call would otherwise be lost.
    if (m_pHolder->stream) std::fclose(m_pHolder->stream);
    m_pHolder->stream = stream;
    return 1;
}

void CSFFile::CloseFile()
{
    if (m_pHolder && m_pHolder->stream) {
        std::fclose(m_pHolder->stream);
        m_pHolder->stream = nullptr;
    }
}

unsigned CSFFile::ReadFile(void* buffer, unsigned length)
{
    if (m_pHolder == nullptr || m_pHolder->stream == nullptr || buffer == nullptr) return 0;
    return static_cast<unsigned>(std::fread(buffer, 1, length, m_pHolder->stream));
}

unsigned CSFFile::WriteFile(const void* data, unsigned length)
{
    if (m_pHolder == nullptr || m_pHolder->stream == nullptr || data == nullptr) return 0;
    return static_cast<unsigned>(std::fwrite(data, 1, length, m_pHolder->stream));
}

int CSFFile::Flush()
{
    if (m_pHolder == nullptr || m_pHolder->stream == nullptr) return 0;
    return std::fflush(m_pHolder->stream) == 0 && !std::ferror(m_pHolder->stream) ? 1 : 0;
}

int CSFFile::SeekFile(unsigned long long offset, int origin)
{
    if (m_pHolder == nullptr) return 0;
    if (m_pHolder->stream == nullptr) return 1;
    // The offset travels unsigned; a relative move backwards arrives wrapped.
    const off_t signedOffset = static_cast<off_t>(offset);
    int rc;
    switch (origin) {
    case 0: rc = fseeko(m_pHolder->stream, signedOffset, SEEK_SET); break;
    case 1: rc = fseeko(m_pHolder->stream, signedOffset, SEEK_CUR); break;
    case 2: rc = fseeko(m_pHolder->stream, -signedOffset, SEEK_END); break;
    default: return 0;
    }
    return rc == 0 ? 1 : 0;
}

int CSFFile::SFGetFileSize(unsigned*, unsigned* second)
{
    if (m_pHolder == nullptr || m_pHolder->stream == nullptr || second == nullptr) return 0;
    if (fseeko(m_pHolder->stream, 0, SEEK_END) != 0) return 0;
    const off_t end = ftello(m_pHolder->stream);
    if (end < 0) return 0;
    *second = static_cast<unsigned>(static_cast<unsigned long long>(end) & 0xFFFFFFFFull);
    return 1;
}

int CSFFile::GetFileStatus() const
{
    return m_pHolder && m_pHolder->stream ? 0 : 1;
}

int CSFFile::SFGetFileStateInfo(const char* path, struct stat* info)
{
    if (path == nullptr || info == nullptr) return -1;
    return ::stat(path, info) == 0 ? 0 : -1;
}

int CSFFile::SFAccess(const char* path, int mode)
{
    return path && ::access(path, mode) == 0 ? 1 : 0;
}

int CSFFile::SFCreateDirectory(const char* path)
{
    if (path) ::mkdir(path, 0777);
    return 1;
}

int CSFFile::DestroyDirectory(const char* path)
{
    // Depth first and without following links: the tree's own entries go,
    // nothing a link points to.
    if (path) nftw(path, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    return 1;
}

int CSFFile::SFDeleteFile(const char* path)
{
    if (path) ::unlink(path);
    return 1;
}

int CSFFile::SFGetCurrentDirectory(int, char*)
{
    return 0;
}

int CSFFile::SFGetDiskFreeSpace(const char* path, unsigned long long& bytes)
{
    if (path == nullptr) return 0;
    const char* cut = std::strrchr(path, '/');
    std::string directory;
    if (cut == nullptr) directory = ".";
    else if (cut == path) directory = "/";
    else directory.assign(path, cut);
    struct statvfs info;
    if (statvfs(directory.c_str(), &info) != 0) return 0;
    bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return 1;
}

}  // namespace qxplay

#pragma once
// The replaceable table of file-system operations behind the runtime's file
// objects, the per-prefix hooks that select one, and the default table over
// the system library.

#include <cstddef>
#include <cstdint>

namespace Velkor {
namespace Infra {

struct FileInfo {
    char name[260];
    uint16_t attrib;     // listing: 0x10 directory, 0x01 read-only; stat: raw mode bits
    int64_t changeTime;  // seconds
    int64_t accessTime;
    int64_t modifyTime;
    int64_t size;
};

// One element of a gathered write.
struct io_vec {
    void* iov_base;
    size_t iov_len;
};

// Results follow the system library unless noted. Stream handles are opaque to
// the file objects, except that writev, setvbuf and the diagnostics of a short
// load take them for FILE* streams (for their descriptor or buffering).
class IFileSystem {
public:
    virtual ~IFileSystem() {}

    // Null on failure.
    virtual void* fopen(const char* path, const char* mode) = 0;
    virtual int fclose(void* stream) = 0;
    virtual size_t fread(void* buf, size_t size, size_t count, void* stream) = 0;
    virtual size_t fwrite(const void* buf, size_t size, size_t count, void* stream) = 0;
    virtual int fflush(void* stream) = 0;
    virtual int fseek(void* stream, long offset, int whence) = 0;
    virtual long ftell(void* stream) = 0;
    virtual char* fgets(char* buf, int size, void* stream) = 0;
    virtual int fputs(const char* text, void* stream) = 0;
    virtual int rename(const char* oldPath, const char* newPath) = 0;
    virtual int remove(const char* path) = 0;
    // A search handle, -1 when nothing is found.
    virtual long findfirst(const char* pattern, FileInfo& info) = 0;
    // 0, or -1 at the end.
    virtual int findnext(long handle, FileInfo& info) = 0;
    virtual int findclose(long handle) = 0;
    virtual int mkdir(const char* path) = 0;
    virtual int rmdir(const char* path) = 0;
    // Bytes available to the caller, in total and free.
    virtual int statfs(const char* path, unsigned long long& avail, unsigned long long& total,
                       unsigned long long& free) = 0;
    virtual int access(const char* path, int mode) = 0;
    virtual int stat(const char* path, FileInfo& info) = 0;
    virtual long writev(int fd, const io_vec* vec, int count) = 0;
    virtual int fseek64(void* stream, long long offset, int whence) = 0;
    virtual long long ftell64(void* stream) = 0;
    // Reads up to len bytes at offset and leaves the stream's position where
    // it was: the count read (short only at the end of the file), -1 when
    // nothing can be read there. A table without a read of its own by
    // position gets one made of its ftell64, fseek64 and fread.
    virtual long long pread(void* stream, void* buf, size_t len, long long offset);
};

// With fs: claims paths beginning with prefix (at most 255 characters) for fs,
// in the first of 31 free entries; nothing happens when all are taken.
// With null fs: frees the entry whose prefix equals the given one.
void hookFileSystem(const char* prefix, IFileSystem* fs);

// The system library and the operating system. Derive from it to change a few
// operations of a hooked file system.
class FileDefaultOpt : public IFileSystem {
public:
    static FileDefaultOpt* instance();

    // The mode's letters give the open flags ("r" absent: create; "a" append;
    // "+" read-write; "w" truncate; "e" close-on-exec); the first "d" is
    // dropped. Files get permission 0666 less the umask and a 16384-byte buffer.
    void* fopen(const char* path, const char* mode) override;
    // A second stream, for reading, on the file a stream of this file system
    // has open (by `path`): a descriptor of its own (with its own position)
    // on that very file, whatever its path names by now; null when it
    // cannot be had.
    void* reopenForReading(void* stream, const char* path);
    int fclose(void* stream) override;
    size_t fread(void* buf, size_t size, size_t count, void* stream) override;
    size_t fwrite(const void* buf, size_t size, size_t count, void* stream) override;
    // Flushes the stream and fsyncs its descriptor: the result of fsync.
    int fflush(void* stream) override;
    int fseek(void* stream, long offset, int whence) override;
    long ftell(void* stream) override;
    char* fgets(char* buf, int size, void* stream) override;
    int fputs(const char* text, void* stream) override;
    int rename(const char* oldPath, const char* newPath) override;
    int remove(const char* path) override;
    // The pattern is a directory path, optionally ending in "*".
    long findfirst(const char* pattern, FileInfo& info) override;
    int findnext(long handle, FileInfo& info) override;
    int findclose(long handle) override;
    // Permission 0777.
    int mkdir(const char* path) override;
    int rmdir(const char* path) override;
    int statfs(const char* path, unsigned long long& avail, unsigned long long& total,
               unsigned long long& free) override;
    int access(const char* path, int mode) override;
    int stat(const char* path, FileInfo& info) override;
    // Not supported: -1.
    long writev(int fd, const io_vec* vec, int count) override;
    int fseek64(void* stream, long long offset, int whence) override;
    long long ftell64(void* stream) override;
    // One system call on the stream's descriptor, after its unwritten bytes
    // went out. A table derived from this one reads through its own
    // operations unless it overrides this too, so that it still sees every read.
    long long pread(void* stream, void* buf, size_t len, long long offset) override;
};

} // namespace Infra
} // namespace Velkor

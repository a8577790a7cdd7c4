#pragma once
// The runtime's file objects: CFile (32-bit positions and lengths) and
// CLfsFile (64-bit), each over the file system that claims its path.

#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Infra/FileSystem.h"

namespace Velkor {
namespace Infra {

// Open flags, seek origins, buffering modes and the class-wide path
// operations that CFile and CLfsFile share. Each path operation goes through
// the file system that claims the path and is true when it returns 0.
class CFileCommon {
public:
    enum OpenFlags : unsigned {
        accessRead = 0,       // low four bits: the access
        accessWrite = 1,
        accessReadWrite = 2,
        flagCloseOnExec = 0x80,
        flagCreate = 0x1000,
        flagKeepContent = 0x2000,  // append instead of truncating
        flagDirect = 0x10000,      // CFile only
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };
    // Passed to the system library's setvbuf unchanged.
    enum IOMode { ioFull = _IOFBF, ioLine = _IOLBF, ioNone = _IONBF };

    // Chosen by the old path.
    static bool rename(const char* oldPath, const char* newPath);
    static bool remove(const char* path);
    static bool makeDirectory(const char* path);
    static bool removeDirectory(const char* path);
    static bool statFS(const char* path, unsigned long long& avail, unsigned long long& total,
                       unsigned long long& free);
    static bool access(const char* path, int mode);
    static bool stat(const char* path, FileInfo& info);
};

class CFile : public CFileCommon {
public:
    CFile();
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Closes what was open first; false for an unknown access value.
    virtual bool open(const char* path, unsigned int flags);
    // Also frees a loaded buffer.
    virtual void close();
    // The whole file in a buffer the object owns until unload() or close();
    // null for a file that cannot be opened or read, or is empty.
    virtual uint8_t* load(const char* path);
    virtual void unload();
    // Byte counts; -1 when not open.
    virtual long read(void* buf, unsigned long len);
    virtual long write(const void* buf, unsigned long len);
    virtual void flush();
    // The new position; 0 on failure or when not open.
    virtual unsigned long seek(long offset, SeekPosition whence);
    virtual unsigned long getPosition();
    virtual unsigned long getLength();
    virtual char* gets(char* buf, int size);
    virtual int puts(const char* text);
    virtual bool isOpen();
    virtual long writev(const io_vec* vec, int count);
    // True when the stream took the buffering mode.
    virtual bool setvbuf(char* buf, IOMode mode, size_t size);
    virtual int rev_func1();
    virtual int rev_func2();
    virtual int rev_func3();
    virtual int rev_func4();

private:
    struct Internal;
    std::unique_ptr<Internal> m_internal;
};

class CLfsFile : public CFileCommon {
public:
    CLfsFile();
    virtual ~CLfsFile();
    CLfsFile(const CLfsFile&) = delete;
    CLfsFile& operator=(const CLfsFile&) = delete;

    // Closes what was open first; false for an unknown access value.
    virtual bool open(const char* path, unsigned int flags);
    // Opens for reading the file `other` has open, at a position of its own
    // (a second reader of one file: a scan and the fetches beside it). A file
    // of the default file system is opened again through other's
    // descriptor, so that it is the same file even when `path`, the name
    // other was opened by, has come to name another since; a hooked file
    // system can only open by name, so it is asked for `path` again (and
    // nothing is opened when another file system claims it by now).
    bool openSame(const CLfsFile& other, const char* path);
    // Also frees a loaded buffer.
    virtual void close();
    // The whole file in a buffer the object owns until unload() or close();
    // null for a file that cannot be opened or read, or is empty.
    virtual uint8_t* load(const char* path);
    virtual void unload();
    // Repeat the transfer until len bytes moved or the stream gave nothing;
    // the count moved, -1 when not open.
    virtual long long read(void* buf, long long len);
    // As read, at offset, and the position stays where it was (one call for
    // a reader that jumps about the file); -1 when not open or unreadable there.
    long long readAt(long long offset, void* buf, long long len);
    virtual long long write(const void* buf, long long len);
    virtual void flush();
    // The new position; 0 on failure or when not open.
    virtual long long seek(long long offset, SeekPosition whence);
    virtual long long getPosition();
    virtual long long getLength();
    // Sizes of 0x80000000 or more are refused.
    virtual char* gets(char* buf, long long size);
    virtual int puts(const char* text);
    virtual bool isOpen();
    virtual long writev(const io_vec* vec, int count);
    // True when the stream took the buffering mode.
    virtual bool setvbuf(char* buf, IOMode mode, size_t size);
    virtual int rev_func1();
    virtual int rev_func2();
    virtual int rev_func3();
    virtual int rev_func4();

private:
    struct Internal;
    std::unique_ptr<Internal> m_internal;
};

} // namespace Infra
} // namespace Velkor

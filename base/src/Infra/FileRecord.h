#pragma once
// What CFile and CLfsFile share: the record behind a file object and the
// steps that differ only in the width of positions and lengths.

#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "FileSystemHooks.h"
#include "Infra/File.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"
#include "Infra/Version.h"

namespace Velkor {
namespace Infra {
namespace Detail {

template <typename Position>
struct FileRecord {
    static constexpr bool wide = sizeof(Position) == 8;

    void* m_stream = nullptr;
    std::unique_ptr<uint8_t[]> m_buffer;
    Position m_length = 0;
    Position m_position = 0;
    IFileSystem* m_opt = FileDefaultOpt::instance();

    bool isOpen() const { return m_stream != nullptr; }

    long long tell() const
    {
        return wide ? m_opt->ftell64(m_stream) : m_opt->ftell(m_stream);
    }

    int seekStream(long long offset, int whence) const
    {
        return wide ? m_opt->fseek64(m_stream, offset, whence)
                    : m_opt->fseek(m_stream, static_cast<long>(offset), whence);
    }

    // The position as the stream reports it (0 when it cannot), raising the
    // length when the position went past it.
    void takePositionFromStream()
    {
        const long long position = tell();
        m_position = static_cast<Position>(position < 0 ? 0 : position);
        if (m_position > m_length)
            m_length = m_position;
    }

    void advance(long long count)
    {
        m_position = static_cast<Position>(m_position + count);
        if (m_position > m_length)
            m_length = m_position;
    }
};

// The stream mode for the open flags; false for an access value not allowed.
inline bool openMode(unsigned flags, bool allowDirect, char (&mode)[8])
{
    const bool create = (flags & CFileCommon::flagCreate) != 0;
    const bool keep = (flags & CFileCommon::flagKeepContent) != 0;
    const char* access;
    switch (flags & 0x0f) {
    case CFileCommon::accessRead:
        access = "rb";
        break;
    case CFileCommon::accessWrite:
        access = keep ? "ab" : "wb";
        break;
    case CFileCommon::accessReadWrite:
        access = !create ? "rb+" : keep ? "ab+" : "wb+";
        break;
    default:
        return false;
    }
    std::strcpy(mode, access);
    if ((flags & CFileCommon::flagCloseOnExec) != 0)
        std::strcat(mode, "e");
    if (allowDirect && (flags & CFileCommon::flagDirect) != 0)
        std::strcat(mode, "d");
    return true;
}

// Opens the stream of a closed record through the file system that claims
// path, and takes its position and length.
template <typename Position>
bool openRecord(FileRecord<Position>& record, const char* path, unsigned flags, bool allowDirect)
{
    char mode[8];
    if (path == nullptr || !openMode(flags, allowDirect, mode))
        return false;
    record.m_opt = _findOpts(path);
    record.m_stream = record.m_opt->fopen(path, mode);
    if (record.m_stream == nullptr) {
        record.m_opt = FileDefaultOpt::instance();
        return false;
    }
    const long long position = record.tell();
    record.m_position = static_cast<Position>(position < 0 ? 0 : position);
    FileInfo info;
    if ((flags & CFileCommon::flagCreate) != 0 && (flags & CFileCommon::flagKeepContent) == 0)
        record.m_length = 0;
    else
        record.m_length = static_cast<Position>(record.m_opt->stat(path, info) == 0 ? info.size : 0);
    return true;
}

template <typename Position>
void closeRecord(FileRecord<Position>& record)
{
    if (record.m_stream != nullptr)
        record.m_opt->fclose(record.m_stream);
    record.m_stream = nullptr;
    record.m_buffer.reset();
    record.m_length = 0;
    record.m_position = 0;
    record.m_opt = FileDefaultOpt::instance();
}

template <typename Position>
void flushRecord(FileRecord<Position>& record)
{
    if (!record.isOpen())
        return;
    record.m_opt->fflush(record.m_stream);
    record.takePositionFromStream();
}

template <typename Position>
Position seekRecord(FileRecord<Position>& record, long long offset, int whence)
{
    if (!record.isOpen())
        return 0;
    if (whence == CFileCommon::begin || whence == CFileCommon::current) {
        const long long target = whence == CFileCommon::begin ? offset : record.m_position + offset;
        if (target == static_cast<long long>(record.m_position))
            return record.m_position;
    }
    if (record.seekStream(offset, whence) != 0)
        return 0;
    const long long position = record.tell();
    record.m_position = static_cast<Position>(position < 0 ? 0 : position);
    return record.m_position;
}

// The cached length, measured at the end of the stream when it is 0.
template <typename Position>
Position lengthOfRecord(FileRecord<Position>& record)
{
    if (!record.isOpen())
        return 0;
    if (record.m_length != 0)
        return record.m_length;
    if (record.seekStream(0, SEEK_END) == 0) {
        const long long length = record.tell();
        record.m_length = static_cast<Position>(length < 0 ? 0 : length);
    }
    record.seekStream(static_cast<long long>(record.m_position), SEEK_SET);
    return record.m_length;
}

template <typename Position>
char* getsRecord(FileRecord<Position>& record, char* buf, int size)
{
    if (!record.isOpen() || buf == nullptr || size <= 0)
        return nullptr;
    char* text = record.m_opt->fgets(buf, size, record.m_stream);
    if (text != nullptr)
        record.m_position = static_cast<Position>(record.m_position + std::strlen(text));
    return text;
}

template <typename Position>
int putsRecord(FileRecord<Position>& record, const char* text)
{
    if (!record.isOpen())
        return 0;
    if (text == nullptr)
        return EOF;
    const int result = record.m_opt->fputs(text, record.m_stream);
    if (result != -1)
        record.advance(static_cast<long long>(std::strlen(text)));
    return result;
}

template <typename Position>
long writevRecord(FileRecord<Position>& record, const io_vec* vec, int count)
{
    if (!record.isOpen())
        return -1;
    const long written = record.m_opt->writev(::fileno(static_cast<FILE*>(record.m_stream)), vec, count);
    if (written > 0)
        record.advance(written);
    return written;
}

template <typename Position>
bool setvbufRecord(FileRecord<Position>& record, char* buf, int mode, size_t size)
{
    if (!record.isOpen()) {
        INFRA_LOG(2, "CFile::setvbuf failed, file has not been opened!\n");
        return false;
    }
    if (::setvbuf(static_cast<FILE*>(record.m_stream), buf, mode, size) != 0) {
        INFRA_LOG(2, "CFile::setvbuf failed\n");
        return false;
    }
    return true;
}

// What a short read in load() leaves for the caller's log line.
struct ShortLoad {
    bool happened = false;
    long long length = 0;
    long long got = 0;
    int error = 0;
};

// load(): opens path for reading and reads it whole into the record's buffer.
// A short read lists the descriptor for the log and fills shortLoad; the
// caller logs it and unloads.
template <class File, typename Position>
uint8_t* loadRecord(File& file, FileRecord<Position>& record, const char* path, ShortLoad& shortLoad)
{
    if (!file.open(path, CFileCommon::accessRead | CFileCommon::flagKeepContent))
        return nullptr;
    const auto length = file.getLength();
    if (length <= 0 || static_cast<unsigned long long>(length) > SIZE_MAX) {
        file.close();
        return nullptr;
    }
    record.m_buffer.reset(new (std::nothrow) uint8_t[static_cast<size_t>(length)]);
    if (!record.m_buffer) {
        file.close();
        return nullptr;
    }
    file.seek(0, CFileCommon::begin);
    errno = 0;
    const long long got = file.read(record.m_buffer.get(), length);
    if (got != static_cast<long long>(length)) {
        shortLoad = {true, static_cast<long long>(length), got, errno};
        // Show what the descriptor really is; the path is made of two numbers
        // and the program runs without a shell.
        char program[] = "ls";
        char option[] = "-lh";
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/fd/%d", CThread::getCurrentThreadID(),
                      ::fileno(static_cast<FILE*>(record.m_stream)));
        char* argv[] = {program, option, path, nullptr};
        runProgram(argv);
        return nullptr;
    }
    return record.m_buffer.get();
}

} // namespace Detail
} // namespace Infra
} // namespace Velkor

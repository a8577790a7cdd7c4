#pragma once
// A file object for reactor handlers whose reads and writes never wait for
// the disk. With the file threads running (pool started with asynchronous
// file I/O) each file has four 128 KiB buffers written out and read ahead in
// the background; a call that cannot go on returns early and the file posts
// message 6 (write may be repeated), 7 (read may be repeated) or 8 (error)
// to the handler named at open. Without file threads it works straight
// through its storage device.

#include <cstdint>
#include <cstdio>

#include "DudEzevorovu/NetHandler.h"

namespace Velkor {
namespace DudEzevorovu {

struct NFile_Info {
    int64_t ctime;
    int64_t atime;
    int64_t mtime;
    int64_t size;
    uint32_t zero;
    char name[256];
};

class CNStorDev_IF {
public:
    virtual ~CNStorDev_IF() = default;
    virtual int32_t Open(const char* path, const char* mode) = 0;
    virtual void Close() = 0;
    virtual int32_t Write(const char* data, uint32_t len) = 0;
    virtual int32_t Read(char* buf, uint32_t len) = 0;
    virtual int32_t Seek(int64_t offset, int whence) = 0;
    virtual int32_t Stat(NFile_Info* info) = 0;
    virtual bool NeedAIO() { return true; }
};

class CDefaultStorDev : public CNStorDev_IF {
public:
    CDefaultStorDev() = default;
    ~CDefaultStorDev() override;
    int32_t Open(const char* path, const char* mode) override;
    void Close() override;
    int32_t Write(const char* data, uint32_t len) override;
    int32_t Read(char* buf, uint32_t len) override;
    int32_t Seek(int64_t offset, int whence) override;
    int32_t Stat(NFile_Info* info) override;

private:
    FILE* m_file = nullptr;
    char m_path[256] = {};
};

enum FILE_MASK { FILE_EVENT_WRITE = 0, FILE_EVENT_READ = 1, FILE_EVENT_CLOSE = 3, FILE_EVENT_MSG = 4 };

class CNFile;

class CFileThread {
public:
    static int32_t CreateFileThread(uint32_t ncpu);
    static int32_t DestroyFileThread();
    static int32_t GetFileThreadState();
    static void RegisterEvent(CNFile* file, FILE_MASK type, int64_t arg);
    static void RegisterMsg();
    static int32_t handle_file_io();
};

class CNFile : public CNetHandler {
public:
    enum { MSG_WRITE_AGAIN = 6, MSG_READ_AGAIN = 7, MSG_IO_ERROR = 8 };
    static const uint32_t kBufferSize = 131072;

    static CNFile* Open(int64_t notify_id, const char* path, const char* mode, CNStorDev_IF* dev = nullptr);
    int32_t SetBufferSize(uint32_t size, uint32_t count);
    int32_t Write(const char* data, uint32_t len);
    int32_t Read(char* buf, uint32_t len, bool& eof);
    int64_t Seek(int64_t offset, int whence);
    int32_t Stat(NFile_Info* info);
    void Close() override;
    int32_t handle_close(CNetHandler* self) override;
    // Buffers in use (0: direct mode).
    uint32_t BufferCount();

    struct State;

private:
    friend class CFileThread;
    CNFile();
    ~CNFile() override;
    int32_t handle_write_file(int64_t notify);
    int32_t handle_read_file();
    void handle_close_file();
    State* m_fstate;
};

}  // namespace DudEzevorovu
}  // namespace Velkor

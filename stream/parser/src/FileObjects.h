#pragma once
// File objects behind IFileManipulate: a local file, a stand-in for a file
// that could not be opened, and "efs://" files served by an optional
// storage adapter library.

#include "FileManipulate.h"
#include "SPSync.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velkor {
namespace StreamParser {

class CNullFileManip : public IFileManipulate {
public:
    bool OpenFile(const char*, OPEN_MODE) override { return false; }
    bool CloseFile() override { return false; }
    bool IsOpen() override { return false; }
    long long WriteFile(const char*, long long) override { return 0; }
    long long ReadFile(void*, long long) override { return 0; }
    long long GetSize() override { return 1; }
    bool SetPos(long long, MOVE_MODE) override { return false; }
    std::string GetFileName() const override { return "Null"; }
};

class CSPFile : public IFileManipulate {
public:
    CSPFile();
    ~CSPFile() override;
    bool OpenFile(const char* path, OPEN_MODE mode) override;
    bool CloseFile() override;
    bool IsOpen() override;
    long long WriteFile(const char* data, long long length) override;
    long long ReadFile(void* buffer, long long length) override;
    long long ReadFileAt(long long offset, void* buffer, long long length) override;
    long long GetSize() override;
    bool SetPos(long long position, MOVE_MODE from) override;
    std::string GetFileName() const override { return m_path; }

    // A second file object reading the file this one has open, at a position
    // of its own, whatever its name has come to name since (the base
    // runtime's file opens it again through its descriptor); null when that
    // cannot be had.
    CSPSmartPtr<IFileManipulate> Duplicate();

private:
    struct Impl;
    std::string m_path;
    CSPMutex m_mutex;
    std::unique_ptr<Impl> m_file;
};

// The store description handed to the storage adapter.
struct __EFSConfig {
    const char* host;
    int32_t port;
    int32_t reserved0;
    const char* user;
    const char* password;
    unsigned char reserved[120];
};

class CEFSFile : public IFileManipulate {
public:
    explicit CEFSFile(const __EFSConfig& config);
    ~CEFSFile() override;
    bool OpenFile(const char* path, OPEN_MODE mode) override;
    bool CloseFile() override;
    bool IsOpen() override;
    long long WriteFile(const char*, long long) override { return 0; }
    long long ReadFile(void* buffer, long long length) override;
    long long GetSize() override;
    bool SetPos(long long position, MOVE_MODE from) override;
    std::string GetFileName() const override { return m_path; }

    // File name of the adapter library, looked for beside the parser library.
    static const char* AdapterLibraryName();

private:
    typedef void* (*EfsCreate)(const __EFSConfig*);
    typedef void (*EfsClose)(void*);
    typedef void* (*EfsOpenFile)(void*, const char*, int);
    typedef int (*EfsRead)(void*, void*, int);
    typedef int (*EfsSeek)(void*, long long, int);
    typedef long long (*EfsTell)(void*);
    typedef void (*EfsCloseFile)(void*);
    typedef int (*IsHandleValid)(void*);
    typedef int (*EfsGetLastError)();
    typedef const char* (*EfsGetErrorMsg)(int);

    bool FileValid() const { return m_isFileValid && m_file && m_isFileValid(m_file) == 1; }

    void* m_library = nullptr;
    bool m_loaded = false;
    std::string m_path;
    long long m_size = -1;
    CSPMutex m_mutex;
    void* m_store = nullptr;
    void* m_file = nullptr;
    EfsCreate m_create = nullptr;
    EfsClose m_close = nullptr;
    EfsOpenFile m_openFile = nullptr;
    EfsRead m_read = nullptr;
    EfsSeek m_seek = nullptr;
    EfsTell m_tell = nullptr;
    EfsCloseFile m_closeFile = nullptr;
    IsHandleValid m_isStoreValid = nullptr;
    IsHandleValid m_isFileValid = nullptr;
    EfsGetLastError m_getLastError = nullptr;
    EfsGetErrorMsg m_getErrorMsg = nullptr;
};

} // namespace StreamParser
} // namespace Velkor

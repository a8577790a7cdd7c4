#pragma once
// A read-only file held by a storage service, reached through an optional
// adapter library loaded once per process from the engine's own directory.
#include <cstdint>
#include <string>

#include "play/file/FileEX.h"

namespace qxplay {

// "efs://" user ':' password '@' host ':' port '/' file
struct URLInfo {
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
    std::string file;
};

// What the adapter's "efsCreate" receives; its layout is part of the adapter interface.
struct EFSConnection {
    const char* host;
    int32_t port;
    int32_t reserved;
    const char* user;
    const char* password;
};
static_assert(sizeof(void*) != 8 || sizeof(EFSConnection) == 32, "connection record is 32 bytes");

struct EFSSymbols {
    int (*efsGetLastError)();
    int (*isEFSHandleValid)(void* service);
    int (*isEFSFileHandleValid)(void* file);
    void* (*efsCreate)(const EFSConnection* connection);
    int (*efsClose)(void* service);
    void* (*efsOpenFile)(void* service, const char* file, int mode);
    int (*efsCloseFile)(void* file);
    int (*efsRead)(void* file, unsigned char* buffer, int length);
    int (*efsSeek)(void* file, long long offset, int origin);
    int (*efsGetFileStat)(void* file, void* record);
};

class CEFSGlobal : public EFSSymbols {
public:
    static CEFSGlobal* Instance();
    int IsSymbolOK() const { return m_bSymbolOK; }
    const EFSSymbols* GetEFSSymbol() const { return this; }
    static const char* AdapterFileName() { return "libstrovin_efs.so"; }

private:
    CEFSGlobal();
    int m_bSymbolOK = 0;
};

class CFileEFS : public IFileImpl {
public:
    int Open(const char* path, __FileMode mode) override;
    void Close() override;
    int GetStat(__FileStat& stat) override;
    unsigned Read(unsigned char* buffer, unsigned length) override;
    // Storage files are read-only.
    unsigned Write(const unsigned char*, unsigned) override { return 0; }
    int Seek(unsigned long long offset, __FileLocation location) override;

    static bool ParseUrl(const char* text, URLInfo& info);
    static int ConvertFileMode(__FileMode mode) { return mode; }
    static int ConvertFileLocation(__FileLocation location) { return location; }
    // The path as it may be logged: the password replaced by stars.
    static std::string MaskPassword(const char* path);

private:
    URLInfo m_url;
    void* m_hService = nullptr;
    void* m_hFile = nullptr;
};

}  // namespace qxplay

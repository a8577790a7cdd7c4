#pragma once
// The engine's file object: a local file or a file held by a storage service
// ("efs://" addresses, served by an optional adapter library), chosen by the path.
#include <cstdint>
#include <memory>

enum __FileMode { FILE_MODE_READ = 1, FILE_MODE_WRITE = 2 };

// For FILE_LOCATION_END the offset counts back from the end of the file.
enum __FileLocation { FILE_LOCATION_BEGIN = 0, FILE_LOCATION_CURRENT = 1, FILE_LOCATION_END = 2 };

struct __FileStat {
    int64_t nChangeTime;  // status change, seconds since 1970
    int64_t nModifyTime;  // seconds since 1970
    int64_t nSize;        // bytes
};

namespace qxplay {

// Receives an index that a file implementation brings along with the file.
class IFileIndexListener;

class IFileImpl {
public:
    virtual ~IFileImpl() = default;
    virtual int Open(const char* path, __FileMode mode) = 0;
    virtual void Close() = 0;
    virtual int GetStat(__FileStat& stat) = 0;
    virtual unsigned Read(unsigned char* buffer, unsigned length) = 0;
    virtual unsigned Write(const unsigned char* data, unsigned length) = 0;
    virtual int Seek(unsigned long long offset, __FileLocation location) = 0;
    // Neither implementation here supplies an index: the listener is not used.
    virtual int OpenEx(const char* path, __FileMode mode, IFileIndexListener* listener)
    {
        (void)listener;
        return Open(path, mode);
    }
};

class CFileEX {
public:
    enum FileType { FILE_TYPE_NONE = 0, FILE_TYPE_LOCAL = 1, FILE_TYPE_EFS = 2 };

    CFileEX();
    ~CFileEX();
    CFileEX(const CFileEX&) = delete;
    CFileEX& operator=(const CFileEX&) = delete;

    // 1 on success; 0 for a null path, a failed open, or while an
    // implementation is still attached (also after a failed open, until Close).
    int Open(const char* path, __FileMode mode, IFileIndexListener* listener);
    void Close();
    int GetStat(__FileStat& stat);
    unsigned Read(unsigned char* buffer, unsigned length);
    unsigned Write(const unsigned char* data, unsigned length);
    int Seek(unsigned long long offset, __FileLocation location);
    int GetFileStatus() const { return m_nStatus; }
    FileType GetFileType() const { return m_nType; }

private:
    std::unique_ptr<IFileImpl> m_pImpl;
    int m_nStatus = 0;
    FileType m_nType = FILE_TYPE_NONE;
};

}  // namespace qxplay

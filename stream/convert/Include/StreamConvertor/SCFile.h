#pragma once
// A file of the converter with the name it was opened under.

#include "Infra/File.h"

#include <string>

namespace Velkor {
namespace StreamConvertor {

class CSCFile {
public:
    enum OPEN_MODE {
        OPEN_READ = 0,
        OPEN_WRITE = 1,             // created or truncated
        OPEN_READ_WRITE = 2,        // an existing file
        OPEN_READ_WRITE_CREATE = 3, // created or truncated
        OPEN_WRITE_CREATE = 4,      // created or truncated
    };
    enum MOVE_MODE { MOVE_BEGIN = 0, MOVE_CURRENT = 1, MOVE_END = 2 };

    CSCFile() = default;
    ~CSCFile() { CloseFile(); }
    CSCFile(const CSCFile&) = delete;
    CSCFile& operator=(const CSCFile&) = delete;

    // Closes what was open, then opens `path`; false for an unknown mode.
    bool OpenFile(const char* path, OPEN_MODE mode);
    bool CloseFile();
    bool IsOpen();
    // Bytes moved; 0 when the file is not open.
    long long WriteFile(const void* data, long long length);
    long long ReadFile(void* buffer, long long length);
    long long GetSize();
    long long TellPos();
    // False when the file is not open or the seek did not reach its target.
    bool SetPos(long long offset, MOVE_MODE mode);
    const std::string& GetFileName() const { return m_name; }

private:
    std::string m_name;
    Infra::CLfsFile m_file;
};

} // namespace StreamConvertor
} // namespace Velkor

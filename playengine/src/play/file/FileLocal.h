#pragma once
// A file on a local file system.
#include "play/file/FileEX.h"
#include "play/file/SFFile.h"

namespace qxplay {

class CFileLocal : public IFileImpl {
public:
    int Open(const char* path, __FileMode mode) override;
    void Close() override;
    // The status cached at open; zeros when it could not be read.
    int GetStat(__FileStat& stat) override;
    unsigned Read(unsigned char* buffer, unsigned length) override;
    unsigned Write(const unsigned char* data, unsigned length) override;
    int Seek(unsigned long long offset, __FileLocation location) override;

    int QueryFileStat(const char* path);
    static int ConvertFileLocation(__FileLocation location);

private:
    CSFFile m_file;
    __FileStat m_stat = {};
};

}  // namespace qxplay

#pragma once
// What an index reader tells the file source it reads for: the read position
// jumped, and how large the file is.
#include <cstdint>

namespace qxplay {

class IFileSeek {
public:
    virtual int OnFileSeek() = 0;
    // 1 with the size when it is above 0, else 0.
    virtual int GetFileSize(int64_t* size) = 0;

protected:
    ~IFileSeek() = default;
};

}  // namespace qxplay

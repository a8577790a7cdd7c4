#pragma once
// What an index reader tells the file source it reads for: the read position
// jumped, and how large the file is. No virtual destructor: readers never own
// the file source they report to.
#include <cstdint>

namespace qxplay {

class IFileSeek {
public:
    // A seek took effect: the owner flushes what it queued. The frame index
    // queue calls it with its own lock held, so it must not wait for a thread
    // that needs the queue.
    virtual int OnFileSeek() = 0;
    // 1 with the size when it is above 0, else 0.
    virtual int GetFileSize(int64_t* size) = 0;

protected:
    ~IFileSeek() = default;
};

}  // namespace qxplay

#pragma once
// Reads a file through one buffer. Reads that walk through the file (an
// index scan, frames fetched in index order) are served from the buffer and
// refill it with one large read; a read far from the buffer (a seek in the
// player) reads only what it asks and a little beyond. Not thread-safe: one
// owner.

#include "FileManipulate.h"
#include "LargeBuffer.h"
#include "WholeFileRead.h"

#include <memory>

namespace Velkor {
namespace StreamParser {

class CFileReadWindow {
public:
    static const long long kDefaultCapacity = 1 << 20;
    // Read beyond what a jump asks for, so that the next few frames after it
    // need no read of their own.
    static const long long kJumpReadAhead = 64 * 1024;
    // Kept before the position of a refill that walks on through the file.
    static const long long kStepBack = 16 * 1024;

    // Files up to this size are kept whole by a window that may keep them.
    static const long long kWholeFileLimit = 64 << 20;
    // Whether a file of this size is kept whole (where memory for it is
    // cheap to take).
    static bool KeepsWhole(long long fileSize);

    // keepSmallFile: a file up to kWholeFileLimit is kept whole, read from
    // the Attach on, so that an index scan followed by fetching its frames
    // reads each byte of it once.
    explicit CFileReadWindow(long long capacity = kDefaultCapacity, bool keepSmallFile = false);

    // Reads through `file` from now on and forgets what the buffer held.
    void Attach(const CSPSmartPtr<IFileManipulate>& file);
    bool IsAttached() const { return static_cast<bool>(m_file); }
    // Whether the window keeps the whole file (as it was when attached; the
    // read may still be under way), or holds all of a file smaller than
    // itself, so that no read through the file is needed any more.
    bool HoldsWholeFile() const { return m_whole || (m_start == 0 && m_fileSize > 0 && m_length >= m_fileSize); }
    long long FileSize() const { return m_fileSize; }

    // Copies [offset, offset + length) into out; returns the bytes copied,
    // fewer at the end of the file, 0 when nothing can be read there.
    long long ReadAt(long long offset, unsigned char* out, long long length);

    // Points at [offset, offset + length) inside the buffer, valid until the
    // next call; null when those bytes are not all in the file or the length
    // exceeds the buffer (read them with ReadAt instead).
    const unsigned char* View(long long offset, long long length);

private:
    bool Holds(long long offset, long long length) const
    {
        return offset >= m_start && offset + length <= m_start + m_length;
    }
    // Refills the buffer from offset; the amount depends on whether the read
    // is near the buffer or far from it. Bytes the buffer holds already are
    // moved, not read again.
    void Fill(long long offset, long long length);
    // Whole-file mode: waits until the read of the whole file, started by
    // Attach, has passed the range.
    void Extend(long long offset, long long length);
    const unsigned char* Bytes() const { return m_whole ? m_kept.Data() : m_buffer.get(); }

    CSPSmartPtr<IFileManipulate> m_file;
    long long m_fileSize = 0;
    long long m_capacity;
    const long long m_windowCapacity;
    const bool m_keepSmallFile;
    bool m_whole = false;
    LargeBuffer m_buffer;
    long long m_start = 0;
    long long m_length = 0;
    // The whole file, read ahead through a file object of its own (so that
    // reads here past its end, and the owner closing its file, do not meet
    // it); stopped before the members above go.
    CSPSmartPtr<IFileManipulate> m_keptFile;
    CWholeFileRead m_kept;
};

} // namespace StreamParser
} // namespace Velkor

#pragma once
// Reads a file through one buffer. Reads that walk through the file (an
// index scan, frames fetched in index order) are served from the buffer and
// refill it with one large read; a read far from the buffer (a seek in the
// player) reads only what it asks and a little beyond. The buffer's size
// does not depend on the file's: a recording of any length costs the same
// memory. Not thread-safe: one owner.

#include "FileManipulate.h"
#include "ReadBuffer.h"

#include <vector>

namespace Velkor {
namespace StreamParser {

class CFileReadWindow {
public:
    static const long long kDefaultCapacity = 1 << 20;
    // Read beyond what a jump asks for, so that the next few frames after it
    // need no read of their own.
    static const long long kJumpReadAhead = 64 * 1024;
    // Kept before the position of a refill that walks on through the file,
    // at least; reads that lag behind others (one track's samples stored
    // ahead of the other's in the order they are read) keep what their lag
    // asks, up to half the buffer.
    static const long long kStepBack = 16 * 1024;

    explicit CFileReadWindow(long long capacity = kDefaultCapacity);

    // Reads through `file` from now on and forgets what the buffer held.
    void Attach(const CSPSmartPtr<IFileManipulate>& file);
    bool IsAttached() const { return static_cast<bool>(m_file); }
    // Whether the buffer holds all of a file smaller than itself, so that
    // no read through the file is needed any more.
    bool HoldsWholeFile() const { return m_start == 0 && m_fileSize > 0 && m_length >= m_fileSize; }
    long long FileSize() const { return m_fileSize; }

    // Copies [offset, offset + length) into out; returns the bytes copied,
    // fewer at the end of the file, 0 when nothing can be read there.
    long long ReadAt(long long offset, unsigned char* out, long long length);

    // As ReadAt, but bytes the buffer does not hold are read alone, without
    // a refill: a glance at a few bytes (a frame's first ones, while the
    // index is built without frame data) costs only those bytes.
    long long PeekAt(long long offset, unsigned char* out, long long length);

    // Points at [offset, offset + length) inside the buffer, valid until the
    // next call; null when those bytes are not all in the file or the length
    // exceeds the buffer (read them with ReadAt instead).
    const unsigned char* View(long long offset, long long length);

    // Writes `length` (at most kMaxPatch) bytes over what the buffer holds at
    // offset, for a reader that hands a frame out in a form a few bytes away
    // from the file's (start codes in place of NAL lengths, a header in
    // front): the frame stays in the buffer instead of being copied. The
    // file's bytes are put back at the next call of any other kind, so no
    // read ever sees a patch. False, and nothing written, when the buffer
    // does not hold those bytes.
    static const int kMaxPatch = 8;
    bool Patch(long long offset, const unsigned char* bytes, int length);

private:
    bool Holds(long long offset, long long length) const
    {
        return offset >= m_start && offset + length <= m_start + m_length;
    }
    // Refills the buffer from offset; the amount depends on whether the read
    // is near the buffer or far from it. Bytes the buffer holds already are
    // moved, not read again.
    void Fill(long long offset, long long length);
    void Unpatch();
    // Notes a read at offset: how far it steps back from the start of the
    // read before it (a sample stored just before the one read last, a step
    // back of its own length and the last one's, asks nothing of a refill
    // made for that last one).
    void Note(long long offset);

    struct Saved {
        long long offset;
        int length;
        unsigned char bytes[kMaxPatch];
    };

    CSPSmartPtr<IFileManipulate> m_file;
    long long m_fileSize = 0;
    const long long m_capacity;
    ReadBuffer m_buffer;
    long long m_start = 0;
    long long m_length = 0;
    long long m_lastOffset = 0;
    // The longest step back since the last refill.
    long long m_lag = 0;
    std::vector<Saved> m_saved;
};

} // namespace StreamParser
} // namespace Velkor

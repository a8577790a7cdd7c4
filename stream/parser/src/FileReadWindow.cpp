#include "FileReadWindow.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

CFileReadWindow::CFileReadWindow(long long capacity) : m_capacity(capacity > 0 ? capacity : kDefaultCapacity) {}

void CFileReadWindow::Attach(const CSPSmartPtr<IFileManipulate>& file)
{
    m_saved.clear();
    m_file = file;
    m_fileSize = m_file ? m_file->GetSize() : 0;
    m_start = 0;
    m_length = 0;
    m_lastOffset = 0;
    m_lag = 0;
}

void CFileReadWindow::Note(long long offset)
{
    if (m_lastOffset - offset > m_lag)
        m_lag = m_lastOffset - offset;
    m_lastOffset = offset;
}

void CFileReadWindow::Fill(long long offset, long long length)
{
    if (!m_buffer) {
        m_buffer = AllocateReadBuffer(static_cast<size_t>(m_capacity));
        if (!m_buffer)
            return;
    }
    // A read near the buffer (interleaved tracks step back and forth a
    // little) walks on through the file; one far from it is a seek.
    const bool near = offset >= m_start - m_capacity && offset <= m_start + m_length + m_capacity;
    // A forward step keeps some of what lies behind it in the buffer: a
    // sample of the other track stored before the one asked for comes next,
    // and would otherwise refill the whole buffer from there. How far back
    // that sample lies is the reads' lag, seen in their steps back.
    long long behind = 0;
    if (near && offset > m_start) {
        long long keep = m_lag + kStepBack;
        if (keep > m_capacity / 2)
            keep = m_capacity / 2;
        if (keep < kStepBack)
            keep = kStepBack;
        behind = offset - m_start < keep ? offset - m_start : keep;
        if (behind > m_capacity - length)
            behind = m_capacity - length > 0 ? m_capacity - length : 0;
    }
    offset -= behind;
    length += behind;
    // Refills start on a cache line of the file, so that the kernel copies
    // between addresses that agree within one (at full speed).
    const long long skew = offset % static_cast<long long>(kCopyAlignment);
    if (length + skew <= m_capacity) {
        offset -= skew;
        length += skew;
    }
    const long long oldStart = m_start;
    const long long oldLength = m_length;
    m_lag = 0;
    m_start = offset;
    m_length = 0;
    long long want = m_capacity;
    if (!near && length + kJumpReadAhead < want)
        want = length + kJumpReadAhead;
    // No read-ahead past the end the file had when attached (asking past the
    // end is a failed read to the file layer), but what is asked is asked: a
    // file still being written may have grown since.
    const long long toEnd = m_fileSize - offset > length ? m_fileSize - offset : length;
    if (toEnd < want)
        want = toEnd;
    if (want <= 0)
        return;
    // What the buffer holds from the new start on moves to its front; only
    // the rest is read (unless the read goes past the end the file had when
    // attached: the file layer reads that only from before the old end).
    long long kept = 0;
    if (offset >= oldStart && offset < oldStart + oldLength && offset + want <= m_fileSize) {
        kept = oldStart + oldLength - offset;
        if (kept > want)
            kept = want;
        std::memmove(m_buffer.get(), m_buffer.get() + (offset - oldStart), static_cast<size_t>(kept));
    }
    // A step back to just before the buffer keeps what it holds as well,
    // behind the bytes read in front of it, when they cover the rest of
    // what is asked.
    if (offset < oldStart && offset + want > oldStart && offset + length <= oldStart + oldLength) {
        const long long front = oldStart - offset;
        const long long held = front + oldLength > want ? want - front : oldLength;
        std::memmove(m_buffer.get() + front, m_buffer.get(), static_cast<size_t>(held));
        const long long got = m_file->ReadFileAt(offset, m_buffer.get(), front);
        m_length = got == front ? front + held : (got > 0 ? got : 0);
        return;
    }
    m_length = kept;
    if (kept == want)
        return;
    const long long got = m_file->ReadFileAt(offset + kept, m_buffer.get() + kept, want - kept);
    m_length = kept + (got > 0 ? got : 0);
}

bool CFileReadWindow::Patch(long long offset, const unsigned char* bytes, int length)
{
    if (!bytes || length <= 0 || length > kMaxPatch || offset < 0 || !Holds(offset, length))
        return false;
    unsigned char* at = m_buffer.get() + (offset - m_start);
    Saved saved;
    saved.offset = offset;
    saved.length = length;
    std::memcpy(saved.bytes, at, static_cast<size_t>(length));
    m_saved.push_back(saved);
    std::memcpy(at, bytes, static_cast<size_t>(length));
    return true;
}

void CFileReadWindow::Unpatch()
{
    // Latest first: patches may overlap.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        std::memcpy(m_buffer.get() + (it->offset - m_start), it->bytes, static_cast<size_t>(it->length));
    m_saved.clear();
}

long long CFileReadWindow::ReadAt(long long offset, unsigned char* out, long long length)
{
    Unpatch();
    if (!m_file || !out || offset < 0 || length <= 0)
        return 0;
    Note(offset);
    if (!Holds(offset, length)) {
        // Larger than the buffer: straight into place.
        if (length > m_capacity) {
            const long long got = m_file->ReadFileAt(offset, out, length);
            return got > 0 ? got : 0;
        }
        Fill(offset, length);
    }
    const long long available = m_start + m_length - offset;
    const long long n = available < length ? available : length;
    if (n <= 0 || offset < m_start)
        return 0;
    std::memcpy(out, m_buffer.get() + (offset - m_start), static_cast<size_t>(n));
    return n;
}

long long CFileReadWindow::PeekAt(long long offset, unsigned char* out, long long length)
{
    Unpatch();
    if (!m_file || !out || offset < 0 || length <= 0)
        return 0;
    if (Holds(offset, length)) {
        std::memcpy(out, m_buffer.get() + (offset - m_start), static_cast<size_t>(length));
        return length;
    }
    const long long got = m_file->ReadFileAt(offset, out, length);
    return got > 0 ? got : 0;
}

const unsigned char* CFileReadWindow::View(long long offset, long long length)
{
    Unpatch();
    if (!m_file || offset < 0 || length <= 0 || length > m_capacity)
        return nullptr;
    Note(offset);
    if (!Holds(offset, length))
        Fill(offset, length);
    return Holds(offset, length) ? m_buffer.get() + (offset - m_start) : nullptr;
}

} // namespace StreamParser
} // namespace Velkor

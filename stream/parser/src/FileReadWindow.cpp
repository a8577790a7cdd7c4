#include "FileReadWindow.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

CFileReadWindow::CFileReadWindow(long long capacity, bool keepSmallFile)
    : m_capacity(capacity > 0 ? capacity : kDefaultCapacity), m_windowCapacity(m_capacity),
      m_keepSmallFile(keepSmallFile)
{
}

bool CFileReadWindow::KeepsWhole(long long fileSize)
{
    return fileSize > 0 && fileSize <= kWholeFileLimit && HugePagesOnRequest();
}

void CFileReadWindow::Attach(const CSPSmartPtr<IFileManipulate>& file)
{
    m_kept.Reset();
    m_keptFile = CSPSmartPtr<IFileManipulate>();
    m_file = file;
    m_fileSize = m_file ? m_file->GetSize() : 0;
    m_start = 0;
    m_length = 0;
    const bool whole = m_keepSmallFile && m_fileSize > m_windowCapacity && KeepsWhole(m_fileSize);
    const long long capacity = whole ? m_fileSize : m_windowCapacity;
    if (capacity != m_capacity || whole != m_whole)
        m_buffer.reset();
    m_whole = whole;
    m_capacity = capacity;
    if (!m_whole)
        return;
    // The read starts now, so that it runs while the owner finds its way
    // to the first bytes it wants (an index at the end of the file).
    m_keptFile = CFileFactory::createFileManipObj(m_file->GetFileName().c_str(), OPEN_READ);
    if (!m_keptFile || !m_keptFile->IsOpen() || !m_kept.Start(m_keptFile.get(), m_fileSize)) {
        // No memory for the whole file: a window it is.
        m_keptFile = CSPSmartPtr<IFileManipulate>();
        m_whole = false;
        m_capacity = m_windowCapacity;
    }
}

void CFileReadWindow::Extend(long long offset, long long length)
{
    const long long end = offset + length < m_fileSize ? offset + length : m_fileSize;
    m_start = 0;
    m_length = m_kept.WaitFor(end);
}

void CFileReadWindow::Fill(long long offset, long long length)
{
    if (m_whole) {
        Extend(offset, length);
        return;
    }
    if (!m_buffer) {
        m_buffer = AllocateLargeBuffer(static_cast<size_t>(m_capacity));
        if (!m_buffer)
            return;
    }
    // A read near the buffer (interleaved tracks step back and forth a
    // little) walks on through the file; one far from it is a seek.
    const bool near = offset >= m_start - m_capacity && offset <= m_start + m_length + m_capacity;
    // A forward step keeps a little of what lies behind it in the buffer:
    // a sample of the other track stored just before the one asked for comes
    // next, and would otherwise refill the whole buffer from there.
    long long behind = 0;
    if (near && offset > m_start) {
        behind = offset - m_start < kStepBack ? offset - m_start : kStepBack;
        if (behind > m_capacity - length)
            behind = m_capacity - length > 0 ? m_capacity - length : 0;
    }
    offset -= behind;
    length += behind;
    const long long oldStart = m_start;
    const long long oldLength = m_length;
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
    m_length = kept;
    if (kept == want || !m_file->SetPos(offset + kept, MOVE_BEGIN))
        return;
    const long long got = m_file->ReadFile(m_buffer.get() + kept, want - kept);
    m_length = kept + (got > 0 ? got : 0);
}

long long CFileReadWindow::ReadAt(long long offset, unsigned char* out, long long length)
{
    if (!m_file || !out || offset < 0 || length <= 0)
        return 0;
    if (!Holds(offset, length)) {
        if (m_whole && offset < m_fileSize && offset + length > m_fileSize) {
            // Across the end the file had when attached: what is kept, then
            // what the file has gained since, if it is still open.
            const long long held = ReadAt(offset, out, m_fileSize - offset);
            if (held < m_fileSize - offset || !m_file->SetPos(m_fileSize, MOVE_BEGIN))
                return held;
            const long long got = m_file->ReadFile(out + held, length - held);
            return held + (got > 0 ? got : 0);
        }
        // Larger than the buffer, or (a whole file kept) past the end the
        // file had when attached: straight into place.
        if (length > m_capacity || (m_whole && offset + length > m_fileSize)) {
            if (!m_file->SetPos(offset, MOVE_BEGIN))
                return 0;
            const long long got = m_file->ReadFile(out, length);
            return got > 0 ? got : 0;
        }
        Fill(offset, length);
    }
    const long long available = m_start + m_length - offset;
    const long long n = available < length ? available : length;
    if (n <= 0 || offset < m_start)
        return 0;
    std::memcpy(out, Bytes() + (offset - m_start), static_cast<size_t>(n));
    return n;
}

const unsigned char* CFileReadWindow::View(long long offset, long long length)
{
    if (!m_file || offset < 0 || length <= 0 || length > m_capacity)
        return nullptr;
    if (!Holds(offset, length))
        Fill(offset, length);
    return Holds(offset, length) ? Bytes() + (offset - m_start) : nullptr;
}

} // namespace StreamParser
} // namespace Velkor

/*
 * Serves small reads of a file from one buffered window, reading ahead further while requests move
 * forward in short steps. The file size is taken once, at construction.
 */
#include "FileHeadReader.h"

namespace Velkor {
namespace StreamParser {

CFileHeadReader::CFileHeadReader(const CSPSmartPtr<IFileManipulate>& file) : m_file(file)
{
    m_fileSize = m_file ? m_file->GetSize() : 0;
}

// Returns null unless the whole range is available. The pointer lasts only until a later call has
// to read again, as that overwrites or replaces the buffer.
const unsigned char* CFileHeadReader::At(long long offset, long long length)
{
    if (!m_file || offset < 0 || length <= 0 || length > kMaxHold)
        return nullptr;
    // Measured before m_askedEnd moves on, and updated on buffer hits too; a backward jump gives a
    // negative gap and leaves m_readSize alone.
    const long long gap = m_askedEnd >= 0 ? offset - m_askedEnd : -1;
    m_askedEnd = offset + length;
    if (Holds(offset, length))
        return m_buffer.get() + (offset - m_start);
    if (m_length > 0 && gap >= 0 && gap < kReadThrough)
        m_readSize = m_readSize * 2 < kMaxRead ? m_readSize * 2 : kMaxRead;
    else if (gap >= kReadThrough)
        m_readSize = kMinRead;
    // From a cache line of the file: the kernel's copy then runs at full speed.
    const long long start = offset - offset % static_cast<long long>(kCopyAlignment);
    long long want = offset - start + (length > m_readSize ? length : m_readSize);
    // Trims read-ahead at the known end; a request reaching past that end is still tried at full
    // size.
    if (want > m_fileSize - start && offset + length <= m_fileSize)
        want = m_fileSize - start;
    if (want > m_capacity) {
        // Sized for the largest read at once: regrowing a buffer costs fresh pages each time.
        const long long capacity = want > kMaxRead + static_cast<long long>(kCopyAlignment)
                                       ? want
                                       : kMaxRead + static_cast<long long>(kCopyAlignment);
        ReadBuffer larger = AllocateReadBuffer(static_cast<size_t>(capacity));
        if (!larger)
            return nullptr;
        m_buffer = std::move(larger);
        m_capacity = capacity;
    }
    const long long got = m_file->ReadFileAt(start, m_buffer.get(), want);
    m_start = start;
    m_length = got > 0 ? got : 0;
    // A short read still succeeds if it covers the requested range.
    return Holds(offset, length) ? m_buffer.get() + (offset - m_start) : nullptr;
}

} // namespace StreamParser
} // namespace Velkor

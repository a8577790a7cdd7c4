#pragma once
// Reads a file by the heads of its units (FLV tags, Matroska elements), for
// an index scan that needs only those: each head is asked for at its offset,
// and what lies between two heads is read only while they lie close
// together. A read costs a system call whatever its size, and a call costs
// about what copying a dozen kilobytes does, so the size of the reads
// follows the spacing of the heads: it doubles while the next head lies a
// little past the one asked for before, and falls back to a page when heads
// lie far apart. The spacing is taken between the units asked for, not from
// the end of a read: a unit that runs past a read always puts the next head
// just beyond it, and reads would grow to take in every byte of the file.
// Not thread-safe: one owner.

#include "FileManipulate.h"
#include "ReadBuffer.h"

namespace Velkor {
namespace StreamParser {

class CFileHeadReader {
public:
    static const long long kMinRead = 4096;
    static const long long kMaxRead = 1 << 20;
    // Bytes between the end of one unit asked for and the next head that are
    // cheaper to read through than to jump over with a call of their own.
    static const long long kReadThrough = 16 * 1024;
    // No unit is held whole beyond this (a claim of a damaged header).
    static const long long kMaxHold = 64 << 20;

    explicit CFileHeadReader(const CSPSmartPtr<IFileManipulate>& file);

    long long FileSize() const { return m_fileSize; }

    // Points at [offset, offset + length), valid until the next call; null
    // when those bytes are not all in the file or more than kMaxHold.
    const unsigned char* At(long long offset, long long length);

private:
    bool Holds(long long offset, long long length) const
    {
        return offset >= m_start && offset + length <= m_start + m_length;
    }

    CSPSmartPtr<IFileManipulate> m_file;
    long long m_fileSize = 0;
    ReadBuffer m_buffer;
    long long m_capacity = 0;
    long long m_start = 0;
    long long m_length = 0;
    long long m_readSize = kMinRead;
    // The end of what was asked for last.
    long long m_askedEnd = -1;
};

} // namespace StreamParser
} // namespace Velkor

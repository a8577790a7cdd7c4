/*
 * Decodes the big-endian tables of one track into vectors and hands their entries out in order.
 * Each Parse clamps the box to the bytes at hand, drops what an earlier call left and rewinds the
 * cursor; a box too short for its header leaves the table empty. The GetCurItem methods only move
 * forward, one step per sample or per chunk, so a caller has to advance the tables in step with
 * one another. Running out is told by -1, or by 0 for sync samples, while the stsc table has no
 * end of its own.
 */
#include "MP4SampleTables.h"

#include "../SPConvert.h"
#include "../SPLog.h"

namespace Velkor {
namespace StreamParser {

int CBoxSeek::SeekTo(uint32_t tag, const unsigned char* data, int length)
{
    if (!data || length < 4)
        return -1;
    // Every byte position is tried, because boxes are not walked by their sizes here. The tag sits
    // 4 bytes after the start of its box, so a tag found at 12 gives 8.
    for (int p = 0; p + 4 <= length; ++p) {
        if (ReadBE32(data + p) == tag)
            return p - 4;
    }
    return -1;
}

int Mp4BoxSpan(const unsigned char* box, int available)
{
    if (!box || available < 8)
        return available < 0 ? 0 : available;
    // With 60 bytes available a declared 100 gives 60 and a declared 40 gives 40. A declared size
    // below 8, 0 included, comes back unchanged and is stopped by the header checks of the table
    // parsers.
    const uint32_t size = ReadBE32(box);
    return size > static_cast<uint32_t>(available) ? available : static_cast<int>(size);
}

namespace {

// Entries that fit both the declared count and the bytes present.
uint32_t BoundedCount(uint32_t declared, int span, int headerSize, int entrySize)
{
    // The division drops a cut-off last entry: 1000 declared entries of 8 bytes in a span of 40
    // with a 16-byte header give 24 / 8 = 3. Callers reserve memory from this result, not from the
    // declared count.
    const int fit = span > headerSize ? (span - headerSize) / entrySize : 0;
    return declared > static_cast<uint32_t>(fit) ? static_cast<uint32_t>(fit) : declared;
}

} // namespace

int CSttsBox::Parse(const unsigned char* box, int available)
{
    const int span = Mp4BoxSpan(box, available);
    m_entries.clear();
    m_sampleTotal = m_duration = 0;
    m_entry = 0;
    m_inEntry = 0;
    m_handed = 0;
    if (span < 16)
        return span;
    const uint32_t count = BoundedCount(ReadBE32(box + 12), span, 16, 8);
    m_entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = box + 16 + 8 * i;
        Entry entry{ReadBE32(e), ReadBE32(e + 4)};
        m_entries.push_back(entry);
        m_sampleTotal += entry.count;
        // Widened before multiplying, since the product of two 32-bit values can need 64 bits.
        m_duration += static_cast<uint64_t>(entry.count) * entry.delta;
    }
    return span;
}

int64_t CSttsBox::GetCurItem()
{
    if (m_entries.empty()) {
        SP_LOG(SP_LOG_ERROR, "m_lsEntry is empty!");
        return -1;
    }
    // A loop and not a single test, so that entries with a count of 0 are passed over: {2, 100},
    // {0, 7}, {1, 50} hands out 100, 100, 50 and then -1.
    while (m_entry < m_entries.size() && m_inEntry >= m_entries[m_entry].count) {
        ++m_entry;
        m_inEntry = 0;
    }
    if (m_entry >= m_entries.size()) {
        if (m_handed < m_sampleTotal)
            SP_LOG(SP_LOG_WARN, "stts sampleCount error!");
        return -1;
    }
    ++m_inEntry;
    ++m_handed;
    return m_entries[m_entry].delta;
}

// Sums the deltas of samples first up to, but not including, end by intersecting that range with
// the range of each entry. With {3, 10}, {2, 20}, first 2 and end 5, samples 2 and 3 give 20 and
// sample 4 gives 20, so the result is 40. Samples beyond the table add nothing.
int64_t CSttsBox::GetDurationByIndex(uint32_t first, uint32_t end) const
{
    if (end <= first || m_entries.empty())
        return -1;
    // Samples are numbered from 1.
    int64_t sum = 0;
    uint64_t base = 1;
    for (const Entry& e : m_entries) {
        const uint64_t lo = base;
        const uint64_t hi = base + e.count; // exclusive
        const uint64_t a = first > lo ? first : lo;
        const uint64_t b = end < hi ? end : hi;
        if (b > a)
            sum += static_cast<int64_t>((b - a) * e.delta);
        base = hi;
        if (base >= end)
            break;
    }
    return sum;
}

int CStscBox::Parse(const unsigned char* box, int available)
{
    const int span = Mp4BoxSpan(box, available);
    m_entries.clear();
    m_entry = 0;
    m_inRun = 0;
    if (span < 16)
        return span;
    const uint32_t count = BoundedCount(ReadBE32(box + 12), span, 16, 12);
    m_entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = box + 16 + 12 * i;
        m_entries.push_back(Entry{ReadBE32(e), ReadBE32(e + 4), ReadBE32(e + 8)});
    }
    // First-chunk numbers become run lengths; the last run never ends.
    for (size_t i = 0; i + 1 < m_entries.size(); ++i) {
        // Works front to back because the next entry must still hold its first-chunk number: 1, 5,
        // 8 become runs of 4, 3 and endless. Numbers that do not rise give a run of 0, which
        // GetCurItem skips.
        const uint32_t next = m_entries[i + 1].runChunks;
        const uint32_t own = m_entries[i].runChunks;
        m_entries[i].runChunks = next > own ? next - own : 0;
    }
    if (!m_entries.empty())
        m_entries.back().runChunks = 0xFFFFFFFFu;
    return span;
}

int64_t CStscBox::GetCurItem()
{
    if (m_entries.empty()) {
        SP_LOG(SP_LOG_ERROR, "m_lsEntry is empty!");
        return -1;
    }
    // Called once per chunk. The last entry is never left, so the end of the walk has to come from
    // another table.
    while (m_entry + 1 < m_entries.size() && m_inRun >= m_entries[m_entry].runChunks) {
        ++m_entry;
        m_inRun = 0;
    }
    ++m_inRun;
    return m_entries[m_entry].samplesPerChunk;
}

int CStszBox::Parse(const unsigned char* box, int available)
{
    const int span = Mp4BoxSpan(box, available);
    m_present = false;
    m_sizes.clear();
    m_constant = m_count = m_max = 0;
    m_cursor = 0;
    if (span < 20)
        return span;
    m_present = true;
    m_constant = ReadBE32(box + 12);
    m_count = ReadBE32(box + 16);
    // With one size for all samples no size list follows, so m_sizes stays empty and the declared
    // count is kept as it is.
    if (m_constant != 0) {
        m_max = m_constant;
        return span;
    }
    m_count = BoundedCount(m_count, span, 20, 4);
    m_sizes.reserve(m_count);
    for (uint32_t i = 0; i < m_count; ++i) {
        const uint32_t s = ReadBE32(box + 20 + 4 * i);
        m_sizes.push_back(s);
        if (s > m_max)
            m_max = s;
    }
    return span;
}

int64_t CStszBox::GetCurItem()
{
    if (!m_present) {
        SP_LOG(SP_LOG_ERROR, "m_lsEntry is empty!");
        return -1;
    }
    if (m_cursor >= m_count)
        return -1;
    const uint32_t i = m_cursor++;
    return m_constant != 0 ? m_constant : m_sizes[i];
}

int CStcoBox::Parse(const unsigned char* box, int available)
{
    const int span = Mp4BoxSpan(box, available);
    m_offsets.clear();
    m_cursor = 0;
    if (span < 16) {
        SP_LOG(SP_LOG_ERROR, "Stco has not enough data. %d", span);
        return span;
    }
    // The box type alone decides the entry width; both widths are stored as 64-bit offsets.
    const int width = ReadBE32(box + 4) == Mp4Tag('c', 'o', '6', '4') ? 8 : 4;
    const uint32_t count = BoundedCount(ReadBE32(box + 12), span, 16, width);
    m_offsets.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* e = box + 16 + static_cast<size_t>(width) * i;
        m_offsets.push_back(width == 8 ? (static_cast<uint64_t>(ReadBE32(e)) << 32) | ReadBE32(e + 4)
                                       : static_cast<uint64_t>(ReadBE32(e)));
    }
    return span;
}

int64_t CStcoBox::GetCurItem()
{
    if (m_offsets.empty()) {
        SP_LOG(SP_LOG_ERROR, "m_lsEntry is empty!");
        return -1;
    }
    if (m_cursor >= m_offsets.size())
        return -1;
    return static_cast<int64_t>(m_offsets[m_cursor++]);
}

int CStssBox::Parse(const unsigned char* box, int available)
{
    const int span = Mp4BoxSpan(box, available);
    m_samples.clear();
    m_cursor = 0;
    if (span < 16)
        return span;
    const uint32_t count = BoundedCount(ReadBE32(box + 12), span, 16, 4);
    m_samples.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        m_samples.push_back(ReadBE32(box + 16 + 4 * i));
    return span;
}

uint32_t CStssBox::GetCurItem()
{
    // Sample numbers start at 1, which leaves 0 free to mean that no sync sample is left.
    if (m_cursor >= m_samples.size())
        return 0;
    return m_samples[m_cursor++];
}

} // namespace StreamParser
} // namespace Velkor

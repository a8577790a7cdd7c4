#pragma once
// The sample tables of one MP4 track (stts, stsc, stsz, stco/co64, stss) and
// the search for a box inside a buffer. Each table is decoded once into host
// order and then handed out entry by entry through a cursor, in the order the
// index pass walks the samples.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velkor {
namespace StreamParser {

constexpr uint32_t Mp4Tag(char a, char b, char c, char d)
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8) | static_cast<unsigned char>(d);
}

class CBoxSeek {
public:
    // Offset of the box whose type is tag (its size field), or -1.
    static int SeekTo(uint32_t tag, const unsigned char* data, int length);
};

// Bytes a table covers: its declared size, or what is there when less.
int Mp4BoxSpan(const unsigned char* box, int available);

class CSttsBox {
public:
    int Parse(const unsigned char* box, int available);
    int64_t GetCurItem();
    uint64_t GetSampleCount() const { return m_sampleTotal; }
    uint64_t GetDuration() const { return m_duration; }
    int64_t GetDurationByIndex(uint32_t first, uint32_t end) const;
    bool Empty() const { return m_entries.empty(); }

private:
    struct Entry {
        uint32_t count;
        uint32_t delta;
    };
    std::vector<Entry> m_entries;
    uint64_t m_sampleTotal = 0;
    uint64_t m_duration = 0;
    size_t m_entry = 0;
    uint32_t m_inEntry = 0;
    uint64_t m_handed = 0;
};

class CStscBox {
public:
    int Parse(const unsigned char* box, int available);
    int64_t GetCurItem();
    bool Empty() const { return m_entries.empty(); }

private:
    struct Entry {
        uint32_t runChunks;
        uint32_t samplesPerChunk;
        uint32_t descriptionIndex;
    };
    std::vector<Entry> m_entries;
    size_t m_entry = 0;
    uint32_t m_inRun = 0;
};

class CStszBox {
public:
    int Parse(const unsigned char* box, int available);
    int64_t GetCurItem();
    uint32_t GetSampleCount() const { return m_count; }
    uint32_t GetMaxSampleSize() const { return m_max; }
    bool Present() const { return m_present; }

private:
    bool m_present = false;
    uint32_t m_constant = 0;
    uint32_t m_count = 0;
    uint32_t m_max = 0;
    std::vector<uint32_t> m_sizes;
    uint32_t m_cursor = 0;
};

class CStcoBox {
public:
    int Parse(const unsigned char* box, int available);
    int64_t GetCurItem();
    uint32_t GetSampleCount() const { return static_cast<uint32_t>(m_offsets.size()); }
    bool Empty() const { return m_offsets.empty(); }

private:
    std::vector<uint64_t> m_offsets;
    size_t m_cursor = 0;
};

class CStssBox {
public:
    int Parse(const unsigned char* box, int available);
    uint32_t GetCurItem();
    uint32_t GetSampleCount() const { return static_cast<uint32_t>(m_samples.size()); }

private:
    std::vector<uint32_t> m_samples;
    size_t m_cursor = 0;
};

} // namespace StreamParser
} // namespace Velkor

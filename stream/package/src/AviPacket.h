#pragma once
// Packer of AVI files with the OpenDML extension: a first RIFF "AVI " with
// the header list, "movi" and "idx1"; past 1 GiB further RIFF "AVIX"
// segments with standard indexes that the header's super indexes list.

#include "AviHeaderList.h"
#include "StreamPackage/Package.h"

#include <vector>

namespace Velkor {
namespace StreamPackage {

// One RIFF segment: the first ("AVI ", with "idx1") or an "AVIX".
class CAviRiff {
public:
    struct IndexEntry {
        uint32_t offset; // of the chunk's data from the segment's base
        uint32_t size;   // bit 31: not a key frame
    };
    struct Idx1Entry {
        bool video;
        uint32_t flags;
        uint32_t offset;
        uint32_t size;
    };

    CAviRiff(uint64_t position, bool first);
    uint64_t Position() const { return m_position; }
    uint32_t RiffSize() const { return m_riffSize; }
    uint64_t WriteAt() const { return m_write; }
    // Places one media chunk at the write position (the caller emits it).
    void Add(bool video, uint32_t length, uint32_t flags, bool keyForIndex);
    std::vector<IndexEntry>& Index(bool video) { return video ? m_videoIndex : m_audioIndex; }
    // The standard index chunk of a stream, placed at the write position.
    std::vector<unsigned char> StandardIndex(bool video);
    std::vector<unsigned char> Idx1() const;
    // RIFF header and "movi" list header (12 bytes each).
    std::vector<unsigned char> RiffHeader() const;
    std::vector<unsigned char> MoviHeader() const;
    uint64_t MoviPosition() const { return m_position + (m_first ? 4116 : 12); }
    void Grow(uint32_t bytes, bool intoMovi);

private:
    uint64_t m_position;
    bool m_first;
    uint64_t m_write;
    uint32_t m_riffSize;
    uint32_t m_moviSize = 4;
    std::vector<IndexEntry> m_videoIndex, m_audioIndex;
    std::vector<Idx1Entry> m_idx1;
};

class CAviPacket : public CPackage {
public:
    enum : uint32_t { SEGMENT_LIMIT = 0x40000000 };

    CAviPacket(unsigned int type, const SGCreateParam* param);

    int Init() override { return 0; }
    int Deinit() override { return 0; }
    int CreateHeader(SGHeaderInfo* info, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;

private:
    void Emit(const std::vector<unsigned char>& bytes, uint64_t position);
    void Emit(const unsigned char* data, uint32_t length, uint64_t position);
    void WriteChunk(CAviRiff& riff, const SGFrameInfo& frame, bool video);
    // Writes the segment's standard indexes (and "idx1" for the first), its
    // headers, and lists the indexes in the super indexes.
    void EndSegment(CAviRiff& riff, bool withStandardIndexes);

    CAviHdrlList m_header;
    std::vector<CAviRiff> m_segments; // the first RIFF, then AVIX segments
    bool m_headerWritten = false;
    bool m_full = false;
};

} // namespace StreamPackage
} // namespace Velkor

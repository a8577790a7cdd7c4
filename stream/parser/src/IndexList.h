#pragma once
// The frame index of a scanned file: one entry per indexed frame, read by
// callers while the scan thread appends.

#include "SPSync.h"
#include "StreamParser/FrameInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

struct FILE_INDEX_INFO {
    SP_INDEX_INFO index;
    SP_FRAME_INFO frame;
};

struct FILE_INDEX_INFO_EX {
    SP_FRAME_INFO_EX ext;
};

class CIndexList {
public:
    int InputFrame(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
    int GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
    int GetIndexCount(int flags, int* count);
    int GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count);
    int GetFrameByOffset(int64_t offset, FILE_INDEX_INFO* entry, SP_FRAME_INFO_EX* ext);

    unsigned int Count();
    int Capacity();

    static bool MatchesFlags(const SP_FRAME_INFO& frame, int flags);

private:
    // Entries live in blocks that never move, so growing copies nothing.
    enum { BLOCK = 1024, MAX_ENTRIES = 0x40000000 };
    struct Block {
        std::unique_ptr<FILE_INDEX_INFO[]> entries;
        std::unique_ptr<FILE_INDEX_INFO_EX[]> exts;
    };
    FILE_INDEX_INFO& Entry(unsigned int n) { return m_blocks[n / BLOCK].entries[n % BLOCK]; }
    SP_FRAME_INFO_EX& Ext(unsigned int n) { return m_blocks[n / BLOCK].exts[n % BLOCK].ext; }

    CSPMutex m_lock;
    std::vector<Block> m_blocks;
    bool m_hasExts = false;
    unsigned int m_count = 0;
    // Offset to entry (the last one at that offset), built by the look-ups
    // from the entries [0, m_offsetsMapped): the scan pays nothing for it.
    std::map<int64_t, unsigned int> m_byOffset;
    unsigned int m_offsetsMapped = 0;
};

} // namespace StreamParser
} // namespace Velkor

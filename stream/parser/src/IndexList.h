#pragma once
// The frame index of a scanned file: one entry per indexed frame, read by
// callers while the scan thread appends.

#include "SPSync.h"
#include "StreamParser/FrameInfo.h"

#include <cstdint>
#include <map>
#include <memory>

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
    std::map<int64_t, unsigned int> m_byOffset;
    CSPMutex m_lock;
    std::unique_ptr<FILE_INDEX_INFO[]> m_entries;
    std::unique_ptr<FILE_INDEX_INFO_EX[]> m_exts;
    unsigned int m_count = 0;
    int m_capacity = 1024;
};

} // namespace StreamParser
} // namespace Velkor

#pragma once
// The frame index of a scanned file: one entry per indexed frame, read by
// callers while the scan thread appends.

#include "SPSync.h"
#include "StreamParser/FrameInfo.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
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

    // Records the entries share (for tests: how well they are shared).
    size_t SharedRecords();

private:
    // An entry keeps what changes from frame to frame (offsets, lengths,
    // sequence number, time stamp and date, and what the private format
    // sets from a frame's own length or number: the enciphered length and
    // the reference sequence) and the number of a shared record holding all
    // its other fields: the frames of one stream share those, so an hour of
    // video and sound keeps a handful of shared records and 72 bytes a frame
    // instead of a whole entry's 384. The fields an entry keeps of its own,
    // as (record, field):
#define SP_INDEX_OWN_FIELDS(X)                                                                                         \
    X(index, bodyOffset) X(index, frameOffset) X(frame, frameSeq) X(frame, timeStamp) X(frame, frameDataLen)           \
        X(frame, frameBodyLen) X(frame, encryptLen) X(frame, referenceSeq) X(frame, frameTime)
    struct Compact {
        int64_t bodyOffset;
        int64_t frameOffset;
        uint32_t shared;
        int32_t frameSeq;
        int32_t timeStamp;
        uint32_t frameDataLen;
        uint32_t frameBodyLen;
        uint32_t encryptLen;
        int32_t referenceSeq;
        SP_TIME frameTime;
    };
    // Entries live in blocks that never move, so growing copies nothing.
    enum { BLOCK = 1024, MAX_ENTRIES = 0x40000000 };
    struct Block {
        std::unique_ptr<Compact[]> entries;
        std::unique_ptr<FILE_INDEX_INFO_EX[]> exts;
    };
    Compact& Entry(unsigned int n) { return m_blocks[n / BLOCK].entries[n % BLOCK]; }
    SP_FRAME_INFO_EX& Ext(unsigned int n) { return m_blocks[n / BLOCK].exts[n % BLOCK].ext; }
    const SP_FRAME_INFO& SharedFrame(unsigned int n) { return m_shared[Entry(n).shared].frame; }
    // The whole entry n, as it was put in.
    void Join(unsigned int n, SP_INDEX_INFO& index, SP_FRAME_INFO& frame);
    // The number of the shared record equal to `shared`, added if new.
    bool Share(const FILE_INDEX_INFO& shared, uint32_t& number);

    CSPMutex m_lock;
    std::vector<Block> m_blocks;
    std::deque<FILE_INDEX_INFO> m_shared;
    // Shared records by a hash of their bytes; the one shared last is
    // tried first, as frames of one stream come in runs.
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_sharedByHash;
    uint32_t m_lastShared[4] = {0, 0, 0, 0};
    bool m_hasExts = false;
    unsigned int m_count = 0;
    // Offset to entry (the last one at that offset), built by the look-ups
    // from the entries [0, m_offsetsMapped): the scan pays nothing for it.
    std::map<int64_t, unsigned int> m_byOffset;
    unsigned int m_offsetsMapped = 0;
};

} // namespace StreamParser
} // namespace Velkor

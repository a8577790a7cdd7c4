/*
 * Stores each frame's entry split in two and joins it again on reading. InputFrame moves the
 * fields that change per frame into a compact entry, and Share finds or adds the record holding
 * the rest; Join reverses this for GetOneIndex, GetAllIndex and GetFrameByOffset. Entries are only
 * appended, and an entry's number is its position. Share and Join take no lock themselves: their
 * callers hold m_lock.
 */
#include "IndexList.h"

#include "SPErrors.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

// The flags are bits: 0x01, 0x02 and 0x04 pick video of sub type 0, 1 and 2, 0x08 audio, 0x10
// data. So 0x09 takes video of sub type 0 and audio, while video of sub type 3 matches only -1.
bool CIndexList::MatchesFlags(const SP_FRAME_INFO& frame, int flags)
{
    if (flags == -1)
        return true;
    if (frame.frameType == SP_FRAME_TYPE_VIDEO) {
        return ((flags & 0x01) && frame.frameSubType == 0) || ((flags & 0x02) && frame.frameSubType == 1) ||
               ((flags & 0x04) && frame.frameSubType == 2);
    }
    if (frame.frameType == SP_FRAME_TYPE_AUDIO)
        return (flags & 0x08) != 0;
    if (frame.frameType == SP_FRAME_TYPE_DATA)
        return (flags & 0x10) != 0;
    return false;
}

int CIndexList::InputFrame(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    if (frame->frameStatus != 0 && frame->frameStatus != 4 && frame->frameStatus != 8)
        return SP_ERR_NULL_PARAM;
    CSPAutoMutexLock guard(m_lock);
    // Extension records are kept once the first one comes; entries before it
    // get zeroed ones.
    if (ext && !m_hasExts) {
        for (Block& block : m_blocks) {
            block.exts.reset(new (std::nothrow) FILE_INDEX_INFO_EX[BLOCK]());
            if (!block.exts)
                return SP_ERR_NO_MEMORY;
        }
        // Set only when every block has its records: after a failed allocation the next frame with
        // an extension starts over.
        m_hasExts = true;
    }
    // True when the last block is full, and for an empty list, where both sides are 0. Entry 1500
    // is place 476 of the second block, which was added for entry 1024.
    if (m_count == m_blocks.size() * BLOCK) {
        if (m_count >= MAX_ENTRIES)
            return SP_ERR_NO_MEMORY;
        Block block;
        block.entries.reset(new (std::nothrow) Compact[BLOCK]);
        if (m_hasExts)
            block.exts.reset(new (std::nothrow) FILE_INDEX_INFO_EX[BLOCK]());
        if (!block.entries || (m_hasExts && !block.exts))
            return SP_ERR_NO_MEMORY;
        m_blocks.push_back(std::move(block));
    }
    index->index = m_count;
    FILE_INDEX_INFO shared;
    shared.index = *index;
    shared.frame = *frame;
    // The pointers of a delivered frame die with its parse pass; an entry
    // keeps none of them (reading the frame back sets data and body again).
    shared.frame.frameData = nullptr;
    shared.frame.frameBody = nullptr;
    shared.frame.signData = nullptr;
    shared.frame.b0Data = nullptr;
    shared.frame.b1Data = nullptr;
    shared.frame.externalValue = nullptr;
    Compact& entry = Entry(m_count);
    // What an entry keeps of its own goes; the rest is shared.
#define SP_TAKE_OWN(record, field)                                                                                     \
    entry.field = shared.record.field;                                                                                 \
    std::memset(&shared.record.field, 0, sizeof(shared.record.field));
    // Cleared in the shared copy, so that frames differing only in these fields leave the same
    // bytes for Share to match.
    SP_INDEX_OWN_FIELDS(SP_TAKE_OWN)
#undef SP_TAKE_OWN
    shared.index.index = 0;
    if (!Share(shared, entry.shared))
        return SP_ERR_NO_MEMORY;
    if (m_hasExts) {
        if (ext)
            Ext(m_count) = *ext;
        else
            std::memset(&Ext(m_count), 0, sizeof(SP_FRAME_INFO_EX));
    }
    // Raised last, so a failure above leaves this place, and any block just added, to the next
    // frame.
    ++m_count;
    return SP_OK;
}

// Tries the last few records used, then those of the same hash, and adds a new one if none is
// equal. Equality is byte for byte, so the caller must first clear what differs from frame to
// frame.
bool CIndexList::Share(const FILE_INDEX_INFO& shared, uint32_t& number)
{
    const auto same = [&](uint32_t n) { return std::memcmp(&m_shared[n], &shared, sizeof(shared)) == 0; };
    for (uint32_t n : m_lastShared) {
        // m_lastShared starts as zeros, so the bound keeps record 0 from being read before one is
        // stored.
        if (n < m_shared.size() && same(n)) {
            number = n;
            return true;
        }
    }
    // FNV-1a over the record's bytes.
    uint64_t hash = 1469598103934665603ULL;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&shared);
    for (size_t i = 0; i < sizeof(shared); ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    std::vector<uint32_t>& candidates = m_sharedByHash[hash];
    bool found = false;
    for (uint32_t n : candidates) {
        if (same(n)) {
            number = n;
            found = true;
            break;
        }
    }
    if (!found) {
        try {
            m_shared.push_back(shared);
            number = static_cast<uint32_t>(m_shared.size() - 1);
            candidates.push_back(number);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    // The newest number goes in front and the oldest drops out: for record 7, {5, 3, 2, 0} becomes
    // {7, 5, 3, 2}.
    std::memmove(m_lastShared + 1, m_lastShared, sizeof(m_lastShared) - sizeof(m_lastShared[0]));
    m_lastShared[0] = number;
    return true;
}

void CIndexList::Join(unsigned int n, SP_INDEX_INFO& index, SP_FRAME_INFO& frame)
{
    const Compact& entry = Entry(n);
    const FILE_INDEX_INFO& shared = m_shared[entry.shared];
    index = shared.index;
    frame = shared.frame;
    // `record` names the parameter of that name.
#define SP_GIVE_OWN(record, field) record.field = entry.field;
    // Must follow the copy of the shared record, in which these fields are zero.
    SP_INDEX_OWN_FIELDS(SP_GIVE_OWN)
#undef SP_GIVE_OWN
    index.index = n;
}

size_t CIndexList::SharedRecords()
{
    CSPAutoMutexLock guard(m_lock);
    return m_shared.size();
}

int CIndexList::GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    if (number < 0)
        return SP_ERR_INDEX_RANGE;
    CSPAutoMutexLock guard(m_lock);
    if (m_count == 0)
        return SP_ERR_LIST_EMPTY;
    if (static_cast<unsigned int>(number) >= m_count)
        return SP_ERR_INDEX_RANGE;
    Join(static_cast<unsigned int>(number), *index, *frame);
    // Once one frame has brought an extension, ext is required for every entry, even those with a
    // zeroed record.
    if (m_hasExts) {
        if (!ext)
            return SP_ERR_NULL_PARAM;
        *ext = Ext(number);
    }
    return SP_OK;
}

int CIndexList::GetIndexCount(int flags, int* count)
{
    if (!count)
        return SP_ERR_NULL_PARAM;
    CSPAutoMutexLock guard(m_lock);
    int n = 0;
    // Type and sub type lie in the shared record, so filtering needs no Join.
    for (unsigned int i = 0; i < m_count; ++i)
        if (MatchesFlags(SharedFrame(i), flags))
            ++n;
    *count = n;
    return SP_OK;
}

int CIndexList::GetAllIndex(int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity, int* count)
{
    if (!count)
        return SP_ERR_NULL_PARAM;
    CSPAutoMutexLock guard(m_lock);
    int n = 0;
    // Stops at capacity, so count tells how many entries were delivered, not how many match. With
    // both arrays null it still counts, up to capacity.
    for (unsigned int i = 0; i < m_count && n < capacity; ++i) {
        if (!MatchesFlags(SharedFrame(i), flags))
            continue;
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        Join(i, index, frame);
        if (indexes)
            indexes[n] = index;
        if (frames)
            frames[n] = frame;
        ++n;
    }
    *count = n;
    return SP_OK;
}

int CIndexList::GetFrameByOffset(int64_t offset, FILE_INDEX_INFO* entry, SP_FRAME_INFO_EX* ext)
{
    if (!entry)
        return SP_ERR_NULL_PARAM;
    CSPAutoMutexLock guard(m_lock);
    if (m_count == 0)
        return SP_ERR_LIST_EMPTY;
    // Maps only what was added since the last look-up: with 300 entries mapped and 500 stored, 300
    // to 499 follow now.
    for (; m_offsetsMapped < m_count; ++m_offsetsMapped)
        m_byOffset[Entry(m_offsetsMapped).frameOffset] = m_offsetsMapped;
    auto it = m_byOffset.find(offset);
    if (it == m_byOffset.end())
        return SP_ERR_IVS_PARSE_TYPE;
    Join(it->second, entry->index, entry->frame);
    if (m_hasExts) {
        if (!ext)
            return SP_ERR_NULL_PARAM;
        *ext = Ext(it->second);
    }
    return SP_OK;
}

unsigned int CIndexList::Count()
{
    CSPAutoMutexLock guard(m_lock);
    return m_count;
}

int CIndexList::Capacity()
{
    CSPAutoMutexLock guard(m_lock);
    // Three blocks give 3072; an empty list answers 1024, the size of its first block to come.
    return m_blocks.empty() ? BLOCK : static_cast<int>(m_blocks.size() * BLOCK);
}

} // namespace StreamParser
} // namespace Velkor

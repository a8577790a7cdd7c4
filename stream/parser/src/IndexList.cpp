#include "IndexList.h"

#include "SPErrors.h"

#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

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
        m_hasExts = true;
    }
    if (m_count == m_blocks.size() * BLOCK) {
        if (m_count >= MAX_ENTRIES)
            return SP_ERR_NO_MEMORY;
        Block block;
        block.entries.reset(new (std::nothrow) FILE_INDEX_INFO[BLOCK]);
        if (m_hasExts)
            block.exts.reset(new (std::nothrow) FILE_INDEX_INFO_EX[BLOCK]());
        if (!block.entries || (m_hasExts && !block.exts))
            return SP_ERR_NO_MEMORY;
        m_blocks.push_back(std::move(block));
    }
    index->index = m_count;
    FILE_INDEX_INFO& entry = Entry(m_count);
    entry.index = *index;
    entry.frame = *frame;
    // The pointers of a delivered frame die with its parse pass; an entry
    // keeps none of them (reading the frame back sets data and body again).
    entry.frame.frameData = nullptr;
    entry.frame.frameBody = nullptr;
    entry.frame.signData = nullptr;
    entry.frame.b0Data = nullptr;
    entry.frame.b1Data = nullptr;
    entry.frame.externalValue = nullptr;
    if (m_hasExts) {
        if (ext)
            Ext(m_count) = *ext;
        else
            std::memset(&Ext(m_count), 0, sizeof(SP_FRAME_INFO_EX));
    }
    ++m_count;
    return SP_OK;
}

int CIndexList::GetOneIndex(int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    if (!index || !frame)
        return SP_ERR_NULL_PARAM;
    CSPAutoMutexLock guard(m_lock);
    if (m_count == 0)
        return SP_ERR_LIST_EMPTY;
    if (static_cast<unsigned int>(number) >= m_count)
        return SP_ERR_IVS_PARSE_TYPE;
    *frame = Entry(number).frame;
    *index = Entry(number).index;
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
    for (unsigned int i = 0; i < m_count; ++i)
        if (MatchesFlags(Entry(i).frame, flags))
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
    for (unsigned int i = 0; i < m_count && n < capacity; ++i) {
        const FILE_INDEX_INFO& entry = Entry(i);
        if (!MatchesFlags(entry.frame, flags))
            continue;
        if (indexes)
            indexes[n] = entry.index;
        if (frames)
            frames[n] = entry.frame;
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
    for (; m_offsetsMapped < m_count; ++m_offsetsMapped)
        m_byOffset[Entry(m_offsetsMapped).index.frameOffset] = m_offsetsMapped;
    auto it = m_byOffset.find(offset);
    if (it == m_byOffset.end())
        return SP_ERR_IVS_PARSE_TYPE;
    *entry = Entry(it->second);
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
    return m_blocks.empty() ? BLOCK : static_cast<int>(m_blocks.size() * BLOCK);
}

} // namespace StreamParser
} // namespace Velkor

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
    if (!m_entries) {
        m_entries.reset(new (std::nothrow) FILE_INDEX_INFO[m_capacity]);
        if (!m_entries)
            return SP_ERR_NO_MEMORY;
    }
    if (ext && !m_exts) {
        m_exts.reset(new (std::nothrow) FILE_INDEX_INFO_EX[m_capacity]());
        if (!m_exts)
            return SP_ERR_NO_MEMORY;
    }
    if (m_count >= static_cast<unsigned int>(m_capacity)) {
        if (m_capacity > 0x3FFFFFFF)
            return SP_ERR_NO_MEMORY;
        const int grown = m_capacity * 2;
        std::unique_ptr<FILE_INDEX_INFO[]> entries(new (std::nothrow) FILE_INDEX_INFO[grown]);
        std::unique_ptr<FILE_INDEX_INFO_EX[]> exts;
        if (m_exts)
            exts.reset(new (std::nothrow) FILE_INDEX_INFO_EX[grown]());
        if (!entries || (m_exts && !exts))
            return SP_ERR_NO_MEMORY;
        std::memcpy(entries.get(), m_entries.get(), sizeof(FILE_INDEX_INFO) * m_count);
        if (m_exts)
            std::memcpy(exts.get(), m_exts.get(), sizeof(FILE_INDEX_INFO_EX) * m_count);
        m_entries = std::move(entries);
        m_exts = std::move(exts);
        m_capacity = grown;
    }
    index->index = m_count;
    FILE_INDEX_INFO& entry = m_entries[m_count];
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
    if (m_exts) {
        if (ext)
            m_exts[m_count].ext = *ext;
        else
            std::memset(&m_exts[m_count].ext, 0, sizeof(SP_FRAME_INFO_EX));
    }
    m_byOffset[index->frameOffset] = m_count;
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
    *frame = m_entries[number].frame;
    *index = m_entries[number].index;
    if (m_exts) {
        if (!ext)
            return SP_ERR_NULL_PARAM;
        *ext = m_exts[number].ext;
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
        if (MatchesFlags(m_entries[i].frame, flags))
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
        if (!MatchesFlags(m_entries[i].frame, flags))
            continue;
        if (indexes)
            indexes[n] = m_entries[i].index;
        if (frames)
            frames[n] = m_entries[i].frame;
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
    auto it = m_byOffset.find(offset);
    if (it == m_byOffset.end())
        return SP_ERR_IVS_PARSE_TYPE;
    *entry = m_entries[it->second];
    if (m_exts) {
        if (!ext)
            return SP_ERR_NULL_PARAM;
        *ext = m_exts[it->second].ext;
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
    return m_capacity;
}

} // namespace StreamParser
} // namespace Velkor

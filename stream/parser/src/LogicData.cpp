#include "LogicData.h"

#include "SPErrors.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {
const unsigned int kWindowBufferSize = 16384;
}

int CLogicData::Init(int /*size*/)
{
    int rc = m_fixed.Init(kWindowBufferSize);
    if (rc != SP_OK)
        return rc;
    return m_remain.Init(kWindowBufferSize);
}

int CLogicData::JoinData(const unsigned char* data, int length)
{
    if (!data || length < 0)
        return SP_ERR_NO_MEMORY;
    if (static_cast<int64_t>(m_remain.Used()) + length > 0x7FFFFFFF)
        return SP_ERR_BUFFER_OVERFLOW;
    m_fixed.Clear();
    if (m_fixed.AppendBuffer(m_remain.Data(), m_remain.Used(), false) != SP_OK)
        return SP_ERR_NO_MEMORY;
    m_remain.Clear();
    m_consumed += m_remainPos;
    m_remainPos = 0;
    m_cur = data;
    m_curLen = length;
    return SP_OK;
}

int CLogicData::FindStartCode(int from) const
{
    // The 01 of a prefix at p is at p + 2 and the code byte at p + 3: look
    // for 01 bytes with memchr in each of the two parts, then check the two
    // bytes in front (which may lie in the other part).
    const int size = Size();
    const int fixedUsed = m_fixed.Used();
    int q = (from < 0 ? 0 : from) + 2;
    while (q < size - 1) {
        const bool inFixed = q < fixedUsed;
        const unsigned char* part = inFixed ? m_fixed.Data() : m_cur;
        const int partStart = inFixed ? 0 : fixedUsed;
        // A 01 needs its code byte after it: the last byte cannot be one.
        const int last = inFixed && fixedUsed < size ? fixedUsed : size - 1;
        const void* hit = std::memchr(part + (q - partStart), 1, static_cast<size_t>(last - q));
        if (!hit) {
            q = last;
            continue;
        }
        const int one = partStart + static_cast<int>(static_cast<const unsigned char*>(hit) - part);
        if (GetByte(one - 1) == 0 && GetByte(one - 2) == 0)
            return one - 2;
        q = one + 1;
    }
    return -1;
}

bool CLogicData::IsParameterValid(int position, int length) const
{
    return position >= 0 && length >= 0 && position < Size() &&
           static_cast<int64_t>(position) + length <= Size();
}

unsigned char* CLogicData::GetData(int position, int length)
{
    if (position < 0 || position >= Size() || !m_cur || length < 0 ||
        static_cast<int64_t>(position) + length > Size())
        return nullptr;
    const int fixedUsed = m_fixed.Used();
    if (position >= fixedUsed)
        return const_cast<unsigned char*>(m_cur + (position - fixedUsed));
    if (position + length <= fixedUsed)
        return m_fixed.Data() + position;
    // The range straddles both parts: move the leading part of the current
    // block into the fixed buffer so that it becomes contiguous. Positions do
    // not change; earlier fixed-buffer blocks are kept alive if it grows.
    const int missing = position + length - fixedUsed;
    if (static_cast<unsigned int>(position + length) > m_fixed.Capacity())
        m_keepOld = true;
    if (m_fixed.AppendBuffer(m_cur, missing, m_keepOld) != SP_OK)
        return nullptr;
    m_cur += missing;
    m_curLen -= missing;
    return m_fixed.Data() + position;
}

bool CLogicData::GetShortValue(int position, unsigned short& value)
{
    const unsigned char* p = GetData(position, 2);
    if (!p)
        return false;
    value = static_cast<unsigned short>((p[0] << 8) | p[1]);
    return true;
}

int CLogicData::SetCurParseIndex(int position)
{
    m_remain.Clear();
    if (!m_cur)
        return SP_ERR_NO_MEMORY;
    if (position < 0 || position >= Size())
        return SP_ERR_NULL_PARAM;
    const int fixedUsed = m_fixed.Used();
    if (position < fixedUsed) {
        if (m_remain.AppendBuffer(m_fixed.Data() + position, fixedUsed - position, false) != SP_OK)
            return SP_ERR_NO_MEMORY;
        if (m_remain.AppendBuffer(m_cur, m_curLen, false) != SP_OK)
            return SP_ERR_NO_MEMORY;
    } else if (m_remain.AppendBuffer(m_cur + (position - fixedUsed), Size() - position, false) != SP_OK) {
        return SP_ERR_NO_MEMORY;
    }
    m_remainPos = position;
    return SP_OK;
}

void CLogicData::ConsumeAll()
{
    m_remain.Clear();
    m_remainPos = Size();
}

int CLogicData::KeepFrom(int position)
{
    if (position >= Size()) {
        ConsumeAll();
        return SP_OK;
    }
    return SetCurParseIndex(position < 0 ? 0 : position);
}

int CLogicData::ClearBuffer()
{
    m_fixed.Clear();
    m_remain.Clear();
    m_remainPos = 0;
    m_cur = nullptr;
    m_curLen = 0;
    m_consumed = 0;
    m_keyBody = 0;
    m_keyStart = 0;
    return SP_OK;
}

int CLogicData::GetRemainData(unsigned char** data, int* length)
{
    if (!data || !length)
        return SP_ERR_NULL_PARAM;
    *data = m_remain.Data();
    *length = m_remain.Used();
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor

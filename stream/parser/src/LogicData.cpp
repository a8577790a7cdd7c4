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
    m_fixedBase = m_fixedLength = m_keepBase = m_keepLength = 0;
    m_keepPos = -1;
    ++m_clears;
    return m_store.Init(kWindowBufferSize);
}

int CLogicData::JoinData(const unsigned char* data, int length)
{
    if (!data || length < 0)
        return SP_ERR_NULL_PARAM;
    if (static_cast<int64_t>(m_keepLength) + length > 0x7FFFFFFF)
        return SP_ERR_BUFFER_OVERFLOW;
    // Pointers of the last pass die here, so the blocks that growth kept
    // alive for them go, and the kept bytes become the fixed part.
    m_store.ReleaseKept();
    m_fixedBase = m_keepBase;
    m_fixedLength = m_keepLength;
    if (m_fixedLength == 0) {
        m_store.Truncate(0);
        m_fixedBase = 0;
    } else if (m_fixedBase >= m_fixedLength) {
        // The dropped bytes in front are at least as many as the kept ones:
        // moving these is paid for by those, so no byte is moved more than
        // a bounded number of times.
        m_store.DiscardFront(m_fixedBase);
        m_fixedBase = 0;
    }
    // Nothing is kept for the push after this one unless its pass says so.
    m_keepBase = m_fixedBase + m_fixedLength;
    m_keepLength = 0;
    m_keepPos = -1;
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
    const int fixedUsed = m_fixedLength;
    int q = (from < 0 ? 0 : from) + 2;
    while (q < size - 1) {
        const bool inFixed = q < fixedUsed;
        const unsigned char* part = inFixed ? Fixed() : m_cur;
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
    if (position >= m_fixedLength)
        return const_cast<unsigned char*>(m_cur + (position - m_fixedLength));
    if (position + length <= m_fixedLength)
        return Fixed() + position;
    // The range straddles both parts: move the leading part of the current
    // block into the fixed part so that it becomes contiguous. Positions do
    // not change; a store that grows keeps its earlier blocks alive for the
    // pointers of this pass.
    const int missing = position + length - m_fixedLength;
    DropKeptCopy();
    if (m_store.AppendBuffer(m_cur, missing, true) != SP_OK)
        return nullptr;
    m_cur += missing;
    m_curLen -= missing;
    m_fixedLength += missing;
    // A tail kept earlier in this pass is copied again behind the longer
    // fixed part.
    if (m_keepPos >= 0)
        SetCurParseIndex(m_keepPos);
    return Fixed() + position;
}

bool CLogicData::GetShortValue(int position, unsigned short& value)
{
    const unsigned char* p = GetData(position, 2);
    if (!p)
        return false;
    value = static_cast<unsigned short>((p[0] << 8) | p[1]);
    return true;
}

void CLogicData::DropKeptCopy()
{
    m_store.Truncate(m_fixedBase + m_fixedLength);
    m_keepBase = m_fixedBase + m_fixedLength;
    m_keepLength = 0;
}

int CLogicData::SetCurParseIndex(int position)
{
    DropKeptCopy();
    m_keepPos = -1;
    if (!m_cur)
        return SP_ERR_NO_MEMORY;
    if (position < 0 || position >= Size())
        return SP_ERR_NULL_PARAM;
    // The fixed part's bytes stay where they are; only the caller's block
    // is copied, behind them.
    const int fromCur = position < m_fixedLength ? 0 : position - m_fixedLength;
    const int rc = m_store.AppendBuffer(m_cur + fromCur, m_curLen - fromCur, true);
    if (rc != SP_OK)
        return SP_ERR_NO_MEMORY;
    m_keepBase = position < m_fixedLength ? m_fixedBase + position : m_fixedBase + m_fixedLength;
    m_keepLength = Size() - position;
    m_keepPos = position;
    m_remainPos = position;
    return SP_OK;
}

void CLogicData::ConsumeAll()
{
    DropKeptCopy();
    m_keepPos = -1;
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
    m_store.Clear();
    m_fixedBase = 0;
    m_fixedLength = 0;
    m_keepBase = 0;
    m_keepLength = 0;
    m_keepPos = -1;
    m_remainPos = 0;
    m_cur = nullptr;
    m_curLen = 0;
    m_consumed = 0;
    m_keyBody = 0;
    m_keyStart = 0;
    ++m_clears;
    return SP_OK;
}

int CLogicData::GetRemainData(unsigned char** data, int* length)
{
    if (!data || !length)
        return SP_ERR_NULL_PARAM;
    *data = m_store.Data() + m_keepBase;
    *length = m_keepLength;
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor

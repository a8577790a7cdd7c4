#pragma once
// The byte window every stream parser reads through: bytes carried over from
// earlier pushes (the fixed buffer) followed by the caller's latest block,
// addressed by one logical position. The caller's block is not copied; it
// must stay unchanged until the next JoinData.

#include "DynamicBuffer.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CLogicData {
public:
    int Init(int size);
    int JoinData(const unsigned char* data, int length);

    int Size() const { return m_fixed.Used() + m_curLen; }
    int MaxSize() const { return m_curLen + static_cast<int>(m_fixed.Capacity()); }

    unsigned char GetByte(int position) const
    {
        if (position < 0 || !m_cur)
            return 0;
        const int fixedUsed = m_fixed.Used();
        if (position < fixedUsed)
            return m_fixed.Data()[position];
        position -= fixedUsed;
        return position < m_curLen ? m_cur[position] : 0;
    }
    unsigned char operator[](int position) const { return GetByte(position); }

    // Position of the first start code prefix 00 00 01 at or after `from`
    // whose following byte is in the window too; -1 when there is none.
    int FindStartCode(int from) const;

    bool IsIndexValid(int position) const { return position >= 0 && position < Size(); }
    bool IsLengthValid(int length) const { return length >= 0 && length <= Size(); }
    bool IsParameterValid(int position, int length) const;

    // Contiguous view of [position, position + length); null when out of range.
    // Every pointer returned stays valid until the next JoinData or ClearBuffer.
    unsigned char* GetData(int position, int length);
    bool GetShortValue(int position, unsigned short& value);

    int SetCurParseIndex(int position);
    int SaveRemainData(int position) { return SetCurParseIndex(position); }
    // Keeps nothing for the next push: every byte of this pass was consumed.
    void ConsumeAll();
    // Keeps the bytes from position for the next push (all of them for a
    // negative position, none at or past the end).
    int KeepFrom(int position);
    int ClearBuffer();
    int GetRemainData(unsigned char** data, int* length);

    void SetKeyPos(int64_t bodyPosition, int64_t startPosition)
    {
        m_keyBody = bodyPosition;
        m_keyStart = startPosition;
    }
    void GetKeyPos(int64_t& body, int64_t& start) const
    {
        body = m_keyBody + m_consumed;
        start = m_keyStart + m_consumed;
    }

private:
    bool m_keepOld = false;
    const unsigned char* m_cur = nullptr;
    int m_curLen = 0;
    CDynamicBuffer m_fixed;
    CDynamicBuffer m_remain;
    int m_remainPos = 0;
    int64_t m_keyBody = 0;
    int64_t m_keyStart = 0;
    int64_t m_consumed = 0;
};

} // namespace StreamParser
} // namespace Velkor

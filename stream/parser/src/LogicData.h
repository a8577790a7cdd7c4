#pragma once
// The byte window every stream parser reads through: bytes carried over from
// earlier pushes (the fixed part) followed by the caller's latest block,
// addressed by one logical position. The caller's block is not copied; it
// must stay unchanged until the next JoinData.
//
// The carried bytes live in one store and are never copied again while
// they are kept: a tail kept after a pass is the fixed part's end plus a
// copy of the caller's block appended behind it, and the bytes in front of
// it are dropped lazily. So a stream pushed in small pieces, whose parser
// keeps a growing tail (a frame waiting for its end, a type not decided
// yet), costs time linear in its length.

#include "DynamicBuffer.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CLogicData {
public:
    int Init(int size);
    int JoinData(const unsigned char* data, int length);

    int Size() const { return m_fixedLength + m_curLen; }
    int MaxSize() const { return m_curLen + static_cast<int>(m_store.Capacity()); }

    unsigned char GetByte(int position) const
    {
        if (position < 0 || !m_cur)
            return 0;
        if (position < m_fixedLength)
            return Fixed()[position];
        position -= m_fixedLength;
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

    // Where a position of this pass lies in the stream joined since the last
    // clear, and how many clears there have been: together they name a byte
    // across pushes, so a parser can go on where an earlier pass stopped.
    int64_t StreamOffset(int position) const { return m_consumed + position; }
    uint64_t Clears() const { return m_clears; }

private:
    unsigned char* Fixed() const { return m_store.Data() + m_fixedBase; }
    // Forgets the copy a keep made behind the fixed part.
    void DropKeptCopy();

    const unsigned char* m_cur = nullptr;
    int m_curLen = 0;
    // The fixed part is m_store[m_fixedBase, m_fixedBase + m_fixedLength);
    // the bytes kept for the next push are m_store[m_keepBase, + m_keepLength).
    CDynamicBuffer m_store;
    int m_fixedBase = 0;
    int m_fixedLength = 0;
    int m_keepBase = 0;
    int m_keepLength = 0;
    int m_keepPos = -1; // the position kept from in this pass; -1 none
    int m_remainPos = 0;
    int64_t m_keyBody = 0;
    int64_t m_keyStart = 0;
    int64_t m_consumed = 0;
    uint64_t m_clears = 0;
};

} // namespace StreamParser
} // namespace Velkor

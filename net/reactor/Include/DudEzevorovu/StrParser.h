/*
 * Declares a text scanner that searches, reads and edits through one current position. Locate
 * calls find a place, Consume and Get calls take text or numbers from where the cursor stands, and
 * Replace calls rewrite the text, so what a call meets depends on the calls before it. The working
 * state hangs off a single private record, which keeps its layout out of this header.
 */
#pragma once
// A cursor over a private copy of a protocol text (RTSP, SDP and the like).
// Results are counts of characters passed, numbers, or text copied into the
// caller's buffer; -1 reports a failure and leaves the cursor where it was.

#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {

class CStrParser {
public:
    CStrParser();
    explicit CStrParser(const char* text);
    // The explicit length lets a caller pass a piece of a larger buffer that has no terminator, as
    // the fuzz driver does.
    CStrParser(const char* text, unsigned len);
    ~CStrParser();
    // The object holds its record through a raw pointer, so a member-wise copy would leave two
    // cursors on one record.
    CStrParser(const CStrParser&) = delete;
    CStrParser& operator=(const CStrParser&) = delete;

    int Attach(const char* text);
    int Attach(const char* text, unsigned len);

    const char* GetString() const;
    int GetStringLen() const;
    int GetStatus() const;
    int GetCurOffset() const;
    char GetCurChar() const;
    char CheckPrevChar() const;
    int GetLineNum() const;
    int GetCurLineHead() const;
    int GetCurLineTail() const;
    int GetCurLinelength() const;
    void ResetAll();
    int ResetToLineHead();
    int LocateOffset(int pos);

    int LocateString(const char* s);
    int LocateStringCase(const char* s);
    int LocateString(const char* s, int from, int to);
    int LocateStringCase(const char* s, int from, int to);
    int LocateStringInLine(const char* s);
    int LocateStringInLineCase(const char* s);
    // Static, with both ranges given by pointer and length, so no cursor takes part.
    static unsigned char* MemMem(unsigned char* hay, int hayLen, unsigned char* needle, int needleLen);
    static unsigned char* MemMemCase(unsigned char* hay, int hayLen, unsigned char* needle, int needleLen);

    int Compare(const char* s) const;
    int CompareCase(const char* s) const;
    int Expect(char c);
    int ExpectEOL();

    int64_t ConsumeInt64();
    int32_t ConsumeInt32();
    int16_t ConsumeInt16();
    uint64_t ConsumeUint64();
    uint32_t ConsumeUint32();
    uint16_t ConsumeUint16();
    double ConsumeDouble();
    float ConsumeFloat();
    uint32_t ConsumeHexUint32();

    // With the defaults nothing is copied out and the caller gets the count alone.
    int ConsumeWord(char* buf = nullptr, unsigned size = 0);
    int ConsumeWhitespace();
    int ConsumeWhitespaceInLine();
    int ConsumeLength(unsigned n, char* buf = nullptr, unsigned size = 0);
    int ConsumeSentence(const char* delims, char* buf = nullptr, unsigned size = 0);
    int ConsumeIpAddr(char* buf, unsigned size, int* family = nullptr);

    int ConsumeUntil(char c);
    // The table is indexed by character code and needs 256 entries; the fuzz driver marks ':', ';'
    // and '/' with 1.
    int ConsumeUntil(const unsigned char* table);
    int ConsumeUntilinLine(char c);
    int ConsumeUntilinLine(const unsigned char* table);
    int ConsumeUntilDigit();
    int ConsumeUntilHexDigit();

    int GetThru(char c);
    int GetThruEOL();
    int ConsumeUntilNextLine();

    int GetLineWithHead(const char* head, char* line = nullptr, unsigned size = 0);
    int GetLineNumWithHead(const char* head);

    // The new text may be longer than the range: the fuzz driver puts twelve characters over a
    // range from n to n + 2.
    int ReplaceInPlace(int from, int to, char* text);
    int ReplaceInt64(long long value);
    int ReplaceInt32(int value);
    int ReplaceInt16(short value);
    int ReplaceUint64(unsigned long long value);
    int ReplaceUint32(unsigned value);
    int ReplaceUint16(unsigned short value);
    int ReplaceFloat(float value);
    int ReplaceDouble(double value);
    int ReplaceIpAddr(char* text);
    int ReplaceLength(int n, char* text);
    int Append(const char* text);

private:
    struct Internal;
    Internal* m_internal;
};

}  // namespace DudEzevorovu
}  // namespace Velkor

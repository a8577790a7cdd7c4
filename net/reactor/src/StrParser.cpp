/*
 * Parses and edits a private copy of a text through a cursor that moves as pieces are consumed.
 * Attach loads the copy; the Locate, Consume and Expect methods then work from the current
 * position, and a search that finds nothing leaves it where it was. The Replace methods and Append
 * change the copy itself, which can move it in memory. Numeric reads report through a status that
 * GetStatus returns, because their failure values are also possible results. Nearly all the work
 * is done by the helpers of Internal, which the public methods wrap.
 */
#include "DudEzevorovu/StrParser.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>

#include "DudEzevorovu/SockAddr.h"

namespace Velkor {
namespace DudEzevorovu {

namespace {
// Zero bytes kept behind every copy so scans always meet a terminator.
const int kPad = 10;

// Printable ASCII without the space; control bytes and bytes from 0x7F up end a word.
bool isWordChar(unsigned char c) { return c >= 0x21 && c <= 0x7E; }
bool isAddrChar(unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.' || c == '%'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isSpace(unsigned char c) { return c < 0x80 && std::isspace(c); }

// Uses malloc because Append later grows the buffer with realloc. The zeros behind the copy also
// let C string functions such as sscanf stop at its end.
char* copyText(const char* text, unsigned len) {
    char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(len) + kPad));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, text, len);
    std::memset(copy + len, 0, kPad);
    return copy;
}

// Cuts to size - 1 bytes and terminates the result, so "hello" into a buffer of 4 becomes "hel". A
// negative count gives an empty string.
void copyOut(char* buf, unsigned size, const char* src, int count) {
    if (buf == nullptr || size == 0) return;
    unsigned n = count < 0 ? 0 : static_cast<unsigned>(count);
    if (n > size - 1) n = size - 1;
    std::memcpy(buf, src, n);
    buf[n] = '\0';
}

// Compares by length rather than by terminator, so zero bytes in the data are ordinary bytes. An
// empty needle counts as not found.
unsigned char* memSearch(unsigned char* hay, int hayLen, unsigned char* needle, int needleLen, bool icase) {
    if (hay == nullptr || needle == nullptr || hayLen <= 0 || needleLen <= 0 || needleLen > hayLen) return nullptr;
    for (int i = 0; i + needleLen <= hayLen; ++i) {
        int j = 0;
        for (; j < needleLen; ++j) {
            unsigned char a = hay[i + j], b = needle[j];
            if (icase ? std::tolower(a) != std::tolower(b) : a != b) break;
        }
        if (j == needleLen) return hay + i;
    }
    return nullptr;
}
}  // namespace

// The length excludes the zero padding. A status of -1 comes from a failed numeric read or a
// failed copy in Attach; the other searches report through their return value and leave it alone.
struct CStrParser::Internal {
    char* text = nullptr;
    int length = 0;
    int position = 0;
    int status = 0;

    int find(char c, int from) const {
        for (int i = from; i < length; ++i)
            if (text[i] == c) return i;
        return -1;
    }
    // End (exclusive) of the number starting at `from`, or -1 when none.
    int numberEnd(int from) const {
        int i = from;
        bool digit = false, dot = false;
        if (i < length && text[i] == '-') ++i;
        // Ending at the last digit keeps a trailing dot out of the number: "7. x" ends at 1, and
        // "-12.5.3" ends at 5, before the second dot.
        int lastDigit = -1;
        for (; i < length; ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (isDigit(c)) {
                digit = true;
                lastDigit = i;
            } else if (c == '.' && digit && !dot) {
                dot = true;
            } else {
                break;
            }
        }
        return digit ? lastDigit + 1 : -1;
    }
    // Position and value change only on success; status tells which case occurred. The whole
    // number is passed over even if T takes just a part: reading "12.5" as an integer gives 12 and
    // moves the position by 4.
    template <typename T>
    bool consumeNumber(T& value) {
        status = -1;
        int end = numberEnd(position);
        if (end < 0) return false;
        std::istringstream in(std::string(text + position, static_cast<size_t>(end - position)));
        T v{};
        in >> v;
        // The stream also fails when the number does not fit T, so an overflow is refused here.
        if (in.fail()) return false;
        value = v;
        position = end;
        status = 0;
        return true;
    }
    int lineHead() const {
        for (int i = position - 1; i >= 0; --i)
            if (text[i] == '\n') return i == length - 1 ? i : i + 1;
        return 0;
    }
    // The result is inclusive: the index of the newline, or of the last byte when the line has
    // none. Searches that want an exclusive end add 1.
    int lineTail() const {
        int nl = find('\n', position);
        return nl >= 0 ? nl : length - 1;
    }
    // Start of the first line examined by the line searches, or -1.
    int firstLineStart() const {
        // A position in mid-line skips the rest of that line: for "a\nb" at position 1 the search
        // starts at 2.
        if (position == 0 || (position <= length && text[position - 1] == '\n')) return position;
        int nl = find('\n', position);
        return nl < 0 ? -1 : nl + 1;
    }
    // Searches from (inclusive) to to (exclusive) after clamping both to the text. A hit moves the
    // position to the start of the match, and the returned index counts from the start of the
    // text.
    int locate(const char* s, int from, int to, bool icase) {
        if (s == nullptr || text == nullptr) return -1;
        if (from < 0) from = 0;
        if (to > length) to = length;
        int n = static_cast<int>(std::strlen(s));
        if (to - from < n) return -1;
        unsigned char* hit = memSearch(reinterpret_cast<unsigned char*>(text + from), to - from,
                                       reinterpret_cast<unsigned char*>(const_cast<char*>(s)), n, icase);
        if (hit == nullptr) return -1;
        position = static_cast<int>(reinterpret_cast<char*>(hit) - text);
        return position;
    }
    // Zero means the text at the position begins with s. Too little remaining text also gives -1,
    // so a negative result does not prove an ordering. The position stays put.
    int compare(const char* s, bool icase) const {
        if (s == nullptr) return -1;
        size_t n = std::strlen(s);
        if (static_cast<size_t>(length - position) < n) return -1;
        return icase ? strncasecmp(text + position, s, n) : std::strncmp(text + position, s, n);
    }
    // Finds the address at the position; returns the span consumed (or -1) and fills buf.
    int scanIpAddr(char* buf, unsigned size) const {
        if (buf == nullptr || size < 7 || position >= length) return -1;
        std::memset(buf, 0, size);
        const char* p = text + position;
        int a, b, c, d;
        if (isDigit(static_cast<unsigned char>(*p)) && std::sscanf(p, "%d.%d.%d.%d", &a, &b, &c, &d) == 4) {
            char quad[64];
            std::snprintf(quad, sizeof quad, "%d.%d.%d.%d", a, b, c, d);
            copyOut(buf, size, quad, static_cast<int>(std::strlen(quad)));
            int i = position;
            while (i < length && (isDigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
            return i - position;
        }
        // The brackets count in the span but are not copied: "[::1]:80" gives "::1" and a span of
        // 5. Empty brackets are refused.
        if (*p == '[') {
            int i = position + 1;
            while (i < length && isAddrChar(static_cast<unsigned char>(text[i]))) ++i;
            if (i >= length || text[i] != ']') return -1;
            copyOut(buf, size, text + position + 1, i - position - 1);
            return buf[0] ? i + 1 - position : -1;
        }
        int i = position;
        // A colon is required because a host name can start with hex letters too. "face.test:80"
        // stops at the t without one and is taken as a name below.
        bool colon = false;
        while (i < length && isAddrChar(static_cast<unsigned char>(text[i]))) colon |= text[i++] == ':';
        if (colon) {
            copyOut(buf, size, p, i - position);
            return i - position;
        }
        i = position;
        while (i < length) {
            unsigned char ch = static_cast<unsigned char>(text[i]);
            // Stopping at the colon leaves a port behind the host name for the next read.
            if (ch == ':' || ch <= 0x20 || ch >= 0x7F) break;
            ++i;
        }
        if (i == position) return -1;
        copyOut(buf, size, p, i - position);
        return i - position;
    }
};

CStrParser::CStrParser() : m_internal(new Internal) {}
// A null text leaves the parser empty with status 0, so GetString returning null is the sign to
// look for.
CStrParser::CStrParser(const char* text) : CStrParser() { Attach(text); }
CStrParser::CStrParser(const char* text, unsigned len) : CStrParser() { Attach(text, len); }
CStrParser::~CStrParser() {
    std::free(m_internal->text);
    delete m_internal;
}

int CStrParser::Attach(const char* text) {
    if (text == nullptr) return -1;
    return Attach(text, static_cast<unsigned>(std::strlen(text)));
}

// A null text leaves the old content in place; any other failure has already discarded it. The
// text must not point into this parser's own buffer, which is freed before the copy is made.
int CStrParser::Attach(const char* text, unsigned len) {
    if (text == nullptr) return -1;
    Internal& s = *m_internal;
    std::free(s.text);
    s.text = nullptr;
    s.length = s.position = s.status = 0;
    // The limit keeps the length plus padding within an int: 2147483632 + 10 is still below
    // 2147483647.
    if (len > 0x7FFFFFF0u || (s.text = copyText(text, len)) == nullptr) {
        s.status = -1;
        return -1;
    }
    s.length = static_cast<int>(len);
    return 0;
}

// The pointer belongs to the parser and goes stale with Attach, Append or a replacement that makes
// the text longer.
const char* CStrParser::GetString() const { return m_internal->text; }
int CStrParser::GetStringLen() const { return m_internal->length; }
int CStrParser::GetStatus() const { return m_internal->status; }
int CStrParser::GetCurOffset() const { return m_internal->position; }
// Returns 0 at the end of the text, which looks the same as a zero byte inside it; GetCurOffset
// against GetStringLen tells them apart.
char CStrParser::GetCurChar() const {
    const Internal& s = *m_internal;
    return s.position < s.length ? s.text[s.position] : 0;
}
char CStrParser::CheckPrevChar() const {
    const Internal& s = *m_internal;
    return s.position > 0 ? s.text[s.position - 1] : 0;
}
// Counts newlines, so a last line without one is not included: "a\nb" gives 1.
int CStrParser::GetLineNum() const {
    const Internal& s = *m_internal;
    int n = 0;
    for (int i = 0; i < s.length; ++i) n += s.text[i] == '\n';
    return n;
}
int CStrParser::GetCurLineHead() const { return m_internal->lineHead(); }
int CStrParser::GetCurLineTail() const { return m_internal->lineTail(); }
// Leaves out the line ending: "ab\r\n" gives 2. A carriage return is dropped only when a newline
// follows it.
int CStrParser::GetCurLinelength() const {
    const Internal& s = *m_internal;
    int head = s.lineHead();
    if (head >= s.length) return 0;
    int nl = s.find('\n', head);
    if (nl < 0) return s.length - head;
    int len = nl - head;
    if (len > 0 && s.text[nl - 1] == '\r') --len;
    return len;
}
void CStrParser::ResetAll() {
    m_internal->position = 0;
    m_internal->status = 0;
}
int CStrParser::ResetToLineHead() { return m_internal->position = m_internal->lineHead(); }
// Clamps to an existing byte, not to the end: with length 5, 9 becomes 4 and -3 becomes 0. An
// empty text gives 0.
int CStrParser::LocateOffset(int pos) {
    Internal& s = *m_internal;
    if (pos > s.length - 1) pos = s.length - 1;
    if (pos < 0) pos = 0;
    return s.position = pos;
}

// The position stops on the match, so calling again finds the same one; move past it first to get
// the next.
int CStrParser::LocateString(const char* s) { return m_internal->locate(s, m_internal->position, m_internal->length, false); }
int CStrParser::LocateStringCase(const char* s) { return m_internal->locate(s, m_internal->position, m_internal->length, true); }
int CStrParser::LocateString(const char* s, int from, int to) { return m_internal->locate(s, from, to, false); }
int CStrParser::LocateStringCase(const char* s, int from, int to) { return m_internal->locate(s, from, to, true); }
int CStrParser::LocateStringInLine(const char* s) {
    // The added 1 turns the inclusive line tail into an exclusive end, so the newline itself is
    // still searched.
    return m_internal->locate(s, m_internal->position, m_internal->lineTail() + 1, false);
}
int CStrParser::LocateStringInLineCase(const char* s) {
    return m_internal->locate(s, m_internal->position, m_internal->lineTail() + 1, true);
}
unsigned char* CStrParser::MemMem(unsigned char* hay, int hayLen, unsigned char* needle, int needleLen) {
    return memSearch(hay, hayLen, needle, needleLen, false);
}
unsigned char* CStrParser::MemMemCase(unsigned char* hay, int hayLen, unsigned char* needle, int needleLen) {
    return memSearch(hay, hayLen, needle, needleLen, true);
}

int CStrParser::Compare(const char* s) const { return m_internal->compare(s, false); }
int CStrParser::CompareCase(const char* s) const { return m_internal->compare(s, true); }
// Returns the new position, which is at least 1, so success cannot be confused with the -1 of a
// mismatch.
int CStrParser::Expect(char c) {
    Internal& s = *m_internal;
    if (s.position >= s.length || s.text[s.position] != c) return -1;
    return ++s.position;
}
// Accepts "\n" and "\r\n". A carriage return alone is refused and stays unread.
int CStrParser::ExpectEOL() {
    Internal& s = *m_internal;
    int i = s.position;
    if (i < s.length && s.text[i] == '\r') ++i;
    if (i >= s.length || s.text[i] != '\n') return -1;
    return s.position = i + 1;
}

// A result of -1 can be a real value or a failure; GetStatus is 0 only for the former.
int64_t CStrParser::ConsumeInt64() {
    int64_t v = -1;
    return m_internal->consumeNumber(v) ? v : -1;
}
int32_t CStrParser::ConsumeInt32() { return static_cast<int32_t>(ConsumeInt64()); }
int16_t CStrParser::ConsumeInt16() { return static_cast<int16_t>(ConsumeInt64()); }
uint64_t CStrParser::ConsumeUint64() {
    uint64_t v = 0;
    return m_internal->consumeNumber(v) ? v : 0;
}
uint32_t CStrParser::ConsumeUint32() { return static_cast<uint32_t>(ConsumeUint64()); }
// The range is checked for 64 bits only and the narrower readers keep the low bits: 70000 read
// here gives 4464, with status 0.
uint16_t CStrParser::ConsumeUint16() { return static_cast<uint16_t>(ConsumeUint64()); }
double CStrParser::ConsumeDouble() {
    double v = -1.0;
    return m_internal->consumeNumber(v) ? v : -1.0;
}
float CStrParser::ConsumeFloat() { return static_cast<float>(ConsumeDouble()); }
// Takes no prefix: "0x1F" yields 0 and stops at the x, while "1F" gives 1 * 16 + 15 = 31. Beyond
// eight digits only the low 32 bits remain. Status is -1 only at the end of the text; a position
// on a non-hex character returns 0 with status 0.
uint32_t CStrParser::ConsumeHexUint32() {
    Internal& s = *m_internal;
    s.status = -1;
    if (s.position >= s.length) return 0;
    uint32_t v = 0;
    while (s.position < s.length && std::isxdigit(static_cast<unsigned char>(s.text[s.position]))) {
        char c = s.text[s.position++];
        v = v * 16 + static_cast<uint32_t>(isDigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
    }
    s.status = 0;
    return v;
}

// The whole word is consumed and its full length returned even if buf holds less, so a result of
// size or more means the copy was cut.
int CStrParser::ConsumeWord(char* buf, unsigned size) {
    Internal& s = *m_internal;
    int start = s.position;
    while (s.position < s.length && isWordChar(static_cast<unsigned char>(s.text[s.position]))) ++s.position;
    copyOut(buf, size, s.text + start, s.position - start);
    return s.position - start;
}
int CStrParser::ConsumeWhitespace() {
    Internal& s = *m_internal;
    int start = s.position;
    while (s.position < s.length && isSpace(static_cast<unsigned char>(s.text[s.position]))) ++s.position;
    return s.position - start;
}
// Stops before a carriage return or newline, so ExpectEOL can still see the line ending.
int CStrParser::ConsumeWhitespaceInLine() {
    Internal& s = *m_internal;
    int start = s.position;
    while (s.position < s.length) {
        char c = s.text[s.position];
        if (c == '\r' || c == '\n' || !isSpace(static_cast<unsigned char>(c))) break;
        ++s.position;
    }
    return s.position - start;
}
// Near the end of the text fewer than n bytes are taken. The position moves by the returned count,
// not by what fitted into buf.
int CStrParser::ConsumeLength(unsigned n, char* buf, unsigned size) {
    Internal& s = *m_internal;
    int count = static_cast<int>(std::min<unsigned>(n, static_cast<unsigned>(s.length - s.position)));
    copyOut(buf, size, s.text + s.position, count);
    s.position += count;
    return count;
}
int CStrParser::ConsumeSentence(const char* delims, char* buf, unsigned size) {
    Internal& s = *m_internal;
    if (delims == nullptr) return -1;
    int start = s.position, i = s.position;
    while (i < s.length && (s.text[i] == '\0' || std::strchr(delims, s.text[i]) == nullptr)) ++i;
    int count = i - start;
    // An empty piece leaves buf unchanged, so its old content must not be taken for the result.
    if (buf != nullptr && size != 0 && count != 0) copyOut(buf, size, s.text + start, count);
    // The delimiter is passed over but not counted: "a=b" with "=" returns 1 and moves to 2.
    s.position = i < s.length ? i + 1 : s.length;
    return count;
}
// Returns the length of the address text, while the position moves by the raw span: "[::1]:80"
// returns 3 and moves by 5. A host name is accepted as well; family is -1 when neither address
// class accepts the text.
int CStrParser::ConsumeIpAddr(char* buf, unsigned size, int* family) {
    Internal& s = *m_internal;
    int span = s.scanIpAddr(buf, size);
    if (span < 0 || buf[0] == '\0') return -1;
    s.position += span;
    if (family != nullptr) {
        CSockAddrIPv4 v4;
        CSockAddrIPv6 v6;
        if (v4.SetIp(buf) == 0 && buf[0] != '\0')
            *family = 4;
        else if (v6.SetIp(buf) == 0)
            *family = 6;
        else
            *family = -1;
    }
    return static_cast<int>(std::strlen(buf));
}

// Stops on c without consuming it and returns the number of bytes skipped.
int CStrParser::ConsumeUntil(char c) {
    Internal& s = *m_internal;
    int at = s.find(c, s.position);
    if (at < 0) return -1;
    int count = at - s.position;
    s.position = at;
    return count;
}
// The table is indexed by byte value and so needs 256 entries; a nonzero entry stops the scan.
int CStrParser::ConsumeUntil(const unsigned char* table) {
    Internal& s = *m_internal;
    if (table == nullptr) return -1;
    for (int i = s.position; i < s.length; ++i)
        if (table[static_cast<unsigned char>(s.text[i])]) {
            int count = i - s.position;
            s.position = i;
            return count;
        }
    return -1;
}
int CStrParser::ConsumeUntilinLine(char c) {
    Internal& s = *m_internal;
    for (int i = s.position; i < s.length; ++i) {
        // Tested before the newline check, so asking for '\n' itself succeeds.
        if (s.text[i] == c) {
            int count = i - s.position;
            s.position = i;
            return count;
        }
        if (s.text[i] == '\n') return -1;
    }
    return -1;
}
// Unlike the single character version, a newline counts as a stop here and gives a count, not -1.
int CStrParser::ConsumeUntilinLine(const unsigned char* table) {
    Internal& s = *m_internal;
    if (table == nullptr) return -1;
    for (int i = s.position; i < s.length; ++i)
        if (s.text[i] == '\n' || table[static_cast<unsigned char>(s.text[i])]) {
            int count = i - s.position;
            s.position = i;
            return count;
        }
    return -1;
}
// A minus sign is skipped like other text: from "-5" the position lands on 5, and a numeric read
// then gives 5.
int CStrParser::ConsumeUntilDigit() {
    Internal& s = *m_internal;
    for (int i = s.position; i < s.length; ++i)
        if (isDigit(static_cast<unsigned char>(s.text[i]))) {
            int count = i - s.position;
            s.position = i;
            return count;
        }
    return -1;
}
int CStrParser::ConsumeUntilHexDigit() {
    Internal& s = *m_internal;
    for (int i = s.position; i < s.length; ++i)
        if (std::isxdigit(static_cast<unsigned char>(s.text[i]))) {
            int count = i - s.position;
            s.position = i;
            return count;
        }
    return -1;
}

int CStrParser::GetThru(char c) {
    Internal& s = *m_internal;
    int at = s.find(c, s.position);
    if (at < 0) return -1;
    int start = s.position;
    // Moves behind c unless c is the last byte, where the position stays on it. "ab\ncd" returns 3
    // for '\n', but "ab\n" returns 2 and a repeated call returns 0.
    s.position = at == s.length - 1 ? at : at + 1;
    return s.position - start;
}
int CStrParser::GetThruEOL() { return GetThru('\n'); }
int CStrParser::ConsumeUntilNextLine() { return GetThru('\n'); }

// Looks from the first line that starts at or after the position and copies the matching line
// without its ending. The full length is returned even if line was too small; without a buffer a
// match returns 0. No match leaves the position alone.
int CStrParser::GetLineWithHead(const char* head, char* line, unsigned size) {
    Internal& s = *m_internal;
    if (head == nullptr || s.text == nullptr) return -1;
    size_t n = std::strlen(head);
    for (int start = s.firstLineStart(); start >= 0 && start < s.length;) {
        int nl = s.find('\n', start);
        int end = nl < 0 ? s.length : nl;
        // The length test comes first so that head cannot match across the end of a short line.
        if (static_cast<size_t>(end - start) >= n && std::strncmp(s.text + start, head, n) == 0) {
            int len = end - start;
            if (nl >= 0 && len > 0 && s.text[end - 1] == '\r') --len;
            // Moves to the next line, so repeated calls walk through the matches; at the end of
            // the text it rests on the last byte.
            s.position = (nl < 0 || nl == s.length - 1) ? s.length - 1 : nl + 1;
            if (line == nullptr || size == 0) return 0;
            copyOut(line, size, s.text + start, len);
            return len;
        }
        if (nl < 0) break;
        start = nl + 1;
    }
    return -1;
}
// Counts matching lines from the first line start at or after the position and does not move it.
int CStrParser::GetLineNumWithHead(const char* head) {
    Internal& s = *m_internal;
    if (head == nullptr) return -1;
    size_t n = std::strlen(head);
    int count = 0;
    for (int start = s.firstLineStart(); start >= 0 && start < s.length;) {
        int nl = s.find('\n', start);
        int end = nl < 0 ? s.length : nl;
        if (static_cast<size_t>(end - start) >= n && std::strncmp(s.text + start, head, n) == 0) ++count;
        if (nl < 0) break;
        start = nl + 1;
    }
    return count;
}

// Both bounds are inclusive, and from == to + 1 inserts without removing anything. Returns the
// length of the new text; the position is not adjusted.
int CStrParser::ReplaceInPlace(int from, int to, char* text) {
    Internal& s = *m_internal;
    if (from < 0 || to >= s.length || text == nullptr || from > to + 1) return -1;
    int newLen = static_cast<int>(std::strlen(text));
    int oldLen = to - from + 1;
    if (newLen <= oldLen) {
        std::memcpy(s.text + from, text, static_cast<size_t>(newLen));
        // The tail moves down and the freed bytes become zeros again. In "port=8080;" replacing 5
        // to 8 with "80" moves the one byte behind it and shortens the length from 10 to 8.
        if (newLen < oldLen) {
            std::memmove(s.text + from + newLen, s.text + to + 1, static_cast<size_t>(s.length - to - 1));
            s.length -= oldLen - newLen;
            std::memset(s.text + s.length, 0, static_cast<size_t>(oldLen - newLen));
        }
        return newLen;
    }
    int total = s.length - oldLen + newLen;
    // The 2 extra bytes are room for the line ending that may be added below.
    char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(total) + 2 + kPad));
    if (copy == nullptr) return -1;
    std::memcpy(copy, s.text, static_cast<size_t>(from));
    std::memcpy(copy + from, text, static_cast<size_t>(newLen));
    std::memcpy(copy + from + newLen, s.text + to + 1, static_cast<size_t>(s.length - to - 1));
    // Text that grows here ends in a newline afterwards: "a=1" with the 1 replaced by "22" becomes
    // "a=22\r\n", length 6. The shortening path above adds nothing.
    if (total == 0 || copy[total - 1] != '\n') {
        copy[total++] = '\r';
        copy[total++] = '\n';
    }
    std::memset(copy + total, 0, kPad);
    std::free(s.text);
    s.text = copy;
    s.length = total;
    return newLen;
}

namespace {
template <typename T>
int replaceNumber(CStrParser& p, int position, int end, const char* fmt, T value) {
    if (end < 0) return -1;
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, value);
    return p.ReplaceInPlace(position, end - 1, buf);
}
}  // namespace

// Replaces the whole number, with its sign and fraction, and leaves the position at its start.
int CStrParser::ReplaceInt64(long long v) { return replaceNumber(*this, m_internal->position, m_internal->numberEnd(m_internal->position), "%lld", v); }
int CStrParser::ReplaceInt32(int v) { return ReplaceInt64(v); }
int CStrParser::ReplaceInt16(short v) { return ReplaceInt64(v); }
int CStrParser::ReplaceUint64(unsigned long long v) { return replaceNumber(*this, m_internal->position, m_internal->numberEnd(m_internal->position), "%llu", v); }
int CStrParser::ReplaceUint32(unsigned v) { return ReplaceUint64(v); }
int CStrParser::ReplaceUint16(unsigned short v) { return ReplaceUint64(v); }
// The format writes six decimals, so 1.5 becomes "1.500000".
int CStrParser::ReplaceFloat(float v) { return replaceNumber(*this, m_internal->position, m_internal->numberEnd(m_internal->position), "%f", static_cast<double>(v)); }
int CStrParser::ReplaceDouble(double v) { return replaceNumber(*this, m_internal->position, m_internal->numberEnd(m_internal->position), "%lf", v); }
int CStrParser::ReplaceIpAddr(char* text) {
    Internal& s = *m_internal;
    if (text == nullptr) return -1;
    char found[128];
    if (s.scanIpAddr(found, sizeof found) < 0 || found[0] == '\0') return -1;
    int end = s.position + static_cast<int>(std::strlen(found));
    if (end > s.length) end = s.length;
    return ReplaceInPlace(s.position, end - 1, text);
}
// Overwrites up to n bytes without changing the text's length: n = 5 with "ab" writes "ab" and
// three spaces. A null text writes spaces only. The position ends behind the field.
int CStrParser::ReplaceLength(int n, char* text) {
    Internal& s = *m_internal;
    size_t tlen = text ? std::strlen(text) : 0;
    for (int i = 0; i < n && s.position < s.length; ++i, ++s.position)
        s.text[s.position] = static_cast<size_t>(i) < tlen ? text[i] : ' ';
    return s.position;
}
int CStrParser::Append(const char* text) {
    Internal& s = *m_internal;
    if (text == nullptr) return -1;
    size_t add = std::strlen(text);
    // The old buffer stays valid if this fails, so s.text is set only after the check. The text
    // must not point into this buffer, since realloc may move it before the copy. With nothing
    // attached, realloc of null simply allocates.
    char* grown = static_cast<char*>(std::realloc(s.text, static_cast<size_t>(s.length) + add + kPad));
    if (grown == nullptr) return -1;
    std::memcpy(grown + s.length, text, add);
    s.text = grown;
    s.length += static_cast<int>(add);
    // The added text has overwritten the old padding, so it is laid down again behind the new end.
    std::memset(s.text + s.length, 0, kPad);
    return s.length;
}

}  // namespace DudEzevorovu
}  // namespace Velkor

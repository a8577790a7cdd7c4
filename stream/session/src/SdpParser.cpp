/*
 * Converts session description text into an sdp_session and back. attach resets the session,
 * splits the text into lines and hands them to an SdpReader, which picks a handler by the line's
 * first letter. Lines before the first accepted m= line fill the session; later ones that may
 * belong to a stream fill the latest stream. Malformed lines do not stop the parse, and attach
 * reports no error for them. getStream composes the text again from the session into a string kept
 * in Internal, and assignment copies one parser to another by way of that text.
 */
#include "SdpInternal.h"
#include "StreamRuv/PrintLog.h"

#include "Infra/Time.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamRuv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A cursor over one line (its end excluded).
struct Line {
    // Held by reference, so the string must outlive the cursor.
    const std::string& s;
    size_t pos = 0;

    explicit Line(const std::string& text) : s(text) {}
    bool atEnd() const { return pos >= s.size(); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(s[pos]))
            ++pos;
    }
    // Characters up to one of the stop characters (or the end).
    std::string until(const char* stops)
    {
        // The stop character itself is not consumed; callers follow up with expect or separator,
        // which is how they tell a delimiter from the end of the line.
        const size_t from = pos;
        while (!atEnd() && std::strchr(stops, s[pos]) == nullptr)
            ++pos;
        return s.substr(from, pos - from);
    }
    std::string rest()
    {
        std::string r = s.substr(pos);
        pos = s.size();
        return r;
    }
    // Moves on only when the character matches, so it also serves to test for optional parts such
    // as "/count".
    bool expect(char c)
    {
        if (atEnd() || s[pos] != c)
            return false;
        ++pos;
        return true;
    }
    // "exactly one space, then white space"
    bool separator()
    {
        // The first character has to be a space: a tab there fails, while tabs after it are
        // skipped.
        if (!expect(' '))
            return false;
        skipBlanks();
        return true;
    }
    // Reads a decimal number at the cursor and moves past it only on success. Text after the
    // digits stays for the caller.
    template <class T>
    bool number(T& out, bool isSigned)
    {
        const char* begin = s.c_str() + pos;
        // strtoll and strtoull skip leading white space and accept a sign by themselves, so the
        // first character is checked here to keep "-5" out of unsigned fields and to leave blanks
        // to the callers.
        if (atEnd() || !(std::isdigit((unsigned char)*begin) || (isSigned && (*begin == '-' || *begin == '+'))))
            return false;
        char* end = nullptr;
        errno = 0;
        if (isSigned)
            out = T(std::strtoll(begin, &end, 10));
        else
            out = T(std::strtoull(begin, &end, 10));
        // Catches a lone sign, which passes the first check but has no digits behind it.
        if (end == begin)
            return false;
        pos += size_t(end - begin);
        return true;
    }
};

std::string cut(const std::string& s, size_t chars) { return s.size() > chars ? s.substr(0, chars) : s; }

// Finds "trackid=" in any letter case and reads the digits after it: "trackID=12/x" gives 12.
// Returns -1 if the mark is absent or no digit follows.
int trackIdOf(const std::string& value)
{
    std::string lower = value;
    for (char& c : lower)
        c = char(std::tolower((unsigned char)c));
    const size_t at = lower.find("trackid=");
    if (at == std::string::npos)
        return -1;
    // The lowered copy has the same length, so its offset also fits value; 8 is the length of
    // "trackid=".
    const char* p = value.c_str() + at + 8;
    if (!std::isdigit((unsigned char)*p))
        return -1;
    return int(std::strtol(p, nullptr, 10));
}

// The clock is cut to whole seconds before the offset is added, so sessions built within the same
// second get the same number.
uint64_t originTime() { return Infra::CTime::getCurrentMilliSecond() / 1000 + 2208988800ULL; }

} // namespace

// Fills the origin fields and the name, so that getStream can write complete o= and s= lines for a
// session that was never parsed or whose own lines were rejected.
sdp_session::sdp_session()
{
    std::strcpy(user, "-");
    session_id = session_version = originTime();
    std::strcpy(net_type, "IN");
    std::strcpy(addr_type, "IP4");
    std::strcpy(address, "0.0.0.0");
    std::strcpy(name, "-");
}

// For fields filled by the builder. A null source leaves an empty string when dst has room, and a
// source that is too long is logged but still copied up to size - 1 characters.
void sdpCopy(char* dst, const char* src, size_t size)
{
    if (dst == nullptr || src == nullptr || size == 0) {
        SRLOG(SRLOG_ERR, "sdp_Strncpy error: dest(%p), src(%p), max_len(%d)\n", (void*)dst, (const void*)src,
              int(size));
        if (dst != nullptr && size > 0)
            dst[0] = '\0';
        return;
    }
    const size_t len = std::strlen(src);
    if (len >= size)
        SRLOG(SRLOG_ERR, "src(%d) larger than max(%d)\n", int(len), int(size));
    std::snprintf(dst, size, "%s", src);
}

void sdpCopyQuiet(char* dst, const std::string& src, size_t size) { std::snprintf(dst, size, "%s", src.c_str()); }

// Walks to the element step by step, so the cost grows with the index. An index out of range gives
// null.
const sdp_media* CSdpParser::Internal::media(int index) const
{
    if (index < 0 || index >= int(session.media.size()))
        return nullptr;
    auto it = session.media.begin();
    std::advance(it, index);
    return &*it;
}

sdp_media* CSdpParser::Internal::media(int index)
{
    // Reuses the const lookup; dropping const is allowed here because this object is itself not
    // const.
    return const_cast<sdp_media*>(static_cast<const Internal*>(this)->media(index));
}

namespace {

// One parse pass; scope is the session until an m= line is accepted.
class SdpReader {
public:
    // Expects a freshly reset session: the handlers append to its lists, and i=, z= and k= keep
    // what is already there, so leftovers would mix with the new text.
    SdpReader(sdp_session& s) : m_s(s) {}

    void line(const std::string& raw)
    {
        Line l(raw);
        l.skipBlanks();
        if (l.atEnd())
            return;
        // After this the cursor stands behind the letter, and '=' must follow directly: "v =0" is
        // ignored, while blanks before the letter are allowed.
        const char type = l.s[l.pos++];
        if (!l.expect('='))
            return;
        switch (type) {
        case 'v': version(l); break;
        case 'o': origin(l); break;
        case 's': text(l, 31, [&](const std::string& v) { sdpCopyQuiet(m_s.name, v, sizeof(m_s.name)); }); break;
        case 'i': info(l); break;
        case 'u': text(l, 2047, [&](const std::string& v) { m_s.uri = v; }); break;
        case 'e': text(l, 2047, [&](const std::string& v) { m_s.emails.push_back(v); }); break;
        case 'p': text(l, 2047, [&](const std::string& v) { m_s.phones.push_back(v); }); break;
        case 'c': connection(l); break;
        case 'b': bandwidth(l); break;
        case 't': time(l); break;
        case 'z': zone(l); break;
        case 'k': key(l); break;
        case 'a': attribute(l); break;
        case 'm': media(l); break;
        // Letters without a handler, such as r=, are dropped without a log entry.
        default: break;
        }
    }

private:
    // Cuts the rest of the line to limit and stores it unless it is empty, so a bare "s=" keeps
    // the default name.
    template <class F>
    void text(Line& l, size_t limit, F store)
    {
        const std::string v = cut(l.rest(), limit);
        if (!v.empty())
            store(v);
    }

    void version(Line& l)
    {
        l.skipBlanks();
        int32_t v = 0;
        if (!l.number(v, true)) {
            SRLOG(SRLOG_ERR, "sdp_parse_version error\n");
            return;
        }
        m_s.version = v;
    }

    // The fields are read into locals and stored only once the whole line has been accepted. A
    // broken o= line therefore leaves the earlier origin intact instead of half replacing it.
    void origin(Line& l)
    {
        const std::string user = l.until(" ");
        uint64_t id = 0, version = 0;
        if (user.empty() || !l.separator() || !l.number(id, false) || !l.separator() || !l.number(version, false) ||
            !l.separator())
            return;
        // One space is allowed after the network type; a second one would make the address type
        // empty and reject the line. Extra blanks are accepted only before the address.
        const std::string net = l.until(" ");
        if (net.empty() || !l.expect(' '))
            return;
        const std::string addrType = l.until(" ");
        if (addrType.empty() || !l.expect(' '))
            return;
        l.skipBlanks();
        const std::string address = l.until(" \t");
        if (address.empty())
            return;
        sdpCopyQuiet(m_s.user, user, sizeof(m_s.user));
        m_s.session_id = id;
        m_s.session_version = version;
        sdpCopyQuiet(m_s.net_type, net, sizeof(m_s.net_type));
        sdpCopyQuiet(m_s.addr_type, addrType, sizeof(m_s.addr_type));
        sdpCopyQuiet(m_s.address, address, sizeof(m_s.address));
    }

    // The first non-empty i= line of a scope wins; later ones are ignored.
    void info(Line& l)
    {
        std::string& target = m_media ? m_media->information : m_s.information;
        const std::string v = cut(l.rest(), 2047);
        if (target.empty() && !v.empty())
            target = v;
    }

    // Accepts an address alone, address/ttl or address/ttl/count, and adds it to the current
    // stream or, before any stream, to the session.
    void connection(Line& l)
    {
        const std::string net = l.until(" ");
        if (net.empty() || !l.expect(' '))
            return;
        const std::string addrType = l.until(" ");
        if (addrType.empty())
            return;
        // The result is not checked: a line that ends after the address type is still stored, with
        // an empty address.
        l.expect(' ');
        sdp_conn c = {};
        sdpCopyQuiet(c.net_type, net, sizeof(c.net_type));
        sdpCopyQuiet(c.addr_type, addrType, sizeof(c.addr_type));
        if (l.s.find('/', l.pos) != std::string::npos) {
            const std::string address = l.until("/");
            if (address.empty() || !l.expect('/'))
                return;
            uint32_t ttl = 0;
            if (!l.number(ttl, false))
                return;
            // Only the low eight bits are kept, so 127 stays 127 and 300 becomes 44.
            c.ttl = uint8_t(ttl & 0xFF);
            // number tells composeConn which form was read: it stays 0 for an address without a
            // slash, and is 1 for a ttl without a count, so the ttl is written back only if it was
            // given.
            c.number = 1;
            if (l.expect('/')) {
                int32_t n = 0;
                c.number = l.number(n, true) ? n : 1;
            }
            sdpCopyQuiet(c.address, address, sizeof(c.address));
        } else {
            l.skipBlanks();
            sdpCopyQuiet(c.address, l.until(" \t"), sizeof(c.address));
        }
        (m_media ? m_media->connections : m_s.connections).push_back(c);
    }

    // Splits at the colon: "AS:512" gives type "AS" and value 512. Without a type, a colon or a
    // number the line is dropped.
    void bandwidth(Line& l)
    {
        const std::string type = l.until(":");
        uint64_t value = 0;
        if (type.empty() || !l.expect(':') || !l.number(value, false))
            return;
        sdp_bandwidth b = {};
        sdpCopyQuiet(b.type, type, sizeof(b.type));
        b.bandwidth = value;
        (m_media ? m_media->bandwidths : m_s.bandwidths).push_back(b);
    }

    void time(Line& l)
    {
        sdp_time t = {};
        l.skipBlanks();
        if (!l.number(t.start, false) || !l.separator() || !l.number(t.stop, false))
            return;
        m_s.times.push_back(t);
    }

    // Reads pairs of time and offset until one is incomplete or the line ends. "10 -1h 20 0"
    // stores (10, "-1h") and (20, "0"). Pairs read before a bad one are kept, and a later z= line
    // is ignored once a pair is stored.
    void zone(Line& l)
    {
        if (!m_s.zones.empty())
            return;
        l.skipBlanks();
        for (;;) {
            sdp_zone z = {};
            if (!l.number(z.time, false) || !l.separator())
                return;
            // Kept as text, since an offset can carry a sign and a unit letter.
            const std::string offset = l.until(" \t");
            if (offset.empty())
                return;
            sdpCopyQuiet(z.offset, offset, sizeof(z.offset));
            m_s.zones.push_back(z);
            l.skipBlanks();
        }
    }

    void key(Line& l)
    {
        sdp_key& target = m_media ? m_media->key : m_s.key;
        // A non-empty method marks the key as set, so the first k= line of a scope wins.
        if (target.method[0])
            return;
        const std::string method = l.until(": \t");
        if (method.empty())
            return;
        sdpCopyQuiet(target.method, method, sizeof(target.method));
        // A method without a colon has no key data: "prompt" stores an empty key, "clear:abc"
        // stores "abc".
        target.key = l.expect(':') ? cut(l.rest(), 2047) : std::string();
    }

    // Splits at the first colon only: "rtpmap:96 H264/90000" gives the name "rtpmap" and the value
    // "96 H264/90000". A flag such as "recvonly" gets an empty value.
    void attribute(Line& l)
    {
        const std::string name = l.until(": \r\n");
        if (name.empty())
            return;
        sdp_attr a = {};
        sdpCopyQuiet(a.name, name, sizeof(a.name));
        if (l.expect(':'))
            a.value = cut(l.rest(), 2047);
        // A stream's control value is also kept in its own fields for direct use. It still goes
        // into the attribute list, because composeAttributes writes only from there. A later
        // control line replaces the earlier fields.
        if (m_media && std::strcmp(a.name, "control") == 0) {
            m_media->control = a.value;
            m_media->track_id = trackIdOf(a.value);
        }
        (m_media ? m_media->attributes : m_s.attributes).push_back(a);
    }

    // Builds the stream in a local and adds it only if the whole line is accepted. "video 5004/2
    // RTP/AVP 96 97" gives port 5004, port_count 2 and the formats "96" and "97". After a rejected
    // line m_media is unchanged, so the lines that follow go to the previous scope.
    void media(Line& l)
    {
        sdp_media m;
        const std::string type = l.until(" ");
        if (type.empty() || !l.separator() || !l.number(m.port, false))
            return;
        if (l.expect('/')) {
            if (!l.number(m.port_count, true))
                return;
            // A zero or negative count is treated as 1, the value for which getStream leaves out
            // the "/count" part.
            if (m.port_count <= 0)
                m.port_count = 1;
        }
        if (!l.separator())
            return;
        const std::string protocol = l.until(" \t");
        if (protocol.empty() || !l.separator())
            return;
        while (!l.atEnd()) {
            const std::string format = cut(l.until(" \t"), 2047);
            if (format.empty())
                return;
            m.formats.push_back(format);
            // Each format that starts with a digit overwrites this, so the last one wins: "96 97"
            // leaves 97.
            if (std::isdigit((unsigned char)format[0]))
                m.payload_type = int32_t(std::strtol(format.c_str(), nullptr, 10));
            // More text after a format needs a proper separator with something behind it, so a
            // trailing blank rejects the whole line.
            if (!l.atEnd() && (!l.separator() || l.atEnd()))
                return;
        }
        if (m.formats.empty())
            return;
        sdpCopyQuiet(m.media_type, type, sizeof(m.media_type));
        sdpCopyQuiet(m.protocol, protocol, sizeof(m.protocol));
        m_s.media.push_back(m);
        // Points at the stored copy, since the local m ends with this call.
        m_media = &m_s.media.back();
    }

    sdp_session& m_s;
    // Null means session scope; the handlers choose their target by this pointer.
    sdp_media* m_media = nullptr;
};

// Lets the compiler check the arguments against the format string, which is argument 2, with the
// values starting at 3.
void appendLine(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void appendLine(std::string& out, const char* fmt, ...)
{
    // A formatted line is cut at 2049 characters; the line ending is added afterwards, so even a
    // cut line stays terminated.
    char line[2050];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(line, sizeof(line), fmt, args);
    va_end(args);
    out += line;
    out += "\r\n";
}

// Writes only the parts that number says are present. For IP4, 0 gives the address alone, 1 adds
// the ttl, and 2 or more adds ttl and count.
void composeConn(std::string& out, const sdp_conn& c)
{
    if (strcasecmp(c.addr_type, "IP4") == 0) {
        if (c.number >= 2)
            appendLine(out, "c=%s %s %s/%d/%d", c.net_type, c.addr_type, c.address, c.ttl, c.number);
        else if (c.number == 1)
            appendLine(out, "c=%s %s %s/%d", c.net_type, c.addr_type, c.address, c.ttl);
        else
            appendLine(out, "c=%s %s %s", c.net_type, c.addr_type, c.address);
    } else if (strcasecmp(c.addr_type, "IP6") == 0 && c.number >= 2) {
        // IP6 multicast has no ttl in this line, so the number after the slash is the address
        // count.
        appendLine(out, "c=%s %s %s/%d", c.net_type, c.addr_type, c.address, c.number);
    } else {
        appendLine(out, "c=%s %s %s", c.net_type, c.addr_type, c.address);
    }
}

void composeAttributes(std::string& out, const std::list<sdp_attr>& attrs)
{
    for (const sdp_attr& a : attrs) {
        // An empty value is written without a colon, so "a=name:" comes back as "a=name".
        if (a.value.empty())
            appendLine(out, "a=%s", a.name);
        else
            appendLine(out, "a=%s:%s", a.name, a.value.c_str());
    }
}

void composeKey(std::string& out, const sdp_key& k)
{
    // An empty method means that no key was set.
    if (!k.method[0])
        return;
    if (k.key.empty())
        appendLine(out, "k=%s", k.method);
    else
        appendLine(out, "k=%s:%s", k.method, k.key.c_str());
}

void composeBandwidths(std::string& out, const std::list<sdp_bandwidth>& list)
{
    for (const sdp_bandwidth& b : list)
        appendLine(out, "b=%s%c%" PRIu64, b.type, ':', b.bandwidth);
}

} // namespace

// The parser owns Internal through a raw pointer, freed in the destructor.
CSdpParser::CSdpParser() : m_internal(new Internal) {}
CSdpParser::~CSdpParser() { delete m_internal; }

// The reference stays bound to the same object, but its contents are replaced by the next attach
// or assignment.
const sdp_session& CSdpParser::session() const { return m_internal->session; }

// Replaces the session with one read from text; null leaves a default session. The return value is
// 0 in either case, so it says nothing about rejected lines.
int CSdpParser::attach(const char* text)
{
    m_internal->session = sdp_session();
    m_internal->attached.clear();
    if (text == nullptr)
        return 0;
    m_internal->attached = text;
    // The added line ending lets the loop, which only handles text up to a '\n', also reach a last
    // line without one. The stored attached text stays as given.
    const std::string copy = m_internal->attached + "\r\n";
    SdpReader reader(m_internal->session);
    size_t from = 0;
    for (size_t lf = copy.find('\n'); lf != std::string::npos; lf = copy.find('\n', from)) {
        std::string line = copy.substr(from, lf - from);
        // Cuts at the first '\r', so "\r\n" and plain "\n" endings give the same line.
        const size_t cr = line.find('\r');
        if (cr != std::string::npos)
            line.resize(cr);
        reader.line(line);
        from = lf + 1;
    }
    return 0;
}

// Copies by composing the other session and parsing the result, so only what getStream writes and
// attach accepts is carried over. The parameter is not const because getStream rewrites the other
// parser's text buffer.
CSdpParser& CSdpParser::operator=(CSdpParser& other)
{
    // Without this check the session would be reset before its own text is composed, and its
    // contents lost.
    if (this == &other)
        return *this;
    m_internal->session = sdp_session();
    const std::string text = other.getStream();
    attach(text.c_str());
    return *this;
}

// Composes the description in a fixed line order, session first, then each stream. The returned
// pointer belongs to this parser and holds only until the next getStream call or its destruction,
// so callers must copy the text to keep it.
const char* CSdpParser::getStream()
{
    const sdp_session& s = m_internal->session;
    std::string& out = m_internal->text;
    out.clear();
    appendLine(out, "v=%d", s.version);
    appendLine(out, "o=%s %" PRIu64 " %" PRIu64 " %s %s %s", s.user, s.session_id, s.session_version, s.net_type,
               s.addr_type, s.address);
    if (s.name[0])
        appendLine(out, "s=%s", s.name);
    if (!s.information.empty())
        appendLine(out, "i=%s", s.information.c_str());
    if (!s.uri.empty())
        appendLine(out, "u=%s", s.uri.c_str());
    for (const std::string& e : s.emails)
        appendLine(out, "e=%s", e.c_str());
    for (const std::string& p : s.phones)
        appendLine(out, "p=%s", p.c_str());
    // A default is written when the session has no connection, even if its streams have their own.
    // Parsing the text again therefore yields one session connection more than before; the default
    // t= line below works the same way.
    if (s.connections.empty())
        appendLine(out, "c=IN IP4 0.0.0.0");
    for (const sdp_conn& c : s.connections)
        composeConn(out, c);
    composeBandwidths(out, s.bandwidths);
    if (s.times.empty())
        appendLine(out, "t=0 0");
    for (const sdp_time& t : s.times)
        appendLine(out, "t=%" PRIu64 " %" PRIu64, t.start, t.stop);
    if (!s.zones.empty()) {
        std::string z = "z=";
        char pair[64];
        for (const sdp_zone& zone : s.zones) {
            // A size of 2 means that z holds only "z=", so the first pair gets no leading space:
            // "z=10 -1h 20 0".
            std::snprintf(pair, sizeof(pair), "%s%" PRIu64 " %s", z.size() > 2 ? " " : "", zone.time, zone.offset);
            z += pair;
        }
        appendLine(out, "%s", z.c_str());
    }
    composeKey(out, s.key);
    composeAttributes(out, s.attributes);
    for (const sdp_media& m : s.media) {
        std::string line;
        char head[128];
        // The count is left out when it is 1, so a plain port is written as a plain port.
        if (m.port_count == 1)
            std::snprintf(head, sizeof(head), "m=%s %u %s", m.media_type, m.port, m.protocol);
        else
            std::snprintf(head, sizeof(head), "m=%s %u/%d %s", m.media_type, m.port, m.port_count, m.protocol);
        line = head;
        for (const std::string& f : m.formats)
            line += " " + f;
        // Passed as an argument rather than as the format, so a percent sign in a format name
        // stays literal.
        appendLine(out, "%s", line.c_str());
        if (!m.information.empty())
            appendLine(out, "i=%s", m.information.c_str());
        for (const sdp_conn& c : m.connections)
            composeConn(out, c);
        composeBandwidths(out, m.bandwidths);
        composeAttributes(out, m.attributes);
        composeKey(out, m.key);
    }
    return out.c_str();
}

} // namespace StreamRuv
} // namespace Velkor

#include "ParserCreator.h"

#include "FileParseBase.h"
#include "SPConvert.h"
#include "formats/HikHeaders.h"
#include "formats/AVIStream.h"
#include "formats/FLVFile.h"
#include "formats/FlvStream.h"
#include "formats/MKVFile.h"
#include "formats/MP4File.h"
#include "formats/RMStream.h"
#include "formats/VOBStream.h"
#include "formats/WavStream.h"
#include "formats/QXAVFile.h"
#include "formats/QXAVStream.h"
#include "es/RawFiles.h"
#include "es/RawH264Stream.h"
#include "es/RawStreams.h"
#include "formats/PSStream.h"
#include "formats/HikPrivateStream.h"
#include "formats/HikPsStream.h"
#include "formats/PacketStreams.h"
#include "formats/WrapStreams.h"
#include "formats/ASFFile.h"
#include "formats/IfvFile.h"
#include "formats/QXOldStream.h"
#include "formats/VendorFrameStreams.h"
#include "formats/QXPSStream.h"
#include "formats/RTPStream.h"
#include "formats/TSStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace Velkor {
namespace StreamParser {

namespace {

constexpr uint32_t Tag(char a, char b, char c, char d)
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8) | static_cast<unsigned char>(d);
}

bool IsStartCodeOf(uint32_t v, unsigned low, unsigned high)
{
    return (v >> 8) == 0x000001 && (v & 0xFF) >= low && (v & 0xFF) <= high;
}

bool IsNewFrameCode(uint32_t v) { return v == 0x000001F0 || IsStartCodeOf(v, 0xFA, 0xFD); }

const int kRawWindowThreshold = 4095;
const size_t kMaxStartCodes = 1u << 16;
// How far past a position its checks may ask for bytes. A check that needs
// bytes not yet pushed within this reach waits for them; beyond it, the
// check fails, so a length field that points far away never stalls the scan.
const int64_t kMaxLookahead = 256 * 1024;

} // namespace

const unsigned char* CParserCreator::Peek(CLogicData* w, int64_t p, int length)
{
    if (p >= 0 && p + length <= m_size)
        return w->GetData(static_cast<int>(p), length);
    Within(p + length - 1);
    return nullptr;
}

bool CParserCreator::Within(int64_t q)
{
    if (q >= 0 && q < m_size)
        return true;
    if (q >= m_size && !m_atEnd && q < m_judged + kMaxLookahead)
        m_short = true;
    return false;
}

uint32_t CParserCreator::BE32At(CLogicData* w, int64_t p)
{
    const unsigned char* d = Peek(w, p, 4);
    return d ? ReadBE32(d) : 0xFFFFFFFF;
}

bool CParserCreator::Has4(CLogicData* w, int64_t p) { return Peek(w, p, 4) != nullptr; }

// The window drops what was judged at each push, so its first byte is the
// stream's first only until then: a head that only a stream starts with is
// looked for at the stream's start, however the bytes were pushed.
bool CParserCreator::AtStreamStart(int64_t p) const { return m_position - m_judged + p == 0; }

void CParserCreator::Restart()
{
    *this = CParserCreator();
}

int CParserCreator::GetAnalyType(CLogicData* window, bool atEnd)
{
    if (!window)
        return 0;
    m_size = window->Size();
    m_atEnd = atEnd;
    if (!m_headKnown && m_judged <= 0 && m_size >= 4) {
        m_head = ReadBE32(window->GetData(0, 4));
        m_headKnown = true;
    }
    const int answer = JudgeNewPositions(window);
    if (answer == 0 && m_judged > 0) {
        // Positions before the next one to judge are never looked at again.
        window->SetCurParseIndex(static_cast<int>(m_judged));
        m_judged = 0;
    } else if (answer == 0 && m_size > 0) {
        window->SetCurParseIndex(0);
    }
    return answer;
}

int CParserCreator::JudgeNewPositions(CLogicData* window)
{
    // Each position is judged once, in stream order, and only when every
    // byte its checks look at has arrived (or the stream has ended), so the
    // answer and the counters depend on the bytes alone, never on how they
    // were split into pushes.
    while (m_judged + 3 < m_size) {
        const int64_t p = m_judged;
        uint32_t value = 0;
        for (int64_t k = p; k < p + 4; ++k)
            value = (value << 8) | (k < 0 ? 0xFF : window->GetByte(static_cast<int>(k)));
        const Counters saved = m_counts;
        const size_t codes = m_startCodes.size();
        m_short = false;
        const int answer = JudeType(window, value, static_cast<int>(p));
        if (answer != 0)
            return answer;
        if (m_short) {
            m_counts = saved;
            m_startCodes.resize(codes);
            return 0;
        }
        ++m_judged;
        ++m_position;
        // The start-code statistics decide at fixed points of the stream.
        if (m_position > 0 && m_position % (kRawWindowThreshold + 1) == 0) {
            if (const int raw = AnalyzerNalType(m_startCodes))
                return raw;
        }
    }
    // At the end of the stream its start codes are all there are: a stream
    // shorter than the statistics' first point (a raw file of a few
    // pictures) is judged by them as it stands.
    return m_atEnd ? AnalyzerNalType(m_startCodes) : 0;
}

int CParserCreator::JudeType(CLogicData* w, uint32_t value, int p)
{
    const int answer = ReJudgeType(w, value, p);
    // The list only feeds the raw-stream statistics, which decide within far
    // fewer codes; it is capped so endless undecided input cannot grow it.
    if (answer == 0 && (value >> 8) == 0x000001 && m_startCodes.size() < kMaxStartCodes)
        m_startCodes.push_back(static_cast<unsigned char>(value & 0xFF));
    return answer;
}

int CParserCreator::ReJudgeType(CLogicData* w, uint32_t v, int p)
{
    // 1-3: RIFF containers, and QXAV headers
    if (v == Tag('R', 'I', 'F', 'F')) {
        int answer = 0;
        checkRIFF(w, p, answer);
        return answer;
    }
    if (v == Tag('V', 'A', 'V', 'U') && AtStreamStart(p))
        return SP_STREAM_TYPE_QXAV;
    if (v == Tag('q', 'x', 'a', 'v') || v == Tag('Q', 'X', 'A', 'V')) {
        if (CQXAVStream::CheckStdFrameHead(Peek(w, p, CQXAVStream::kHeaderSize)))
            return SP_STREAM_TYPE_QXAV;
        return TailRules(w, v, p);
    }
    // 4: the maker's older formats
    if (checkNew(w, v, p) || checkNewEx(w, v, p) || checkNewEx1(w, v, p) || checkQXPT(w, v, p))
        return SP_STREAM_TYPE_QXOLD;
    if (v == 0x000001F0) {
        if (!checkAudio(w, p))
            return 0;
        return m_counts.oldAudio++ > 10 ? SP_STREAM_TYPE_QXOLD : 0;
    }
    if (v == Tag('S', 'S', 'A', 'V'))
        return cheackSSAV(w, p) ? 149 : 0;
    if (v == 0x000001F2)
        return m_counts.f2++ > 4 ? SP_STREAM_TYPE_QXOLD : 0;
    if (v == 0x000001BA || v == 0x000001BB || IsStartCodeOf(v, 0xBC, 0xFF)) {
        if (checkPS(w, p) == 7)
            return 7;
        return TailRules(w, v, p);
    }
    if (v == Tag('m', 'd', 'a', 't') || v == Tag('m', 'o', 'o', 'v') || v == Tag('f', 't', 'y', 'p')) {
        if (m_counts.mp4++ > 0)
            return 15;
        return TailRules(w, v, p);
    }
    if (v == 0xA1DCAB8C)
        return checkASF(w, p) ? 9 : 0;
    if (v == 0x1A45DFA3 && AtStreamStart(p))
        return 19;
    if (v == Tag('4', 'H', 'K', 'H') && AtStreamStart(p))
        return 144;
    if ((v >> 8) == 0x464C56 && AtStreamStart(p))
        return 18;
    if (v == Tag('N', 'W', 'J', 'K')) {
        const unsigned char* d = Peek(w, p, 16);
        return (d && (d[11] == 0x10 || d[11] == 0x40 || d[11] == 0x62)) ? 147 : 0;
    }
    if ((v >> 24) == 0x47) {
        if (checkTS(w, p))
            return 12;
        return TailRules(w, v, p);
    }
    if (v == 0x57130000)
        return m_counts.h3c++ > 4 ? 135 : 0;
    if (v == Tag('z', 'l', 'a', 'v') || v == Tag('Z', 'I', 'R', 'U')) {
        if (CQXAVStream::CheckStdFrameHead(Peek(w, p, CQXAVStream::kHeaderSize)))
            return SP_STREAM_TYPE_ZIRU;
        return TailRules(w, v, p);
    }
    if (v == Tag('H', 'H', 'D', 'V') && AtStreamStart(p))
        return 130;
    if (v == Tag('L', 'V', 'F', 'F') || v == Tag('l', 'v', 'f', ' ')) {
        if (m_counts.lvff++ > 0)
            return 134;
        return TailRules(w, v, p);
    }
    if (v == Tag('S', 'T', 'A', 'R')) {
        m_counts.star += 5;
        return m_counts.star > 10 ? 146 : 0;
    }
    if (v == 0x55AAAA55)
        return m_counts.dali++ > 4 ? 133 : 0;
    if (v == Tag('p', 'u', '8', '0')) {
        m_counts.pu8000 += 5;
        return m_counts.pu8000 > 10 ? 138 : 0;
    }
    if (v == 0x0000010B || v == 0x0000010E) {
        const unsigned char* d = Peek(w, p, 44);
        if (d && ReadLE32(d + 12) == 0x06070809 && ReadLE32(d + 40) == 0x0A0B0C0D)
            return 130;
        return TailRules(w, v, p);
    }
    if (v == Tag('D', 'A', 'L', 'I'))
        return checkDali(w, p) ? 133 : 0;
    if (v == Tag('F', 'G', 'G', 'F')) {
        m_counts.star += 5;
        return m_counts.star >= 10 ? 146 : 0;
    }
    if (v == 0x01000000)
        return checkPU8000(w, p) ? 138 : HikGroupRule(w, p);
    if ((v >> 8) == 0x4A5653) {
        if (m_counts.jvs++ > 4)
            return 142;
        return TailRules(w, v, p);
    }
    if (v == 0x000D5354)
        return checkSANLI(w, p) ? 143 : 0;
    if (v == 0x11D2D3AB)
        return checkIFV(w, p) ? 140 : 0;
    if (v == Tag('L', 'A', 'U', 'N'))
        return checkLC(w, p) ? 131 : 0;
    if (v == Tag('M', 'D', 'V', 'R'))
        return checkMDVRX(w, p) ? 137 : 22;
    if (checkRM(w, v, p))
        return 30;
    return TailRules(w, v, p);
}

int CParserCreator::TailRules(CLogicData* w, uint32_t v, int p)
{
    if (v == 0x10000902 || v == 0x90000902) {
        if (m_counts.dvr++ > 3)
            return 139;
    }
    if (v == Tag('I', 'M', 'K', 'H')) {
        const unsigned char* d = Peek(w, p, 40);
        if (!d)
            return 0;
        switch (ReadLE16(d + 8)) {
        case 1: return 144;
        case 2: return 145;
        case 5: return 15;
        case 6: return 9;
        case 0: {
            const uint16_t sub = ReadLE16(d + 10);
            return sub == 0x0100 ? 22 : sub == 3 ? 21 : 0;
        }
        default: return 0;
        }
    }
    if (v == 0x01000000)
        return HikGroupRule(w, p);
    if (v == 0x00000002)
        return checkTDWY(w, p) ? 132 : 0;
    if (v == Tag('K', 'A', 'E', 'R') && AtStreamStart(p))
        return 148;
    return 0;
}

int CParserCreator::HikGroupRule(CLogicData* w, int p)
{
    const unsigned char* group = Peek(w, p, 48);
    const unsigned char* block = group ? Peek(w, p + 48, 20) : nullptr;
    if (!group || !block)
        return 0;
    unsigned int width = 0;
    unsigned int height = 0;
    if (!IsHikGroupHeader(group, width, height, 0))
        return 0;
    return IsHikBlockHeader(block, width, height) ? 144 : 0;
}

bool CParserCreator::checkRIFF(CLogicData* w, int p, int& answer)
{
    const uint32_t form = BE32At(w, p + 8);
    answer = form == Tag('A', 'V', 'I', ' ') ? 14 : form == Tag('W', 'A', 'V', 'E') ? 17 : 0;
    return answer != 0;
}

bool CParserCreator::checkASF(CLogicData* w, int p)
{
    static const unsigned char id[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                         0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    const unsigned char* d = Peek(w, p, 16);
    return d && std::memcmp(d, id, 16) == 0;
}

bool CParserCreator::checkIFV(CLogicData* w, int p)
{
    static const unsigned char id[16] = {0x11, 0xD2, 0xD3, 0xAB, 0xBA, 0xA9, 0xCF, 0x11,
                                         0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    const unsigned char* d = Peek(w, p, 16);
    return d && std::memcmp(d, id, 16) == 0;
}

bool CParserCreator::checkRM(CLogicData* w, uint32_t v, int p)
{
    auto isChunk = [](uint32_t t) {
        return t == Tag('.', 'R', 'M', 'F') || t == Tag('C', 'O', 'N', 'T') || t == Tag('D', 'A', 'T', 'A') ||
               t == Tag('I', 'N', 'D', 'X') || t == Tag('P', 'R', 'O', 'P') || t == Tag('M', 'D', 'P', 'R');
    };
    if (p < 0 || !isChunk(v))
        return false;
    const unsigned char* d = Peek(w, p, 10);
    if (!d)
        return false;
    const int64_t next = static_cast<int64_t>(p) + ReadBE32(d + 4);
    if (next > 0x7FFFFFFF)
        return false;
    const unsigned char* n = Peek(w, next, 10);
    return n && isChunk(ReadBE32(n));
}

bool CParserCreator::checkTS(CLogicData* w, int p)
{
    for (int64_t q = static_cast<int64_t>(p) + 188; Within(q) && q < m_judged + kMaxLookahead; q += 188) {
        if (q < 0)
            continue;
        if (w->GetByte(static_cast<int>(q)) != 0x47) {
            m_counts.ts = 0;
            return false;
        }
        if (m_counts.ts++ > 8)
            return true;
    }
    return false;
}

int CParserCreator::PsFind(int group)
{
    int root = group;
    while (m_psGroups[root].parent != root)
        root = m_psGroups[root].parent;
    while (m_psGroups[group].parent != root) {
        const int up = m_psGroups[group].parent;
        m_psGroups[group].parent = root;
        group = up;
    }
    return root;
}

int CParserCreator::PsMember(int64_t unit) const
{
    const int64_t i = unit - m_psMemberBase;
    return i >= 0 && i < static_cast<int64_t>(m_psMembers.size()) ? m_psMembers[static_cast<size_t>(i)] : -1;
}

void CParserCreator::PsRecord(int64_t unit, int& group)
{
    if (group < 0) {
        group = static_cast<int>(m_psGroups.size());
        m_psGroups.push_back({group, 0, 0, -1});
    }
    if (m_psMembers.empty())
        m_psMemberBase = unit;
    const int64_t i = unit - m_psMemberBase;
    if (i < 0)
        return;
    if (i >= static_cast<int64_t>(m_psMembers.size()))
        m_psMembers.resize(static_cast<size_t>(i) + 1, -1);
    m_psMembers[static_cast<size_t>(i)] = group;
}

void CParserCreator::PsIndexCodes(CLogicData* w, int64_t base)
{
    if (m_psIndexed < base) {
        // The bytes in between were judged without a scan and are gone.
        m_psCodes.clear();
        m_psCodeFront = 0;
        m_psIndexed = base;
        m_psRoll = 0xFFFFFFFF;
    }
    // A scan takes no step at a code that ends at its reach or past it.
    const int64_t end = base + std::min<int64_t>(m_size, m_judged + kMaxLookahead);
    for (; m_psIndexed < end; ++m_psIndexed) {
        m_psRoll = (m_psRoll << 8) | w->GetByte(static_cast<int>(m_psIndexed - base));
        if ((m_psRoll >> 8) == 0x000001 && (m_psRoll & 0xFF) >= 0xBA)
            m_psCodes.push_back(m_psIndexed - 3);
    }
}

int64_t CParserCreator::PsNextCode(int64_t at)
{
    auto it = std::lower_bound(m_psCodes.begin() + static_cast<std::ptrdiff_t>(m_psCodeFront), m_psCodes.end(), at);
    return it == m_psCodes.end() ? -1 : *it;
}

void CParserCreator::PsPrune()
{
    // Scans start at the position judged and go forward: what lies before
    // it is never asked for again.
    while (m_psCodeFront < m_psCodes.size() && m_psCodes[m_psCodeFront] < m_position)
        ++m_psCodeFront;
    if (m_psCodeFront > 4096 && m_psCodeFront * 2 > m_psCodes.size()) {
        m_psCodes.erase(m_psCodes.begin(), m_psCodes.begin() + static_cast<std::ptrdiff_t>(m_psCodeFront));
        m_psCodeFront = 0;
    }
    if (m_position - m_psMemberBase > kMaxLookahead) {
        const int64_t drop = std::min<int64_t>(m_position - m_psMemberBase, static_cast<int64_t>(m_psMembers.size()));
        m_psMembers.erase(m_psMembers.begin(), m_psMembers.begin() + static_cast<std::ptrdiff_t>(drop));
        m_psMemberBase = m_position;
    }
    if (m_psGroups.size() < m_psGroupLimit)
        return;
    // Keeps the groups a unit or the waiting scan still names.
    std::vector<int32_t> renamed(m_psGroups.size(), -1);
    std::vector<PsGroup> kept;
    auto keep = [&](int group) {
        const int root = PsFind(group);
        if (renamed[root] < 0) {
            renamed[root] = static_cast<int32_t>(kept.size());
            kept.push_back(m_psGroups[root]);
            kept.back().parent = renamed[root];
        }
        return renamed[root];
    };
    for (int32_t& member : m_psMembers)
        if (member >= 0)
            member = keep(member);
    if (m_psScan.group >= 0)
        m_psScan.group = keep(m_psScan.group);
    m_psGroups.swap(kept);
    m_psGroupLimit = 2 * m_psGroups.size() + m_psMembers.size() / 4 + 4096;
}

int CParserCreator::checkPS(CLogicData* w, int p)
{
    auto byteAt = [w](int64_t q) { return w->GetByte(static_cast<int>(q)); };
    const int64_t base = m_position - m_judged; // the stream position of the window's first byte
    const int64_t reach = m_judged + kMaxLookahead;
    PsPrune();
    PsIndexCodes(w, base);
    // The scan reads byte q next; a start code counts when it begins at or
    // after `from` (where the scan went by a unit's length) and all its
    // bytes were read.
    int64_t q = p < 0 ? 0 : p;
    int64_t from = q;
    int64_t entry = -1; // a system header's stream entry to go on from
    int group = -1;     // the memo group of this scan's steps so far
    // The scan of a position that waited for bytes goes on from the unit it
    // stopped at: every step before it read bytes that were there, so it
    // would take the same way again, and each byte is read a bounded number
    // of times however the stream is cut into pushes.
    if (m_psScan.position == m_position && p == m_judged) {
        q = m_psScan.q - base;
        from = m_psScan.from - base;
        entry = m_psScan.entry < 0 ? -1 : m_psScan.entry - base;
        m_counts.ps = m_psScan.ps;
        group = m_psScan.group < 0 ? -1 : PsFind(m_psScan.group);
    }
    const bool shortBefore = m_short;
    m_short = false;
    // Where this scan's group goes on from: the step at q is still to take.
    auto seal = [&](int64_t at, int64_t atEntry = -1) {
        if (group >= 0)
            m_psGroups[group] = {group, at + base, from + base, atEntry < 0 ? -1 : atEntry + base};
    };
    // Stops the scan where it met a byte not pushed yet, to go on from
    // there once it has come.
    auto waitAt = [&](int64_t at, int64_t stoppedEntry = -1) {
        seal(at, stoppedEntry);
        m_psScan.position = m_position;
        m_psScan.q = at + base;
        m_psScan.from = from + base;
        m_psScan.entry = stoppedEntry < 0 ? -1 : stoppedEntry + base;
        m_psScan.ps = m_counts.ps;
        m_psScan.group = group;
        return 0;
    };
    auto done = [&](int answer) {
        m_short = m_short || shortBefore;
        return answer;
    };
    for (;;) {
        if (q >= reach) {
            seal(q);
            return done(0);
        }
        // The bytes up to the next start code are read one by one and hold
        // none: the scan stops at the reach, at the last byte pushed, or at
        // that code's last byte, whichever comes first.
        const int64_t code = PsNextCode(std::max(from, q - 3) + base);
        const int64_t last = code < 0 ? INT64_MAX : code - base + 3;
        if (reach <= m_size && reach <= last) {
            seal(reach);
            return done(0);
        }
        if (m_size <= last) {
            q = std::max(q, static_cast<int64_t>(m_size));
            Within(q);
            seal(q);
            return m_short ? waitAt(q) : done(0);
        }
        q = last;
        if (const int member = PsMember(q + base); member >= 0) {
            // A scan came this way before: go on from where it stopped.
            const int root = PsFind(member);
            if (group >= 0 && group != root)
                m_psGroups[group].parent = root;
            group = root;
            const PsGroup& g = m_psGroups[root];
            q = g.q - base;
            from = g.from - base;
            entry = g.entry < 0 ? -1 : g.entry - base;
            continue;
        }
        const unsigned kind = byteAt(q);
        int64_t next = -1;
        if (kind == 0xBA && Within(q + 10)) {
            // An MPEG-1 pack ('0010' after the code) is 12 bytes long.
            next = (byteAt(q + 1) & 0xF0) == 0x20 ? q + 9 : q + 11 + (byteAt(q + 10) & 0x07);
        } else if (kind == 0xBB && Within(q + 9)) {
            int64_t j = entry > q ? entry : q + 9;
            entry = -1;
            while (Within(j) && (byteAt(j) & 0x80))
                j += 3;
            if (!Within(j)) {
                if (m_short)
                    return waitAt(q, j);
                seal(q, j);
                return done(0);
            }
            next = j;
        } else if (kind >= 0xBC && Within(q + 2)) {
            next = q + 3 + ((byteAt(q + 1) << 8) | byteAt(q + 2));
        } else {
            if (m_short)
                return waitAt(q);
            // A later scan, reaching farther, may find the bytes it lacked.
            seal(q);
            group = -1;
            ++q;
            continue;
        }
        if (!Has4(w, next)) {
            if (m_short)
                return waitAt(q);
            seal(q);
            return done(0);
        }
        const uint32_t unit = BE32At(w, next);
        if (unit == 0x000001BA || unit == 0x000001BB || IsStartCodeOf(unit, 0xBC, 0xFF)) {
            // Each scan that comes here counts this unit for itself.
            seal(q);
            group = -1;
            if (m_counts.ps++ > 0)
                return done(7);
        } else {
            PsRecord(q + base, group);
        }
        q = next;
        from = next;
    }
}

bool CParserCreator::checkAudio(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p, 8);
    if (!d)
        return false;
    const int length = ReadLE16(d + 6);
    if (BE32At(w, p + 8 + length) == 0x000001F0)
        return true;
    return IsNewFrameCode(BE32At(w, p + 16 + length));
}

bool CParserCreator::checkNewVariant(CLogicData* w, uint32_t v, int p, int variant)
{
    if (!IsStartCodeOf(v, 0xFA, 0xFD)) {
        // Any other value: the stream's own first four bytes decide.
        if (!m_headKnown)
            m_short = !m_atEnd;
        return m_headKnown && IsNewFrameCode(m_head);
    }
    const bool shortKind = (v == 0x000001FA || v == 0x000001FC);
    int header = 0;
    int lengthAt = 0;
    switch (variant) {
    case 0: header = shortKind ? 8 : 16; break;
    case 1: header = shortKind ? 16 : 8; break;
    default: header = shortKind ? 12 : 20; break;
    }
    lengthAt = (variant == 2) ? (shortKind ? 4 : 12) : (header == 8 ? 4 : 12);
    const unsigned char* d = Peek(w, p, header);
    if (!d)
        return false;
    const int payload = static_cast<int>(ReadLE32(d + lengthAt) & 0xFFFFFF);
    const unsigned char* body = Peek(w, p + header, 4);
    if (!body)
        return false;
    const uint32_t b = ReadBE32(body);
    if (!((b >> 8) == 0x000001 || b == 0 || b == 1))
        return false;
    return IsNewFrameCode(BE32At(w, p + header + payload));
}

bool CParserCreator::checkQXPT(CLogicData* w, uint32_t v, int p)
{
    if (v != Tag('Q', 'X', 'P', 'T'))
        return false;
    if (m_counts.qxpt++ > 1)
        return true;
    const unsigned char* d = Peek(w, p, 8);
    if (!d)
        return false;
    const int64_t next = static_cast<int64_t>(p) + 8 + ReadLE32(d + 4);
    return next <= 0x7FFFFFFF && BE32At(w, next) == Tag('Q', 'X', 'P', 'T') &&
           Has4(w, next);
}

bool CParserCreator::cheackSSAV(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p, 25);
    if (!d)
        return false;
    const int64_t next = static_cast<int64_t>(p) + 25 + ReadLE32(d + 21);
    return next <= 0x7FFFFFFF && Has4(w, next) &&
           BE32At(w, next) == Tag('S', 'S', 'A', 'V');
}

bool CParserCreator::checkDali(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p, 7);
    return d && (std::memcmp(d, "DALI264", 7) == 0 || std::memcmp(d, "DALIMP4", 7) == 0);
}

bool CParserCreator::checkSANLI(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p + 4, 4);
    if (!d)
        return false;
    const int64_t next = static_cast<int64_t>(p) + 32 + ReadLE32(d);
    return next <= 0x7FFFFFFF && Has4(w, next) && BE32At(w, next) == 0x000D5354;
}

bool CParserCreator::checkLC(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p, 60);
    return d && std::memcmp(d, "LAUNCHDIGITAL", 13) == 0;
}

bool CParserCreator::checkTDWY(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p, 32);
    if (!d)
        return false;
    const int64_t next = static_cast<int64_t>(p) + 32 + ReadLE32(d + 20);
    if (next > 0x7FFFFFFF || !Has4(w, next))
        return false;
    const uint32_t value = BE32At(w, next);
    return value == 2 || value == 0x11600 || value == 0x1A000;
}

bool CParserCreator::checkMDVRX(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p + 4, 1);
    return d && *d == 'X';
}

bool CParserCreator::checkPU8000(CLogicData* w, int p)
{
    const unsigned char* d = Peek(w, p, 24);
    if (!d || ReadLE32(d) != 1 || ReadLE32(d + 4) != 1)
        return false;
    const int64_t next = static_cast<int64_t>(p) + 24 + ReadLE32(d + 16);
    if (next > 0x7FFFFFFF)
        return false;
    const unsigned char* n = Peek(w, next, 24);
    return n && ReadLE32(n) == 1 && ReadLE32(n + 4) == 1;
}

bool CParserCreator::IsMpeg4Raw(const std::vector<unsigned char>& list)
{
    int count = 0;
    for (unsigned char b : list)
        if (b == 0xB6 && ++count >= 3)
            return true;
    return false;
}

bool CParserCreator::IsMpeg2Raw(const std::vector<unsigned char>& list)
{
    int pairs = 0;
    unsigned char prev = 0;
    for (unsigned char cur : list) {
        if ((prev == 0x00 && (cur == 0x01 || cur == 0xB5)) || (prev == 0xB8 && (cur == 0xB5 || cur == 0x00)) ||
            (prev == 0xB3 && (cur == 0xB5 || cur == 0xB8))) {
            if (++pairs >= 10)
                return true;
        }
        prev = cur;
    }
    return false;
}

bool CParserCreator::HasMpeg2Sequence(const std::vector<unsigned char>& list)
{
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i - 1] == 0xB3 && (list[i] == 0xB5 || list[i] == 0xB8))
            return true;
    return false;
}

namespace {

// Counts slices and looks for a parameter-set pair (type 8 after type 7).
template <typename TypeOf, typename IsSlice>
bool ParameterSetsAndSlices(const std::vector<unsigned char>& list, TypeOf typeOf, IsSlice isSlice)
{
    int count = 0;
    bool pairSeen = false;
    int prev = 0;
    for (unsigned char b : list) {
        const int t = typeOf(b);
        if (t == 8 && prev == 7) {
            ++count;
            pairSeen = true;
        } else if (isSlice(t)) {
            ++count;
        }
        if (pairSeen && count > 5)
            return true;
        prev = t;
    }
    return false;
}

} // namespace

bool CParserCreator::IsH264Raw(const std::vector<unsigned char>& list)
{
    return ParameterSetsAndSlices(
        list, [](unsigned char b) { return b & 0x1F; }, [](int t) { return t == 1 || t == 5; });
}

bool CParserCreator::IsSVACRaw(const std::vector<unsigned char>& list)
{
    return ParameterSetsAndSlices(
        list, [](unsigned char b) { return (b >> 2) & 0x0F; }, [](int t) { return t >= 1 && t <= 4; });
}

bool CParserCreator::IsH265Raw(const std::vector<unsigned char>& list)
{
    bool vps = false, sps = false, pps = false;
    for (unsigned char b : list) {
        const int t = (b >> 1) & 0x3F;
        if (t == 32)
            vps = true;
        else if (t == 33)
            sps = true;
        else if (t == 34)
            pps = true;
        else
            vps = sps = pps = false;
        if (vps && sps && pps)
            return true;
    }
    return false;
}

int CParserCreator::AnalyzerNalType(const std::vector<unsigned char>& list) const
{
    if (IsMpeg4Raw(list))
        return 21;
    if (IsMpeg2Raw(list))
        return 25;
    // The unit headers of H.264, H.265 and SVAC never have their top bit
    // set, so a sequence header among the codes is MPEG-2 video whose
    // slice codes would otherwise pass for H.264 or SVAC units before the
    // pairs above are counted: wait for them, or take it at the end.
    if (HasMpeg2Sequence(list))
        return m_atEnd ? 25 : 0;
    if (IsH264Raw(list))
        return 22;
    if (IsH265Raw(list))
        return 23;
    if (IsSVACRaw(list))
        return 26;
    return 0;
}

IStreamAnalzyer* CParserCreator::CreateStreamAnalyzer(int type)
{
    // Formats whose parsers are not part of this library yet answer as
    // types without a stream parser.
    switch (type) {
    case SP_STREAM_TYPE_QXAV: return new (std::nothrow) CQXAVStream();
    case SP_STREAM_TYPE_ZIRU: return new (std::nothrow) CZLAVStream();
    case 14: return new (std::nothrow) CAVIStream();
    case 17: return new (std::nothrow) CWavStream();
    case 18: return new (std::nothrow) CFlvStream();
    case 28: return new (std::nothrow) CVOBStream();
    case 30: return new (std::nothrow) CRMStream();
    case 1:
    case 21: return new (std::nothrow) CRawMPEG4Stream();
    case 7:
    case 31: return new (std::nothrow) CPSStream();
    case 12: return new (std::nothrow) CTSStream();
    case 20: return new (std::nothrow) CRTPStream();
    case 22: return new (std::nothrow) CRawH264Stream();
    case 23: return new (std::nothrow) CRawH265Stream();
    case 25: return new (std::nothrow) CRawMPEG2Stream();
    case 26: return new (std::nothrow) CRawSvacStream();
    case 129: return new (std::nothrow) CHengYiStream();
    case 130: return new (std::nothrow) CHuangHeStream();
    case 131: return new (std::nothrow) CLangChiStream();
    case 132: return new (std::nothrow) CTdwyStream();
    case 133: return new (std::nothrow) CDaliStream();
    case 134: return new (std::nothrow) CLvffStream();
    case 137: return new (std::nothrow) CMdvrxStream();
    case 138: return new (std::nothrow) CPu8000Stream();
    case 139: return new (std::nothrow) CDvrStream();
    case 142: return new (std::nothrow) CZwsjStream();
    case 143: return new (std::nothrow) CSanliStream();
    case 144: return new (std::nothrow) CHikPrivateStream();
    case 145: return new (std::nothrow) CHikPsStream();
    case 135: return new (std::nothrow) CH3cStream();
    case 147: return new (std::nothrow) CLiyuanStream();
    case 148: return new (std::nothrow) CKaerStream();
    case 146: return new (std::nothrow) CStarStream();
    case 140: return new (std::nothrow) CIfvStream();
    case 149: return new (std::nothrow) CSsavStream();
    case 194: return new (std::nothrow) CQXOldStream();
    default: return nullptr;
    }
}

CFileParseBase* CParserCreator::CreateFileAnalyzer(int type)
{
    switch (type) {
    case SP_STREAM_TYPE_QXAV: return new (std::nothrow) CQXAVFile();
    case SP_STREAM_TYPE_ZIRU: return new (std::nothrow) CZLAVFile();
    case 14: return new (std::nothrow) CAVIFile();
    case 15: return new (std::nothrow) CMP4File();
    case 17: return new (std::nothrow) CWavFile();
    case 18: return new (std::nothrow) CFLVFile();
    case 19: return new (std::nothrow) CMKVFile();
    case 1:
    case 21: return new (std::nothrow) CRawMPEG4File();
    case 22: return new (std::nothrow) CRawH264File();
    case 23: return new (std::nothrow) CRawH265File();
    case 25: return new (std::nothrow) CRawMPEG2File();
    case 26: return new (std::nothrow) CRawSvacFile();
    case 31: return new (std::nothrow) CQXPSFile();
    case 129: return new (std::nothrow) CHengYiFile();
    case 130: return new (std::nothrow) CHuangHeFile();
    case 131: return new (std::nothrow) CLangChiFile();
    case 132: return new (std::nothrow) CTdwyFile();
    case 133: return new (std::nothrow) CDaliFile();
    case 134: return new (std::nothrow) CLvffFile();
    case 137: return new (std::nothrow) CMdvrxFile();
    case 138: return new (std::nothrow) CPu8000File();
    case 139: return new (std::nothrow) CDvrFile();
    case 142: return new (std::nothrow) CZwsjFile();
    case 143: return new (std::nothrow) CSanliFile();
    case 144: return new (std::nothrow) CHikPrivateFile();
    case 148: return new (std::nothrow) CKaerFile();
    case 146: return new (std::nothrow) CStarFile();
    case 9: return new (std::nothrow) CASFFile();
    case 140: return new (std::nothrow) CIfvFile();
    case 194: return new (std::nothrow) CQXOldFile();
    default: return nullptr;
    }
}

} // namespace StreamParser
} // namespace Velkor

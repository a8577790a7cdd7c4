#include "MKVObjects.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

int LengthOf(unsigned char first, int max)
{
    for (int n = 1; n <= max; ++n) {
        if (first & (0x80 >> (n - 1)))
            return n;
    }
    return 0;
}

// One child element: its ID, the size of its data, and where the data starts.
struct Element {
    uint32_t id = 0;
    uint64_t size = 0;
    int header = 0;
};

// Reads the element at data; false when its header is invalid or cut.
bool ReadElement(const unsigned char* data, int available, Element& e)
{
    const int idLen = CEBMLAnaly::GetID(data, available, &e.id);
    if (idLen == 0)
        return false;
    const int sizeLen = CEBMLAnaly::Getvint(data + idLen, available - idLen, &e.size);
    if (sizeLen == 0)
        return false;
    e.header = idLen + sizeLen;
    if (CEBMLAnaly::IsUnknownSize(e.size, sizeLen) || e.size > static_cast<uint64_t>(available - e.header))
        e.size = static_cast<uint64_t>(available - e.header);
    return true;
}

const int kLongestHeader = 12;

// The length of the element at data, its header included, and its ID: 0
// when the header is invalid, -1 when the bytes may cut it, and what is
// there for an unknown size.
long long WholeLength(const unsigned char* data, int available, uint32_t& id)
{
    uint64_t size = 0;
    const int idLen = CEBMLAnaly::GetID(data, available, &id);
    const int sizeLen = idLen ? CEBMLAnaly::Getvint(data + idLen, available - idLen, &size) : 0;
    if (sizeLen == 0)
        return available < kLongestHeader ? -1 : 0;
    if (CEBMLAnaly::IsUnknownSize(size, sizeLen) || size > static_cast<uint64_t>(INT64_MAX / 2))
        return available;
    return idLen + sizeLen + static_cast<long long>(size);
}

double ReadFloat(const unsigned char* p, uint64_t length)
{
    if (length == 4) {
        const uint32_t v = static_cast<uint32_t>(CEBMLAnaly::ReadUInt(p, 4));
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    if (length == 8) {
        const uint64_t v = CEBMLAnaly::ReadUInt(p, 8);
        double d;
        std::memcpy(&d, &v, 8);
        return d;
    }
    return 0;
}

bool Prefix(const unsigned char* p, uint64_t length, const char* text, size_t compare)
{
    return length >= 1 && std::memcmp(p, text, static_cast<size_t>(length < compare ? length : compare)) == 0 &&
           (length <= compare);
}

} // namespace

int CEBMLAnaly::GetID(const unsigned char* data, int available, uint32_t* id)
{
    if (!data || available < 1)
        return 0;
    const int n = LengthOf(data[0], 4);
    if (n == 0 || n > available)
        return 0;
    *id = static_cast<uint32_t>(ReadUInt(data, n));
    return n;
}

int CEBMLAnaly::Getvint(const unsigned char* data, int available, uint64_t* value)
{
    if (!data || available < 1)
        return 0;
    const int n = LengthOf(data[0], 8);
    if (n == 0 || n > available)
        return 0;
    uint64_t v = data[0] & (0xFF >> n);
    for (int i = 1; i < n; ++i)
        v = (v << 8) | data[i];
    *value = v;
    return n;
}

int CEBMLAnaly::Getsvint(const unsigned char* data, int available, int64_t* value)
{
    uint64_t u = 0;
    const int n = Getvint(data, available, &u);
    if (n == 0)
        return 0;
    *value = static_cast<int64_t>(u) - ((int64_t{1} << (7 * n - 1)) - 1);
    return n;
}

bool CEBMLAnaly::IsUnknownSize(uint64_t value, int length)
{
    return length >= 1 && length <= 8 && value == ((uint64_t{1} << (7 * length)) - 1);
}

uint64_t CEBMLAnaly::ReadUInt(const unsigned char* data, int length)
{
    uint64_t v = 0;
    for (int i = 0; i < length && i < 8; ++i)
        v = (v << 8) | data[i];
    return v;
}

bool CMKVTrackObject::Parse(const unsigned char* data, int length)
{
    Element tracks;
    if (!ReadElement(data, length, tracks) || tracks.id != MKV_ID_TRACKS)
        return false;
    const int end = tracks.header + static_cast<int>(tracks.size);
    int pos = tracks.header;
    while (pos < end) {
        Element e;
        if (!ReadElement(data + pos, end - pos, e))
            break;
        if (e.id == MKV_ID_TRACKENTRY)
            ParseEntry(data + pos + e.header, static_cast<int>(e.size), pos + e.header);
        pos += e.header + static_cast<int>(e.size);
    }
    return true;
}

void CMKVTrackObject::ParseEntry(const unsigned char* data, int length, int base)
{
    Track_INFO t;
    std::memset(&t, 0, sizeof(t));
    t.samplingFrequency = 8000;
    t.channels = 1;
    t.bitsPerSample = 16;
    // Walks the entry and the Video/Audio masters inside it.
    struct Range {
        int from;
        int to;
    };
    std::vector<Range> ranges{{0, length}};
    while (!ranges.empty()) {
        Range r = ranges.back();
        ranges.pop_back();
        int pos = r.from;
        while (pos < r.to) {
            Element e;
            if (!ReadElement(data + pos, r.to - pos, e))
                break;
            const unsigned char* v = data + pos + e.header;
            const int n = static_cast<int>(e.size);
            switch (e.id) {
            case MKV_ID_TRACKNUMBER: t.trackNumber = static_cast<uint8_t>(CEBMLAnaly::ReadUInt(v, n)); break;
            case MKV_ID_TRACKTYPE: {
                const uint64_t type = CEBMLAnaly::ReadUInt(v, n);
                if (type == 1 || type == 2)
                    t.trackType = static_cast<uint8_t>(type);
                break;
            }
            case MKV_ID_CODECID:
                if (Prefix(v, e.size, "V_MPEG4/ISO/AVC", 15))
                    t.encodeType = 4;
                else if (Prefix(v, e.size, "V_MPEG4/ISO/ASP", 15))
                    t.encodeType = 1;
                else if (Prefix(v, e.size, "A_PCM/INT/LIT", 13))
                    t.encodeType = 7;
                else if (e.size >= 5 && std::memcmp(v, "A_AAC", 5) == 0)
                    t.encodeType = 26;
                else if (e.size >= 9 && std::memcmp(v, "A_MPEG/L3", 9) == 0)
                    t.encodeType = 33;
                else if (e.size >= 8 && std::memcmp(v, "A_MS/ACM", 8) == 0)
                    t.encodeType = 14;
                break;
            case MKV_ID_CODECPRIVATE:
                t.codecPrivatePosition = base + pos + e.header;
                t.codecPrivateLength = static_cast<uint32_t>(e.size);
                break;
            case MKV_ID_VIDEO:
                t.trackType = 1;
                ranges.push_back({pos + e.header, pos + e.header + n});
                break;
            case MKV_ID_AUDIO:
                t.trackType = 2;
                ranges.push_back({pos + e.header, pos + e.header + n});
                break;
            case MKV_ID_PIXELWIDTH: t.pixelWidth = static_cast<uint32_t>(CEBMLAnaly::ReadUInt(v, n)); break;
            case MKV_ID_PIXELHEIGHT: t.pixelHeight = static_cast<uint32_t>(CEBMLAnaly::ReadUInt(v, n)); break;
            case MKV_ID_CHANNELS: t.channels = static_cast<uint32_t>(CEBMLAnaly::ReadUInt(v, n)); break;
            case MKV_ID_BITDEPTH: t.bitsPerSample = static_cast<uint32_t>(CEBMLAnaly::ReadUInt(v, n)); break;
            case MKV_ID_SAMPLINGFREQ:
                t.samplingFrequency = ReadFloat(v, e.size);
                if (t.samplingFrequency > 96000 || !(t.samplingFrequency > 0))
                    t.samplingFrequency = 8000;
                break;
            default: break;
            }
            pos += e.header + n;
        }
    }
    m_tracks.push_back(t);
}

Track_INFO CMKVTrackObject::GetTrackInfo(uint8_t number) const
{
    for (const Track_INFO& t : m_tracks) {
        if (t.trackNumber == number)
            return t;
    }
    Track_INFO none;
    std::memset(&none, 0, sizeof(none));
    return none;
}

long long CMKVClustersObject::Parse(const unsigned char* data, int length, bool more)
{
    m_frames.clear();
    m_cut = 0;
    int pos = 0;
    while (pos < length) {
        if (more) {
            // A cut block waits for a window that holds it; any other cut
            // element is stepped over unread.
            uint32_t id = 0;
            const long long whole = WholeLength(data + pos, length - pos, id);
            if (whole < 0) {
                m_cut = kLongestHeader;
                return pos;
            }
            if (whole > length - pos) {
                if (id != MKV_ID_SIMPLEBLOCK && id != MKV_ID_BLOCKGROUP)
                    return pos + whole;
                m_cut = static_cast<uint64_t>(whole);
                return pos;
            }
        }
        Element e;
        if (!ReadElement(data + pos, length - pos, e))
            break;
        const int body = pos + e.header;
        if (e.id == MKV_ID_SIMPLEBLOCK) {
            ParseBlock(data + body, static_cast<int>(e.size), static_cast<uint32_t>(body));
        } else if (e.id == MKV_ID_BLOCKGROUP) {
            int inner = body;
            const int end = body + static_cast<int>(e.size);
            while (inner < end) {
                Element b;
                if (!ReadElement(data + inner, end - inner, b))
                    break;
                if (b.id == MKV_ID_BLOCK)
                    ParseBlock(data + inner + b.header, static_cast<int>(b.size),
                               static_cast<uint32_t>(inner + b.header));
                inner += b.header + static_cast<int>(b.size);
            }
        }
        pos = body + static_cast<int>(e.size);
    }
    return pos;
}

void CMKVClustersObject::ParseBlock(const unsigned char* data, int length, uint32_t offset)
{
    if (length < 4)
        return;
    uint64_t track = 0;
    const int trackLen = CEBMLAnaly::Getvint(data, length, &track);
    if (trackLen == 0 || trackLen + 3 > length)
        return;
    const uint16_t timeCode = static_cast<uint16_t>((data[trackLen] << 8) | data[trackLen + 1]);
    const int lacing = (data[trackLen + 2] >> 1) & 3;
    int pos = trackLen + 3;
    std::vector<uint64_t> sizes;
    if (lacing == 0) {
        sizes.push_back(static_cast<uint64_t>(length - pos));
    } else {
        if (pos >= length)
            return;
        const int count = data[pos++] + 1;
        uint64_t known = 0;
        if (lacing == 1) {
            for (int i = 0; i + 1 < count; ++i) {
                uint64_t s = 0;
                for (;;) {
                    if (pos >= length)
                        return;
                    const unsigned char b = data[pos++];
                    s += b;
                    if (b < 255)
                        break;
                }
                sizes.push_back(s);
                known += s;
            }
        } else if (lacing == 3) {
            uint64_t first = 0;
            int n = CEBMLAnaly::Getvint(data + pos, length - pos, &first);
            if (n == 0)
                return;
            pos += n;
            sizes.push_back(first);
            known = first;
            int64_t previous = static_cast<int64_t>(first);
            for (int i = 1; i + 1 < count; ++i) {
                int64_t delta = 0;
                n = CEBMLAnaly::Getsvint(data + pos, length - pos, &delta);
                if (n == 0)
                    return;
                pos += n;
                previous += delta;
                if (previous < 0)
                    return;
                sizes.push_back(static_cast<uint64_t>(previous));
                known += static_cast<uint64_t>(previous);
            }
        } else {
            const uint64_t each = static_cast<uint64_t>(length - pos) / static_cast<uint64_t>(count);
            sizes.assign(static_cast<size_t>(count), each);
            known = each * static_cast<uint64_t>(count - 1);
            sizes.pop_back();
        }
        if (known > static_cast<uint64_t>(length - pos))
            return;
        sizes.push_back(static_cast<uint64_t>(length - pos) - known);
    }
    for (uint64_t s : sizes) {
        if (s > static_cast<uint64_t>(length - pos))
            return;
        m_frames.push_back(Rawdata{timeCode, static_cast<uint8_t>(track), static_cast<uint32_t>(s),
                                   offset + static_cast<uint32_t>(pos)});
        pos += static_cast<int>(s);
    }
}

void CMKVMetaSeekObject::Parse(const unsigned char* data, int length)
{
    Element head;
    if (!ReadElement(data, length, head))
        return;
    int pos = head.header;
    const int end = head.header + static_cast<int>(head.size);
    while (pos < end) {
        Element seek;
        if (!ReadElement(data + pos, end - pos, seek))
            break;
        uint32_t id = 0;
        int inner = pos + seek.header;
        const int seekEnd = inner + static_cast<int>(seek.size);
        while (inner < seekEnd) {
            Element c;
            if (!ReadElement(data + inner, seekEnd - inner, c))
                break;
            const unsigned char* v = data + inner + c.header;
            if (c.id == MKV_ID_SEEKID)
                id = static_cast<uint32_t>(CEBMLAnaly::ReadUInt(v, static_cast<int>(c.size)));
            else if (c.id == MKV_ID_SEEKPOSITION)
                m_entries.emplace_back(id, static_cast<int64_t>(CEBMLAnaly::ReadUInt(v, static_cast<int>(c.size))));
            inner += c.header + static_cast<int>(c.size);
        }
        pos = seekEnd;
    }
}

int64_t CMKVMetaSeekObject::GetmeteInfo(uint32_t id) const
{
    for (const auto& e : m_entries) {
        if (e.first == id)
            return e.second;
    }
    return -1;
}

} // namespace StreamParser
} // namespace Velkor

/*
 * Reads SVAC elementary-stream bytes: finds units by their 00 00 01 start codes, tells key
 * pictures from others, and takes picture size and frame rate from sequence headers. Parse scans
 * up to the first picture and hands a sequence header found before it to SvacAnalyse. ParseSPS and
 * ParseSlice each take one unit instead, copy it without emulation-prevention bytes and read its
 * fields bit by bit. They share m_frameStructure, which ParseSPS stores and ParseSlice needs to
 * know whether field bits are present, so on one object the sequence header must be parsed before
 * its slices.
 */
#include "SvacESParser.h"

#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// Bounded reader of the SVAC headers: every read that would pass the end
// fails with -1 and leaves the position where it was.
class SvacBits {
public:
    SvacBits(const unsigned char* data, unsigned int bytes) : m_data(data), m_size(static_cast<uint64_t>(bytes) * 8) {}

    // Takes n bits, most significant first; n of 0 gives 0. Callers ask for at most 32 bits, so a
    // value cannot be mistaken for the -1 of a failed read.
    long long get_uv(unsigned int n)
    {
        if (m_index + n > m_size)
            return -1;
        uint64_t value = 0;
        for (unsigned int i = 0; i < n; ++i, ++m_index)
            value = (value << 1) | ((m_data[m_index >> 3] >> (7 - (m_index & 7))) & 1u);
        return static_cast<long long>(value);
    }

    // Exp-Golomb code: z zero bits, a 1, then z more bits, giving 2^z - 1 plus the value of those
    // bits. 00101 has z = 2 and rest 01, so the result is 3 + 1 = 4.
    long long get_ue_golomb()
    {
        const uint64_t start = m_index;
        unsigned int zeros = 0;
        for (;;) {
            const long long bit = get_uv(1);
            // A prefix of 32 zeros is refused, which keeps the result within 32 bits.
            if (bit < 0 || zeros > 31) {
                m_index = start;
                return -1;
            }
            if (bit == 1)
                break;
            ++zeros;
        }
        const long long rest = get_uv(zeros);
        if (rest < 0) {
            m_index = start;
            return -1;
        }
        return static_cast<long long>((1ull << zeros) - 1) + rest;
    }

private:
    const unsigned char* m_data;
    uint64_t m_size;
    uint64_t m_index = 0;
};

// The type sits in bits 2 to 5 of the header byte: 0x1C gives 7.
unsigned int UnitType(unsigned char header) { return (header >> 2) & 0x0F; }

bool HasUnitIn(const unsigned char* data, unsigned int len, unsigned int low, unsigned int high)
{
    if (!data)
        return false;
    // The bound keeps the header byte behind the start code inside the buffer; fewer than 4 bytes
    // never match.
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            const unsigned int t = UnitType(data[i + 3]);
            if (t >= low && t <= high)
                return true;
        }
    }
    return false;
}

// Up to 256 bytes of the unit after its start code (and, when dropHeader,
// its header byte), without emulation-prevention bytes.
unsigned int CopyUnit(const unsigned char* unit, unsigned int len, bool dropHeader, unsigned char (&out)[256])
{
    std::memset(out, 0, sizeof(out));
    if (!unit)
        return 0;
    // Without a start code begin stays 0 and the copy starts at the first byte, whatever
    // dropHeader says.
    unsigned int begin = 0;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1) {
            begin = i + 3 + (dropHeader ? 1 : 0);
            break;
        }
    }
    unsigned int n = 0;
    int zeros = 0;
    for (unsigned int i = begin; i < len && n < sizeof(out); ++i) {
        // 00 00 03 01 comes out as 00 00 01. The zero count restarts after a dropped 3, since the
        // run of zeros is broken there.
        if (zeros >= 2 && unit[i] == 3) {
            zeros = 0;
            continue;
        }
        out[n++] = unit[i];
        zeros = unit[i] == 0 ? zeros + 1 : 0;
    }
    return n;
}

} // namespace

// Stops at the first picture unit. A sequence header only has its position noted and the scan goes
// on, so the last one before the picture wins and one behind the picture is not seen.
int CSvacESParser::Svac_GetFrameType(const unsigned char* data, int len, int* spsPos)
{
    if (spsPos)
        *spsPos = -1;
    if (!data)
        return 0;
    for (int i = 0; i + 4 < len; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        switch (UnitType(data[i + 3])) {
        case 1:
        case 3: return 2;
        case 2:
        case 4: return 1;
        case 7:
            if (spsPos)
                *spsPos = i + 3;
            break;
        default: break;
        }
    }
    return 0;
}

// The return value is 0 on every path; callers judge by the outputs, which keep their old values
// where reading stops early. The size is stored before the flags and the timing are read, so a
// header cut off there still gives it.
int CSvacESParser::SvacAnalyse(const unsigned char* sps, int len, int* width, int* height, int* rate)
{
    if (!sps || len <= 0 || !width || !height || !rate)
        return 0;
    // A set low bit in the first byte means that the header takes two bytes instead of one.
    const int header = (sps[0] & 1) ? 2 : 1;
    if (len <= header)
        return 0;
    SvacBits bits(sps + header, static_cast<unsigned int>(len - header));
    if (bits.get_uv(8) < 0 || bits.get_uv(8) < 0 || bits.get_ue_golomb() < 0 || bits.get_uv(2) < 0 ||
        bits.get_ue_golomb() < 0 || bits.get_ue_golomb() < 0)
        return 0;
    const long long w = bits.get_ue_golomb();
    if (w < 0)
        return 0;
    const long long h = bits.get_ue_golomb();
    if (h < 0)
        return 0;
    // Sizes are coded as 16-pixel blocks minus one: 119 gives 1920 and 67 gives 1088. The mask
    // keeps the int from going negative for huge codes.
    int ww = static_cast<int>((w + 1) * 16 & 0x7FFFFFFF);
    int hh = static_cast<int>((h + 1) * 16 & 0x7FFFFFFF);
    if (ww == 1920 && hh == 1088)
        hh = 1080;
    else if (ww == 1280 && hh == 736)
        hh = 720;
    *width = ww;
    *height = hh;
    long long flags[3];
    for (long long& f : flags) {
        f = bits.get_uv(1);
        if (f < 0)
            return 0;
    }
    // Doubling comes after the height correction, so a coded 1920x1088 becomes 3840x2160.
    if (flags[2] == 1) {
        *width = ww * 2;
        *height = hh * 2;
    }
    // The timing fields follow only when both flags are 1; otherwise the rate stays as passed in.
    if (bits.get_uv(1) != 1 || bits.get_uv(1) != 1)
        return 0;
    const long long units = bits.get_uv(32);
    const long long scale = bits.get_uv(32);
    if (units < 0 || scale < 0)
        return 0;
    // Both fields are unsigned counts: read as signed, a field of 2^31 or
    // more would give a negative rate.
    *rate = units == 0 ? 0 : ClampRate(static_cast<uint64_t>(scale) / static_cast<uint64_t>(units));
    return 0;
}

int CSvacESParser::Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame)
{
    const int n = len > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(len);
    int spsPos = -1;
    const int type = Svac_GetFrameType(data, n, &spsPos);
    // The frame's present values seed the call, so a header that cannot be read leaves them
    // unchanged.
    if (spsPos >= 0) {
        int width = frame.width;
        int height = frame.height;
        int rate = frame.frameRate;
        SvacAnalyse(data + spsPos, n - spsPos, &width, &height, &rate);
        frame.width = width;
        frame.height = height;
        frame.frameRate = rate;
    }
    frame.frameSubType = type == 1 ? 0 : (type == 2 ? 1 : -1);
    if (frame.frameRate == 0)
        frame.frameRate = 25;
    return 0;
}

// Data without a picture unit gives 1 here, where Parse gives -1.
int CSvacESParser::GetFrameSubType(unsigned char* data, unsigned int len)
{
    const int n = len > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(len);
    return Svac_GetFrameType(data, n, nullptr) == 1 ? 0 : 1;
}

bool CSvacESParser::IsFullFrame(unsigned char* data, unsigned int len) { return HasUnitIn(data, len, 1, 4); }
bool CSvacESParser::IsNextFrame(const unsigned char* data, unsigned int len) { return HasUnitIn(data, len, 1, 9); }

// On -1 the fields read so far stay written. sps.frameRate is kept when the unit has no timing and
// becomes 25 only if it is 0, so the caller must set it before the call.
int CSvacESParser::ParseSPS(unsigned char* unit, unsigned int len, svacSPS& sps)
{
    unsigned char copy[256];
    const unsigned int n = CopyUnit(unit, len, true, copy);
    SvacBits bits(copy, n);
    if (bits.get_uv(8) < 0 || bits.get_uv(8) < 0 || bits.get_ue_golomb() < 0 || bits.get_uv(2) < 0 ||
        bits.get_ue_golomb() < 0 || bits.get_ue_golomb() < 0)
        return -1;
    const long long w = bits.get_ue_golomb();
    if (w < 0)
        return -1;
    sps.width = static_cast<int32_t>((w + 1) * 16 & 0x7FFFFFFF);
    const long long h = bits.get_ue_golomb();
    if (h < 0)
        return -1;
    sps.height = static_cast<int32_t>((h + 1) * 16 & 0x7FFFFFFF);
    const long long structure = bits.get_uv(1);
    if (structure < 0)
        return -1;
    m_frameStructure = static_cast<int32_t>(structure);
    if (bits.get_uv(1) < 0 || bits.get_uv(1) < 0)
        return -1;
    sps.reserved = 0;
    const long long a = bits.get_uv(1);
    const long long b = bits.get_uv(1);
    if (a == 1 && b == 1) {
        const long long units = bits.get_uv(32);
        const long long scale = bits.get_uv(32);
        bits.get_uv(1);
        // Testing units > 0 rules out both a zero divisor and the -1 of a failed read.
        if (units > 0 && scale >= 0)
            sps.frameRate = ClampRate(static_cast<uint64_t>(scale) / static_cast<uint64_t>(units));
    }
    if (sps.frameRate == 0)
        sps.frameRate = 25;
    return (a < 0 || b < 0) ? -1 : 0;
}

int CSvacESParser::ParseSlice(unsigned char* unit, unsigned int len, svacSlice& slice)
{
    unsigned char copy[256];
    // The header byte is kept because the first 2 + 4 + 2 bits read below are that byte, with the
    // unit type in the middle.
    const unsigned int n = CopyUnit(unit, len, false, copy);
    SvacBits bits(copy, n);
    if (bits.get_uv(2) < 0)
        return -1;
    const long long type = bits.get_uv(4);
    if (type < 0 || bits.get_uv(2) < 0 || bits.get_ue_golomb() < 0)
        return -1;
    const long long frameNum = bits.get_uv(8);
    if (frameNum < 0)
        return -1;
    slice.frameNum = static_cast<int32_t>(frameNum);
    if ((type == 2 || type == 4) && bits.get_ue_golomb() < 0)
        return -1;
    // 3 stands for a whole frame, 1 for a top and 2 for a bottom field. The field bits exist only
    // when the sequence header's structure bit was 0, which is also the value before any ParseSPS.
    slice.picStructure = 3;
    if (m_frameStructure == 0) {
        const long long field = bits.get_uv(1);
        if (field < 0)
            return -1;
        if (field == 1) {
            const long long bottom = bits.get_uv(1);
            if (bottom < 0)
                return -1;
            slice.picStructure = bottom ? 2 : 1;
        }
    }
    const long long first = bits.get_ue_golomb();
    if (first < 0)
        return -1;
    slice.firstValue = static_cast<int32_t>(first);
    const long long sliceType = bits.get_ue_golomb();
    if (sliceType < 0)
        return -1;
    slice.sliceType = static_cast<int32_t>(sliceType);
    static const int kSubTypes[6] = {1, 2, 0, 1, 2, 0};
    // Slice types 2 and 5 map to 0, the key sub-type used by Parse; a type above 5 gives -1
    // instead of reading past the table.
    slice.frameSubType = sliceType <= 5 ? kSubTypes[sliceType] : -1;
    return 0;
}

} // namespace StreamParser
} // namespace Velkor

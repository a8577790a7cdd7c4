/*
 * Turns an H.264 payload into a frame's sub-type, size, rate, picture structure and picture order.
 * Parse (start-code payloads) and ParseUnit (length-prefixed ones) both feed units to ParseNal,
 * which gathers results in an ES_PARSER_INFO; EndUnits then writes the frame record. A sequence
 * set must be parsed before the slices that use it, because ParseSPS stores the field widths
 * ParseSlice needs. m_order and m_last live on between calls, so frames have to arrive in decoding
 * order.
 */
#include "H264ESParser.h"

#include "BitsStream.h"
#include "SPConvert.h"
#include "Utils/StartCodeSearch.h"

#include <climits>
#include <cstring>

namespace Velkor {
namespace StreamParser {

namespace {

// The first 256 bytes of a unit with its start code and NAL header removed
// (when it has one) and without emulation-prevention bytes.
struct UnitCopy {
    unsigned char data[kHeaderCopySize];
    unsigned int size = 0;
    unsigned char header = 0;

    // Copies what follows the first start code and its NAL header. Without a start code, header
    // stays 0 and the bytes are copied from the start; a null unit gives size 0.
    UnitCopy(const unsigned char* unit, unsigned int len)
    {
        const unsigned int n = unit ? (len < kHeaderCopySize ? len : kHeaderCopySize) : 0;
        unsigned int begin = 0;
        // A start code cannot begin at i, i + 1 or i + 2 when byte i + 2 is
        // above 1.
        for (unsigned int i = 0; i + 4 < n;) {
            if (unit[i + 2] > 1) {
                i += 3;
            } else if (unit[i + 2] == 1 && unit[i + 1] == 0 && unit[i] == 0) {
                header = unit[i + 3];
                begin = i + 4;
                break;
            } else {
                ++i;
            }
        }
        // An emulation-prevention byte is a 3 after two zeros of the unit
        // (a removed 3 ends a run of zeros as any other non-zero byte does):
        // runs between them are copied whole.
        unsigned int out = 0;
        for (unsigned int i = begin; i < n;) {
            const void* three = std::memchr(unit + i, 3, n - i);
            const unsigned int at = three ? static_cast<unsigned int>(static_cast<const unsigned char*>(three) - unit) : n;
            std::memcpy(data + out, unit + i, at - i);
            out += at - i;
            if (at == n)
                break;
            // In 00 00 03 01 the 3 is dropped and 00 00 01 remains; in 05 00 03 it is kept, as
            // just one zero precedes it. The begin + 2 bound keeps bytes in front of the payload
            // from counting as zeros.
            if (!(at >= begin + 2 && unit[at - 1] == 0 && unit[at - 2] == 0))
                data[out++] = 3;
            i = at + 1;
        }
        std::memset(data + out, 0, sizeof(data) - out);
        size = out;
    }
};

// Maps slice types 0 to 2 (P, B, I) and their repeats 5 to 7 to sub-types 1, 2 and 0. SP and SI
// (3, 4) and values from 8 up give -1.
int SubTypeOfSliceType(uint32_t sliceType)
{
    static const int kTable[8] = {1, 2, 0, -1, -1, 1, 2, 0};
    return sliceType < 8 ? kTable[sliceType] : -1;
}


// The first position p in [from, limit) where a start code begins, or limit;
// the bytes up to limit + 3 must be readable.
unsigned int NextStartCode(const unsigned char* data, unsigned int from, unsigned int limit)
{
    const long at = Utils::FindStartCode(data, from, static_cast<unsigned long>(limit) + 2);
    return at < 0 ? limit : static_cast<unsigned int>(at);
}

// Reads the deltas just to move past the list. A delta that brings next to 0 ends it early, as no
// further deltas are coded: a first delta of -8 makes 8 - 8 = 0, and one code is read.
void SkipScalingList(CBitsStream& bits, int size)
{
    int last = 8;
    int next = 8;
    for (int j = 0; j < size && next != 0; ++j) {
        const int delta = bits.GetSeGolomb();
        next = ((last + delta) % 256 + 256) % 256;
        if (next != 0)
            last = next;
    }
}

} // namespace

void CH264ESParser::Parse_SP(unsigned char* data, unsigned int len, ES_PARSER_INFO& info)
{
    if (!data || len <= 3)
        return;
    // For p below limit the header byte data[p + 3] is inside the buffer, so a start code with
    // nothing after it is not taken as a unit.
    const unsigned int limit = len - 3;
    unsigned int p = NextStartCode(data, 0, limit);
    while (p < limit) {
        const unsigned char type = data[p + 3] & 0x1F;
        const unsigned int q = NextStartCode(data, p + 3, limit);
        const unsigned int end = q < limit ? q : len;
        ParseNal(data + p, end - p, type, info);
        p = q;
    }
}

int CH264ESParser::ParseNal(unsigned char* unit, unsigned int len, unsigned char nalType, ES_PARSER_INFO& info)
{
    if (!unit)
        return -1;
    if (nalType == 1 || nalType == 5) {
        h264Slice slice{};
        ParseSlice(unit, len, slice);
        // Later slices of the same picture have a non-zero first macroblock, so the order is
        // worked out once per picture.
        if (slice.firstMbInSlice == 0)
            UpdatePicOrder(slice);
        info.picStructure |= slice.picStructure;
        if (slice.frameSubType == 0)
            info.frameSubType = 0;
        else if (info.frameSubType != 0 || slice.picStructure == 3)
            info.frameSubType = slice.frameSubType;
    } else if (nalType == 7) {
        h264SPS sps{};
        // The result is not checked: on failure sps still holds zeros, and EndUnits then falls
        // back to m_seq for a key frame.
        ParseSPS(unit, len, sps);
        info.width = sps.width;
        info.height = sps.height;
        info.frameRate = sps.frameRate;
    }
    return 0;
}

// Reads the slice header in bit order, so a field read with the wrong width shifts those after it.
// The width of frame_num and the presence of the field flags and order fields come from the last
// sequence set.
int CH264ESParser::ParseSlice(unsigned char* unit, unsigned int len, h264Slice& slice)
{
    UnitCopy copy(unit, len);
    CBitsStream bits;
    bits.Init(copy.data, copy.size);
    slice.firstMbInSlice = static_cast<int32_t>(bits.GetUeGolomb());
    const uint32_t sliceType = bits.GetUeGolomb();
    slice.sliceType = static_cast<int32_t>(sliceType > INT_MAX ? INT_MAX : sliceType);
    slice.frameSubType = SubTypeOfSliceType(sliceType);
    bits.GetUeGolomb(); // pic_parameter_set_id
    slice.frameNum = static_cast<int32_t>(bits.GetBits(static_cast<unsigned int>(m_log2MaxFrameNumMinus4 + 4)));
    slice.picStructure = 3;
    if (m_frameMbsOnly == 0 && bits.GetOneBit()) {
        slice.bottomField = static_cast<int32_t>(bits.GetOneBit());
        slice.picStructure = slice.bottomField ? 2 : 1;
    }
    slice.nalRefIdc = (copy.header >> 5) & 3;
    slice.idr = (copy.header & 0x1F) == 5;
    if (slice.idr)
        bits.GetUeGolomb(); // idr_pic_id
    if (m_order.type == 0)
        slice.pocLsb = bits.GetBits(static_cast<unsigned int>(m_order.log2MaxLsb));
    else if (m_order.type == 1 && !m_order.deltaAlwaysZero)
        slice.deltaPoc0 = bits.GetSeGolomb();
    return 0;
}

// Derives the picture order count as the H.264 standard does for its three order types. Pictures
// have to come in decoding order, because the result builds on the running state in m_order.
void CH264ESParser::UpdatePicOrder(const h264Slice& slice)
{
    PicOrderState& o = m_order;
    if (o.type < 0)
        return;
    int64_t poc = 0;
    if (o.type == 0) {
        const int64_t maxLsb = int64_t(1) << o.log2MaxLsb;
        if (slice.idr) {
            o.prevMsb = 0;
            o.prevLsb = 0;
        }
        const int64_t lsb = slice.pocLsb;
        // The coded lsb wraps at maxLsb, so a drop of half the range or more is read as a wrap.
        // With maxLsb 16, prevMsb 0 and prevLsb 14, an lsb of 2 is 12 lower: msb becomes 16 and
        // poc 18.
        int64_t msb = o.prevMsb;
        if (lsb < o.prevLsb && o.prevLsb - lsb >= maxLsb / 2)
            msb += maxLsb;
        else if (lsb > o.prevLsb && lsb - o.prevLsb > maxLsb / 2)
            msb -= maxLsb;
        // A stream that wraps one way for ever must not overflow the count.
        if (msb > INT_MAX / 2 || msb < INT_MIN / 2)
            msb = 0;
        poc = msb + lsb;
        // Non-reference pictures leave the base alone, so the next picture is compared with the
        // last reference picture.
        if (slice.nalRefIdc != 0) {
            o.prevMsb = static_cast<int>(msb);
            o.prevLsb = static_cast<int>(lsb);
        }
    } else {
        const int64_t maxFrameNum = int64_t(1) << (m_log2MaxFrameNumMinus4 + 4);
        // frame_num wraps too: with maxFrameNum 16, going from 15 to 0 adds 16 to the offset, and
        // offset + frameNum goes on at 16.
        int64_t offset = o.prevFrameNumOffset;
        if (slice.idr)
            offset = 0;
        else if (o.prevFrameNum > slice.frameNum)
            offset += maxFrameNum;
        if (offset > INT_MAX / 4)
            offset = 0;
        const int64_t frameNum = slice.frameNum;
        if (o.type == 2) {
            poc = slice.idr ? 0 : 2 * (offset + frameNum) - (slice.nalRefIdc == 0 ? 1 : 0);
        } else {
            const int64_t cycle = static_cast<int64_t>(o.offsetForRefFrame.size());
            // An empty cycle leaves absFrameNum at 0, which also keeps the division and modulo by
            // cycle from being reached.
            int64_t absFrameNum = cycle != 0 ? offset + frameNum : 0;
            if (slice.nalRefIdc == 0 && absFrameNum > 0)
                --absFrameNum;
            int64_t expected = 0;
            if (absFrameNum > 0) {
                int64_t perCycle = 0;
                for (int v : o.offsetForRefFrame)
                    perCycle += v;
                // Full cycles are summed first, then the offsets up to the place in the current
                // one. With offsets 2 and 4, absFrameNum 5 gives 4 / 2 = 2 cycles of 6 plus the
                // first offset 2, so expected is 14.
                const int64_t inCycle = (absFrameNum - 1) % cycle;
                expected = (absFrameNum - 1) / cycle * perCycle;
                for (int64_t i = 0; i <= inCycle; ++i)
                    expected += o.offsetForRefFrame[static_cast<size_t>(i)];
            }
            if (slice.nalRefIdc == 0)
                expected += o.offsetForNonRef;
            poc = expected + slice.deltaPoc0 + (slice.bottomField ? o.offsetTopToBottom : 0);
        }
        o.prevFrameNumOffset = static_cast<int>(offset);
        o.prevFrameNum = slice.frameNum;
    }
    if (poc > INT_MAX / 2 || poc < INT_MIN / 2)
        poc = 0;
    // A chunk holding both fields of a frame is ordered by its first field.
    if (!o.havePicture) {
        o.havePicture = true;
        o.poc = static_cast<int>(poc);
        o.idr = slice.idr != 0;
    }
}

bool CH264ESParser::GetPicOrder(int& poc, bool& newPeriod) const
{
    if (!m_order.havePicture || (m_order.type != 0 && m_order.type != 1))
        return false;
    poc = m_order.poc;
    newPeriod = m_order.idr;
    return true;
}

// Fills sps for the caller and stores in members what ParseSlice and EndUnits need later. On -1,
// sps stays zeroed, and m_order and m_seq keep their earlier values.
int CH264ESParser::ParseSPS(unsigned char* unit, unsigned int len, h264SPS& sps)
{
    std::memset(&sps, 0, sizeof(sps));
    UnitCopy copy(unit, len);
    CBitsStream bits;
    bits.Init(copy.data, copy.size);

    const uint32_t profile = bits.GetBits(8);
    uint32_t chromaFormat = 1;
    bits.Skip(8); // constraint flags and reserved bits
    bits.Skip(8); // level_idc
    bits.GetUeGolomb();
    // Every profile whose sequence set carries chroma and bit-depth fields
    // (High 4:4:4 and the scalable and multiview profiles as well as High).
    if (profile == 100 || profile == 110 || profile == 122 || profile == 144 || profile == 244 || profile == 44 ||
        profile == 83 || profile == 86 || profile == 118 || profile == 128 || profile == 138 || profile == 139 ||
        profile == 134 || profile == 135) {
        chromaFormat = bits.GetUeGolomb();
        if (chromaFormat == 3)
            bits.Skip(1);
        bits.GetUeGolomb();
        bits.GetUeGolomb();
        bits.Skip(1);
        if (bits.GetOneBit()) {
            // 4:4:4 has twelve lists, other formats eight; the first six are 4x4 (16 entries) and
            // the rest 8x8 (64).
            const int lists = chromaFormat == 3 ? 12 : 8;
            for (int i = 0; i < lists; ++i) {
                if (bits.GetOneBit())
                    SkipScalingList(bits, i < 6 ? 16 : 64);
            }
        }
    }
    const uint32_t log2MaxFrameNum = bits.GetUeGolomb();
    // frame_num is at most 16 bits wide; a larger value is a broken set.
    if (log2MaxFrameNum > 12)
        return -1;
    m_log2MaxFrameNumMinus4 = static_cast<int>(log2MaxFrameNum);
    const uint32_t pocType = bits.GetUeGolomb();
    PicOrderState order;
    if (pocType == 0) {
        const uint32_t log2MaxLsbMinus4 = bits.GetUeGolomb();
        if (log2MaxLsbMinus4 > 12)
            return -1;
        order.log2MaxLsb = static_cast<int>(log2MaxLsbMinus4) + 4;
    } else if (pocType == 1) {
        order.deltaAlwaysZero = static_cast<int>(bits.GetOneBit());
        order.offsetForNonRef = bits.GetSeGolomb();
        order.offsetTopToBottom = bits.GetSeGolomb();
        const uint32_t cycle = bits.GetUeGolomb();
        if (cycle > 255)
            return -1;
        // The overrun check ends the loop when a damaged count asks for more offsets than the
        // copied head holds.
        for (uint32_t i = 0; i < cycle && !bits.Overrun(); ++i)
            order.offsetForRefFrame.push_back(bits.GetSeGolomb());
    } else if (pocType != 2) {
        return -1;
    }
    // A repeated sequence set keeps the running count of the pictures.
    order.type = static_cast<int>(pocType);
    if (m_order.type == order.type && m_order.log2MaxLsb == order.log2MaxLsb) {
        order.prevMsb = m_order.prevMsb;
        order.prevLsb = m_order.prevLsb;
        order.prevFrameNum = m_order.prevFrameNum;
        order.prevFrameNumOffset = m_order.prevFrameNumOffset;
    }
    // A sequence set between two pictures of one payload must not lose the order already recorded
    // for the first.
    order.havePicture = m_order.havePicture;
    order.poc = m_order.poc;
    order.idr = m_order.idr;
    m_order = std::move(order);
    bits.GetUeGolomb(); // max_num_ref_frames
    bits.Skip(1);
    uint32_t width = (bits.GetUeGolomb() + 1u) * 16u;
    const uint32_t mapUnits = bits.GetUeGolomb() + 1u;
    const uint32_t frameMbsOnly = bits.GetOneBit();
    m_frameMbsOnly = static_cast<int>(frameMbsOnly);
    // Where field coding is allowed a map unit spans two macroblock rows. 68 units with
    // frameMbsOnly 1, or 34 with 0, both give 1088; a bottom crop of 4 or 2 then removes 8 rows
    // and leaves 1080.
    uint32_t height = (2u - frameMbsOnly) * mapUnits * 16u;
    if (!frameMbsOnly) {
        sps.interlaced = 1;
        bits.Skip(1);
    }
    bits.Skip(1); // direct_8x8_inference_flag
    if (bits.GetOneBit()) {
        const uint32_t left = bits.GetUeGolomb();
        const uint32_t right = bits.GetUeGolomb();
        const uint32_t top = bits.GetUeGolomb();
        const uint32_t bottom = bits.GetUeGolomb();
        width -= 2u * (left + right);
        height -= 2u * (2u - frameMbsOnly) * (top + bottom);
    }
    int32_t rate = 0;
    if (bits.GetOneBit()) {
        SkipVuiDescription(bits);
        if (bits.GetOneBit()) {
            const uint32_t units = bits.GetBits(32);
            const uint32_t scale = bits.GetBits(32);
            bits.Skip(1);
            // Two ticks a frame, taken in 64 bits: a 32-bit product wraps
            // (units of 2^31 and more) to 0 or to a negative rate.
            const uint64_t divisor = 2ull * units;
            // Units 1 and scale 50 give 25; 1001 and 60000 give 60000 / 2002, cut to 29. A
            // quotient below 1 is 0 and becomes 25 below, as missing timing does.
            if (divisor != 0)
                rate = static_cast<int32_t>(scale / divisor); // at most 2^31 - 1
        }
    }
    if (rate == 0)
        rate = 25;
    sps.width = static_cast<int32_t>(width);
    sps.height = static_cast<int32_t>(height);
    sps.frameRate = rate;
    m_seq.width = sps.width;
    m_seq.height = sps.height;
    m_seq.frameRate = rate;
    return 0;
}

int CH264ESParser::Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame)
{
    ES_PARSER_INFO info;
    BeginUnits(info);
    Parse_SP(data, len, info);
    return EndUnits(info, frame);
}

void CH264ESParser::BeginUnits(ES_PARSER_INFO& info)
{
    info = ES_PARSER_INFO{0, 0, 0, 0, 0};
    m_order.havePicture = false;
}

void CH264ESParser::ParseUnit(const unsigned char* nal, unsigned int len, bool followed, ES_PARSER_INFO& info)
{
    // The unit as Parse_SP cuts it from the start-code form: from its
    // three-byte start code to the next one, which takes in the first zero
    // of the next unit's four-byte start code. Only its head is read.
    if (len == 0 && !followed)
        return;
    unsigned char unit[kHeaderCopySize];
    // For len 10 with a follower, whole is 3 + 10 + 1 = 14 and unit[13] gets the trailing zero.
    // For len 1000, n is capped at 256 and body at 253, with no zero added.
    const unsigned int whole = 3 + len + (followed ? 1 : 0);
    const unsigned int n = whole < kHeaderCopySize ? whole : kHeaderCopySize;
    unit[0] = 0;
    unit[1] = 0;
    unit[2] = 1;
    const unsigned int body = len < n - 3 ? len : n - 3;
    std::memcpy(unit + 3, nal, body);
    if (3 + body < n)
        unit[3 + body] = 0;
    ParseNal(unit, n, static_cast<unsigned char>(len ? nal[0] & 0x1F : 0), info);
}

// A frame that is not a key frame takes its rate, size and structure from m_last, so a key frame
// has to come first; until then those values are 0.
int CH264ESParser::EndUnits(const ES_PARSER_INFO& info, SP_FRAME_INFO& frame)
{
    if (info.frameSubType != 0) {
        frame.frameSubType = info.frameSubType;
        frame.frameRate = m_last.frameRate;
        frame.width = m_last.width;
        frame.height = m_last.height;
        frame.pictureStructure = static_cast<uint32_t>(m_last.picStructure);
        return 0;
    }
    frame.frameSubType = 0;
    // A key frame whose payload holds no usable sequence set takes the values of the last one that
    // parsed, kept in m_seq. Both branches update m_last for the frames that follow.
    if (info.width != 0 && info.height != 0) {
        frame.frameRate = info.frameRate;
        frame.width = info.width;
        frame.height = info.height;
        m_last = info;
    } else {
        frame.frameRate = m_seq.frameRate;
        frame.width = m_seq.width;
        frame.height = m_seq.height;
        m_last = m_seq;
        m_last.frameSubType = 0;
        m_last.picStructure = 0;
    }
    frame.pictureStructure = static_cast<uint32_t>(info.picStructure);
    return 0;
}

// At each i the start code would sit at i - 4 and the NAL header at i - 1. The first slice found
// decides the result.
int CH264ESParser::GetFrameSubType(unsigned char* data, unsigned int len)
{
    if (!data || len < 5)
        return -1;
    for (unsigned int i = 4; i < len; ++i) {
        const unsigned char type = data[i - 1] & 0x1F;
        if (IsStartCode(data + i - 4) && (type == 1 || type == 5)) {
            CBitsStream bits;
            bits.Init(data + i, len - i);
            bits.GetUeGolomb();
            return SubTypeOfSliceType(bits.GetUeGolomb());
        }
    }
    return -1;
}

// Unlike GetFrameSubType, the loop goes on after a match, so the last slice decides. It relies on
// the frame_num width and m_frameMbsOnly of the last sequence set.
int CH264ESParser::GetPicStructure(unsigned char* data, unsigned int len)
{
    if (!data || len < 5)
        return 0;
    int structure = 0;
    for (unsigned int i = 4; i < len; ++i) {
        const unsigned char type = data[i - 1] & 0x1F;
        if (!IsStartCode(data + i - 4) || (type != 1 && type != 5))
            continue;
        CBitsStream bits;
        bits.Init(data + i, len - i);
        bits.GetUeGolomb();
        bits.GetUeGolomb();
        bits.GetUeGolomb();
        bits.Skip(static_cast<unsigned int>(m_log2MaxFrameNumMinus4 + 4));
        structure = 3;
        if (m_frameMbsOnly == 0 && bits.GetOneBit())
            structure = bits.GetOneBit() ? 2 : 1;
    }
    return structure;
}

bool CH264ESParser::IsFullFrame(unsigned char* data, unsigned int len)
{
    if (!data)
        return false;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        const unsigned char type = data[i + 3] & 0x1F;
        if (IsStartCode(data + i) && (type == 1 || type == 5))
            return true;
    }
    return false;
}

bool CH264ESParser::IsNextFrame(const unsigned char* data, unsigned int len)
{
    if (!data || len == 0)
        return false;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (!IsStartCode(data + i))
            continue;
        const unsigned char type = data[i + 3] & 0x1F;
        // Supplemental information, parameter sets and access unit delimiters (6 to 9) come before
        // a picture's slices, so they mark a new one.
        if (type >= 6 && type <= 9)
            return true;
        // The first macroblock number is Exp-Golomb coded, and 0 is the single bit 1, so a set top
        // bit means the slice begins a picture: 0x88 qualifies, 0x40 does not.
        if ((type == 1 || type == 5) && i + 4 < len && (data[i + 4] & 0x80))
            return true;
    }
    return false;
}

} // namespace StreamParser
} // namespace Velkor

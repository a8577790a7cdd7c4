/*
 * Walks the units between Annex B start codes and gathers size, frame rate and picture sub-type.
 * Parse runs Parse_SP, which cuts the data at start codes and passes each unit to ParseNal, which
 * picks a reader by unit type. The parameter set readers also store fields in members, and
 * ParseSlice needs those to find the slice type, so the sets must be parsed before the slices, in
 * the same call or an earlier one. Finally Parse decides whether the frame's values come from this
 * data or from the last intra picture.
 */
#include "H265ESParser.h"

#include "ESLog.h"
#include "Utils/StartCodeSearch.h"

#include <cstring>
#include <vector>

#define ES_LOG_SOURCE "Src/ESParse/H265ESParser"

namespace Velkor {
namespace StreamParser {

namespace {

// Limits of the standard; larger counts only come from broken data and
// would make the readers loop for a long time over zero bits.
const uint32_t kMaxShortTermRefPicSets = 64;
const uint32_t kMaxDeltaPocs = 32;
const uint32_t kMaxLongTermRefPics = 32;
// ParseVPS also rejects a value equal to this limit, so 1023 is the largest one it goes on with.
const uint32_t kMaxLayerSets = 1024;

// The payload of a unit (after its two-byte header) without emulation
// bytes, at most 256 bytes, and a reader over it.
struct Payload {
    unsigned char data[kHeaderCopySize];
    CBitsStream bits;
    Payload(const unsigned char* p, unsigned int len)
    {
        const unsigned int n = CH265ESParser::DiscardEmulationByte(p, len, data, kHeaderCopySize);
        bits.Init(data, n);
    }
};

// Skips one triple of Exp-Golomb values per sub-layer if the leading flag is set, otherwise a
// single triple. With maxSubLayersMinus1 of 2 that is three triples or one.
void SkipSubLayerOrdering(CBitsStream& bits, uint32_t maxSubLayersMinus1)
{
    const bool all = bits.GetOneBit() != 0;
    for (uint32_t i = all ? 0 : maxSubLayersMinus1; i <= maxSubLayersMinus1; ++i) {
        bits.GetUeGolomb();
        bits.GetUeGolomb();
        bits.GetUeGolomb();
    }
}

// Short-term reference picture sets of a sequence parameter set; false when
// a count is beyond what the standard allows.
bool SkipShortTermRefPicSets(CBitsStream& bits, uint32_t count)
{
    // Sized directly by count, so the caller has to check it against kMaxShortTermRefPicSets
    // first.
    std::vector<uint32_t> deltaPocs(count, 0);
    for (uint32_t idx = 0; idx < count; ++idx) {
        // The first set has no predecessor and carries no prediction flag; reading one would shift
        // everything after it.
        const bool predicted = idx != 0 && bits.GetOneBit();
        if (predicted) {
            bits.Skip(1); // delta_rps_sign
            bits.GetUeGolomb();
            const uint32_t ref = deltaPocs[idx - 1];
            uint32_t n = 0;
            // A predicted set has one entry more than its reference has pictures. The second flag
            // is present only when the first is 0, and an entry counts if either is set: with ref
            // 2, the bits 1, 01, 00 give n = 2.
            for (uint32_t j = 0; j <= ref; ++j) {
                const bool used = bits.GetOneBit() != 0;
                if (used || bits.GetOneBit())
                    ++n;
            }
            deltaPocs[idx] = n;
        } else {
            const uint32_t negative = bits.GetUeGolomb();
            const uint32_t positive = bits.GetUeGolomb();
            // Both counts are checked before they are added, which keeps the sum from wrapping and
            // the loop short.
            if (negative > kMaxDeltaPocs || positive > kMaxDeltaPocs)
                return false;
            for (uint32_t i = 0; i < negative + positive; ++i) {
                bits.GetUeGolomb();
                bits.Skip(1);
            }
            deltaPocs[idx] = negative + positive;
        }
        // A predicted set can be one larger than its reference, so the total is checked before the
        // next set loops over it.
        if (deltaPocs[idx] > kMaxDeltaPocs)
            return false;
    }
    return true;
}

} // namespace

// Drops a 3 that follows at least two zeros: 00 00 03 01 becomes 00 00 01. The zero count restarts
// after a drop, so 00 00 03 00 00 03 loses both 3s. Copying stops without an error when dst is
// full, and a null pointer gives 0.
unsigned int CH265ESParser::DiscardEmulationByte(const unsigned char* src, unsigned int srcLen, unsigned char* dst,
                                                 unsigned int dstCap)
{
    if (!src || !dst)
        return 0;
    unsigned int out = 0;
    int zeros = 0;
    for (unsigned int i = 0; i < srcLen && out < dstCap; ++i) {
        const unsigned char b = src[i];
        if (zeros >= 2 && b == 3) {
            zeros = 0;
            continue;
        }
        dst[out++] = b;
        zeros = b == 0 ? zeros + 1 : 0;
    }
    return out;
}

namespace {

// The first 00 00 01 at or after `from` with a byte after it; -1 if none.
long NextPrefix(const unsigned char* data, unsigned int len, unsigned int from)
{
    // The length test keeps len - 1 from wrapping; the shortened end leaves room for the byte
    // after the code.
    return len < 1 ? -1 : Utils::FindStartCode(data, from, len - 1);
}

} // namespace

// Returns -1 for empty input or as soon as ParseNal reports -1; info then keeps what earlier units
// wrote. Data without a start code is logged and returns 0.
int CH265ESParser::Parse_SP(unsigned char* data, unsigned int len, ES_PARSER_INFO& info)
{
    if (!data || len == 0)
        return -1;
    // Each unit runs from after its start code to the next start code.
    long start = NextPrefix(data, len, 0);
    // The prefix lies at 0 for a three-byte start code and at 1 for 00 00 00 01. A later position
    // is logged, and parsing still starts there.
    if (start < 0 || start > 1)
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, MAYBE something wrong in H265 data.\n");
    while (start >= 0) {
        const long next = NextPrefix(data, len, static_cast<unsigned int>(start) + 1);
        const unsigned int begin = static_cast<unsigned int>(start) + 3;
        // Before a four-byte start code, the extra zero stays at the end of the preceding unit.
        const unsigned int end = next >= 0 ? static_cast<unsigned int>(next) : len;
        if (ParseNal(data + begin, end - begin, info) == -1)
            return -1;
        start = next;
    }
    return 0;
}

int CH265ESParser::ParseNal(unsigned char* unit, unsigned int len, ES_PARSER_INFO& info)
{
    if (!unit || len == 0)
        return 0;
    // The top header bit must be 0 in H.265. A set bit ends the whole walk, whereas a unit too
    // short for its header is passed over.
    if (unit[0] & 0x80)
        return -1;
    if (len < 2)
        return 0;
    // The type is bits 1 to 6 of the first byte: 0x40 gives 32 (VPS), 0x42 gives 33 (SPS), 0x44
    // gives 34 (PPS) and 0x26 gives 19, a slice.
    const unsigned char type = (unit[0] >> 1) & 0x3F;
    unsigned char* payload = unit + 2;
    const unsigned int size = len - 2;
    if (IsH265VlcSlice(type))
        return ParseSlice(payload, size, type, info);
    switch (type) {
    case 32: return ParseVPS(payload, size, info);
    case 33: return ParseSPS(payload, size, info);
    case 34: return ParsePPS(payload, size, info);
    default: return 0;
    }
}

void CH265ESParser::ParseProfileTierLevel(CBitsStream& bits, unsigned char profilePresent,
                                          unsigned char maxSubLayersMinus1)
{
    if (profilePresent)
        bits.Skip(8 + 32 + 48);
    bits.Skip(8); // general_level_idc
    const unsigned int n = maxSubLayersMinus1 > 7 ? 7 : maxSubLayersMinus1;
    if (n == 0)
        return;
    // The presence flags of all sub-layers come before the data of the first, so they are kept for
    // the second loop.
    bool profile[8] = {};
    bool level[8] = {};
    for (unsigned int i = 0; i < n; ++i) {
        profile[i] = bits.GetOneBit() != 0;
        level[i] = bits.GetOneBit() != 0;
    }
    // The flag pairs are padded to eight entries: for n = 2, 4 flag bits are followed by 12
    // padding bits. With n = 0 there is no padding, hence the early return above.
    bits.Skip(2 * (8 - n));
    for (unsigned int i = 0; i < n; ++i) {
        if (profile[i])
            bits.Skip(88);
        if (level[i])
            bits.Skip(8);
    }
}

void CH265ESParser::ParseScalingListData(CBitsStream& bits)
{
    for (int sizeId = 0; sizeId < 4; ++sizeId) {
        // The largest size has lists for matrix 0 and 3 only, hence the step of 3.
        for (int matrixId = 0; matrixId < 6; matrixId += sizeId == 3 ? 3 : 1) {
            if (!bits.GetOneBit()) {
                bits.GetUeGolomb();
                continue;
            }
            // Gives 16 coefficients for sizeId 0 and 64 for the others, as 256 and 1024 are
            // capped. Sizes above 8x8 carry a separate DC value first.
            const int coefs = 1 << (4 + 2 * sizeId) < 64 ? 1 << (4 + 2 * sizeId) : 64;
            if (sizeId > 1)
                bits.GetSeGolomb();
            for (int i = 0; i < coefs; ++i)
                bits.GetSeGolomb();
        }
    }
}

int CH265ESParser::ParseVPS(unsigned char* payload, unsigned int len, ES_PARSER_INFO& info)
{
    if (!payload || len == 0)
        return -1;
    Payload p(payload, len);
    CBitsStream& bits = p.bits;
    bits.Skip(4 + 1 + 1 + 6);
    const uint32_t maxSubLayersMinus1 = bits.GetBits(3);
    bits.Skip(1 + 16);
    ParseProfileTierLevel(bits, 1, static_cast<unsigned char>(maxSubLayersMinus1));
    SkipSubLayerOrdering(bits, maxSubLayersMinus1);
    const uint32_t maxLayerId = bits.GetBits(6);
    const uint32_t layerSets = bits.GetUeGolomb();
    // Past this limit the timing fields are not looked for; the frame rate stays as it was and the
    // walk over the units continues.
    if (layerSets >= kMaxLayerSets)
        return 0;
    // layerSets is the count minus one, and each set after the first has a flag per layer id. A
    // value of 1 with maxLayerId 0 skips one bit; the most is 1023 * 64.
    bits.Skip(layerSets * (maxLayerId + 1));
    if (bits.GetOneBit()) {
        const uint32_t units = bits.GetBits(32);
        const uint32_t scale = bits.GetBits(32);
        // Integer division drops the fraction, so 60000 / 1001 becomes 59.
        if (units != 0)
            info.frameRate = ClampRate(scale / units);
    }
    return 0;
}

// Reads the fields in stream order, because each variable-length one decides where the next
// begins. Width and height are published as soon as they are read, so they stand even if a later
// limit check returns early with 0.
int CH265ESParser::ParseSPS(unsigned char* payload, unsigned int len, ES_PARSER_INFO& info)
{
    if (!payload || len == 0)
        return -1;
    Payload p(payload, len);
    CBitsStream& bits = p.bits;
    m_spsVpsId = static_cast<int32_t>(bits.GetBits(4));
    const uint32_t maxSubLayersMinus1 = bits.GetBits(3);
    bits.Skip(1);
    ParseProfileTierLevel(bits, 1, static_cast<unsigned char>(maxSubLayersMinus1));
    m_spsId = static_cast<int32_t>(bits.GetUeGolomb());
    if (bits.GetUeGolomb() == 3)
        bits.Skip(1);
    m_picWidth = static_cast<int32_t>(bits.GetUeGolomb());
    m_picHeight = static_cast<int32_t>(bits.GetUeGolomb());
    info.width = m_picWidth;
    info.height = m_picHeight;
    if (bits.GetOneBit()) { // conformance window, not applied
        for (int i = 0; i < 4; ++i)
            bits.GetUeGolomb();
    }
    bits.GetUeGolomb();
    bits.GetUeGolomb();
    const uint32_t log2MaxPocLsbMinus4 = bits.GetUeGolomb();
    SkipSubLayerOrdering(bits, maxSubLayersMinus1);
    m_log2MinCbMinus3 = static_cast<int32_t>(bits.GetUeGolomb());
    m_log2DiffMaxMinCb = static_cast<int32_t>(bits.GetUeGolomb());
    for (int i = 0; i < 4; ++i)
        bits.GetUeGolomb();
    // The second flag exists only if the first is set, and the short circuit reads it just in that
    // case.
    if (bits.GetOneBit() && bits.GetOneBit())
        ParseScalingListData(bits);
    bits.Skip(2); // amp, sample adaptive offset
    if (bits.GetOneBit()) {
        bits.Skip(8);
        bits.GetUeGolomb();
        bits.GetUeGolomb();
        bits.Skip(1);
    }
    const uint32_t shortTermSets = bits.GetUeGolomb();
    if (shortTermSets > kMaxShortTermRefPicSets || !SkipShortTermRefPicSets(bits, shortTermSets))
        return 0;
    if (bits.GetOneBit()) {
        const uint32_t longTerm = bits.GetUeGolomb();
        // The second test bounds the entry width used below to 16 bits plus a flag. A
        // log2MaxPocLsbMinus4 of 4 makes each entry 8 + 1 = 9 bits.
        if (longTerm > kMaxLongTermRefPics || log2MaxPocLsbMinus4 > 12)
            return 0;
        for (uint32_t i = 0; i < longTerm; ++i)
            bits.Skip(log2MaxPocLsbMinus4 + 4 + 1);
    }
    bits.Skip(2); // temporal mvp, strong intra smoothing
    if (!bits.GetOneBit())
        return 0;
    SkipVuiDescription(bits);
    bits.Skip(2); // neutral chroma, field_seq
    m_frameFieldInfoPresent = static_cast<int32_t>(bits.GetOneBit());
    if (bits.GetOneBit()) {
        for (int i = 0; i < 4; ++i)
            bits.GetUeGolomb();
    }
    if (bits.GetOneBit()) {
        const uint32_t units = bits.GetBits(32);
        const uint32_t scale = bits.GetBits(32);
        const uint32_t rate = units ? scale / units : 0;
        // A zero rate, from units of 0 or units larger than scale, keeps a rate already taken from
        // the VPS; otherwise the VUI value replaces it.
        if (rate != 0) {
            if (info.frameRate != 0 && info.frameRate != ClampRate(rate))
                ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, Rate is not same in VPS and VUI, prior to use VUI\n");
            info.frameRate = ClampRate(rate);
        }
    }
    return 0;
}

// Stores the two fields that affect where slice_type sits in a slice header; ParseSlice uses them
// until another PPS replaces them.
int CH265ESParser::ParsePPS(unsigned char* payload, unsigned int len, ES_PARSER_INFO& /*info*/)
{
    if (!payload || len == 0)
        return -1;
    Payload p(payload, len);
    CBitsStream& bits = p.bits;
    m_ppsId = static_cast<int32_t>(bits.GetUeGolomb());
    m_ppsSpsId = static_cast<int32_t>(bits.GetUeGolomb());
    m_dependentSliceSegmentsEnabled = static_cast<int32_t>(bits.GetOneBit());
    bits.Skip(1);
    m_numExtraSliceHeaderBits = static_cast<int32_t>(bits.GetBits(3));
    return 0;
}

int CH265ESParser::ParseSlice(unsigned char* payload, unsigned int len, unsigned char nalType, ES_PARSER_INFO& info)
{
    if (!payload || len == 0)
        return -1;
    Payload p(payload, len);
    CBitsStream& bits = p.bits;
    const bool first = bits.GetOneBit() != 0;
    // Unit types 16 to 23 carry no_output_of_prior_pics_flag at this point.
    if (nalType >= 16 && nalType <= 23)
        bits.Skip(1);
    bits.GetUeGolomb();
    if (!first) {
        bool dependent = false;
        if (m_dependentSliceSegmentsEnabled)
            dependent = bits.GetOneBit() != 0;
        // The segment address takes as many bits as are needed to number the coding tree blocks.
        // For 1920x1080 with stored values 0 and 3 the blocks are 64 wide, so 30 * 17 = 510 blocks
        // need 9 bits. The 64-bit arithmetic keeps the rounding up from wrapping.
        uint32_t ctbLog2 = static_cast<uint32_t>(m_log2MinCbMinus3) + 3u + static_cast<uint32_t>(m_log2DiffMaxMinCb);
        if (ctbLog2 > 16)
            ctbLog2 = 16;
        const uint64_t ctb = 1ull << ctbLog2;
        const uint64_t w = (static_cast<uint64_t>(static_cast<uint32_t>(m_picWidth)) + ctb - 1) / ctb;
        const uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(m_picHeight)) + ctb - 1) / ctb;
        const uint64_t ctbs = w * h;
        unsigned int width = 0;
        while (width < 32 && (1ull << width) < ctbs)
            ++width;
        bits.Skip(width);
        // A dependent segment has no slice type of its own, so the sub-type found so far stays.
        if (dependent)
            return 0;
    }
    bits.Skip(static_cast<unsigned int>(m_numExtraSliceHeaderBits));
    const uint32_t sliceType = bits.GetUeGolomb();
    switch (sliceType) {
    case 2:
        if (info.frameSubType != 1 && info.frameSubType != 2)
            info.frameSubType = 0;
        break;
    case 1:
        if (info.frameSubType != 2)
            info.frameSubType = 1;
        break;
    case 0: info.frameSubType = 2; break;
    default: ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Unknown Slice Type %d\n", static_cast<int>(sliceType)); break;
    }
    return 0;
}

int CH265ESParser::ParseSEI(unsigned char* payload, unsigned int len, unsigned char nalType, ES_PARSER_INFO& info)
{
    if (!payload || len == 0)
        return -1;
    Payload p(payload, len);
    CBitsStream& bits = p.bits;
    const uint32_t totalBits = bits.Length() * 8;
    // Message type and size are each coded as bytes of 255 plus a last byte.
    const auto readCoded = [&bits, totalBits]() {
        // For the bytes FF 05 the loop adds 255 and the last byte brings the value to 260.
        uint32_t value = 0;
        uint32_t byte;
        while ((byte = bits.GetBits(8)) == 255 && bits.Pos() < totalBits)
            value += 255;
        return value + byte;
    };
    while (bits.Pos() + 16 <= totalBits) {
        const uint32_t type = readCoded();
        const uint32_t size = readCoded();
        // Fixed before the body is read, so the skip at the bottom covers whatever part of the
        // body was not consumed.
        const uint32_t end = bits.Pos() + size * 8;
        if (type == 1 && nalType == 39 && m_frameFieldInfoPresent) {
            const uint32_t picStruct = bits.GetBits(4);
            const uint32_t scanType = bits.GetBits(2);
            bits.Skip(1);
            if (picStruct == 1 || picStruct == 9 || picStruct == 11) {
                info.picStructure = 1;
                if (scanType != 0)
                    ES_LOG(2, ES_LOG_SOURCE,
                           "[%s:%d] tid:%d, pic_struct %d indicates it's coded INTERLACED(Top), but "
                           "source_scan_type is %d\n",
                           static_cast<int>(picStruct), static_cast<int>(scanType));
            } else if (picStruct == 2 || picStruct == 10 || picStruct == 12) {
                info.picStructure = 2;
                if (scanType != 0)
                    ES_LOG(2, ES_LOG_SOURCE,
                           "[%s:%d] tid:%d, pic_struct %d indicates it's coded INTERLACED(Bottom), but "
                           "source_scan_type is %d\n",
                           static_cast<int>(picStruct), static_cast<int>(scanType));
            } else if (picStruct <= 12) {
                info.picStructure = 3;
                if (scanType != 1)
                    ES_LOG(2, ES_LOG_SOURCE,
                           "[%s:%d] tid:%d, pic_struct %d indicates it's coded as FRAME, but source_scan_type is %d\n",
                           static_cast<int>(picStruct), static_cast<int>(scanType));
            }
        }
        if (end <= bits.Pos() || end > totalBits)
            break;
        bits.Skip(end - bits.Pos());
        // rbsp trailing bits
        if (bits.Pos() + 8 >= totalBits || bits.ShowBits(8) == 0x80)
            break;
    }
    return 0;
}

// An intra-only picture takes its values from its own data and stores them in m_last; other frames
// report their own sub-type with the stored size, rate and structure. The frame is filled even
// when Parse_SP returns -1.
int CH265ESParser::Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame)
{
    ES_PARSER_INFO info{-1, 0, 0, 0, 0};
    const int result = Parse_SP(data, len, info);
    if (info.frameSubType != 0) {
        frame.frameSubType = info.frameSubType;
        frame.frameRate = m_last.frameRate;
        frame.width = m_last.width;
        frame.height = m_last.height;
        frame.pictureStructure = static_cast<uint32_t>(m_last.picStructure);
        return result;
    }
    frame.frameSubType = 0;
    frame.frameRate = info.frameRate;
    frame.width = info.width;
    frame.height = info.height;
    frame.pictureStructure = static_cast<uint32_t>(info.picStructure);
    m_last = info;
    return result;
}

// Runs the full walk, so it also updates the stored parameter set fields, but leaves m_last alone.
int CH265ESParser::GetFrameSubType(unsigned char* data, unsigned int len)
{
    ES_PARSER_INFO info{-1, 0, 0, 0, 0};
    Parse_SP(data, len, info);
    return info.frameSubType;
}

// One start code followed by a slice unit header is enough for true.
bool CH265ESParser::IsFullFrame(unsigned char* data, unsigned int len)
{
    if (!data)
        return false;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && IsH265VlcSlice((data[i + 3] >> 1) & 0x3F))
            return true;
    }
    return false;
}

// A new picture shows as a parameter set or as a slice with first_slice_segment_in_pic_flag set.
// That flag is the top bit after the three-byte code and two-byte header, hence offset 5 and its
// own length check.
bool CH265ESParser::IsNextFrame(const unsigned char* data, unsigned int len)
{
    if (!data || len == 0)
        return false;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        const unsigned char type = (data[i + 3] >> 1) & 0x3F;
        if (type >= 32 && type <= 34)
            return true;
        if (IsH265VlcSlice(type) && i + 5 < len && (data[i + 5] & 0x80))
            return true;
    }
    return false;
}

} // namespace StreamParser
} // namespace Velkor

#undef ES_LOG_SOURCE

/*
 * Walks the NAL units of a picture in up to two passes. The first stores parameter sets in tables
 * indexed by id and checks the first slice, found through its PPS and SPS, against the frame_num
 * of the last kept reference picture. Only if that shows a gap does a second pass copy the
 * non-slice units into the caller's buffer. Tables and history last from call to call, so pictures
 * must come in decoding order.
 */
#include "FrameNumGap.h"

#include "H264Cutter.h"

namespace qxplay {

namespace {

constexpr int kNalSlice = 1;
constexpr int kNalIdrSlice = 5;
constexpr int kNalSps = 7;
constexpr int kNalPps = 8;
constexpr int kHeaderProbeBytes = 64;  // slice header up to frame_num
constexpr int kSpsProbeBytes = 1024;   // room for scaling lists

// Profiles whose SPS has chroma format, bit depth and scaling list fields after the id. A wrong
// answer here would shift every later field, including the length of frame_num.
bool HasChromaFormatFields(uint32_t profile)
{
    switch (profile) {
    case 100: case 110: case 122: case 244: case 44: case 83: case 86: case 118: case 128: case 138: case 139:
    case 134: case 135:
        return true;
    default:
        return false;
    }
}

// Signed Exp-Golomb: codes 1, 2, 3, 4 give 1, -1, 2, -2. A code that cannot be read counts as 0.
int32_t ReadSE(GolombReader& r)
{
    const uint32_t k = r.ReadUE();
    if (k == UINT32_MAX) return 0;
    return (k & 1) ? int32_t((k + 1) / 2) : -int32_t(k / 2);
}

void SkipScalingList(GolombReader& r, int size)
{
    int last = 8, next = 8;
    // A next value of 0 ends the coded part of the list, so no further delta may be read. The
    // double modulo keeps negative sums in 0 to 255: 8 with a delta of -10 gives -2, then 254.
    for (int j = 0; j < size && next != 0; ++j) {
        next = ((last + ReadSE(r)) % 256 + 256) % 256;
        if (next != 0) last = next;
    }
}

}  // namespace

void FrameNumGapFilter::ParseSps(const uint8_t* nal, int length)
{
    uint8_t rbsp[kSpsProbeBytes];
    const int size = UnescapeRbsp(nal, length, rbsp, kSpsProbeBytes);
    GolombReader r(rbsp + 1, size - 1);
    const uint32_t profile = r.ReadBits(8);
    r.ReadBits(16);  // constraint flags, level
    const uint32_t id = r.ReadUE();
    if (id >= m_sps.size()) return;
    // Filled locally and stored only at the end, so an early return leaves the table entry for
    // this id as it was.
    Sps sps;
    if (HasChromaFormatFields(profile)) {
        const uint32_t chroma = r.ReadUE();
        if (chroma == 3) sps.separateColourPlanes = r.ReadBit();
        r.ReadUE();  // luma bit depth
        r.ReadUE();  // chroma bit depth
        r.ReadBit();
        if (r.ReadBit()) {  // scaling matrices present
            const int lists = chroma == 3 ? 12 : 8;
            for (int i = 0; i < lists; ++i)
                if (r.ReadBit()) SkipScalingList(r, i < 6 ? 16 : 64);
        }
    }
    const uint32_t log2MaxFrameNumMinus4 = r.ReadUE();
    // frame_num is 4 to 16 bits long. The test also catches the UINT32_MAX of a failed read.
    if (log2MaxFrameNumMinus4 > 12) return;
    sps.log2MaxFrameNum = int(log2MaxFrameNumMinus4) + 4;
    const uint32_t pocType = r.ReadUE();
    if (pocType == 0) {
        r.ReadUE();
    } else if (pocType == 1) {
        r.ReadBit();
        r.ReadUE();  // offsets: only their lengths matter here
        r.ReadUE();
        const uint32_t cycle = r.ReadUE();
        if (cycle > 255) return;
        for (uint32_t i = 0; i < cycle; ++i) r.ReadUE();
    } else if (pocType != 2) {
        return;
    }
    r.ReadUE();  // max_num_ref_frames
    sps.gapsAllowed = r.ReadBit();
    // A header cut short is not trusted.
    if (r.BitIndex() > (size - 1) * 8) return;
    sps.valid = true;
    m_sps[id] = sps;
}

void FrameNumGapFilter::ParsePps(const uint8_t* nal, int length)
{
    uint8_t rbsp[kHeaderProbeBytes];
    const int size = UnescapeRbsp(nal, length, rbsp, kHeaderProbeBytes);
    GolombReader r(rbsp + 1, size - 1);
    const uint32_t ppsId = r.ReadUE();
    const uint32_t spsId = r.ReadUE();
    // Both ids are checked before storing, so SliceAfterGap can index m_sps with any entry that is
    // not -1.
    if (ppsId < m_ppsToSps.size() && spsId < m_sps.size() && r.BitIndex() <= (size - 1) * 8)
        m_ppsToSps[ppsId] = int(spsId);
}

bool FrameNumGapFilter::SliceAfterGap(const uint8_t* nal, int length)
{
    uint8_t rbsp[kHeaderProbeBytes];
    const int size = UnescapeRbsp(nal, length, rbsp, kHeaderProbeBytes);
    const int type = nal[0] & 0x1F;
    const bool reference = (nal[0] >> 5) != 0;
    GolombReader r(rbsp + 1, size - 1);
    r.ReadUE();  // first_mb_in_slice
    r.ReadUE();  // slice_type
    const uint32_t ppsId = r.ReadUE();
    if (ppsId >= m_ppsToSps.size() || m_ppsToSps[ppsId] < 0) return false;  // unknown: the decoder judges
    const Sps& sps = m_sps[m_ppsToSps[ppsId]];
    if (!sps.valid) return false;
    // The colour plane id lies between the PPS id and frame_num and must be skipped to keep the
    // reader aligned.
    if (sps.separateColourPlanes) r.ReadBits(2);
    const uint32_t frameNum = r.ReadBits(sps.log2MaxFrameNum);
    if (r.BitIndex() > (size - 1) * 8) return false;

    bool gap = false;
    // An IDR picture starts a new numbering, so nothing before it can make a gap.
    if (type == kNalIdrSlice) {
        m_havePrevRef = false;
    } else if (m_havePrevRef && !sps.gapsAllowed) {
        // frame_num wraps at its bit length: with 4 bits, 15 is followed by 0. Only the previous
        // reference's number or its successor passes; after 5, a 7 is a gap.
        const uint32_t next = (m_prevRefFrameNum + 1) & ((1u << sps.log2MaxFrameNum) - 1);
        gap = frameNum != m_prevRefFrameNum && frameNum != next;
    }
    // A dropped picture leaves the history alone. After 5, a dropped 7 is followed by 8, which is
    // again compared with 5 and dropped too.
    if (!gap && reference) {
        m_prevRefFrameNum = frameNum;
        m_havePrevRef = true;
    }
    return gap;
}

const uint8_t* FrameNumGapFilter::Filter(const uint8_t* data, int length, std::vector<uint8_t>& kept, int* keptLength,
                                         bool* dropped)
{
    *dropped = false;
    *keptLength = length;
    // The picture's first slice decides for all of them: they share frame_num.
    bool judged = false;
    int cur = 0;
    NalUnit unit;
    while (cur < length && GetOneNalUnit(data, length, cur, &unit)) {
        cur += unit.length;
        // A unit that is only a start code has no header byte to read.
        if (unit.headerPos < 0) continue;
        const uint8_t* nal = data + unit.headerPos;
        const int nalLength = unit.start + unit.length - unit.headerPos;
        const int type = nal[0] & 0x1F;
        if (type == kNalSps) {
            ParseSps(nal, nalLength);
        } else if (type == kNalPps) {
            ParsePps(nal, nalLength);
        } else if ((type == kNalSlice || type == kNalIdrSlice) && !judged) {
            judged = true;
            *dropped = SliceAfterGap(nal, nalLength);
        }
    }
    if (!*dropped) return data;

    // The second pass must start from the beginning, since units before the judged slice, such as
    // parameter sets, have to be kept as well.
    kept.clear();
    cur = 0;
    while (cur < length && GetOneNalUnit(data, length, cur, &unit)) {
        const bool slice = unit.headerPos >= 0 && ((data[unit.headerPos] & 0x1F) == kNalSlice ||
                                                   (data[unit.headerPos] & 0x1F) == kNalIdrSlice);
        // Units are copied with their start codes, so the result is still a valid byte stream for
        // the decoder.
        if (!slice) kept.insert(kept.end(), data + unit.start, data + unit.start + unit.length);
        cur += unit.length;
    }
    *keptLength = int(kept.size());
    // Points into `kept`, so it holds only until that vector changes. With nothing but slices in
    // the picture the length is 0.
    return kept.data();
}

}  // namespace qxplay

/*
 * Reads H.264 parameter sets and slice headers bit by bit to find the picture size, frame type and
 * slice type. velkor_stmp_H264_GetRes searches a buffer for the sequence parameter set and hands
 * it to velkor_stmp_H264Analyse, whose return value is the frame_num width that
 * velkor_smtp_H264_GetCodecType needs. Fields have no fixed position, so even unused ones must be
 * read in stream order.
 */
#include "BitReader.h"
#include "StreamRuv/StreamAnalyse.h"

namespace Velkor {
namespace StreamRuv {

// Rounds down: 9 gives 3. Both 0 and 1 give 0.
int H264_av_log2(unsigned value)
{
    int log = 0;
    while (value >>= 1)
        ++log;
    return log;
}

namespace {

// Once next becomes 0 the rest of the list repeats the last value and takes no bits. A first delta
// of -8 does this at once: (8 - 8 + 256) % 256 is 0.
void skipScalingList(BitReader& br, int size)
{
    int last = 8, next = 8;
    for (int j = 0; j < size && !br.over; ++j) {
        if (next != 0)
            next = (last + br.se() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

} // namespace

// Expects sps at the NAL header byte. Success returns the bit width of frame_num, at least 4, not
// 0; failure is -1 and leaves width and height alone.
int velkor_stmp_H264Analyse(const unsigned char* sps, int len, int* width, int* height, int,
                            int* frame_mbs_only_flag)
{
    if (sps == nullptr || len < 2)
        return -1;
    BitReader br(sps + 1, len - 1);
    if (frame_mbs_only_flag)
        *frame_mbs_only_flag = 1;
    const uint32_t profile = br.read(8);
    br.skip(16);
    br.ue();
    // Only these profiles carry the chroma, bit depth and scaling fields; reading them for others
    // would shift everything after.
    if (profile >= 100 || profile == 83) {
        if (br.ue() == 3)
            br.skip(1);
        br.ue();
        br.ue();
        br.skip(1);
        if (br.read(1)) {
            for (int i = 0; i < 8; ++i)
                if (br.read(1))
                    skipScalingList(br, i < 6 ? 16 : 64);
        }
    }
    const int log2MaxFrameNum = int(br.ue()) + 4;
    const uint32_t pocType = br.ue();
    if (pocType == 0) {
        br.ue();
    } else if (pocType == 1) {
        br.skip(1);
        br.se();
        br.se();
        const uint32_t cycle = br.ue();
        for (uint32_t i = 0; i < cycle && !br.over; ++i)
            br.se();
    } else if (pocType > 2) {
        return -1;
    }
    br.ue();
    br.skip(1);
    int w = int(16 * (br.ue() + 1));
    int h = int(16 * (br.ue() + 1));
    const int frameMbsOnly = int(br.read(1));
    if (!frameMbsOnly)
        br.skip(1);
    br.skip(1);
    if (br.read(1)) {
        const int left = int(br.ue()), right = int(br.ue()), top = int(br.ue()), bottom = int(br.ue());
        // Cropping comes before the doubling for field coding, so each unit then counts four
        // lines. 34 map units give 544, a bottom crop of 2 leaves 540, and doubling gives 1080.
        w -= 2 * (left + right);
        h -= 2 * (top + bottom);
    }
    if (!frameMbsOnly)
        h *= 2;
    if (br.over)
        return -1;
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (frame_mbs_only_flag)
        *frame_mbs_only_flag = frameMbsOnly;
    return log2MaxFrameNum;
}

int velkor_stmp_H264_GetRes(const unsigned char* buf, int len, int* width, int* height, int* frame_mbs_only_flag)
{
    if (buf == nullptr || len <= 64)
        return -1;
    for (int at = findStartCode(buf, len, 0); at >= 0; at = findStartCode(buf, len, at + 3)) {
        if (at + 3 < len && (buf[at + 3] & 0x1F) == 7)
            return velkor_stmp_H264Analyse(buf + at + 3, len - at - 3, width, height, 0, frame_mbs_only_flag);
    }
    return -1;
}

// The first slice found decides; other NAL types, such as parameter sets, are passed over. Only
// four-byte start codes count, and 'P' is the answer when nothing is found.
int velkor_stmp_H264_GetFrameType(const unsigned char* buf, int len)
{
    if (buf == nullptr || len <= 5)
        return 'P';
    for (int i = 0; i + 4 < len; ++i) {
        if (buf[i] != 0 || buf[i + 1] != 0 || buf[i + 2] != 0 || buf[i + 3] != 1)
            continue;
        const int type = buf[i + 4] & 0x1F;
        if (type == 5)
            return 'I';
        if (type == 1)
            return 'P';
    }
    return 'P';
}

int velkor_stmp_H264_GetSliceType(const unsigned char* slice, int len)
{
    BitReader br(slice, len);
    br.ue();
    const uint32_t type = br.ue();
    return br.over ? -1 : int(type);
}

// Returns the bit after frame_num, which is field_pic_flag only if the parameter set had
// frame_mbs_only_flag 0.
int velkor_smtp_H264_GetCodecType(const unsigned char* slice, int len, int, int frame_num_bits)
{
    BitReader br(slice, len);
    br.ue();
    br.ue();
    br.ue();
    br.skip(size_t(frame_num_bits > 0 ? frame_num_bits : 0));
    return int(br.read(1));
}

} // namespace StreamRuv
} // namespace Velkor

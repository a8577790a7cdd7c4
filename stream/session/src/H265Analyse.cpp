/*
 * Parses H.265 parameter sets and slice headers to get picture sizes and the type of a slice.
 * emulated_prevention first turns an escaped NAL unit into plain bytes; the two h265_decode_nal
 * functions read such buffers, and h265_get_frame_type needs both of their results to find its way
 * through a slice header. The sequence set readers share parseSpsHead and differ in how far they
 * read on.
 */
#include "BitReader.h"
#include "Infra/ConsoleLog.h"
#include "StreamRuv/StreamAnalyse.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

int H265_av_log2(unsigned value) { return H264_av_log2(value); }

namespace {

// Steps over the profile and level block, whose length depends on the sub-layers. All the presence
// flags come first and the bodies they announce follow, hence the two arrays and two loops.
// Returns 0, or -1 if the data ends early.
int parsePtl(BitReader& br, int maxSubLayersMinus1)
{
    // 88 bits of general profile data and 8 bits of level are always there.
    if (br.left() < 96)
        return -1;
    br.skip(88);
    br.read(8);
    int profilePresent[8] = {0}, levelPresent[8] = {0};
    for (int i = 0; i < maxSubLayersMinus1; ++i) {
        profilePresent[i] = int(br.read(1));
        levelPresent[i] = int(br.read(1));
    }
    // The flags are padded as if there were eight pairs. With two extra sub-layers, 4 flag bits
    // are followed by 2 * (8 - 2) = 12 padding bits, 16 in all.
    if (maxSubLayersMinus1 > 0)
        br.skip(size_t(2 * (8 - maxSubLayersMinus1)));
    for (int i = 0; i < maxSubLayersMinus1; ++i) {
        if (profilePresent[i]) {
            if (br.left() < 88) {
                Velkor::Infra::printDiagnostic(2, "PTL information for sublayer %i too short\n", i);
                return -1;
            }
            br.skip(88);
        }
        if (levelPresent[i]) {
            if (br.left() < 8) {
                Velkor::Infra::printDiagnostic(2, "PTL information for getting sublayer level is too short: %d\n", i);
                return -1;
            }
            br.skip(8);
        }
    }
    return br.over ? -1 : 0;
}

// The fields both SPS readers share, up to the picture size.
int parseSpsHead(BitReader& br, H265SpsInfo& sps)
{
    br.skip(4);
    const int maxSubLayersMinus1 = int(br.read(3));
    // Three bits can hold 7, which the standard does not allow. Refusing it leaves at most 6,
    // within the arrays of parsePtl.
    if (maxSubLayersMinus1 == 7) {
        Velkor::Infra::printDiagnostic(2, "sps max_sub_layers_minus1(%d) out of range. \n", maxSubLayersMinus1);
        return -1;
    }
    sps.max_sub_layers = maxSubLayersMinus1 + 1;
    br.skip(1);
    if (parsePtl(br, maxSubLayersMinus1) != 0) {
        Velkor::Infra::printDiagnostic(2, "parse ptl failed for max_sub_layers_minus1(%d)\n", maxSubLayersMinus1);
        return -1;
    }
    if (br.ue() >= 32)
        return -1;
    sps.chroma_format_idc = int(br.ue());
    // Only 4:4:4 video has the extra bit for separately coded colour planes.
    if (sps.chroma_format_idc == 3)
        br.skip(1);
    sps.pic_width = int(br.ue());
    sps.pic_height = int(br.ue());
    return br.over ? -1 : 0;
}

} // namespace

// Expects sps at the two-byte NAL header and skips it. The size returned is the coded one, before
// any cropping, and the outputs are written only on success.
int velkor_stmp_H265Analyse(const unsigned char* sps, int len, int* width, int* height)
{
    if (sps == nullptr || len < 3)
        return -1;
    BitReader br(sps + 2, len - 2);
    H265SpsInfo info = {};
    if (parseSpsHead(br, info) != 0)
        return -1;
    if (width)
        *width = info.pic_width;
    if (height)
        *height = info.pic_height;
    return 0;
}

// Unlike velkor_stmp_H265Analyse, this expects data to start after the NAL header. The fields are
// gathered in a local copy, so a failure leaves *sps as it was.
int h265_decode_nal_sps(const H265Buffer* buf, H265SpsInfo* sps)
{
    if (buf == nullptr || sps == nullptr || buf->data == nullptr || buf->len <= 0)
        return -1;
    BitReader br(buf->data, buf->len);
    H265SpsInfo info = {};
    if (parseSpsHead(br, info) != 0)
        return -1;
    // The four cropping offsets are read only to reach the next field; the block counts below need
    // the uncropped size.
    if (br.read(1))
        for (int i = 0; i < 4; ++i)
            br.ue();
    info.bit_depth = int(br.ue()) + 8;
    br.ue();
    info.log2_max_pic_order_cnt_lsb = int(br.ue()) + 4;
    const bool ordering = br.read(1) != 0;
    // Without the flag, only one set of three values is stored, for the highest sub-layer. With
    // three sub-layers the loop runs from 0 or, without the flag, just for 2.
    for (int i = ordering ? 0 : info.max_sub_layers - 1; i < info.max_sub_layers; ++i) {
        br.ue();
        br.ue();
        br.ue();
    }
    info.log2_min_cb_size = int(br.ue()) + 3;
    if (info.log2_min_cb_size > 30) {
        Velkor::Infra::printDiagnostic(2, "parse failed for log2_min_luma_coding_block_size(%d)\n", info.log2_min_cb_size);
        return -1;
    }
    info.log2_diff_max_min_cb_size = int(br.ue());
    if (info.log2_diff_max_min_cb_size > 30) {
        Velkor::Infra::printDiagnostic(2, "parse failed for log2_diff_max_min_coding_block_size(%d)\n", info.log2_diff_max_min_cb_size);
        return -1;
    }
    if (br.over)
        return -1;
    info.log2_ctb_size = info.log2_min_cb_size + info.log2_diff_max_min_cb_size;
    // Each part may pass its own check and the sum still be too large for the shift below.
    if (info.log2_ctb_size > 30)
        return -1;
    const int ctb = 1 << info.log2_ctb_size;
    // Rounds up, as a partly filled block at the edge is still coded. With 64-pixel blocks,
    // 1920x1080 gives 30 by 17.
    info.pic_width_in_ctbs = (info.pic_width + ctb - 1) / ctb;
    info.pic_height_in_ctbs = (info.pic_height + ctb - 1) / ctb;
    *sps = info;
    return 0;
}

// Reads only as far as the two fields that h265_get_frame_type needs. They are written while
// parsing, so on -1 the contents of pps must not be used.
int h265_decode_nal_pps(const H265Buffer* buf, H265PpsInfo* pps)
{
    if (buf == nullptr || pps == nullptr || buf->data == nullptr || buf->len <= 0 || (buf->len & (1 << 28)))
        return -1;
    BitReader br(buf->data, buf->len);
    br.ue();
    br.ue();
    pps->dependent_slice_segments_enabled_flag = int(br.read(1));
    br.skip(1);
    pps->num_extra_slice_header_bits = int(br.read(3));
    return br.over ? -1 : 0;
}

int h265_get_frame_type(const H265Buffer* slice, const H265PpsInfo* pps, const H265SpsInfo* sps, int nal_type)
{
    if (slice == nullptr || pps == nullptr || sps == nullptr)
        return 0;
    if (!((nal_type >= 0 && nal_type <= 12) || (nal_type >= 19 && nal_type <= 21)))
        return 0;
    BitReader br(slice->data, slice->len);
    const bool first = br.read(1) != 0;
    // Random access pictures have one more flag here. Of that range only 19 to 21 get past the
    // test above.
    if (nal_type >= 16 && nal_type <= 23)
        br.skip(1);
    if (br.ue() >= 256)
        return 0;
    if (!first) {
        // A dependent segment takes its slice type from an earlier segment and carries none
        // itself.
        if (pps->dependent_slice_segments_enabled_flag && br.read(1))
            return 0;
        const long long size = (long long)sps->pic_width_in_ctbs * sps->pic_height_in_ctbs;
        if (size <= 0)
            return 0;
        // The address takes just enough bits for the highest block number. For 510 blocks that is
        // 509, so 8 + 1 = 9 bits; a single block needs none.
        const int bits = size > 1 ? H265_av_log2(unsigned(size - 1)) + 1 : 0;
        if (br.read(bits) >= size)
            return 0;
    }
    br.skip(size_t(pps->num_extra_slice_header_bits));
    const uint32_t type = br.ue();
    if (br.over)
        return 0;
    switch (type) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

// Copies one NAL unit without its escape bytes: 00 00 03 01 becomes 00 00 01. It ends at the next
// start code. On 0 the caller owns out->data and must release it with free; on -1 or -2 out is not
// touched.
int emulated_prevention(const unsigned char* src, int len, H265Buffer* out)
{
    if (src == nullptr || len <= 0 || out == nullptr)
        return -1;
    // Output never grows beyond the input, so len bytes are enough.
    unsigned char* dst = static_cast<unsigned char*>(std::malloc(size_t(len)));
    if (dst == nullptr)
        return -2;
    int i = 0, n = 0;
    bool stopped = false;
    while (i + 2 < len) {
        if (src[i] == 0 && src[i + 1] == 0) {
            if (src[i + 2] == 3) {
                dst[n++] = 0;
                dst[n++] = 0;
                // Jumping past the 3 starts the count of zeros afresh, so 00 00 03 00 00 03 loses
                // both escape bytes.
                i += 3;
                continue;
            }
            if (src[i + 2] == 1 || (src[i + 2] == 0 && i + 3 < len && src[i + 3] == 1)) {
                stopped = true;
                break;
            }
        }
        dst[n++] = src[i++];
    }
    // The last bytes are too few to form a pattern and are copied as they are, unless a start code
    // ended the unit.
    while (!stopped && i < len)
        dst[n++] = src[i++];
    out->data = dst;
    out->len = n;
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor

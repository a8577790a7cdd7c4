#pragma once
// Elementary-stream analysers: just enough of H.264, H.265, MPEG-2 and
// MPEG-4 Part 2 bitstreams to tell frame type, picture size and a few flags.
// Every reader is bounded by the length it is given.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct H265Buffer {
    unsigned char* data;
    int len;
};

struct H265PpsInfo {
    int dependent_slice_segments_enabled_flag;
    int num_extra_slice_header_bits;
};

struct H265SpsInfo {
    int chroma_format_idc;
    int bit_depth;
    int log2_max_pic_order_cnt_lsb;
    int max_sub_layers;
    int log2_min_cb_size;
    int log2_diff_max_min_cb_size;
    int log2_ctb_size;
    int pic_width;
    int pic_height;
    int pic_width_in_ctbs;
    int pic_height_in_ctbs;
};

int H264_av_log2(unsigned value);
int H265_av_log2(unsigned value);

int velkor_stmp_H264Analyse(const unsigned char* sps, int len, int* width, int* height, int unused,
                            int* frame_mbs_only_flag);
int velkor_stmp_H264_GetRes(const unsigned char* buf, int len, int* width, int* height, int* frame_mbs_only_flag);
int velkor_stmp_H264_GetFrameType(const unsigned char* buf, int len);
int velkor_stmp_H264_GetSliceType(const unsigned char* slice, int len);
int velkor_smtp_H264_GetCodecType(const unsigned char* slice, int len, int unused, int frame_num_bits);

int velkor_stmp_H265Analyse(const unsigned char* sps, int len, int* width, int* height);
int h265_decode_nal_sps(const H265Buffer* buf, H265SpsInfo* sps);
int h265_decode_nal_pps(const H265Buffer* buf, H265PpsInfo* pps);
int h265_get_frame_type(const H265Buffer* slice, const H265PpsInfo* pps, const H265SpsInfo* sps, int nal_type);
// Copies one NAL unit without its emulation-prevention bytes into a buffer
// the caller frees with free().
int emulated_prevention(const unsigned char* src, int len, H265Buffer* out);

int velkor_stmp_Mpeg2_GetFrameInfo(const unsigned char* buf, int len, int* width, int* height, int* frame_rate,
                                   int* frame_type);
int velkor_stmp_Mpeg4Analyse(const unsigned char* buf, int len, int* width, int* height,
                             int* vop_time_increment_resolution);
int velkor_stmp_Mpeg4_GetRes(const unsigned char* buf, int len, int* width, int* height);
int velkor_stmp_Mpeg4_GetFrameType(const unsigned char* buf, int len);

} // namespace StreamRuv
} // namespace Velkor

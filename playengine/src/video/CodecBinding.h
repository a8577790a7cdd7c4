#pragma once
// Static function tables through which the video adapters call their decoder
// front ends, filled once by per-codec loaders.
#include "decoders/H264Dec.h"
#include "decoders/H26LDec.h"
#include "decoders/HevcDec.h"
#include "decoders/MjpegDec.h"
#include "decoders/Mpeg4Dec.h"

namespace qxplay {

struct H264Functions {
    int (*s_fH264Init)(void);
    H264_DEC_HANDLE* (*s_fH264Open)(H264_DEC_OPEN_PARAM*);
    int (*s_fH264Decode)(H264_DEC_HANDLE*, DEC_INPUT_PARAM*, DEC_OUTPUT_PARAM*);
    void (*s_fH264Close)(H264_DEC_HANDLE*);
};

struct H265Functions {
    int (*s_fH265Init)(void);  // stays empty: the HEVC front end needs no set-up
    HEVC_DEC_HANDLE* (*s_fH265Open)(HEVC_DEC_OPEN_PARAM*);
    int (*s_fH265Decode)(HEVC_DEC_HANDLE*, DEC_INPUT_PARAM*, DEC_OUTPUT_PARAM*);
    void (*s_fH265Close)(HEVC_DEC_HANDLE*);
};

struct MjpegFunctions {
    void (*s_fMjpegInit)(void);
    MJPEG_DEC_STATE* (*s_fMjpegOpen)(DEC_OPEN_PARAM*);
    int (*s_fMjpegDecode)(MJPEG_DEC_STATE*, DEC_INPUT_PARAM*, DEC_OUTPUT_PARAM*);
    void (*s_fMjpegClose)(MJPEG_DEC_STATE*);
};

struct Mpeg4Functions {
    int (*s_fMpeg4Init)(int);
    void* (*s_fMpeg4Open)(DEC_OPEN_PARAM*);
    int (*s_fMpeg4Decode)(void*, DEC_INPUT_PARAM*, DEC_OUTPUT_PARAM*);
    void (*s_fMpeg4Close)(void*);
};

struct H26LFunctions {
    H26LImageContext* (*s_fH26LDecOpen)(H26LOpenParam*);
    int (*s_fH26LDecStart)(H26LImageContext*, H26LInputParam*, H26LOutputParam*);
    void (*s_fH26LDecClose)(H26LImageContext*);
};

extern H264Functions g_h264;
extern H265Functions g_h265;
extern MjpegFunctions g_mjpeg;
extern Mpeg4Functions g_mpeg4;
extern H26LFunctions g_h26l;

// 1 once bound; negative when an entry is empty.
int LoadH264Library();
int LoadH265Library();
int LoadMjpegLibrary();
int LoadMpeg4Library();
int LoadH26LLibrary();

}  // namespace qxplay

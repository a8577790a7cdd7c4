#pragma once
// The payload functions as one table, in the order the streaming classes
// reach them. The PS and TS writers are not part of this library yet: their
// two entries are null until they are.

#include "StreamRuv/RtpPayload.h"
#include "StreamRuv/StreamAnalyse.h"
#include "StreamRuv/Ts2Frame.h"

namespace Velkor {
namespace StreamRuv {

struct StreamHandlerTable {
    int (*Mpeg4Analyse)(const unsigned char*, int, int*, int*, int*);
    int (*H264Analyse)(const unsigned char*, int, int*, int*, int, int*);
    int (*H264_GetSliceType)(const unsigned char*, int);
    int (*H264_GetCodecType)(const unsigned char*, int, int, int);
    int (*H265Analyse)(const unsigned char*, int, int*, int*);
    void* TsStream;
    int (*TsDemux)(TsDemuxState*, const unsigned char*, int);
    int (*TsDec)(TsFrameState*, const unsigned char*, int);
    void* PsStream;
    int (*RtpCutFrame)(RtpPackNode*, const unsigned char*, int, int);
    int (*RtpCutJpeg)(RtpPackNode*, const unsigned char*, int);
    int (*RtpCutAac)(RtpPackNode*, const unsigned char*, int);
    int (*RtpCutH264)(RtpPackNode*, const unsigned char*, int, int, int);
    int (*RtpCutMpeg1or2Audio)(RtpPackNode*, const unsigned char*, int);
    int (*RtpCutAssistFrame)(RtpPackNode*, const unsigned char*, int, const unsigned char*);
    int (*RtpCutL16)(RtpPackNode*, unsigned char*, int, int);
    int (*RtpCutH265)(RtpPackNode*, const unsigned char*, int);
    int (*RtpCutMpeg4)(RtpPackNode*, const unsigned char*, int, int);
    int (*RtpMakeFrame)(RtpPackNode*, int);
    int (*RtpMakeJpeg)(RtpPackNode*, int, RtpFrameParam*);
    int (*RtpMakeMpeg4)(RtpPackNode*, int, RtpFrameParam*);
    int (*RtpMakeH264)(RtpPackNode*, int, RtpFrameParam*, int);
    int (*RtpMakeMpeg1or2Audio)(RtpPackNode*, int, MpegAudioInfo*);
    int (*RtpMakeAssistFrame)(RtpPackNode*, int, signed char*);
    int (*RtpMakeAacFrame)(RtpPackNode*, int, int, int);
    int (*RtpMakeH265)(RtpPackNode*, int, RtpFrameParam*);
};

extern const StreamHandlerTable _velkor_sp_stream_handler;

} // namespace StreamRuv
} // namespace Velkor

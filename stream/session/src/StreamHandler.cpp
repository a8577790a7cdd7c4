#include "StreamRuv/StreamHandler.h"

namespace Velkor {
namespace StreamRuv {

const StreamHandlerTable _velkor_sp_stream_handler = {
    &velkor_stmp_Mpeg4Analyse,
    &velkor_stmp_H264Analyse,
    &velkor_stmp_H264_GetSliceType,
    &velkor_smtp_H264_GetCodecType,
    &velkor_stmp_H265Analyse,
    nullptr,
    &velkor_stmp_TsDemux,
    &velkor_stmp_TsDec,
    nullptr,
    &velkor_stmp_RtpCutFrame,
    &velkor_stmp_RtpCutJpeg,
    &velkor_stmp_RtpCutAac,
    &velkor_stmp_RtpCutH264,
    &velkor_stmp_RtpCutMpeg1or2Audio,
    &velkor_stmp_RtpCutAssistFrame,
    &velkor_stmp_RtpCutL16,
    &velkor_stmp_RtpCutH265,
    &velkor_stmp_RtpCutMpeg4,
    &velkor_stmp_RtpMakeFrame,
    &velkor_stmp_RtpMakeJpeg,
    &velkor_stmp_RtpMakeMpeg4,
    &velkor_stmp_RtpMakeH264,
    &velkor_stmp_RtpMakeMpeg1or2Audio,
    &velkor_stmp_RtpMakeAssistFrame,
    &velkor_stmp_RtpMakeAacFrame,
    &velkor_stmp_RtpMakeH265,
};

} // namespace StreamRuv
} // namespace Velkor

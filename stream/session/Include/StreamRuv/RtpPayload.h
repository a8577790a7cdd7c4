#pragma once
// The RTP payload functions: depacketisers (velkor_stmp_RtpMake...) rewrite
// the collected packets' nodes so that gathering them yields one frame;
// packetisers (velkor_stmp_RtpCut...) fill one node per outgoing payload with
// pointers into the frame. Both return a node count or 1 on success.

#include "StreamRuv/RtpPackList.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

// Stream encoding codes shared by the payload code (codes above 10 are audio).
enum StreamEncoding {
    encH264 = 1,
    encMpeg4 = 2,
    encJpeg = 3,
    encMp2t = 4,
    encAssist = 5,
    encAssistM = 6,
    encH265 = 7,
    encH264Svc = 8,
    encQxVideo = 9,
    encAudioOther = 11,
    encMpegAudio = 12,
    encAac = 14,
    encQxAudio = 15,
    encL16 = 16,
};

// Frame kind codes of the depacketisers.
enum RtpFrameKind { kindUndecided = 0, kindI = 1, kindP = 2, kindB = 3, kindJpeg = 4 };

struct RtpFrameParam {
    unsigned char param[1024];
    int32_t param_len;
    int32_t frame_type;
    uint16_t width;
    uint16_t height;
    uint32_t pic_flag;
};

struct MpegAudioInfo {
    uint8_t layer;
    uint8_t rate_index;
    uint16_t tone;
};

// Audio rate table (index to Hz) shared with the stream decoders.
extern const int velkor_audio_rate_table[14];

int velkor_stmp_RtpMakeH264(RtpPackNode* list, int count, RtpFrameParam* param, int svc);
int velkor_stmp_RtpMakeH265(RtpPackNode* list, int count, RtpFrameParam* param);
int velkor_stmp_RtpMakeMpeg4(RtpPackNode* list, int count, RtpFrameParam* param);
int velkor_stmp_RtpMakeJpeg(RtpPackNode* list, int count, RtpFrameParam* param);
int velkor_stmp_RtpMakeAacFrame(RtpPackNode* list, int count, int sample_rate, int channels);
int velkor_stmp_RtpMakeMpeg1or2Audio(RtpPackNode* list, int count, MpegAudioInfo* info);
int velkor_stmp_RtpMakeAssistFrame(RtpPackNode* list, int count, signed char* sub_type);
int velkor_stmp_RtpMakeFrame(RtpPackNode* list, int count);
// Measures one packet's RTP JPEG headers (-1 when bad); with a record it also
// rebuilds the frame's JPEG header into it. head/head_len: the packet's RTP
// header extension, if any.
int parse_jpeg_rtp(const unsigned char* payload, int payload_len, const unsigned char* head, int head_len,
                   RtpFrameParam* param, bool first);

int velkor_stmp_RtpCutH264(RtpPackNode* list, const unsigned char* frame, int len, int frame_kind, int svc);
int velkor_stmp_RtpCutH265(RtpPackNode* list, const unsigned char* frame, int len);
int velkor_stmp_RtpCutMpeg4(RtpPackNode* list, const unsigned char* frame, int len, int max_pack_len);
int velkor_stmp_RtpCutJpeg(RtpPackNode* list, const unsigned char* frame, int len);
int velkor_stmp_RtpCutAac(RtpPackNode* list, const unsigned char* frame, int len);
int velkor_stmp_RtpCutMpeg1or2Audio(RtpPackNode* list, const unsigned char* frame, int len);
int velkor_stmp_RtpCutAssistFrame(RtpPackNode* list, const unsigned char* frame, int size,
                                  const unsigned char* assist_head);
int velkor_stmp_RtpCutL16(RtpPackNode* list, unsigned char* samples, int len, int frame_kind);
int velkor_stmp_RtpCutFrame(RtpPackNode* list, const unsigned char* data, int len, int max_pack_len);

} // namespace StreamRuv
} // namespace Velkor

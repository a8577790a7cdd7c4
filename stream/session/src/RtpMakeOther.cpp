// Depacketisers of MPEG-4 video (RFC 3016), AAC (RFC 3640 AAC-hbr), MPEG
// audio (RFC 2250), the private assist frames and plain payloads.

#include "PayloadNodes.h"
#include "StreamRuv/RtpPayload.h"
#include "StreamRuv/StreamAnalyse.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

const int velkor_audio_rate_table[14] = {0,     4000,  8000,  11025, 16000,  20000,  22050,
                                         32000, 44100, 48000, 96000, 128000, 192000, 64000};

namespace {

int findCode(const unsigned char* p, int len, unsigned char code, int from)
{
    for (int i = from; i + 3 < len; ++i)
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1 && p[i + 3] == code)
            return i;
    return -1;
}

int aacSamplingIndex(int rate)
{
    static const int rates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025};
    for (int i = 0; i < 11; ++i)
        if (rates[i] == rate)
            return i;
    return rate == 7350 ? 12 : 11;
}

} // namespace

int velkor_stmp_RtpMakeFrame(RtpPackNode* list, int count)
{
    RtpPackNode* node = list;
    for (int i = 0; i < count && node != nullptr; ++i, node = node->next) {
        resetNode(node);
        setBody(node, node->data, node->data_len);
    }
    return 1;
}

int velkor_stmp_RtpMakeMpeg4(RtpPackNode* list, int count, RtpFrameParam* param)
{
    if (list == nullptr || param == nullptr || count <= 0)
        return 0;
    velkor_stmp_RtpMakeFrame(list, count);
    bool carriedConfig = false;
    const int vos = findCode(list->data, list->data_len, 0xB0, 0);
    if (vos >= 0) {
        const int vop = findCode(list->data, list->data_len, 0xB6, vos);
        const int end = vop >= 0 ? vop : list->data_len;
        if (end - vos <= 1023) {
            std::memcpy(param->param, list->data + vos, size_t(end - vos));
            param->param_len = end - vos;
            carriedConfig = true;
        }
    }
    int vopType = -1;
    RtpPackNode* node = list;
    for (int i = 0; i < count && node != nullptr && vopType < 0; ++i, node = node->next) {
        const int at = findCode(node->data, node->data_len, 0xB6, 0);
        if (at >= 0 && at + 4 < node->data_len)
            vopType = node->data[at + 4] >> 6;
    }
    if (vopType < 0) {
        param->frame_type = kindUndecided;
        return 0;
    }
    if (!carriedConfig && vopType == 0)
        headFromParam(list, param->param, param->param_len);
    param->frame_type = vopType == 0 ? kindI : kindP;
    if (carriedConfig || (param->param_len > 0 && param->width == 0)) {
        int w = 0, h = 0;
        if (velkor_stmp_Mpeg4Analyse(param->param, param->param_len, &w, &h, nullptr) == 0) {
            param->width = uint16_t(w);
            param->height = uint16_t(h);
        }
    }
    param->pic_flag = 1;
    return 1;
}

int velkor_stmp_RtpMakeAacFrame(RtpPackNode* list, int count, int sample_rate, int channels)
{
    RtpPackNode* node = list;
    int auSize = 0;
    for (int i = 0; i < count && node != nullptr; ++i, node = node->next) {
        resetNode(node);
        if (node->data_len >= 4) {
            if (i == 0)
                auSize = (node->data[2] << 8 | node->data[3]) >> 3;
            setBody(node, node->data + 4, node->data_len - 4);
        }
    }
    if (count > 0 && list != nullptr) {
        const int frameLen = auSize + 7;
        const int index = aacSamplingIndex(sample_rate);
        unsigned char* h = list->head;
        h[0] = 0xFF;
        h[1] = 0xF1;
        h[2] = uint8_t(0x40 | (index << 2) | ((channels >> 2) & 1));
        h[3] = uint8_t(((channels << 6) & 0xFF) | (frameLen >> 11));
        h[4] = uint8_t(frameLen >> 3);
        h[5] = uint8_t(((frameLen << 5) & 0xFF) | 0x1F);
        h[6] = 0xFC;
        list->head_len = 7;
    }
    return 1;
}

int velkor_stmp_RtpMakeMpeg1or2Audio(RtpPackNode* list, int count, MpegAudioInfo* info)
{
    RtpPackNode* node = list;
    for (int i = 0; i < count && node != nullptr; ++i, node = node->next) {
        resetNode(node);
        if (node->data_len > 4)
            setBody(node, node->data + 4, node->data_len - 4);
    }
    if (count > 0 && list != nullptr && info != nullptr && list->data_len >= 8) {
        const unsigned char* h = list->data + 4;
        const int version = (h[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        const int layerBits = (h[1] >> 1) & 3;
        const int freqBits = (h[2] >> 2) & 3;
        static const int rates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
        const int rate = freqBits < 3 ? rates[version][freqBits] : 0;
        for (int k = 1; k < 14; ++k)
            if (velkor_audio_rate_table[k] == rate && rate != 0)
                info->rate_index = uint8_t(k);
        info->tone = (h[3] & 0x80) ? 1 : 2;
        info->layer = uint8_t(4 - layerBits);
    }
    return 1;
}

int velkor_stmp_RtpMakeAssistFrame(RtpPackNode* list, int count, signed char* sub_type)
{
    velkor_stmp_RtpMakeFrame(list, count);
    if (count > 0 && list != nullptr && list->data_len > 0) {
        if (sub_type != nullptr)
            *sub_type = static_cast<signed char>(list->data[0]);
        const int skip = list->data_len < 8 ? list->data_len : 8;
        setBody(list, list->data + skip, list->data_len - skip);
    }
    return 1;
}

} // namespace StreamRuv
} // namespace Velkor

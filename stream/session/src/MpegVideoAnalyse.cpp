#include "BitReader.h"
#include "StreamRuv/StreamAnalyse.h"

namespace Velkor {
namespace StreamRuv {

int velkor_stmp_Mpeg2_GetFrameInfo(const unsigned char* buf, int len, int* width, int* height, int* frame_rate,
                                   int* frame_type)
{
    if (buf == nullptr || len <= 4 || width == nullptr || height == nullptr || frame_rate == nullptr ||
        frame_type == nullptr)
        return -1;
    static const int kRates[9] = {0, 24, 24, 25, 30, 30, 50, 60, 60};
    int coding = 0, rateCode = -1;
    for (int at = findStartCode(buf, len, 0); at >= 0; at = findStartCode(buf, len, at + 3)) {
        if (at + 3 >= len)
            break;
        const unsigned char code = buf[at + 3];
        BitReader br(buf + at + 4, len - at - 4);
        if (code == 0xB3) {
            const int w = int(br.read(12)), h = int(br.read(12));
            br.skip(4);
            const int rate = int(br.read(4));
            if (!br.over) {
                *width = w;
                *height = h;
                rateCode = rate;
            }
            coding = 1;
        } else if (code == 0x00) {
            br.skip(10);
            const int type = int(br.read(3));
            if (!br.over)
                coding = type;
        }
    }
    if (rateCode >= 0)
        *frame_rate = rateCode < 9 ? kRates[rateCode] : 25;
    *frame_type = coding == 1 ? 'I' : coding == 3 ? 'B' : 'P';
    return 0;
}

namespace {

// Video object layer header up to the picture size; 1 for a binary-only
// shape that the walk passes over.
int parseVol(BitReader& br, int* width, int* height, int* resolution)
{
    br.skip(1 + 8);
    int verid = 1;
    if (br.read(1)) {
        verid = int(br.read(4));
        br.skip(3);
    }
    if (br.read(4) == 15)
        br.skip(16);
    if (br.read(1)) {
        br.skip(3);
        if (br.read(1))
            br.skip(79);
    }
    const int shape = int(br.read(2));
    if (shape == 3 && verid != 1)
        br.skip(4);
    br.skip(1);
    const int res = int(br.read(16));
    br.skip(1);
    if (resolution)
        *resolution = res;
    if (br.read(1)) {
        const int bits = res > 1 ? H264_av_log2(unsigned(res - 1)) + 1 : 1;
        br.skip(size_t(bits));
    }
    if (shape == 2)
        return 1;
    if (shape != 0 || br.over)
        return -1;
    br.skip(1);
    const int w = int(br.read(13));
    br.skip(1);
    const int h = int(br.read(13));
    if (br.over)
        return -1;
    *width = w;
    *height = h;
    return 0;
}

} // namespace

int velkor_stmp_Mpeg4Analyse(const unsigned char* buf, int len, int* width, int* height,
                             int* vop_time_increment_resolution)
{
    if (buf == nullptr || width == nullptr || height == nullptr)
        return -1;
    for (int at = findStartCode(buf, len, 0); at >= 0 && at + 3 < len; at = findStartCode(buf, len, at + 3)) {
        const unsigned char code = buf[at + 3];
        BitReader br(buf + at + 4, len - at - 4);
        if (code == 0xB6)
            return -1;
        if (code == 0xB5) {
            if (br.read(1))
                br.skip(7);
            if (br.read(4) != 1)
                return -1;
        } else if (code >= 0x20 && code <= 0x2F) {
            const int result = parseVol(br, width, height, vop_time_increment_resolution);
            if (result <= 0)
                return result;
        }
    }
    return -1;
}

int velkor_stmp_Mpeg4_GetRes(const unsigned char* buf, int len, int* width, int* height)
{
    if (buf == nullptr || len <= 64)
        return -1;
    for (int at = findStartCode(buf, len, 0); at >= 0 && at + 3 < len; at = findStartCode(buf, len, at + 3))
        if (buf[at + 3] == 0xB0)
            return velkor_stmp_Mpeg4Analyse(buf + at, len - at, width, height, nullptr);
    return -1;
}

int velkor_stmp_Mpeg4_GetFrameType(const unsigned char* buf, int len)
{
    if (buf == nullptr || len <= 5)
        return 'P';
    for (int at = findStartCode(buf, len, 0); at >= 0 && at + 4 < len; at = findStartCode(buf, len, at + 3))
        if (buf[at + 3] == 0xB6)
            return buf[at + 4] < 64 ? 'I' : 'P';
    return 'P';
}

} // namespace StreamRuv
} // namespace Velkor

// JPEG RTP payloads (RFC 2435): the JPEG header of each frame is rebuilt from
// the RTP JPEG headers and placed before the scan data.

#include "PayloadNodes.h"
#include "StreamRuv/RtpPayload.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

// RFC 2435 Appendix A tables, in zigzag order.
const unsigned char kLumaQuant[64] = {16, 11, 12, 14, 12, 10, 16, 14, 13,  14,  18,  17,  16,  19,  24, 40,
                                      26, 24, 22, 22, 24, 49, 35, 37, 29,  40,  58,  51,  61,  60,  57, 51,
                                      56, 55, 64, 72, 92, 78, 64, 68, 87,  69,  55,  56,  80,  109, 81, 87,
                                      95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99};
const unsigned char kChromaQuant[64] = {17, 18, 18, 24, 21, 24, 47, 26, 26, 47, 99, 66, 56, 66, 99, 99,
                                        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

void scaledTable(const unsigned char* base, int q, unsigned char* out)
{
    if (q < 1)
        q = 1;
    if (q > 99)
        q = 99;
    const int scale = q < 50 ? 5000 / q : 200 - 2 * q;
    for (int i = 0; i < 64; ++i) {
        int v = (scale * base[i] + 50) / 100;
        out[i] = uint8_t(v < 1 ? 1 : v > 255 ? 255 : v);
    }
}

struct Writer {
    unsigned char* p;
    int n = 0;
    void bytes(const unsigned char* b, int len)
    {
        std::memcpy(p + n, b, size_t(len));
        n += len;
    }
    void u8(int v) { p[n++] = uint8_t(v); }
    void u16(int v)
    {
        u8(v >> 8);
        u8(v);
    }
};

void writeHeader(RtpFrameParam* param, int type, int width, int height, const unsigned char* luma,
                 const unsigned char* chroma, int restart, bool hasRestart)
{
    Writer w{param->param};
    w.u16(0xFFD8);
    w.u16(0xFFDB);
    w.u16(0x43);
    w.u8(0);
    w.bytes(luma, 64);
    if (chroma != nullptr) {
        w.u16(0xFFDB);
        w.u16(0x43);
        w.u8(1);
        w.bytes(chroma, 64);
    }
    const unsigned char sof[] = {0xFF, 0xC0, 0x00, 0x11, 0x08};
    w.bytes(sof, 5);
    w.u16(height);
    w.u16(width);
    // With a single table the chroma components use it too: a reference to
    // a table that is not in the header would make the picture undecodable.
    const unsigned char chromaTable = chroma != nullptr ? 1 : 0;
    const unsigned char components[] = {3, 1, uint8_t((type & 1) ? 0x22 : 0x21), 0, 2, 0x11, chromaTable,
                                        3, 0x11, chromaTable};
    w.bytes(components, 10);
    w.bytes(jpeg_std_huffman_tables, sizeof(jpeg_std_huffman_tables));
    if (hasRestart) {
        w.u16(0xFFDD);
        w.u16(4);
        w.u16(restart);
    }
    const unsigned char sos[] = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00};
    w.bytes(sos, sizeof(sos));
    param->param_len = w.n;
}

} // namespace

int parse_jpeg_rtp(const unsigned char* payload, int payload_len, const unsigned char* head, int head_len,
                   RtpFrameParam* param, bool first)
{
    if (payload == nullptr || payload_len < 8)
        return -1;
    const int type = payload[4];
    const int q = payload[5];
    if (payload[0] != 0 || (type & 0x3E) != 0 || type > 127)
        return -1;
    const bool hasRestart = (type & 64) != 0;
    int len = hasRestart ? 12 : 8;
    if (len > payload_len)
        return -1;
    const int restart = hasRestart ? (payload[8] << 8 | payload[9]) : 0;
    const unsigned char* tables = nullptr;
    int tableLen = 0, mbz = 0;
    if (first && q >= 128) {
        if (len + 4 > payload_len)
            return -1;
        mbz = payload[len];
        tableLen = payload[len + 2] << 8 | payload[len + 3];
        tables = payload + len + 4;
        len += 4 + tableLen;
        if (len > payload_len)
            return -1;
    }
    if (!first || param == nullptr)
        return len;

    int width = payload[6] * 8, height = payload[7] * 8;
    if (payload[6] == 0 && payload[7] == 0 && head != nullptr && head_len >= 13 && head[4] == 0xFF &&
        head[5] == 0xC0) {
        height = head[9] << 8 | head[10];
        width = head[11] << 8 | head[12];
    }
    param->width = uint16_t(width);
    param->height = uint16_t(height);
    unsigned char luma[64], chroma[64];
    const unsigned char* chromaTable = chroma;
    if (q >= 128 && mbz == 0) {
        if (tableLen < 64)
            return -1;
        std::memcpy(luma, tables, 64);
        if (tableLen == 128)
            std::memcpy(chroma, tables + 64, 64);
        else
            chromaTable = nullptr;
    } else {
        scaledTable(kLumaQuant, q, luma);
        scaledTable(kChromaQuant, q, chroma);
    }
    writeHeader(param, type, width, height, luma, chromaTable, restart, hasRestart);
    return len;
}

int velkor_stmp_RtpMakeJpeg(RtpPackNode* list, int count, RtpFrameParam* param)
{
    if (list == nullptr || param == nullptr)
        return -1;
    RtpPackNode* node = list;
    for (int i = 0; i < count && node != nullptr; ++i, node = node->next) {
        unsigned char ext[32];
        const int extLen = node->head_len < int(sizeof(ext)) ? node->head_len : int(sizeof(ext));
        std::memcpy(ext, node->head, size_t(extLen > 0 ? extLen : 0));
        resetNode(node);
        const int len = parse_jpeg_rtp(node->data, node->data_len, ext, extLen, param, i == 0);
        if (len < 0 || len >= node->data_len)
            return -1;
        if (i == 0)
            headFromParam(node, param->param, param->param_len);
        setBody(node, node->data + len, node->data_len - len);
    }
    param->frame_type = kindJpeg;
    param->pic_flag = 1;
    return 1;
}

} // namespace StreamRuv
} // namespace Velkor

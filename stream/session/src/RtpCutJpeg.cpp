// JPEG packetiser (RFC 2435): the JPEG header is replaced by the RTP JPEG
// headers; pictures above 2040 pixels carry their SOF0 segment in a private
// header extension.

#include "PayloadNodes.h"
#include "Infra/ConsoleLog.h"
#include "StreamRuv/RtpPayload.h"

#include <cstdio>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

// Walks the marker segments of a JPEG to collect its size, restart interval, quantisation tables
// and the start of the scan data, then cuts that scan data into payloads. Tables and the SOF0
// segment are kept as pointers into the frame until the headers are built. The first payload also
// carries the tables, so it has less room for data. A malformed segment or a missing scan logs the
// first bytes and gives -1.
void dumpFailure(const unsigned char* frame, int len)
{
    Velkor::Infra::printDiagnostic(2, "%s;%d, parse jpeg failed.\n error stream(first %d bytes):\r\n", "RtpCutJpeg", __LINE__,
                                   len < 128 ? len : 128);
    for (int i = 0; i < len && i < 128; ++i)
        Velkor::Infra::printDiagnostic(2, i % 16 == 15 ? "%02X \n" : "%02X ", frame[i]);
}

} // namespace

int velkor_stmp_RtpCutJpeg(RtpPackNode* list, const unsigned char* frame, int len)
{
    if (list == nullptr || frame == nullptr || len < 4)
        return -1;
    int width = 0, height = 0, restart = 0, scan = -1;
    const unsigned char* luma = nullptr;
    const unsigned char* chroma = nullptr;
    const unsigned char* sof = nullptr;
    int sofLen = 0;
    int off = 0;
    while (off < len && scan < 0) {
        if (frame[off] != 0xFF) {
            Velkor::Infra::printDiagnostic(2, "%s;%d, jpeg[%d] != 0xFF.\n", "RtpCutJpeg", __LINE__, off);
            dumpFailure(frame, len);
            return -1;
        }
        if (off + 1 >= len)
            break;
        const unsigned char marker = frame[off + 1];
        // Fill bytes may precede a marker, so only one byte is skipped and the last 0xFF still
        // leads it.
        if (marker == 0xFF) {
            ++off;
            continue;
        }
        if (marker == 0xD8) {
            off += 2;
            continue;
        }
        if (off + 4 > len) {
            dumpFailure(frame, len);
            return -1;
        }
        // The length counts its own two bytes but not the marker, hence the minimum of 2 and the
        // extra 2 in each step.
        const int seg = frame[off + 2] << 8 | frame[off + 3];
        if (seg < 2 || off + 2 + seg > len) {
            Velkor::Infra::printDiagnostic(2, "%s;%d, seg_len:%d, len:%d, offset:%d.\n", "RtpCutJpeg", __LINE__, seg, len, off);
            dumpFailure(frame, len);
            return -1;
        }
        const unsigned char* body = frame + off + 4;
        const int bodyLen = seg - 2;
        if (marker == 0xC0 && bodyLen >= 6) {
            height = body[1] << 8 | body[2];
            width = body[3] << 8 | body[4];
            int components = body[5];
            // The cap bounds sofLen at 22, which keeps the extension built below at 28 bytes,
            // within head[64].
            if (components > 4) {
                Velkor::Infra::printDiagnostic(2, "[%d]length is too large\n", components);
                components = 4;
            }
            sof = frame + off;
            sofLen = 2 + 2 + 6 + 3 * components;
            if (sofLen > seg + 2)
                sofLen = seg + 2;
        } else if (marker == 0xDD && bodyLen >= 2) {
            restart = body[0] << 8 | body[1];
        } else if (marker == 0xDB) {
            // One 8-bit table makes a segment of 67 bytes, and its id tells luma from chroma. A
            // longer one is read as two tables, luma first, with the second id byte at body[65].
            if (seg < 68) {
                if (bodyLen >= 65)
                    ((body[0] & 0x0F) == 0 ? luma : chroma) = body + 1;
            } else if (bodyLen >= 130) {
                luma = body + 1;
                chroma = body + 66;
            }
        } else if (marker == 0xDA) {
            scan = off + 2 + seg;
        }
        off += 2 + seg;
    }
    if (scan < 0 || scan >= len) {
        dumpFailure(frame, len);
        return -1;
    }
    // RFC 2435 receivers read a luminance and a chrominance table; a picture
    // whose components all share one table sends it as both.
    if (luma == nullptr)
        luma = chroma;
    if (chroma == nullptr)
        chroma = luma;
    // Sizes are sent in units of 8 pixels in one byte, and 2040 / 8 = 255 is the most that fits;
    // larger pictures send 0.
    const bool large = width > 2040 || height > 2040;
    const int type = restart ? 65 : 1;
    unsigned char head[64];
    int headLen = 0;
    if (large && sof != nullptr) {
        // Rounds up to whole words with at least two 0xFF bytes after the segment: three
        // components give sofLen 19, 6 words and 5 fill bytes.
        const int words = (sofLen + 5) / 4;
        head[0] = 0xFF;
        head[1] = 0xD8;
        head[2] = uint8_t(words >> 8);
        head[3] = uint8_t(words);
        std::memcpy(head + 4, sof, size_t(sofLen));
        headLen = 4 + 4 * words;
        std::memset(head + 4 + sofLen, 0xFF, size_t(headLen - 4 - sofLen));
    }
    const int tables = (luma ? 64 : 0) + (chroma ? 64 : 0);
    const unsigned char* data = frame + scan;
    const int dataLen = len - scan;
    RtpPackNode* node = list;
    int count = 0;
    for (int sent = 0; sent < dataLen; ++count) {
        resetNode(node);
        if (headLen > 0) {
            std::memcpy(node->head, head, size_t(headLen));
            // 0xFF 0xD8 thus appears only in the first payload's extension.
            if (count > 0)
                node->head[1] = 0xFF;
            node->head_len = headLen;
        }
        unsigned char mark[16];
        int m = 0;
        mark[m++] = 0;
        mark[m++] = uint8_t(sent >> 16);
        mark[m++] = uint8_t(sent >> 8);
        mark[m++] = uint8_t(sent);
        mark[m++] = uint8_t(type);
        // Q of 255 means the tables travel in the stream, in the first payload.
        mark[m++] = 255;
        mark[m++] = large ? 0 : uint8_t(width / 8);
        mark[m++] = large ? 0 : uint8_t(height / 8);
        if (restart) {
            mark[m++] = uint8_t(restart >> 8);
            mark[m++] = uint8_t(restart);
            // First and last bits set with count 0x3FFF: the receiver must reassemble the whole
            // frame before decoding.
            mark[m++] = 0xFF;
            mark[m++] = 0xFF;
        }
        // Room is reserved for a restart header even when none is sent. With both tables the first
        // payload holds 1440 - 16 - 128 = 1296 bytes, so 5000 bytes of scan data go as 1296, 1428,
        // 1428 and 848.
        int room = 1440 - 12;
        if (count == 0) {
            const unsigned char qt[4] = {0, 0, 0, uint8_t(tables)};
            std::memcpy(mark + m, qt, 4);
            m += 4;
            if ((luma && !addExt(node, luma, 64)) || (chroma && !addExt(node, chroma, 64)))
                return -1;
            room = 1440 - 16 - tables;
        }
        setMark(node, mark, m);
        const int n = dataLen - sent < room ? dataLen - sent : room;
        setBody(node, data + sent, n);
        sent += n;
        node = next_node(node);
        if (node == nullptr)
            return -1;
    }
    return count;
}

} // namespace StreamRuv
} // namespace Velkor

// Packetisers: each fills one node per outgoing RTP payload with pointers
// into the caller's frame and returns the number of nodes, or -1.

#include "PayloadNodes.h"
#include "Infra/ConsoleLog.h"
#include "StreamRuv/RtpPayload.h"

#include <cstdio>

namespace Velkor {
namespace StreamRuv {

namespace {

// Splits encoded video and audio frames into size-limited RTP payloads, one list node each. A
// node's body points into the frame; a mark or extension holds the bytes that the payload format
// adds. The public functions differ in where they cut and what mark they build, while emit fills a
// node and moves on, and cutAnnexB finds H.264 and H.265 units for a codec's own cutter. Nodes
// filled before a failure stay filled.
const int kMaxPayload = 1440;

// Fills the node and steps to the next one; null when the list cannot grow.
RtpPackNode* emit(RtpPackNode* node, const unsigned char* mark, int markLen, const unsigned char* body, int bodyLen)
{
    resetNode(node);
    if (markLen > 0)
        setMark(node, mark, markLen);
    setBody(node, body, bodyLen);
    return next_node(node);
}

// Cuts pieces of at most `max` bytes.
int cutPlain(RtpPackNode*& node, const unsigned char* data, int len, int max)
{
    // The caller's node moves along, so a later cut continues behind these pieces. max must be
    // positive or off would not advance. With len 3000 and max 1440 the pieces are 1440, 1440 and
    // 120 bytes.
    int count = 0;
    for (int off = 0; off < len; off += max) {
        const int n = len - off < max ? len - off : max;
        node = emit(node, nullptr, 0, data + off, n);
        if (node == nullptr)
            return -1;
        ++count;
    }
    return count;
}

// A unit that fits one payload goes whole; returns the packets made or -1.
int cutWhole(RtpPackNode*& node, const unsigned char* unit, int n)
{
    node = emit(node, nullptr, 0, unit, n);
    return node ? 1 : -1;
}

// Zero or less means the default: 0 and 1500 both give 1440, 600 stays 600.
int clampMax(int max)
{
    if (max > kMaxPayload) {
        Velkor::Infra::printDiagnostic(2, "%s:%d, maxPackLen = %d is too big\n", "Src/Media/StreamParser/RtpCutFrame", __LINE__, max);
        return kMaxPayload;
    }
    return max > 0 ? max : kMaxPayload;
}

// Calls cut(unit, len) for the units of an Annex B frame: each unit before the
// first one that `stops` is cut alone; that one runs to the end of the frame.
template <class Stop, class Cut>
int cutAnnexB(const unsigned char* frame, int len, Stop stops, Cut cut)
{
    // Index just after a start code, where the unit's header byte lies. A frame without a start
    // code makes no payloads and returns 0.
    int at = -1;
    for (int i = 0; i + 2 < len; ++i)
        if (frame[i] == 0 && frame[i + 1] == 0 && frame[i + 2] == 1) {
            at = i + 3;
            break;
        }
    int count = 0;
    while (at >= 0 && at < len) {
        int next = -1;
        // For a unit that stops, next stays -1: later start codes remain inside its data and the
        // loop ends after it.
        if (!stops(frame[at], at + 1 < len ? frame[at + 1] : 0)) {
            for (int i = at; i + 2 < len; ++i)
                if (frame[i] == 0 && frame[i + 1] == 0 && frame[i + 2] == 1) {
                    next = i;
                    break;
                }
        }
        const int end = next >= 0 ? next : len;
        const int r = cut(frame + at, end - at);
        if (r < 0)
            return -1;
        count += r;
        at = next >= 0 ? next + 3 : -1;
    }
    return count;
}

} // namespace

int velkor_stmp_RtpCutFrame(RtpPackNode* list, const unsigned char* data, int len, int max_pack_len)
{
    if (list == nullptr || data == nullptr || len <= 0)
        return -1;
    RtpPackNode* node = list;
    return cutPlain(node, data, len, clampMax(max_pack_len));
}

int velkor_stmp_RtpCutH264(RtpPackNode* list, const unsigned char* frame, int len, int, int svc)
{
    if (list == nullptr || frame == nullptr || len <= 3)
        return len == 3 ? 0 : -1;
    RtpPackNode* node = list;
    // Units ahead of the first slice, such as parameter sets, are cut singly; type 20 counts as a
    // slice only with svc.
    auto stops = [svc](unsigned char h, unsigned char) {
        const int t = h & 0x1F;
        return t == 1 || t == 5 || (svc && t == 20);
    };
    auto cut = [&node](const unsigned char* unit, int n) -> int {
        if (n <= 0)
            return 0;
        if (n <= kMaxPayload)
            return cutWhole(node, unit, n);
        // FU-A: two mark bytes plus 1438 body bytes make 1440, and the unit's header byte travels
        // in the mark only. For n = 3000 there are 3 pieces at offsets 1, 1439 and 2877, the last
        // 123 bytes long. n exceeds 1440 here, so first and last piece always differ.
        const int pieces = (n - 1 + 1437) / 1438;
        for (int i = 0; i < pieces; ++i) {
            const int off = 1 + 1438 * i;
            const int body = n - off < 1438 ? n - off : 1438;
            // A header of 0x65 gives indicator 0x7C and FU headers 0x85, 0x05 and 0x45 for first,
            // middle and last piece.
            const unsigned char fu[2] = {uint8_t((unit[0] & 0xE0) | 28),
                                         uint8_t((i == 0 ? 0x80 : i == pieces - 1 ? 0x40 : 0) | (unit[0] & 0x1F))};
            node = emit(node, fu, 2, unit + off, body);
            if (node == nullptr)
                return -1;
        }
        return pieces;
    };
    return cutAnnexB(frame, len, stops, cut);
}

int velkor_stmp_RtpCutH265(RtpPackNode* list, const unsigned char* frame, int len)
{
    if (list == nullptr || frame == nullptr || len <= 3) {
        Velkor::Infra::printDiagnostic(2, "[RtpCutH265.c] velkor_stmp_RtpCutH265: list_head = %p, frame = %p, size = %d\n", (void*)list,
                                       (const void*)frame, len);
        return -1;
    }
    RtpPackNode* node = list;
    auto stops = [](unsigned char h, unsigned char) {
        const int t = (h >> 1) & 0x3F;
        return t <= 12 || (t >= 19 && t <= 21);
    };
    auto cut = [&node](const unsigned char* unit, int n) -> int {
        if (n <= 0)
            return 0;
        if (n <= kMaxPayload)
            return cutWhole(node, unit, n);
        if (n < 3)
            return 0;
        const int type = (unit[0] >> 1) & 0x3F;
        // The unit header is two bytes here, so bodies begin at offset 2, and three mark bytes
        // plus 1437 make 1440. A unit starting with 0x26 has type 19: its marks start with 0x62
        // and end in 0x93, 0x13 or 0x53.
        const int pieces = (n - 2 + 1436) / 1437;
        for (int i = 0; i < pieces; ++i) {
            const int off = 2 + 1437 * i;
            const int body = n - off < 1437 ? n - off : 1437;
            const unsigned char fu[3] = {uint8_t((unit[0] & 0x81) | (49 << 1)), unit[1],
                                         uint8_t((i == 0 ? 0x80 : i == pieces - 1 ? 0x40 : 0) | type)};
            node = emit(node, fu, 3, unit + off, body);
            if (node == nullptr)
                return -1;
        }
        return pieces;
    };
    return cutAnnexB(frame, len, stops, cut);
}

int velkor_stmp_RtpCutMpeg4(RtpPackNode* list, const unsigned char* frame, int len, int max_pack_len)
{
    if (list == nullptr || frame == nullptr || len <= 0)
        return -1;
    const int max = clampMax(max_pack_len);
    int vop = -1;
    for (int i = 0; i + 3 < len; ++i)
        if (frame[i] == 0 && frame[i + 1] == 0 && frame[i + 2] == 1 && frame[i + 3] == 0xB6) {
            vop = i;
            break;
        }
    RtpPackNode* node = list;
    int count = 0;
    // Headers ahead of the first VOP get their own payload. With the VOP at 30, len 3000 and max
    // 1440, the payloads are 30, 1440, 1440 and 90 bytes.
    if (vop > 0) {
        node = emit(node, nullptr, 0, frame, vop);
        if (node == nullptr)
            return -1;
        count = 1;
    }
    const int start = vop > 0 ? vop : 0;
    const int rest = cutPlain(node, frame + start, len - start, max);
    return rest < 0 ? -1 : count + rest;
}

int velkor_stmp_RtpCutAac(RtpPackNode* list, const unsigned char* frame, int len)
{
    if (list == nullptr || frame == nullptr)
        return -1;
    if (len <= 7)
        return 0;
    const int au = len - 7;
    // After the seven-byte ADTS header is dropped, the unit's size is sent in 13 bits: 300 becomes
    // 0x09 0x60. Every fragment repeats the size of the whole unit, not its own.
    const unsigned char mark[4] = {0x00, 0x10, uint8_t(au >> 5), uint8_t((au << 3) & 0xF8)};
    RtpPackNode* node = list;
    int count = 0;
    for (int off = 0; off < au; off += kMaxPayload, ++count) {
        const int n = au - off < kMaxPayload ? au - off : kMaxPayload;
        node = emit(node, mark, 4, frame + 7 + off, n);
        if (node == nullptr)
            return -1;
    }
    return count;
}

int velkor_stmp_RtpCutMpeg1or2Audio(RtpPackNode* list, const unsigned char* frame, int len)
{
    if (list == nullptr || frame == nullptr || len <= 0)
        return -1;
    RtpPackNode* node = list;
    int count = 0;
    for (int off = 0; off < len; off += 1436, ++count) {
        const int n = len - off < 1436 ? len - off : 1436;
        const unsigned char mark[4] = {0, 0, uint8_t(off >> 8), uint8_t(off)};
        node = emit(node, mark, 4, frame + off, n);
        if (node == nullptr)
            return -1;
    }
    return count;
}

int velkor_stmp_RtpCutAssistFrame(RtpPackNode* list, const unsigned char* frame, int size,
                                  const unsigned char* assist_head)
{
    if (list == nullptr || frame == nullptr || size < 0 || assist_head == nullptr)
        return -1;
    RtpPackNode* node = list;
    resetNode(node);
    if (!addExt(node, assist_head, 8)) {
        Velkor::Infra::printDiagnostic(2, "alloc memory failed. ");
        return -1;
    }
    // The extension's eight bytes reduce the first body to 1432: size 3000 gives 1432, 1440 and
    // 128. Size 0 still makes one node.
    const int first = size < kMaxPayload - 8 ? size : kMaxPayload - 8;
    setBody(node, frame, first);
    node = next_node(node);
    if (node == nullptr)
        return -1;
    const int rest = cutPlain(node, frame + first, size - first, kMaxPayload);
    return rest < 0 ? -1 : 1 + rest;
}

int velkor_stmp_RtpCutL16(RtpPackNode* list, unsigned char* samples, int len, int frame_kind)
{
    if (list == nullptr || samples == nullptr || len <= 0 || len % 2 != 0 || frame_kind != 'A')
        return -1;
    // The swap alters the caller's buffer, so a second call on the same samples would undo it. An
    // even payload limit keeps both bytes of a sample in one payload.
    for (int i = 0; i + 1 < len; i += 2) {
        const unsigned char t = samples[i];
        samples[i] = samples[i + 1];
        samples[i + 1] = t;
    }
    RtpPackNode* node = list;
    return cutPlain(node, samples, len, kMaxPayload);
}

} // namespace StreamRuv
} // namespace Velkor

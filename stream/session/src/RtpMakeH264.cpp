// H.264 RTP payloads (RFC 6184 single NAL unit and non-interleaved modes,
// plus a private FU-A form carrying Annex B data) back into an access unit.

#include "AnnexB.h"
#include "Infra/ConsoleLog.h"
#include "PayloadNodes.h"
#include "StreamRuv/RtpPayload.h"
#include "StreamRuv/StreamAnalyse.h"

#include <cstdio>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

enum PacketForm { formRaw, formSingle, formFuA, formPrivate, formStapA };

// The slice data must start after the NAL header byte. SP slices (3, 8) count as P, while SI
// slices fall to the default with I.
int sliceKind(const unsigned char* slice, int len)
{
    const int type = velkor_stmp_H264_GetSliceType(slice, len);
    switch (type) {
    case -1: return kindUndecided;
    case 0: case 3: case 5: case 8: return kindP;
    case 1: case 6: return kindB;
    default: return kindI;
    }
}

// Searches Annex B data for the first slice unit and judges it.
int searchAnnexB(const unsigned char* p, int len)
{
    for (int i = 0; i + 3 < len; ++i) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] != 1)
            continue;
        const int type = p[i + 3] & 0x1F;
        if (type == 5)
            return kindI;
        // A slice with fewer than four bytes after its header is passed over and the search goes
        // on.
        if (type == 1 && len - (i + 4) >= 4)
            return sliceKind(p + i + 4, len - i - 4);
    }
    return kindUndecided;
}



} // namespace

int velkor_stmp_RtpMakeH264(RtpPackNode* list, int count, RtpFrameParam* param, int svc)
{
    if (list == nullptr || param == nullptr)
        return -1;
    if (count <= 0) {
        param->frame_type = kindUndecided;
        return 0;
    }
    NalUnit sps, pps;
    int kind = kindUndecided;
    int lastSeen = -1;
    RtpPackNode* node = list;
    for (int i = 0; i < count && node != nullptr; ++i, node = node->next) {
        // node->data keeps the payload as received; the results go elsewhere in the node, so the
        // later passes can parse it again.
        resetNode(node);
        const unsigned char* p = node->data;
        const int len = node->data_len;
        if (p == nullptr || len < 2)
            return -1;
        const int t = p[0] & 0x1F;
        int seen;
        PacketForm form;
        if (t == 0) {
            form = formRaw;
            seen = 0;
            if (!(len > 3 && std::memcmp(p, h264_cut_mark, 4) == 0))
                setMark(node, h264_cut_mark, 4);
            setBody(node, p, len);
        } else if (t <= 23) {
            form = formSingle;
            seen = t;
            setMark(node, h264_cut_mark, 4);
            setBody(node, p, len);
            if (t == 8)
                pps = {p, len};
            else if (t == 7 || (svc && t == 15))
                sps = {p, len};
        } else if (t == 28) {
            seen = p[1] & 0x1F;
            // A whole FU header of 0x80 followed by a start code marks the private form. Those
            // five bytes give way to the cut mark, and seen is 0, so the kind comes from
            // searchAnnexB.
            if (len > 5 && p[1] == 0x80 && p[2] == 0 && p[3] == 0 && p[4] == 1) {
                form = formPrivate;
                setMark(node, h264_cut_mark, 4);
                setBody(node, p + 5, len - 5);
            } else {
                form = formFuA;
                if (p[1] & 0x80) {
                    // Only the first fragment restores the NAL header: 0x7C 0x85 gives 0x65. Later
                    // fragments add their body alone.
                    unsigned char mark[5] = {0, 0, 0, 1, uint8_t((p[0] & 0xE0) | (p[1] & 0x1F))};
                    setMark(node, mark, 5);
                }
                setBody(node, p + 2, len - 2);
            }
        } else if (t == 24) {
            form = formStapA;
            int firstSlice = -1, last = -1;
            bool ok = true;
            forEachAggregated(p, len, 1, 1, [&](const unsigned char* u, int n) {
                if (!ok)
                    return;
                ok = addExt(node, h264_cut_mark, 4) && addExt(node, u, uint32_t(n));
                const int ut = u[0] & 0x1F;
                if (firstSlice < 0 && (ut == 1 || ut == 5))
                    firstSlice = ut;
                last = ut;
            });
            // A slice outranks other units: types 7, 8, 5 give 5, while 7, 8 give 8.
            seen = !ok ? 255 : firstSlice >= 0 ? firstSlice : last;
        } else {
            return -2;
        }
        lastSeen = seen;
        if (kind != kindUndecided)
            continue;
        if (seen == 5) {
            kind = kindI;
        } else if (seen == 1) {
            if (form == formSingle)
                kind = sliceKind(p + 1, len - 1);
            else if (form == formFuA)
                kind = sliceKind(p + 2, len - 2);
            else
                kind = kindP;
        } else if (seen == 20 && svc) {
            const int at = form == formFuA ? 2 : 1;
            if (len > at) {
                // First byte of the SVC header extension: 0x80 flags SVC and 0x40 an IDR picture.
                const unsigned char ext = p[at];
                if (ext & 0x80)
                    kind = (ext & 0x40) ? kindI : kindP;
            }
        } else {
            kind = searchAnnexB(p, len);
        }
    }
    if (kind == kindUndecided) {
        param->frame_type = kindUndecided;
        // Without a slice the last packet decides: SEI gives 2, a parameter set 3, anything else
        // 0.
        return lastSeen == 6 ? 2 : (lastSeen == 7 || lastSeen == 8) ? 3 : 0;
    }

    bool carriedSps = sps.p != nullptr;
    if (kind == kindI) {
        // The first pass notes only sets that came as single packets; this one also looks inside
        // aggregated and Annex B payloads, and keeps the first of each.
        if (sps.p == nullptr || pps.p == nullptr) {
            node = list;
            for (int i = 0; i < count && node && (sps.p == nullptr || pps.p == nullptr); ++i, node = node->next) {
                const unsigned char* p = node->data;
                const int len = node->data_len;
                const int t = p[0] & 0x1F;
                auto take = [&](const unsigned char* u, int n) {
                    if (n <= 0)
                        return;
                    const int ut = u[0] & 0x1F;
                    if (ut == 7 && sps.p == nullptr)
                        sps = {u, n};
                    else if (ut == 8 && pps.p == nullptr)
                        pps = {u, n};
                };
                if (t >= 1 && t <= 23) {
                    if (t == 7 || t == 8 || (svc && t == 15))
                        take(p, len);
                } else if (t == 24) {
                    forEachAggregated(p, len, 1, 1, [&](const unsigned char* u, int n) {
                        if ((u[0] & 0x1F) == 15)
                            Velkor::Infra::printDiagnostic(2, "naltype = %d for svc is not supported \n", 15);
                        take(u, n);
                    });
                } else {
                    forEachAnnexB(p, len, take);
                }
            }
            carriedSps = sps.p != nullptr;
        }
        if (sps.p != nullptr && pps.p != nullptr) {
            // Stored as mark, SPS, mark, PPS: lengths 20 and 4 put the SPS at 4, the PPS at 28 and
            // make param_len 32. A pair too long for the limit leaves the stored sets unchanged.
            if (sps.len + pps.len + 8 <= 1023) {
                unsigned char* d = param->param;
                std::memcpy(d, h264_cut_mark, 4);
                std::memcpy(d + 4, sps.p, size_t(sps.len));
                std::memcpy(d + 4 + sps.len, h264_cut_mark, 4);
                std::memcpy(d + 8 + sps.len, pps.p, size_t(pps.len));
                param->param_len = sps.len + pps.len + 8;
            }
        } else {
            headFromParam(list, param->param, param->param_len);
        }
    }
    param->frame_type = kind;

    int frameMbsOnly = 1, log2FrameNum = -1;
    // Analysis runs when an SPS came with this picture or the width is still unknown. The offset
    // of 4 skips the cut mark, so more than 4 stored bytes are required.
    if ((carriedSps || (param->param_len > 4 && param->width == 0)) && param->param_len > 4) {
        int w = 0, h = 0;
        log2FrameNum = velkor_stmp_H264Analyse(param->param + 4, param->param_len - 4, &w, &h, 0, &frameMbsOnly);
        if (log2FrameNum >= 0) {
            param->width = uint16_t(w);
            param->height = uint16_t(h);
        } else {
            // Restores the default, since a failed analysis may have changed it.
            frameMbsOnly = 1;
        }
        param->pic_flag = uint32_t(frameMbsOnly);
    }
    // Without frame_mbs_only a picture may be coded as fields, which only a slice header tells.
    // Reading it needs the frame_num length from the SPS, so this runs only if the analysis above
    // succeeded.
    if (kind == kindI && frameMbsOnly == 0 && log2FrameNum >= 0) {
        int field = 0;
        node = list;
        for (int i = 0; i < count && node; ++i, node = node->next) {
            const unsigned char* p = node->data;
            const int t = p[0] & 0x1F;
            if (t == 1 || t == 5) {
                field = velkor_smtp_H264_GetCodecType(p + 1, node->data_len - 1, 0, log2FrameNum);
                break;
            }
            if (t == 28 && node->data_len > 2) {
                field = velkor_smtp_H264_GetCodecType(p + 2, node->data_len - 2, 0, log2FrameNum);
                break;
            }
        }
        param->pic_flag = field ? 0 : 1;
    }
    return 1;
}

} // namespace StreamRuv
} // namespace Velkor

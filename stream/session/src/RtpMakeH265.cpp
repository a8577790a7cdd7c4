// H.265 RTP payloads (RFC 7798 single NAL units, aggregation packets and
// fragmentation units, plus a private FU form) back into an access unit.

#include "AnnexB.h"
#include "PayloadNodes.h"
#include "StreamRuv/RtpPayload.h"
#include "StreamRuv/StreamAnalyse.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace Velkor {
namespace StreamRuv {

namespace {

bool isSliceType(int t) { return (t >= 0 && t <= 12) || (t >= 19 && t <= 21); }

// An emulation-prevention-free copy, freed on scope exit.
struct Rbsp {
    H265Buffer buf = {nullptr, 0};
    int status;
    Rbsp(const unsigned char* p, int len) : status(emulated_prevention(p, len, &buf)) {}
    ~Rbsp() { std::free(buf.data); }
};

int judgeSlice(const unsigned char* slice, int len, int type, const H265PpsInfo& pps, const H265SpsInfo& sps)
{
    Rbsp rbsp(slice, len < 20 ? len : 20);
    if (rbsp.status != 0)
        return kindUndecided;
    switch (h265_get_frame_type(&rbsp.buf, &pps, &sps, type)) {
    case 1: return kindI;
    case 2: return kindP;
    case 3: return kindB;
    default: return kindUndecided;
    }
}



} // namespace

int velkor_stmp_RtpMakeH265(RtpPackNode* list, int count, RtpFrameParam* param)
{
    if (list == nullptr || param == nullptr)
        return -1;
    if (count <= 0) {
        param->frame_type = kindUndecided;
        return 0;
    }
    H265PpsInfo pps = {};
    H265SpsInfo sps = {};
    NalUnit vpsUnit, spsUnit, ppsUnit;
    int kind = kindUndecided, lastSeen = -1;
    RtpPackNode* node = list;
    for (int i = 0; i < count && node != nullptr; ++i, node = node->next) {
        resetNode(node);
        const unsigned char* p = node->data;
        const int len = node->data_len;
        if (p == nullptr || len < 3)
            return -1;
        const int t = (p[0] >> 1) & 0x3F;
        int seen, sliceAt = 2;
        if (t <= 40) {
            seen = t;
            setMark(node, h265_cut_mark, 4);
            setBody(node, p, len);
            if (t == 34 || t == 33) {
                Rbsp rbsp(p + 2, len - 2);
                if (rbsp.status != 0)
                    return -1;
                if (t == 34) {
                    if (h265_decode_nal_pps(&rbsp.buf, &pps) != 0)
                        return -1;
                    ppsUnit = {p, len};
                } else {
                    if (h265_decode_nal_sps(&rbsp.buf, &sps) != 0)
                        return -1;
                    param->width = uint16_t(sps.pic_width);
                    param->height = uint16_t(sps.pic_height);
                    param->pic_flag = 1;
                    spsUnit = {p, len};
                }
            } else if (t == 32) {
                vpsUnit = {p, len};
            }
        } else if (t == 49) {
            if (len >= 6 && p[1] == 0x80 && p[2] == 0 && p[3] == 0 && p[4] == 1) {
                seen = p[2] & 0x3F;
                setMark(node, h265_cut_mark, 4);
                setBody(node, p + 5, len - 5);
                sliceAt = -1;
            } else {
                seen = p[2] & 0x3F;
                if (p[2] & 0x80) {
                    const unsigned char mark[6] = {0, 0, 0, 1, uint8_t((p[0] & 0x81) | (seen << 1)), p[1]};
                    setMark(node, mark, 6);
                }
                setBody(node, p + 3, len - 3);
                sliceAt = 3;
            }
        } else if (t == 48) {
            bool ok = true;
            forEachAggregated(p, len, 2, 2, [&](const unsigned char* u, int n) {
                ok = ok && addExt(node, h265_cut_mark, 4) && addExt(node, u, uint32_t(n));
            });
            seen = 255;
            sliceAt = -1;
        } else {
            return -2;
        }
        lastSeen = seen;
        if (kind != kindUndecided)
            continue;
        if (isSliceType(seen) && sliceAt > 0) {
            if (len > sliceAt)
                kind = judgeSlice(p + sliceAt, len - sliceAt, seen, pps, sps);
        } else if (seen == 32 || seen == 33 || seen == 34 || seen == 39 || seen == 40) {
        } else {
            forEachAnnexB(p, len, [&](const unsigned char* u, int n) {
                if (kind != kindUndecided || n < 3)
                    return;
                const int ut = (u[0] >> 1) & 0x3F;
                if (isSliceType(ut))
                    kind = judgeSlice(u + 2, n - 2, ut, pps, sps);
            });
        }
    }
    if (kind == kindUndecided) {
        param->frame_type = kindUndecided;
        if (lastSeen == 32 || lastSeen == 33 || lastSeen == 34)
            return 3;
        return lastSeen == 39 || lastSeen == 40 ? 2 : 0;
    }
    if (kind == kindI) {
        if (!vpsUnit.p || !spsUnit.p || !ppsUnit.p) {
            node = list;
            for (int i = 0; i < count && node && (!vpsUnit.p || !spsUnit.p || !ppsUnit.p); ++i, node = node->next) {
                const unsigned char* p = node->data;
                const int len = node->data_len;
                auto take = [&](const unsigned char* u, int n) {
                    if (n < 3)
                        return;
                    const int ut = (u[0] >> 1) & 0x3F;
                    NalUnit& slot = ut == 32 ? vpsUnit : ut == 33 ? spsUnit : ppsUnit;
                    if ((ut == 32 || ut == 33 || ut == 34) && slot.p == nullptr)
                        slot = {u, n};
                };
                const int t = (p[0] >> 1) & 0x3F;
                if (t <= 40)
                    take(p, len);
                else if (t == 48)
                    forEachAggregated(p, len, 2, 2, take);
                else
                    forEachAnnexB(p, len, take);
            }
        }
        if (vpsUnit.p && spsUnit.p && ppsUnit.p) {
            if (spsUnit.len + ppsUnit.len + vpsUnit.len + 12 <= 1023) {
                unsigned char* d = param->param;
                int at = 0;
                for (const NalUnit* u : {&spsUnit, &ppsUnit, &vpsUnit}) {
                    std::memcpy(d + at, h265_cut_mark, 4);
                    std::memcpy(d + at + 4, u->p, size_t(u->len));
                    at += 4 + u->len;
                }
                param->param_len = at;
            }
        } else {
            headFromParam(list, param->param, param->param_len);
        }
    }
    param->frame_type = kind;
    if (param->param_len > 4 && param->width == 0) {
        Rbsp rbsp(param->param + 4, param->param_len - 4);
        if (rbsp.status != 0)
            return rbsp.status;
        int w = 0, h = 0;
        if (velkor_stmp_H265Analyse(rbsp.buf.data, rbsp.buf.len, &w, &h) == 0) {
            param->width = uint16_t(w);
            param->height = uint16_t(h);
        }
        param->pic_flag = 1;
    }
    return 1;
}

} // namespace StreamRuv
} // namespace Velkor

// Feeds arbitrary bytes through the SVAC decoder: open, key, decode calls,
// pending pictures, close. Input: one control byte (bits 0-1 the layer mask,
// bits 2-3 the key length 0, 8, 16 or 32), then chunks of a 16-bit
// little-endian length and that many bytes, one decode call each.
//
// The macroblock layer on the seam reads each macroblock's syntax with the
// decoder's own element readers, so slice data reaches CABAC, the run-level
// codes and the vector derivation.
#include <cstddef>
#include <cstdint>

#include "SvacCabacSyntax.h"
#include "SvacContext.h"
#include "SvacMotionVectors.h"
#include "SvacResidual.h"

namespace {

int read_intra(SvacContext* s, int type)
{
    QX_SVACDEC_svac_init_mb(s);
    const int r = s->pps->cabac_flag ? QX_SVACDEC_get_cbp_and_qp_cabac(s, type) : QX_SVACDEC_get_cbp_and_qp(s, type);
    if (r < 0) return r;
    SvacLayer& l = svac_layer(s);
    for (int b = 0; b < 4; ++b) {
        if (!((s->cbp >> b) & 1)) continue;
        uint8_t* dst = l.y_addr + l.block8_offset[b];
        const int e = s->pps->cabac_flag
                          ? QX_SVACDEC_cabac_decode_trans_coefficient(s, s->qp, dst, l.y_stride, 1)
                          : decode_residual_block(s, s, SvacTableSet::Intra, 1, s->qp, dst, l.y_stride);
        if (e < 0) return e;
    }
    return s->pps->cabac_flag ? 0 : decode_residual_chroma(s);
}

int read_inter(SvacContext* s, int type, bool skipped)
{
    QX_SVACDEC_svac_init_mb(s);
    if (skipped) {
        if (s->picture_type == kSvacPictureB && !svac_mv_temporal_direct(s, 0)) svac_mv_direct_fallback(s, kMv16x16);
        if (s->picture_type == kSvacPictureP) QX_SVACDEC_svac_mv(s, 5, 3, kMvPSkip, kMv16x16, 0);
        return 0;
    }
    QX_SVACDEC_svac_mv(s, 5, 3, kMvPlain, kMv16x16, type & 1);
    if (s->picture_type == kSvacPictureB) svac_mv_symmetric(s, 5, kMv16x16);
    decode_cbp_qp_inter(s);
    return decode_residual_inter(s);
}

int mb_i(SvacContext* s, int type) { return read_intra(s, type); }
int mb_p(SvacContext* s, int type) { return read_inter(s, type, type == 6); }
int mb_b(SvacContext* s, int type) { return read_inter(s, type, type == 30); }

constexpr uint8_t kKey[32] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15,
                              0x88, 0x09, 0xcf, 0x4f, 0x3c, 0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca,
                              0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static const int init = QX_SVAC_Dec_Init(QX_SVAC_Dec_GetCPUCaps());
    (void)init;
    auto* s = static_cast<SvacContext*>(QX_SVAC_Dec_Open());
    if (!s) return 0;
    s->mb_layer = {mb_i, mb_p, mb_b};
    static constexpr unsigned kKeyLengths[4] = {0, 8, 16, 32};
    QX_SVAC_Set_Key(s, kKey, kKeyLengths[(data[0] >> 2) & 3]);
    const int mask = data[0] & 3;
    SvacPicture picture{};
    static SvacExtInfo ext;
    size_t pos = 1;
    for (int calls = 0; calls < 64 && pos + 2 <= size; ++calls) {
        size_t len = size_t(data[pos]) | size_t(data[pos + 1]) << 8;
        pos += 2;
        if (len > size - pos) len = size - pos;
        SvacInputUnit in{data + pos, int32_t(len), mask};
        QX_SVAC_Dec_Decode(s, &in, &picture, &ext);
        pos += len;
    }
    for (int layer = 0; layer < 2; ++layer) QX_SVAC_Get_LastFrame(s, layer, &picture);
    QX_SVAC_Dec_Close(s);
    return 0;
}

#pragma once
// Motion vectors of inter blocks: the distance-scaled median prediction with
// its partition shortcuts, the difference read from the stream, and the
// temporal direct and symmetric derivations of B pictures.
struct SvacContext;

enum SvacMvRule { kMvPlain = 0, kMvLeftFirst = 1, kMvAboveFirst = 2, kMvAboveRightFirst = 3, kMvPSkip = 4, kMvDirectFallback = 5 };
enum SvacMvShape { kMv16x16 = 0, kMv16x8 = 1, kMv8x16 = 2, kMv8x8 = 3 };

int QX_SVACDEC_svac_mv(SvacContext* s, int blk, int blk_c, int rule, int shape, int ref_idx);
// Temporal direct for 8x8 block i (0..3) of the current macroblock; false when
// the co-located macroblock was intra and the direct fallback applies instead.
bool svac_mv_temporal_direct(SvacContext* s, int i);
// The direct fallback in both lists, for the whole macroblock (shape 16x16) or
// its top-left block (shape 8x8).
void svac_mv_direct_fallback(SvacContext* s, int shape);
// The list-1 entry mirrored from the list-0 vector of the partition at blk.
void svac_mv_symmetric(SvacContext* s, int blk, int shape);

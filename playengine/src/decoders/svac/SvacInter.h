#pragma once
// Inter prediction of one macroblock from the vectors in the motion cache.
struct SvacContext;

// 0, or -2 when a reference is missing or its index is out of range.
int QX_SVACDEC_svac_inter(SvacContext* s, int mb_type);

#pragma once
// The in-loop deblocking filter of one reconstructed macroblock.
#include "SvacContext.h"

void QX_SVACDEC_svac_filter(const SvacFilterParams* record);
void QX_SVACDEC_svac_filter_mb(SvacContext* s);

#pragma once
// The SVAC video decoder's interface, as the SVAC decoder adapter binds it:
// the engine's own decoder (decoders/SvacDec.h) with its records under the
// adapter's names, one layout each.
#include <cstdint>

#include "decoders/SvacDec.h"

using QX_SVAC_INPUT = SvacInputUnit;
using QX_SVAC_PICTURE = SvacPicture;
using QX_SVAC_EXTENSION = SvacExtInfo;
enum { QX_SVAC_EXTENSION_BYTES = sizeof(SvacExtInfo) };

namespace qxplay {

// The SVAC decoder's binding table, filled once by LoadQXSVACLibrary.
struct SvacLibrary {
    static decltype(&QX_SVAC_Dec_GetVersion) s_fQXSvacDecGetVersion;
    static decltype(&QX_SVAC_Dec_GetCPUCaps) s_fQXSvacDecGetCPUCaps;
    static decltype(&QX_SVAC_Dec_Init) s_fQXSvacDecInit;
    static decltype(&QX_SVAC_Dec_DeInit) s_fQXSvacDecDeInit;
    static decltype(&QX_SVAC_Dec_Open) s_fQXSvacDecOpen;
    static decltype(&QX_SVAC_Dec_Close) s_fQXSvacDecClose;
    static decltype(&QX_SVAC_Dec_Decode) s_fQXSvacDecDecode;
    static decltype(&QX_SVAC_Get_LastFrame) s_fQXSvacDecGetLastFrame;
    static decltype(&QX_SVAC_Set_Key) s_fQXSvacDecSetKey;
};

// 1 once the table is filled and the decoder set up for the process; -1 when
// an entry is missing (the flag stays unset).
int LoadQXSVACLibrary();

}  // namespace qxplay

#pragma once
// The SVAC video decoder's interface, as the SVAC decoder adapter binds it.
// Until the decoder itself is part of the engine, a stand-in answers every
// call as "unavailable": Open gives no decoder.
#include <cstdint>

extern "C" {

struct QX_SVAC_INPUT {
    const uint8_t* data;  // one NAL unit, start code included
    int32_t length;
    int32_t flags;        // the engine passes 3
    int32_t outputFormat;
};

struct QX_SVAC_PICTURE {
    uint8_t* y;
    uint8_t* cb;
    uint8_t* cr;
    int32_t strideY, strideCb, strideCr;
    int32_t width, height;  // luma, without the rows added for macroblock alignment
    int32_t gotPicture;
    int32_t layer;          // 0 base, 1 enhancement
    int32_t reserved[2];
};

enum { QX_SVAC_EXTENSION_BYTES = 4128 };

const char* QX_SVAC_Dec_GetVersion();
int QX_SVAC_Dec_GetCPUCaps();
int QX_SVAC_Dec_Init(int cpuCaps);
int QX_SVAC_Dec_DeInit();
void* QX_SVAC_Dec_Open();
int QX_SVAC_Dec_Close(void* handle);
int QX_SVAC_Dec_Decode(void* handle, QX_SVAC_INPUT* input, QX_SVAC_PICTURE* picture, uint8_t* extension);
int QX_SVAC_Get_LastFrame(void* handle, int layer, QX_SVAC_PICTURE* picture);
int QX_SVAC_Set_Key(void* handle, const uint8_t* key, int length);
}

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

// Stand-in for the SVAC decoder until it is part of the engine: the decoder
// is reported unavailable (no decoder can be opened).
#include "svac/SvacDecoder.h"

extern "C" {

const char* QX_SVAC_Dec_GetVersion() { return "unavailable"; }
int QX_SVAC_Dec_GetCPUCaps() { return 0; }
int QX_SVAC_Dec_Init(int) { return 0; }
int QX_SVAC_Dec_DeInit() { return 0; }
void* QX_SVAC_Dec_Open() { return nullptr; }
int QX_SVAC_Dec_Close(void*) { return 0; }
int QX_SVAC_Dec_Decode(void*, QX_SVAC_INPUT*, QX_SVAC_PICTURE* picture, uint8_t*) {
    if (picture) picture->gotPicture = 0;
    return -1;
}
int QX_SVAC_Get_LastFrame(void*, int layer, QX_SVAC_PICTURE* picture) {
    if (layer != 0 && layer != 1) return -2;
    if (picture) picture->gotPicture = 0;
    return 0;
}
int QX_SVAC_Set_Key(void*, const uint8_t*, int) { return 0; }
}

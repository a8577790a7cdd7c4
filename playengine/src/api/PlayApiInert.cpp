// The fixed answers of features this engine does not have. None of them
// looks at its port or takes a lock.
#include "Logger.h"
#include "play/PlayInertApi.h"

extern "C" {

int PLAY_InitDDraw(void*) { return 1; }
int PLAY_RealeseDDraw() { return 1; }
int PLAY_InitDDrawDevice() { return 0; }
void PLAY_ReleaseDDrawDevice() {}
int PLAY_GetDDrawDeviceTotalNums() { return 0; }
int PLAY_SetDDrawDevice(int, int) { return 0; }
int PLAY_SetDDrawDeviceEx(int, int, int) { return 0; }
int PLAY_GetDDrawDeviceInfo(int, void*, int, void*, int, void*) { return 0; }
int PLAY_GetCaps()
{
    QXPLAY_LOG(6, "Enter PLAY_GetCaps(no available).");
    return 0;
}
int PLAY_GetCapsEx(int) { return 0; }
int PLAY_GetFileHeadLength() { return 0; }
int PLAY_GetSdkVersion() { return 1; }
int PLAY_SetOverlayMode(int, int, int) { return 0; }
int PLAY_GetOverlayMode(int) { return 0; }
int PLAY_GetColorKey(int) { return 0; }
int PLAY_ThrowBFrameNum(int, int) { return 0; }
int PLAY_SetDisplayType(int, int) { return 0; }
int PLAY_GetDisplayType(int) { return 0; }
int PLAY_SetTimerType(int, int, int) { return 0; }
int PLAY_GetTimerType(int, void*, void*) { return 0; }
int PLAY_SetVideoPerTimer(int) { return 0; }
int PLAY_GetVideoPerTimer(void*) { return 0; }
int PLAY_SetMDRange(int, void*, int, int, int) { return 0; }
int PLAY_SetMDThreShold(int, int) { return 0; }
int PLAY_GetMDPosition(int, int, int, void*) { return 0; }
int PLAY_CutFileSegment(int, int, int, void*, void*, int) { return 0; }
int PLAY_ResetSourceBufFlag(int)
{
    QXPLAY_LOG(4, "NotSupport PLAY_ResetSourceBufFlag.");
    return 0;
}
int PLAY_StartDeNoise(int) { return 0; }
int PLAY_SetDeNoiseParams(int, int) { return 0; }
int PLAY_StopDeNoise(int) { return 0; }
int PLAY_SurfaceChange(int, void*) { return 0; }
int PLAY_ViewResolutionChanged(int, int, int, int) { return 0; }
int PLAY_SetRenderMode(int, int) { return 0; }
int PLAY_SetMemMinimized(int)
{
    QXPLAY_LOG(4, "NotSupport PLAY_SetMemMinimized.");
    return 0;
}
int PLAY_InitDisk()
{
    QXPLAY_LOG(6, "Enter PLAY_InitDisk");
    return 0;
}
int PLAY_QueryFileList(int, int, int, void*, void*, int)
{
    QXPLAY_LOG(6, "Enter PLAY_QueryFileList");
    return 0;
}
int PLAY_FormatDisk(int, int)
{
    QXPLAY_LOG(6, "Enter PLAY_FormatDisk");
    return 0;
}

}  // extern "C"

int PLAY_OpenYuvRender(int, void*, void (*)(int, void*)) { return 0; }
int PLAY_RenderYuv(int, unsigned char*, unsigned char*, unsigned char*, int, int) { return 0; }
int PLAY_CloseYuvRender(int) { return 0; }
int PLAY_EnableRecitfy(int, int) { return 0; }

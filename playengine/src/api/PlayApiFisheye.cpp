// Exported fisheye and image-enhancement functions.
#include <cstddef>

#include "PortCall.h"
#include "algorithm/FisheyeProc.h"
#include "play/PlayFisheyeApi.h"

using namespace qxplay;

// The play API's records are the library's own; a point travels by value
// as one 32-bit word, x in the low half.
static_assert(sizeof(FISHEYE_POINT2D) == 4 && offsetof(FISHEYE_POINT2D, y) == 2, "a point is one 32-bit word");
static_assert(offsetof(FISHEYE_OPTPARAM, calibrateMode) == 7 * sizeof(int32_t), "display mode is the eighth field");
static_assert(offsetof(FISHEYE_EPTZPARAM, param1) == 2 * sizeof(int32_t), "amount is the third field");

extern "C" {

int PLAY_StartFisheye(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StartFisheye.port:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StartFisheye(); });
}

int PLAY_StartFisheyeEx(int port, int startType, int funcType, MHFPTZ_INITPARAM* ptzChannelParam)
{
    QXPLAY_ENTRY("Enter PLAY_StartFisheyeEx.port:%d, startType:%d, funcType:%d, ptzChannelParam:%p", port, startType,
                 funcType, static_cast<void*>(ptzChannelParam));
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        return g->StartFisheyeEx(startType, funcType, ptzChannelParam, 1, nullptr);
    });
}

int PLAY_StartFisheyeMPTZ(int port, int startType, int funcType, MHFPTZ_INITPARAM* ptzChannelParam, int ptzChannelNum,
                          FISHEYE_SIZE* imgMaxOutput)
{
    QXPLAY_ENTRY("Enter PLAY_StartFisheyeMPTZ.port:%d, startType:%d, funcType:%d, ptzChannelParam:%p, "
                 "ptzChannelNum:%d, pImgMaxOutput:%p",
                 port, startType, funcType, static_cast<void*>(ptzChannelParam), ptzChannelNum,
                 static_cast<void*>(imgMaxOutput));
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        return g->StartFisheyeEx(startType, funcType, ptzChannelParam, ptzChannelNum, imgMaxOutput);
    });
}

int PLAY_OptFisheyeParams(int port, int operation, FISHEYE_OPTPARAM* options)
{
    QXPLAY_ENTRY("Enter PLAY_OptFisheyeParams.port:%d, operatetype:%d, pOptParam:%p", port, operation,
                 static_cast<void*>(options));
    return WithPortGraph(port, false,
                         [&](CPlayGraph* g) { return g->OptFisheyeParams(operation & 0xff, options); });
}

int PLAY_FisheyeEptzUpdate(int port, FISHEYE_EPTZPARAM* command, int secondRegion)
{
    QXPLAY_ENTRY("Enter PLAY_FisheyeEptzUpdate.port:%d, pEptzParam:%p, bSecondRegion:%d", port,
                 static_cast<void*>(command), secondRegion);
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->FisheyeEptzUpdate(command, secondRegion); }, 0);
}

int PLAY_FisheyeSecondRegion(int port, void* window, FISHEYE_OPTPARAM* options, int enable)
{
    QXPLAY_ENTRY("Enter PLAY_FisheyeSecondRegion.port:%d, hDestWnd:%p, bEnable:%d", port, window, enable);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->FisheyeSecondRegion(window, options, enable); });
}

int PLAY_StopFisheye(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopFisheye.port:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StopFisheye(); });
}

int PLAY_FisheyeTrancFormCoordinate(FISHRECTIFY_INFO* info, FISHEYE_POINT2D* in, FISHEYE_POINT2D* out)
{
    QXPLAY_ENTRY("Enter PLAY_FisheyeTrancFormCoordinate.");
    return CFisheyeProc::TrancForm_Coordinate(info, in, out);
}

int PLAY_FisheyeTrancFormCurve(FISHRECTIFY_INFO* info, FISHEYE_POINT2D* from, FISHEYE_POINT2D* to, int* count,
                               FISHEYE_POINT2D* out)
{
    QXPLAY_ENTRY("Enter PLAY_FisheyeTrancFormCurve.");
    return CFisheyeProc::TrancForm_Curve(info, from, to, count, out);
}

int PLAY_SetFisheyeParams(int, void*)
{
    QXPLAY_LOG(4, "NotSupport PLAY_SetFisheyeParams.");
    return 0;
}

int PLAY_FisheyeGetPosition(int, void*)
{
    QXPLAY_LOG(4, "NotSupport PLAY_FisheyeGetPosition.");
    return 0;
}

int PLAY_OldFisheyeEptzUpdate(int, void*)
{
    QXPLAY_LOG(4, "NotSupport PLAY_OldFisheyeEptzUpdate.");
    return 0;
}

int PLAY_FisheyeTrancFormTrackFrame(int, void*, int)
{
    QXPLAY_LOG(4, "NotSupport PLAY_FisheyeTrancFormTrackFrame.");
    return 0;
}

int PLAY_StartDeHaze(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StartDeHaze.port:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StartDeHaze(); });
}

int PLAY_SetDehazeParams(int port, int airLightValue, int autoLightOn, int autoRun)
{
    QXPLAY_ENTRY("Enter PLAY_SetDehazeParams.port:%d, ALightValue:%d, AutoLightOn:%d, AutoRun:%d", port, airLightValue,
                 autoLightOn, autoRun);
    return WithPortGraph(port, false,
                         [&](CPlayGraph* g) { return g->SetDehazeParams(airLightValue, autoLightOn, autoRun); });
}

int PLAY_StopDeHaze(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopDeHaze.port:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StopDeHaze(); });
}

int PLAY_StartIVSE(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StartIVSE.port:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StartIVSE(); });
}

int PLAY_SetIVSEParams(int port, void* params, int enable)
{
    QXPLAY_ENTRY("Enter PLAY_SetIVSEParams.port:%d, pIVSEParams:%p, bEnable:%d", port, params, enable);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SetIVSEParams(params, enable); });
}

int PLAY_StopIVSE(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopIVSE.port:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StopIVSE(); });
}

int PLAY_StartEdgeEnhance(int port, int level, int algMode)
{
    QXPLAY_ENTRY("Enter PLAY_StartEdgeEnhance.nPort:%d, level:%d, algMode:%d", port, level, algMode);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->StartEdgeEnhance(level, algMode); });
}

int PLAY_StopEdgeEnhance(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopEdgeEnhance.nPort:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StopEdgeEnhance(); });
}

int PLAY_StartVideoStable(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StartVideoStable.nPort:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StartVideoStable(); });
}

int PLAY_StopVideoStable(int port)
{
    QXPLAY_ENTRY("Enter PLAY_StopVideoStable.nPort:%d", port);
    return WithPortGraph(port, false, [](CPlayGraph* g) { return g->StopVideoStable(); });
}

}  // extern "C"

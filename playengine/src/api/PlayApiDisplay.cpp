// Exported display regions and picture adjustment.
#include "PortCall.h"
#include "play/PlayDisplayApi.h"

using namespace qxplay;

namespace {
__SF_RECT* Rect(_tagRECT* rect) { return reinterpret_cast<__SF_RECT*>(rect); }
static_assert(sizeof(_tagRECT) == sizeof(__SF_RECT), "rectangles cross unchanged");
}  // namespace

extern "C" {

int PLAY_SetDisplayRegion(int port, unsigned int region, _tagRECT* source, void* window, int enable)
{
    QXPLAY_ENTRY("Enter PLAY_SetDisplayRegion.port:%d, regionnum:%d, srcrect:%p, destwnd:%p, enable:%d", port,
                 static_cast<int>(region), static_cast<void*>(source), window, enable);
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        return g->SetDisplayRegion(region, Rect(source), nullptr, window, enable);
    });
}

int PLAY_SetDisplayRegionEx(int port, unsigned int region, _tagRECT* source, _tagRECT* destination, void* window,
                            int enable)
{
    QXPLAY_ENTRY("Enter PLAY_SetDisplayRegionEx.port:%d, regionnum:%d, srcrect:%p, dstrect:%p, destwnd:%p, enable:%d",
                 port, static_cast<int>(region), static_cast<void*>(source), static_cast<void*>(destination), window,
                 enable);
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        return g->SetDisplayRegion(region, Rect(source), Rect(destination), window, enable);
    });
}

int PLAY_SetColor(int port, unsigned int region, int brightness, int contrast, int saturation, int hue)
{
    QXPLAY_ENTRY("Enter PLAY_SetColor.port:%d, regionnum:%d, bri:%d, con:%d, sat:%d, hue:%d", port,
                 static_cast<int>(region), brightness, contrast, saturation, hue);
    return WithPortGraph(port, true,
                         [&](CPlayGraph* g) { return g->SetColor(brightness, contrast, saturation, hue); });
}

int PLAY_GetColor(int port, unsigned int, int* brightness, int* contrast, int* saturation, int* hue)
{
    return WithPortGraph(port, false,
                         [&](CPlayGraph* g) { return g->GetColor(brightness, contrast, saturation, hue); });
}

int PLAY_SetPicQuality(int port, int highQuality)
{
    QXPLAY_ENTRY("Enter PLAY_SetPicQuality.port:%d, highquality:%d", port, highQuality);
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->SetPicQuality(highQuality); });
}

int PLAY_GetPictureQuality(int port, int* highQuality)
{
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->GetPictureQuality(highQuality); });
}

int PLAY_SetRotateAngle(int port, int rotateType)
{
    QXPLAY_ENTRY("Enter PLAY_SetRotateAngle.port:%d, rotatetype:%d", port, rotateType);
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        g->SetRotateAngle(rotateType);
        return 1;
    });
}

int PLAY_VerticalSyncEnable(int port, int enable)
{
    QXPLAY_ENTRY("Enter PLAY_VerticalSyncEnable.port:%d, enable:%d", port, enable);
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->VerticalSyncEnable(enable); });
}

int PLAY_EnableLargePicAdjustment(int port, int enable)
{
    QXPLAY_ENTRY("Enter PLAY_EnableLargePicAdjustment.port:%d, enable:%d", port, enable);
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        g->SetLargePicAdjustment(enable);
        return 1;
    });
}

int PLAY_Scale(int port, float scale, int region)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->Scale(scale, region); }, 0);
}

int PLAY_Translate(int port, float x, float y, int region)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->Translate(x, y, region); }, 0);
}

int PLAY_SetIdentity(int port, int region)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->SetIdentity(region); }, 0);
}

float PLAY_GetScale(int port, int region)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->GetScale(region); }, 0.0f);
}

float PLAY_GetTranslateX(int port, int region)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->GetTranslateX(region); }, 0.0f);
}

float PLAY_GetTranslateY(int port, int region)
{
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->GetTranslateY(region); }, 0.0f);
}

int PLAY_CleanScreen(int port, float red, float green, float blue, float alpha, int region)
{
    QXPLAY_ENTRY("Enter PLAY_CleanScreen.nPort:%d, red:%f, green:%f, blue:%f, alpha:%f, nRegionNum:%d", port,
                 static_cast<double>(red), static_cast<double>(green), static_cast<double>(blue),
                 static_cast<double>(alpha), region);
    return WithLightGraph(port, [&](CPlayGraph* g) { return g->CleanScreen(red, green, blue, alpha, region); }, 0);
}

int PLAY_SetDisplayScale(int port, float scale, int region)
{
    QXPLAY_ENTRY("Enter PLAY_SetDisplayScale.nPort:%d, fScale:%f, nRegionNum:%d", port, static_cast<double>(scale),
                 region);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SetDisplayScale(scale, region); });
}

int PLAY_SetDisplayBuf(int, void*, int)
{
    QXPLAY_LOG(4, "NotSupport PLAY_SetDisplayBuf.");
    return 0;
}

int PLAY_GetDisplayBuf(int, void*, int)
{
    QXPLAY_LOG(4, "NotSupport PLAY_GetDisplayBuf.");
    return 0;
}

}  // extern "C"

int PLAY_OutsideRender(int port, int x, int y, int width, int height, unsigned int region)
{
    QXPLAY_ENTRY("Enter PLAY_OutsideRender.nPort:%d, nRegionNum:%d, nX:%d, nY:%d, nWidth:%d, nHeight:%d", port,
                 static_cast<int>(region), x, y, width, height);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->OutsideRender(region, x, y, width, height); });
}

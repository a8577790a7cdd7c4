// Exported engine settings, stereo views, split processing and stream keys.
#include "PortCall.h"
#include "play/PlaySettingsApi.h"

using namespace qxplay;

namespace {
constexpr unsigned int kRegionCount = 17;

// The light frame of the 3-D view setters; regions past the render's 17 are
// refused.
template <typename Op>
int StereoCall(int port, unsigned int region, Op op)
{
    if (region >= kRegionCount) return 0;
    return WithLightGraph(port, [&](CPlayGraph* g) {
        op(g->VideoRender());
        return 1;
    }, 0);
}
}  // namespace

extern "C" {

int PLAY_SetInt32(int port, int key, int value)
{
    QXPLAY_ENTRY("Enter PLAY_SetInt32.port:%d, val:%d", port, value);
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->SetInt32(key, value); });
}

int PLAY_GetInt32(int port, int key, int* value)
{
    QXPLAY_ENTRY("Enter PLAY_GetInt32.port:%d, pVal:%p", port, static_cast<void*>(value));
    if (value == nullptr) return 0;
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->GetInt32(key, value); });
}

int PLAY_GetDoubleRegion(int port, unsigned int region, int key, double* value)
{
    QXPLAY_ENTRY("Enter PLAY_GetDoubleRegion.port:%d, pVal:%p", port, static_cast<void*>(value));
    if (value == nullptr || region >= kRegionCount) return 0;
    return WithPortGraph(port, true, [&](CPlayGraph* g) { return g->GetDoubleRegion(region, key, value); });
}

int PLAY_ResolutionScale(int port, int targetWidth, int targetHeight)
{
    QXPLAY_ENTRY("Enter PLAY_ResolutionScale.port:%d, nTargetWidth:%d, nTargetHeight:%d", port, targetWidth,
                 targetHeight);
    return WithPortGraph(port, true, [&](CPlayGraph* g) {
        g->SetScale(targetWidth, targetHeight);
        return 1;
    });
}

int PLAY_SetStereoPerspectiveFovy(int port, unsigned int region, float fovy)
{
    return StereoCall(port, region, [&](CVideoRender& r) { r.SetStereoPerspectiveFovy(region, fovy); });
}

int PLAY_SetStereoEyeMoveDistance(int port, unsigned int region, int direction, float distance)
{
    return StereoCall(port, region, [&](CVideoRender& r) { r.SetStereoEyeMoveDistance(region, direction, distance); });
}

int PLAY_SetStereoRotate(int port, unsigned int region, float x, float y, float z)
{
    return StereoCall(port, region, [&](CVideoRender& r) { r.SetStereoRotate(region, x, y, z); });
}

int PLAY_SetStereoView(int port, unsigned int region, float a, float b)
{
    return StereoCall(port, region, [&](CVideoRender& r) { r.SetStereoView(region, a, b); });
}

int PLAY_SetStereoViewMode(int port, unsigned int region, int mode)
{
    return StereoCall(port, region, [&](CVideoRender& r) { r.SetStereoViewMode(region, mode); });
}

int PLAY_SetCalibratMode(int port, int mode)
{
    return StereoCall(port, 0, [&](CVideoRender& r) { r.SetCalibratMode(mode); });
}

int PLAY_SplitProc(int port, int mode)
{
    QXPLAY_ENTRY("Enter PLAY_SplitProc.nPort:%d, nMode:%d", port, mode);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SplitProc(mode); });
}

int PLAY_SplitProcUpdate(int port, void* areas)
{
    QXPLAY_ENTRY("Enter PLAY_SplitProcUpdate.nPort:%d, pAreas:%p", port, areas);
    return WithPortGraph(port, false, [&](CPlayGraph* g) { return g->SplitProcUpdate(areas); });
}

int PLAY_SetSecurityKey(int port, const char* key, int length)
{
    QXPLAY_ENTRY("Enter PLAY_SetSecurityKey.port:%d, len:%d", port, length);
    if (length < 0) return 0;
    return WithPortGraph(port, false, [&](CPlayGraph* g) {
        return g->SetSecurityKey(reinterpret_cast<const unsigned char*>(key), static_cast<unsigned int>(length));
    });
}

int PLAY_SetDecodeKey(int port, const unsigned char* key, int length)
{
    QXPLAY_ENTRY("Enter PLAY_SetDecodeKey.port:%d, len:%d", port, length);
    if (length < 0) return 0;
    return WithPortGraph(port, false,
                         [&](CPlayGraph* g) { return g->SetDecodeKey(key, static_cast<unsigned int>(length)); });
}

}  // extern "C"

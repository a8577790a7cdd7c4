// Display regions of the port's render and the picture settings the
// post-processing reads. Colours are kept in the form the colour step takes;
// callers speak a scale with 64 as neutral.
#include "play/PlayGraph.h"

#include <climits>

namespace qxplay {

namespace {
enum { REGION_COUNT = 17 };

int Saturated(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
}  // namespace

int CPlayGraph::SetDisplayRegion(unsigned int region, __SF_RECT* source, __SF_RECT* destination, void* window,
                                 int enable)
{
    if (region >= REGION_COUNT) return 1;
    const int r = static_cast<int>(region);
    if (!enable) {
        m_videoRender.DelWindow(r);
        return 1;
    }
    return m_videoRender.AddWindow(window, r, source, destination) == 0 ? 1 : 0;
}

// The internal forms are worked out wide: a caller's value near its type's
// edge stays at the nearest value the form can hold instead of wrapping.
int CPlayGraph::SetColor(int brightness, int contrast, int saturation, int hue)
{
    m_nBrightness = Saturated(4LL * brightness - 256);
    m_nContrast = Saturated(2LL * contrast);
    m_nSaturation = saturation;
    m_nHue = Saturated((45LL * hue) / 16 - 180);
    return 1;
}

int CPlayGraph::GetColor(int* brightness, int* contrast, int* saturation, int* hue) const
{
    if (brightness == nullptr || contrast == nullptr || saturation == nullptr || hue == nullptr) return 0;
    *brightness = Saturated((static_cast<long long>(m_nBrightness) + 256) / 4);
    *contrast = m_nContrast / 2;
    *saturation = m_nSaturation;
    *hue = Saturated(((static_cast<long long>(m_nHue) + 180) * 16) / 45);
    return 1;
}

int CPlayGraph::GetPictureQuality(int* quality) const
{
    if (quality == nullptr) return 0;
    *quality = m_nPicQuality;
    return 1;
}

int CPlayGraph::Scale(float scale, int region)
{
    m_videoRender.Scale(scale, region);
    return 1;
}

int CPlayGraph::Translate(float x, float y, int region)
{
    m_videoRender.Translate(x, y, region);
    return 1;
}

int CPlayGraph::SetIdentity(int region)
{
    m_videoRender.SetIdentity(region);
    return 1;
}

int CPlayGraph::CleanScreen(float red, float green, float blue, float alpha, int region)
{
    m_videoRender.CleanScreen(red, green, blue, alpha, region);
    return 1;
}

int CPlayGraph::OutsideRender(unsigned int region, int x, int y, int width, int height)
{
    m_videoRender.OutsideRender(region, x, y, width, height);
    return 1;
}

}  // namespace qxplay

// Electronic PTZ over a fisheye stream: the port dewarps into the phone
// layout once the engine has reported the stream's fisheye geometry, and
// drags on the view zoom it (mainly vertical) or turn it (mainly horizontal).
#include <cmath>
#include <cstdlib>

#include "FishEyeParams.h"
#include "KQCommon/MobileLog.h"
#include "play/PlayApi.h"

#define PLAYER_LOG_TAG "Player"

namespace Velkor {
namespace KQCommon {

namespace {
constexpr int kMaxZoomStep = 8;
constexpr int kTurnPerPixel = 64;
}  // namespace

void Player::updateFinshEyeInfo(unsigned int width, unsigned int height, unsigned short centreX, unsigned short centreY,
                                unsigned short radius)
{
    Infra::CGuard guard(m_fishLock);
    if (!m_fishEye) m_fishEye.reset(new FishEyeParams);
    FISHEYE_OPTPARAM& o = m_fishEye->options;
    o.picRatioW = static_cast<int32_t>(width);
    o.picRatioH = static_cast<int32_t>(height);
    o.circleX = centreX;
    o.circleY = centreY;
    o.radius = radius;
    o.rotateAngle = 0;
    o.mountMode = 1;  // the report field: set with the first report
    m_fishEyeInfo = true;
}

bool Player::enableFishEye()
{
    const int port = m_port;
    if (port == -1 || !m_fishEyeInfo) return false;
    KQ_LOG(4, PLAYER_LOG_TAG, "enableFishEye\r\n");
    if (PLAY_StartFisheye(port) == 0) {
        KQ_LOG(1, PLAYER_LOG_TAG, "enableFishEye error!\r\n");
        return false;
    }
    // The engine is called without the fisheye lock: its report callback
    // takes that lock while the engine holds the port's.
    FISHEYE_OPTPARAM o;
    {
        Infra::CGuard guard(m_fishLock);
        o = m_fishEye->options;
    }
    PLAY_OptFisheyeParams(port, 0, &o);
    KQ_LOG(4, PLAYER_LOG_TAG, "Fish_Info:mss.w=%d,mss.h=%d,orgX=%d,orgY=%d,radius=%d\r\n", o.picRatioW, o.picRatioH, o.circleX,
           o.circleY, o.radius);
    m_fishEyeOn = true;
    return true;
}

void Player::disableFishEye()
{
    const int port = m_port;
    if (port == -1) return;
    KQ_LOG(4, PLAYER_LOG_TAG, "disableFishEye\r\n");
    if (PLAY_StopFisheye(port)) m_fishEyeOn = false;
    else KQ_LOG(1, PLAYER_LOG_TAG, "disableFishEye error!\r\n");
}

bool Player::fishEyeBegin(float x, float y)
{
    int port;
    if (!ready(port) || !m_fishEyeOn) return false;
    Infra::CGuard guard(m_fishLock);
    m_fishLastX = x;
    m_fishLastY = y;
    KQ_LOG(4, PLAYER_LOG_TAG, "fishEyeBegin, cor=(%f,%f)\n", x, y);
    return true;
}

void Player::fishEyeDoing(float x, float y)
{
    int port;
    if (!ready(port) || !m_fishEyeOn) return;
    FISHEYE_EPTZPARAM update{};
    int step;
    {
        Infra::CGuard guard(m_fishLock);
        const float lx = m_fishLastX, ly = m_fishLastY;
        float adx = std::fabs(lx - x);
        if (adx == 0) adx = 0.001f;
        const float slope = std::fabs(ly - y) / adx;
        KQ_LOG(4, PLAYER_LOG_TAG, "fishEyeDoing, (%f,%f)->(%f,%f),tan is: %f\r\n", lx, ly, x, y, slope);
        if (slope > 1.0f) {
            step = static_cast<int>(y - ly);
            update.cmd = step > 0 ? FISHEYE_EPTZ_ZOOM_OUT : FISHEYE_EPTZ_ZOOM_IN;
            update.param1 = std::min(std::abs(step), kMaxZoomStep);
        } else {
            step = static_cast<int>(x - lx);
            update.cmd = FISHEYE_EPTZ_ROTATE_STEP;
            update.param1 = step * kTurnPerPixel;
        }
        m_fishLastX = x;
        m_fishLastY = y;
    }
    // Outside the fisheye lock, as in enableFishEye.
    PLAY_FisheyeEptzUpdate(port, &update, 0);
    PLAY_RefreshPlay(port);
    if (update.cmd == FISHEYE_EPTZ_ROTATE_STEP)
        KQ_LOG(4, PLAYER_LOG_TAG, "PLAY_FisheyeEptzUpdate, rotate: %d\n", update.param1);
    else
        KQ_LOG(4, PLAYER_LOG_TAG, "PLAY_FisheyeEptzUpdate, zoom: %d, type:%d\n", std::abs(step), update.cmd);
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG

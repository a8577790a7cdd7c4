#include "KQPlayer/Player.h"

#include <cmath>
#include <cstdio>

#include "Infra/Time.h"
#include "KQPlayer/Camera.h"
#include "KQCommon/FrameProtection.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerListener.h"
#include "KQPlayer/Recorder.h"
#include "StreamPackage/StreamPackageComponent.h"
#include "StreamParser/StreamParserComponent.h"
#include "FishEyeParams.h"
#include "PortCloser.h"
#include "StreamOutput.h"
#include "play/PlayApi.h"
#include "play/PlayDisplayApi.h"
#include "play/PlayInertApi.h"
#include "play/PlaySettingsApi.h"
#include "play/PlaySnapshotApi.h"
#include "play/PlaySoundApi.h"
#include "play/PlayPositionApi.h"

#define PLAYER_LOG_TAG "Player"

namespace Velkor {
namespace KQCommon {

namespace {
// Stream pools of a port: playback, live, and either in minimised-memory mode.
constexpr unsigned kPlaybackPool = 16777216, kLivePool = 2097152, kMiniPool = 102400;

void logDestroyedPlayer(void* user) {
    KQ_LOG(4, PLAYER_LOG_TAG, "!!!!!!Waring: player[%p] is destory, but callback still come!!!!!!\r\n", user);
}
}  // namespace

time_t timeConvert(_SYSTEMTIME time) {
    struct tm t = {};
    t.tm_sec = time.wSecond;
    t.tm_min = time.wMinute;
    t.tm_hour = time.wHour;
    t.tm_mday = time.wDay;
    t.tm_mon = time.wMonth - 1;
    t.tm_year = time.wYear - 1900;
    t.tm_isdst = -1;
    return mktime(&t);
}

Player::Player() {
    initStreamParserComponentLibrary();
    initStreamPackageComponentLibrary();
}

Player::~Player() {
    // No listener call begins from here on, and those of other threads are
    // over (see ListenerGate.h) before anything is taken apart.
    m_listeners.retire();
    KQ_LOG(4, "Test", "delete player, %s\r\n", toString());
    // An owner that let the player go while it still held its port would
    // leave the port playing into a freed player: it is given up here.
    if (m_attached)
        detachWindow();
    delete m_camera;
    m_camera = nullptr;
    m_byTask = false;
}

void Player::setCamera(CCamera* camera) {
    if (camera != m_camera)
        delete m_camera;
    m_camera = camera;
}

std::string Player::context() { return m_camera ? m_camera->context : std::string(); }

void Player::setListener(IPlayerListener* listener) {
    KQ_LOG(4, PLAYER_LOG_TAG, "setListener>this:%p old:%p new:%p\r\n", static_cast<void*>(this),
           static_cast<void*>(m_listeners.get()), static_cast<void*>(listener));
    m_listeners.set(listener);
}

IPlayerListener* Player::getListener() { return m_listeners.get(); }

void Player::removeListenerIfExist() { m_listeners.set(nullptr); }

void Player::setCleanScreenColor(int red, int green, int blue, int alpha) {
    m_red = red;
    m_green = green;
    m_blue = blue;
    m_alpha = alpha;
    KQ_LOG(4, PLAYER_LOG_TAG, "CleanScreenColor: red: %d, green: %d, blue: %d, alpha: %d\n", red, green, blue, alpha);
}

void Player::cleanScreenWithColour() {
    PLAY_CleanScreen(m_port, m_red / 255.0f, m_green / 255.0f, m_blue / 255.0f, static_cast<float>(m_alpha), 0);
}

void Player::bindView(void* view) {
    const int port = m_port;
    if (port == -1 || view == nullptr)
        return;
    if (PLAY_SetDisplayRegion(port, 0, nullptr, view, 1) == 1)
        KQ_LOG(4, "t", "========add playport:%ld view:%p num:%lu\n", static_cast<long>(port), view, 0ul);
}

void Player::setPortCallbacks(bool install) {
    void* user = install ? this : nullptr;
    PLAY_SetVisibleDecodeCallBack(m_port, install ? &Player::onRender : nullptr, user);
    PLAY_SetDemuxCallBack(m_port, install ? &Player::onDemux : nullptr, user);
    PLAY_SetFishEyeInfoCallBack(m_port, install ? &Player::onFishEyeInfo : nullptr, user);
}

void Player::attachWindow(void* view) {
    if (m_attached) {
        KQ_LOG(1, PLAYER_LOG_TAG, "attachWindow already\n");
        return;
    }
    Infra::CGuard guard(m_portLock);
    unsigned free = 0;
    if (PLAY_GetFreePort(&free) == 0) {
        KQ_LOG(1, PLAYER_LOG_TAG, "PLAY_GetFreePort fail\n");
        return;
    }
    const int port = static_cast<int>(free);
    const bool mini = m_camera && m_camera->useMiniMemory;
    if (mini)
        PLAY_SetMemMinimized(port);
    int opened;
    if (getPlayerType() == PLAYER_PLAYBACK) {
        opened = PLAY_OpenStream(port, nullptr, 0, mini ? kMiniPool : kPlaybackPool);
        PLAY_SetStreamOpenMode(port, 1);
    } else {
        // A live port keeps the real-time times its opening gives it (play
        // at 1.2 above 240 ms buffered, refuse input above 1.92 s). Longer
        // times (2 s before it speeds up, no input limit) settle about 2 s
        // behind the camera after any stall and never catch up.
        opened = PLAY_OpenStream(port, nullptr, 0, mini ? kMiniPool : kLivePool);
        PLAY_SetStreamOpenMode(port, 0);
    }
    if (opened == 0) {
        KQ_LOG(1, PLAYER_LOG_TAG, "play open stream fail\n");
        PLAY_ReleasePort(port);
        return;
    }
    m_port = port;
    setPortCallbacks(true);
    if (PLAY_Play(port, view) == 0) {
        KQ_LOG(1, PLAYER_LOG_TAG, "PLAY_Play fail\n");
        setPortCallbacks(false);
        if (PLAY_CloseStream(port) == 0)
            PortCloser::closeLaterIfRefused(port, PortCloser::PORT_STREAM);
        PLAY_ReleasePort(port);
        m_port = -1;
        return;
    }
    if (m_camera && m_camera->isEnableLargePicAdjustment) {
        KQ_LOG(1, PLAYER_LOG_TAG, "EnableLargePicAdjustment\n");
        PLAY_EnableLargePicAdjustment(port, 2);
    }
    cleanScreenWithColour();
    bindView(view);
    m_view = view;
    m_attached = true;
    m_streamPlayed = false;
    m_playSpeed = 1.0f;
    m_status = STATUS_STOPPED;
    m_playBufferEmpty = false;
    KQ_LOG(4, PLAYER_LOG_TAG, "attachWindow ok, port = %ld, this=%p\r\n", static_cast<long>(port), static_cast<void*>(this));
}

void Player::detachWindow() {
    if (!m_attached) {
        KQ_LOG(3, PLAYER_LOG_TAG, "detachWindow -> allready detached, so return.\r\n");
        return;
    }
    // The end of a recording is told once the port lock is let go: the
    // listener may release the player from there.
    bool recorded = false, recordOk = false;
    {
        Infra::CGuard guard(m_portLock);
        const int port = m_port;
        setPortCallbacks(false);
        recorded = endRecording(recordOk);
        cleanScreenWithColour();
        if (PLAY_Stop(port) == 0)
            KQ_LOG(1, PLAYER_LOG_TAG, "detach:PLAYStop(%ld) NG\r\n", static_cast<long>(port));
        if (m_view != nullptr) {
            removeView(m_view);
            m_view = nullptr;
        }
        // Refused inside one of the port's callbacks (a listener's stop or
        // release): made once they are out.
        if (PLAY_CloseStream(port) == 0 && !PortCloser::closeLaterIfRefused(port, PortCloser::PORT_STREAM))
            KQ_LOG(1, PLAYER_LOG_TAG, "detach:PLAYCloseStream(%ld) NG\r\n", static_cast<long>(port));
        if (PLAY_ReleasePort(port) == 0)
            KQ_LOG(1, PLAYER_LOG_TAG, "detach:PLAYReleasePort(%ld) NG\r\n", static_cast<long>(port));
        KQ_LOG(4, "Test", "detachWindow ok, port = %ld, this=%p\r\n", static_cast<long>(port), static_cast<void*>(this));
        m_port = -1;
        m_status = STATUS_STOPPED;
        m_recording = false;
        m_attached = false;
        m_streamPlayed = false;
        m_playBufferEmpty = false;
        m_anyDataInput = false;
        KQ_LOG(4, PLAYER_LOG_TAG, "detachWindow OK\n");
    }
    if (recorded)
        reportRecordStop(0);
}

void Player::keepLastFramePrepare() {
    if (!m_attached) {
        KQ_LOG(3, PLAYER_LOG_TAG, "keepLastFramePrepare -> allready detached, so return.\r\n");
        return;
    }
    bool recorded = false, recordOk = false;
    {
        Infra::CGuard guard(m_portLock);
        setPortCallbacks(false);
        recorded = endRecording(recordOk);
        KQ_LOG(4, PLAYER_LOG_TAG, "keepLastFramePrepare > OK.\r\n");
    }
    if (recorded)
        reportRecordStop(0);
}

void Player::showVideo(bool show) {
    if (show)
        PLAY_SetDisplayRegion(m_port, 0, nullptr, m_view, 1);
    else
        PLAY_SetDisplayRegion(m_port, 0, nullptr, nullptr, 0);
}

// A fresh output for `name` ("PS" or "TS"); a part that cannot be made
// stays empty and the conversion then skips the blocks. A protected cloud
// stream gives its parser the stream key.
std::unique_ptr<StreamOutput> Player::makeStreamOutput(const char* name) {
    initStreamParserComponentLibrary();
    initStreamPackageComponentLibrary();
    auto output = std::make_unique<StreamOutput>();
    output->name = name;
    output->parser = Component::createComponentObject<StreamParser::IStreamParser>(
        "UNKNOWN", Component::ClassID::local, Component::ServerInfo::none);
    auto* cloud = m_camera && m_camera->getType() == CCamera::TYPE_CLOUD ? static_cast<CCloudCamera*>(m_camera)
                                                                        : nullptr;
    if (output->parser && cloud && cloud->needDecrypt) {
        const std::string key = saltedStreamKey(cloud->decryptKey.substr(0, 127));
        KQ_LOG(4, PLAYER_LOG_TAG, "%s streamParser set encryptkey_aes.\r\n", name);
        output->parser->setExtInfo("encryptkey_aes", key.data(), static_cast<unsigned>(key.size()));
    }
    output->package = Component::createComponentObject<StreamPackage::IStreamPackage>(
        name, Component::ClassID::local, Component::ServerInfo::none);
    return output;
}

void Player::setStreamCallback(OUTPUT_STREAM_FORMAT format) {
    Infra::CGuard guard(m_outputLock);
    m_outputFormat = format;
    m_psOutput.reset();
    m_tsOutput.reset();
    if (format == OUTPUT_PS)
        m_psOutput = makeStreamOutput("PS");
    else if (format == OUTPUT_TS)
        m_tsOutput = makeStreamOutput("TS");
}

bool Player::ready(int& port) {
    port = m_port;
    return m_status != STATUS_STOPPED && port != -1;
}

// -1 without a playing port; else 0 when the engine call answered 1.
template <class Call>
int Player::callOnPort(Call call) {
    int port;
    if (!ready(port))
        return -1;
    return call(port) == 1 ? 0 : -1;
}

int Player::pause() {
    return callOnPort([this](int port) {
        const int rc = PLAY_Pause(port, 1);
        m_status = STATUS_PAUSED;
        m_streamPlayed = false;  // the first picture after the pause is a new start
        return rc;
    });
}

int Player::resume() {
    return callOnPort([this](int port) {
        const int rc = PLAY_Pause(port, 0);
        int expected = m_status;
        while (expected != STATUS_BUSY && !m_status.compare_exchange_weak(expected, STATUS_PLAYING)) {
        }
        return rc;
    });
}

void Player::playNextFrame() {
    int port;
    if (ready(port))
        PLAY_OneByOne(port);
}

void Player::playContinuousFrame() {
    int port;
    if (!ready(port))
        return;
    PLAY_Play(port, m_view);
    m_playSpeed = 1.0f;
}

int Player::setPlaySpeed(float speed) {
    return callOnPort([&](int port) {
        const int rc = PLAY_SetPlaySpeed(port, speed);
        if (rc != 0)
            m_playSpeed = speed;
        return rc;
    });
}

int Player::playAudio() {
    return callOnPort([](int port) { return PLAY_PlaySound(port); });
}

int Player::stopAudio() {
    return callOnPort([](int) { return PLAY_StopSound(); });
}

int Player::snapShotToPath(const char* path) {
    if (path == nullptr)
        return -1;
    return callOnPort([path](int port) { return PLAY_CatchPicEx(port, path, 1); });
}

int Player::startRecordToPath(const char* path, int type) {
    KQ_LOG(4, "MP4Recorder", "start record,type: %d\xEF\xBC\x81\r\n", type);
    if (m_status == STATUS_STOPPED || path == nullptr)
        return -1;
    // A recording already running is finished first, so no recorder is lost.
    const ListenerGate::Hold hold = m_listeners.hold();
    stopRecordInside(0);
    if (hold.ownerGone())
        return -1;  // the listener released the player when told of the end
    IRecorder* recorder = IRecorderFactory::CreateRecorder(type);
    if (recorder == nullptr || !recorder->startRecord(path)) {
        delete recorder;
        return -1;
    }
    Infra::CGuard guard(m_recordLock);
    m_recorder = recorder;
    m_recording = true;
    return 0;
}

int Player::setRecordExtInfo(const char* data, int length) {
    if (m_status == STATUS_STOPPED)
        return -1;
    Infra::CGuard guard(m_recordLock);
    return m_recorder && m_recorder->setRecordExtInfo(data, length) ? 0 : -1;
}

bool Player::endRecording(bool& ok) {
    IRecorder* recorder;
    {
        Infra::CGuard guard(m_recordLock);
        if (m_status == STATUS_STOPPED || !m_recording)
            return false;
        m_recording = false;
        recorder = m_recorder;
        m_recorder = nullptr;
    }
    ok = recorder == nullptr || recorder->stopRecord();
    delete recorder;
    return true;
}

void Player::reportRecordStop(int reason) {
    m_listeners.call([&](IPlayerListener& listener) {
        KQ_LOG(4, PLAYER_LOG_TAG, "listener->onRecordStop, %s\r\n", toString());
        listener.onRecordStop(context(), reason);
    });
}

int Player::stopRecordInside(int reason) {
    bool ok = false;
    if (!endRecording(ok))
        return -1;
    reportRecordStop(reason);
    return ok ? 0 : -1;
}

void Player::onDemuxInfo(char* data, int length, DEMUX_INFO*) {
    if (!m_recording)
        return;
    bool ok = false;
    {
        Infra::CGuard guard(m_recordLock);
        int code = 0;
        if (m_recorder)
            ok = m_recorder->recordData(data, length < 0 ? 0 : static_cast<unsigned long>(length), code);
    }
    if (!ok)
        stopRecordInside(1);
}

// Digital zoom: this platform's render keeps no zoom or pan state (the
// engine answers 0.0 for its getters), so these keep their rules and stay
// inert until a render gives them effect.
void Player::scale(float factor) {
    int port;
    if (!ready(port) || PLAY_GetScale(port, 0) * factor > m_maxScale)
        return;
    PLAY_Scale(port, factor, 0);
    PLAY_RefreshPlay(port);
}

void Player::translate(float dx, float dy) {
    int port;
    if (!ready(port))
        return;
    const float s = PLAY_GetScale(port, 0), tx = PLAY_GetTranslateX(port, 0), ty = PLAY_GetTranslateY(port, 0);
    if (s - std::fabs(ty) - std::fabs(dy) < 1.0f && dy * ty > 0)
        dy = 0;
    if (s - std::fabs(tx) - std::fabs(dx) < 1.0f && dx * tx > 0)
        dx = 0;
    PLAY_Translate(port, dx, dy, 0);
    PLAY_RefreshPlay(port);
}

bool Player::translateBegin() { return m_streamPlayed && PLAY_GetScale(m_port, 0) > 1.0f; }

bool Player::translateEnd() {
    const int port = m_port;
    const float s = PLAY_GetScale(port, 0), tx = PLAY_GetTranslateX(port, 0), ty = PLAY_GetTranslateY(port, 0);
    const float dx = s - std::fabs(tx), dy = s - std::fabs(ty), m = s - 1;
    if (dx < 1.0f)
        PLAY_Translate(port, tx < 0 ? std::fabs(tx) - m : m - tx, 0, 0);
    if (dy < 1.0f)
        PLAY_Translate(port, 0, ty < 0 ? std::fabs(ty) - m : m - ty, 0);
    return dx >= 0.6f;
}

float Player::getTranslateX() {
    int port;
    return ready(port) ? PLAY_GetTranslateX(port, 0) : -1.0f;
}

float Player::getTranslateY() {
    int port;
    return ready(port) ? PLAY_GetTranslateY(port, 0) : -1.0f;
}

float Player::getScale() {
    int port;
    return ready(port) ? PLAY_GetScale(port, 0) : -1.0f;
}

int Player::setIdentity() {
    return callOnPort([](int port) { return PLAY_SetIdentity(port, 0); });
}

void Player::reInitView(void* view) {
    if (m_port == -1 || view == nullptr)
        return;
    bindView(view);
    cleanScreenWithColour();
}

void Player::onViewSizeChange(int width, int height) {
    if (m_port == -1)
        KQ_LOG(4, "surface", "Player::onViewSizeChange[port==-1] width=%d, height=%d, %s\n", width, height,
               toString());
    else
        KQ_LOG(4, "surface", "Player::onViewSizeChange width=%d, height=%d, %s\n", width, height, toString());
}

void Player::refresh() {
    if (m_port != -1)
        PLAY_RefreshPlay(m_port);
}

void Player::resetBuffer() {
    const int port = m_port;
    if (port == -1)
        return;
    for (unsigned n = 1; n <= 4; ++n)
        PLAY_ResetBuffer(port, n);
    m_anyDataInput = false;
}

bool Player::removeView(void*) { return PLAY_SetDisplayRegion(m_port, 0, nullptr, nullptr, 0) == 1; }

void Player::addFlag(void* key, void* value) {
    Infra::CGuard guard(m_flagLock);
    m_flags[key] = value;
}

void* Player::getFlag(void* key) {
    Infra::CGuard guard(m_flagLock);
    auto it = m_flags.find(key);
    return it == m_flags.end() ? nullptr : it->second;
}

const char* Player::toString() {
    thread_local char description[1024];
    std::snprintf(description, sizeof description, "this:%p  listener:%p", static_cast<void*>(this),
                  static_cast<void*>(m_listeners.get()));
    return description;
}

void Player::cleanScreen() { PLAY_CleanScreen(m_port, 0.0f, 0.0f, 0.0f, 255.0f, 0); }

bool Player::setColor(int brightness, int contrast, int saturation, int hue) {
    return PLAY_SetColor(m_port, 0, brightness, contrast, saturation, hue) != 0;
}

void Player::onRender(int, FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info, void* user) {
    if (user == nullptr)
        return;
    const CPlayHandleSet::Delivery delivery(user);
    if (!delivery) {
        logDestroyedPlayer(user);
        return;
    }
    static_cast<Player*>(user)->onRenderInfo(decode, info);
}

void Player::onDemux(int, char* data, int length, DEMUX_INFO* info, DEMUX_FRAME_DATA*, void* user) {
    if (user == nullptr)
        return;
    const CPlayHandleSet::Delivery delivery(user);
    if (!delivery) {
        logDestroyedPlayer(user);
        return;
    }
    static_cast<Player*>(user)->onDemuxInfo(data, length, info);
}

void Player::onFishEyeInfo(int, unsigned char, unsigned short radius, unsigned short centreX, unsigned short centreY,
                           unsigned int width, unsigned int height, unsigned char, unsigned char, unsigned char present,
                           void* user) {
    if (user == nullptr)
        return;
    const CPlayHandleSet::Delivery delivery(user);
    if (!delivery) {
        logDestroyedPlayer(user);
        return;
    }
    if (present != 0)
        static_cast<Player*>(user)->updateFinshEyeInfo(width, height, centreX, centreY, radius);
}

void Player::onRenderInfo(FRAME_DECODE_INFO*, FRAME_INFO_EX* info) {
    if (info == nullptr || info->nFrameType == 1)
        return;
    // Each report below may reach a listener that releases the player.
    const ListenerGate::Hold hold = m_listeners.hold();
    const int buffered = info->nDelayTime;
    m_playBufferEmpty = buffered == 0;
    onPlaysdkBufferInfo(buffered);
    if (hold.ownerGone())
        return;
    if (m_camera && m_camera->getType() == CCamera::TYPE_FILE) {
        const std::string& path = static_cast<CFileCamera*>(m_camera)->filePath;
        if (!path.empty() && path.find(".mp4") != std::string::npos)
            onPlaySdkTime(static_cast<long>(PLAY_GetPlayPos(m_port) * 10000.0));
    } else {
        _SYSTEMTIME t;
        const uint16_t* f = info->stFrameTime;
        t = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
        long time = static_cast<long>(timeConvert(t));
        if (m_camera && m_camera->getType() == CCamera::TYPE_CLOUD) {
            const int proto = static_cast<CCloudCamera*>(m_camera)->iProtoType;
            if (proto == 1 || proto == 3)
                time = info->nTimeStamp / 1000;
        }
        onPlaySdkTime(time);
    }
    if (hold.ownerGone())
        return;
    onPlaySdkResolution(info->nWidth, info->nHeight);
}

bool Player::enterPictureReport() {
    std::lock_guard<std::mutex> guard(m_pictureLock);
    if (m_playFinished)
        return false;
    m_pictureReports.insert(std::this_thread::get_id());
    return true;
}

void Player::leavePictureReport() {
    {
        std::lock_guard<std::mutex> guard(m_pictureLock);
        m_pictureReports.erase(m_pictureReports.find(std::this_thread::get_id()));
    }
    m_pictureDone.notify_all();
}

bool Player::endToldHere() {
    std::lock_guard<std::mutex> guard(m_pictureLock);
    return m_playFinished && m_endingThread == std::this_thread::get_id();
}

void Player::onPlaySdkTime(long time) {
    if (m_curTime != 0 && m_curTime == time)
        return;
    const ListenerGate::Hold hold = m_listeners.hold();
    if (!enterPictureReport())
        return;
    // A player released from the listener has no report to leave.
    struct Leave {
        Player& player;
        const ListenerGate::Hold& hold;
        ~Leave() {
            if (!hold.ownerGone())
                player.leavePictureReport();
        }
    } const leave{*this, hold};
    // Two calls, so a listener that leaves when play began is not told the
    // time; nor is one that ended the stream from within that callback. An
    // end another thread raises meanwhile waits for this report.
    m_listeners.call([&](IPlayerListener& listener) {
        if (m_streamPlayed.exchange(true))
            return;
        KQ_LOG(4, PLAYER_LOG_TAG, "listener->onPlayBegan, %s\r\n", toString());
        KQ_LOG(3, "LOG_PLAY_STEP", "%s_PlaySuccess_%lld\n", context().c_str(),
               static_cast<long long>(Infra::CTime::getCurrentUTCMilliSecond()));
        listener.onPlayBegan(context());
    });
    if (hold.ownerGone() || endToldHere())
        return;
    const bool told = m_listeners.call([&](IPlayerListener& listener) { listener.onPlayerTime(context(), time); });
    if (told && !hold.ownerGone())
        m_curTime = time;
}

void Player::reportFinishedOnce(const char* tag, const char* line) {
    {
        std::unique_lock<std::mutex> lock(m_pictureLock);
        if (m_playFinished.exchange(true))
            return;
        // Not for a report on this thread: the end told from inside it.
        const std::thread::id self = std::this_thread::get_id();
        m_endingThread = self;
        m_pictureDone.wait(lock, [&] { return m_pictureReports.size() == m_pictureReports.count(self); });
    }
    m_listeners.call([&](IPlayerListener& listener) {
        KQ_LOG(4, tag, "%s", line);
        listener.onPlayFinished(context());
    });
}

void Player::onPlaySdkResolution(int width, int height) {
    if (width == m_lastWidth && height == m_lastHeight)
        return;
    m_lastWidth = width;
    m_lastHeight = height;
    m_listeners.call([&](IPlayerListener& listener) {
        KQ_LOG(4, PLAYER_LOG_TAG, "listener->onResolutionChanged..., width=%d, height=%d, %s\r\n", width, height, toString());
        listener.onResolutionChanged(context(), width, height);
    });
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG

#include "KQPlayer/PlayerManager.h"

#include <unistd.h>

#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"

namespace Velkor {
namespace KQCommon {

PlayerManager::~PlayerManager() { destoryPlayer(); }

void PlayerManager::createPlayer(const char* description) {
    destoryPlayer();
    CCamera* camera = CCameraFactory::createCamera(description ? description : "");
    if (camera == nullptr)
        return;
    IPlayer* player = PlayerFactory::createPlayer(camera, m_listener, m_netWaitTime, this);
    if (player == nullptr) {
        delete camera;
        return;
    }
    m_camera = camera;
    m_player = Memory::TSharedPtr<IPlayer>(player);
    player->setStreamCallback(m_format);
    player->setCleanScreenColor(m_red, m_green, m_blue, m_alpha);
    CPlayHandleSet::addPlayHandle(player);
}

void PlayerManager::destoryPlayer() {
    if (!m_player)
        return;
    CPlayHandleSet::removePlayHandle(m_player.get());
    m_player->setListener(nullptr);
    m_player.reset();
    m_camera = nullptr;
}

void PlayerManager::setPlayerListener(IPlayerListener* listener) {
    m_listener = listener;
    if (m_player)
        m_player->setListener(listener);
}

void PlayerManager::setCleanScreenColor(int red, int green, int blue, int alpha) {
    m_red = red;
    m_green = green;
    m_blue = blue;
    m_alpha = alpha;
}

void PlayerManager::setStreamCallback(IPlayer::OUTPUT_STREAM_FORMAT format) {
    m_format = format;
    if (m_player)
        m_player->setStreamCallback(format);
}

void PlayerManager::queue(Task* task, void* argument) {
    task->bind(m_player, m_player->getCamera()->getIdentify(), argument, true);
    m_taskCenter.addTask(task);
}

int PlayerManager::play() {
    if (!m_player)
        return -1;
    m_player->detachWindow();
    m_player->attachWindow(m_view);
    m_player->setPlayerStatus(IPlayer::STATUS_BUSY);
    const int rc = m_player->play();
    m_player->setPlayerStatus(rc == -1 ? IPlayer::STATUS_STOPPED : IPlayer::STATUS_PLAYING);
    return rc;
}

int PlayerManager::stop() {
    if (!m_player)
        return -1;
    m_player->detachWindow();
    const int rc = m_player->stop();
    m_player->setPlayerStatus(IPlayer::STATUS_STOPPED);
    return rc;
}

int PlayerManager::pause() {
    if (!m_player)
        return -1;
    const int rc = m_player->pause();
    m_player->setPlayerStatus(IPlayer::STATUS_PAUSED);
    return rc;
}

int PlayerManager::resume() {
    if (!m_player)
        return -1;
    const int rc = m_player->resume();
    m_player->setPlayerStatus(IPlayer::STATUS_PLAYING);
    return rc;
}

int PlayerManager::seek(long position) {
    if (!m_player)
        return -1;
    if (m_player->getPlayerStatus() == IPlayer::STATUS_PAUSED)
        m_player->resume();
    m_player->setPlayerStatus(IPlayer::STATUS_BUSY);
    const int rc = m_player->seekByTime(position);
    m_player->setPlayerStatus(rc == 0 ? IPlayer::STATUS_PLAYING : IPlayer::STATUS_STOPPED);
    return rc;
}

void PlayerManager::playAsync() {
    if (m_player) {
        m_player->detachWindow();
        m_player->attachWindow(m_view);
        m_player->setPlayerStatus(IPlayer::STATUS_BUSY);
        queue(new PlayTask);
    }
    usleep(kQueueSettleUs);
}

void PlayerManager::stopAsync() {
    if (m_player) {
        m_player->detachWindow();
        queue(new StopTask);
    }
    usleep(kQueueSettleUs);
}

void PlayerManager::keepLastFrameAsync() {
    if (m_player) {
        m_player->keepLastFramePrepare();
        queue(new StopTask);
    }
    usleep(kQueueSettleUs);
}

void PlayerManager::pauseAsync() {
    if (!m_player || m_player->getPlayerStatus() == IPlayer::STATUS_STOPPED)
        return;
    m_player->setPlayerStatus(IPlayer::STATUS_PAUSED);
    queue(new PauseTask);
}

void PlayerManager::resumeAsync() {
    if (!m_player || m_player->getPlayerStatus() == IPlayer::STATUS_STOPPED)
        return;
    m_player->setPlayerStatus(IPlayer::STATUS_PLAYING);
    queue(new ResumeTask);
}

void PlayerManager::seekAsync(long position) {
    if (m_player)
        queue(new SeekTask, new long(position));
}

int PlayerManager::playAudio() { return m_player ? m_player->playAudio() : -1; }
int PlayerManager::stopAudio() { return m_player ? m_player->stopAudio() : -1; }
float PlayerManager::getPlaySpeed() { return m_player ? m_player->getPlaySpeed() : -1.0f; }
int PlayerManager::getStreamType() { return m_player ? m_player->getStreamType() : -1; }
int PlayerManager::getPlayerStatus() { return m_player ? m_player->getPlayerStatus() : IPlayer::STATUS_STOPPED; }
int PlayerManager::snapPic(const char* path) { return m_player ? m_player->snapShotToPath(path) : -1; }
int PlayerManager::startRecord(const char* path, int type) {
    return m_player ? m_player->startRecordToPath(path, type) : -1;
}
int PlayerManager::stopRecord() { return m_player ? m_player->stopRecord() : -1; }
float PlayerManager::getTranslateX() { return m_player ? m_player->getTranslateX() : -1.0f; }
float PlayerManager::getTranslateY() { return m_player ? m_player->getTranslateY() : -1.0f; }
float PlayerManager::getScale() { return m_player ? m_player->getScale() : -1.0f; }
long PlayerManager::getCurTime() { return m_player ? m_player->getCurTime() : -1; }
bool PlayerManager::isStreamPlayed() { return m_player && m_player->isStreamPlayed(); }
bool PlayerManager::isRecording() { return m_player && m_player->isRecording(); }
bool PlayerManager::doTranslateBegin() { return m_player && m_player->translateBegin(); }
bool PlayerManager::doTranslateEnd() { return m_player ? m_player->translateEnd() : true; }
bool PlayerManager::setColor(int brightness, int contrast, int saturation, int hue) {
    return m_player ? m_player->setColor(brightness, contrast, saturation, hue) : true;
}

void PlayerManager::setPlaySpeed(float speed) {
    if (m_player)
        m_player->setPlaySpeed(speed);
}
void PlayerManager::setStreamType(int streamType) {
    if (m_player)
        m_player->setStreamType(streamType);
}
void PlayerManager::playNextFrame() {
    if (m_player)
        m_player->playNextFrame();
}
void PlayerManager::playContinuousFrame() {
    if (m_player)
        m_player->playContinuousFrame();
}
void PlayerManager::translate(float x, float y) {
    if (m_player)
        m_player->translate(x, y);
}
void PlayerManager::scale(float factor) {
    if (m_player)
        m_player->scale(factor);
}
void PlayerManager::setMaxScale(float maxScale) {
    if (m_player)
        m_player->setMaxScale(maxScale);
}
void PlayerManager::setIdentity() {
    if (m_player)
        m_player->setIdentity();
}
void PlayerManager::enableDecode(bool enable) {
    if (m_player)
        m_player->enableDecode(enable);
}
void PlayerManager::setSurfaceView(void* view) {
    if (m_player)
        m_player->reInitView(view);
}
void PlayerManager::doEZoomEnd() {
    if (!m_player)
        return;
    m_player->translateEnd();
    if (m_player->getScale() < 1.0f)
        m_player->setIdentity();
}

}  // namespace KQCommon
}  // namespace Velkor

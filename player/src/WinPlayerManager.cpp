#include "KQPlayer/WinPlayerManager.h"

#include <new>

#include "KQPlayer/PlayerManager.h"

namespace Velkor {
namespace KQCommon {

void WinPlayerListenerAdapter::onPlayerResult(std::string id, int code, int resultSource) {
    if (m_listener)
        m_listener->onPlayerResult(id, code, resultSource);
}

void WinPlayerListenerAdapter::onResolutionChanged(std::string id, int width, int height) {
    if (m_listener)
        m_listener->onResolutionChanged(id, width, height);
}

void WinPlayerListenerAdapter::onFrameLost(std::string id) {
    if (m_listener)
        m_listener->onFrameLost(id);
}

void WinPlayerListenerAdapter::onPlayBegan(std::string id) {
    if (m_listener)
        m_listener->onPlayBegan(id);
}

void WinPlayerListenerAdapter::onRecordStop(std::string id, int error) {
    if (m_listener)
        m_listener->onRecordStop(id, error);
}

void WinPlayerListenerAdapter::onReceiveData(std::string id, int size) {
    if (m_listener)
        m_listener->onReceiveData(id, size);
}

void WinPlayerListenerAdapter::onStreamCallback(std::string id, const unsigned char* data, unsigned int length) {
    if (m_listener)
        m_listener->onStreamCallback(id, data, length);
}

void WinPlayerListenerAdapter::onPlayFinished(std::string id) {
    if (m_listener)
        m_listener->onPlayFinished(id);
}

void WinPlayerListenerAdapter::onFileTime(std::string id, long beginTime, long endTime) {
    if (m_listener)
        m_listener->onFileTime(id, beginTime, endTime);
}

void WinPlayerListenerAdapter::onPlayerTime(std::string id, long time) {
    if (m_listener)
        m_listener->onPlayerTime(id, time);
}

void WinPlayerListenerAdapter::onNetworkDisconnected(std::string id) {
    if (m_listener)
        m_listener->onNetworkDisconnected(id);
}

void WinPlayerListenerAdapter::onBadFile(std::string id) {
    if (m_listener)
        m_listener->onBadFile(id);
}

WinPlayerManager::WinPlayerManager() : m_manager(new (std::nothrow) PlayerManager) {}

WinPlayerManager::~WinPlayerManager() {
    if (m_manager)
        m_manager->setPlayerListener(nullptr);
    delete m_adapter;
    delete m_manager;
}

void WinPlayerManager::setWinPlayerListener(IWinPlayerListener* listener) {
    if (m_manager == nullptr)
        return;
    if (m_adapter == nullptr) {
        m_adapter = new WinPlayerListenerAdapter;
        m_manager->setPlayerListener(m_adapter);
    }
    m_adapter->setWinPlayListener(listener);
}

void WinPlayerManager::setStreamCallback(OUTPUT_STREAM_FORMAT format) {
    if (m_manager)
        m_manager->setStreamCallback(static_cast<IPlayer::OUTPUT_STREAM_FORMAT>(format));
}

void WinPlayerManager::createPlayer(const char* description) {
    if (m_manager)
        m_manager->createPlayer(description);
}

void WinPlayerManager::destoryPlayer() {
    if (m_manager)
        m_manager->destoryPlayer();
}

void WinPlayerManager::release() {
    if (m_manager)
        m_manager->release();
}

bool WinPlayerManager::isPlayerExist() {
    return m_manager ? m_manager->isPlayerExist() : false;
}

void WinPlayerManager::setCleanScreenColor(int red, int green, int blue, int alpha) {
    if (m_manager)
        m_manager->setCleanScreenColor(red, green, blue, alpha);
}

void WinPlayerManager::setNetWaitTime(unsigned waitTime) {
    if (m_manager)
        m_manager->setNetWaitTime(waitTime);
}

void WinPlayerManager::setView(void* view) {
    if (m_manager)
        m_manager->setView(view);
}

int WinPlayerManager::play() {
    return m_manager ? m_manager->play() : -1;
}

void WinPlayerManager::playAsync() {
    if (m_manager)
        m_manager->playAsync();
}

int WinPlayerManager::stop() {
    return m_manager ? m_manager->stop() : -1;
}

void WinPlayerManager::stopAsync() {
    if (m_manager)
        m_manager->stopAsync();
}

int WinPlayerManager::pause() {
    return m_manager ? m_manager->pause() : -1;
}

void WinPlayerManager::pauseAsync() {
    if (m_manager)
        m_manager->pauseAsync();
}

int WinPlayerManager::resume() {
    return m_manager ? m_manager->resume() : -1;
}

void WinPlayerManager::resumeAsync() {
    if (m_manager)
        m_manager->resumeAsync();
}

int WinPlayerManager::seek(long position) {
    return m_manager ? m_manager->seek(position) : -1;
}

void WinPlayerManager::seekAsync(long position) {
    if (m_manager)
        m_manager->seekAsync(position);
}

int WinPlayerManager::playAudio() {
    return m_manager ? m_manager->playAudio() : -1;
}

int WinPlayerManager::stopAudio() {
    return m_manager ? m_manager->stopAudio() : -1;
}

void WinPlayerManager::setPlaySpeed(float speed) {
    if (m_manager)
        m_manager->setPlaySpeed(speed);
}

float WinPlayerManager::getPlaySpeed() {
    return m_manager ? m_manager->getPlaySpeed() : -1.0f;
}

int WinPlayerManager::getStreamType() {
    return m_manager ? m_manager->getStreamType() : -1;
}

void WinPlayerManager::setStreamType(int streamType) {
    if (m_manager)
        m_manager->setStreamType(streamType);
}

int WinPlayerManager::getPlayerStatus() {
    return m_manager ? m_manager->getPlayerStatus() : -1;
}

int WinPlayerManager::snapPic(const char* path) {
    return m_manager ? m_manager->snapPic(path) : -1;
}

int WinPlayerManager::startRecord(const char* path, int type) {
    return m_manager ? m_manager->startRecord(path, type) : -1;
}

int WinPlayerManager::stopRecord() {
    return m_manager ? m_manager->stopRecord() : -1;
}

void WinPlayerManager::playNextFrame() {
    if (m_manager)
        m_manager->playNextFrame();
}

void WinPlayerManager::playContinuousFrame() {
    if (m_manager)
        m_manager->playContinuousFrame();
}

void WinPlayerManager::translate(float x, float y) {
    if (m_manager)
        m_manager->translate(x, y);
}

float WinPlayerManager::getTranslateX() {
    return m_manager ? m_manager->getTranslateX() : -1.0f;
}

float WinPlayerManager::getTranslateY() {
    return m_manager ? m_manager->getTranslateY() : -1.0f;
}

void WinPlayerManager::scale(float factor) {
    if (m_manager)
        m_manager->scale(factor);
}

float WinPlayerManager::getScale() {
    return m_manager ? m_manager->getScale() : -1.0f;
}

void WinPlayerManager::setMaxScale(float maxScale) {
    if (m_manager)
        m_manager->setMaxScale(maxScale);
}

void WinPlayerManager::setIdentity() {
    if (m_manager)
        m_manager->setIdentity();
}

long WinPlayerManager::getCurTime() {
    return m_manager ? m_manager->getCurTime() : -1;
}

bool WinPlayerManager::isStreamPlayed() {
    return m_manager ? m_manager->isStreamPlayed() : false;
}

bool WinPlayerManager::isRecording() {
    return m_manager ? m_manager->isRecording() : false;
}

void WinPlayerManager::enableDecode(bool enable) {
    if (m_manager)
        m_manager->enableDecode(enable);
}

}  // namespace KQCommon
}  // namespace Velkor

#include "KQPlayer/WinPlayerManager.h"

#include <new>

#include "KQPlayer/PlayerManager.h"

namespace Velkor {
namespace KQCommon {

namespace {

// What a forwarded operation answers when the player manager could not be
// made: -1 for a number, false for a test, nothing for the rest.
template <class Result>
Result withoutManager() {
    return Result(-1);
}
template <>
bool withoutManager<bool>() {
    return false;
}
template <>
void withoutManager<void>() {}

}  // namespace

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

// Each operation goes to the player manager with its arguments unchanged.
#define KQ_FORWARD_OPERATION(result, name, parameters, arguments)                \
    result WinPlayerManager::name parameters {                                   \
        return m_manager ? m_manager->name arguments : withoutManager<result>(); \
    }
KQ_PLAYER_OPERATIONS(KQ_FORWARD_OPERATION)
KQ_FORWARD_OPERATION(void, release, (), ())
KQ_FORWARD_OPERATION(bool, isPlayerExist, (), ())
KQ_FORWARD_OPERATION(void, setNetWaitTime, (unsigned waitTime), (waitTime))
KQ_FORWARD_OPERATION(void, setView, (void* view), (view))
#undef KQ_FORWARD_OPERATION

}  // namespace KQCommon
}  // namespace Velkor

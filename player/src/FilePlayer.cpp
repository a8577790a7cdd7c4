#include "KQPlayer/FilePlayer.h"

#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerListener.h"
#include "play/PlayApi.h"
#include "play/PlayDisplayApi.h"
#include "play/PlayPositionApi.h"
#include "PortCloser.h"

#define PLAYER_LOG_TAG "FilePlayer"

namespace Velkor {
namespace KQCommon {

namespace {

// Runs `deliver` on the player while the live-player set holds it.
template <class F>
void deliverToLivePlayer(void* user, F deliver) {
    if (user == nullptr)
        return;
    const CPlayHandleSet::Delivery delivery(user);
    if (!delivery) {
        KQ_LOG(4, PLAYER_LOG_TAG, "!!!!!!Waring: player[%p] is destory, but callback still come!!!!!!\r\n", user);
        return;
    }
    deliver(static_cast<FilePlayer*>(user));
}
}  // namespace

void FilePlayer_FileEndCBFun(int, void* user) {
    deliverToLivePlayer(user, [](FilePlayer* p) { p->onFilePlayEnd(); });
}

void FilePlayer_FileTimeDoneCBFun(int, unsigned int begin, unsigned int end, void* user) {
    KQ_LOG(4, PLAYER_LOG_TAG, "FilePlayer_FileTimeDoneCBFun:%ld:%ld.\r\n", static_cast<long>(begin), static_cast<long>(end));
    deliverToLivePlayer(user, [&](FilePlayer* p) { p->onFileTimeDone(begin, end); });
}

void FilePlayer_FileRefDoneCBFun(int port, void* user) {
    deliverToLivePlayer(user, [&](FilePlayer* p) { p->onFileIndexed(port); });
}

FilePlayer::~FilePlayer() {
    m_listeners.retire();
    // An owner that let the player go while its file was open would leave
    // the engine calling into a freed player: the file is closed here.
    if (m_port != -1)
        stop();
}

bool FilePlayer::isMp4() const {
    if (m_camera == nullptr || m_camera->getType() != CCamera::TYPE_FILE)
        return false;
    return static_cast<CFileCamera*>(m_camera)->filePath.find(".mp4") != std::string::npos;
}

void FilePlayer::setFileCallbacks(int port, bool install) {
    void* user = install ? this : nullptr;
    PLAY_SetFileTimeDoneCallBack(port, install ? &FilePlayer_FileTimeDoneCBFun : nullptr, user);
    PLAY_SetFileEndCallBack(port, install ? &FilePlayer_FileEndCBFun : nullptr, user);
    PLAY_SetVisibleDecodeCallBack(port, install ? &Player::onRender : nullptr, user);
    PLAY_SetFileRefCallBack(port, install ? &FilePlayer_FileRefDoneCBFun : nullptr, user);
}

int FilePlayer::play() {
    // The manager marks a play as under way before it calls here, so an open
    // port, not only the status, tells that the file plays already: a
    // second port would leave the first one open for good.
    if (m_status == STATUS_PLAYING || m_port != -1)
        return -1;
    KQ_LOG(4, PLAYER_LOG_TAG, "play.\r\n");
    unsigned free = 0;
    if (PLAY_GetFreePort(&free) == 0) {
        KQ_LOG(1, PLAYER_LOG_TAG, "PLAY_GetFreePort fail.\r\n");
        return -1;
    }
    const int port = static_cast<int>(free);
    setFileCallbacks(port, true);
    PLAY_SetFishEyeInfoCallBack(port, &Player::onFishEyeInfo, this);
    std::string path = m_camera && m_camera->getType() == CCamera::TYPE_FILE
                           ? static_cast<CFileCamera*>(m_camera)->filePath
                           : std::string();
    KQ_LOG(4, PLAYER_LOG_TAG, "fileName=%s\r\n", path.c_str());
    if (PLAY_OpenFile(port, &path[0]) == 0) {
        KQ_LOG(1, PLAYER_LOG_TAG, "call PLAY_OpenFile failed.\r\n");
        setFileCallbacks(port, false);
        PLAY_SetFishEyeInfoCallBack(port, nullptr, nullptr);
        PLAY_ReleasePort(port);
        return -1;
    }
    // The port is the player's before play starts: the engine may report
    // the file's times from its own threads at once.
    m_port = port;
    if (PLAY_Play(port, m_view) == 0) {
        m_port = -1;
        setFileCallbacks(port, false);
        PLAY_SetFishEyeInfoCallBack(port, nullptr, nullptr);
        if (PLAY_CloseFile(port) == 0)
            PortCloser::closeLaterIfRefused(port, PortCloser::PORT_FILE);
        PLAY_ReleasePort(port);
        KQ_LOG(1, PLAYER_LOG_TAG, "call PLAY_Play failed.\r\n");
        return -1;
    }
    m_status = STATUS_PLAYING;
    return 0;
}

int FilePlayer::stop() {
    const int port = m_port;
    if (port == -1)
        return -1;
    setPlaySpeed(1.0f);
    setFileCallbacks(port, false);
    PLAY_SetFishEyeInfoCallBack(port, nullptr, nullptr);
    cleanScreenWithColour();
    const int stopped = PLAY_Stop(port);
    const int closed = PLAY_CloseFile(port);
    m_port = -1;
    // Made from one of this player's own calls (a listener's stop or
    // release), the close is refused while the port's callbacks run: it is
    // made once they are out, and the stop has done what it owes.
    const bool closedLater = closed == 0 && PortCloser::closeLaterIfRefused(port, PortCloser::PORT_FILE);
    if (!closedLater && (stopped == 0 || closed == 0))
        return -1;
    m_status = STATUS_STOPPED;
    return 0;
}

int FilePlayer::seekByTime(long seconds) {
    resume();
    const int port = m_port;
    if (port == -1)
        return -1;
    if (m_camera && m_camera->getType() == CCamera::TYPE_FILE && static_cast<CFileCamera*>(m_camera)->filePath.empty())
        return -1;
    setFileCallbacks(port, false);
    int rc = 0;
    if (isMp4()) {
        const int total = m_fileTotalTime;
        const float position = total == 0 ? 0.0f : static_cast<float>(seconds) / static_cast<float>(total);
        rc = PLAY_SetPlayPos(port, position);
    }
    setFileCallbacks(port, true);
    return rc == 1 ? 0 : -1;
}

void FilePlayer::onFileTime(long begin, long end) {
    m_beginTime = begin;
    m_endTime = end;
    m_listeners.call([&](IPlayerListener& listener) {
        if (begin != 0 || end != 0) {
            listener.onFileTime(context(), begin, end);
        } else {
            // Before the call: the listener may release the player there.
            m_status = STATUS_STOPPED;
            listener.onBadFile(context());
        }
    });
}

void FilePlayer::onFileTimeDone(unsigned begin, unsigned end) {
    if (m_camera == nullptr || m_camera->getType() != CCamera::TYPE_FILE)
        return;
    const std::string& path = static_cast<CFileCamera*>(m_camera)->filePath;
    // MP4 files report their span from the index instead.
    if (path.empty() || isMp4())
        return;
    onFileTime(static_cast<long>(begin), static_cast<long>(end));
}

void FilePlayer::onFileIndexed(int port) {
    m_fileTotalTime = static_cast<int>(PLAY_GetFileTime(port));
    onFileTime(0, m_fileTotalTime);
}

void FilePlayer::onFilePlayEnd() {
    KQ_LOG(4, PLAYER_LOG_TAG, "FilePlayer onFilePlayEnd.\r\n");
    cleanScreenWithColour();
    m_listeners.call([&](IPlayerListener& listener) { listener.onPlayFinished(context()); });
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG

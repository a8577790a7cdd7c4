#include "KQPlayer/DirectPlayers.h"

#include "Infra/Time.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerListener.h"
#include "devicesdk/ClientSdk.h"

#define PLAYER_LIVE_TAG "CDirectRTPlayer"
#define PLAYER_PLAYBACK_TAG "CDirectPBPlayer"

namespace Velkor {
namespace KQCommon {

namespace {

// The device SDK's errors carry a family mark in their top bits; the logs
// show the number within the family.
unsigned lastDeviceError() { return CLIENT_GetLastError() & 0x0FFFFFFF; }

// Runs `deliver` on the player while the live-player set holds it; a
// player that left the set is not touched.
template <class P, class F>
bool deliverToLivePlayer(long user, const char* tag, F deliver) {
    void* player = reinterpret_cast<void*>(user);
    const CPlayHandleSet::Delivery delivery(player);
    if (!delivery) {
        KQ_LOG(4, tag, "!!!!!!Waring: player[%p] is destory, but callback still come!!!!!!\r\n", player);
        return false;
    }
    deliver(static_cast<P*>(player));
    return true;
}
}  // namespace

template <class Base>
DirectPlayerBase<Base>::DirectPlayerBase() {
    CPlayHandleSet::addPlayHandle(this);
}

template <class Base>
void DirectPlayerBase<Base>::leaveSet() {
    CPlayHandleSet::removePlayHandle(this);
}

template <class Base>
void DirectPlayerBase<Base>::playStep(const char* step) {
    KQ_LOG(3, "LOG_PLAY_STEP", "%s_%s_%lld\n", this->context().c_str(), step,
           static_cast<long long>(Infra::CTime::getCurrentUTCMilliSecond()));
}

template <class Base>
void DirectPlayerBase<Base>::reportDisconnect(const char* tag, const char* message, int event) {
    this->m_listeners.call([&](IPlayerListener& listener) {
        KQ_LOG(4, tag, message, event);
        listener.onPlayerResult(this->context(), -1, 3);
    });
}

template class DirectPlayerBase<StreamLiveBroadcastPlayer>;
template class DirectPlayerBase<StreamPlaybackPlayer>;

CDirectRTPlayer::~CDirectRTPlayer() {
    m_listeners.retire();
    leaveSet();
    closeStream();
}

int CDirectRTPlayer::getStream() {
    auto* camera = dynamic_cast<CDirectBaseCamera*>(getCamera());
    if (camera == nullptr) {
        KQ_LOG(4, PLAYER_LIVE_TAG, "!!!Error!!! loginHandle is not true.\n");
        return -1;
    }
    m_loginHandle = static_cast<long>(camera->loginHandle);
    KQ_LOG(4, PLAYER_LIVE_TAG, "getStream start, chn:%d,type:%d, loginHandle:%p, %s\n", camera->channel, camera->streamType,
           reinterpret_cast<void*>(m_loginHandle), toString());
    if (m_playHandle != 0) {
        KQ_LOG(4, PLAYER_LIVE_TAG, "!!!Warning!!! already open, so just return.  %s\n", toString());
        return 0;
    }
    if (m_loginHandle == 0) {
        KQ_LOG(4, PLAYER_LIVE_TAG, "!!!Error!!! loginHandle is not true.\n");
        return -1;
    }
    playStep("DuzADEBegin");
    // The camera's stream 0 or 1 is the channel's main or sub stream; the SDK
    // draws nothing, the blocks go to the play port.
    m_playHandle = CLIENT_StartRealPlay(m_loginHandle, camera->channel, nullptr,
                                        CLIENT_RTYPE_REALPLAY_MAIN + camera->streamType,
                                        &RealDataCallBackEx, &fRealPlayDisConnect, reinterpret_cast<long>(this),
                                        10000);
    if (m_playHandle != 0) {
        playStep("DuzADEPlay");
        KQ_LOG(4, PLAYER_LIVE_TAG, "getStream OK %s\n", toString());
        return 0;
    }
    playStep("PlayFailed");
    KQ_LOG(4, PLAYER_LIVE_TAG, "getStream NG(CLIENT_RealPlayEx NG), loginHandle=%p, error=%d, %s\n",
           reinterpret_cast<void*>(m_loginHandle), static_cast<int>(lastDeviceError()), toString());
    m_loginHandle = 0;
    return -1;
}

int CDirectRTPlayer::closeStream() {
    KQ_LOG(4, PLAYER_LIVE_TAG, "closeStream start %s\n", toString());
    if (m_playHandle != 0) {
        KQ_LOG(4, PLAYER_LIVE_TAG, "closeStream->CLIENT_StopRealPlay:%p %s\n", getPlayhandle(), toString());
        CLIENT_StopRealPlay(m_playHandle);
        m_playHandle = 0;
    }
    m_loginHandle = 0;
    KQ_LOG(4, PLAYER_LIVE_TAG, "closeStream end %s\n", toString());
    return 0;
}

CDirectPBPlayer::~CDirectPBPlayer() {
    m_listeners.retire();
    leaveSet();
    closeStream();
}

int CDirectPBPlayer::getStream() {
    auto* camera = dynamic_cast<CDirectPBCamera*>(getCamera());
    if (camera == nullptr)
        return -1;
    return getStreamByTime(static_cast<long>(camera->startTime), static_cast<long>(camera->endTime));
}

int CDirectPBPlayer::getStreamByTime(long startTime, long endTime) {
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "getStream start, %s\n", toString());
    auto* camera = dynamic_cast<CDirectPBCamera*>(getCamera());
    m_loginHandle = camera ? static_cast<long>(camera->loginHandle) : 0;
    if (m_loginHandle == 0) {
        KQ_LOG(4, PLAYER_PLAYBACK_TAG, "!!!Error!!! loginHandle is not true.\n");
        return -1;
    }
    NET_TIME start = UTC2NetTime(startTime), end = UTC2NetTime(endTime);
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "startTime: %04d-%02d-%02d %02d:%02d:%02d %s\n", start.dwYear, start.dwMonth, start.dwDay,
           start.dwHour, start.dwMinute, start.dwSecond, toString());
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "endTime: %04d-%02d-%02d %02d:%02d:%02d, %s\n", end.dwYear, end.dwMonth, end.dwDay, end.dwHour,
           end.dwMinute, end.dwSecond, toString());
    // The device's record searches and playbacks by time use the record and
    // stream type last set for it.
    int32_t recordType = camera->recordType, streamType = camera->streamType;
    CLIENT_SetDeviceMode(m_loginHandle, CLIENT_DEVMODE_RECORD_TYPE, &recordType);
    CLIENT_SetDeviceMode(m_loginHandle, CLIENT_DEVMODE_RECORD_STREAM_TYPE, &streamType);
    playStep("DuzADEBegin");
    const long user = reinterpret_cast<long>(this);
    m_playHandle = CLIENT_StartPlayBackByTime(m_loginHandle, camera->channel, &start, &end, nullptr, &downloadStatProc,
                                              user, &dataProc, user, &fPlayBackDisConnect, user, 10000);
    if (m_playHandle != 0) {
        playStep("DuzADEPlay");
        notifyStreamDataReStart();
        KQ_LOG(4, PLAYER_PLAYBACK_TAG, "getStream OK, handle=%p, %s\n", getPlayhandle(), toString());
        return 0;
    }
    playStep("PlayFailed");
    const unsigned error = lastDeviceError();
    m_loginHandle = 0;
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "getStream NG(CLIENT_PlayBackByTimeEx NG), error=%d, %s\n", static_cast<int>(error), toString());
    return -1;
}

int CDirectPBPlayer::seekByTime(long offset) {
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "Seek Time to: %ld, %s\n", offset, toString());
    StreamPlaybackPlayer::seekByTime(offset);
    m_streamPlayed = false;  // the first picture after the seek begins the play again
    closeStream();
    auto* camera = dynamic_cast<CDirectPBCamera*>(getCamera());
    if (camera == nullptr)
        return -1;
    return getStreamByTime(static_cast<long>(camera->startTime) + offset, static_cast<long>(camera->endTime));
}

int CDirectPBPlayer::pauseStream() {
    const int rc = CLIENT_PausePlayBack(m_playHandle, 1) == 1 ? 0 : -1;
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "pauseStream ret %d,  %s\n", rc, toString());
    return rc;
}

int CDirectPBPlayer::resumeStream() {
    const int rc = CLIENT_PausePlayBack(m_playHandle, 0) == 1 ? 0 : -1;
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "resumeStream ret %d,  %s\n", rc, toString());
    return rc;
}

int CDirectPBPlayer::closeStream() {
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "closeStream start %s\n", toString());
    if (m_playHandle == 0) {
        KQ_LOG(4, PLAYER_PLAYBACK_TAG, "closeStream->invalid handle, %s\n", toString());
        return 0;
    }
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "CLIENT_StopPlayBack start, handle=%p, %s\n", getPlayhandle(), toString());
    // Returns after the playback's thread has ended: no data or progress
    // callback of this playback runs afterwards.
    CLIENT_StopPlayBack(m_playHandle);
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "closeStream CLIENT_StopPlayBack %s\n", toString());
    m_playHandle = 0;
    m_loginHandle = 0;
    KQ_LOG(4, PLAYER_PLAYBACK_TAG, "closeStream end %s\n", toString());
    return 0;
}

NET_TIME UTC2NetTime(long utcSeconds) {
    NET_TIME time{};
    const time_t value = utcSeconds;
    struct tm local {};
    if (localtime_r(&value, &local) == nullptr) {
        KQ_LOG(1, PLAYER_PLAYBACK_TAG, "UTC2NetTime>localtime[%lld] transform failed!!!\r\n", static_cast<long long>(utcSeconds));
        return time;
    }
    time.dwYear = local.tm_year + 1900;
    time.dwMonth = local.tm_mon + 1;
    time.dwDay = local.tm_mday;
    time.dwHour = local.tm_hour;
    time.dwMinute = local.tm_min;
    time.dwSecond = local.tm_sec;
    return time;
}

int dataProc(long, unsigned dataType, unsigned char* buffer, unsigned size, long user) {
    if (dataType != 0)
        return 1;
    // A block the port refuses (the first blocks come while the play task
    // is still setting the player's status) stays with the device SDK, which
    // offers it again after 10 ms, so the start of the span is not lost.
    bool taken = false;
    deliverToLivePlayer<CDirectPBPlayer>(user, PLAYER_PLAYBACK_TAG, [&](CDirectPBPlayer* player) {
        if (player->getPlayerStatus() == IPlayer::STATUS_SEEK_DONE)
            player->setPlayerStatus(IPlayer::STATUS_PLAYING);
        taken = player->onData(buffer, 0, static_cast<int>(size)) == 0;
    });
    return taken ? 1 : 0;
}

// Not guarded by the set: it runs on the playback's thread, which the
// player's closeStream ends before the player goes.
void downloadStatProc(long, unsigned, unsigned downloadedSize, long user) {
    if (downloadedSize == 0xFFFFFFFFu)
        reinterpret_cast<CDirectPBPlayer*>(user)->downloadFinished();
}

void fPlayBackDisConnect(long, int event, void*, long user) {
    void* player = reinterpret_cast<void*>(user);
    const CPlayHandleSet::Delivery delivery(player);
    if (delivery)
        static_cast<CDirectPBPlayer*>(player)->reportDisconnect(PLAYER_PLAYBACK_TAG, "duzade playback disconnect[error:%d]!\r\n",
                                                                 event);
}

void RealDataCallBackEx(long, unsigned dataType, unsigned char* buffer, unsigned size, int, long user) {
    deliverToLivePlayer<CDirectRTPlayer>(user, PLAYER_LIVE_TAG, [&](CDirectRTPlayer* player) {
        if (dataType == 0)
            player->onData(buffer, 0, static_cast<int>(size));
    });
}

void fRealPlayDisConnect(long, int event, void*, long long user) {
    void* player = reinterpret_cast<void*>(user);
    const CPlayHandleSet::Delivery delivery(player);
    if (delivery)
        static_cast<CDirectRTPlayer*>(player)->reportDisconnect(PLAYER_LIVE_TAG, "duzade realplay disconnect[error:%d]!\r\n\n", event);
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LIVE_TAG
#undef PLAYER_PLAYBACK_TAG

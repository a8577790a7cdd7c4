#include "KQCommon/DirectPlayers.h"

#include "Infra/ReadWriteMutex.h"
#include "Infra/Time.h"
#include "KQCommon/Camera.h"
#include "KQCommon/MobileLog.h"
#include "KQCommon/PlayHandleSet.h"
#include "KQCommon/PlayerListener.h"
#include "devicesdk/ClientSdk.h"

namespace Velkor {
namespace KQCommon {

namespace {
const char RT_TAG[] = "CDirectRTPlayer";

// The device SDK's errors carry a family mark in their top bits; the logs
// show the number within the family.
unsigned lastDeviceError() { return CLIENT_GetLastError() & 0x0FFFFFFF; }

// Runs `deliver` on the player while the live-player set holds it, under
// the set's read lock; a player that left the set is not touched.
template <class P, class F>
bool deliverToLivePlayer(long user, const char* tag, F deliver) {
    void* player = reinterpret_cast<void*>(user);
    Infra::CGuardReading guard(CPlayHandleSet::getMutex());
    if (!CPlayHandleSet::containPlayHandle(player)) {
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
void DirectPlayerBase<Base>::reportDisconnect(const char* message, int event) {
    Infra::CGuard guard(this->m_listenerLock);
    if (this->m_listener == nullptr)
        return;
    KQ_LOG(4, RT_TAG, message, event);
    this->m_listener->onPlayerResult(this->context(), -1, 3);
}

template class DirectPlayerBase<StreamLiveBroadcastPlayer>;

CDirectRTPlayer::~CDirectRTPlayer() {
    leaveSet();
    closeStream();
}

int CDirectRTPlayer::getStream() {
    auto* camera = dynamic_cast<CDirectBaseCamera*>(getCamera());
    if (camera == nullptr) {
        KQ_LOG(4, RT_TAG, "!!!Error!!! loginHandle is not true.\n");
        return -1;
    }
    m_loginHandle = static_cast<long>(camera->loginHandle);
    KQ_LOG(4, RT_TAG, "getStream start, chn:%d,type:%d, loginHandle:%p, %s\n", camera->channel, camera->streamType,
           reinterpret_cast<void*>(m_loginHandle), toString());
    if (m_playHandle != 0) {
        KQ_LOG(4, RT_TAG, "!!!Warning!!! already open, so just return.  %s\n", toString());
        return 0;
    }
    if (m_loginHandle == 0) {
        KQ_LOG(4, RT_TAG, "!!!Error!!! loginHandle is not true.\n");
        return -1;
    }
    playStep("DuzADEBegin");
    // Play types 2 and 3 select the channel's main and sub stream; the SDK
    // draws nothing, the blocks go to the play port.
    m_playHandle = CLIENT_StartRealPlay(m_loginHandle, camera->channel, nullptr, camera->streamType + 2,
                                        &RealDataCallBackEx, &fRealPlayDisConnect, reinterpret_cast<long>(this),
                                        10000);
    if (m_playHandle != 0) {
        playStep("DuzADEPlay");
        KQ_LOG(4, RT_TAG, "getStream OK %s\n", toString());
        return 0;
    }
    playStep("PlayFailed");
    KQ_LOG(4, RT_TAG, "getStream NG(CLIENT_RealPlayEx NG), loginHandle=%p, error=%d, %s\n",
           reinterpret_cast<void*>(m_loginHandle), static_cast<int>(lastDeviceError()), toString());
    m_loginHandle = 0;
    return -1;
}

int CDirectRTPlayer::closeStream() {
    KQ_LOG(4, RT_TAG, "closeStream start %s\n", toString());
    if (m_playHandle != 0) {
        KQ_LOG(4, RT_TAG, "closeStream->CLIENT_StopRealPlay:%p %s\n", getPlayhandle(), toString());
        CLIENT_StopRealPlay(m_playHandle);
        m_playHandle = 0;
    }
    m_loginHandle = 0;
    KQ_LOG(4, RT_TAG, "closeStream end %s\n", toString());
    return 0;
}

void RealDataCallBackEx(long, unsigned dataType, unsigned char* buffer, unsigned size, int, long user) {
    deliverToLivePlayer<CDirectRTPlayer>(user, RT_TAG, [&](CDirectRTPlayer* player) {
        if (dataType == 0)
            player->onData(buffer, 0, static_cast<int>(size));
    });
}

void fRealPlayDisConnect(long, int event, void*, long long user) {
    Infra::CGuardReading guard(CPlayHandleSet::getMutex());
    void* player = reinterpret_cast<void*>(user);
    if (CPlayHandleSet::containPlayHandle(player))
        static_cast<CDirectRTPlayer*>(player)->reportDisconnect("duzade realplay disconnect[error:%d]!\r\n\n", event);
}

}  // namespace KQCommon
}  // namespace Velkor

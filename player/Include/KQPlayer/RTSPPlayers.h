#pragma once
// Players of RTSP sources: RTSPRTPlayer plays a live stream, RTSPPBPlayer a
// recording served over RTSP. Both are asynchronous: their start succeeds
// when the session has started and the outcome reaches the listener as
// onPlayerResult(context, code, 0) when the session reports it.
#include "KQPlayer/ObtainerListener.h"
#include "KQPlayer/StreamPlayer.h"

namespace Velkor {
namespace KQCommon {

class RTSPClient;

// What both RTSP players share: the obtainer, its place in the live-player
// set, the blocks into the play port and the report of a session event.
template <class Base>
class RtspPlayerBase : public Base, public CObtainerListener {
public:
    ~RtspPlayerBase() override;
    bool isAsyncPlayer() override { return true; }
    int closeStream() override;
    void onData(const char* data, int size) override;
    CCamera* getCameraEx() override { return this->getCamera(); }
    // The RTSP library's log lines into the cloud SDK log.
    static int rtspLogCallBack(const char* text);

protected:
    explicit RtspPlayerBase(bool live);
    void report(int code);
    // Ends the session, after which no frame reaches onData. The most derived
    // destructor calls it first: until then frames arrive through virtual
    // calls, which each destructor level below it would redirect.
    void endSession();

    RTSPClient* m_client = nullptr;
};

class RTSPRTPlayer : public RtspPlayerBase<StreamLiveBroadcastPlayer> {
public:
    RTSPRTPlayer() : RtspPlayerBase(true) {}
    ~RTSPRTPlayer() override { endSession(); }
    int getPlayerType() override { return PLAYER_LIVE; }
    int getStream() override;
    int pauseStream() override;
    int resumeStream() override;
    void onMessage(int code) override;
};

class RTSPPBPlayer : public RtspPlayerBase<StreamPlaybackPlayer> {
public:
    RTSPPBPlayer() : RtspPlayerBase(false) {}
    ~RTSPPBPlayer() override { endSession(); }
    int getPlayerType() override { return PLAYER_PLAYBACK; }
    int getStream() override;
    int pauseStream() override;
    int resumeStream() override;
    int seekByTime(long seconds) override;
    void onMessage(int code) override;

private:
    std::atomic<bool> m_streamPaused{false}, m_streamResumed{false};
};

}  // namespace KQCommon
}  // namespace Velkor

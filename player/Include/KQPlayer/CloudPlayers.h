#pragma once
// Players of cloud streams through the HLS client: CCloudPBPlayer plays a
// recording, CCloudRTPlayer a live playlist. Both install the stream key of
// the camera in their play port and report decryption failures once per
// start; the outcome of a start reaches the listener as
// onPlayerResult(context, code, 1).
#include "KQPlayer/ObtainerListener.h"
#include "KQPlayer/StreamPlayer.h"

namespace Velkor {
namespace KQCommon {

class HLSClient;

template <class Base>
class CloudPlayerBase : public Base, public CObtainerListener {
public:
    ~CloudPlayerBase() override;
    int getPlayerType() override { return IPlayer::PLAYER_PLAYBACK; }
    bool isAsyncPlayer() override { return true; }
    int startRecordToPath(const char* path, int type) override;
    int getStream() override;
    int closeStream() override;
    int pauseStream() override;
    int resumeStream() override;
    void onData(const char* data, int size) override;
    void onMessage(int message) override;
    CCamera* getCameraEx() override { return this->getCamera(); }
    int setSecurityKey();
    // The play engine's verdict on a protected frame; `user` is the player,
    // checked against the live-player set.
    static void onDigitalSignResult(int port, int frame, int result, void* user);

protected:
    explicit CloudPlayerBase(const char* tag);
    void report(int code, int shown);
    // The stream key of the camera, empty (logged) when none can be had.
    bool streamKey(std::string& key);

    const char* const m_tag;
    HLSClient* m_hlsClient = nullptr;
    std::atomic<bool> m_signErrorReported{false};
};

class CCloudPBPlayer : public CloudPlayerBase<StreamPlaybackPlayer> {
public:
    CCloudPBPlayer() : CloudPlayerBase("CCloudPBPlayer") {}
    int seekByTime(long seconds) override;
};

class CCloudRTPlayer : public CloudPlayerBase<StreamLiveBroadcastPlayer> {
public:
    CCloudRTPlayer() : CloudPlayerBase("CCloudRTPlayer") {}
};

}  // namespace KQCommon
}  // namespace Velkor

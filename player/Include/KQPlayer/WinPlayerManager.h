#pragma once
// The player component's face towards the cloud SDK: one per video window,
// forwarding every operation to its PlayerManager and relaying the players'
// events to an IWinPlayerListener.
#include "KQPlayer/PlayerListener.h"

namespace Velkor {
namespace KQCommon {

class PlayerManager;

// Relays each event, on the thread it arrives on, to the outer listener;
// without one the event is dropped.
class WinPlayerListenerAdapter : public IPlayerListener {
public:
    void setWinPlayListener(IWinPlayerListener* listener) { m_listener = listener; }

    void onPlayerResult(std::string id, int code, int resultSource) override;
    void onResolutionChanged(std::string id, int width, int height) override;
    void onFrameLost(std::string id) override;
    void onPlayBegan(std::string id) override;
    void onRecordStop(std::string id, int error) override;
    void onReceiveData(std::string id, int size) override;
    void onStreamCallback(std::string id, const unsigned char* data, unsigned int length) override;
    void onPlayFinished(std::string id) override;
    void onFileTime(std::string id, long beginTime, long endTime) override;
    void onPlayerTime(std::string id, long time) override;
    void onNetworkDisconnected(std::string id) override;
    void onBadFile(std::string id) override;

private:
    IWinPlayerListener* m_listener = nullptr;
};

class WinPlayerManager {
public:
    enum OUTPUT_STREAM_FORMAT { OUTPUT_NONE = 0, OUTPUT_PS = 1, OUTPUT_TS = 2 };

    WinPlayerManager();
    ~WinPlayerManager();
    WinPlayerManager(const WinPlayerManager&) = delete;
    WinPlayerManager& operator=(const WinPlayerManager&) = delete;

    void setWinPlayerListener(IWinPlayerListener* listener);

    void createPlayer(const char* description);
    void destoryPlayer();
    void release();
    bool isPlayerExist();
    void setCleanScreenColor(int red, int green, int blue, int alpha);
    void setNetWaitTime(unsigned waitTime);
    void setView(void* view);
    void setStreamCallback(OUTPUT_STREAM_FORMAT format);
    int play();
    void playAsync();
    int stop();
    void stopAsync();
    int pause();
    void pauseAsync();
    int resume();
    void resumeAsync();
    int seek(long position);
    void seekAsync(long position);
    int playAudio();
    int stopAudio();
    void setPlaySpeed(float speed);
    float getPlaySpeed();
    int getStreamType();
    void setStreamType(int streamType);
    int getPlayerStatus();
    int snapPic(const char* path);
    int startRecord(const char* path, int type);
    int stopRecord();
    void playNextFrame();
    void playContinuousFrame();
    void translate(float x, float y);
    float getTranslateX();
    float getTranslateY();
    void scale(float factor);
    float getScale();
    void setMaxScale(float maxScale);
    void setIdentity();
    long getCurTime();
    bool isStreamPlayed();
    bool isRecording();
    void enableDecode(bool enable);

private:
    PlayerManager* m_manager;
    WinPlayerListenerAdapter* m_adapter = nullptr;
};

}  // namespace KQCommon
}  // namespace Velkor

#pragma once
// One player at a time for one video window: a camera description becomes
// the player class that fits the camera, bound to a native view, driven
// synchronously or through tasks on the camera's task thread. Not made for
// concurrent calls: one caller thread at a time.
#include "KQPlayer/IPlayer.h"
#include "KQPlayer/PlayerOperations.h"
#include "KQPlayer/Task.h"
#include "Memory/SharedPtr.h"

namespace Velkor {
namespace KQCommon {

class CCamera;
class IPlayerListener;

class PlayerFactory {
public:
    // A new player for the camera (which it then owns), or null.
    static IPlayer* createPlayer(CCamera* camera, IPlayerListener* listener, int netWaitTime, void* owner);
};

#define KQ_PLAYER_TASK(Name, kind, text)                                 \
    class Name : public Task {                                           \
    public:                                                              \
        int executeInside(void* argument) override;                      \
        int getResultSource() override { return kind; }                  \
        const char* getResultSourceDes() override { return text; }       \
    };
KQ_PLAYER_TASK(PlayTask, KIND_PLAY, "PLAY")
KQ_PLAYER_TASK(StopTask, KIND_STOP, "STOP")
KQ_PLAYER_TASK(PauseTask, KIND_PAUSE, "PAUSE")
KQ_PLAYER_TASK(ResumeTask, KIND_RESUME, "RESUME")
#undef KQ_PLAYER_TASK

// Its argument is the seek position, a `long` the task deletes.
class SeekTask : public Task {
public:
    ~SeekTask() override;
    int executeInside(void* argument) override;
    int getResultSource() override { return KIND_SEEK; }
    const char* getResultSourceDes() override { return "SEEK"; }
};

class PlayerManager {
public:
    // The caller's pause after queuing play, stop and keep-last-frame.
    static constexpr int kQueueSettleUs = 20000;

    PlayerManager() = default;
    ~PlayerManager();
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    KQ_PLAYER_OPERATIONS(KQ_PLAYER_DECLARE_OPERATION)
    void release() { destoryPlayer(); }
    bool isPlayerExist() const { return static_cast<bool>(m_player); }
    void setPlayerListener(IPlayerListener* listener);
    IPlayerListener* getPlayerListener() const { return m_listener; }
    void setView(void* view) { m_view = view; }
    void setNetWaitTime(unsigned waitTime) { m_netWaitTime = static_cast<int>(waitTime); }
    void setStreamCallback(IPlayer::OUTPUT_STREAM_FORMAT format);
    void keepLastFrameAsync();
    void doEZoomBegin() {}
    void doEZooming(float factor) { scale(factor); }
    void doEZoomEnd();
    bool doTranslateBegin();
    void doTranslating(float x, float y) { translate(x, y); }
    bool doTranslateEnd();
    void setSurfaceView(void* view);
    bool setColor(int brightness, int contrast, int saturation, int hue);

private:
    void queue(Task* task, void* argument = nullptr);

    CCamera* m_camera = nullptr;
    Memory::TSharedPtr<IPlayer> m_player;
    TaskProcessCenter m_taskCenter;
    int m_netWaitTime = 0;
    IPlayerListener* m_listener = nullptr;
    void* m_view = nullptr;
    IPlayer::OUTPUT_STREAM_FORMAT m_format = IPlayer::OUTPUT_NONE;
    int m_red = 0, m_green = 0, m_blue = 0, m_alpha = 255;
};

}  // namespace KQCommon
}  // namespace Velkor

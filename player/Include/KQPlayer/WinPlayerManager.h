#pragma once
// The player component's face towards the cloud SDK: one per video window,
// forwarding every operation to its PlayerManager and relaying the players'
// events to an IWinPlayerListener.
#include "KQPlayer/PlayerListener.h"
#include "KQPlayer/PlayerOperations.h"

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

    KQ_PLAYER_OPERATIONS(KQ_PLAYER_DECLARE_OPERATION)
    void release();
    bool isPlayerExist();
    void setNetWaitTime(unsigned waitTime);
    void setView(void* view);
    void setStreamCallback(OUTPUT_STREAM_FORMAT format);

private:
    PlayerManager* m_manager;
    WinPlayerListenerAdapter* m_adapter = nullptr;
};

}  // namespace KQCommon
}  // namespace Velkor

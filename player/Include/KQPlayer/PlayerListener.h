#pragma once
// Events of a player. The first argument of every event is the player id:
// the context text of the player's camera description. Events arrive on the
// emitters' threads (task threads, network and device threads, the play
// engine's threads), also concurrently.
#include <string>

namespace Velkor {
namespace KQCommon {

// resultSource of onPlayerResult: the kind of source that reports.
enum { RESULT_SOURCE_RTSP = 0, RESULT_SOURCE_CLOUD = 1, RESULT_SOURCE_FILE = 2, RESULT_SOURCE_DEVICE = 3 };

#define KQ_PLAYER_EVENTS                                                                     \
    virtual void onPlayerResult(std::string id, int code, int resultSource) = 0;             \
    virtual void onResolutionChanged(std::string id, int width, int height) = 0;             \
    virtual void onFrameLost(std::string id) = 0;                                            \
    virtual void onPlayBegan(std::string id) = 0;                                            \
    virtual void onRecordStop(std::string id, int error) = 0;                                \
    virtual void onReceiveData(std::string id, int size) = 0;                                \
    virtual void onStreamCallback(std::string id, const unsigned char* data, unsigned int length) = 0; \
    virtual void onPlayFinished(std::string id) = 0;                                         \
    virtual void onFileTime(std::string id, long beginTime, long endTime) = 0;               \
    virtual void onPlayerTime(std::string id, long time) = 0;                                \
    virtual void onNetworkDisconnected(std::string id) = 0;                                  \
    virtual void onBadFile(std::string id) = 0;

class IPlayerListener {
public:
    virtual ~IPlayerListener() = default;
    KQ_PLAYER_EVENTS
};

class IWinPlayerListener {
public:
    virtual ~IWinPlayerListener() = default;
    KQ_PLAYER_EVENTS
};

#undef KQ_PLAYER_EVENTS

}  // namespace KQCommon
}  // namespace Velkor

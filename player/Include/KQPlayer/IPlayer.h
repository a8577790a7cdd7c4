#pragma once
// The interface through which the player manager and its tasks drive every
// player. Results written int are 0 for success and -1 for failure unless
// stated.
//
// Threads and the listener. A player calls its listener (PlayerListener.h)
// on the threads that report to it: the play engine's render, decode and
// file threads (play began, picture time, resolution, the end once the
// buffer ran dry, a recording's end after a failed write, the file's span,
// a bad file, the file's end), the stream's network and device threads
// (received blocks, converted packets, results, the end of the stream),
// task threads (a task's failed result) and the caller's thread (a recording
// stopped by a call). Several of them may call at once. onFrameLost and
// onNetworkDisconnected are raised by no player.
//
// A listener call holds no lock of the player, of the live-player set or of
// the listener gate. From inside any call, of this player or of another, the
// listener may remove or replace a listener (setListener,
// removeListenerIfExist) and release a player, its own included: remove it
// from the live-player set and drop the last reference. The player's own
// paths then touch nothing of it after the call returned. A stop, a detach
// or another operation made from a call is bound by the rules of what it
// drives (the play engine's, the stream source's) on the thread it is made
// on, and so is a release, which ends what the player still runs: on the
// render thread of the player's own port the engine's rule for a close from
// its own callback holds; on the network or device thread of the player's
// own stream (an RTSP, cloud or device player's blocks, packets, results
// and end) ending the stream waits for that very thread, so a listener
// hands such a release to another thread.
//
// Once setListener, removeListenerIfExist or the player's destructor
// returned, no call of the old listener begins; calls of it under way are
// waited for, except the one on the caller's own thread and, when the caller
// is itself inside a listener call or a delivery, those whose thread waits
// in a removal of its own at that moment (which began before and begin
// nothing new). See ListenerGate.h and PlayHandleSet.h.
#include <functional>

namespace Velkor {
namespace KQCommon {

class CCamera;
class IPlayerListener;

class IPlayer {
public:
    enum OUTPUT_STREAM_FORMAT { OUTPUT_NONE = 0, OUTPUT_PS = 1, OUTPUT_TS = 2 };
    // Player status.
    enum { STATUS_PLAYING = 0, STATUS_STOPPED = 1, STATUS_PAUSED = 2, STATUS_BUSY = 3, STATUS_FAILED = 4,
           STATUS_SEEK_DONE = 5 };
    // getPlayerType.
    enum { PLAYER_LIVE = 0, PLAYER_PLAYBACK = 1, PLAYER_FILE = 2 };

    virtual ~IPlayer() = default;
    virtual int getPlayerType() = 0;
    // True when the player reports the outcome of its start itself.
    virtual bool isAsyncPlayer() = 0;
    virtual void setDoByTask(bool byTask) = 0;
    virtual bool isDoByTask() = 0;
    virtual void setNetWaitTime(int waitTime) = 0;
    virtual void setCamera(CCamera* camera) = 0;
    virtual CCamera* getCamera() = 0;
    virtual void setListener(IPlayerListener* listener) = 0;
    virtual IPlayerListener* getListener() = 0;
    virtual void setCleanScreenColor(int red, int green, int blue, int alpha) = 0;
    virtual void removeListenerIfExist() = 0;
    virtual void attachWindow(void* view) = 0;
    virtual void detachWindow() = 0;
    virtual void showVideo(bool show) = 0;
    virtual void setStreamCallback(OUTPUT_STREAM_FORMAT format) = 0;
    virtual int play() = 0;
    virtual int stop() = 0;
    virtual int seekByTime(long position) = 0;
    virtual int pause() = 0;
    virtual int resume() = 0;
    virtual void playNextFrame() = 0;
    virtual void playContinuousFrame() = 0;
    virtual int playAudio() = 0;
    virtual int stopAudio() = 0;
    virtual bool isRecording() = 0;
    virtual int snapShotToPath(const char* path) = 0;
    virtual int startRecordToPath(const char* path, int type) = 0;
    virtual int setRecordExtInfo(const char* data, int length) = 0;
    virtual int stopRecord() = 0;
    virtual long getCurTime() = 0;
    virtual bool translateEnd() = 0;
    virtual bool translateBegin() = 0;
    virtual void translate(float dx, float dy) = 0;
    virtual float getTranslateX() = 0;
    virtual float getTranslateY() = 0;
    virtual void scale(float factor) = 0;
    virtual float getScale() = 0;
    virtual void setMaxScale(float maxScale) = 0;
    virtual bool enableFishEye() = 0;
    virtual void disableFishEye() = 0;
    virtual bool fishEyeBegin(float x, float y) = 0;
    virtual void fishEyeDoing(float x, float y) = 0;
    virtual bool fishEyeEnd() = 0;
    virtual void setPlayerStatus(int status) = 0;
    virtual int getPlayerStatus() = 0;
    virtual int setIdentity() = 0;
    virtual void reInitView(void* view) = 0;
    virtual void onViewSizeChange(int width, int height) = 0;
    virtual void refresh() = 0;
    virtual void resetBuffer() = 0;
    virtual bool addView(void* view) = 0;
    virtual bool removeView(void* view) = 0;
    virtual void addFlag(void* key, void* value) = 0;
    virtual void* getFlag(void* key) = 0;
    virtual float getPlaySpeed() = 0;
    virtual int setPlaySpeed(float speed) = 0;
    virtual int getStreamType() = 0;
    virtual void setStreamType(int streamType) = 0;
    virtual bool isStreamPlayed() = 0;
    // The text is the caller's thread's own: no buffer is shared between threads.
    virtual const char* toString() = 0;
    virtual void cleanScreen() = 0;
    virtual void enableDecode(bool enable) = 0;
    virtual void notifyStreamDataReStart() = 0;
    virtual bool setColor(int brightness, int contrast, int saturation, int hue) = 0;
    virtual void keepLastFramePrepare() = 0;
    // Calls `call` with the listener when one is set, holding no lock: the
    // listener may release its player from there, so the caller touches
    // nothing of the player after it unless it holds a reference of its own.
    // Whether it was called.
    virtual bool callListener(const std::function<void(IPlayerListener&)>& call) = 0;
};

}  // namespace KQCommon
}  // namespace Velkor

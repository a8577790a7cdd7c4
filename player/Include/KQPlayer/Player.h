#pragma once
// The player base: owns one play port of the play engine while bound to a
// native view, owns its camera, raises the picture events (resolution, start
// of play, picture time, end of a recording) and offers the user operations.
// The concrete players add where the bytes come from.
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "Infra/Mutex.h"
#include "KQPlayer/IPlayer.h"
#include "KQPlayer/ListenerGate.h"

struct FRAME_DECODE_INFO;
struct FRAME_INFO_EX;
struct DEMUX_INFO;
struct DEMUX_FRAME_DATA;

namespace Velkor {
namespace KQCommon {

class IRecorder;
struct StreamOutput;

// The eight 16-bit fields of a picture's calendar time.
struct _SYSTEMTIME {
    unsigned short wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
// The picture time read as local calendar time, whole seconds since 1970.
time_t timeConvert(_SYSTEMTIME time);

class Player : public IPlayer {
public:
    Player();
    ~Player() override;

    void setDoByTask(bool byTask) override { m_byTask = byTask; }
    bool isDoByTask() override { return m_byTask; }
    void setNetWaitTime(int waitTime) override { m_netWaitTime = waitTime; }
    void setCamera(CCamera* camera) override;
    CCamera* getCamera() override { return m_camera; }
    void setListener(IPlayerListener* listener) override;
    IPlayerListener* getListener() override;
    void setCleanScreenColor(int red, int green, int blue, int alpha) override;
    void removeListenerIfExist() override;
    void attachWindow(void* view) override;
    void detachWindow() override;
    void showVideo(bool show) override;
    void setStreamCallback(OUTPUT_STREAM_FORMAT format) override;
    int seekByTime(long) override { return 0; }
    int pause() override;
    int resume() override;
    void playNextFrame() override;
    void playContinuousFrame() override;
    int playAudio() override;
    int stopAudio() override;
    bool isRecording() override { return m_recording; }
    int snapShotToPath(const char* path) override;
    int startRecordToPath(const char* path, int type) override;
    int setRecordExtInfo(const char* data, int length) override;
    int stopRecord() override { return stopRecordInside(0); }
    long getCurTime() override { return m_curTime; }
    bool translateEnd() override;
    bool translateBegin() override;
    void translate(float dx, float dy) override;
    float getTranslateX() override;
    float getTranslateY() override;
    void scale(float factor) override;
    float getScale() override;
    void setMaxScale(float maxScale) override { m_maxScale = maxScale; }
    // Fisheye dewarping of the port, once the engine has reported the
    // stream's fisheye geometry; drags zoom (vertical) or turn (horizontal).
    bool enableFishEye() override;
    void disableFishEye() override;
    bool fishEyeBegin(float x, float y) override;
    void fishEyeDoing(float x, float y) override;
    bool fishEyeEnd() override { return true; }
    void setPlayerStatus(int status) override { m_status = status; }
    int getPlayerStatus() override { return m_status; }
    int setIdentity() override;
    void reInitView(void* view) override;
    void onViewSizeChange(int width, int height) override;
    void refresh() override;
    void resetBuffer() override;
    bool addView(void*) override { return true; }
    bool removeView(void* view) override;
    void addFlag(void* key, void* value) override;
    void* getFlag(void* key) override;
    float getPlaySpeed() override { return m_playSpeed; }
    int setPlaySpeed(float speed) override;
    int getStreamType() override { return m_streamType; }
    void setStreamType(int streamType) override { m_streamType = streamType; }
    bool isStreamPlayed() override { return m_streamPlayed; }
    const char* toString() override;
    void cleanScreen() override;
    void enableDecode(bool enable) override { m_decode = enable; }
    void notifyStreamDataReStart() override {}
    bool setColor(int brightness, int contrast, int saturation, int hue) override;
    void keepLastFramePrepare() override;
    bool callListener(const std::function<void(IPlayerListener&)>& call) override { return m_listeners.call(call); }
    // The play engine's buffered video after each displayed picture, in µs.
    virtual void onPlaysdkBufferInfo(int) {}

    // Ends a running recording and tells the listener; -1 when none ran or
    // it did not end well.
    int stopRecordInside(int reason);

    // Play-engine callbacks; `user` is the player, checked against the
    // live-player set before anything of it is touched.
    static void onRender(int port, FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info, void* user);
    static void onDemux(int port, char* data, int length, DEMUX_INFO* info, DEMUX_FRAME_DATA* frame, void* user);
    static void onFishEyeInfo(int port, unsigned char mode, unsigned short radius, unsigned short centreX,
                              unsigned short centreY, unsigned int width, unsigned int height, unsigned char,
                              unsigned char, unsigned char present, void* user);

protected:
    void onRenderInfo(FRAME_DECODE_INFO* decode, FRAME_INFO_EX* info);
    void onDemuxInfo(char* data, int length, DEMUX_INFO* info);
    void onPlaySdkTime(long time);
    void onPlaySdkResolution(int width, int height);
    // Sets the play-finished flag and raises onPlayFinished, once until the
    // flag is cleared again. It waits for picture reports that other threads
    // have under way, so the end is told after them and no picture after it.
    void reportFinishedOnce(const char* tag, const char* line);
    void cleanScreenWithColour();
    void bindView(void* view);
    // Installs (true) or removes the picture, demux and fisheye callbacks.
    void setPortCallbacks(bool install);
    // True, with the port, when the player is attached and not stopped.
    bool ready(int& port);
    template <class Call>
    int callOnPort(Call call);
    // The camera's context text, empty without a camera.
    std::string context();

    ListenerGate m_listeners;
    std::atomic<bool> m_playBufferEmpty{false};
    std::atomic<void*> m_view{nullptr};
    std::atomic<int> m_port{-1};
    Infra::CMutex m_portLock;
    std::atomic<int> m_status{STATUS_STOPPED};
    std::atomic<bool> m_anyDataInput{false};
    std::atomic<int> m_netWaitTime{120};
    std::atomic<bool> m_streamPlayed{false};
    std::atomic<bool> m_playFinished{false};
    // The picture reports under way (a thread each), against the end: the
    // listener is called with no lock held, so the end waits for them here.
    std::mutex m_pictureLock;
    std::condition_variable m_pictureDone;
    std::multiset<std::thread::id> m_pictureReports;
    std::thread::id m_endingThread;  // the thread that set the flag last
    std::atomic<int> m_red{0}, m_green{0}, m_blue{0}, m_alpha{255};
    std::atomic<bool> m_decode{true};
    Infra::CMutex m_flagLock;
    std::map<void*, void*> m_flags;
    CCamera* m_camera = nullptr;
    std::atomic<int> m_streamType{0};
    std::atomic<float> m_maxScale{8.0f};
    std::atomic<long> m_curTime{0};
    std::atomic<float> m_playSpeed{1.0f};
    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_attached{false};
    std::atomic<int> m_lastWidth{0}, m_lastHeight{0};
    std::atomic<bool> m_byTask{false};
    Infra::CMutex m_recordLock;  // the recorder's data calls against its stop and deletion
    IRecorder* m_recorder = nullptr;
    std::atomic<int> m_outputFormat{OUTPUT_NONE};
    Infra::CMutex m_outputLock;  // the format and both outputs
    std::unique_ptr<StreamOutput> m_psOutput, m_tsOutput;

    // The fisheye geometry the engine reported, as dewarping options of the
    // phone layout, with the output format they name.
    struct FishEyeParams;
    void updateFinshEyeInfo(unsigned int width, unsigned int height, unsigned short centreX, unsigned short centreY,
                            unsigned short radius);
    Infra::CMutex m_fishLock;  // the parameters and the drag point
    std::unique_ptr<FishEyeParams> m_fishEye;
    std::atomic<bool> m_fishEyeInfo{false};
    std::atomic<bool> m_fishEyeOn{false};
    float m_fishLastX = 0, m_fishLastY = 0;

private:
    std::unique_ptr<StreamOutput> makeStreamOutput(const char* name);
    // Whether a picture report may start (none after the end), counting it.
    bool enterPictureReport();
    void leavePictureReport();
    // Whether this thread told the end (from inside a picture report).
    bool endToldHere();
    // Ends a running recording without telling anyone: whether one ran, and
    // in `ok` whether it ended well. reportRecordStop tells the listener.
    bool endRecording(bool& ok);
    void reportRecordStop(int reason);
};

}  // namespace KQCommon
}  // namespace Velkor

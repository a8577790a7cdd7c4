#pragma once
// The RTSP obtainer: one session of the RTSP client's function interface for
// a camera's URL. It sets up every announced medium and plays once the
// description has arrived, and hands the received frames and the session's
// events to its player through the live-player set.
#include <atomic>
#include <mutex>
#include <string>

struct rtsp_client_handle;

namespace Velkor {
namespace KQCommon {

class CCamera;
class CObtainerListener;

class RTSPClient {
public:
    int init(int mode, CObtainerListener* listener);
    // 0 started (the outcome arrives as session events), -1 failed.
    int getStream(CCamera* camera);
    int setupStream();
    int playStream();
    int pauseStream();
    int resumeStream();
    int seekStream(long seconds);
    int closeStream();
    CObtainerListener* getListener() { return m_listener; }

    static void frame_procc(const char* data, int size, void* user);
    static void state_procc(int state, void* user);

private:
    void playStep(const char* step);
    static int setupAndPlay(rtsp_client_handle* handle, float startTime, const std::string& context);
    void endSession();
    std::string contextText();

    int m_mode = 0;
    // Read by the reactor threads while the task thread starts or ends the session.
    std::atomic<rtsp_client_handle*> m_handle{nullptr};
    CObtainerListener* m_listener = nullptr;
    float m_startTime = 0;
    std::mutex m_contextLock;
    std::string m_context;
};

}  // namespace KQCommon
}  // namespace Velkor

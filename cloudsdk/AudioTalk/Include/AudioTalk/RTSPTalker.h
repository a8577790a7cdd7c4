#pragma once
// Talk-back over an RTSP session used as the ONVIF audio back channel: the
// session's description gives the rate, packed frames go out with
// put_audio once the session plays, and received audio is played.
#include <mutex>
#include <string>

#include "AudioTalk/Talker.h"

struct rtsp_client_handle;

namespace Velkor {
namespace KQCommon {

class RTSPTalker : public Talker {
public:
    RTSPTalker(std::string url, bool isEncrypt, std::string psk);
    ~RTSPTalker() override;

    int getStream() override;
    void closeStream() override;
    int sendAudioData(unsigned char* data, int reserved, int len) override;

    // Session events, relayed by the callbacks under the live-talker lock.
    void onState(int state);
    int setupStream();

    static int rtspLogCallBack(const char* text);
    // The rate of an SDP's second media description, 8000 when it has none
    // or one outside the audio rates a talk can use.
    static int talkSampleRate(const char* sdp);

private:
    std::string m_url;
    bool m_isEncrypt;
    std::string m_psk;
    // Guards the handler against put_audio while it is closed.
    std::mutex m_handlerLock;
    rtsp_client_handle* m_handler = nullptr;
    bool m_playReady = false;
};

void onFrameCallback(const char* data, int len, void* user);
void onStateCallback(int state, void* user);

}  // namespace KQCommon
}  // namespace Velkor

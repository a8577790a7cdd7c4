#pragma once
// The reactor handler behind one function-interface handle: owns the client
// session, turns its messages into state codes and hands frames to the
// caller's frame callback.
#include "StreamApp/RtspClientApi.h"
#include "StreamApp/RtspClientSession.h"

#include "DudEzevorovu/NetHandler.h"

#include <mutex>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamApp {

class CRtspClientWrapper : public DudEzevorovu::CNetHandler {
public:
    CRtspClientWrapper(rtsp_frame_proc frameProc, rtsp_state_proc stateProc, stream_type type, void* user);

    int startRtspClient(const char* url, int sock, conn_type conn);
    int play(const rtsp_play_param& param);
    void pause();
    int setup(int mediaIndex);
    void setUserAgent(const char* text);
    void setConnectInfo(const char* text);
    void setEncrypt(const void* data, int size);
    void putAudio(const char* data, int length);
    int mediaTotal();
    int mediaInfo(int index, int info[2]);
    const char* sdpInfo();

    // Ends the session; no callback runs once it returns, and the reactor
    // deletes the wrapper afterwards.
    void Close() override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;
    int32_t handle_message(int64_t from, uint32_t msg, int64_t param) override;

private:
    ~CRtspClientWrapper() override = default;
    void onData(int index, StreamRuv::CMediaFrame& frame);
    CRtspClientSession* createSession(conn_type conn);

    std::mutex m_mutex;
    CRtspClientSession* m_session = nullptr;
    rtsp_state_proc m_stateProc;
    stream_type m_type;
    void* m_user;
    std::string m_userAgent;
    std::string m_connectInfo;
    std::vector<unsigned char> m_encrypt;
    bool m_playing = false;
    std::string m_sdpText;

    // Frames are handed over under their own lock, so Close can wait out a
    // delivery in progress.
    std::mutex m_dataMutex;
    rtsp_frame_proc m_frameProc;
};

} // namespace StreamApp
} // namespace Velkor

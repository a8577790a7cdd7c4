#pragma once
// The HLS obtainer: drives one HLS client for a cloud camera's playlist and
// passes the downloaded bytes and the client's messages to its player. It
// needs no live-player set: the client delivers nothing once its stop has
// returned, and the obtainer is deleted before the rest of its player.
namespace Velkor {
namespace KQHLS {
class CHLSClient;
enum HLS_CLIENT_MESSAGE : int;
enum HlsLogLevel : int;
}  // namespace KQHLS

namespace KQCommon {

class CObtainerListener;

class HLSClient {
public:
    HLSClient() = default;
    ~HLSClient();
    HLSClient(const HLSClient&) = delete;
    HLSClient& operator=(const HLSClient&) = delete;

    void init(CObtainerListener* listener) { m_listener = listener; }
    int getStream() { return startDownByTime(0, 0); }
    // 0 started, -1 failed; the position is not used.
    int startDownByTime(int beginTime, int position);
    int closeStream();
    int pauseStream();
    int resumeStream();
    int seekStream(long seconds);
    int getDuration();
    CObtainerListener* getListener() { return m_listener; }

    static int streamData(const char* data, int size, void* user);
    static void messageProc(KQHLS::HLS_CLIENT_MESSAGE message, void* user);
    static void printCallback(KQHLS::HlsLogLevel level, const char* text);

private:
    // 0 after the operation on the HLS client, -1 (logged) without one.
    int onClient(bool (KQHLS::CHLSClient::*operation)());

    KQHLS::CHLSClient* m_client = nullptr;
    CObtainerListener* m_listener = nullptr;
};

}  // namespace KQCommon
}  // namespace Velkor

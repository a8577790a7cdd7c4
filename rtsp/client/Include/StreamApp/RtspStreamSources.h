#pragma once
// The RTSP stream sources offered through the component registry: the live
// source of a remote channel, shared by every consumer of one URL and
// account, and the playback source of a recording, one per creation. Both
// pull frames through the event-queue client and hand them to their
// consumers; an empty frame tells the consumers that the stream failed.

#include "StrovinExport.h"
#include "Stream/IStreamSource.h"
#include "StreamApp/RtspClient.h"

#include "Component/Client.h"
#include "Component/ObjectTable.h"
#include "Infra/Signal.h"

#include <atomic>
#include <mutex>
#include <string>

namespace Velkor {
namespace StreamApp {

// What both sources share: the client, the consumers and the delivery.
class CRtspSourceCore : public Stream::IStreamSource {
public:
    bool getTime(Infra::CTime& time) override;

protected:
    enum State { StateUsable = 0, StateFailed = 1, StateStopped = 3 };

    CRtspSourceCore(const std::string& url, const std::string& user, const std::string& password);
    // Ends the client's delivery, then waits for a frame in flight.
    ~CRtspSourceCore() override;

    bool clientError(int& error);

    Infra::TSignal1<const Stream::CMediaFrame&> m_signal;
    CRtspClient* m_client;
    const std::string m_url, m_user, m_password;
    // Guards starts, stops and the commands. Frames never take it: the
    // client may hold its own locks while it delivers, and the commands call
    // the client under this one.
    std::mutex m_mutex;
    std::atomic<int> m_state{StateUsable};
    std::atomic<double> m_lastFrameTime{0.0};  // UTC seconds of the last valid frame
    std::atomic<int> m_streamType{-1};         // tagged on every frame when set
    ConfigData m_sockBuf = {0, 0};

private:
    void handle_frame(int channel, StreamRuv::CMediaFrame& frame);

    std::atomic<bool> m_inCallback{false};
};

struct RtspRealStreamKey : Component::Detail::key_base {
    RtspRealStreamKey(const std::string& url, const std::string& user, const std::string& password)
        : url(url), user(user), password(password) {}
    bool same_as(Component::IUnknown* object) const override;

    std::string url, user, password;
};

// The live stream of a remote channel.
class CRtspRealStream : public CRtspSourceCore {
public:
    static CRtspRealStream* create(const RtspRealStreamKey& key) { return new CRtspRealStream(key); }

    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;

    bool start(FrameProc proc) override;
    bool stop(FrameProc proc) override;
    // A live stream has no position or speed to change.
    bool pause() override { return false; }
    bool resume() override { return false; }
    bool setSpeed(float) override { return false; }
    bool seek(int, Stream::SeekPosition) override { return false; }
    bool seekByTime(const Infra::CTime&) override { return false; }
    bool stepFrame(int, bool) override { return false; }
    bool getSpeed(float& speed) override;
    bool getError(int& error) override;
    bool setOptions(const Json::Value& options) override;
    bool setIFrame() override;

    void setInfo(int channel, int streamType);
    bool sameKey(const RtspRealStreamKey& key) const;

private:
    explicit CRtspRealStream(const RtspRealStreamKey& key);
    ~CRtspRealStream() override;

    std::string m_transport = "RtpOverRtsp";
    bool m_multicast = false;
    int m_channel = 0;
};

// A recording on an RTSP server, with pause, seeks and speed.
class CRtspFileStream : public CRtspSourceCore {
public:
    CRtspFileStream(const std::string& url, const std::string& user, const std::string& password);

    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;

    bool start(FrameProc proc) override;
    bool stop(FrameProc proc) override;
    bool pause() override;
    bool resume() override;
    bool setSpeed(float speed) override;
    // Only from the beginning (seekBegin) in both seeks.
    bool seek(int offset, Stream::SeekPosition position) override;
    bool seekByTime(const Infra::CTime& time) override;
    bool stepFrame(int count, bool forward) override;
    bool getSpeed(float& speed) override;
    bool getError(int& error) override;
    bool setOptions(const Json::Value& options) override;
    bool seekBySeconds(int seconds, Stream::SeekPosition position) override;
};

// The component client "Client"/"Rtsp": carries the remote server for the
// source factories; each has its own user id.
class CRtspComponentClient : public Component::IClient {
public:
    CRtspComponentClient();

    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    bool isBroken() override { return false; }
    bool login() override { return true; }
    bool logout() override { return true; }
    bool getUserID(int& userId) override;
    bool checkAuthority(const std::string&) override { return true; }

private:
    int m_uid;
};

// Each factory leaves the registry when its static goes at process exit.
class CRtspComponentClientFactory : public Component::IClient::IFactory {
public:
    ~CRtspComponentClientFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "Rtsp"; }
    Component::IClient* create(const Component::ServerInfo& info) override;
};

class CRtspRealStreamFactory : public Stream::IStreamSource::IFactory {
public:
    ~CRtspRealStreamFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "Rtsp.MediaRealStream"; }
    using Stream::IStreamSource::IFactory::create;
    Stream::IStreamSource* instance(int channel, int streamType, const char* protocol) override;
};

class CRtspFileStreamFactory : public Stream::IStreamSource::IFactory {
public:
    ~CRtspFileStreamFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "Rtsp.MediaFileStream"; }
    Stream::IStreamSource* create(const char* path, const char* protocol) override;
    Stream::IStreamSource* create(const Json::Value& description, const char* protocol) override;
};

// Registers the component client and both source factories, once each.
STROVIN_API void initStreamAppRtspStreamSourceComponent();

} // namespace StreamApp
} // namespace Velkor

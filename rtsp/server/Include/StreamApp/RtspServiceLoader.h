#pragma once
// The one object behind the server component: it owns the server
// configuration (the shared session record, the items a host sets and reads
// by identifier, the stream-encryption settings with their observers) and
// the URL filter that is the server's default URL map.

#include "Infra/Signal.h"
#include "StreamApp/ConfigItems.h"
#include "Component/ComPtr.h"
#include "StreamApp/ISslRuv.h"
#include "StreamApp/IStreamApp.h"
#include "StreamApp/RtspClientSession.h"
#include "StreamApp/SessionConfig.h"
#include "StreamApp/SessionEventHandler.h"
#include "StreamApp/UrlFilter.h"
#include "StreamRuv/AESEncrypt.h"

namespace Velkor {
namespace StreamApp {

class CRtspRuv;
class CConfigSupplier;

class CRtspServiceLoader {
public:
    static CRtspServiceLoader* instance();

    int setConfig(rtsp_ruv_config_t id, void* value);
    int getConfig(rtsp_ruv_config_t id, void* out);
    // observer: a TFunction1<void, const record&> of item 14 or 41.
    int attachConfig(rtsp_ruv_config_t id, void* observer);
    int detachConfig(rtsp_ruv_config_t id, void* observer);
    // Fills the procedures the host left empty; every start calls it.
    int init_cfg();
    char* url_map(const char* url, char* out, int len);
    void on_session_event(int event, void* data, int size);
    int addUrlAlias(int channel, int stream, const char* alias, long reserved);

    // Listener control: the plain listener on "::" (dual-stack) or else on
    // "0.0.0.0"; a start with any authentication type unset is refused.
    int startRtspRuv(int port);
    int start(int port);
    void stop(bool force);
    // stop(true), then waits up to timeoutMs for every session, and every
    // stream source and connection transport a session let go of, to be
    // deleted (they end on reactor threads after stop returns); true once
    // none is left, after which none of them runs. Not for a reactor thread,
    // which those deletions may need.
    bool stopAndWait(int timeoutMs);
    int stopRtspRuv(bool force);
    bool listenerRunning();
    // Stops the listener (its sessions end on their own) and starts it on port.
    int restart_rtspsvr(int port);
    // Kind 0 also hands the running listener the session record first.
    void SetFrameStatParm(int kind, void* value);
    // The console command "rtsp"; always 0.
    int onConsole(int argc, char** argv);
    // Prints the configuration, never a key or password.
    void DumpConfig();
    // 0 an RTSP, tunnel or talk-back request, -1 none, -2 more bytes needed
    // (or an RTSP request while no listener runs).
    int isRtspRequest(const char* buf, int len);
    int addNewConnect(int fd, const char* head, int len, StreamRuv::AddSessionOption* option);
    // A socket object handed over: a plain stream as its descriptor, a TLS
    // stream to the TLS listener.
    int addNewConnect(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, const char* head, int len,
                      StreamRuv::AddSessionOption* option);
    // The device's TLS RTSP server on the port, made from its text.
    int StartSSLRuv(char* config, int port);
    void StopSSLRuv(bool force);
    bool StopSession(int kind, long value, void* reserved);
    int GetStatisticInfo(Json::Value& out);
    bool getStaticInfo(rtsp_static_config_t id, void* in, void* out);

    // The observer of the device configuration names; a record of another
    // type than the name's, or none, is ignored.
    void onConfigUpdate(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record);

    // What sessions read: a copy of the record as it stands.
    SessionConfig sessionConfigSnapshot() const;

    CRtspServiceLoader();
    ~CRtspServiceLoader();
    CRtspServiceLoader(const CRtspServiceLoader&) = delete;
    CRtspServiceLoader& operator=(const CRtspServiceLoader&) = delete;

private:
    void attachConsole();
    // A talk-back connection handed over: its own session serves it.
    int startTalkback(int fd, const char* head, int len);
    // Hands the record as it stands to the running listener's sessions.
    void publishConfig();
    // The new listening port when an "RTSP" record moves it, else 0.
    // tellServices: a changed multicast or remote-channel record.
    int applyConfigUpdate(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record,
                          bool& tellServices);
    int setProcOrValue(rtsp_ruv_config_t id, void* value);
    // Stores an item given as bytes; when they changed, the observers hear
    // the record the item carries.
    template <class Item, class Record>
    int storeAndNotify(Item& stored, const void* value, Infra::TSignal1<const Record&>& observers,
                       const Record& (*record)(const Item&));

    int defaultPort = 554;
    int startChannel = 0;
    CUrlFilter urlFilter;
    CRtspConfig rtspConfig;
    CUserGlobalConfig userGlobalConfig;
    CEncodeConfig encodeConfig;
    CMulticastConfig multicastConfig;
    CRemoteChannelsConfig remoteChannelsConfig;
    CNtpConfig ntpConfig;
    SessionCgiConfig sessionCgiConfig;
    SessionConfig sessionConfig;
    void* onvifPlaybackSdpProc = nullptr;
    UrlMapProc extUrlMapProc;
    QXEncryptConfig encryptConfig;
    Infra::TSignal1<const QXEncryptConfig&> encryptObservers;
    NRQEncryptItem nrqEncryptItem = {};
    Infra::TSignal1<const StreamRuv::NRQEncryptConfig&> nrqEncryptObservers;
    bool configInited = false;
    CRtspRuv* rtspRuv = nullptr;
    Component::TComPtr<ISslRuv> sslRuv;
    // Null when the device has no configuration manager.
    CConfigSupplier* configSupplier = nullptr;
    Infra::CMutex m_listenerMutex;
    bool hostFlag = false;
    CSessionEventHandler eventHandler;
    mutable Infra::CMutex m_configMutex;
};

} // namespace StreamApp
} // namespace Velkor

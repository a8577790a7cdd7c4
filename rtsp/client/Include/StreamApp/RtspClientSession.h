#pragma once
// One RTSP client session as callers see it: created per transport, started on
// a URL, then play, pause, stop and close; the outcome arrives at the owner's
// reactor handler as session messages (MSG_RTSP_*).
#include "StreamApp/RtspMethod.h"
#include "DudEzevorovu/Sock.h"
#include "Infra/Function.h"
#include "Memory/SharedPtr.h"
#include "StreamApp/RtspInfo.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {
class CMediaFrame;
class CSdpParser;
} // namespace StreamRuv
namespace StreamApp {

class CRtspClientSessionImpl;

enum RtspSessionMessage : uint32_t {
    MSG_RTSP_FAIL = 4096,
    MSG_RTSP_READY = 4097,
    MSG_RTSP_PAUSE = 4098,
    MSG_RTSP_PLAY = 4099,
    MSG_RTSP_FINISH = 4100,
    MSG_RTSP_AUTH_FAIL = 4101,
    MSG_RTSP_USRMSG = 4102,
};

// Carried by MSG_RTSP_FAIL: 0x1009xxxx hold an RTSP status, 0x110Axxxx a cause.
enum RtspSessionError : uint32_t {
    RTSP_ERR_STATUS = 0x10090190,
    RTSP_ERR_UNAUTHORIZED = 0x10090191,
    RTSP_ERR_FORBIDDEN = 0x10090193,
    RTSP_ERR_SERVER = 0x100901F4,
    RTSP_ERR_UNAVAILABLE = 0x100901F7,
    RTSP_ERR_OTHER_STATUS = 0x100903E8,
    RTSP_ERR_REDIRECT = 0x1009012E,
    RTSP_ERR_PARSE = 0x110A0001,
    RTSP_ERR_CONNECT = 0x110A0002,
    RTSP_ERR_REQUEST = 0x110A0003,
    RTSP_ERR_TIMEOUT = 0x110A0004,
    RTSP_ERR_ADAPTER = 0x110A0005,
};

// Protection of a session's stream; the key never reaches the log.
struct QXEncryptConfig {
    int32_t encryptLevel;
    int32_t qxEncryptAlg;
    int32_t keyExchangeType;
    char psk[1024];
    int32_t pskLen;  // at most 1023
    uint8_t dataUnvarnished;
};

// What the server's back channel asks of the talk-back audio.
struct TalkInfo {
    int32_t codec;  // 0 PCMU, 1 PCMA, 4 other
    int32_t sampleRate;
    int32_t channels;
    int32_t mediaIndex;
};

struct ConfigData {
    int32_t udpRecvBuffer;
    int32_t tcpRecvBuffer;
};

class CRtspClientSession {
public:
    typedef Infra::TFunction1<void, const char*> RequestObserver;
    typedef Infra::TFunction3<void, int, const unsigned char*, int> RtcpProc;
    typedef Infra::TFunction3<void, int, void*, void*> FrameLossProc;
    typedef Infra::TFunction2<void, int, StreamRuv::CMediaFrame&> DataProc;
    // Nonzero refuses the talk-back format.
    typedef Infra::TFunction1<int, const TalkInfo&> TalkInfoProc;

    struct FrameLossNotice {
        uint8_t flags;  // bit 0: on
        FrameLossProc proc;
    };
    struct PushStartParameters {
        int32_t firstRequest;  // 2 ANNOUNCE, else OPTIONS
        int32_t firstCseq;
        uint8_t reserved[32];
    };

    // transport 1 TCP (media interleaved), 0 UDP, 2 multicast; null above 2.
    static CRtspClientSession* create(int transport, bool forceRtp);

    int init(const char* url, long ownerId, int sockFd, bool ownSocket, RequestObserver observer);
    // socketType 1 plain TCP, 3 TLS (over the given socket, or connected here
    // with the certificates under pemPath); the socket may be empty.
    int init(const char* url, long ownerId, DudEzevorovu::CSock::SOCKET_TYPE socketType,
             Memory::TSharedPtr<DudEzevorovu::CSock> socket, const void* pemPath, bool ownSocket,
             RequestObserver observer);
    void setAuthorization(const char* user, const char* password);
    int setSetupInfo(int mediaIndex);
    void setPlayInfo(const RangeInfo& range, float speed, bool scale);
    int getPlayInfo(RangeInfo& range);
    int play(int mediaIndex);
    int record(int mediaIndex);
    int pause();
    int stop(int mediaIndex);
    // Ends the session; the object is gone afterwards.
    int close();
    int attachDataProc(int id, DataProc proc);
    int detachDataProc(int id);
    int getSdpInfo(char* buffer, int& length);
    StreamRuv::CSdpParser* getSdpParser();
    int setRtspMsgHeadField(int method, const char* name, const char* value, char mode);
    int sendRtspUserMsg(int method, const char* body);
    int setConfig(int option, const void* data, int length);
    void regRtcpCallBack(RtcpProc proc);
    void regTalkInfoCallBack(TalkInfoProc proc);
    // Push mode: the session announces the stream of the frames put and
    // records it to the server.
    int setPushMode();
    int initSdp(StreamRuv::CMediaFrame& frame, int mediaIndex);
    int put(StreamRuv::CMediaFrame& frame);
    int put(StreamRuv::CMediaFrame& frame, int mediaIndex);
    void setChannelId(int channelId);
    bool setIFrame();
    uint32_t getSsrc(int mediaIndex);

private:
    explicit CRtspClientSession(CRtspClientSessionImpl* impl);
    ~CRtspClientSession();
    CRtspClientSessionImpl* m_impl;
};

} // namespace StreamApp
} // namespace Velkor

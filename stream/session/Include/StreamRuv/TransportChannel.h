#pragma once
// Transport channels: the media side of an RTSP session's connection. The
// interleaved channel carries the RTSP messages and the '$'-framed packets of
// a whole session over one TCP or TLS connection.

#include "Infra/Function.h"
#include "Memory/SharedPtr.h"
#include "StreamRuv/MediaFrame.h"

namespace Velkor {
namespace DudEzevorovu {
class CSock;
}
namespace StreamRuv {

class CFrameState;
class CTransportStrategy;
class IMediaAdapter;
class IStreamSeparator;

class CTransportChannel {
public:
    typedef Infra::TFunction2<void, int, const CMediaFrame&> MediaProc;

    virtual ~CTransportChannel() {}
    virtual int setMediaAdapter(IMediaAdapter* adapter) = 0;
    virtual int setMediaCallback(MediaProc proc) = 0;
    virtual int sendMedia(const CMediaFrame& frame, int channel, int unused) = 0;
    virtual void stop() = 0;
    virtual int setStrategy(int type, void* value) = 0;
    virtual void setFrameState(CFrameState* state) = 0;
};

class CTransportChannelIntImpl;

class CTransportChannelInterleave : public CTransportChannel {
public:
    typedef Infra::TFunction1<void, const CMediaFrame&> CommandProc;
    typedef Infra::TFunction1<void, int> ExceptionProc;

    static CTransportChannelInterleave* create();

    int setInterleaveChannelSock(int fd, bool releaseSock);
    int setInterleaveChannelSock(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, bool releaseSock);
    int setCommandCallback(CommandProc proc);
    int setMediaCallback(MediaProc proc) override;
    int setExceptionCallback(ExceptionProc proc);
    int setStreamSeparator(IStreamSeparator* separator, bool owned);
    // Once only: the channel takes the strategy over and sends through it.
    int setTransStrategyProcessor(CTransportStrategy* strategy);
    int setOption(const char* name, void* value, int len);
    int addInterleaveChannel(int channel);
    int removeInterleaveChannel(int channel);
    int sendMedia(const CMediaFrame& frame, int channel, int unused) override;
    int sendMedia(const CMediaFrame& frame, int channel, unsigned len, unsigned offset);
    int sendCommand(const CMediaFrame& msg);
    int sendCommand(const CMediaFrame& msg, unsigned len, unsigned offset);
    int setMediaAdapter(IMediaAdapter* adapter) override;
    int setStrategy(int type, void* value) override;
    void setFrameState(CFrameState* state) override;
    void stop() override;
    void destroy();

private:
    CTransportChannelInterleave();
    ~CTransportChannelInterleave() override;

    // A kind tag (1 interleaved, 2 independent) that no code here reads.
    [[maybe_unused]] int m_kind = 1;
    CTransportChannelIntImpl* m_impl;
};

class CTransportChannelIndImpl;

// The media of a session over separate UDP sockets, one data channel per
// socket: RTP of track n on channel 2n, its RTCP on 2n+1. Sending cuts a
// frame into datagrams along the packets' interleave headers, or into pieces
// of a fixed size.
class CTransportChannelIndepent : public CTransportChannel {
public:
    enum WorkMode { workModeSendRecv = 0, workModeSendOnly = 1 };

    static CTransportChannelIndepent* create(WorkMode mode);

    int addDataChannel(int fd, int channelId, const char* remoteIp, int remotePort, bool releaseSock);
    int setDataChannelOption(int channelId, int option, int value);
    int removeDataChannel(int channelId);
    int setOption(const char* name, void* value, int len);
    // Once only: the channel takes the strategy over and sends through it.
    int setTransStrategyProcessor(CTransportStrategy* strategy);
    int setMediaCallback(MediaProc proc) override;
    int setMediaAdapter(IMediaAdapter* adapter) override;
    int setStrategy(int type, void* value) override;
    int sendMedia(const CMediaFrame& frame, int channelId, int unused) override;
    void stop() override;
    void setFrameState(CFrameState* state) override;
    void destroy();

    // The largest datagram when packets carry no header.
    int pieceSize() const;

private:
    explicit CTransportChannelIndepent(WorkMode mode);
    ~CTransportChannelIndepent() override;

    // A kind tag (1 interleaved, 2 independent) that no code here reads.
    [[maybe_unused]] int m_kind = 2;
    CTransportChannelIndImpl* m_impl;
};

} // namespace StreamRuv
} // namespace Velkor

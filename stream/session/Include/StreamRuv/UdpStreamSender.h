#pragma once
// Sends the frames of one stream as RTP over UDP without an RTSP session:
// the caller describes the stream with an SDP text, attaches one UDP
// destination per media and puts frames, which a stream parser per media
// packetises and an independent transport channel sends.

#include "Memory/SharedPtr.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/StreamParser.h"

namespace Velkor {
namespace StreamRuv {
class CTransportChannelIndepent;
}
namespace StreamApp {

struct mediaInfo {
    struct {
        int32_t mediaIndex;
    } enableinfo[8];
};

class IUdpStreamSender {
public:
    virtual void destroy() = 0;
    virtual bool attach(int fd, int mediaIndex, const char* remoteIp, int remotePort, bool releaseSock) = 0;
    virtual bool detach(int mediaIndex) = 0;
    virtual bool put(int mediaIndex, const StreamRuv::CMediaFrame& frame) = 0;
    virtual int getMediaNumFromSdp(const char* sdp, mediaInfo& info) = 0;

protected:
    virtual ~IUdpStreamSender() {}
};

class CUdpStreamSender : public IUdpStreamSender {
public:
    typedef Memory::TSharedPtr<StreamRuv::CTransportChannelIndepent> ChannelPtr;

    explicit CUdpStreamSender(int packetType);
    CUdpStreamSender(const ChannelPtr& channel, int packetType);

    void destroy() override;
    bool attach(int fd, int mediaIndex, const char* remoteIp, int remotePort, bool releaseSock) override;
    bool detach(int mediaIndex) override;
    bool put(int mediaIndex, const StreamRuv::CMediaFrame& frame) override;
    int getMediaNumFromSdp(const char* sdp, mediaInfo& info) override;

private:
    ~CUdpStreamSender() override = default;
    bool sendFrame(int mediaIndex, StreamRuv::CMediaFrame& packet);

    Memory::TSharedPtr<StreamRuv::CStreamParser> m_parser[8];
    ChannelPtr m_channel;
    int m_packet_type;
};

IUdpStreamSender* create_udpstreamsender(int packetType);

} // namespace StreamApp
} // namespace Velkor

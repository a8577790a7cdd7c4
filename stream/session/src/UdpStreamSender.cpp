#include "StreamRuv/UdpStreamSender.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpParser.h"
#include "StreamRuv/StreamDebugPoint.h"
#include "StreamRuv/TransportChannel.h"

#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {

struct ChannelDestroyer {
    void operator()(CTransportChannelIndepent* channel) const { channel->destroy(); }
};

int videoEncoding(const char* name)
{
    if (::strcasecmp(name, "H264") == 0)
        return 1;
    if (::strcasecmp(name, "MPEG4") == 0 || ::strcasecmp(name, "MP4V-ES") == 0)
        return 2;
    if (::strcasecmp(name, "JPEG") == 0)
        return 3;
    if (::strcasecmp(name, "MP2T") == 0)
        return 4;
    SRLOG(SRLOG_ERR, "Not Support Video ForMat:%s\n", name);
    return 0;
}

} // namespace

IUdpStreamSender* create_udpstreamsender(int packetType) { return new CUdpStreamSender(packetType); }

CUdpStreamSender::CUdpStreamSender(int packetType)
    : m_channel(CTransportChannelIndepent::create(CTransportChannelIndepent::workModeSendRecv), ChannelDestroyer()),
      m_packet_type(packetType)
{
}

CUdpStreamSender::CUdpStreamSender(const ChannelPtr& channel, int packetType)
    : m_channel(channel), m_packet_type(packetType)
{
}

void CUdpStreamSender::destroy()
{
    SRLOG(SRLOG_INFO, "CUdpStreamSender::destroy(). \n");
    delete this;
}

bool CUdpStreamSender::attach(int fd, int mediaIndex, const char* remoteIp, int remotePort, bool releaseSock)
{
    if (mediaIndex > 8 || remoteIp == nullptr || fd < 0 || mediaIndex < 0 || remotePort < 0)
        return false;
    if (m_channel.get() == nullptr) {
        SRLOG(SRLOG_ERR, "CUdpStreamSender::Attach >>> create failed. \n");
        return false;
    }
    if (m_channel->addDataChannel(fd, mediaIndex, remoteIp, remotePort, releaseSock) != 0)
        SRLOG(SRLOG_WARN, "m_transport_channel_ind addDataChannel faild. \n");
    return true;
}

bool CUdpStreamSender::detach(int mediaIndex)
{
    if (m_channel.get() == nullptr)
        return false;
    SRLOG(SRLOG_INFO, "CUdpStreamSender::detach ,mediaindex[%d]\n", mediaIndex);
    // The caller learns whether there was a destination to remove.
    return m_channel->removeDataChannel(mediaIndex) == 0;
}

int CUdpStreamSender::getMediaNumFromSdp(const char* sdp, mediaInfo& info)
{
    CSdpParser parser;
    if (sdp == nullptr || parser.attach(sdp) < 0) {
        SRLOG(SRLOG_ERR, "sdp invalid !\n %s \n", sdp != nullptr ? sdp : "");
        return -1;
    }
    const int total = parser.getMediaTotal();
    if (total <= 0) {
        SRLOG(SRLOG_ERR, "meidaNum invalid!\n");
        return -1;
    }
    if (m_packet_type != 2) {
        SRLOG(SRLOG_ERR, "not support this type: %d\n", m_packet_type);
        return 0;
    }
    for (int i = 0; i < total && i < 8; ++i) {
        char name[16] = {0};
        parser.getPayloadName(i, name, sizeof(name));
        int encoding = 0, index = 0;
        switch (parser.getMediaTypeByIndex(i)) {
        case 3:
            encoding = 6;
            index = 4;
            break;
        case 1:
            encoding = videoEncoding(name);
            index = 0;
            break;
        case 0:
            if (::strcasecmp(name, "MPEG4-GENERIC") == 0) {
                encoding = 14;
            } else {
                SRLOG(SRLOG_WARN, "Not Support Audio ForMat:%s\n", name);
                encoding = 11;
            }
            index = 1;
            break;
        default:
            SRLOG(SRLOG_ERR, "unknown media type of media %d\n", i);
            return -1;
        }
        info.enableinfo[i].mediaIndex = index;
        SRLOG(SRLOG_INFO, "meidaNum :%d, info.enableinfo[%d].mediaIndex:%d!\n", total, i, index);
        TRtpSendParam rtp;  // random sequence, timestamp and SSRC
        rtp.enc_type = encoding;
        rtp.pt = uint8_t(parser.getPayloadType(i));
        rtp.clock = uint32_t(parser.getSampleRate(i));
        if (m_parser[index].get() == nullptr) {
            m_parser[index] = CStreamParser::Create(StreamType_Frame_Auto, StreamType_RTP);
            if (m_parser[index].get() == nullptr) {
                SRLOG(SRLOG_ERR, "transformat QX create streamparser failed!\n");
                return -1;
            }
        }
        TSendHeadParam head;
        head.head_enable = 1;
        head.magic = '$';
        head.channel = uint8_t(index);
        head.pack_all = 1;
        head.pack_size = 1500;
        m_parser[index]->SetParam(rtp);
        m_parser[index]->SetParam(head);
    }
    return total;
}

bool CUdpStreamSender::sendFrame(int mediaIndex, CMediaFrame& packet)
{
    if (!packet.valid()) {
        SRLOG(SRLOG_ERR, "frame.valid() == NULL .\n");
        return false;
    }
    if (m_channel.get() == nullptr) {
        SRLOG(SRLOG_ERR, "m_transport_channel_ind is null . media index=%d \n", mediaIndex);
        return false;
    }
    if (m_channel->sendMedia(packet, mediaIndex, 1) < 0) {
        SRLOG(SRLOG_ERR, "send media data failed, media index=%d \n", mediaIndex);
        return false;
    }
    if (gStreamDebugPoint.names("Src/Transport/QuickMulticast/UdpStreamSender", "send_frame"))
        SRLOG(SRLOG_INFO, "channel=%d, aframe type=%c, size=%d, pts=%llu, sequence=%d \n", mediaIndex,
              packet.getType(), int(packet.size()), packet.getPts(), packet.getSequence());
    return true;
}

bool CUdpStreamSender::put(int mediaIndex, const CMediaFrame& frame)
{
    if (mediaIndex < 0 || mediaIndex > 7 || !frame.valid()) {
        SRLOG(SRLOG_ERR, "Mediaframe put parameter is bad, igored. mediaIndex :[%d]\n", mediaIndex);
        return false;
    }
    CStreamParser* parser = m_parser[mediaIndex].get();
    if (parser == nullptr) {
        SRLOG(SRLOG_WARN, "media index %d has no stream parser create. \n", mediaIndex);
        return false;
    }
    CMediaFrame input = frame;
    const int r = parser->Input(input);
    if (r != CStreamParser::resultReady) {
        parser->Clean();
        SRLOG(SRLOG_ERR, "MediaFrame Input fail, ret:%d, frame_type() = %c \n", r, frame.getType());
        return false;
    }
    CMediaFrame packet = parser->Output();
    if (!packet.valid()) {
        parser->Clean();
        return false;
    }
    packet.setType(frame.getType());
    packet.setLevel(frame.getLevel() & 0xFF);
    packet.setPts(frame.getPts());
    return sendFrame(mediaIndex, packet);
}

} // namespace StreamApp
} // namespace Velkor

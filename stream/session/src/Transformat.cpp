#include "StreamRuv/Transformat.h"

#include "Component/ComPtr.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpParser.h"
#include "TransformatKinds.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Velkor {
namespace StreamRuv {

CTransformat* CTransformat::create(int srcType, int dstType)
{
    switch (srcType) {
    case PacketType_QX: return new CTransformatQX(dstType);
    case PacketType_QXInterleave: return new CTransformatQXInterleave(dstType);
    case PacketType_RTP:
    case PacketType_RtpQX: return new CTransformatRtpRaw(dstType, srcType);
    default:
        SRLOG(SRLOG_ERR, "undefined src type: %d\n", srcType);
        return nullptr;
    }
}

CTransformat::CTransformat()
{
    for (TrackInfo& t : m_track) {
        t.ssrc = random_u32();
        t.trackId = -1;
    }
}

int CTransformat::create_stream_parser(int track, int srcStreamType, int dstStreamType)
{
    if (m_stream_parser[track].get() != nullptr) {
        SRLOG_OBJ(SRLOG_WARN, "stream parser for mediaIndex %d not null \n", track);
        return 0;
    }
    m_stream_parser[track] = CStreamParser::Create(srcStreamType, dstStreamType);
    if (m_stream_parser[track].get() == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "transformat QX create streamparser failed!\n");
        return -1;
    }
    return 0;
}

int CTransformat::mediaTrack(const CSdpParser& sdp, int media, int selector, bool sending)
{
    // sendrecv 0, sendonly 1, recvonly 2.
    const int attr = sdp.getSendRecvAttr(media);
    int track = kSkipMedia;
    if (selector == 1 && (sending ? attr == 1 : attr != 1))
        track = media;
    else if (selector == 0 && attr == (sending ? 2 : 1))
        track = sdp.getTrackIdByURL(sdp.getMediaURLByIndex(media));
    if (track != kSkipMedia && !validTrack(track)) {
        SRLOG_OBJ(SRLOG_ERR, "track id error! trackid=%d \n", track);
        return -1;
    }
    return track;
}

int CTransformat::putPacket(int track, CMediaFrame& frame)
{
    if (!frame.valid()) {
        SRLOG_OBJ(SRLOG_ERR, "Mediaframe is NULL, igored\n");
        return -1;
    }
    if (!validTrack(track)) {
        SRLOG_OBJ(SRLOG_ERR, "media index [%d] out of range\n", track);
        return -1;
    }
    const int index = parserIndex(track);
    CMediaFrame input = frame;
    if (m_adapter.get() != nullptr && m_dst_packet_type == PacketType_RtpQX) {
        const int adapterTrack = m_track[track].channel / 2;
        const int r = m_adapter->put(adapterTrack, input);
        if (r == 1) {
            if (m_adapter->get(adapterTrack, m_scratch) == -1) {
                SRLOG_OBJ(SRLOG_ERR, "get encrypted data failed for trackId[%d]\n", track);
                return -1;
            }
            input = m_scratch;
        } else if (r != 0 && r != -1) {
            SRLOG_OBJ(SRLOG_ERR, "decode ret = %d for index = %d\n", r, adapterTrack);
        }
    }
    CStreamParser* parser = m_stream_parser[index].get();
    if (parser == nullptr) {
        SRLOG_OBJ(SRLOG_WARN, "media index %d no stream parser create. \n", index);
        return 0;
    }
    const int r = parser->Input(input);
    if (r == CStreamParser::resultReady)
        return 1;
    if (r == CStreamParser::resultMore)
        return 0;
    parser->Clean();
    if (++m_input_failures == 0)
        SRLOG_OBJ(SRLOG_ERR, "MediaFrame Input fail, ret:%d, frame_type = %c .\n", r, frame.getType());
    return -1;
}

int CTransformat::getPacket(int track, CMediaFrame& out)
{
    const int index = validTrack(track) ? parserIndex(track) : -1;
    CStreamParser* parser = index >= 0 ? m_stream_parser[index].get() : nullptr;
    if (parser == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "m_stream_parser for index = %d invalid\n", index);
        return -1;
    }
    CMediaFrame packet = parser->Output();
    if (!packet.valid())
        return -1;
    if (m_adapter.get() == nullptr || m_dst_packet_type != PacketType_QX) {
        out = packet;
        return 0;
    }
    const int r = m_adapter->put(track, packet);
    if (r == 1) {
        if (m_adapter->get(track, out) == -1) {
            SRLOG_OBJ(SRLOG_ERR, "get unencrpt data failed for mediaIndex[%d]\n", track);
            out = CMediaFrame();
            return -1;
        }
    } else if (r != 0 && r != -1) {
        SRLOG_OBJ(SRLOG_ERR, "decode ret = %d for index = %d\n", r, track);
    }
    return 0;
}

int CTransformat::getTrackInfo(int track, TrackInfo& info)
{
    if (!validTrack(track))
        return -1;
    info = m_track[track];
    return 0;
}

int CTransformat::setTrack2Channel(int track, unsigned char channel)
{
    if (!validTrack(track)) {
        SRLOG_OBJ(SRLOG_ERR, "invalid trackId:%d\n", track);
        return -1;
    }
    if (m_track[track].trackId == -1) {
        m_track[track].trackId = track;
        m_track[track].channel = channel;
    }
    return 0;
}

int CTransformat::setOption(const char* name, void* value, int len)
{
    if (name == nullptr || value == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "invalid parameter\n");
        return -1;
    }
    const bool isInt = len >= int(sizeof(int));
    if (std::strcmp(name, "PKTSIZE") == 0 && isInt && *static_cast<int*>(value) >= 1)
        m_pkt_size = *static_cast<int*>(value);
    else if (std::strcmp(name, "setOptimizingForSumVerify") == 0 && isInt)
        m_sum_verify = *static_cast<int*>(value);
    else
        SRLOG_OBJ(SRLOG_WARN, "unrecognized option, type=%s\n", name);
    return 0;
}

int CTransformat::setMediaAdapter(MediaAdapterPtr adapter)
{
    if (m_adapter.get() != nullptr)
        SRLOG_OBJ(SRLOG_WARN, "media adapter existed \n");
    m_adapter = adapter;
    return 0;
}

namespace {

CStreamParseCreaterFactory& parseCreaterFactory()
{
    static CStreamParseCreaterFactory instance;
    return instance;
}

void unregisterParseCreaterAtExit() { parseCreaterFactory().unregisterFactory(IStreamParseCreater::IFactory::iid()); }

} // namespace

Infra::CVersion CStreamParseCreater::getVersion()
{
    return Infra::CVersion("IStreamRuvStreamParseCreater", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

ITransformat* createInnerTransformat(int src, int dst)
{
    Component::IClient* client = nullptr;
    IStreamParseCreater::IFactory* factory = Component::Detail::findFactory<IStreamParseCreater>(
        Component::ClassID::local, Component::ServerInfo::none, client);
    IStreamParseCreater* creater = factory != nullptr ? factory->create() : nullptr;
    if (creater == nullptr) {
        SRLOG(SRLOG_ERR, "<srcPacketType:%d, dstPacketType:%d> createComponentObject<IStreamParseCreater>  failed!\n", src,
              dst);
        return nullptr;
    }
    ITransformat* t = creater->create(src, dst);
    creater->release();
    return t;
}

void initStreamRuvParseCreaterComponent()
{
    SRLOG(SRLOG_INFO, "[StreamAppComponent] initStreamRuvParseCreaterComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        parseCreaterFactory().registerFactory(IStreamParseCreater::IFactory::iid());
        std::atexit(&unregisterParseCreaterAtExit);
    });
}

} // namespace StreamRuv
} // namespace Velkor

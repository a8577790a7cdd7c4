/*
 * Turns QX frames into RTP, TS over RTP or plain TS by means of stream parsers set up from an SDP.
 * setParameter() must succeed first, since it creates the parsers: one per media track for the RTP
 * kinds, a single one at index 0 for TS. getPacket() keeps the octet and packet counts in m_track,
 * getTrackInfo() reads the current time and sequence back from the parser, and setTrackInfo()
 * pushes the stored RTP parameters into it. The interleaved class differs in its source type, its
 * logging and a filter in front of putPacket().
 */
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpHelper.h"
#include "StreamRuv/SdpParser.h"
#include "TransformatKinds.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

// The unnamed bool serves to pick this overload and is not read. Time and sequence of a track
// start from the same random value.
CTransformatQX::CTransformatQX(int dst, bool)
{
    m_dst_packet_type = dst;
    m_src_packet_type = PacketType_QX;
    for (TrackInfo& t : m_track) {
        const unsigned short base = random_s16();
        t.rtpTime = base;
        t.seq = base;
    }
}

CTransformatQX::CTransformatQX(int dst) : CTransformatQX(dst, true)
{
    SRLOG_OBJ(SRLOG_DEBUG, "create CTransformatQX, dstPktType=%d\n", dst);
}

CTransformatQX::~CTransformatQX()
{
    SRLOG_OBJ(SRLOG_INFO, "destroy CTransformatQX, dstPktType=%d\n", m_dst_packet_type);
}

TSendHeadParam CTransformatQX::headParam(int track) const
{
    // The header is the RTSP interleaved framing: '$', the channel, then a 16-bit length. The
    // channel is the one stored for the track, which need not equal the track index.
    TSendHeadParam head;
    head.head_enable = 1;
    head.magic = '$';
    head.channel = uint8_t(m_track[track].channel);
    head.pack_all = 1;
    head.pack_size = uint32_t(m_pkt_size);
    return head;
}

int CTransformatQX::setParameter(const TransformatParameter& param)
{
    SRLOG_OBJ(SRLOG_DEBUG, "CTransformatQX::setParameter, init state is %d \n", int(m_init));
    CSdpParser sdp;
    if (sdp.attach(param.sdp) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "attach sdp failed, sdp len=%u\n", unsigned(std::strlen(param.sdp)));
        return -1;
    }
    CSdpHelper helper(&sdp);
    const int total = sdp.getMediaTotal();
    if (total <= 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransformatQX getMediaTotal is 0 \n");
        return -1;
    }
    SRLOG_OBJ(SRLOG_DEBUG, "CTransformatQX getMediaTotal is %d \n", total);
    TTsSendParam tsParam;
    for (int i = 0; i < total; ++i) {
        const int track = mediaTrack(sdp, i, param.type, true);
        // Tested before the negative check, so that a skipped media does not fail the whole call.
        if (track == kSkipMedia)
            continue;
        if (track < 0)
            return -1;
        int kind = -1;
        unsigned char code = 0;
        const int enc = helper.getEncSubType(i, kind, &code);
        // Refilled on later calls too, but handed to the parser below just when that is created;
        // after that the values wait in m_rtp_param for setTrackInfo().
        TRtpSendParam& rtp = m_rtp_param[track];
        rtp.enc_type = enc;
        // 33 is the static RTP payload type for MPEG transport streams; the other kinds take
        // theirs from the SDP.
        rtp.pt = uint8_t(m_dst_packet_type == PacketType_TsOverRtp ? 33 : helper.getPayloadType(i));
        rtp.seq = m_track[track].seq;
        rtp.timestamp = m_track[track].rtpTime;
        rtp.ssrc = m_track[track].ssrc;
        rtp.clock = uint32_t(helper.getSample(i));
        rtp.ext_flags = m_dst_packet_type == PacketType_RtpQX ? 2 : 0;
        rtp.ext_data = nullptr;
        SRLOG_OBJ(SRLOG_DEBUG, "CTransformatQX m_dst_packet_type is %d \n", m_dst_packet_type);
        // For plain TS one muxer serves the whole stream, so the types are gathered over the loop;
        // if the SDP has two videos, the last one counts.
        if (kind == 1)
            tsParam.video_type = enc;
        else if (kind == 0)
            tsParam.audio_type = enc;
        if (!sendsRtp())
            continue;
        TSendHeadParam head = headParam(track);
        // After the first successful setup the parser stays, and with it its running sequence and
        // timestamp. Just the header is renewed, for instance after a channel change.
        if (m_init) {
            if (m_stream_parser[track].get() == nullptr)
                SRLOG_OBJ(SRLOG_ERR, "invalid stream paraser for trackid = %d\n", track);
            else
                m_stream_parser[track]->SetParam(head);
            continue;
        }
        SRLOG_OBJ(SRLOG_INFO, "CTransformatQX create_stream_parser for mediaIndex %d \n", track);
        const int dstStream = m_dst_packet_type == PacketType_TsOverRtp ? StreamType_Ts_Over_Rtp : StreamType_RTP;
        if (create_stream_parser(track, StreamType_Frame_Auto, dstStream) < 0) {
            SRLOG_OBJ(SRLOG_ERR,
                      "create_stream_parser for mediaIndex %d ,StreamType_Frame_Auto --> StreamType_RTP failed. \n",
                      track);
            return -1;
        }
        m_stream_parser[track]->SetParam(rtp);
        m_stream_parser[track]->SetParam(head);
        m_track[track].octets = 0;
        m_track[track].packets = 0;
        if (m_dst_packet_type == PacketType_TsOverRtp) {
            // Each track's TS carries only its own stream.
            TTsSendParam own;
            // -1 marks the kind that this track does not carry.
            own.video_type = kind == 1 ? enc : -1;
            own.audio_type = kind == 0 ? enc : -1;
            SRLOG_OBJ(SRLOG_INFO, "ts over rtp : ts param (video type:%d, audio type:%d)\n", own.video_type,
                      own.audio_type);
            m_stream_parser[track]->SetParam(own);
        }
    }
    if (sendsRtp()) {
        // Set at the end, so that a first setup failing half-way runs again in full on the next
        // call.
        m_init = true;
        return 0;
    }
    if (m_dst_packet_type != PacketType_TS) {
        SRLOG_OBJ(SRLOG_ERR, "QX transformat do not support type: %d\n", m_dst_packet_type);
        return -1;
    }
    SRLOG_OBJ(SRLOG_DEBUG, "ts param (video type:%d, audio type:%d)\n", tsParam.video_type, tsParam.audio_type);
    if (create_stream_parser(0, StreamType_Frame_Auto, StreamType_TS) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "create ts muxer failed\n");
        return -1;
    }
    // Transport packets travel without an interleave header.
    TSendHeadParam head = headParam(0);
    head.head_enable = 0;
    m_stream_parser[0]->SetParam(tsParam);
    m_stream_parser[0]->SetParam(head);
    m_init = true;
    return 0;
}

int CTransformatQX::getPacket(int track, CMediaFrame& out)
{
    const int r = CTransformat::getPacket(track, out);
    if (r == 0 && sendsRtp() && out.valid()) {
        m_track[track].octets += out.size();
        // Rounds up to whole packets, as one output frame can hold several: with a packet size of
        // 1000, 2500 bytes count as (2500 + 999) / 1000 = 3. The count is derived from the size,
        // not from the packets themselves.
        m_track[track].packets += (out.size() + unsigned(m_pkt_size) - 1) / unsigned(m_pkt_size);
    }
    return r;
}

int CTransformatQX::getTrackInfo(int track, TrackInfo& info)
{
    if (!validTrack(track)) {
        SRLOG_OBJ(SRLOG_ERR, "invalid trackId:%d\n", track);
        return -1;
    }
    if (sendsRtp()) {
        // Sequence and timestamp advance inside the parser, so m_track is refreshed before it is
        // copied out. Without a parser yet, the random starting values are reported.
        if (m_stream_parser[track].get() != nullptr) {
            TRtpSendParam current;
            m_stream_parser[track]->GetParam(current);
            m_track[track].rtpTime = current.timestamp;
            m_track[track].seq = current.seq;
        } else {
            m_track[track].trackId = track;
        }
    }
    info = m_track[track];
    return 0;
}

int CTransformatQX::setTrackInfo(int track)
{
    if (!validTrack(track))
        return -1;
    // Gives the parser the values last stored by setParameter(), which took them from m_track.
    // Without a parser the call succeeds and does nothing.
    if (sendsRtp() && m_stream_parser[track].get() != nullptr)
        m_stream_parser[track]->SetParam(m_rtp_param[track]);
    return 0;
}

CTransformatQXInterleave::CTransformatQXInterleave(int dst) : CTransformatQX(dst, true)
{
    m_src_packet_type = PacketType_QXInterleave;
    SRLOG_OBJ(SRLOG_INFO, "create CTransformatQXInterleave, dstPktType=%d\n", dst);
}

CTransformatQXInterleave::~CTransformatQXInterleave()
{
    // The base destructor logs its line after this one; just construction has a quiet form.
    SRLOG_OBJ(SRLOG_INFO, "destroy CTransformatQXInterleave, dstPktType=%d\n", m_dst_packet_type);
}

int CTransformatQXInterleave::putPacket(int track, CMediaFrame& frame)
{
    if (!frame.valid())
        return -1;
    // Six-byte frames are the interleaved form's own markers, not media.
    if (frame.size() == 6)
        return 0;
    return CTransformatQX::putPacket(track, frame);
}

} // namespace StreamRuv
} // namespace Velkor

/*
 * Rebuilds QX frames from received RTP. setParameter() reads the SDP and sets up one parser per
 * media track with the codec details that the frames need, and getTrackInfo() reports reception
 * figures from that parser. The setup takes effect once: m_configured makes later calls return 0
 * without looking at the new SDP. Putting and getting packets is left to the base class.
 */
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/RtpPayload.h"
#include "StreamRuv/SdpHelper.h"
#include "StreamRuv/SdpParser.h"
#include "TransformatKinds.h"

#include <cstring>
#include <vector>

namespace Velkor {
namespace StreamRuv {

namespace {

// The sampling-frequency code of a rate in the audio rate table (0: none).
uint8_t rateCode(int rate)
{
    // The index in the table is the code. Entries 1 to 13 are searched and the first match wins,
    // so 0 stays free to mean an unknown rate.
    for (int i = 1; i < 14; ++i)
        if (velkor_audio_rate_table[i] == rate)
            return uint8_t(i);
    return 0;
}

} // namespace

CTransformatRtpRaw::CTransformatRtpRaw(int dst, int src)
{
    m_dst_packet_type = dst;
    m_src_packet_type = src;
    SRLOG_OBJ(SRLOG_INFO, "create CTransformatRtpRaw, dstPktType=%d\n", dst);
}

CTransformatRtpRaw::~CTransformatRtpRaw()
{
    SRLOG_OBJ(SRLOG_INFO, "destroy CTransformatRtpRaw, dstPktType=%d\n", m_dst_packet_type);
}

int CTransformatRtpRaw::setParameter(const TransformatParameter& param)
{
    if (m_configured)
        return 0;
    if (m_dst_packet_type != PacketType_QX) {
        SRLOG_OBJ(SRLOG_ERR, "RtpRaw transformat do not support type: %d\n", m_dst_packet_type);
        return -1;
    }
    CSdpParser sdp;
    if (sdp.attach(param.sdp) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "attach sdp failed, sdp len=%u\n", unsigned(std::strlen(param.sdp)));
        return -1;
    }
    CSdpHelper helper(&sdp);
    const int total = sdp.getMediaTotal();
    // Tone and frequency code of every audio media, in order.
    std::vector<int> audioMedia;
    // Collects media indexes. The position in this list later becomes the audio channel number:
    // with video at 0 and audio at 1 and 2, the list is {1, 2} and media 2 gets audio channel 1.
    for (int i = 0; i < total; ++i)
        if (sdp.getMediaTypeByIndex(i) == 0)
            audioMedia.push_back(i);
    for (int i = 0; i < total; ++i) {
        const int track = mediaTrack(sdp, i, param.type, false);
        if (track == kSkipMedia)
            continue;
        if (track < 0)
            return -1;
        if (create_stream_parser(track, StreamType_RTP, StreamType_Private_Frame) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "create_stream_parser failed, srcType %d dstType %d \n", 1, 6);
            return -1;
        }
        int kind = -1;
        unsigned char code = 0;
        TFrameConfig config;
        config.enc_type = helper.getEncSubType(i, kind, &code);
        // For RtpQX input the SDP's encoding is replaced by one fixed code for audio and another
        // for the rest, while payload type and channel still come from the SDP and the track.
        if (m_src_packet_type == PacketType_RtpQX)
            config.enc_type = kind == 0 ? 15 : 9;
        config.pt = uint8_t(helper.getPayloadType(i));
        config.channel = uint8_t(m_track[track].channel);
        config.qx_type = code;
        // Declared outside the branches that fill it, so that what the parse helpers write here is
        // still alive when SetParam() runs at the end of the round.
        unsigned char codecConfig[1024];
        if (kind == 1) {
            config.frame_rate = 25;
            config.clock = uint32_t(helper.getSample(i));
            // Asked again because config.enc_type may have been replaced above, and the choice of
            // parameter sets depends on the encoding in the SDP.
            const int enc = helper.getEncSubType(i, kind, &code);
            if (enc == 1 || enc == 8) {
                TH264SpsInfo sets = {};
                // SPS and PPS are taken over as a pair; with one missing, both keep their defaults
                // and the parser is configured without them.
                if (helper.parseH264Sdp(codecConfig, sizeof(codecConfig), sets) > 0 && sets.sps && sets.pps) {
                    config.sps = sets.sps;
                    config.sps_len = sets.spsLen;
                    config.pps = sets.pps;
                    config.pps_len = sets.ppsLen;
                }
            } else if (enc == 2) {
                TMpeg4VosInfo vos = {};
                if (helper.parseMpeg4Sdp(codecConfig, sizeof(codecConfig), vos) > 0) {
                    config.sps = vos.config;
                    config.sps_len = uint16_t(vos.configLen);
                }
            }
        } else if (kind == 0) {
            config.audio_total_num = uint8_t(audioMedia.size());
            // A tone and rate pair is stored for at most three audio media, and the entry matching
            // the current media fixes audio_channel. An audio track's parser thus learns about the
            // other audio channels as well as its own.
            for (size_t n = 0; n < audioMedia.size() && n < 3; ++n) {
                uint8_t* pair = config.audioPair(int(n));
                pair[0] = uint8_t(helper.getRtpmapAudioToneNum(audioMedia[n]));
                pair[1] = rateCode(helper.getSample(audioMedia[n]));
                if (audioMedia[n] == i)
                    config.audio_channel = uint8_t(n);
            }
            // One audio media, announced as the second stream of a frame
            // stream: two audio channels, this one the second.
            if (audioMedia.size() == 1 && param.type == 1 && sdp.getPacketType() == 0 && track == 2) {
                config.audio_total_num = 2;
                config.audio_channel = 1;
                uint8_t* second = config.audioPair(1);
                // The second channel repeats the first pair, since the SDP describes one audio
                // media alone.
                second[0] = config.audio[0];
                second[1] = config.audio[1];
                SRLOG_OBJ(SRLOG_INFO, "set audio.audio_total_num = 2,audio.audio_channel=1\n");
            }
        } else {
            SRLOG_OBJ(SRLOG_INFO, "enc type:%d\n", config.enc_type);
        }
        config.drop_on_loss = 1;
        config.optimizing_flag = m_sum_verify;
        m_stream_parser[track]->SetParam(config);
    }
    // Reached when no media failed. After an earlier error return the flag is still false, and the
    // next call starts over.
    m_configured = true;
    return 0;
}

int CTransformatRtpRaw::getTrackInfo(int track, TrackInfo& info)
{
    if (!validTrack(track)) {
        SRLOG_OBJ(SRLOG_ERR, "invalid trackId:%d\n", track);
        return -1;
    }
    // Without a parser, or with another output type, the last stored values go out as they are.
    if (m_dst_packet_type == PacketType_QX && m_stream_parser[track].get() != nullptr) {
        TStreamStatis statis;
        m_stream_parser[track]->GetStatis(statis);
        // Receivers want some SSRC and sequence even before the first packet.
        const uint32_t placeholder = 4660u + uint32_t(track & 0x7C3);
        // A zero from the parser counts as unknown and gives way to the placeholder, which is 4660
        // + 2 = 4662 for track 2. The loss counts are copied unchanged.
        m_track[track].ssrc = statis.ssrc != 0 ? statis.ssrc : placeholder;
        m_track[track].statis1 = statis.lost;
        m_track[track].statis2 = statis.lost_total;
        m_track[track].seq = uint16_t(statis.last_seq != 0 ? statis.last_seq : placeholder);
    }
    info = m_track[track];
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor

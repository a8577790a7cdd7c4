#pragma once
// Reassembles the RTP packets of one media stream, one packet per call, into
// elementary-stream frames: checks payload type, SSRC and sequence numbers,
// reports losses and SSRC changes, decides where a frame ends and rewrites the
// collected packets with the stream's depacketiser. Packets are not copied
// while a frame is collected: the caller keeps them alive until it was read.

#include "StreamRuv/RtpPayload.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

class CTs2Frame;

class IRtpNotify {
public:
    virtual ~IRtpNotify() {}
    virtual void ssrc_changes(unsigned from, unsigned to) = 0;
    virtual void seq_disorder(unsigned short last_seq, unsigned short seq) = 0;
    virtual void pt_another(unsigned char expected, unsigned char got) = 0;
};

class CRtp2Frame {
public:
    enum PutResult { putError = -1, putTaken = 0, putFrame = 1, putFrameBefore = 2, putParamsOnly = 3 };

    CRtp2Frame();
    ~CRtp2Frame();
    CRtp2Frame(const CRtp2Frame&) = delete;
    CRtp2Frame& operator=(const CRtp2Frame&) = delete;

    int SetRtpParams(int enc_type, unsigned char pt, int sample_rate, int channels, unsigned clock);
    int SetH264SpsPps(const unsigned char* sps, int sps_len, const unsigned char* pps, int pps_len);
    int SetMpeg4Vos(const unsigned char* vos, int len);
    void SetNotify(IRtpNotify* notify) { m_notify = notify; }

    int PutPacket(unsigned char* buf, int len);
    void Clean();

    int GetFrameLen() const;
    int GetFrame(unsigned char* dst) const;
    unsigned long long GetFramePts() const;

    unsigned long long GetFrameUtc() const { return m_frame_utc; }
    int GetFrameType() const;
    int GetVideoWidth() const;
    int GetVideoHeight() const;
    int GetCodec();
    int GetVideoEncType() const;
    int GetAssistSubType() const { return m_assist_sub_type; }
    int GetAudioLayer() const { return m_audio_layer; }
    int GetAudioTone() const { return m_audio_tone; }
    int GetAudioFreq() const { return m_audio_freq; }
    void GetStatisInfo(unsigned& total, unsigned& period);
    unsigned GetSSRC() const { return m_last_ssrc; }
    unsigned short GetLastSeq() const { return m_last_seq; }

    bool drop_on_loss = false;

private:
    bool isAudio() const { return m_enc_type > 10; }
    int makeFrame();
    bool append(const unsigned char* buf, int len);
    void discardPartial();
    void countLoss(uint16_t seq);
    void logMakeError(const char* text, int ret);
    int putTransportPackets(const unsigned char* payload, int len, bool endOfFrame, int from);
    int transportResult(int fed, int payloadLen, uint16_t seq, bool marker);

    // A payload may end one transport-stream frame and start the next: the
    // packet is then reported as not taken (result 2), and when it is given
    // again the TS reader goes on from the transport packet that starts the
    // next frame.
    int m_ts_resume = -1;
    uint16_t m_ts_resume_seq = 0;

    int m_enc_type = 0;
    unsigned char m_pt = 0;
    unsigned m_sample_rate = 8000;
    unsigned m_channels = 1;
    RtpPackNode m_list;
    RtpPackNode* m_cur;
    int m_count = 0;
    // Milliseconds since the first packet; before it (a picture shown
    // earlier than the first one sent) it wraps below zero.
    unsigned long long m_frame_pts = 0;
    // RTP clock ticks since the first packet.
    int64_t m_ticks = 0;
    unsigned long long m_frame_utc = 0;
    uint32_t m_last_ts = 0;
    uint32_t m_last_ssrc = 0;
    uint16_t m_last_seq = 0;
    unsigned long long m_rtp_count = 0;
    RtpFrameParam m_frame_param;
    uint8_t m_audio_layer = 0;
    uint8_t m_audio_freq = 0;
    uint16_t m_audio_tone = 0;
    IRtpNotify* m_notify = nullptr;
    bool m_lost = false;
    CTs2Frame* m_ts = nullptr;
    signed char m_assist_sub_type = -1;
    uint32_t m_lost_total = 0;
    uint32_t m_lost_period = 0;
    bool m_pt_decided = false;
    bool m_pt_shares_seq = false;
    bool m_other_pt_seen = false;
    uint32_t m_other_pt_seq = 0;
    uint32_t m_clock = 90000;
    uint8_t m_err_count = 0;
};

} // namespace StreamRuv
} // namespace Velkor

#pragma once
// The media adapter of a replay session (a URL with a token): recorded QXAV
// frames become RTP packets ready for interleaved sending, each with the
// replay header extension 0xABAC (NTP time of the frame, clean-point, end
// and discontinuity bits, and the low byte of the PLAY request's CSeq).
// Packets that are not QXAV frames (RTCP) pass unchanged.

#include "StreamRuv/MediaAdapter.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/TransformatParameter.h"

#include <map>
#include <string>

namespace Velkor {
namespace StreamRuv {

class COnvifFilePlaybackMediaAdapterParameter : public IMediaAdapterParameter {
public:
    COnvifFilePlaybackMediaAdapterParameter() = default;
    COnvifFilePlaybackMediaAdapterParameter(const TransformatParameter& description, int cseq, int endFlag, int timeZone)
        : m_description(description), m_rtsp_play_seq(cseq), m_end_flag(endFlag), m_time_zone(timeZone)
    {
    }

    TransformatParameter m_description;
    int m_rtsp_play_seq = -1;
    int m_end_flag = -1;  // 0 or 1 becomes the E bit; other values leave it
    int m_time_zone = -1; // index into the time-zone table; negative: GMT+08:00
};

class COnvifFilePlaybackMediaAdapter : public IMediaAdapter {
public:
    enum { kTracks = 8, kExtensionSize = 16 };

    COnvifFilePlaybackMediaAdapter();
    ~COnvifFilePlaybackMediaAdapter() override;

    int setParameter(const IMediaAdapterParameter& param) override;
    int put(int mediaIndex, const CMediaFrame& frame) override;
    int get(int mediaIndex, CMediaFrame& frame) override;
    int getParam(int mediaIndex, unsigned short& seq, unsigned& rtpTime, unsigned& ssrc) override;
    void destroy() override;

    // Seconds east of UTC of a time-zone table entry.
    static int zoneOffset(int index);

private:
    Memory::TSharedPtr<CStreamParser> m_parser[kTracks];
    double m_preframe_video_utctime = 0;
    double m_preframe_audio_utctime = 0;
    TRtpSendParam m_rtp[kTracks];
    TSendHeadParam m_head;
    unsigned char m_RtpOnvifExtra[kTracks][kExtensionSize];
    COnvifFilePlaybackMediaAdapterParameter m_param;
    std::map<std::string, int> m_media_names;
    bool m_playing_stream = false;
    bool m_applied = false;
    CMediaFrame m_pending;
};

// The adapter for a replay URL (one with "token="), or null.
IMediaAdapter* create_mediaAdapter(const char* url);

} // namespace StreamRuv
} // namespace Velkor

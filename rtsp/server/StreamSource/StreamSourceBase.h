#pragma once
// The implementation base of every stream source of the server: the video
// and audio encode information learnt from the QXAV headers of the first
// frames, the SDP built from it per codec, the joining of video frames that
// arrive in pieces, the test for a change of encoding, and the process-wide
// stream-dump settings. The concrete sources serialise their calls into it.

#include "StreamApp/FrameInfoParser.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/MediaSessionRecords.h"
#include "StreamRuv/SdpParser.h"
#include "StreamRuv/StreamSource.h"

#include <cstdio>
#include <map>
#include <string>

namespace Velkor {
namespace StreamApp {

// Track numbers of every server SDP.
enum StreamTrack {
    TrackVideo = 0,
    TrackAudio0 = 1,
    TrackAudio1 = 2,
    TrackAssist = 3,
    TrackOnvifMetadata = 4,
    TrackBackAudioChan = 5,
    TrackCount = 8,
};

class CStreamSource {
public:
    struct VideoEncodeInfo {
        int inited = 0;
        QXVideoInfo videoInfo = {};
        std::string keyInfo;  // parameter sets, each after 00 00 00 01
        Memory::CPacket mergePacket;
    };
    enum { kAudioChannels = AudioChannelInfo::kMaxChannels };

    CStreamSource();
    virtual ~CStreamSource();
    CStreamSource(const CStreamSource&) = delete;
    CStreamSource& operator=(const CStreamSource&) = delete;

    void InitSdpHead();
    int init_video_sdp();
    int init_audio_sdp(int track, int entry);
    int init_backchannel_audio_sdp();
    int init_assist_sdp();
    int init_onvifmetadata_sdp();
    int get_mpeg4_fmtp_info(char* buf, int size);
    int get_h264_fmtp_info(char* buf, int size);
    int get_h265_fmtp_info(char* buf, int size);

    int init_video_encode_info(StreamRuv::CMediaFrame& frame);
    int parse_video_key_info(const StreamRuv::CMediaFrame& frame, int encodeType);
    int init_audio_encode_info(StreamRuv::CMediaFrame& frame);
    // The piece's frame information travels as its extra data. 1 a whole
    // frame is in mergePacket, 0 more pieces needed, -1 failure.
    int merge_video_frame(Memory::CPacket& piece);
    // 0 unchanged, 1 changed, 2 the frame carries new-format mark 3.
    virtual int check_format(StreamRuv::CMediaFrame& frame);
    int get_frame_level(const StreamRuv::CMediaFrame& frame);
    int get_audio_channel(const StreamRuv::CMediaFrame& frame);

    static bool makesure_directory_exist(const char* path);
    static bool SetWriteConfig(const char* content, const char* direct);
    static void SetWriteOption(bool option);
    // One consistent reading of the stream-dump settings.
    static void GetWriteSettings(std::string& content, std::string& direct, bool& option);

    // The QXAV magic and the total-length field against the frame size;
    // `what` names the size in the length message.
    static bool checkQxFrame(const unsigned char* data, unsigned size, const char* logPath, const char* what);

protected:
    int m_initFlag = 0;
    VideoEncodeInfo m_videoEncodeInfo;
    bool m_audioInfoReady = false;
    int m_audioChannelNum = 0;
    AudioChannelEntry m_audioChannels[kAudioChannels];
    std::map<int, bool> m_waitAudioChannels;
    StreamRuv::CSdpParser m_sdpParser;
    StreamRuv::StreamEventProc m_sdpProc;
    StreamRuv::StreamDataProc m_frameProc;
    unsigned m_videoPort = 0;
    unsigned m_audioPort = 0;
    FILE* m_writeFile = nullptr;

    void clearAudioChannels();
    // init's first step: an empty callback is refused.
    bool takeEventProc(const StreamRuv::StreamEventProc& proc, const char* logPath);
    // Writes a whole frame to the dump file; a short write turns dumping off.
    void writeDump(const unsigned char* data, unsigned size, const char* logPath);
    void closeDump();
};

} // namespace StreamApp
} // namespace Velkor

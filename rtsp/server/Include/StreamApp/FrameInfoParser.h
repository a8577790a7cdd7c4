#pragma once
// What an SDP needs from the maker's QXAV frames: the audio payload tables,
// the AAC configuration text, the video and audio information of a frame
// header, and the codec parameter sets of a key frame.

// Parameter sets found in a key frame: pointers into the caller's buffer,
// NAL header included, start code not.
struct H264KeyInfo {
    const unsigned char* sps;
    int spsLen;
    const unsigned char* pps;
    int ppsLen;
};

struct H265KeyInfo {
    const unsigned char* sps;
    int spsLen;
    const unsigned char* pps;
    int ppsLen;
    const unsigned char* vps;
    int vpsLen;
};

namespace Velkor {
namespace StreamApp {

// The fixed part of a frame's private header ("QXAV"); its byte 22 gives the
// length of the extensions after it.
const int kFrameHeaderLength = 24;

// The frame types of the private header that carry video ('I', 'P', 'B', 'J'
// and the numbered forms 1 and 2), and those that start a picture group.
inline bool isVideoType(int type) { return type == 1 || type == 2 || type == 'I' || type == 'P' || type == 'B' || type == 'J'; }
inline bool isKeyType(int type) { return type == 1 || type == 'I' || type == 'J'; }

struct QXVideoInfo {
    int width;
    int height;
    int formatByte;
    int encodeType;
    int frameRate;
    bool svc;
    bool layered;
};

struct AudioChannelEntry {
    int audioChannelNO;
    bool enable;
    int encode_type;
    int frequency;
    int soundChannels;
};

struct AudioChannelInfo {
    enum { kMaxChannels = 5 };
    int count;
    AudioChannelEntry channels[kMaxChannels];
};

class CQXAudioHeader {
public:
    // The RTP payload name of a QXAV audio code (null when unknown); rate is
    // only read.
    static const char* getAudioPlayload(int encodeType, unsigned int& rate, int& payloadType);
    static int getAudioEncodeType(const char* name, int& code);
    static int GetAACConfig(char* buf, int size, unsigned int rate, unsigned int channels);
};

class CFrameInfoParser {
public:
    int parseVideoInfo(const unsigned char* frame, int len, QXVideoInfo& info);
    int get_video_encode_type(QXVideoInfo& info);
    int parseAudioInfo(const unsigned char* frame, int len, AudioChannelInfo& info);
    int getH264Specific(const unsigned char* buf, int len, H264KeyInfo& key, bool& svc);
    int getH265Specific(const unsigned char* frame, int len, H265KeyInfo& key);
    int getMpeg4Specific(const unsigned char* buf, int len, int& pos, unsigned int& vosLen);
    int GetSVACSpecific(const unsigned char* buf, int len, H264KeyInfo& key);
};

int check_valid_frame(const unsigned char* frame, int len);

} // namespace StreamApp
} // namespace Velkor


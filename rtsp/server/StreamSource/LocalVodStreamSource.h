#pragma once
// A recording of this device served to one playback session, by file name
// or by channel and time section: the device's recorded-media source
// ("Local.MediaFileStream") opened and measured, its first frames read fast
// to learn the encoding, then every QXAV frame relayed with its track. The
// playback controls go to the recorded-media source.

#include "Component/ComPtr.h"
#include "Stream/IStreamSource.h"
#include "StreamApp/RtspUrlParser.h"
#include "StreamSourceBase.h"

#include <atomic>
#include <climits>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

class CLocalVodStreamSource : public StreamRuv::IVodStreamSource, public CStreamSource {
public:
    static CLocalVodStreamSource* create(const char* content);

    int init(StreamRuv::StreamEventProc proc) override;
    int start(StreamRuv::StreamDataProc proc) override;
    int stop() override;
    int enableOneMedia(int index) override;
    int disableOneMedia(int index) override;
    void destroy() override;
    int getSSRC(unsigned*, int& count) override
    {
        count = 0;
        return 0;
    }
    int pause() override;
    int resume() override;
    int setSpeed(float speed) override;
    int seekByTime(const Infra::CTime& time) override;
    int stepFrame(int count, bool forward) override;
    int getTime(Infra::CTime& time) override;
    int getSpeed(float& speed) override;
    int getFileRange(unsigned long long& duration) override;
    int getFileRange(Infra::CTime& begin, Infra::CTime& end) override;
    int limit(const Infra::CTime&, const Infra::CTime&) override { return 0; }
    int getPacketType() override { return 0; }
    bool newPlay() override { return false; }
    int getFileRange(long long& begin, long long& end) override;
    int getCurPos(long long& position) override;
    int seekByByte(long long position) override;
    int limit(const long long& begin, const long long& end) override;

    int getEncodeFormat(Json::Value& format);
    int state() const { return m_initFlag; }

protected:
    explicit CLocalVodStreamSource(const char* content);
    ~CLocalVodStreamSource() override;

    struct FileInfo {
        long long duration = 0;  // microseconds
        Infra::CTime beginTime, endTime;
        long long beginPos = 0, endPos = LLONG_MAX;
    };

    // Parses a playback source id; the four messages (with the function and
    // line) name a missing id, an unreadable one, another URL type and no
    // playback information.
    static bool readPlayback(const char* content, CRtspUrlParser::PlaybackInfo& info, const char* logPath,
                             const char* const messages[4]);
    int get_data_source();
    int get_file_range();
    int init_encode_info(StreamRuv::CMediaFrame& frame);
    // The ONVIF file source learns and describes its recordings its own way.
    virtual int init_sdp(StreamRuv::CMediaFrame& frame);
    virtual void handle_frame(const Stream::CMediaFrame& frame);
    // Steps every served frame takes: an invalid packet ends the recording
    // (true when it was one), the dump follows its setting, and the reader's
    // end-of-file mark is reported after the frame went out.
    bool endedWith(const Stream::CMediaFrame& packet);
    void dumpFrame(const unsigned char* data, unsigned size);
    void noteFileEnd();
    int mediaIndexOf(StreamRuv::CMediaFrame& frame);
    void sendEvent(int code, bool withSdp);
    Stream::IStreamSource::FrameProc frameHandler() { return Stream::IStreamSource::FrameProc(&CLocalVodStreamSource::handle_frame, this); }

    Component::TComPtr<Stream::IStreamSource> m_streamSource;
    std::string m_content;
    struct {
        int frameLimit = 100;
        int videoFrameLimit = 50;
        int video_count = 0;
        int audio_count = 0;
    } m_initInfo;
    FileInfo m_fileInfo;
    CRtspUrlParser::PlaybackInfo m_playbackInfo;
    int m_videoIndex = TrackCount, m_audioIndex = TrackCount, m_assistIndex = TrackCount;
    std::atomic<bool> m_mediaEnabled[TrackCount];
    int m_lastPacketType = 0;
    int m_getEncStat = 0;
};

} // namespace StreamApp
} // namespace Velkor

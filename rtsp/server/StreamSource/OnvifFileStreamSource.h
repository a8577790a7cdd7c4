#pragma once
// An ONVIF replay by token: the host turns the token into the recording's
// tracks (item 11), the device's recorded-media source opens them, and the
// recording plays like a local one, its SDP tracks marked "x-onvif-track".

#include "LocalVodStreamSource.h"

namespace Velkor {
namespace StreamApp {

class COnvifFileStreamSource : public CLocalVodStreamSource {
public:
    static COnvifFileStreamSource* create(const char* content);

    int init(StreamRuv::StreamEventProc proc) override;
    int start(StreamRuv::StreamDataProc proc) override;
    int stop() override;
    void destroy() override;
    int limit(const Infra::CTime& begin, const Infra::CTime& end) override;
    bool newPlay() override;
    // Recordings by token have no byte positions.
    int getFileRange(long long&, long long&) override { return -1; }
    int getCurPos(long long&) override { return -1; }
    int seekByByte(long long) override { return -1; }
    int limit(const long long&, const long long&) override { return -1; }
    using CLocalVodStreamSource::getFileRange;

private:
    explicit COnvifFileStreamSource(const char* content) : CLocalVodStreamSource(content) {}

    int open_recording();
    int measure();
    int gather(StreamRuv::CMediaFrame& frame);
    int init_sdp(StreamRuv::CMediaFrame& frame) override;
    void handle_frame(const Stream::CMediaFrame& frame) override;
};

} // namespace StreamApp
} // namespace Velkor

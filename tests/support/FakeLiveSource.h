#pragma once
// A live camera for server tests: an ffmpeg-made H.264 picture stream and its
// G.711 mu-law sound, served as QXAV frames in real time and looping, the way
// a device encoder feeds the RTSP server's live sources. Install it as the
// server's live-source create procedure (configuration item 7).

#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/StreamSource.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace FakeLive {

// The media the fake camera plays: made once per build in the fixture folder.
struct Media {
    std::string h264Path;                       // Annex B, one access unit delimiter per picture
    std::string mulawPath;                      // raw 8 kHz mu-law
    std::vector<std::vector<uint8_t>> pictures; // access units, 25 per second, key frame every 25
    std::vector<bool> keys;                     // whether each picture is a key frame
    std::vector<uint8_t> sound;
    std::string sdp;
    bool ok = false;
};
const Media& TheMedia();

// Every picture as QXAV frames, as producers of other tests read them.
Velkor::StreamRuv::CMediaFrame PictureFrame(size_t index, uint64_t ptsMs, int sequence);
Velkor::StreamRuv::CMediaFrame SoundFrame(size_t offset, uint64_t ptsMs, int sequence);

class Source : public Velkor::StreamRuv::ILiveStreamSource {
public:
    explicit Source(const std::string& id) : m_id(id) {}
    ~Source() override;

    int init(Velkor::StreamRuv::StreamEventProc proc) override;
    int start(Velkor::StreamRuv::StreamDataProc proc) override;
    void stop() override;
    int setIFrame() override;
    int getPacketType() override { return 0; }
    void getSSRC(unsigned*, int& count) override { count = 0; }
    int enableOneMedia(int) override { return 0; }
    int disableOneMedia(int) override { return 0; }
    void destroy() override { delete this; }

private:
    void run();

    std::string m_id;
    Velkor::StreamRuv::StreamDataProc m_data;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};

// The create procedure: a new source for any stream id.
Velkor::StreamRuv::ILiveStreamSource* Create(const char* id);
// Sources created so far (the load test counts them).
int Created();

} // namespace FakeLive

#pragma once
// The device's media framework for server tests: while a Device lives, the
// component framework finds its input counts, encoders, encode service,
// loudspeaker, logic device manager and recorded-media sources (interface
// "StreamSource", class id "Local.MediaFileStream"), and its live streams
// ("Local.MediaRealStream"). Encoders send the clips of FakeMediaClips in
// real time, video frames in pieces with their frame information; the encode
// table changes on demand and the encoders follow it, marking the first
// frame of a new format. One Device at a time.

#include "FakeMediaClips.h"

#include "Infra/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace FakeMedia {

struct Format {
    bool videoEnable = true;
    VideoCodec video = VideoCodec::H264;
    int width = 320, height = 240;
    bool audioEnable = true;
    AudioCodec audio = AudioCodec::G711U;
    std::vector<int> audioChannels{0};
    bool audioMix = false;
    bool hasSvctLayer = true;
};

// A recording of one channel: the H.264 clip and G.711 mu-law sound for
// `seconds` from `begin`, at 25 pictures and 25 sound frames a second.
struct Recording {
    std::string name;  // the file name of file-name playback
    int channel = 0;   // 0-based, for time-section requests
    Velkor::Infra::CTime begin;
    int seconds = 10;
    bool audio = true;
};

class Device {
public:
    Device(int videoInputs = 1, int audioInputs = 1);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device* current();

    // Changes the encode table of one stream; the encode callbacks hear the
    // channel's new table on this thread, the encoders switch at their next
    // frame.
    void setFormat(int channel, int stream, const Format& format);
    Format format(int channel, int stream) const;
    void encodeTable(int channel, Json::Value& table) const;

    // -1: the factory cannot tell.
    void setVideoInputs(int count);
    void setAudioInputs(int count);
    int videoInputs() const;
    int audioInputs() const;
    // Logic devices by index ("Local", "Remote", ...); empty: no manager.
    void setLogicDevices(const std::vector<std::string>& types);
    std::vector<std::string> logicDevices() const;
    void setPieceSize(size_t bytes);
    size_t pieceSize() const;

    int keyFrameRequests() const;
    void countKeyFrameRequest();
    int encodeCallbacks() const;
    // Encoders started with at least one callback.
    int runningEncoders() const;

    // The loudspeaker: bytes decoded so far; `takeLoudspeaker` calls the
    // interrupt callback of the open decoder.
    std::vector<uint8_t> decoded() const;
    void takeLoudspeaker();

    void addRecording(const Recording& recording);
    bool findRecording(const std::string& name, Recording& out) const;
    bool findRecording(int channel, const Velkor::Infra::CTime& from, Recording& out) const;
    // What the recorded-media sources were last asked (for the tests).
    std::string lastRecordingRequest() const;
    void noteRecordingRequest(std::string text);

    struct State;
    State& state() const { return *m_state; }

private:
    std::unique_ptr<State> m_state;
};

} // namespace FakeMedia

// The local live source over the fake device's encoders: the SDP it learns
// per codec against the one ffmpeg writes for the same stream, audio-only
// streams, split frames, and the encode configuration followed while it runs.
#include "FakeMedia.h"
#include "LocalLiveStreamSource.h"
#include "MediaTools.h"
#include "SourceEvents.h"

#include "StreamApp/StreamSourceFactory.h"

#include <gtest/gtest.h>

namespace {

using namespace Velkor::StreamApp;
using FakeMedia::AudioCodec;
using FakeMedia::VideoCodec;

struct Live {
    explicit Live(const char* id = "cam/realmonitor?channel=1&subtype=0")
        : source(dynamic_cast<CLocalLiveStreamSource*>(defaultLiveStreamSourceCreateProc(id)))
    {
    }
    ~Live()
    {
        if (source != nullptr)
            source->destroy();
    }
    CLocalLiveStreamSource* source;
    SourceEvents events;
};

// The SDP ffmpeg writes when it sends `input` as RTP (`codec`: how).
std::string FfmpegSdp(const std::string& input, const std::string& name, const std::string& codec = "-frames 1 -c copy")
{
    const std::string path = MediaTools::FixtureDir("fakemedia") + "/" + name + ".sdp";
    MediaTools::MakeOnce(path, MediaTools::Ffmpeg(input + " " + codec + " -f rtp -sdp_file {out} rtp://127.0.0.1:9"));
    const auto bytes = MediaTools::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

struct FmtpCase {
    VideoCodec video;
    AudioCodec audio;
    std::vector<const char*> videoParams;  // compared with ffmpeg's
    const char* rtpmap;
};

class FmtpAgainstFfmpeg : public ::testing::TestWithParam<FmtpCase> {};

TEST_P(FmtpAgainstFfmpeg, ParameterSetsEqualFfmpegsForTheSameStream)
{
    const FmtpCase& c = GetParam();
    const auto& clip = FakeMedia::Video(c.video);
    const auto& sound = FakeMedia::Audio(c.audio);
    ASSERT_TRUE(clip.ok && sound.ok) << "ffmpeg could not make the clips";
    FakeMedia::Device device;
    FakeMedia::Format f;
    f.video = c.video;
    f.audio = c.audio;
    device.setFormat(0, 0, f);
    Live live;
    ASSERT_NE(live.source, nullptr);
    ASSERT_EQ(live.source->init(live.events.eventProc()), 0);
    const std::string ours = live.events.waitSdp(0);
    ASSERT_FALSE(ours.empty()) << "no SDP from the source";
    EXPECT_NE(ours.find(c.rtpmap), std::string::npos) << ours;
    const std::string theirs = FfmpegSdp(FakeMedia::InputArgs(clip), "clip_" + clip.path.substr(clip.path.rfind('.') + 1));
    ASSERT_FALSE(theirs.empty());
    for (const char* name : c.videoParams) {
        EXPECT_FALSE(FmtpValue(ours, name).empty()) << name << "\n" << ours;
        EXPECT_EQ(FmtpValue(ours, name), FmtpValue(theirs, name)) << name << "\nours:\n" << ours << "ffmpeg:\n" << theirs;
    }
    if (c.video == VideoCodec::MPEG4) {
        // Ours runs from the VOS to the first picture, so it keeps the group
        // header that ffmpeg's leaves out.
        const std::string config = FmtpValue(theirs, "config");
        ASSERT_FALSE(config.empty()) << theirs;
        EXPECT_EQ(FmtpValue(ours, "config").compare(0, config.size(), config), 0) << ours << theirs;
    }
    if (c.audio == AudioCodec::AAC) {
        // ffmpeg's RTP muxer takes no ADTS stream as it stands; its encoder
        // makes the same stream again, and adds to the two bytes of the
        // decoder configuration an optional SBR signalling tail.
        const std::string aac = FfmpegSdp(FakeMedia::InputArgs(sound), "sound_aac", "-t 0.1 -c:a aac -b:a 32k");
        EXPECT_EQ(FmtpValue(ours, "config", "a=fmtp:97 "), FmtpValue(aac, "config").substr(0, 4)) << ours << aac;
        EXPECT_NE(ours.find("MPEG4-GENERIC/16000"), std::string::npos) << ours;
    }
    EXPECT_EQ(device.keyFrameRequests(), 1) << "init asks for a key frame at once";
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, FmtpAgainstFfmpeg,
    ::testing::Values(FmtpCase{VideoCodec::H264, AudioCodec::G711U, {"profile-level-id", "sprop-parameter-sets"}, "a=rtpmap:96 H264/90000"},
                      FmtpCase{VideoCodec::H265, AudioCodec::AAC, {"sprop-vps", "sprop-sps", "sprop-pps"}, "a=rtpmap:98 H265/90000"},
                      FmtpCase{VideoCodec::MPEG4, AudioCodec::AAC, {}, "a=rtpmap:96 MP4V-ES/90000"},
                      FmtpCase{VideoCodec::MJPEG, AudioCodec::G711A, {}, "a=rtpmap:26 JPEG/90000"}));

TEST(LocalLiveSource, SubtypeFiveIsAudioOnlyAndReadsNoEncodeConfiguration)
{
    FakeMedia::Device device;
    Live live("cam/realmonitor?channel=1&subtype=5");
    ASSERT_NE(live.source, nullptr);
    ASSERT_EQ(live.source->init(live.events.eventProc()), 0);
    const std::string sdp = live.events.waitSdp(0);
    ASSERT_FALSE(sdp.empty());
    EXPECT_EQ(sdp.find("m=video"), std::string::npos) << sdp;
    EXPECT_NE(sdp.find("a=rtpmap:0 PCMU/8000"), std::string::npos) << sdp;
    EXPECT_EQ(device.encodeCallbacks(), 0);
    ASSERT_EQ(live.source->start(live.events.frameProc()), 0);
    EXPECT_TRUE(live.events.waitFrames(TrackAudio0, 5));
}

TEST(LocalLiveSource, SplitFramesAreJoinedAndDeliveredWholeOnTheirTracks)
{
    FakeMedia::Device device;
    device.setPieceSize(700);
    Live live;
    ASSERT_EQ(live.source->init(live.events.eventProc()), 0);
    ASSERT_FALSE(live.events.waitSdp(12).empty());
    EXPECT_EQ(live.events.events(), (std::vector<int>{0, 12}));
    ASSERT_EQ(live.source->start(live.events.frameProc()), 0);
    EXPECT_TRUE(live.events.waitFrames(TrackVideo, 20));
    EXPECT_TRUE(live.events.waitFrames(TrackAudio0, 10));
    EXPECT_EQ(live.source->enableOneMedia(TrackVideo), 0);
    EXPECT_EQ(live.source->getMediaCount(TrackVideo), 1);
    EXPECT_EQ(live.source->disableOneMedia(TrackVideo), 0);
    EXPECT_EQ(live.source->disableOneMedia(TrackVideo), 0);
    EXPECT_EQ(live.source->getMediaCount(TrackVideo), 0) << "never below 0";
    EXPECT_EQ(live.source->enableOneMedia(6), -1);
    EXPECT_EQ(live.source->enableOneMedia(TrackBackAudioChan), 0);
}

TEST(LocalLiveSource, CodecChangeAndConfigurationChangeRebuildTheSdp)
{
    FakeMedia::Device device;
    Live live;
    ASSERT_EQ(live.source->init(live.events.eventProc()), 0);
    ASSERT_FALSE(live.events.waitSdp(0).empty());
    FakeMedia::Format f;
    f.video = VideoCodec::H265;
    device.setFormat(0, 0, f);  // same enables: the encoder's new format mark tells the change
    const std::string changed = live.events.waitSdp(2);
    ASSERT_FALSE(changed.empty());
    EXPECT_NE(changed.find("H265/90000"), std::string::npos) << changed;
    const auto codes = live.events.events();
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(codes[2], 14) << "changing comes before changed";

    f.audioEnable = false;  // an enable change comes through the encode service
    device.setFormat(0, 0, f);
    for (int i = 0; i < 300 && live.events.events().size() < 5; ++i)
        usleep(100000);
    const auto after = live.events.events();
    ASSERT_GE(after.size(), 5u);
    EXPECT_EQ(after.back(), 2);
    EXPECT_EQ(live.events.sdps.back().find("m=audio 0 RTP/AVP 0"), std::string::npos) << live.events.sdps.back();
}

TEST(LocalLiveSource, ConfigurationChangeWhileTheFirstSdpIsBuiltGivesEventTwo)
{
    FakeMedia::Device device;
    FakeMedia::Format f;
    f.audioChannels = {3};  // no encoder for that channel: the first SDP waits for audio
    device.setFormat(0, 0, f);
    Live live;
    ASSERT_EQ(live.source->init(live.events.eventProc()), 0);
    usleep(300000);
    EXPECT_TRUE(live.events.events().empty());
    f.audioChannels = {0};
    device.setFormat(0, 0, f);
    EXPECT_FALSE(live.events.waitSdp(2).empty());
    EXPECT_TRUE(live.events.waitSdp(0, 1).empty()) << "the first SDP arrives as a change";
}

// A source whose first "changing" event (the video codec's) is held on the
// video encoder's thread while the audio codec changes too: the audio
// encoder's thread then has events of its own waiting behind the held one.
struct HeldChange {
    FakeMedia::Device& device;
    CLocalLiveStreamSource* source = nullptr;
    bool stopInside = false;  // stop the source from inside the held event
    std::mutex mutex;
    std::condition_variable changed;
    int changings = 0;
    bool held = false, stopped = false;
    int eventsAfterStop = 0;
    int changingsAtNewAudio = -1;  // changings heard when the new audio's first frame came

    explicit HeldChange(FakeMedia::Device& d) : device(d) {}
    void onEvent(int code, const Velkor::StreamRuv::TransformatParameter&)
    {
        bool hold = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopped)
                ++eventsAfterStop;
            if (code == 14)
                ++changings;
            hold = code == 14 && !held;
            held = held || hold;
            changed.notify_all();
        }
        if (!hold)
            return;
        FakeMedia::Format f;
        f.video = VideoCodec::H265;
        f.audio = AudioCodec::G711A;
        device.setFormat(0, 0, f);
        usleep(800000);  // the audio encoder meets its new format meanwhile
        if (stopInside) {
            source->stop();
            std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
            changed.notify_all();
        }
    }
    void onFrame(int track, Velkor::StreamRuv::CMediaFrame& frame)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (track == TrackAudio0 && frame.getNewFormat() != 0 && changingsAtNewAudio < 0)
            changingsAtNewAudio = changings;
        changed.notify_all();
    }
    template <class Done>
    bool waitFor(Done done)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), done);
    }
    // Starts live's source into this and switches the video codec: the
    // held change follows on the video encoder's thread.
    void startThenChangeVideo(Live& live)
    {
        source = live.source;
        ASSERT_EQ(source->init(Velkor::StreamRuv::StreamEventProc(&HeldChange::onEvent, this)), 0);
        ASSERT_TRUE(waitFor([&] { return source->state() == 2; }));
        ASSERT_EQ(source->start(Velkor::StreamRuv::StreamDataProc(&HeldChange::onFrame, this)), 0);
        FakeMedia::Format f;
        f.video = VideoCodec::H265;
        device.setFormat(0, 0, f);
    }
};

TEST(LocalLiveSource, AFrameComesAfterTheEventsOfItsOwnStateStepWhileAnotherThreadSendsEvents)
{
    FakeMedia::Device device;
    HeldChange watch(device);  // outlives the source's encoder threads
    Live live;
    ASSERT_NO_FATAL_FAILURE(watch.startThenChangeVideo(live));
    ASSERT_TRUE(watch.waitFor([&] { return watch.changingsAtNewAudio >= 0; })) << "no audio of the new codec";
    EXPECT_EQ(watch.changingsAtNewAudio, 2) << "the new audio came before the session heard of its change";
}

TEST(LocalLiveSource, StopFromAnEventEndsTheEventsAndWaitsForNoOtherEncoderThread)
{
    FakeMedia::Device device;
    HeldChange watch(device);  // outlives the source's encoder threads
    Live live;
    watch.stopInside = true;
    ASSERT_NO_FATAL_FAILURE(watch.startThenChangeVideo(live));
    ASSERT_TRUE(watch.waitFor([&] { return watch.stopped; })) << "the stop inside the event never returned";
    usleep(300000);
    std::lock_guard<std::mutex> lock(watch.mutex);
    EXPECT_EQ(watch.eventsAfterStop, 0) << "events still came after the stop returned";
}

TEST(DefaultCreation, RemoteChannelsAreNumberedAfterLocalOnesAndEncryptTwoIsRefused)
{
    FakeMedia::Device device(4, 1);
    struct Case {
        int channel;
        bool remote;
        int after;
    } cases[] = {{4, false, 4}, {5, true, 1}, {7, true, 3}};
    for (const Case& c : cases) {
        int channel = c.channel;
        EXPECT_EQ(isRemoteChannel(channel), c.remote) << c.channel;
        EXPECT_EQ(channel, c.after) << c.channel;
    }
    device.setVideoInputs(-1);  // no count and no product definition: every channel is remote
    int one = 1;
    EXPECT_TRUE(isRemoteChannel(one));
    device.setVideoInputs(4);
    EXPECT_EQ(defaultLiveStreamSourceCreateProc("cam/realmonitor?channel=5&subtype=0&encrypt=2"), nullptr);
    EXPECT_EQ(defaultLiveStreamSourceCreateProc("cam/realmonitor?channel=1&subtype=0&encrypt=1"), nullptr)
        << "no encryption creator in this process";
    EXPECT_EQ(defaultLiveStreamSourceCreateProc("nonsense"), nullptr);
    EXPECT_EQ(defaultLiveStreamSourceCreateProc(nullptr), nullptr);
    Velkor::StreamRuv::ILiveStreamSource* local = defaultLiveStreamSourceCreateProc("cam/realmonitor?channel=2&subtype=1");
    ASSERT_NE(local, nullptr);
    local->destroy();
}

} // namespace

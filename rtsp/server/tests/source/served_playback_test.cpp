// Real clients play recordings through our server's playback source: a time
// section gives its range and the recording's pictures from its first key
// picture; the file-name form plays as well.
#include "LocalVodStreamSource.h"
#include "SourceEvents.h"
#include "SourceServer.h"
#include "TsharkCapture.h"

#include <json/json.h>

#include "StreamApp/RtspClient.h"

#include <algorithm>
#include <atomic>
#include <functional>

namespace {

using SourceServer::RunTool;
using Velkor::Infra::CTime;

// The URLs and expected strings below spell this time out by hand, as 2024_03_01_10_00_00 or
// 10:00:02, so a change here has to be repeated in each of them.
const CTime kBegin(2024, 3, 1, 10, 0, 0);

// Each test starts with a running server and a device that holds a single four-second recording
// with sound.
class ServedPlayback : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here returns before start(), and gtest then skips the test body but still runs
        // TearDown, so stop() is called on a server that was not started.
        ASSERT_TRUE(FakeMedia::Video(FakeMedia::VideoCodec::H264).ok && FakeMedia::Audio(FakeMedia::AudioCodec::G711U).ok);
        server.start();
        // The device counts channels from 0 and the URLs from 1, so this recording on channel 0 is
        // the one that channel=1 asks for.
        server.device->addRecording({"20240301_ch1.kav", 0, kBegin, 4, true});
    }
    void TearDown() override { server.stop(); }
    SourceServer::Fixture server;
};

TEST_F(ServedPlayback, TimeSectionGivesItsRangeAndTheRecordingFromItsFirstKeyPicture)
{
    // The section covers the whole recording, 10:00:00 to 10:00:04, which is where the expected
    // duration of 4 seconds comes from.
    const std::string path =
        "cam/playback?channel=1&subtype=0&starttime=2024_03_01_10_00_00&endtime=2024_03_01_10_00_04";
    const std::string duration =
        RunTool("ffprobe -v error -rtsp_transport tcp -show_entries format=duration -of csv=p=0 " + server.url(path), 60);
    // Eight characters are just the number itself; the cut drops the line end that ffprobe prints
    // after it.
    EXPECT_EQ(duration.substr(0, 8), "4.000000") << duration;
    // The device gets the section as JSON, with the URL's underscores turned into the usual date
    // and time separators.
    EXPECT_NE(server.device->lastRecordingRequest().find("\"StartTime\":\"2024-03-01 10:00:00\""), std::string::npos)
        << server.device->lastRecordingRequest();

    const auto reference = MediaTools::FrameMd5(FakeMedia::InputArgs(FakeMedia::Video(FakeMedia::VideoCodec::H264)), "0:v");
    const auto got = MediaTools::FrameMd5("-rtsp_transport tcp -i " + server.url(path), "0:v");
    // This is a lower bound, so a few pictures missing at the end pass; the loop below is strict
    // about the start and the order.
    ASSERT_GE(got.size(), 90u) << "four seconds of pictures";
    // The recording repeats the clip, hence the modulo: with a clip of N pictures, picture N must
    // equal reference[0] again. Comparing from index 0 proves that playback begins at the clip's
    // first picture and not somewhere inside it.
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], reference[i % reference.size()]) << "picture " << i;
}

TEST_F(ServedPlayback, FileNameFormPlaysToTheRecordingsEnd)
{
    // Starts at a value that the check below rejects, so a status that was never filled in cannot
    // pass for success.
    int status = -1;
    // No picture limit is given, so ffmpeg reads until the session is over.
    const std::string out = RunTool("ffmpeg -nostdin -v error -rtsp_transport tcp -i " + server.url("20240301_ch1.kav") +
                                        " -f null - 2>&1",
                                    60, &status);
    EXPECT_EQ(status, 0) << "the recording's end ends the session: " << out;
    // A file name reaches the device as it stands, not as the JSON request a time section becomes.
    EXPECT_EQ(server.device->lastRecordingRequest(), "20240301_ch1.kav");
}

// Counts the frames handed to the client's callback; atomic, so the test can poll it while frames
// arrive on another thread.
struct ClientFrames {
    std::atomic<int> count{0};
    void on(int, Velkor::StreamRuv::CMediaFrame&) { ++count; }
};

// Looks for a whole entry anywhere in the list, so the order of the controls is not checked and
// "speed 2" would not match "speed 2.5".
bool Saw(const std::vector<std::string>& controls, const std::string& what)
{
    return std::find(controls.begin(), controls.end(), what) != controls.end();
}

TEST_F(ServedPlayback, PauseSpeedAndSeekOfOurClientReachTheRecording)
{
    // The client's callback keeps this object's address, so it must outlive the client, which is
    // destroyed at the end of the test.
    ClientFrames frames;
    auto* client = Velkor::StreamApp::CRtspClient::create(
        Velkor::StreamApp::CRtspClient::FrameProc(&ClientFrames::on, &frames));
    std::string url = server.url("cam/playback?channel=1&subtype=0&starttime=2024_03_01_10_00_00&endtime=2024_03_01_10_00_04");
    // server.url() wraps the URL for a shell command, where a bare & would split it; our client
    // takes it directly, without the first and last character.
    url = url.substr(1, url.size() - 2);
    ASSERT_TRUE(client->start(url, "", "", "RtpOverRtsp"));
    // Polls every 100 ms for about 30 seconds, then asks once more, so a condition met during the
    // last sleep still counts.
    auto waitFor = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i)
            usleep(100000);
        return done();
    };
    // More than ten frames show that the session is really playing before it is paused.
    EXPECT_TRUE(waitFor([&] { return frames.count > 10; }));
    EXPECT_TRUE(client->pause());
    EXPECT_TRUE(waitFor([&] { return Saw(server.device->recordingControls(), "pause"); }));
    // The speed is set while paused and looked for after play(), so the test does not depend on
    // which of the two calls carries it to the device.
    client->setSpeed(2.0f);
    EXPECT_TRUE(client->play());
    EXPECT_TRUE(waitFor([&] { return Saw(server.device->recordingControls(), "speed 2"); }));
    // The offset counts from the recording's start, not from the current position: 10:00:00 plus 2
    // seconds is 10:00:02, although some frames have already played.
    EXPECT_TRUE(client->seekBySeconds(2.0f));
    EXPECT_TRUE(waitFor([&] { return Saw(server.device->recordingControls(), "seek 10:00:02"); }))
        << ::testing::PrintToString(server.device->recordingControls());
    client->destroy();
}

// The host's answer for replay tokens: token "rec1" is channel 1's recording.
int TokenTracks(const char* token, Json::Value& tracks)
{
    // Any other token fails here, which later makes init() of the source return -1.
    if (std::string(token) != "rec1")
        return -1;
    tracks = Json::Value(Json::arrayValue);
    tracks.append(Json::Value(Json::objectValue));
    tracks[0]["Channel"] = 1;
    return 0;
}

TEST_F(ServedPlayback, OnvifTokenOpensTheRecordingTheHostNames)
{
    // The configuration takes a plain void pointer, so the compiler cannot check that the
    // signature of TokenTracks is the one the caller uses.
    void* proc = reinterpret_cast<void*>(&TokenTracks);
    ASSERT_EQ(server.loader->setConfig(Velkor::StreamApp::RtspRuvConfigOnvifPlaybackSdpProc, proc), 0);
    SourceEvents events;
    auto* source = Velkor::StreamApp::defaultVodStreamSourceCreateProc("cam/playback?token=rec1");
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->init(events.eventProc()), 0);
    const std::string sdp = events.waitSdp(0);
    EXPECT_NE(sdp.find("a=x-onvif-track:VIDEO001"), std::string::npos) << sdp;
    EXPECT_NE(sdp.find("a=x-onvif-track:AUDIO001"), std::string::npos) << sdp;
    EXPECT_EQ(sdp.find("a=range"), std::string::npos) << sdp;
    // The host named channel 1, and the device is asked for 1 - 1 = 0.
    EXPECT_NE(server.device->lastRecordingRequest().find("\"Channel\":0"), std::string::npos)
        << server.device->lastRecordingRequest();
    ASSERT_EQ(source->enableOneMedia(0), 0);
    ASSERT_EQ(source->enableOneMedia(1), 0);
    ASSERT_EQ(source->start(events.frameProc()), 0);
    EXPECT_TRUE(events.waitFrames(0, 25));
    EXPECT_TRUE(events.waitFrames(1, 25));
    source->destroy();
    // Creation does not ask the host about the token, so an unknown one still yields a source; it
    // is refused in init(), and the source must be destroyed all the same.
    auto* unknown = Velkor::StreamApp::defaultVodStreamSourceCreateProc("cam/playback?token=other");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->init(events.eventProc()), -1);
    unknown->destroy();
    EXPECT_EQ(Velkor::StreamApp::defaultVodStreamSourceCreateProc("cam/playback?token=rec1&x=1"), nullptr)
        << "a token followed by another member is refused";
}

// Token replay reaches standard clients as RTP with the ONVIF replay header
// extension: ffmpeg decodes the recording from its first key picture, and
// tshark sees the extension on the packets.
TEST_F(ServedPlayback, TokenReplayIsRtpWithTheReplayExtension)
{
    void* proc = reinterpret_cast<void*>(&TokenTracks);
    ASSERT_EQ(server.loader->setConfig(Velkor::StreamApp::RtspRuvConfigOnvifPlaybackSdpProc, proc), 0);
    // The capture has to run before ffmpeg connects, or the start of the session would be missing
    // from it.
    MediaTools::TsharkCapture capture(server.port);
    ASSERT_TRUE(capture.started());
    const auto reference = MediaTools::FrameMd5(FakeMedia::InputArgs(FakeMedia::Video(FakeMedia::VideoCodec::H264)), "0:v");
    // The replay's end leaves the session to its client, as ONVIF clients end it.
    const auto got =
        MediaTools::FrameMd5("-rtsp_transport tcp -i " + server.url("cam/playback?token=rec1") + " -frames:v 90", "0:v");
    // The count is exact because ffmpeg itself stops after 90 pictures.
    ASSERT_EQ(got.size(), 90u);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], reference[i % reference.size()]) << "picture " << i;
    const std::string profiles = capture.Read("rtsp", "rtp.ext.profile", "rtp.ext.profile");
    EXPECT_NE(profiles.find("0xabac"), std::string::npos) << profiles.substr(0, 200);
}

TEST(LocalVodSource, RequestsTheDeviceCannotServeAreRefused)
{
    FakeMedia::Device device;
    device.addRecording({"a.kav", 0, kBegin, 4, false});
    using Velkor::StreamApp::CLocalVodStreamSource;
    EXPECT_EQ(CLocalVodStreamSource::create("cam/realmonitor?channel=1&subtype=0"), nullptr);
    EXPECT_EQ(CLocalVodStreamSource::create(nullptr), nullptr);

    SourceEvents events;
    // The subtype is not judged at creation, unlike the live path and the null URL above, which
    // give no source at all.
    CLocalVodStreamSource* subtype5 =
        CLocalVodStreamSource::create("cam/playback?channel=1&subtype=5&starttime=2024_03_01_10_00_00");
    ASSERT_NE(subtype5, nullptr);
    EXPECT_EQ(subtype5->init(events.eventProc()), -1) << "stream types above 4 have no recordings";
    subtype5->destroy();

    // No end time: two hours from the start; a recording without sound ends
    // the encoding step at its first key picture.
    CLocalVodStreamSource* open = CLocalVodStreamSource::create("cam/playback?channel=1&starttime=2024_03_01_10_00_00");
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->init(events.eventProc()), 0);
    EXPECT_NE(device.lastRecordingRequest().find("\"EndTime\":\"2024-03-01 12:00:00\""), std::string::npos)
        << device.lastRecordingRequest();
    const std::string sdp = events.waitSdp(0);
    EXPECT_NE(sdp.find("a=range:npt=0-4.000000"), std::string::npos) << sdp;
    EXPECT_EQ(sdp.find("m=audio"), std::string::npos) << sdp;
    for (int index : {-1, 8, 100})
        EXPECT_EQ(open->enableOneMedia(index), -1) << index;
    EXPECT_EQ(open->enableOneMedia(0), 0);
    // A nonzero start value shows that getCurPos() really wrote the 0.
    long long position = 5;
    EXPECT_EQ(open->getCurPos(position), 0);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(open->limit(kBegin, kBegin + 1), 0);
    ASSERT_EQ(open->start(events.frameProc()), 0);
    EXPECT_TRUE(events.waitFrames(0, 10));
    open->destroy();
}

} // namespace

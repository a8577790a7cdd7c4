// The frames the session engine hands to a player (QXAV frames, data
// procedure 0), against files served by GStreamer's RTSP server over TCP
// interleaving and over UDP: the stamps of H.264 with B pictures (sent in
// decode order, so RTP time steps back) equal the file's presentation stamps
// (ffprobe), and every H.265 slice of files made by GStreamer's x265enc and by
// ffmpeg's libx265, in fragmentation units or whole, arrives byte for byte as
// the file holds it (ffmpeg's Annex B copy).

#include "RtspSessionTestSupport.h"

#include "StreamApp/StreamAppComponent.h"

#include "MediaTools.h"
#include "RtspServerStandIn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace Velkor::StreamApp;
using namespace RtspSessionTest;
using MediaTools::Bytes;

namespace {

const int kPictures = 50;

// Made once per build with GStreamer's own encoders.
std::string encodedFile(const std::string& name, const std::string& pattern, const std::string& encoder)
{
    const std::string path = MediaTools::FixtureDir("rtsp") + "/" + name;
    return MediaTools::MakeOnce(path, "gst-launch-1.0 -q videotestsrc num-buffers=" + std::to_string(kPictures) +
                                          " pattern=" + pattern +
                                          " ! video/x-raw,width=320,height=240,framerate=25/1 ! " + encoder +
                                          " ! mp4mux ! filesink location={out}");
}

std::string servedFile(const std::string& path, const std::string& codec)
{
    return "( filesrc location=" + path + " ! qtdemux ! " + codec + "parse ! rtp" + codec +
           "pay name=pay0 pt=96 config-interval=-1 )";
}

// The NAL units of Annex B data: each runs from after its start code to the
// next start code (a zero byte right before 00 00 01 belongs to that code).
std::vector<Bytes> nalUnits(const uint8_t* p, size_t n)
{
    std::vector<Bytes> units;
    size_t start = std::string::npos;
    for (size_t i = 0; i + 3 <= n; ++i) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] != 1)
            continue;
        if (start != std::string::npos)
            units.emplace_back(p + start, p + (i > start && p[i - 1] == 0 ? i - 1 : i));
        start = i + 3;
        i += 2;
    }
    if (start != std::string::npos && start < n)
        units.emplace_back(p + start, p + n);
    return units;
}

bool isHevcSlice(const Bytes& unit) { return !unit.empty() && ((unit[0] >> 1) & 0x3F) <= 21; }

// Video frames as the data procedure saw them, in arrival order: the stamp
// and the Annex B payload inside the QXAV frame.
struct VideoFrames {
    std::mutex lock;
    std::vector<long long> stamps;
    std::vector<Bytes> payloads;
    CRtspClientSession::DataProc proc() { return CRtspClientSession::DataProc(&VideoFrames::onFrame, this); }
    void onFrame(int, Velkor::StreamRuv::CMediaFrame& frame)
    {
        const uint8_t* p = frame.getBuffer();
        const size_t n = frame.size();
        if (frame.getType() == 'A' || n < 32 || std::memcmp(p, "QXAV", 4) != 0 || 24u + p[22] + 8 > n)
            return;
        std::lock_guard<std::mutex> guard(lock);
        stamps.push_back((long long)frame.getPts());
        payloads.emplace_back(p + 24 + p[22], p + n - 8);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return stamps.size();
    }
};

class ReceivedMedia : public ::testing::TestWithParam<int> {
public:
    void SetUp() override
    {
        ASSERT_TRUE(reactor.ok);
        initStreamAppComponentLibrary();
    }

    // Plays the mount until every picture arrived or the stream ended.
    void play(const std::string& launch)
    {
        MediaTools::RtspServerStandIn server({launch});
        ASSERT_GT(server.port(), 0);
        Owner* owner = Owner::make();
        CRtspClientSession* session = CRtspClientSession::create(GetParam(), false);
        ASSERT_NE(session, nullptr);
        ASSERT_EQ(session->init(server.url().c_str(), long(owner->GetID()), 0, true, owner->observer()), 0);
        EXPECT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
        EXPECT_EQ(session->attachDataProc(0, frames.proc()), 0);
        EXPECT_EQ(session->play(-1), 0);
        EXPECT_TRUE(owner->waitFor(MSG_RTSP_PLAY)) << owner->describe();
        // The server's RTCP BYE at the file's end goes out on a socket (over
        // TCP, a sending thread) of its own and can overtake the last RTP
        // packets; the session still reads them until it is closed, so only
        // a failure other than that end stops the wait.
        EXPECT_TRUE(pollFor([&] { return frames.count() >= size_t(kPictures) || failedOtherThanByEnd(*owner); }, 60))
            << frames.count() << " pictures\n" << owner->describe();
        session->close();
        Owner::release(owner);
    }

    Reactor reactor;
    VideoFrames frames;

private:
    static bool failedOtherThanByEnd(Owner& owner)
    {
        for (int64_t code : owner.failCodes())
            if (code != RTSP_ERR_SERVER)
                return true;
        return false;
    }
};

TEST_P(ReceivedMedia, H264WithBPicturesKeepsThePresentationStamps)
{
    const std::string file = encodedFile("bframes.mp4", "ball", "x264enc bframes=2 key-int-max=25 ! h264parse");
    ASSERT_FALSE(file.empty());
    // Presentation stamps in decode order, as the file holds them.
    std::istringstream probe(MediaTools::RunOutput("ffprobe -v error -select_streams v -show_entries packet=pts_time "
                                                   "-of csv=p=0 " + MediaTools::Quote(file)));
    std::vector<long long> expected;
    for (double seconds; probe >> seconds;)
        expected.push_back(std::llround(seconds * 1000));
    ASSERT_EQ(expected.size(), size_t(kPictures));
    ASSERT_NE(std::is_sorted(expected.begin(), expected.end()), true) << "the file has B pictures";

    play(servedFile(file, "h264"));
    std::lock_guard<std::mutex> guard(frames.lock);
    ASSERT_EQ(frames.stamps.size(), expected.size());
    for (long long& e : expected)
        e -= expected.front();
    EXPECT_EQ(frames.stamps, expected);
}

// Every H.265 slice of a served file arrives byte for byte as the file holds
// it (ffmpeg's Annex B copy). Returns how many travelled in fragmentation
// units.
size_t expectSlicesAsServed(ReceivedMedia& test, const std::string& file, const std::string& name)
{
    const std::string annexB = MediaTools::MakeOnce(
        MediaTools::FixtureDir("rtsp") + "/" + name + ".h265",
        MediaTools::Ffmpeg("-i " + MediaTools::Quote(file) + " -c copy -bsf:v hevc_mp4toannexb -f hevc {out}"));
    EXPECT_FALSE(annexB.empty());
    const Bytes stream = MediaTools::ReadFile(annexB);
    std::vector<Bytes> expected;
    for (Bytes& unit : nalUnits(stream.data(), stream.size()))
        if (isHevcSlice(unit))
            expected.push_back(std::move(unit));
    EXPECT_EQ(expected.size(), size_t(kPictures));
    size_t fragmented = 0;
    for (const Bytes& unit : expected)
        fragmented += unit.size() > 1400;

    test.play(servedFile(file, "h265"));
    std::lock_guard<std::mutex> guard(test.frames.lock);
    std::vector<Bytes> received;
    for (const Bytes& payload : test.frames.payloads)
        for (Bytes& unit : nalUnits(payload.data(), payload.size()))
            if (isHevcSlice(unit))
                received.push_back(std::move(unit));
    EXPECT_EQ(received.size(), expected.size());
    for (size_t i = 0; i < expected.size() && i < received.size(); ++i)
        EXPECT_TRUE(received[i] == expected[i]) << name << " slice " << i << ": " << received[i].size()
                                                << " bytes, the file's " << expected[i].size();
    return fragmented;
}

TEST_P(ReceivedMedia, H265SlicesArriveAsTheFileHoldsThem)
{
    const std::string file = encodedFile("hevc.mp4", "snow", "x265enc qp=46 key-int-max=25 ! h265parse");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(expectSlicesAsServed(*this, file, "hevc"), size_t(kPictures))
        << "every slice travels in fragmentation units";
}

// ffmpeg's libx265 with its defaults: B pictures, whose non-reference slices
// (type 0) begin with a zero byte and go as single NAL unit packets.
TEST_P(ReceivedMedia, H265SlicesOfAnFfmpegEncodedFileArriveAsTheFileHoldsThem)
{
    const std::string file = MediaTools::MakeOnce(
        MediaTools::FixtureDir("rtsp") + "/libx265.mp4",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v " + std::to_string(kPictures) +
                           " -c:v libx265 -x265-params log-level=error {out}"));
    ASSERT_FALSE(file.empty());
    const size_t fragmented = expectSlicesAsServed(*this, file, "libx265");
    EXPECT_GT(fragmented, 0u) << "some slices travel in fragmentation units";
    EXPECT_LT(fragmented, size_t(kPictures)) << "some slices travel whole";
}

INSTANTIATE_TEST_SUITE_P(TcpAndUdp, ReceivedMedia, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "Tcp" : "Udp"; });

} // namespace

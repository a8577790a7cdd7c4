// Real clients play from our server: ffprobe, ffmpeg and GStreamer's
// rtspsrc over TCP interleaving and UDP, every URL form the server maps, and
// tshark's reading of a whole session.
#include "PlayServer.h"

#include "TsharkCapture.h"

#include <sstream>

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;

// Each name is pasted unchanged into the -rtsp_transport option of ffprobe and ffmpeg and into
// rtspsrc's protocols property, so a new entry must be a spelling that all of them accept.
const char* const kTransports[] = {"tcp", "udp"};

// Keeps the order of the lines, which RunInLoop depends on. Only the last column is taken: the
// timestamps before it differ between a live play and the source file, while the digest of the
// same picture does not. A line "0, 3, 3, 1, 115200, ab12" gives "ab12"; header lines starting
// with '#' and lines without a comma give nothing.
std::vector<std::string> Digests(const std::string& framemd5)
{
    std::vector<std::string> digests;
    std::istringstream lines(framemd5);
    for (std::string line; std::getline(lines, line);) {
        const size_t comma = line.rfind(',');
        if (!line.empty() && line[0] != '#' && comma != std::string::npos)
            digests.push_back(line.substr(line.find_first_not_of(' ', comma + 1)));
    }
    return digests;
}

// The position in the looping source where `got` runs without a gap, or -1.
long RunInLoop(const std::vector<std::string>& got, const std::vector<std::string>& source)
{
    // Without this an empty `got` would match at position 0, and a client that received nothing
    // would count as gapless.
    if (got.empty() || source.empty())
        return -1;
    for (size_t start = 0; start < source.size(); ++start) {
        bool all = true;
        // The index wraps, as the source loops: with 4 source pictures, start 3 and 3 received
        // ones, the comparison visits source 3, 0 and 1. One lost or repeated picture shifts the
        // rest, so the run no longer matches.
        for (size_t i = 0; all && i < got.size(); ++i)
            all = got[i] == source[(start + i) % source.size()];
        if (all)
            return long(start);
    }
    return -1;
}

TEST_F(PlayServer, FfprobeReportsTheCameraStreamsOverTcpAndUdp)
{
    for (const char* transport : kTransports) {
        int status = 0;
        const std::string out = RunTool("ffprobe -v error -rtsp_transport " + std::string(transport) +
                                            " -show_entries stream=codec_name,width,height,sample_rate -of compact " +
                                            MediaTools::Quote(Url()),
                                        60, &status);
        EXPECT_EQ(status, 0) << transport << ": " << out;
        // The compact format prints one stream per line with its fields joined by '|', so this
        // match also proves that codec and size belong to the same stream.
        EXPECT_NE(out.find("codec_name=h264|width=320|height=240"), std::string::npos) << transport << ": " << out;
        EXPECT_NE(out.find("codec_name=pcm_mulaw"), std::string::npos) << transport << ": " << out;
        EXPECT_NE(out.find("sample_rate=8000"), std::string::npos) << transport << ": " << out;
    }
}

// rtspsrc pauses the stream on its way down, and the server answers PAUSE on
// a live stream with 455, which GStreamer reports as an error after the end
// of stream; so the test reads the end of stream and no error before it.
TEST_F(PlayServer, GstreamerDecodesAHundredPicturesOverTcpAndUdp)
{
    for (const char* transport : kTransports) {
        int status = 0;
        // num-buffers=100 makes fakesink end the stream after a hundred decoded pictures. The exit
        // status is not checked, because the late error described above may change it.
        const std::string out = RunTool("gst-launch-1.0 rtspsrc location=" + MediaTools::Quote(Url()) +
                                            " protocols=" + transport +
                                            " ! rtph264depay ! avdec_h264 ! fakesink num-buffers=100 2>&1",
                                        90, &status);
        const size_t eos = out.find("Got EOS from element");
        EXPECT_NE(eos, std::string::npos) << transport << ": " << out;
        // Only the text before the end of stream is searched. If that message never came, `eos` is
        // npos and the whole output is searched, so an early error is reported as well.
        EXPECT_EQ(out.substr(0, eos).find("ERROR"), std::string::npos) << transport << ": " << out;
    }
}

TEST_F(PlayServer, FfmpegReceivesAContiguousRunOfPicturesFromAKeyFrame)
{
    const std::vector<std::string> source =
        MediaTools::FrameMd5("-i " + MediaTools::Quote(FakeLive::TheMedia().h264Path));
    // Positions returned by RunInLoop are read as picture numbers below, which holds only if the
    // source gave one digest per picture.
    ASSERT_EQ(source.size(), FakeLive::TheMedia().pictures.size());
    for (const char* transport : kTransports) {
        int status = 0;
        const std::string out = RunTool("ffmpeg -nostdin -hide_banner -loglevel error -rtsp_transport " +
                                            std::string(transport) + " -i " + MediaTools::Quote(Url()) +
                                            " -map 0:v -frames:v 100 -f framemd5 -",
                                        90, &status);
        EXPECT_EQ(status, 0) << transport;
        const std::vector<std::string> got = Digests(out);
        // The count has to be settled first: RunInLoop would accept a shorter run, down to a
        // single picture.
        ASSERT_EQ(got.size(), 100u) << transport << ": " << out;
        const long start = RunInLoop(got, source);
        EXPECT_GE(start, 0) << transport << ": the pictures are not a gapless run of the source";
        // The check takes a key frame every 25 pictures of the source: starts 0, 25 and 50 pass,
        // 30 leaves 5 and fails. A start of -1 leaves -1 and fails too.
        EXPECT_EQ(start % 25, 0) << transport << ": the run does not start at a key frame";
    }
}

// Many clients of one stream share the sending threads, which wake once a
// frame for all their channels: each client must still get every picture.
TEST_F(PlayServer, ThirtyTwoFfmpegClientsAtOnceEachReceiveAContiguousRun)
{
    const std::vector<std::string> source =
        MediaTools::FrameMd5("-i " + MediaTools::Quote(FakeLive::TheMedia().h264Path));
    const int clients = 32;
    int status = 0;
    // The '&' starts the clients side by side, each writing to a numbered file of its own so that
    // outputs cannot mix, and `wait` holds the printing back until all have ended. The shell's
    // status is that of the closing rm; a client that failed shows in its digest count below.
    const std::string out = RunTool("sh -c " + MediaTools::Quote("d=$(mktemp -d); for i in $(seq " +
                                                                 std::to_string(clients) +
                                                                 "); do ffmpeg -nostdin -loglevel error "
                                                                 "-rtsp_transport tcp -i \"" + Url() +
                                                                 "\" -map 0:v -frames:v 100 -f framemd5 $d/$i & "
                                                                 "done; wait; for f in $d/*; do echo \"#client\"; "
                                                                 "cat $f; done; rm -rf $d"),
                                    120, &status);
    EXPECT_EQ(status, 0) << out;
    std::vector<std::string> runs;
    for (size_t at = out.find("#client\n"); at != std::string::npos;) {
        const size_t next = out.find("#client\n", at + 1);
        // The marker "#client\n" is 8 characters long. With markers at 0 and 108 the first run is
        // the 100 characters from 8 on; the last run has no following marker and takes the rest.
        runs.push_back(out.substr(at + 8, next == std::string::npos ? std::string::npos : next - at - 8));
        at = next;
    }
    ASSERT_EQ(runs.size(), size_t(clients)) << out;
    // The shell lists the files in name order, 1, 10, 11 and so on, so the number in a message is
    // the place in that list and not the number the client was started with.
    for (size_t i = 0; i < runs.size(); ++i) {
        const std::vector<std::string> got = Digests(runs[i]);
        ASSERT_EQ(got.size(), 100u) << "client " << i << ": " << runs[i];
        EXPECT_GE(RunInLoop(got, source), 0) << "client " << i << ": the pictures are not a gapless run of the source";
    }
}

TEST_F(PlayServer, FfmpegReceivesTheSoundUnbroken)
{
    const std::vector<uint8_t>& sound = FakeLive::TheMedia().sound;
    std::string looped(sound.begin(), sound.end());
    // A run that crosses the end of the source becomes a plain substring once the source is
    // doubled: "dab" is not in "abcd" but is in "abcdabcd". This covers any start for runs up to
    // one source length.
    looped += looped;
    for (const char* transport : kTransports) {
        int status = 0;
        // The copy codec and the raw mulaw format pass the received bytes on without transcoding
        // or a header, so they can be compared with the source byte for byte.
        const std::string got = RunTool("ffmpeg -nostdin -hide_banner -loglevel error -rtsp_transport " +
                                            std::string(transport) + " -i " + MediaTools::Quote(Url()) +
                                            " -map 0:a -c copy -t 3 -f mulaw -",
                                        60, &status);
        EXPECT_EQ(status, 0) << transport;
        // At 8000 samples a second and one byte a sample this is one second of the three asked
        // for. The floor also keeps an empty result from passing, since an empty string is found
        // in any text.
        ASSERT_GE(got.size(), 8000u) << transport;
        EXPECT_NE(looped.find(got), std::string::npos) << transport << ": the sound is not a gapless run of the source";
    }
}

TEST_F(PlayServer, EveryMappedUrlFormPlays)
{
    // The alias must be in place before the loop reaches "/front"; the other paths need no set-up
    // in this test.
    ASSERT_EQ(loader->addUrlAlias(2, 0, "/front", 0), 0);
    for (const char* path : {"", "/", "/media/1/0", "/PSIA/Streaming/channels/101", "/front"}) {
        int status = 0;
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + path;
        const std::string out = RunTool("ffprobe -v error -rtsp_transport tcp -show_entries stream=codec_name -of csv " +
                                            MediaTools::Quote(url),
                                        60, &status);
        EXPECT_EQ(status, 0) << url << ": " << out;
        EXPECT_NE(out.find("h264"), std::string::npos) << url << ": " << out;
    }
}

TEST_F(PlayServer, TsharkFindsNothingMalformedInAWholeSession)
{
    // Capturing starts before the client connects, so the reading covers the session from its
    // first request.
    MediaTools::TsharkCapture capture(port);
    ASSERT_TRUE(capture.started());
    int status = 0;
    const std::string out = RunTool("ffmpeg -nostdin -hide_banner -loglevel error -rtsp_transport tcp -i " +
                                        MediaTools::Quote(Url()) + " -map 0 -c copy -t 2 -f null -",
                                    60, &status);
    ASSERT_EQ(status, 0) << out;
    // This check and the RTP one at the end show that the capture holds a session. Without them an
    // empty capture would pass the search for malformed packets, which expects no output.
    const std::string replies = capture.Read("rtsp", "rtsp.response", "rtsp.status");
    EXPECT_NE(replies.find("200"), std::string::npos) << "no RTSP reply was read";
    const char* const bad = "_ws.malformed || _ws.expert.severity >= error";
    // The second read runs the same filter again only to put tshark's own explanation into the
    // failure message.
    EXPECT_EQ(capture.Read("rtsp", bad), "") << capture.Read("rtsp", bad, "_ws.expert.message");
    EXPECT_NE(capture.Read("rtsp", "rtp.p_type == 96"), "") << "no RTP was read from the interleaved frames";
}

} // namespace

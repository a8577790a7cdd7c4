// RTSP multicast against real receivers in a private network: viewers of one
// multicast URL share one channel that sends each packet once to the group,
// one viewer leaving keeps the other's stream, and a client cannot make the
// server send to an address that is no group.
#include "MulticastServer.h"
#include "RtspScriptClient.h"

#include "TsharkCapture.h"

#include "../../Multicast/RtspMulticastService.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

namespace {
using PlayTest::RunTool;
using PlayTest::ScriptClient;
using PlayTest::Status;
using Velkor::StreamApp::CRtspMulticastService;

const char* const kGroup = "239.1.2.4";
const int kVideoPort = 40000;

class RtspMulticastServer : public PlayTest::MulticastServer {
protected:
    void multicastTable(Json::Value& table) override { table["RTP"][0] = PlayTest::MulticastEntry(kGroup, kVideoPort); }
    std::string MulticastUrl() const { return Url("cam/realmonitor?channel=1&subtype=0&unicast=false"); }
    // The output holds ffmpeg's messages along with the digest lines, because 2>&1 joins them;
    // Pictures has to tell the two apart.
    std::string Viewer(int pictures) const
    {
        return "ffmpeg -v error -rtsp_transport udp_multicast -i " + MediaTools::Quote(MulticastUrl()) +
               " -map 0:v -frames:v " + std::to_string(pictures) + " -f framemd5 - 2>&1";
    }
};

// Counts lines of output stream 0, the only one Viewer maps: "0, 5, 5, 1, ..." adds one, while
// "#tb 0: 1/25" and an empty line add nothing.
size_t Pictures(const std::string& framemd5)
{
    size_t count = 0;
    std::istringstream lines(framemd5);
    for (std::string line; std::getline(lines, line);)
        count += line.compare(0, 2, "0,") == 0;  // a picture's line; ffmpeg's messages may also hold commas
    return count;
}

TEST_F(RtspMulticastServer, ViewersShareOneChannelAndOneLeavingKeepsTheOther)
{
    // The filter admits only datagrams to the group, so the RTSP exchange over TCP is not in this
    // capture.
    MediaTools::TsharkCapture capture("lo", std::string("udp and dst host ") + kGroup);
    ASSERT_TRUE(capture.started()) << "tshark did not start";

    // The long viewer stays for 200 pictures (8 s of stream); the short one
    // joins after it and leaves after 40, tearing its session down.
    std::string longOut, shortOut;
    // Starting at -1 keeps a status that was never set from reading as success.
    int longStatus = -1, shortStatus = -1;
    std::thread longViewer([&] { longOut = RunTool(Viewer(200), 90, &longStatus); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::thread shortViewer([&] { shortOut = RunTool(Viewer(40), 90, &shortStatus); });
    int mostUsers = 0;
    size_t mostChannels = 0;
    // Samples for about 30 seconds at most and stops once two users are seen. It has to run while
    // the viewers play, since the channel is gone after them.
    for (int i = 0; i < 300 && mostUsers < 2; ++i) {
        const auto channels = CRtspMulticastService::instance()->channels();
        mostChannels = std::max(mostChannels, channels.size());
        for (const auto& channel : channels)
            mostUsers = std::max(mostUsers, channel->userCount());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The threads write the outputs and statuses, so both are joined before anything is read.
    shortViewer.join();
    longViewer.join();
    EXPECT_EQ(mostUsers, 2) << "both viewers hold one channel";
    EXPECT_EQ(mostChannels, 1u);
    EXPECT_EQ(shortStatus, 0) << shortOut;
    EXPECT_EQ(Pictures(shortOut), 40u) << shortOut;
    EXPECT_EQ(longStatus, 0) << longOut;
    EXPECT_EQ(Pictures(longOut), 200u) << "the stream went on after the other viewer left: " << longOut;

    // The capture lacks the RTSP exchange that would tell tshark which ports carry RTP, so 40000
    // and 40002 are named as RTP here.
    const std::string options = "-d udp.port==" + std::to_string(kVideoPort) + ",rtp -d udp.port==" +
                                std::to_string(kVideoPort + 2) + ",rtp";
    // The field argument carries two more -e options, so each line holds destination port, SSRC
    // and sequence number.
    const std::string packets = capture.Read("rtsp", "rtp", "udp.dstport -e rtp.ssrc -e rtp.seq", options);
    std::map<std::string, int> seen;
    std::istringstream lines(packets);
    size_t video = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        // The whole line is the key, so a packet sent twice reaches 2. Sequence numbers have 16
        // bits, so one source repeats a key only after 65536 packets.
        ++seen[line];
        video += line.compare(0, 5, std::to_string(kVideoPort)) == 0;
    }
    EXPECT_GT(video, 150u) << "the group carried the video";
    for (const auto& packet : seen)
        EXPECT_EQ(packet.second, 1) << "sent more than once: " << packet.first;

    // The last viewer gone, the URL has no channel any more.
    for (int i = 0; i < 100 && !CRtspMulticastService::instance()->channels().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(CRtspMulticastService::instance()->channels().empty());
}

// Viewers that join at once (while the count is read) share one channel,
// each counted once; the channel lives until its last viewer leaves, and
// then no longer answers for the URL.
TEST_F(RtspMulticastServer, ChannelCountsEachViewerOnceAndEndsWithTheLast)
{
    // Inside this test the name hides the fixture's Viewer method. The session is stored as a
    // complete header line, ready to go with PLAY and TEARDOWN.
    struct Viewer {
        std::unique_ptr<ScriptClient> client;
        std::string session;
    };
    Viewer viewers[2];
    std::atomic<int> joined{0};
    // The checks are EXPECT and not ASSERT on purpose: a failing ASSERT would return from the
    // lambda before `joined` is raised, and the loop that waits for 2 would never end.
    auto join = [&](Viewer& viewer) {
        viewer.client.reset(new ScriptClient(port));
        EXPECT_TRUE(viewer.client->ok());
        EXPECT_EQ(Status(viewer.client->request("DESCRIBE", MulticastUrl(), 1)), 200);
        // No destination is given, which leaves the choice of the group to the server.
        const std::string setup = viewer.client->request("SETUP", MulticastUrl() + "/trackID=0", 2,
                                                         "Transport: RTP/AVP;multicast\r\n");
        EXPECT_EQ(Status(setup), 200) << setup;
        viewer.session = "Session: " + PlayTest::SessionOf(setup) + "\r\n";
        EXPECT_EQ(Status(viewer.client->request("PLAY", MulticastUrl(), 3, viewer.session)), 200);
        ++joined;
    };
    std::thread first([&] { join(viewers[0]); });
    std::thread second([&] { join(viewers[1]); });
    int mostUsers = 0;
    while (joined < 2) {
        for (const auto& channel : CRtspMulticastService::instance()->channels())
            mostUsers = std::max(mostUsers, channel->userCount());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    first.join();
    second.join();
    // Failures inside the two threads are gathered here, after the joins, so the counts below are
    // judged only when both viewers really play.
    ASSERT_FALSE(HasFailure());
    // Sampling may miss the moment with two users, so only the upper bound is checked here; the
    // exact count follows once both have joined.
    EXPECT_LE(mostUsers, 2);

    auto channels = CRtspMulticastService::instance()->channels();
    ASSERT_EQ(channels.size(), 1u);
    // Kept past both departures, to compare with the channel listed later and to read its count
    // after the service has stopped listing it.
    const auto channel = channels.front();
    EXPECT_EQ(channel->userCount(), 2);

    // Polls for up to 200 times 50 ms, about 10 seconds, and asks once more at the end, so a
    // condition met during the last sleep still counts.
    auto waitFor = [](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return done();
    };
    EXPECT_EQ(Status(viewers[0].client->request("TEARDOWN", MulticastUrl(), 10, viewers[0].session)), 200);
    // The count is waited for, because the reply to TEARDOWN alone does not show that the channel
    // has already let the viewer go.
    EXPECT_TRUE(waitFor([&] { return channel->userCount() == 1; })) << channel->userCount();
    channels = CRtspMulticastService::instance()->channels();
    ASSERT_EQ(channels.size(), 1u) << "the other viewer keeps the channel";
    // The remaining viewer must keep the very same channel, not a new one made for the URL.
    EXPECT_EQ(channels.front(), channel);
    EXPECT_FALSE(channel->destinations().empty());

    EXPECT_EQ(Status(viewers[1].client->request("TEARDOWN", MulticastUrl(), 10, viewers[1].session)), 200);
    EXPECT_TRUE(waitFor([] { return CRtspMulticastService::instance()->channels().empty(); }));
    EXPECT_EQ(channel->userCount(), 0);
}

// A client may choose the group, but never a unicast host to send to.
TEST_F(RtspMulticastServer, SetupToAnAddressThatIsNoGroupIsRefused)
{
    ScriptClient client(port);
    ASSERT_TRUE(client.ok());
    const std::string describe = client.request("DESCRIBE", MulticastUrl(), 1);
    ASSERT_EQ(Status(describe), 200) << describe;
    // A multicast receiver learns its group from the c= line, so the description must already name
    // the table's address.
    EXPECT_NE(describe.find(std::string("c=IN IP4 ") + kGroup), std::string::npos) << describe;
    const std::string setup = client.request("SETUP", MulticastUrl() + "/trackID=0", 2,
                                             "Transport: RTP/AVP;multicast;destination=127.0.0.1;port=41000-41001\r\n");
    EXPECT_EQ(Status(setup), 461) << setup;

    // A new connection keeps the refused SETUP from influencing the second case.
    ScriptClient chooser(port);
    ASSERT_TRUE(chooser.ok());
    ASSERT_EQ(Status(chooser.request("DESCRIBE", MulticastUrl(), 1)), 200);
    const std::string chosen = chooser.request("SETUP", MulticastUrl() + "/trackID=0", 2,
                                               "Transport: RTP/AVP;multicast;destination=239.9.9.9;port=41000-41001\r\n");
    EXPECT_EQ(Status(chosen), 200) << chosen;
    EXPECT_NE(chosen.find("destination=239.9.9.9"), std::string::npos) << chosen;
}

} // namespace

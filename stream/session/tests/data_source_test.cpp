// The live data source shared by two sessions through the data source
// manager: one stream source, its events replayed to a late session, every
// frame converted once and handed to both, and the teardown order.

#include "SessionMedia.h"
#include "StreamRuv/DataSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

using namespace SessionTest;
using namespace Velkor::StreamRuv;

namespace {

// Drives a live data source with a hand-operated stream source, whose stored event and data
// procedures let a test inject events and frames as a camera would. Two sessions ask the manager
// for the same id, register for events, init, set their packet attributes and start. The tests
// then check that the source was started and stopped once and that both sessions received the same
// packets. Sessions are released, stopped and destroyed through the same shared object, and the
// source's destroy flag shows when the last user is gone. A table test checks the level given to a
// frame from its information record.
struct FakeLiveSource : ILiveStreamSource {
    StreamEventProc events;
    StreamDataProc data;
    int starts = 0, stops = 0, keyFrameRequests = 0;
    bool* destroyed;
    // Two sessions may reach the source at once: the counts are kept under a
    // lock, and a start lingers a moment for a second one so that a start
    // that is not exclusive shows.
    std::mutex lock;
    std::condition_variable changed;
    int running = 0;
    explicit FakeLiveSource(bool* flag) : destroyed(flag) {}
    int init(StreamEventProc proc) override
    {
        events = proc;
        return 0;
    }
    // The wait gives up the lock, so a second start can enter, raise running to 2 and wake the
    // first. When starts are exclusive nobody comes, and the call returns after the full 100 ms.
    int start(StreamDataProc proc) override
    {
        std::unique_lock<std::mutex> hold(lock);
        data = proc;
        ++starts;
        ++running;
        changed.notify_all();
        changed.wait_for(hold, std::chrono::milliseconds(100), [this] { return running > 1; });
        --running;
        return 0;
    }
    void stop() override
    {
        std::lock_guard<std::mutex> hold(lock);
        ++stops;
    }
    int setIFrame() override
    {
        // Requests are counted so that a test can tell how many reached the source when several
        // sessions start.
        std::lock_guard<std::mutex> hold(lock);
        return ++keyFrameRequests, 0;
    }
    int getPacketType() override { return PacketType_QX; }
    void getSSRC(unsigned* list, int& count) override
    {
        // One SSRC is reported. The test later expects this value back from the data source's
        // track information.
        list[0] = 0xABCD;
        count = 1;
    }
    int enableOneMedia(int) override { return 0; }
    int disableOneMedia(int) override { return 0; }
    void destroy() override
    {
        *destroyed = true;
        delete this;
    }
};

// Set by the source's destroy, which also deletes the object. The flag lives outside the source so
// that it can still be read afterwards.
bool g_destroyed = false;
FakeLiveSource* g_source = nullptr;
// Handed to init as the creation procedure. It keeps the latest source in g_source, which is how
// the tests reach the object that the data source owns. The pointer is good until destroy runs.
ILiveStreamSource* MakeSource(const char*)
{
    g_source = new FakeLiveSource(&g_destroyed);
    return g_source;
}

// One user of the shared source. It records event codes and copies of packets without a lock, so
// the tests read them after the calls or threads that fill them have finished.
struct Session {
    std::vector<int> events;
    std::vector<Bytes> packets;
    void onEvent(int event, TransformatParameter&) { events.push_back(event); }
    void onPacket(int, CMediaFrame& packet) { packets.push_back(BytesOf(packet)); }
};

const char kLiveSdp[] = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=cam\r\nt=0 0\r\n"
                    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=sendonly\r\n";

TEST(LiveDataSource, TwoSessionsShareOneSourceAndEachFrameIsConvertedOnce)
{
    initStreamRuvParseCreaterComponent();
    CDataSourceManager* manager = CDataSourceManager::instance();
    // An id that nobody has created reports -1, not a count of 0.
    EXPECT_EQ(manager->GetDataSrcRef("cam-unknown"), -1);
    g_destroyed = false;
    Session a, b;
    const CDataSource::EventProc eventsA(&Session::onEvent, &a), eventsB(&Session::onEvent, &b);
    const CDataSource::SendProc sendA(&Session::onPacket, &a), sendB(&Session::onPacket, &b);
    LogLines log;
    CDataSource* first = manager->createDataSource(0, "cam-1");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->registerEventProc(eventsA), 0);
    ASSERT_EQ(first->init(LiveSourceCreateProc(&MakeSource)), 0);
    ASSERT_NE(g_source, nullptr);
    // Start is refused until the source has delivered its description, and the refusal writes the
    // log line counted next.
    EXPECT_EQ(first->start(PacketType_RTP, sendA, nullptr), -1) << "not described yet";
    EXPECT_EQ(log.count("live data source user process crushed!"), 1);
    TransformatParameter description(kLiveSdp, 1);
    // The test plays the source's part: event 0 and then event 12, both with the description. Both
    // must reach the session in that order, and the same pair is what a late session hears.
    g_source->events(0, description);
    g_source->events(12, description);
    EXPECT_EQ(a.events, (std::vector<int>{0, 12}));

    // The second session shares the source and hears its state replayed.
    CDataSource* second = manager->createDataSource(0, "cam-1");
    // The same id yields the same object, so first and second are two references to one data
    // source and the sessions differ by their procedures alone.
    ASSERT_EQ(second, first);
    EXPECT_EQ(manager->GetDataSrcRef("cam-1"), 2);
    EXPECT_EQ(log.count("refcnt=2"), 1);
    ASSERT_EQ(second->registerEventProc(eventsB), 0);
    ASSERT_EQ(second->init(LiveSourceCreateProc(&MakeSource)), 0);
    EXPECT_EQ(b.events, (std::vector<int>{0, 12}));
    // The replay goes to the newcomer alone; the first session must not hear its two events again.
    EXPECT_EQ(a.events.size(), 2u);

    ASSERT_EQ(first->setPacketAttr(PacketType_RTP, 0, 0, TransformatCreateProc(), 1460), 0);
    ASSERT_EQ(second->setPacketAttr(PacketType_RTP, 0, 0, TransformatCreateProc(), 1460), 0);
    ASSERT_EQ(first->start(PacketType_RTP, sendA, nullptr), 0);
    ASSERT_EQ(second->start(PacketType_RTP, sendB, nullptr), 0);
    // Two sessions have started, yet the source sees one start and one request for a key frame.
    EXPECT_EQ(g_source->starts, 1);
    EXPECT_EQ(g_source->keyFrameRequests, 1);

    std::vector<CMediaFrame> frames = QxavFrames();
    // A P-frame before the first key frame is of no use and is dropped.
    CMediaFrame early = frames[1];
    g_source->data(0, early);
    EXPECT_TRUE(a.packets.empty());
    for (CMediaFrame& f : frames)
        g_source->data(0, f);
    // One call per frame carries the whole run of RTP packets made from it, so the number of calls
    // equals the number of frames, and the dropped early frame adds none. The leading '$' shows
    // that the packets are framed for an interleaved channel.
    ASSERT_EQ(a.packets.size(), frames.size());
    EXPECT_EQ(a.packets, b.packets);
    EXPECT_EQ(a.packets[0][0], '$');
    TrackInfo info;
    ASSERT_EQ(first->getTrackInfo(info, 0, PacketType_RTP), 0);
    EXPECT_EQ(info.ssrc, 0xABCDu);

    // An event the sessions do not know reaches them as code 1.
    g_source->events(5, description);
    EXPECT_EQ(a.events.back(), 1);

    // Teardown: the first session goes; the source keeps feeding the second.
    first->stop(PacketType_RTP, sendA, nullptr);
    ASSERT_EQ(manager->releaseDataSource(0, first, 1), 0);
    // With the second session still holding the data source, this destroy succeeds but must leave
    // the stream source alive.
    EXPECT_EQ(manager->destroyDataSource(0, first, 1), 0);
    EXPECT_FALSE(g_destroyed);
    // A key frame is sent again after the first session has left: the second grows by one packet
    // run and the first stays as it was.
    g_source->data(0, frames[0]);
    EXPECT_EQ(b.packets.size(), frames.size() + 1);
    EXPECT_EQ(a.packets.size(), frames.size());
    // Released first, the last stop leaves no channel and no user: the
    // stream source stops.
    ASSERT_EQ(manager->releaseDataSource(0, second, 2), 0);
    second->stop(PacketType_RTP, sendB, nullptr);
    // The stop count is read before the destroy below, because that call deletes the source. It is
    // 1 although two sessions stopped: the first stop left a session running and did not reach the
    // source.
    EXPECT_EQ(g_source->stops, 1);
    EXPECT_EQ(manager->GetDataSrcRef("cam-1"), -1);
    EXPECT_EQ(manager->destroyDataSource(0, second, 2), 0);
    EXPECT_TRUE(g_destroyed);
}

// The level is read from three bytes of the information record: the kind at 0, the video type at
// 18 and the SVC value at 22. For example 'V', 'P' and 2 give level 5, while an SVC value of 9
// gives 10. Numeric type 1 ranks like 'I', and 'B' gets 7 like the kind 'X'.
TEST(DataSource, FrameLevelsForNetworkAdaptation)
{
    struct Case {
        char kind;
        int videoType;
        int svc;
        int level;
    } cases[] = {{'A', 0, 0, -11}, {'X', 0, 0, 7}, {'V', 'I', 0, 1}, {'V', 1, 0, 1}, {'V', 2, 0, 2},
                 {'V', 'P', 2, 5}, {'V', 'P', 9, 10}, {'V', 'B', 0, 7}};
    for (const Case& c : cases) {
        unsigned char info[128] = {0};
        info[0] = uint8_t(c.kind);
        info[18] = uint8_t(c.videoType);
        info[22] = uint8_t(c.svc);
        EXPECT_EQ(mediaInfoToLevel(info), c.level) << c.kind << " " << c.videoType;
    }
}

} // namespace

TEST(LiveDataSource, TwoSessionsStartingAndStoppingAtOnceStartAndStopTheSourceOnce)
{
    initStreamRuvParseCreaterComponent();
    CDataSourceManager* manager = CDataSourceManager::instance();
    TransformatParameter description(kLiveSdp, 1);
    // Thread timing differs from run to run, so the race is repeated. A new id per round gives
    // every round a data source of its own.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string id = "cam-race-" + std::to_string(round);
        Session a, b;
        const CDataSource::EventProc eventsA(&Session::onEvent, &a), eventsB(&Session::onEvent, &b);
        const CDataSource::SendProc sendA(&Session::onPacket, &a), sendB(&Session::onPacket, &b);
        g_destroyed = false;
        CDataSource* first = manager->createDataSource(0, id.c_str());
        CDataSource* second = manager->createDataSource(0, id.c_str());
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(second, first);
        ASSERT_EQ(first->registerEventProc(eventsA), 0);
        ASSERT_EQ(first->init(LiveSourceCreateProc(&MakeSource)), 0);
        g_source->events(0, description);
        g_source->events(12, description);
        ASSERT_EQ(second->registerEventProc(eventsB), 0);
        ASSERT_EQ(second->init(LiveSourceCreateProc(&MakeSource)), 0);
        ASSERT_EQ(first->setPacketAttr(PacketType_RTP, 0, 0, TransformatCreateProc(), 1460), 0);
        ASSERT_EQ(second->setPacketAttr(PacketType_RTP, 0, 0, TransformatCreateProc(), 1460), 0);

        // -2 is neither success nor the -1 of a refused start, so a result that was never written
        // stands out.
        int started[2] = {-2, -2};
        // Both sessions start at the same time on one object. Each thread writes its own slot of
        // started, and the join comes before either slot is read.
        std::thread other([&] { started[1] = second->start(PacketType_RTP, sendB, nullptr); });
        started[0] = first->start(PacketType_RTP, sendA, nullptr);
        other.join();
        EXPECT_EQ(started[0], 0);
        EXPECT_EQ(started[1], 0);
        EXPECT_EQ(g_source->starts, 1) << "one start wins";
        std::vector<CMediaFrame> frames = QxavFrames();
        // A single key frame is enough to show that both sessions were connected, whichever start
        // reached the source first.
        g_source->data(0, frames[0]);
        EXPECT_EQ(a.packets.size(), 1u);
        EXPECT_EQ(b.packets.size(), 1u);

        // Both let the source go, then stop at once: the last stop ends it, once.
        ASSERT_EQ(manager->releaseDataSource(0, first, 1), 0);
        ASSERT_EQ(manager->releaseDataSource(0, second, 2), 0);
        // Both references were released beforehand, so neither stop can count on a remaining user.
        // Whichever runs last has to stop the source, and the other must not do it a second time.
        std::thread stopper([&] { second->stop(PacketType_RTP, sendB, nullptr); });
        first->stop(PacketType_RTP, sendA, nullptr);
        stopper.join();
        EXPECT_EQ(g_source->stops, 1);
        EXPECT_EQ(manager->destroyDataSource(0, first, 1), 0);
        EXPECT_EQ(manager->destroyDataSource(0, second, 2), 0);
        EXPECT_TRUE(g_destroyed);
    }
}

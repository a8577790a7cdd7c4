// A forced stop of the server while a session's request is being handled:
// the session's clean-up waits for that request and sees what it did, so a
// live session that opened at the device is closed there as well.
#include "PlayServer.h"

#include "DeviceStandIns.h"
#include "RtspScriptClient.h"

#include "StreamApp/RtspSessionRecords.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {
using PlayTest::PlayServer;
using PlayTest::ScriptClient;
using StandIn::EventManager;
using Velkor::StreamApp::InRtspMsg;
using Velkor::StreamApp::OutRtspMsg;

// Holds the DESCRIBE inside its URL look-up until the test opens it, and
// notes when a session told its end (TEARDOWN) to the host.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
    bool ended = false;
};

Gate& TheGate()
{
    static Gate gate;
    return gate;
}

char* HeldUrlMap(const char*, char*, int)
{
    Gate& g = TheGate();
    std::unique_lock<std::mutex> lock(g.lock);
    g.entered = true;
    g.changed.notify_all();
    g.changed.wait(lock, [&] { return g.open; });
    return nullptr;  // the server's own map serves the URL
}

int NoteEnd(const InRtspMsg& in, OutRtspMsg&)
{
    if (in.state != nullptr && std::strcmp(in.state->method, "TEARDOWN") == 0) {
        Gate& g = TheGate();
        std::lock_guard<std::mutex> lock(g.lock);
        g.ended = true;
        g.changed.notify_all();
    }
    return 1;  // the reply stays as it is
}

class ForcedClose : public PlayServer {
protected:
    void configure() override
    {
        {
            Gate& g = TheGate();
            std::lock_guard<std::mutex> lock(g.lock);
            g.entered = g.open = g.ended = false;
        }
        StandIn::install();
        EventManager::instance().clear();
        Velkor::StreamApp::UrlMapProc map(&HeldUrlMap);
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigExtUrlMapProc, &map), 0);
        MsgProc note(&NoteEnd);
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigRtspMsgProc, &note), 0);
    }
    void TearDown() override
    {
        {
            Gate& g = TheGate();
            std::lock_guard<std::mutex> lock(g.lock);
            g.open = true;
            g.changed.notify_all();
        }
        PlayServer::TearDown();
        Velkor::StreamApp::UrlMapProc noMap;
        loader->setConfig(Velkor::StreamApp::RtspRuvConfigExtUrlMapProc, &noMap);
        MsgProc noNote;
        loader->setConfig(Velkor::StreamApp::RtspRuvConfigRtspMsgProc, &noNote);
        StandIn::uninstall();
    }
    typedef Velkor::Infra::TFunction2<int, const InRtspMsg&, OutRtspMsg&> MsgProc;
};

TEST_F(ForcedClose, StopWaitsForTheRequestInProgressAndTheLiveSessionEndsAtTheDevice)
{
    ScriptClient client(port);
    ASSERT_TRUE(client.ok());
    client.send("DESCRIBE " + Url() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
    Gate& g = TheGate();
    {
        std::unique_lock<std::mutex> lock(g.lock);
        ASSERT_TRUE(g.changed.wait_for(lock, std::chrono::seconds(20), [&] { return g.entered; }));
    }
    std::thread stopper([&] { loader->stop(true); });
    {
        // A clean-up that does not wait tells the end at once; one that
        // waits tells it only after the request is let go. The bound only
        // decides how soon a clean-up that does not wait is caught.
        std::unique_lock<std::mutex> lock(g.lock);
        const bool endedWhileHeld = g.changed.wait_for(lock, std::chrono::seconds(3), [&] { return g.ended; });
        EXPECT_FALSE(endedWhileHeld) << "the session was cleaned up while its request was still being handled";
        g.open = true;
        g.changed.notify_all();
    }
    stopper.join();
    ASSERT_TRUE(loader->stopAndWait(10000));
    {
        std::lock_guard<std::mutex> lock(g.lock);
        EXPECT_TRUE(g.ended);
    }
    std::vector<int> actions;
    for (const EventManager::Event& e : EventManager::instance().events())
        if (e.code == "RtspSessionDisconnect")
            actions.push_back(e.action);
    EXPECT_EQ(actions, (std::vector<int>{1, 0})) << "opened at the device, then closed there";
}

} // namespace

// The device hears about sessions: a live session opening and ending
// reaches the device's event manager as "RtspSessionDisconnect" (action 1,
// then 0), and with live states subscribed every request of it arrives as
// "RtspSessionState" with the URL, the kind and the method.
#include "PlayServer.h"

#include "DeviceStandIns.h"

#include <json/json.h>

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;
using StandIn::EventManager;

class EventServer : public PlayServer {
protected:
    void configure() override
    {
        StandIn::install();
        EventManager::instance().clear();
        int live = 2;  // the live sessions' states
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigSubcribeRtspState, &live), 0);
    }
    void TearDown() override
    {
        int none = 0;
        loader->setConfig(Velkor::StreamApp::RtspRuvConfigSubcribeRtspState, &none);
        PlayServer::TearDown();
        StandIn::uninstall();
    }
};

TEST_F(EventServer, LiveSessionOpensAndEndsAtTheDeviceWithEveryRequestsState)
{
    int status = 0;
    const std::string out = RunTool("ffprobe -v error -rtsp_transport tcp -user_agent probe-agent -show_entries "
                                    "stream=codec_name -of compact " +
                                        MediaTools::Quote(Url("cam/realmonitor?channel=1&subtype=1")) + " 2>&1",
                                    60, &status);
    ASSERT_EQ(status, 0) << out;
    for (int i = 0; i < 100 && Velkor::StreamApp::CRuvSessionBase::sessionCount() != 0; ++i)
        usleep(100000);

    std::vector<int> actions;
    std::string methods;
    for (const EventManager::Event& e : EventManager::instance().events()) {
        SCOPED_TRACE(e.code + " " + e.data.toStyledString());
        EXPECT_EQ(e.index, 0) << "the first channel counts from 0";
        // The dual-stack listener may name an IPv4 client in its mapped form.
        const std::string device = e.data["Device"].asString();
        EXPECT_TRUE(device == "127.0.0.1" || device == "::ffff:127.0.0.1") << device;
        EXPECT_EQ(e.data["UserAgent"].asString(), "probe-agent");
        if (e.code == "RtspSessionDisconnect") {
            EXPECT_EQ(e.data["StreamType"].asString(), "Extra1");
            actions.push_back(e.action);
        } else {
            ASSERT_EQ(e.code, "RtspSessionState");
            EXPECT_EQ(e.action, 4);
            EXPECT_EQ(e.data["UrlType"].asString(), "live");
            EXPECT_NE(e.data["Url"].asString().find("cam/realmonitor?channel=1&subtype=1"), std::string::npos);
            EXPECT_NE(e.data["SessionId"].asInt64(), 0);
            methods += e.data["State"].asString() + " ";
        }
    }
    EXPECT_EQ(actions, (std::vector<int>{1, 0}));
    for (const char* method : {"DESCRIBE", "SETUP", "PLAY", "TEARDOWN"})
        EXPECT_NE(methods.find(method), std::string::npos) << methods;
}
} // namespace

// The process may end while the server still runs: sessions play and a
// tunnel waits on reactor threads as the statics are destroyed. What those
// threads reach (the service loader, the component, the sessions' shared
// settings) must outlive that. Under a sanitizer a freed object touched
// here ends the child with a report instead of code 0.
#include "PlayServer.h"
#include "RtspScriptClient.h"

#include <cstdlib>

namespace {
using PlayTest::PlayServer;
using PlayTest::ScriptClient;
using PlayTest::SessionOf;
using PlayTest::Status;

class ExitTeardown : public PlayServer {
protected:
    [[noreturn]] void exitWhileServing()
    {
        // Open until the process ends under them.
        static ScriptClient* client = new ScriptClient(port);
        if (Status(client->request("DESCRIBE", Url(), 1)) != 200)
            std::_Exit(2);
        const std::string setup =
            client->request("SETUP", Url() + "/trackID=0", 2, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n");
        if (Status(client->request("PLAY", Url(), 3, "Session: " + SessionOf(setup) + "\r\n")) != 200)
            std::_Exit(3);
        static ScriptClient* tunnel = new ScriptClient(port);
        tunnel->send("GET /cam/realmonitor?channel=1&subtype=0 HTTP/1.0\r\nx-sessioncookie: atExit\r\n"
                     "Content-Type: application/x-rtsp-tunnelled\r\n\r\n");
        if (tunnel->next(10).empty())
            std::_Exit(4);
        usleep(300000);
        std::exit(0);
    }
};

TEST_F(ExitTeardown, ServerThreadsOutliveStaticDestruction)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int round = 0; round < 5; ++round)
        EXPECT_EXIT(exitWhileServing(), ::testing::ExitedWithCode(0), "") << "round " << round;
}

} // namespace

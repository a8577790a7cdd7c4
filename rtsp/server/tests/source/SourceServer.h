#pragma once
// A running RTSP server on a free loopback port whose streams come from the
// server's own sources over the fake device media framework, with
// authentication off.

#include "../play/PlayServer.h"
#include "FakeMedia.h"
#include "MediaTools.h"

#include "RuvSessionBase.h"

#include "SourceServerStart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SourceServer {

using PlayTest::FreePort;

// A command's output, killed after `seconds`.
inline std::string RunTool(const std::string& command, int seconds, int* status = nullptr)
{
    int ignored = 0;
    return PlayTest::RunTool(command, seconds, status != nullptr ? status : &ignored);
}

class Fixture {
public:
    void start()
    {
        device.reset(new FakeMedia::Device);
        port = FreePort();
        const char* failed = "";
        ASSERT_EQ(StartServer(port, loader, failed), 0) << failed;
    }
    void stop()
    {
        // Sessions end their sources a few ticks after they ended; the device
        // goes after both.
        if (loader != nullptr) {
            EXPECT_TRUE(loader->stopAndWait(10000)) << "sessions or sources outlived the stop";
        }
        device.reset();
    }
    std::string url(const std::string& path = "cam/realmonitor?channel=1&subtype=0") const
    {
        return "'rtsp://127.0.0.1:" + std::to_string(port) + "/" + path + "'";
    }

    std::unique_ptr<FakeMedia::Device> device;
    Velkor::StreamApp::CRtspServiceLoader* loader = nullptr;
    unsigned short port = 0;
};

} // namespace SourceServer

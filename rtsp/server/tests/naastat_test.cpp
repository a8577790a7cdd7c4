// The adaptation library's console command through the device's shell
// stand-in: options run in text order on one channel's policies.
#include "DeviceStandIns.h"
#include "NaaTestSupport.h"

#include "NAAManagerImp.h"
#include "NetAutoAdaptor/INAAPolicy.h"

#include <gtest/gtest.h>

namespace {

using namespace Velkor::NetAutoAdaptor;

TEST(Naastat, OptionsRunInTextOrderOnTheGroupsPolicies)
{
    // The console has to be in place before the manager is asked for, since the command is looked
    // up right after that.
    StandIn::install();
    CNAAManagerImp::instance();
    ASSERT_TRUE(StandIn::Console::instance().has("naastat"));
    UserInfo user = {};
    user.ChannelId = 1;
    user.StreamType = 0;
    // A distinctive id that marks this policy's lines in the log as 1:0:7.
    user.Uid = 7;
    auto policy = INAAPolicy::create(user);
    ASSERT_TRUE(policy);

    NaaTest::LogCapture log;
    // Options run sorted by their text, not as typed: -bs, then -dump, then -log. The dump
    // therefore already shows strategy 2.
    EXPECT_EQ(StandIn::Console::instance().run("naastat -log 1 -dump 1:0 -bs 1:0:2"), 0);
    EXPECT_EQ(intraDebugLevel(), 1u);
    EXPECT_EQ(log.count("UI[1:0:7]2:"), 1u) << "the strategy is set before the dump (\"-bs\" sorts first)";
    EXPECT_EQ(StandIn::Console::instance().run("naastat -conf 1:0:256:8000:0:2000:2000:20000 -dump 1:0"), 0);
    // The dump prints the third configured number, 0, at the end.
    EXPECT_GE(log.count("UI[1:0:7]256:8000:2000:2000:20000:0"), 1u);
    EXPECT_EQ(StandIn::Console::instance().run("naastat -bs 1:0:1:9 -dump 1:0:3"), 0) << "too many numbers do nothing";
    // One line from each of the three dumps; the refused -bs left strategy 2 in place.
    EXPECT_EQ(log.count("UI[1:0:7]2:"), 3u) << "-dump with three numbers dumps every policy";
    EXPECT_EQ(StandIn::Console::instance().run("naastat -log -5"), 0);
    EXPECT_EQ(StandIn::Console::instance().run("naastat 1:0"), -1) << "no option";
    EXPECT_EQ(StandIn::Console::instance().run("naastat -x"), 0);
    // A single usage text in the whole capture, although two commands were wrong.
    EXPECT_EQ(log.count("usage: naastat OPTION1 [ARG1] [OPTION2] [ARG2]"), 1u);
    // Released while the console and the rest of the device are still installed.
    policy.reset();
    StandIn::uninstall();
}

} // namespace

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Infra/PrintLog.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/StateHelp.h"

using namespace Velkor;

namespace {

std::mutex s_linesLock;
std::vector<std::string> s_lines;

bool collect(const char* text) {
    std::lock_guard<std::mutex> lock(s_linesLock);
    s_lines.emplace_back(text);
    return true;
}
void discard(const char*) {}

// Lines the tunnel log printed while f ran, with the runtime printing all.
template <class F>
std::vector<std::string> logged(int threshold, F f) {
    s_lines.clear();
    Infra::setPrintLogLevel(6);
    Infra::setLogPrinter(Infra::LogPrinterProc(&discard));
    Infra::attachPrint(Infra::PrintHookProc(&collect));
    NATTraver::setProxyLogLevel(threshold);
    f();
    NATTraver::setProxyLogLevel(5);
    Infra::detachPrint(Infra::PrintHookProc(&collect));
    Infra::setLogPrinter(Infra::LogPrinterProc());
    Infra::setPrintLogLevel(3);
    return s_lines;
}

}  // namespace

TEST(ProxyLog, ThresholdLevelWordsAndBaseName) {
    auto lines = logged(5, [] {
        NATTraver::ProxyLogPrintFull("Src/StunPro/StunMSG", 12, "f", 1, "one %d\n", 1);
        NATTraver::ProxyLogPrintFull("a\\b/c\\Mixed", 7, "f", 5, "five\n");
        NATTraver::ProxyLogPrintFull("Plain", 3, "f", 7, "seven\n");
    });
    ASSERT_EQ(lines.size(), 2u) << "level 7 is above the threshold 5";
    EXPECT_NE(lines[0].find("error "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("<StunMSG:12>one 1\n"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("libNATTraver.a"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("debug "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("<Mixed:7>five\n"), std::string::npos) << lines[1];

    lines = logged(7, [] { NATTraver::ProxyLogPrintFull("Plain", 3, "f", 7, "seven\n"); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("trace "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("<Plain:3>seven\n"), std::string::npos) << lines[0];

    lines = logged(1, [] {
        NATTraver::ProxyLogPrintFull("x", 1, "f", 2, "warn\n");
        NATTraver::ProxyLogPrintFull("x", 1, "f", 1, "err\n");
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("err\n"), std::string::npos);

    lines = logged(0, [] {
        NATTraver::ProxyLogPrintFull("x", 1, "f", 1, "err\n");
        NATTraver::ProxyLogPrintFull("x", 1, "f", 0, "zero\n");
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("zero\n"), std::string::npos);
}

TEST(ProxyLog, RuntimeLevelStillFiltersAfterward) {
    s_lines.clear();
    Infra::setPrintLogLevel(4);
    Infra::setLogPrinter(Infra::LogPrinterProc(&discard));
    Infra::attachPrint(Infra::PrintHookProc(&collect));
    NATTraver::ProxyLogPrintFull("x", 1, "f", 4, "detail\n");  // runtime level 5
    NATTraver::ProxyLogPrintFull("x", 1, "f", 3, "life\n");    // runtime level 4
    Infra::detachPrint(Infra::PrintHookProc(&collect));
    Infra::setLogPrinter(Infra::LogPrinterProc());
    Infra::setPrintLogLevel(3);
    ASSERT_EQ(s_lines.size(), 1u);
    EXPECT_NE(s_lines[0].find("life\n"), std::string::npos);
}

TEST(StateHelp, NamesAndGaps) {
    using namespace Tou;
    EXPECT_EQ(state2String(sessionConnSucess), "Session Conn Sucess");
    EXPECT_EQ(state2String(static_cast<SessionState>(5)), "unkown state");
    EXPECT_EQ(state2String(static_cast<RelayChannelState>(14)), "unkown state");
    EXPECT_EQ(state2String(relayChannelIceFail), "relay channel IceFail");
    EXPECT_EQ(state2String(channelStunSucess), "direct channel Stun Sucess");
    EXPECT_EQ(state2String(localChannelFail), "local channel Fail");
    EXPECT_EQ(state2String(ptcpChannelDisconnect), "ptcp channel Disconnect");

    char buffer[32];
    ASSERT_TRUE(CStateHelp::instance()->state2String(proxyChannelConnSucess, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "proxy channel Conn Sucess");
    ASSERT_TRUE(CStateHelp::instance()->state2String(proxyStateOnline, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "Proxy Online");
    ASSERT_TRUE(CStateHelp::instance()->state2String(p2pStateForbidden, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "p2p client Forbidden");
    ASSERT_TRUE(CStateHelp::instance()->state2String(p2pChannelNonExist, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "p2p channel NonExist");
    EXPECT_FALSE(CStateHelp::instance()->state2String(static_cast<ProxyState>(4), buffer, sizeof buffer));

    // strncpy semantics: a text that fills the buffer has no terminator.
    char small[5];
    std::memset(small, 'x', sizeof small);
    ASSERT_TRUE(CStateHelp::instance()->state2String(proxyStateOnline, small, 5));
    EXPECT_EQ(std::string(small, 5), "Proxy");
}

TEST(StateHelp, ConcurrentFirstUseGivesOneInstance) {
    std::atomic<bool> go{false};
    std::vector<Tou::CStateHelp*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) {
            }
            seen[i] = Tou::CStateHelp::instance();
        });
    go = true;
    for (auto& t : threads)
        t.join();
    for (auto* p : seen)
        EXPECT_EQ(p, seen[0]);
}

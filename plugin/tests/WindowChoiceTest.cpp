// Which window a new live play takes in a four-window grid: the first free
// one, the window already showing the same channel (left as it is when the
// stream matches), the selected one when asked and not busy, and the
// selected one after a report to the page when every window is busy; a failed
// stream played again in its own window leaves the selection alone. The peer
// accepts and never answers, so every started window stays opening.
#include "PluginTestSupport.h"
#include "QSmartWnd.h"
#include "strovin.h"

#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace VWG;

namespace {

// A loopback port whose connections the kernel completes and nobody answers.
class SilentListener {
public:
    SilentListener() : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(m_fd, 16) == 0 &&
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentListener() { close(m_fd); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

TEST(WindowChoice, FreeReusedSelectedAndReplaced) {
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    const QString url = QString("rtsp://127.0.0.1:%1/live").arg(silent.port());
    strovin widget;
    widget.resize(640, 480);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.SetWndNum(4);
    ASSERT_EQ(4, widget.grid()->GetDivision());
    QSignalSpy closed(&widget, &strovin::NotifyPlayWindowClosed);

    struct Step {
        const char* serial;
        int channel, streamMode;
        bool useSelectedWin;
        int selectFirst;  // -1: leave the selection
        int window;       // the window that shows the request
        QList<QVariant> closedReport;
    };
    const Step steps[] = {
        {"A", 1, 3, false, -1, 0, {}},
        {"B", 1, 3, false, -1, 1, {}},
        {"A", 1, 3, false, 3, 0, {}},          // same stream: reused untouched
        {"A", 2, 3, true, 0, 2, {}},           // selected window busy: next free
        {"C", 1, 3, true, 3, 3, {}},           // selected window idle: taken
        {"D", 1, 3, false, -1, 3, {3, "C", 1, false}},  // all busy: selected, reported
        {"A", 1, 2, false, -1, 0, {}},         // same channel, other stream: replayed there
    };
    for (const Step& step : steps) {
        const std::string name = std::string(step.serial) + "/" + std::to_string(step.channel);
        if (step.selectFirst >= 0)
            widget.grid()->SetWndVideoSelected(step.selectFirst);
        closed.clear();
        ASSERT_TRUE(widget.StartVideo(url, false, false, "", step.serial, 0, "Gate", step.channel, 0,
                                      step.streamMode, step.useSelectedWin))
            << name;
        EXPECT_EQ(step.window, widget.GetSelectWndIndex()) << name;
        EXPECT_EQ(SmartWnd_Stream_Opening, widget.grid()->getWinStreamState(step.window)) << name;
        QString serial, deviceName;
        int channel = 0, deviceType = 0;
        bool zeroBased = false;
        widget.grid()->GetDeviceInfoByIndex(step.window, serial, deviceName, channel, deviceType, zeroBased);
        EXPECT_EQ(QString(step.serial), serial) << name;
        EXPECT_EQ(step.channel, channel) << name;
        if (step.closedReport.isEmpty()) {
            EXPECT_EQ(0, closed.count()) << name;
        } else {
            ASSERT_EQ(1, closed.count()) << name;
            EXPECT_EQ(step.closedReport, closed.front()) << name;
        }
    }
}

// The page plays a lost camera again every few seconds: the user's selection
// must not follow it, while a new request still takes the selection.
TEST(WindowChoice, FailedStreamPlayedAgainKeepsTheSelection) {
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    const QString url = QString("rtsp://127.0.0.1:%1/live").arg(silent.port());
    strovin widget;
    widget.resize(640, 480);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.SetWndNum(4);
    auto play = [&](const char* serial, int streamMode) {
        return widget.StartVideo(url, false, false, "", serial, 0, "Gate", 1, 0, streamMode, false);
    };
    ASSERT_TRUE(play("A", 3));
    ASSERT_TRUE(play("B", 3));
    ASSERT_EQ(1, widget.GetSelectWndIndex());

    for (const SmartWnd_Stream_State failed : {SmartWnd_Stream_PlayFailed, SmartWnd_Stream_Code99}) {
        widget.grid()->notifyWinStreamState(0, failed);
        ASSERT_TRUE(play("A", 3));
        EXPECT_EQ(1, widget.GetSelectWndIndex()) << failed;
        EXPECT_EQ(SmartWnd_Stream_Opening, widget.grid()->getWinStreamState(0)) << failed;
    }
    // The same camera asked for with another stream is the user's new choice.
    widget.grid()->notifyWinStreamState(0, SmartWnd_Stream_PlayFailed);
    ASSERT_TRUE(play("A", 2));
    EXPECT_EQ(0, widget.GetSelectWndIndex());
}

}  // namespace

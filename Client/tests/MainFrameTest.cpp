// The main window with real QtWebEngine under a private Xvfb (xcb) with
// openbox: its page, served by nginx under the test root, records every
// message; the test emits the signals of a real video plug-in widget, moves
// and minimises the window with xdotool, presses the PTZ pad and types into
// the search bar.
#include "ExitDlg.h"
#include "HttpDownload/HttpDownLoadManager.h"
#include "MaskLayer.h"
#include "PTZBtns.h"
#include "PwdModifyPromptDlg.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "QMainFrame.h"
#include "QSmartWnd.h"
#include "QWebBrowser/QWebBrowser.h"
#include "SearchBar.h"
#include "ToolBarWidget.h"
#include "WebTestSupport.h"
#include "WindowManager.h"
#include "strovin.h"

#include <QAction>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <execinfo.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace cloudtest;
using webtest::spin;

using Message = std::pair<std::string, std::string>;
using Messages = std::vector<Message>;

std::string xdotool(const std::string& args) {
    return runCommand("xdotool " + args + " 2>&1");
}

// "x,y WxH" of the visible window of that title as the X server has it (the
// plug-in window's native window is re-created when its flags change).
std::string geometry(const QString& title) {
    const std::string out = xdotool("search --onlyvisible --name '^" + title.toStdString() + "$' getwindowgeometry %@");
    const auto at = out.find("Position: "), size = out.find("Geometry: ");
    if (at == std::string::npos || size == std::string::npos)
        return out;
    return out.substr(at + 10, out.find(' ', at + 10) - at - 10) + " " +
           out.substr(size + 10, out.find('\n', size) - size - 10);
}

std::string geometry(QWidget* w) {
    if (w->windowTitle().isEmpty())
        w->setWindowTitle(QString("window-%1").arg(quintptr(w), 0, 16));
    return geometry(w->windowTitle());
}

class MainFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        env.SetUp("1600x1000x24");
        if (env.app == nullptr)
            return;
        ASSERT_TRUE(videotest::WindowManager::Available()) << "openbox is missing (tools/install-deps)";
        wm = new videotest::WindowManager;
        ASSERT_TRUE(wm->Start(env.dir + "/openbox.log"));
    }
    static void TearDownTestSuite() {
        delete wm;
        env.TearDown();
    }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        ASSERT_NE(wm, nullptr);
        // The skin lies beside the program.
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("STROVIN_BINARY_DIR")) + "/Client");
        site.SetUp("mainframe");
        if (HasFatalFailure())
            return;
        std::string page = webtest::kBridgePage;
        page.replace(page.find("window.replies = null;"), 0, "var PushMsg = 'PushMsg';");
        runCommand("mkdir -p " + site.dir + "/www/online/mac1.0");
        std::ofstream(site.dir + "/www/online/mac1.0/index.html") << page;
        settingsFile = QString::fromStdString(site.settingsFile);
        data.setKeyFile(QString::fromStdString(site.dir + "/key"));
        ASSERT_TRUE(data.Read(settingsFile));
        QMainFrame::SetP2PPort(18800);
        frame = std::make_unique<QMainFrame>(&data, &host);
        QSignalSpy loaded(frame.get(), &MainDialog::SgnLoadComplete);
        frame->LoadUrl(QString::fromStdString(site.url("online/mac1.0/index.html")));
        ASSERT_TRUE(spin([&] { return loaded.count() == 1; }));
        ASSERT_TRUE(spin([&] { return js("typeof native === 'object' && native !== null").toBool(); }));
    }
    void TearDown() override { frame.reset(); }

    QVariant js(const QString& code) { return webtest::js(frame->GetWebView()->page(), code); }
    // The messages the page received since the last call, waiting until
    // `count` have arrived.
    // The messages the page received since the last call, waiting until
    // `count` have arrived; a parameter that is not a string is written as
    // "JSON:" and its JSON text.
    Messages received(size_t count) {
        spin([&] { return js("window.received.length").toInt() >= int(count); });
        // Taken and cleared in one script: a message may arrive in between two.
        const QJsonArray all = QJsonDocument::fromJson(
            js("(function() { var r = window.received; window.received = []; return JSON.stringify(r.map(function(m) {"
               " return [m[0], typeof m[1] === 'string' ? m[1] : 'JSON:' + JSON.stringify(m[1])]; })); })()")
                .toString().toUtf8()).array();
        Messages out;
        for (const QJsonValue& m : all)
            out.emplace_back(m.toArray().at(0).toString().toStdString(), m.toArray().at(1).toString().toStdString());
        return out;
    }
    // Shows the main window at (x, y) with the given size and waits until the X server agrees.
    void showAt(int x, int y, int w, int h) {
        frame->show();
        frame->setGeometry(x, y, w, h);
        ASSERT_TRUE(spin([&] { return frame->isVisible() && geometry(frame.get()) == std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h); }))
            << geometry(frame.get());
    }
    void click(const QPoint& global, const std::string& button = "click 1") {
        xdotool("mousemove " + std::to_string(global.x()) + " " + std::to_string(global.y()) + " " + button);
    }

    static inline webtest::Environment env;
    static inline videotest::WindowManager* wm = nullptr;
    webtest::PageSite site;
    QString settingsFile;
    QLocalData data;
    QClientHost host;
    std::unique_ptr<QMainFrame> frame;
};

TEST_F(MainFrameTest, PlugInSignalsReachThePageWithTheirExactTexts) {
    strovin* p = frame->m_pPlayWnd;
    ASSERT_NE(p, nullptr);
    struct Case {
        std::function<void()> emitIt;
        Messages expected;
    };
    const std::vector<Case> cases{
        {[&] { emit p->DeviceInfo("d\"i", "t", true); }, {{"DeviceInfo", R"({"bNeedInitialized":true,"devInfo":"d\"i","devType":"t"})"}}},
        {[&] { emit p->GetDevFinish(); }, {{"GetDevFinish", ""}}},
        {[&] { emit p->NotifyPlayResult(1, -3, 2); }, {{"NotifyPlayResult", R"({"code":-3,"index":1,"streamType":2,"type":0})"}}},
        {[&] { emit p->NotifyTalkState(2, 5); }, {{"NotifyTalkState", R"({"code":5,"index":2})"}}},
        {[&] { emit p->NotifyWndNum(3, 1); }, {{"NotifyWndNum", R"({"index":3,"winState":1})"}}},
        {[&] { emit p->NotifyPlayFirstFrame(0); }, {{"NotifyPlayFirstFrame", "0"}}},
        {[&] { emit p->NotifyPlayFirstFrame(-1); }, {{"NotifyPlayFirstFrame", "-1"}}},
        {[&] { emit p->NotifyPlayFinished(4); }, {{"NotifyPlayFinished", "4"}}},
        {[&] { emit p->NotifyRecordStopped(1, 2); }, {{"NotifyRecordStopped", R"({"code":2,"index":1})"}}},
        {[&] { emit p->NotifyPlayWindowClosed(2, "A1", 1, false); },
         {{"NotifyPlayWindowClosed", R"({"channelID":1,"index":2,"p2p":false,"sn":"A1"})"}}},
        {[&] { emit p->NotifyAudioState(1, true); }, {{"NotifyAudioState", R"({"index":1,"openFlag":true})"}}},
        {[&] { emit p->NotifyWinDivChanged(9); }, {{"NotifyWinDivChanged", "9"}}},
        {[&] { emit p->NotifySelectWinChange(0, 3); }, {{"NotifySelectWinChange", R"({"newWinIndex":3,"oldWinIndex":0})"}}},
        {[&] { emit p->PlayWidgetAction(R"({"ActionName":"Record","index":1,"openRecordFlag":true})"); },
         {{"PlayWidgetAction", R"({"ActionName":"Record","index":1,"openRecordFlag":true})"}}},
        {[&] { emit p->PlayWidgetAction("not \"json\""); }, {{"PlayWidgetAction", "not \"json\""}}},
        {[&] { emit p->PlayWidgetAction(R"({"ActionName":"PTZControl","direction":2,"state":true})"); },
         {{"PlayWidgetAction", R"({"ActionName":"PTZControl","direction":2,"state":true})"}, {"PTZMove", "toRight"}}},
        {[&] { emit p->PlayWidgetAction(R"({"ActionName":"PTZControl","direction":5})"); },
         {{"PlayWidgetAction", R"({"ActionName":"PTZControl","direction":5})"}, {"PTZStop", "toUp"}}},
        {[&] { emit p->NofityQueryRecorFile("{\"a\" : 1}"); }, {{"NofityQueryRecorFile", "{\"a\" : 1}"}}},
        {[&] { emit p->NotifyUpgradeDevice("A1", "not json"); }, {{"NotifyUpgradeDevice", R"({   "Msg" : "",   "SN" : "A1"})"}}},
        {[&] { emit p->NotifyUpgradeDevice("A1", R"({"code":0})"); }, {{"NotifyUpgradeDevice", R"({   "SN" : "A1",   "code" : 0})"}}},
        {[&] { emit p->NotifyUpgradeProcess("A1", "50%"); }, {{"NotifyUpgradeProcess", "50%"}}},
        {[&] { emit p->NotifySetSubscribe("A1", true, false); }, {{"NotifySetSubscribe", R"({"bOpen":true,"bResult":false,"strSn":"A1"})"}}},
        {[&] { emit p->NotifyRecordStatus("A1", ""); }, {{"NotifyRecordStatus", R"({"Result":false,"Status":[],"strSN":"A1"})"}}},
        {[&] { emit p->NotifyRecordStatus("A1", "[1,0,1]"); }, {{"NotifyRecordStatus", R"({"Result":true,"Status":[1,0,1],"strSN":"A1"})"}}},
        {[&] { emit p->NotifyDuzadeHandler(3, R"({"Sn":"A1"})", true); }, {{"NotifyDuzadeHandler", R"({"bResult":true,"iType":3,"strDevice":"A1"})"}}},
        {[&] { emit p->NotifyDuzadeHandler(3, "{}", false); }, {{"NotifyDuzadeHandler", R"({"bResult":false,"iType":3,"strDevice":null})"}}},
        {[&] { emit p->NotifyQueryDeviceChannelInfo("A1", "[\"ch\"]", true); }, {{"NotifyQueryDeviceChannelInfo", "[\"ch\"]"}}},
        {[&] { emit p->NotifyGetLocalFileList("{\"code\":0}"); }, {{"NotifyGetLocalFileList", "{\"code\":0}"}}},
        {[&] { emit p->NotifyDecryptPicture("c", "", 0, "S", "U", "K"); },
         {{"NotifyDecryptCloudPicture", R"({"class":"c","data":"","key":"K","result":true,"sn":"S","url":"U"})"}}},
        {[&] { emit p->NotifyDecryptPicture("c", "", -1, "S", "U", "K"); },
         {{"NotifyDecryptCloudPicture", R"({"class":"c","data":"","key":"K","result":false,"sn":"S","url":"U"})"}}},
        {[&] { emit p->NotifyInitDevAccount("tag", true); }, {{"NotifyInitDevAccount", R"({"class":"tag","result":true})"}}},
        // Not relayed from the main plug-in window, or nothing to send.
        {[&] {
             emit p->CurPlaybackTime(1, 2);
             emit p->NotifyFileTime(1, 2, 3);
             emit p->NotifyDuzadeHandler(3, "nope", true);
             emit p->GetDevFinish();
         },
         {{"GetDevFinish", ""}}},
        // Signals of engine threads arrive through the main thread's queue.
        {[&] {
             std::thread([p] {
                 emit p->DeviceInfo("{}", "IPC", false);
                 emit p->NotifyBadFile(5);
                 emit p->NotifyDownloadResult(0, -1);
                 emit p->NotifyReceiveData(0, 1024);
             }).join();
         },
         {{"DeviceInfo", R"({"bNeedInitialized":false,"devInfo":"{}","devType":"IPC"})"},
          {"NotifyBadFile", "5"},
          {"NotifyDownloadResult", R"({"code":-1,"index":0})"},
          {"NotifyReceiveData", R"({"index":0,"len":1024})"}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].emitIt();
        EXPECT_EQ(received(cases[i].expected.size()), cases[i].expected) << "case " << i;
    }

    // While a cloud-record pop-up is open, four names turn to playback.
    frame->m_iPopupKind = 3;
    emit p->NotifyPlayResult(0, 0, 1);
    emit p->NotifyPlayFirstFrame(2);
    emit p->NotifyPlayFinished(2);
    emit p->PlayWidgetAction("x");
    emit p->NotifyPlayWindowClosed(1, "B", 0, true);
    EXPECT_EQ(received(5), (Messages{{"NotifyPlaybackResult", R"({"code":0,"index":0,"streamType":1,"type":3})"},
                                     {"NotifyPlaybackFirstFrame", "2"},
                                     {"NotifyPlayFinished", "2"},
                                     {"PlaybackWidgetAction", "x"},
                                     {"NotifyPlaybackWindowClosed", R"({"channelID":0,"index":1,"p2p":true,"sn":"B"})"}}));
}

TEST_F(MainFrameTest, PushMsgDropsLineBreaksOnly) {
    const QString kept = QString("it's back\\slash ") + QChar(0x2028) + " </script>";
    frame->PushMsg("Name", "a\r\nb");
    frame->PushMsg("Name", kept);
    EXPECT_EQ(received(2), (Messages{{"Name", "ab"}, {"Name", kept.toStdString()}}));
}

TEST_F(MainFrameTest, CloudPictureJobsEndInANotification) {
    // A failed download, and a downloaded body the plug-in cannot decrypt.
    std::ofstream(site.dir + "/www/picture.bin") << "not a protected picture";
    frame->downloadThread()->AddTask({QString::fromStdString(site.url("missing.bin")), "C", "K", "S"});
    const Messages failed = received(1);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], Message("NotifyDecryptCloudPicture",
                                 R"({"class":"C","data":"","key":"K","result":false,"sn":"S","url":")" +
                                     site.url("missing.bin") + "\"}"));
    frame->downloadThread()->AddTask({QString::fromStdString(site.url("picture.bin")), "C2", "K2", "S2"});
    EXPECT_EQ(received(1), (Messages{{"NotifyDecryptCloudPicture",
                                      R"({"class":"C2","data":"","key":"K2","result":false,"sn":"S2","url":")" +
                                          site.url("picture.bin") + "\"}"}}));
}

TEST_F(MainFrameTest, SwitchWinModeFillsTheWindowAndRestores) {
    showAt(100, 50, 1384, 775);
    frame->m_bShowRealPlay = true;
    frame->m_bPTZShown = true;
    frame->m_pPTZBtns->show();
    emit frame->m_pPlayWnd->PlayWidgetAction(R"({"ActionName":"SwitchWinMode","openSuspendFlag":true})");
    EXPECT_FALSE(frame->GetToolBar()->isVisible());
    EXPECT_FALSE(frame->m_pPlaceTimer->isActive());
    EXPECT_FALSE(frame->m_pPTZBtns->isVisible());
    EXPECT_EQ(frame->m_pPlayWnd->size(), QSize(1384, 775));
    EXPECT_EQ(frame->m_pPlayWnd->GetWndWinMode(), 0);
    emit frame->m_pPlayWnd->PlayWidgetAction(R"({"ActionName":"SwitchWinMode"})");
    EXPECT_TRUE(frame->GetToolBar()->isVisible());
    EXPECT_TRUE(frame->m_pPlaceTimer->isActive());
    EXPECT_EQ(frame->m_pPlayWnd->GetWndWinMode(), 2);
    EXPECT_EQ(received(0), Messages{});
}

TEST_F(MainFrameTest, PlugInWindowAndPadFollowTheMainWindow) {
    showAt(100, 50, 1384, 775);
    frame->m_bShowRealPlay = true;  // as "ShowRealPlay" sets it
    frame->m_bPTZShown = true;      // as "PTZShow" sets it
    frame->m_pPTZBtns->show();
    QWidget* video = frame->m_pPlayWnd;
    QWidget* pad = frame->m_pPTZBtns;
    // The pad moves with the window's move events; nudge it once.
    frame->move(100, 50);
    ASSERT_TRUE(spin([&] { return geometry(video) == "442,110 1042x655"; })) << geometry(video);
    ASSERT_TRUE(spin([&] { return geometry(pad).rfind("281,664 ", 0) == 0; })) << geometry(pad);

    xdotool("windowmove " + std::to_string(frame->winId()) + " 200 100");
    EXPECT_TRUE(spin([&] { return geometry(video) == "542,160 1042x655"; }))
        << geometry(video) << " frame " << geometry(frame.get()) << " qt " << frame->pos().x() << "," << frame->pos().y()
        << " video qt " << video->pos().x() << "," << video->pos().y() << " visible " << video->isVisible();
    EXPECT_TRUE(spin([&] { return geometry(pad).rfind("381,714 ", 0) == 0; })) << geometry(pad);

    // Minimised by the window manager: both go; restored: the pad at once,
    // the video on the next placement.
    xdotool("windowminimize " + std::to_string(frame->winId()));
    EXPECT_TRUE(spin([&] { return !video->isVisible() && !pad->isVisible(); }));
    EXPECT_TRUE(frame->m_bPTZShown);
    // The tray menu's entries follow the window; its Show entry restores it
    // (reachable without a tray).
    QAction* showEntry = nullptr;
    for (QAction* action : frame->findChildren<QAction*>())
        if (action->text() == "Show")
            showEntry = action;
    ASSERT_NE(showEntry, nullptr);
    EXPECT_TRUE(spin([&] { return showEntry->isVisible(); }));
    showEntry->trigger();
    // Under load openbox may apply the earlier iconify after the restore; the
    // entry is then used again, as a user would.
    EXPECT_TRUE(spin([&] {
        if (frame->isMinimized() && showEntry->isVisible())
            showEntry->trigger();
        return pad->isVisible() && !frame->isMinimized() && video->isVisible();
    }));
    EXPECT_FALSE(showEntry->isVisible());
    EXPECT_TRUE(spin([&] { return video->isVisible() && geometry(video) == "542,160 1042x655"; }))
        << geometry(video) << " qt " << video->isVisible() << frame->isVisible() << frame->isMinimized()
        << frame->m_bShowRealPlay << " at " << video->pos().x() << "," << video->pos().y();
    EXPECT_EQ(pad->pos(), QPoint(381, 714));
    // Mapped again by the window manager, not only shown in Qt's view.
    EXPECT_TRUE(spin([&] { return geometry(pad).rfind("381,714 ", 0) == 0; })) << geometry(pad);

    // Without the live-view flag every tick keeps it hidden.
    frame->m_bShowRealPlay = false;
    video->show();
    EXPECT_TRUE(spin([&] { return !video->isVisible(); }));
}

TEST_F(MainFrameTest, PushedMessagesReachThePageAsValues) {
    const std::string events = site.dir + "/events";
    PythonStandIn peer("push_json_series.py", {"--log", events, "--nonce", "0123456789abcdef0123456789abcdef",
                                               "--secret", "S3cr3t-16-chars!", "--client-id", "cid-77", "--app-id",
                                               "cid-77"});
    ASSERT_TRUE(peer.ready()) << peer.error();
    data.SetValueFromJson("push", R"({"nonce": "0123456789abcdef0123456789abcdef", "appSecret": "S3cr3t-16-chars!"})");
    const QString address = QString("{\"host\": \"127.0.0.1\", \"port\": %1}").arg(peer.port());
    frame->StartPushClient(&data, address);
    CHttpClient* client = frame->m_pPushClient;
    frame->StartPushClient(&data, address);  // once started, again does nothing new
    EXPECT_EQ(frame->m_pPushClient, client);

    // Registered: the identity reaches the page and the settings file.
    const Messages first = received(1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0], Message("SendClientID", "cid-77"));
    EXPECT_EQ(runCommand("jq -r '.user.UniqueID' " + site.settingsFile), "cid-77\n");
    Messages pushed = first.size() > 1 ? Messages(first.begin() + 1, first.end()) : Messages{};
    ASSERT_TRUE(spin([&] {
        for (const Message& m : received(0))
            pushed.push_back(m);
        return !pushed.empty() && pushed.back().second == R"(JSON:{"last":true})";
    }));
    EXPECT_EQ(pushed, (Messages{{"PushMsg", R"(JSON:{"n":1,"sn":"A1","type":"alarm"})"},
                                {"PushMsg", "JSON:[1,2,\"x\xe2\x80\xa8y\",\"back\\\\slash\"]"},
                                {"PushMsg", "text"},
                                {"PushMsg", R"(JSON:{"last":true})"}}));
    for (std::istringstream lines(readText(events)); !lines.eof();) {
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line.find("\"error\""), std::string::npos) << line;
    }
}

TEST_F(MainFrameTest, PtzPadPressesBecomePageMessages) {
    showAt(100, 50, 1384, 775);
    frame->m_bPTZShown = true;
    frame->m_pPTZBtns->show();
    PTZBtns* pad = frame->m_pPTZBtns;
    ASSERT_TRUE(spin([&] { return pad->isVisible() && pad->pos() == QPoint(281, 664); }));
    const QPoint centre = pad->mapToGlobal(QPoint(pad->width() / 2, pad->height() / 2));
    const auto press = [&](int dx, int dy) {
        click(centre + QPoint(dx, dy), "mousedown 1");
        click(centre + QPoint(dx, dy), "mouseup 1");
    };
    struct Case {
        int dx, dy;
        const char* direction;  // nullptr: outside the ring
    };
    for (const Case& c : {Case{30, 0, "toRight"}, Case{29, 0, nullptr}, Case{0, -80, "toUp"}, Case{0, -81, nullptr},
                          Case{50, -20, "toRight"}, Case{50, -21, "toRightUp"}, Case{-40, 40, "toLeftDown"}}) {
        press(c.dx, c.dy);
        if (c.direction) {
            EXPECT_EQ(received(2), (Messages{{"PTZMove", c.direction}, {"PTZStop", c.direction}})) << c.dx << "," << c.dy;
        } else {
            // Outside the ring: the press is handled, nothing is sent.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_EQ(received(0), Messages{}) << c.dx << "," << c.dy;
        }
    }
    // Pressed on "up", released over "down": the stop names the pressed sector.
    click(centre + QPoint(0, -50), "mousedown 1");
    click(centre + QPoint(0, 50), "mouseup 1");
    EXPECT_EQ(received(2), (Messages{{"PTZMove", "toUp"}, {"PTZStop", "toUp"}}));
}

TEST_F(MainFrameTest, GuideOverlayLeavesAndHandsTheFocusToTheVideo) {
    showAt(100, 50, 1384, 775);
    frame->m_bShowRealPlay = true;
    strovin* video = frame->m_pPlayWnd;
    MaskLayer* overlay = frame->m_pMaskLayer;
    overlay->setWindowTitle("overlay-under-test");
    video->setWindowTitle("video-under-test");
    // The overlay takes the video's geometry as Qt has it, which follows the
    // placement (the frame's timer) and the window manager's answer: shown
    // is not yet placed on a loaded machine.
    const QRect placed(442, 110, 1042, 655);
    ASSERT_TRUE(spin([&] { return video->isVisible() && video->geometry() == placed && geometry(video) == "442,110 1042x655"; }))
        << "qt " << video->geometry().x() << "," << video->geometry().y() << " " << video->geometry().width() << "x"
        << video->geometry().height() << ", X " << geometry(video);
    const auto focusOnVideo = [&] { return xdotool("getwindowfocus getwindowname") == "video-under-test\n"; };
    // As "RefreshPtzState" shows it over the video.
    for (const char* leave : {"timer", "key"}) {
        // Mapped over the video (a compositor would draw it; pixels are not checked).
        overlay->setShowTime(std::string(leave) == "key" ? 60000 : 3000);
        overlay->setGeometry(video->geometry());
        overlay->show();
        overlay->raise();
        ASSERT_TRUE(spin([&] { return overlay->isVisible(); }));
        EXPECT_EQ(overlay->geometry(), placed) << leave;
        if (std::string(leave) == "key") {
            // Where the X server put it is asked while it waits for the key:
            // a showing that ends by itself may end before a loaded X server
            // and xdotool have answered.
            EXPECT_TRUE(spin([&] { return geometry(overlay) == "442,110 1042x655"; })) << geometry(overlay);
            // The popup's keyboard grab may not be in place yet on a loaded
            // machine, so a key can reach the frame instead: press again
            // until the overlay has taken one.
            QElapsedTimer pressing;
            pressing.start();
            while (overlay->isVisible() && pressing.elapsed() < 30000) {
                xdotool("key Escape");
                QElapsedTimer settle;
                settle.start();
                while (overlay->isVisible() && settle.elapsed() < 2000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
        }
        EXPECT_TRUE(spin([&] { return !overlay->isVisible(); })) << leave;
        EXPECT_TRUE(spin(focusOnVideo)) << leave << " " << xdotool("getwindowfocus getwindowname");
    }
}

// The events a widget gets and the calls that hide it, with their times, so
// that a failure says what hid it (seen once under load, not since).
class HideTrail : public QObject {
public:
    explicit HideTrail(QWidget* watched) {
        watched->installEventFilter(this);
        m_clock.start();
    }
    // Called where the widget hides: the stack that led there.
    void hidden() {
        void* frames[32];
        const int depth = backtrace(frames, 32);
        char** names = backtrace_symbols(frames, depth);
        m_trail += std::to_string(m_clock.elapsed()) + " ms: hidden by\n";
        for (int i = 1; names && i < depth; ++i)
            m_trail += std::string("    ") + names[i] + "\n";
        free(names);
    }
    const std::string& text() const { return m_trail; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::Timer:
        case QEvent::MetaCall:
            break;
        default:
            m_trail += std::to_string(m_clock.elapsed()) + " ms: " +
                       QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()) +
                       (event->spontaneous() ? " (window system)\n" : "\n");
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    std::string m_trail;
};

// A showing ended early by a key leaves no time behind: the next showing
// stays its own whole time.
TEST_F(MainFrameTest, GuideOverlayShownAgainAfterAKeyKeepsItsWholeTime) {
    showAt(100, 50, 1384, 775);
    MaskLayer* overlay = frame->m_pMaskLayer;
    overlay->setShowTime(3000);
    overlay->setGeometry(frame->geometry());
    overlay->show();
    ASSERT_TRUE(spin([&] { return overlay->isVisible(); }));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(overlay, &escape);
    ASSERT_FALSE(overlay->isVisible());
    overlay->setShowTime(60000);
    HideTrail trail(overlay);
    const QMetaObject::Connection watching = QObject::connect(overlay, &MaskLayer::LayerHide, [&] { trail.hidden(); });
    overlay->show();
    // Well past the first showing's 3 s.
    QElapsedTimer clock;
    clock.start();
    while (overlay->isVisible() && clock.elapsed() < 6000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(overlay->isVisible()) << "hidden after " << clock.elapsed() << " ms; what it got:\n" << trail.text();
    QObject::disconnect(watching);
    overlay->hide();
}

TEST_F(MainFrameTest, SearchBarTakesOnlyAllowedCharacters) {
    showAt(100, 50, 1384, 775);
    auto* bar = frame->findChild<SearchBar*>();
    ASSERT_NE(bar, nullptr);
    QSignalSpy searched(bar, &SearchBar::SignalSearch);
    EXPECT_EQ(bar->edtFilter->text(), "Search device,SN");
    click(bar->edtFilter->mapToGlobal(bar->edtFilter->rect().center()));
    ASSERT_TRUE(spin([&] { return bar->edtFilter->text().isEmpty() && bar->edtFilter->hasFocus(); }));
    xdotool("type --delay 5 'a<b>c;d:e&f'\"'\"'g\"h'");
    EXPECT_TRUE(spin([&] { return bar->edtFilter->text() == "abcdefgh"; })) << bar->edtFilter->text().toStdString();
    xdotool("type --delay 5 0123456789012345678901234567890");
    EXPECT_TRUE(spin([&] { return bar->edtFilter->text().size() == 30; }));
    EXPECT_EQ(bar->edtFilter->text().toStdString(), "abcdefgh0123456789012345678901");
    xdotool("key Return");
    ASSERT_TRUE(spin([&] { return searched.count() == 1; }));
    EXPECT_EQ(searched.at(0).at(0).toString().toStdString(), "abcdefgh0123456789012345678901");
    EXPECT_TRUE(bar->btnSearch->hasFocus());
}

TEST_F(MainFrameTest, QuitDialogAndPasswordPromptAnswerClicks) {
    data.SetValueFromJson("config/quitProgram", R"({"noNotice": 0, "operation": 1})");
    showAt(100, 50, 1384, 775);
    auto* close = frame->GetToolBar()->findChild<QPushButton*>("btnClose");
    ASSERT_NE(close, nullptr);
    click(close->mapToGlobal(close->rect().center()));
    ExitDlg* dialog = frame->findChild<ExitDlg*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(spin([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->pos(), QPoint(100 + (1384 - 328) / 2, 50 + (775 - 220) / 2));
    EXPECT_TRUE(dialog->chkMin->isChecked());
    click(dialog->chkQuit->mapToGlobal(QPoint(8, dialog->chkQuit->height() / 2)));
    ASSERT_TRUE(spin([&] { return dialog->chkQuit->isChecked(); }));
    click(dialog->btnOK->mapToGlobal(dialog->btnOK->rect().center()));
    EXPECT_TRUE(spin([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(received(1), (Messages{{"Quit", ""}}));
    EXPECT_TRUE(dialog->m_bQuit);
    EXPECT_FALSE(dialog->m_bNoPrompt);
    // Still to be asked; the operation untouched.
    EXPECT_EQ(runCommand("jq -c '.config.quitProgram' " + site.settingsFile), "{\"noNotice\":0,\"operation\":1}\n");

    PwdModifyPromptDlg prompt(frame.get());
    prompt.SetParentWidget(frame.get());
    int result = -1;
    QTimer::singleShot(0, [&] {
        spin([&] { return prompt.isVisible() && !prompt.btnOK->visibleRegion().isEmpty(); });
        click(prompt.btnOK->mapToGlobal(prompt.btnOK->rect().center()));
    });
    result = prompt.exec();
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(prompt.pos(), QPoint(100 + (1384 - 340) / 2, 50 + (775 - 220) / 2));
}

TEST_F(MainFrameTest, CloseFinishesAPopupRecordingAndTellsThePageOnce) {
    showAt(100, 50, 1384, 775);
    const QDateTime start = QDateTime::currentDateTime().addSecs(-10);
    const std::string base = site.dir + "/files/isRecording_A1_1_00_L_" + start.toString("yyyyMMddhhmmss").toStdString();
    std::ofstream(base + ".mp4") << "video";
    std::ofstream(base + ".jpg") << "picture";
    auto* popup = new strovin(nullptr);
    frame->m_pPopupPlayWnd = popup;
    frame->m_iPopupKind = 2;
    VWG::QSmartWnd* grid = popup->grid();
    grid->SetWndDivision(VWG::SmartWnd_Division_4, true);
    grid->SetWndVideoSelected(grid->getPlayIdByWinId(0));
    grid->SetWndRecordPath(0, QString::fromStdString(base + ".mp4"));
    grid->refreshWinRecordState(0, 2);
    ASSERT_NE(popup->GetSelectWinState().indexOf("\"RecordState\" : 1"), -1) << popup->GetSelectWinState().toStdString();
    frame->close();
    EXPECT_EQ(received(1), (Messages{{"Quit", ""}}));
    const std::string listing = runCommand("ls " + site.dir + "/files");
    EXPECT_EQ(listing.find("isRecording_"), std::string::npos) << listing;
    // 10 seconds, or 11 when the clock ticked over in between.
    EXPECT_TRUE(listing.find("A1_1_10Second_L_") != std::string::npos ||
                listing.find("A1_1_11Second_L_") != std::string::npos) << listing;
    EXPECT_NE(listing.find(".jpg"), std::string::npos);
    frame->show();
    frame->close();
    frame->PushMsg("marker", "");
    EXPECT_EQ(received(1), (Messages{{"marker", ""}}));  // no second "Quit"
}

TEST_F(MainFrameTest, QuitAndLogoutCommandsRunOnce) {
    showAt(100, 50, 1384, 775);
    QPointer<QSystemTrayIcon> tray = frame->m_pTrayIcon;
    // A second "Quit" arriving while the first lets other events run does nothing.
    int inner = 0;
    QTimer::singleShot(0, [&] {
        QString reply;
        frame->OnQuery("Quit", R"({"askBeforeQuit": 2})", reply);
        ++inner;
    });
    QString reply;
    frame->OnQuery("Quit", R"({"askBeforeQuit": true})", reply);
    EXPECT_EQ(inner, 1);
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_TRUE(tray.isNull());
    EXPECT_EQ(frame->m_pPushClient, nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(runCommand("jq -c '.status.askBeforeQuit' " + site.settingsFile), "true\n");

    // Logout on a fresh window: the account kept without its password.
    frame.reset();
    data.SetValueFromJson("user/auto", R"({"name": "old", "password": "secret", "autoLogin": true})");
    host.SetValue("username", "u1");
    frame = std::make_unique<QMainFrame>(&data, &host);
    frame->show();
    frame->OnQuery("Logout", "true", reply);
    EXPECT_EQ(host.GetValue("logout").toStdString(), "2");
    EXPECT_EQ(runCommand("jq -c '.user.auto' " + site.settingsFile), "{\"autoLogin\":true,\"name\":\"u1\",\"password\":\"\"}\n");
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, ShownCentredWithTheTrayOnlyWhereThereIsOne) {
    frame->resize(1384, 775);
    frame->ShowOnPrimaryScreen();
    ASSERT_TRUE(spin([&] { return frame->isVisible(); }));
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((frame->geometry().center() - area.center()).manhattanLength(), 1);
    // A bare X server has no tray: the icon stays hidden, its menu's Quit still works.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_FALSE(frame->m_pTrayIcon->isVisible());
    for (QAction* action : frame->findChildren<QAction*>())
        if (action->text() == "Quit")
            action->trigger();
    EXPECT_EQ(received(1), (Messages{{"Quit", ""}}));
}

}  // namespace

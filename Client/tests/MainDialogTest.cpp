// The main web window with real QtWebEngine under Xvfb: a page served by nginx
// under the test root runs the base command set through native.query (replies
// compared byte for byte, files against base64 and the file system), drives the
// title bar, and hears of window drags made with xdotool.
#include "ClientPaths.h"
#include "ClientTls.h"
#include "HttpDownload/HttpDownLoadManager.h"
#include "MainDialog.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "QWebBrowser/QWebBrowser.h"
#include "ToolBarWidget.h"
#include "WebTestSupport.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <json/json.h>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;
using webtest::spin;

// Shows a real main window on a page from the test server and drives it from both sides: ask()
// sends commands as the page would, xdotool() acts as the user's mouse, and received() returns
// what the window sent to the page. SetUp trusts the test root, starts the site, reads the
// settings, changes the working folder and only then builds the dialog, returning once the page
// has its bridge object. Each test thus starts with a loaded page and an empty message list.
class MainDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp(); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        // The program's own downloads trust the test root as the cloud's.
        ASSERT_TRUE(ClientTls::addTrustedRoots(QByteArray::fromStdString(readText(testPki().path("ca.pem")))));
        site.SetUp("maindialog");
        // A fatal assertion inside site.SetUp ends just that function, so this check stops the
        // set-up from going on without a server.
        if (HasFatalFailure())
            return;
        dir = site.dir;
        // Random bytes are enough here, as the tests compare the downloaded file byte for byte and
        // do not show it. The size of 3000 later tells when the download is complete.
        runCommand("mkdir -p " + dir + "/run/skin && head -c 3000 /dev/urandom > " + dir + "/www/face.jpg");
        ASSERT_TRUE(data.Read(QString::fromStdString(site.settingsFile)));
        // The picture commands work in "./skin" of the working folder.
        previousDir = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir + "/run"));
        dialog = std::make_unique<MainDialog>(&data, &host);
        dialog->setGeometry(100, 100, 600, 400);
        dialog->show();
        // The spy exists before LoadUrl is called, so the signal cannot be missed however early it
        // comes.
        QSignalSpy loaded(dialog.get(), &MainDialog::SgnLoadComplete);
        EXPECT_EQ(dialog->LoadUrl(QString::fromStdString(url("page.html"))), 0);
        ASSERT_TRUE(spin([&] { return loaded.count() == 1; }));
        ASSERT_TRUE(spin([&] { return js("typeof native === 'object' && native !== null").toBool(); }));
    }
    void TearDown() override {
        // The dialog goes first, while the working folder it ran in is still set and the data and
        // host it points to still exist.
        dialog.reset();
        QDir::setCurrent(previousDir);
    }
    std::string url(const std::string& path) { return site.url(path); }
    QVariant js(const QString& code) { return webtest::js(dialog->GetWebView()->page(), code); }
    std::string ask(const std::string& name, const std::string& params) {
        return webtest::ask(dialog->GetWebView()->page(), QString::fromStdString(name), QString::fromStdString(params))
            .toStdString();
    }
    std::string received() { return js("JSON.stringify(window.received)").toString().toStdString(); }
    // Searches the whole tree below the title bar by object name and yields null when nothing
    // matches, so a test can check that a button is gone as well as that it is there.
    template <typename T = QWidget>
    T* bar(const char* name) { return dialog->GetToolBar()->findChild<T*>(name); }
    void xdotool(const std::string& args) {
        runCommand("xdotool " + args);
        // The condition is just a clock: for 300 ms the event loop turns, so that the mouse events
        // xdotool caused reach the window before the caller looks at the result.
        QElapsedTimer clock;
        clock.start();
        spin([&] { return clock.elapsed() > 300; });
    }

    static inline webtest::Environment env;
    webtest::PageSite site;
    std::string dir;
    QString previousDir;
    QLocalData data;
    QClientHost host;
    std::unique_ptr<MainDialog> dialog;
};

TEST_F(MainDialogTest, TitleBarCommandsReachTheBar) {
    struct Case {
        const char* name;
        std::function<bool()> holds;
    };
    // The order matters, as each command works on the state the previous one left. NewMessge comes
    // twice to show that a repeat does not switch the button back, and the pairs end with the bar
    // shown and enabled, as the checks below need it.
    const std::vector<Case> cases = {
        {"NewMessge", [&] { return bar("btnHasMessage") && !bar("btnMessage"); }},
        {"NewMessge", [&] { return bar("btnHasMessage") && !bar("btnMessage"); }},
        {"NoMessage", [&] { return bar("btnMessage") && !bar("btnHasMessage"); }},
        {"NewSettings", [&] { return bar("btnHasSettings") && !bar("btnSettings"); }},
        {"NoSettings", [&] { return bar("btnSettings") && !bar("btnHasSettings"); }},
        {"headHide", [&] { return !dialog->GetToolBar()->isVisible(); }},
        {"headShow", [&] { return dialog->GetToolBar()->isVisible(); }},
        {"DisableTitle", [&] { return !dialog->GetToolBar()->isEnabled(); }},
        {"EnableTitle", [&] { return dialog->GetToolBar()->isEnabled(); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(c.name, ""), "") << c.name;
        EXPECT_TRUE(c.holds()) << c.name;
    }
    EXPECT_EQ(dialog->GetToolBar()->height(), 60);
    dialog->resize(900, 700);
    // The bar keeps its 60 pixels and the page takes the rest: 700 - 60 = 640. The new layout
    // arrives with later events, hence the wait.
    EXPECT_TRUE(spin([&] { return dialog->GetWebView()->height() == 700 - 60; }));
    EXPECT_EQ(dialog->GetToolBar()->height(), 60);

    // The name sizes the user label at its next paint: 55 pixels plus the name.
    auto* label = bar("wgtUserInfo");
    ASSERT_NE(label, nullptr);
    ask("UserNameUpdate", "");
    // repaint() paints before it returns, so the width can be read on the next line; update()
    // would leave the painting to the event loop.
    label->repaint();
    EXPECT_EQ(label->width(), 55);
    ask("UserNameUpdate", "somebody");
    label->repaint();
    EXPECT_GT(label->width(), 55);
}

TEST_F(MainDialogTest, UserPictureFromDataUrlOrDownload) {
    // In the program's data folder, never relative to the working folder.
    const std::string picture = ClientPaths::userPictureFile().toStdString();
    // rfind with position 0 can match at the very start and nowhere else, so this asks whether the
    // path begins with the test's own folder.
    EXPECT_EQ(picture.rfind(env.dir, 0), 0u) << picture;
    EXPECT_EQ(ask("UserPixUpdate", "data:image/jpeg;base64,aGVsbG8="), "");
    EXPECT_EQ(readText(picture), "hello");
    EXPECT_EQ(ask("UserPixUpdate", "img/avatar.png"), "");
    EXPECT_EQ(readText(picture), "hello");  // the default picture writes nothing

    ask("UserPixUpdate", url("face.jpg"));
    EXPECT_TRUE(spin([&] { return readText(picture).size() == 3000; }));
    EXPECT_EQ(runCommand("cmp " + picture + " " + dir + "/www/face.jpg && echo same"), "same\n");

    // A text holding a web address anywhere is a download of the whole text,
    // through a new downloader; failures leave no error page as the picture.
    for (const std::string& text : {url("missing.jpg"), "see " + url("face.jpg")}) {
        // A QPointer becomes null when its object is destroyed. It shows below that the command
        // deleted the old downloader before replying, and the count of one that the new one took
        // its place.
        QPointer<HttpDownLoadManager> old = dialog->findChild<HttpDownLoadManager*>();
        ask("UserPixUpdate", text);
        EXPECT_TRUE(old.isNull()) << text;
        EXPECT_EQ(dialog->findChildren<HttpDownLoadManager*>().size(), 1);
        if (text.rfind("see", 0) != 0) {
            // The log entry proves that the request reached the server; without it, an unchanged
            // picture could also mean that nothing had been asked for yet.
            EXPECT_TRUE(spin([&] { return site.server->accessLog().find("/missing.jpg") != std::string::npos; }));
            QElapsedTimer clock;
            clock.start();
            spin([&] { return clock.elapsed() > 1000; });  // time for the answer to land, were it saved
        }
    }
    EXPECT_EQ(runCommand("cmp " + picture + " " + dir + "/www/face.jpg && echo same"), "same\n");
    EXPECT_EQ(runCommand("ls -A " + dir + "/run/skin"), "");
}

TEST_F(MainDialogTest, FileCommandsCarryPictures) {
    const std::string files = dir + "/files";
    // rec.mp4 has a picture of the same base name beside it and lone.mp4 has none, which gives the
    // listing below one entry with "data" and one without.
    runCommand("head -c 500 /dev/urandom > " + files + "/rec.jpg && printf v > " + files + "/rec.mp4 && printf w > " +
               files + "/lone.mp4");
    const std::string base64 = runCommand("base64 -w0 " + files + "/rec.jpg");
    EXPECT_EQ(ask("GetPicDataByPath", files + "/rec.jpg"), base64);
    EXPECT_EQ(ask("GetPicDataByPath", files + "/none.jpg"), "");
    // Outside the program's folders nothing is read, however the path is written.
    runCommand("printf secret > " + dir + "/outside.jpg && ln -s " + dir + " " + files + "/up");
    // The four paths leave the folder directly, through "..", through a link and to a system file.
    // files/up points back to the test folder, so files/up/outside.jpg is really outside.jpg
    // there, although its text begins with the permitted folder.
    for (const std::string& outside : {dir + "/outside.jpg", files + "/../outside.jpg", files + "/up/outside.jpg",
                                       std::string("/etc/hostname")})
        EXPECT_EQ(ask("GetPicDataByPath", outside), "") << outside;

    Json::Value reply, list;
    const std::string listing = ask("GetLocalFileList", "{\"path\": \"" + files + "\", \"ext\": \"mp4\"}");
    ASSERT_TRUE(Json::Reader().parse(listing, reply)) << listing;
    // "filelist" is a string that itself holds JSON, so the reply is parsed twice. The size is
    // asserted before the entries are indexed.
    ASSERT_TRUE(Json::Reader().parse(reply["filelist"].asString(), list)) << listing;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["path"].asString(), files + "/lone.mp4");
    EXPECT_FALSE(list[0].isMember("data"));  // no thumbnail beside it
    EXPECT_EQ(list[1]["path"].asString(), files + "/rec.mp4");
    EXPECT_EQ(list[1]["data"].asString(), base64);

    for (const char* name : {"closeframe", "OpenWeb", "createNonce", "GetJSLanguageFile"})
        EXPECT_EQ(ask(name, "{}"), "") << name;  // not this set's, or no effect
    EXPECT_EQ(ask("GetOS", ""), "win32");
    EXPECT_EQ(ask("SetLocal", "{\"path\": \"config/x\", \"value\": null}"), "{\"result\" : \"success\"}");
    EXPECT_TRUE(spin([&] { return received() == "[[\"LocalDataChanged\",\"\"]]"; })) << received();
}

TEST_F(MainDialogTest, MovesStayOnTheDesktop) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Flush with the right edge, a move by 10,10 is refused as a whole: y does not change either,
    // although there is room below. Away from the edge the same distance is applied. At x = 0 the
    // left edge refuses -5 in the same way.
    dialog->move(screen.width() - dialog->width(), 50);
    ASSERT_TRUE(spin([&] { return dialog->pos().x() == screen.width() - dialog->width(); }));
    const QPoint atRight = dialog->pos();
    ask("MoveFrame", "10,10");
    EXPECT_EQ(dialog->pos(), atRight);
    ask("MoveFrame", "-10,-10");
    EXPECT_EQ(dialog->pos(), atRight - QPoint(10, 10));
    dialog->move(0, 50);
    ASSERT_TRUE(spin([&] { return dialog->pos().x() == 0; }));
    ask("MoveFrame", "-5,0");
    EXPECT_EQ(dialog->pos(), QPoint(0, 50));
}

TEST_F(MainDialogTest, DragsOfTheTitleBarReachThePageAndCloseComesNextTurn) {
    dialog->move(100, 100);
    ASSERT_TRUE(spin([&] { return dialog->pos() == QPoint(100, 100); }));
    // Qt delivers no mouse events to a disabled widget, so the bar has to be enabled for the drag
    // to start.
    ask("EnableTitle", "");
    // A point of the title bar's free area, right of the window buttons.
    const QPoint free = dialog->GetToolBar()->mapToGlobal(QPoint(120, 30));
    const std::string at = std::to_string(free.x()) + " " + std::to_string(free.y());
    xdotool("mousemove " + at + " mousedown 1");
    xdotool("mouseup 1");
    EXPECT_EQ(received(), "[]");  // no movement, no message
    xdotool("mousemove " + at + " mousedown 1");
    xdotool("mousemove " + std::to_string(free.x() + 40) + " " + std::to_string(free.y() + 30));
    xdotool("mouseup 1");
    // The window follows the pointer by the same distance: 100 + 40 and 100 + 30. The page hears
    // one Start and one Stop for the whole drag, not a message per step.
    EXPECT_EQ(dialog->pos(), QPoint(140, 130));
    EXPECT_TRUE(spin([&] { return received() == "[[\"MoveFrame\",\"Start\"],[\"MoveFrame\",\"Stop\"]]"; }))
        << received();

    js("window.close()");
    EXPECT_TRUE(spin([&] { return !dialog->isVisible(); }));
}

}  // namespace

// The message, tip and account pop-ups with real QtWebEngine under Xvfb: each
// loads a page served by nginx under the test root, its page sends commands
// through native.query, and a double of the main window records what reaches it.
#include "MainFrameSeam.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "QMessageDlg.h"
#include "QTipDlg.h"
#include "QWebBrowser/QWebBrowser.h"
#include "UserInfoDlg.h"
#include "WebTestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace cloudtest;
using webtest::spin;

// Stands in for the main window and notes calls in order as "name|parameter", so a test can
// compare one joined string. It is a real widget too, which gives the pop-ups a parent with a
// screen and a position.
class MainFrameDouble : public QWidget, public MainFrameSeam {
public:
    QuitPrompt* CreateQuitPrompt(QWidget*) override { return nullptr; }
    QLocalData* QuitSettings() override { return nullptr; }
    void ClearCloseQuery() override { calls << "ClearCloseQuery"; }
    void PushMsg(const QString& name, const QString& param) override { calls << "PushMsg " + name + "|" + param; }
    void OnMaxOrRestore() override {}
    void ToggleAccountPopup() override {}
    void ClearUserInfoFlag() override { calls << "ClearUserInfoFlag"; }
    void RestoreTitleBar() override { calls << "RestoreTitleBar"; }
    void MainQuery(const QString& name, const QString& params, QString& reply) override {
        calls << "Query " + name + "|" + params;
        // The reply carries the command's name, so a page that receives it shows that the answer
        // came back from the main window.
        reply = "main:" + name;
    }
    void RunMainScript(const QString& script) override { scripts << script; }
    QWidget* MainWidget() override { return this; }

    // Scripts are kept apart from the other calls, so the order between the two lists is not
    // recorded.
    QStringList calls, scripts;
};

// Each test gets its own site, settings and main window, while the web environment is shared by
// the suite. Pop-ups are locals of the test body and so are destroyed before the members they
// point to.
class PopupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp(); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        site.SetUp("popup");
        // A fatal assertion inside a helper only leaves that helper, so the set-up has to stop
        // here by itself.
        if (HasFatalFailure())
            return;
        dir = site.dir;
        ASSERT_TRUE(data.Read(QString::fromStdString(site.settingsFile)));
        main.setGeometry(10, 10, 400, 300);
        main.show();
    }
    // Loads the bridge page into `popup` and shows it.
    void load(QWebDialog& popup) {
        // The spy must exist before the load starts, or an early signal would be missed.
        QSignalSpy loaded(&popup, &QWebDialog::SgnLoadComplete);
        popup.LoadUrl(QString::fromStdString(site.url("page.html")));
        ASSERT_TRUE(spin([&] { return loaded.count() == 1; }));
        // A finished load does not yet mean that the bridge object is there, and a query sent
        // without it would fail.
        ASSERT_TRUE(spin([&] { return js(popup, "typeof native === 'object' && native !== null").toBool(); }));
    }
    QVariant js(QWebDialog& popup, const QString& code) { return webtest::js(popup.GetWebView()->page(), code); }
    std::string ask(QWebDialog& popup, const std::string& name, const std::string& params = "") {
        return webtest::ask(popup.GetWebView()->page(), QString::fromStdString(name), QString::fromStdString(params))
            .toStdString();
    }

    static inline webtest::Environment env;
    webtest::PageSite site;
    std::string dir;
    QLocalData data;
    QClientHost host;
    MainFrameDouble main;
};

TEST_F(PopupTest, MessagePopupSitsBottomRightAndRelaysToTheMainWindow) {
    QMessageDialog popup(&data, &host, &main);
    popup.SetMainFrame(&main);
    // Its page is told it loaded: windowLoad('') runs in the pop-up's own page.
    std::ofstream(dir + "/www/page.html") << std::string(webtest::kBridgePage)
                                                 .replace(std::string(webtest::kBridgePage).find("window.replies = null;"),
                                                          22, "window.replies = null; function windowLoad(a) { window.loaded = 'yes' + a; }");
    load(popup);
    // The result is exactly "yes" only if windowLoad got an empty string, since the page appends
    // its argument.
    EXPECT_TRUE(spin([&] { return js(popup, "window.loaded").toString() == "yes"; }));
    popup.DoShow();
    const QRect area = main.screen()->availableGeometry();
    EXPECT_TRUE(spin([&] { return popup.isVisible(); }));
    // QRect::right() and bottom() are the last pixels inside the area. On a 1000x800 area at 0,0
    // they are 999 and 799, which puts the pop-up at 648,594.
    EXPECT_EQ(popup.pos(), QPoint(area.right() - 350 - 1, area.bottom() - 205));
    EXPECT_EQ(popup.windowOpacity(), 1.0);

    EXPECT_EQ(ask(popup, "EnterPushFriendListPage", "x"), "");
    EXPECT_EQ(ask(popup, "EnterMessageList"), "");
    EXPECT_EQ(ask(popup, "EnterPushMessagePage"), "");
    // Parameter and reply both pass through: the double sees "p", and the page gets the double's
    // own answer.
    EXPECT_EQ(ask(popup, "SetFrameSizeNormal", "p"), "main:SetFrameSizeNormal");
    EXPECT_EQ(main.scripts.join("\n").toStdString(),
              "msgIntoFriendListPage({refresh:true});\n"
              "document.getElementsByClassName('pushMsgClick')[0].click();");
    EXPECT_EQ(main.calls.join(",").toStdString(), "Query ClickToMessage|,RestoreTitleBar,Query SetFrameSizeNormal|p");
    EXPECT_TRUE(popup.isVisible());  // none of them hides it
    EXPECT_EQ(ask(popup, "GetOS"), "win32");  // the web dialog set answers the rest
    ask(popup, "CloseFrame");
    // Nothing waits here, so the pop-up has to be hidden by the time the query is answered.
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(PopupTest, TipRelaysItsTextToTheMainPage) {
    QTipDlg tip(&data, &host, &main);
    tip.SetMainFrame(&main);
    load(tip);
    tip.move(40, 40);
    tip.show();
    ASSERT_TRUE(spin([&] { return tip.isVisible() && tip.pos() == QPoint(40, 40); }));
    // The quote, backslash, line break, closing script tag and U+2028 can each break text that is
    // pasted into a script unescaped.
    EXPECT_EQ(ask(tip, "inputCode", "a'b\\c\n</script>\xe2\x80\xa8"), "");
    EXPECT_EQ(ask(tip, "MoveFrame", "10,10"), "");
    // The tip answers MoveFrame but stays at 40,40 instead of going to 10,10.
    EXPECT_EQ(tip.pos(), QPoint(40, 40));
    EXPECT_TRUE(tip.isVisible());
    ask(tip, "HideTipDlg", "");
    EXPECT_FALSE(tip.isVisible());
    ask(tip, "CloseFrame");
    // One script comes from inputCode and one from HideTipDlg; MoveFrame and CloseFrame add none.
    ASSERT_EQ(main.scripts.size(), 2);
    // The scripts, run in a page that defines the functions, hand over the text unchanged.
    js(tip, "window.got = []; function inputCode(s) { got.push(s); } function hideTipDlg(s) { got.push(s); }");
    // The scripts are joined without a separator, so the first has to end its own statement.
    js(tip, main.scripts[0] + main.scripts[1]);
    // JSON writes the backslash and the line break as escapes, and the empty string is what
    // hideTipDlg received.
    EXPECT_EQ(js(tip, "JSON.stringify(got)").toString().toStdString(),
              "[\"a'b\\\\c\\n</script>\xe2\x80\xa8\",\"\"]");
}

TEST_F(PopupTest, AccountPopupResizesAndActsOnItsParent) {
    UserInfoDlg account(&data, &host, &main);
    account.SetMainFrame(&main);
    load(account);
    account.move(30, 30);
    account.show();
    ASSERT_TRUE(spin([&] { return account.isVisible() && account.pos() == QPoint(30, 30); }));
    EXPECT_EQ(account.size(), QSize(255, 257));
    ask(account, "AccountResizeModify");
    // Only the height changes, from 257 to 372 and back; the top left corner has to stay where it
    // was.
    EXPECT_EQ(account.size(), QSize(255, 372));
    ask(account, "AccountResizeBack");
    EXPECT_EQ(account.size(), QSize(255, 257));
    EXPECT_EQ(account.pos(), QPoint(30, 30));

    struct Case {
        const char* command;
        const char* calls;
    };
    // Both layout commands reach the main window as the same message, and CloseFrame closes the
    // pop-up without telling it anything.
    for (const Case& c : {Case{"layout", "ClearCloseQuery,PushMsg Layout|"},
                          Case{"showEditPwd", "ClearCloseQuery,PushMsg Layout|"}, Case{"CloseUser", "ClearUserInfoFlag"},
                          Case{"CloseFrame", ""}}) {
        main.calls.clear();
        // The command of the previous round hid the pop-up, so each round shows it again.
        account.show();
        ASSERT_TRUE(spin([&] { return account.isVisible(); }));
        EXPECT_EQ(ask(account, c.command), "");
        EXPECT_FALSE(account.isVisible()) << c.command;
        EXPECT_EQ(main.calls.join(",").toStdString(), c.calls) << c.command;
    }
}

// Shown over the video the message pop-up is a Qt::Popup, which a click
// elsewhere closes: that click still reaches what it was meant for, whether
// its release comes at once (while the pop-up still holds the pointer) or
// after the pop-up has gone.
TEST_F(PopupTest, TheClickThatClosesTheMessagePopupReachesTheWindowUnderIt) {
    QPushButton button("b", &main);
    // The button lies in the main window near the screen's top left, away from the pop-up at the
    // bottom right, so a click on it falls outside the pop-up.
    button.setGeometry(20, 20, 120, 60);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    QMessageDialog popup(&data, &host, &main);
    popup.SetMainFrame(&main);
    load(popup);
    // The first form releases at once, the second holds the button for 0.3 seconds.
    for (const char* click : {"click 1", "mousedown 1 sleep 0.3 mouseup 1"}) {
        popup.DoShow();
        // A click sent before the window is exposed could arrive before the pop-up is there to be
        // closed by it.
        ASSERT_TRUE(spin([&] { return popup.windowHandle() != nullptr && popup.windowHandle()->isExposed(); }));
        // Makes sure that Qt treats it as an active popup; otherwise the click would reach the
        // button in the ordinary way and prove nothing.
        ASSERT_EQ(QApplication::activePopupWidget(), &popup);
        const int before = clicks;
        const QPoint at = button.mapToGlobal(QPoint(60, 30));
        // In the background: the pop-up sees the press while the button is held.
        runCommand("xdotool mousemove 0 0 mousemove --sync " + std::to_string(at.x()) + " " + std::to_string(at.y()) +
                   " " + click + " > /dev/null 2>&1 &");
        // Exactly one more click is expected, so neither a lost nor a doubled one passes.
        EXPECT_TRUE(spin([&] { return !popup.isVisible() && clicks == before + 1; })) << click;
        // A button still down would mean that it got the press but not the release.
        EXPECT_FALSE(button.isDown()) << click;
    }
}

// A page button clicked with xdotool: its command reaches the pop-up's own
// command set and, through it, the main window.
TEST_F(PopupTest, PopupsAnswerClicks) {
    std::string page = webtest::kBridgePage;
    // The handler reads window.cmd at the moment of the click, so one page serves all commands.
    page.replace(page.find("<a id="), 0,
                 "<button id='b' style='position:absolute;left:20px;top:20px;width:120px;height:60px'"
                 " onclick=\"native.query(window.cmd, '', function() {})\">b</button>");
    std::ofstream(dir + "/www/page.html") << page;
    QMessageDialog message(&data, &host, &main);
    message.SetMainFrame(&main);
    QTipDlg tip(&data, &host, &main);
    tip.SetMainFrame(&main);
    UserInfoDlg account(&data, &host, &main);
    account.SetMainFrame(&main);
    struct Case {
        QWebDialog* popup;
        const char* command;
        const char* calls;  // what reaches the main window
    };
    for (const Case& c : {Case{&message, "EnterMessageList", "Query ClickToMessage|"},
                          Case{&tip, "HideTipDlg", ""}, Case{&account, "CloseUser", "ClearUserInfoFlag"},
                          Case{&message, "CloseFrame", ""}}) {
        QWebDialog& popup = *c.popup;
        // The message pop-up appears in two cases and is loaded for the first only; later rounds
        // just replace window.cmd.
        if (popup.GetWebView()->url().isEmpty())
            load(popup);
        js(popup, QString("window.cmd = '%1'").arg(c.command));
        popup.move(60, 60);
        popup.show();
        popup.raise();
        popup.activateWindow();
        ASSERT_TRUE(spin([&] { return popup.isVisible() && popup.pos() == QPoint(60, 60); })) << c.command;
        // Cleared after the pop-up is up and before the click, so that what is compared comes from
        // the click.
        main.calls.clear();
        main.scripts.clear();
        // The centre of the page's button: 20 + 120 / 2 = 80 across and 20 + 60 / 2 = 50 down.
        const QPoint at = popup.GetWebView()->mapToGlobal(QPoint(80, 50));
        runCommand("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
        // EnterMessageList is the one command in the table that leaves its pop-up open.
        const bool hides = std::string(c.command) != "EnterMessageList";
        // For the cases that expect no call the lists match from the start, so there the wait is
        // really for the pop-up to hide.
        EXPECT_TRUE(spin([&] { return (!hides || !popup.isVisible()) && main.calls.join(",").toStdString() == c.calls; }))
            << c.command;
        // Compared again so that a failure prints the calls that did arrive.
        EXPECT_EQ(main.calls.join(",").toStdString(), c.calls) << c.command;
        // The next pop-up is shown at the same spot, so this one must not stay there and take its
        // click.
        popup.hide();
    }
}

}  // namespace

// The embedded browser with real QtWebEngine under a private Xvfb: pages
// served by nginx under the test root (trusted through an NSS database in a
// temporary HOME) call the bridge; another origin, a refused port and an
// untrusted certificate; page messages with awkward characters; window.close,
// window.open, links elsewhere and a killed render process.
#include "NginxStandIn.h"
#include "QWebBrowser/IJavaScriptBackend.h"
#include "QWebBrowser/PageScript.h"
#include "QWebBrowser/QWebBrowser.h"
#include "WebTestSupport.h"
#include "cloud/CloudStandIn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEnginePage>

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

namespace {

using namespace cloudtest;
using webtest::spin;


// Answers every command but "unknown" with its name and parameter.
class EchoBackend : public IJavaScriptBackend {
public:
    // Counts every query, "unknown" included, so a test can tell a command that never arrived from
    // one that got an empty reply.
    int calls = 0;
    void OnQuery(const QString& strName, const QString& strParams, QString& strRet) override {
        ++calls;
        // For "unknown", strRet is left as it came in; the first test expects the page to receive
        // an empty string then.
        if (strName != "unknown")
            strRet = "reply:" + strName + "/" + strParams;
    }
};

// Runs two nginx servers with the same folder and certificate on different ports, so one page
// exists under two origins and only the first is trusted. Members are destroyed in reverse order:
// the browser goes first, while the backend it was given and the servers still exist.
class WebBrowserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp(); }
    static void TearDownTestSuite() { env.TearDown(); }
    void SetUp() override {
        ASSERT_NE(env.app, nullptr);
        const std::string www = env.dir + "/www";
        // Each server gets its own working folder; nginx3 is for the untrusted server that one
        // test starts itself.
        runCommand("mkdir -p " + www + " " + env.dir + "/nginx1 " + env.dir + "/nginx2 " + env.dir + "/nginx3");
        server = std::make_unique<NginxStandIn>(www, testPki().path("server.pem"), testPki().path("server.key"),
                                                env.dir + "/nginx1");
        ASSERT_TRUE(server->ready()) << server->error();
        other = std::make_unique<NginxStandIn>(www, testPki().path("server.pem"), testPki().path("server.key"),
                                               env.dir + "/nginx2");
        ASSERT_TRUE(other->ready()) << other->error();
        std::string page = webtest::kBridgePage;
        // The link needs the second server's port, so the page can be written only once that
        // server is up. The search is case-sensitive and skips the lower-case id "away" that comes
        // earlier in the page.
        page.replace(page.find("AWAY"), 4, base(*other) + "elsewhere.html");
        std::ofstream(www + "/page.html") << page;
        browser = std::make_unique<QWebBrowser>();
        browser->resize(800, 600);
        browser->show();
        browser->SetJavaScriptBackend(&backend);
        browser->SetTrustedOrigin(QUrl(QString::fromStdString(base(*server))));
    }
    static std::string base(const NginxStandIn& s) { return "https://127.0.0.1:" + std::to_string(s.port()) + "/"; }

    // Loads the address; the load result's arguments.
    QList<QVariant> load(const std::string& url, bool expectSuccess) {
        // Both spies must exist before LoadUrl, or an early signal would be missed. Exactly one of
        // the two signals is expected; if neither comes within spin's 30 s, the checks fail and
        // the list returned is empty.
        QSignalSpy ok(browser.get(), &QWebBrowser::SgnLoadEnd);
        QSignalSpy failed(browser.get(), &QWebBrowser::SgnLoadError);
        browser->LoadUrl(QString::fromStdString(url));
        spin([&] { return ok.count() + failed.count() > 0; });
        EXPECT_EQ(ok.count(), expectSuccess ? 1 : 0) << url;
        EXPECT_EQ(failed.count(), expectSuccess ? 0 : 1) << url;
        return ok.count() ? ok.at(0) : failed.count() ? failed.at(0) : QList<QVariant>();
    }
    QVariant js(const QString& code) { return webtest::js(browser->page(), code); }
    // Polls instead of looking once, because the end of a load does not by itself show that the
    // page already has its native object.
    bool bridgeReady() {
        return spin([&] { return js("typeof native === 'object' && native !== null").toBool(); });
    }
    // Runs the calls through native.query in the page; the replies in order.
    QStringList ask(const QJsonArray& calls) {
        // Compact JSON is also a valid script literal, so the calls need no escaping of their own.
        // The page's ask() clears window.replies before its first query, so the wait below cannot
        // pick up the replies of an earlier run.
        js("ask(" + QString::fromUtf8(QJsonDocument(calls).toJson(QJsonDocument::Compact)) + ")");
        spin([&] { return js("window.replies !== null").toBool(); });
        return js("window.replies").toStringList();
    }

    static inline webtest::Environment env;
    std::unique_ptr<NginxStandIn> server, other;
    EchoBackend backend;
    std::unique_ptr<QWebBrowser> browser;
};

TEST_F(WebBrowserTest, BridgeAnswersOnlyPagesOfTheTrustedOrigin) {
    EXPECT_EQ(load(base(*server) + "page.html", true), (QList<QVariant>{200}));
    ASSERT_TRUE(bridgeReady());
    // The third parameter is given as UTF-8 bytes and expected back as the single character
    // U+00FC, which checks the encoding in both directions.
    const QJsonArray calls{QJsonArray{"Echo", "{\"a\": 1}"}, QJsonArray{"unknown", "x"},
                           QJsonArray{"Echo", "not json \xc3\xbc"}, QJsonArray{"Echo", ""}};
    EXPECT_EQ(ask(calls), (QStringList{"reply:Echo/{\"a\": 1}", "", "reply:Echo/not json \u00fc", "reply:Echo/"}));
    EXPECT_EQ(backend.calls, 4);

    // Without a backend the query must still call back with an empty reply; if it did not, the
    // page's chain of calls would stop and window.replies stay null.
    browser->SetJavaScriptBackend(nullptr);
    EXPECT_EQ(ask(QJsonArray{QJsonArray{"Echo", "1"}}), QStringList{""});
    browser->SetJavaScriptBackend(&backend);

    // The same page on another port is another origin: no command reaches
    // the command set.
    load(base(*other) + "page.html", true);
    ASSERT_TRUE(bridgeReady());
    EXPECT_EQ(ask(QJsonArray{QJsonArray{"Echo", "1"}}), QStringList{""});
    // An empty reply alone would also fit a backend that was asked and said nothing; the unchanged
    // count shows it was not asked.
    EXPECT_EQ(backend.calls, 4);
}

TEST_F(WebBrowserTest, PageMessagesArriveUnchanged) {
    load(base(*server) + "page.html", true);
    ASSERT_TRUE(bridgeReady());
    const QStringList texts{"plain", "it's", "back\\slash", "cr\rlf\n", QString("ls") + QChar(0x2028) + "ps" + QChar(0x2029),
                            "</script><script>window.hacked=1</script>", "{\"json\" : \"\\u0041\"}", ""};
    for (const QString& text : texts)
        browser->RunJavaScript(PageScript::message("Name'\\", text), false);
    ASSERT_TRUE(spin([&] { return js("window.received.length").toInt() == texts.size(); }));
    // Taken as JSON text so that control characters survive the way back; the entries must stand
    // in the order they were sent.
    const QJsonArray received = QJsonDocument::fromJson(js("JSON.stringify(window.received)").toString().toUtf8()).array();
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(received.at(i).toArray().at(0).toString(), "Name'\\");
        EXPECT_EQ(received.at(i).toArray().at(1).toString(), texts[i]) << i;
    }
    EXPECT_FALSE(js("window.hacked === 1").toBool());
}

TEST_F(WebBrowserTest, FailedLoadsReportTheAddress) {
    // Listening without a port number makes the system pick a free one; closing the socket again
    // leaves an address that refuses connections.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const std::string refused = "https://127.0.0.1:" + std::to_string(closed.serverPort()) + "/page.html";
    closed.close();
    // A refused connection is reported with 404, although no server answered, followed by the
    // address and an empty text.
    EXPECT_EQ(load(refused, false), (QList<QVariant>{404, QString::fromStdString(refused), QString()}));

    // A certificate of another root is never accepted.
    NginxStandIn untrusted(env.dir + "/www", testPki().path("other.pem"), testPki().path("other.key"), env.dir + "/nginx3");
    ASSERT_TRUE(untrusted.ready()) << untrusted.error();
    load(base(untrusted) + "page.html", false);
    // An empty log shows that the load ended in the TLS handshake, before a request was sent.
    EXPECT_EQ(untrusted.accessLog(), "");
}

TEST_F(WebBrowserTest, PageCannotOpenWindowsOrLeaveItsOrigin) {
    load(base(*server) + "page.html", true);
    ASSERT_TRUE(bridgeReady());
    const int windows = QApplication::topLevelWidgets().size();
    js("window.open('" + QString::fromStdString(base(*server)) + "page.html')");
    // A link to another origin goes to the desktop's browser; the page stays.
    js("document.getElementById('away').click()");
    // The recorder behind BROWSER runs as its own process, so its file is polled. The one line
    // expected below also shows that window.open handed no address to the desktop by then.
    ASSERT_TRUE(spin([&] { return !readText(env.dir + "/opened").empty(); }));
    EXPECT_EQ(readText(env.dir + "/opened"), base(*other) + "elsewhere.html\n");
    EXPECT_EQ(browser->url().toString().toStdString(), base(*server) + "page.html");
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);

    QSignalSpy close(browser.get(), &QWebBrowser::SgnCanClose);
    js("window.close()");
    EXPECT_TRUE(spin([&] { return close.count() == 1; }));
}

// Every window the X server shows, as xdotool lists them.
std::string visibleWindows() {
    // Sorted, so that a change in stacking order alone does not make two listings differ.
    return runCommand("xdotool search --onlyvisible --name '' 2>/dev/null | sort");
}

TEST_F(WebBrowserTest, RightClickOpensNoWindow) {
    load(base(*server) + "page.html", true);
    ASSERT_TRUE(bridgeReady());
    // The listener counts the event but does not cancel it, so a default menu would still be free
    // to open.
    js("window.menus = 0; document.addEventListener('contextmenu', function() { window.menus++; })");
    browser->activateWindow();
    const std::string before = visibleWindows();
    // Errors of xdotool are discarded; if it failed, both listings would be empty and the final
    // comparison would pass without checking anything.
    ASSERT_NE(before, "");
    // xdotool moves the pointer in screen coordinates, hence the mapping from the widget's centre;
    // button 3 is the right one.
    const QPoint at = browser->mapToGlobal(browser->rect().center());
    runCommand("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 3");
    // The click reached the page, and no menu window came of it.
    ASSERT_TRUE(spin([&] { return js("window.menus").toInt() == 1; }));
    // A menu could appear after the page has counted the click, so the loop gets ten more rounds
    // before the windows are compared.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(visibleWindows(), before);
}

TEST_F(WebBrowserTest, KilledRenderProcessReloadsThePage) {
    load(base(*server) + "page.html", true);
    const qint64 renderer = browser->page()->renderProcessPid();
    // kill() treats zero and negative numbers as process groups, zero being the test's own, so the
    // number must be positive before it is used.
    ASSERT_GT(renderer, 0);
    // Created after the first load has ended, so only the reload is counted.
    QSignalSpy loaded(browser.get(), &QWebBrowser::SgnLoadEnd);
    kill(pid_t(renderer), SIGKILL);  // the page's own render process
    EXPECT_TRUE(spin([&] { return loaded.count() >= 1; }));
    EXPECT_NE(browser->page()->renderProcessPid(), renderer);
    ASSERT_TRUE(bridgeReady());
    // Backend and trusted origin were set once in SetUp; the answer shows that both still hold in
    // the new render process.
    EXPECT_EQ(ask(QJsonArray{QJsonArray{"Echo", "again"}}), QStringList{"reply:Echo/again"});
}

}  // namespace

#pragma once
// The main window on the bridge test page, with its login component's P2P
// server set, for the device commands: calls through the page's
// native.query and the notifications the page receives, waited for
// generously (a device's login comes first).
#include "QClientHost.h"
#include "QLocalData.h"
#include "QMainFrame.h"
#include "QWebBrowser/QWebBrowser.h"
#include "WebTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace clienttest {

class DevicePageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { env.SetUp("1600x1000x24"); }
    static void TearDownTestSuite() { env.TearDown(); }
    void TearDown() override { frame.reset(); }

    // Serves the page and opens the main window on it; the login component
    // asks its P2P server at `p2pServer`:`p2pPort`.
    void openFrame(const std::string& p2pServer, int p2pPort) {
        ASSERT_NE(env.app, nullptr);
        frameOpened = true;
        QDir::setCurrent(QString::fromLocal8Bit(qgetenv("STROVIN_BINARY_DIR")) + "/Client");
        cloudtest::runCommand("mkdir -p " + site.dir + "/www/online/mac1.0");
        std::ofstream(site.dir + "/www/online/mac1.0/index.html") << webtest::kBridgePage;
        std::ofstream(site.settingsFile) << "{\"url\": {\"Domain\": \"" << site.domain << "\", \"Server\": \""
                                         << p2pServer << "\"}}";
        data.setKeyFile(QString::fromStdString(site.dir + "/key"));
        ASSERT_TRUE(data.Read(QString::fromStdString(site.settingsFile)));
        QMainFrame::SetP2PPort(p2pPort);
        frame = std::make_unique<QMainFrame>(&data, &host);
        QSignalSpy loaded(frame.get(), &MainDialog::SgnLoadComplete);
        frame->LoadUrl(QString::fromStdString(site.url("online/mac1.0/index.html")));
        ASSERT_TRUE(webtest::spin([&] { return loaded.count() == 1; }));
        ASSERT_TRUE(webtest::spin([&] { return js("typeof native === 'object' && native !== null").toBool(); }));
        frame->InitWebDialogs();
        frame->setGeometry(100, 50, 1384, 775);
        frame->show();
    }

    QVariant js(const QString& code) { return webtest::js(frame->GetWebView()->page(), code); }
    std::string ask(const std::string& name, const std::string& params) {
        return webtest::ask(frame->GetWebView()->page(), QString::fromStdString(name), QString::fromStdString(params))
            .toStdString();
    }
    // Every message the page received, as the JSON text of [name, parameter] pairs.
    std::string messages() { return js("JSON.stringify(window.received)").toString().toStdString(); }
    // The parameter of the first message `name` the page received (a
    // parameter that is no text as its JSON text); "" when none came in time.
    std::string message(const std::string& name, int seconds = 90) {
        const QString find = "(function() { var m = window.received.filter(function(x) { return x[0] === '" +
                             QString::fromStdString(name) +
                             "'; }); return m.length ? (typeof m[0][1] === 'string' ? m[0][1] : "
                             "JSON.stringify(m[0][1])) : null; })()";
        QVariant found;
        waitUntil(seconds, [&] { return !(found = js(find)).isNull(); });
        return found.toString().toStdString();
    }
    template <typename Done>
    bool waitUntil(int seconds, Done done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < seconds * 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(50);
        }
        return done();
    }

    static inline webtest::Environment env;
    // The web engine's threads start with the first main window of the
    // process, in the network namespace of that moment.
    static inline bool frameOpened = false;
    webtest::PageSite site;
    QLocalData data;
    QClientHost host;
    std::unique_ptr<QMainFrame> frame;
};

}  // namespace clienttest

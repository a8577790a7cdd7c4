// Shared set-up of the web shell's tests: a private Xvfb, a temporary HOME
// whose NSS database trusts the test root (Chromium on Linux reads it there),
// a recorder behind xdg-open, QtWebEngine's settings for a root test run, the
// application object, and helpers that run the event loop and page script.
#pragma once

#include "HangWatchdog.h"
#include "NginxStandIn.h"
#include "XvfbDisplay.h"
#include "cloud/CloudStandIn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace webtest {

// A page that records its messages in window.received and runs a list of
// native.query calls with ask(), the replies in window.replies. "AWAY" is
// the address of its one link.
inline const char kBridgePage[] = R"(<!doctype html><html><head><meta charset="utf-8"><title>bridge test</title></head><body>
<a id="away" href="AWAY">away</a>
<script>
window.received = [];
window.util = {message: {onMessage: function(n, p) { window.received.push([n, p]); }}};
window.replies = null;
function ask(calls) {
  window.replies = null;
  var out = [], i = 0;
  (function next() {
    if (i == calls.length) { window.replies = out; return; }
    var c = calls[i++];
    native.query(c[0], c[1], function(r) { out.push(r); next(); });
  })();
}
</script></body></html>
)";

// Spins the event loop until `done` or 30 s; true when done.
template <typename Done>
bool spin(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The result of a script in the page.
inline QVariant js(QWebEnginePage* page, const QString& code) {
    QVariant result;
    bool done = false;
    page->runJavaScript(code, [&](const QVariant& v) { result = v, done = true; });
    spin([&] { return done; });
    return result;
}

// One command through the bridge page's native.query; its reply.
inline QString ask(QWebEnginePage* page, const QString& name, const QString& params) {
    const QString call = QJsonDocument(QJsonArray{QJsonArray{name, params}}).toJson(QJsonDocument::Compact);
    js(page, "ask(" + call + ")");
    spin([&] { return js(page, "window.replies !== null").toBool(); });
    return js(page, "window.replies[0]").toString();
}

// A temporary folder whose "www" nginx serves under the test root, holding
// the bridge page as "page.html", and a settings file naming the server as
// the cloud's domain.
struct PageSite {
    // Fails the calling test when nginx does not come up.
    void SetUp(const std::string& tag) {
        using namespace cloudtest;
        dir = makeTempDir(tag);
        runCommand("mkdir -p " + dir + "/www " + dir + "/nginx " + dir + "/files");
        std::ofstream(dir + "/www/page.html") << kBridgePage;
        server = std::make_unique<NginxStandIn>(dir + "/www", testPki().path("server.pem"),
                                                testPki().path("server.key"), dir + "/nginx");
        ASSERT_TRUE(server->ready()) << server->error();
        domain = "127.0.0.1:" + std::to_string(server->port());
        settingsFile = dir + "/LocalSetting.json";
        // The pages' files live in the picture folder, where the file commands reach.
        std::ofstream(settingsFile) << "{\"url\": {\"Domain\": \"" << domain << "\"}, \"config\": {\"picturePath\": \""
                                    << dir << "/files\"}}";
    }
    std::string url(const std::string& path) const { return "https://" + domain + "/" + path; }

    std::string dir, domain, settingsFile;
    std::unique_ptr<NginxStandIn> server;
};

// The application object and its display, made by the first suite of the
// process and kept until its last test has run: QtWebEngine cannot start
// again in a process whose application object was deleted, so a second suite
// of a program, or the same suite repeated (--gtest_repeat), would crash in
// its first page. The application goes before its display, both before the
// process ends.
class Kept : public ::testing::Environment {
public:
    void TearDown() override {
        delete app;
        app = nullptr;
        delete display;
        display = nullptr;
    }
    videotest::XvfbDisplay* display = nullptr;
    QApplication* app = nullptr;
    std::string dir, screen;
};

inline Kept*& kept() {
    static Kept* environment = nullptr;
    return environment;
}

class Environment {
public:
    // Fails the calling test when a tool is missing.
    void SetUp(const char* screen = "1024x768x24") {
        using namespace cloudtest;
        testsupport::armHangWatchdog(std::chrono::seconds(110), "quentor_web_tests");
        if (kept() != nullptr && kept()->app != nullptr) {
            ASSERT_EQ(kept()->screen, screen) << "the suites of one program share one display";
            display = kept()->display;
            app = kept()->app;
            dir = kept()->dir;
            setenv("HOME", (dir + "/home").c_str(), 1);
            setenv("BROWSER", (dir + "/browser.sh").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
            // What an earlier suite opened is not this one's.
            std::remove((dir + "/opened").c_str());
            return;
        }
        ASSERT_TRUE(testPki().error.empty()) << testPki().error;
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        if (kept() == nullptr)
            ::testing::AddGlobalTestEnvironment(kept() = new Kept);
        kept()->screen = screen;
        display = kept()->display = new videotest::XvfbDisplay;
        ASSERT_TRUE(display->Start(screen));
        dir = kept()->dir = makeTempDir("web");
        setenv("HOME", (dir + "/home").c_str(), 1);
        int status = -1;
        const std::string db = "sql:" + dir + "/home/.pki/nssdb";
        const std::string out = runCommand("mkdir -p " + dir + "/home/.pki/nssdb && certutil -N -d " + db +
                                               " --empty-password && certutil -A -d " + db + " -n testroot -t C,, -i " +
                                               testPki().path("ca.pem") + " 2>&1",
                                           &status);
        ASSERT_EQ(status, 0) << "certutil (libnss3-tools): " << out;
        std::ofstream(dir + "/browser.sh") << "#!/bin/sh\necho \"$1\" >> " << dir << "/opened\n";
        runCommand("chmod +x " + dir + "/browser.sh");
        setenv("BROWSER", (dir + "/browser.sh").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);  // tests run as root
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        static int argc = 1;
        static char name[] = "quentor_web_tests";
        static char* argv[] = {name, nullptr};
        app = kept()->app = new QApplication(argc, argv);
    }
    // The application and display stay for the process's later suites (Kept).
    void TearDown() {}

    videotest::XvfbDisplay* display = nullptr;
    QApplication* app = nullptr;
    std::string dir;
};

}  // namespace webtest

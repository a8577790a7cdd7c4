// 1,000 round trips of native.query("GetOS") from a page through the bridge
// and the web dialog's command set, against 1,000 calls of a bare echo
// object published as "native" on a plain page's web channel (the same page
// and client script); p50 and p99 as the page measures them.
// Run from the build folder: STROVIN_SOURCE_DIR=<tree> bench/quentor_bridge_bench
#include "NginxStandIn.h"
#include "QClientHost.h"
#include "QLocalData.h"
#include "QWebBrowser/QWebBrowser.h"
#include "QWebDialog.h"
#include "XvfbDisplay.h"
#include "cloud/CloudStandIn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebChannel>
#include <QWebEnginePage>

#include <cstdio>
#include <fstream>

namespace {

// Sets up a private display, an HTTPS server with a test certificate and a temporary home that
// trusts it, then loads one page first in the web dialog and afterwards in a plain browser view.
// The page times its own calls and leaves two percentiles in window.result, which the program
// polls by running scripts in it. The program's waits go through one event-pumping loop, because
// page loads, script results and channel replies arrive as events. The environment has to be
// complete before the QApplication and the web views exist.
class Echo : public QObject {
    Q_OBJECT
public slots:
    // Takes the same two arguments as the page's call and returns the first, so the reply is
    // "GetOS" with no work behind it.
    QString query(const QString& name, const QString&) { return name; }
};

// The next call starts only when the previous reply is in, so one call is under way at a time.
// With n = 1000 the sorted times at index 500 and 990 are returned. The comparison function is
// needed because JavaScript otherwise sorts numbers as text.
const char kPage[] = R"(<!doctype html><html><body><script>
function measure(call, n, done) {
  var times = [], i = 0;
  (function next() {
    if (i++ == n) { times.sort(function(a, b) { return a - b; });
      done([times[Math.floor(n * 0.5)], times[Math.floor(n * 0.99)]]); return; }
    var t = performance.now();
    call(function() { times.push(performance.now() - t); next(); });
  })();
}
window.result = null;
function run() {
  measure(function(cb) { native.query('GetOS', '', cb); }, 1000, function(r) { window.result = r; });
}
</script></body></html>)";

template <typename Done>
bool spin(Done done, int ms = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asks once more, so a condition met in the last pass still counts; false means the time ran
    // out.
    return done();
}

QVariant js(QWebEnginePage* page, const QString& code) {
    QVariant result;
    bool done = false;
    // The result comes back later through the callback, so the loop has to run until then. Without
    // an answer the QVariant stays invalid, which reads as false or as an empty list.
    page->runJavaScript(code, [&](const QVariant& v) { result = v, done = true; });
    spin([&] { return done; });
    return result;
}

}  // namespace

int main() {
    using namespace cloudtest;
    if (!testPki().error.empty())
        return std::fprintf(stderr, "test PKI: %s\n", testPki().error.c_str()), 1;
    videotest::XvfbDisplay display;
    if (!display.Start())
        return std::fprintf(stderr, "Xvfb did not start\n"), 1;
    const std::string dir = makeTempDir("bridgebench");
    const std::string db = "sql:" + dir + "/home/.pki/nssdb";
    // Creates the folders first, then a certificate database without a password, and enters the
    // test root as a trusted issuer of server certificates.
    runCommand("mkdir -p " + dir + "/home/.pki/nssdb " + dir + "/www " + dir + "/nginx && certutil -N -d " + db +
               " --empty-password && certutil -A -d " + db + " -n testroot -t C,, -i " + testPki().path("ca.pem"));
    std::ofstream(dir + "/www/page.html") << kPage;
    // Chromium on Linux looks for its certificate database under HOME, so this points it at the
    // one just made.
    setenv("HOME", (dir + "/home").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    NginxStandIn server(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx");
    if (!server.ready())
        return std::fprintf(stderr, "%s\n", server.error().c_str()), 1;
    const std::string domain = "127.0.0.1:" + std::to_string(server.port());
    std::ofstream(dir + "/LocalSetting.json") << "{\"url\": {\"Domain\": \"" << domain << "\"}}";

    // Qt WebEngine needs this attribute set before the application object is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int argc = 1;
    char name[] = "quentor_bridge_bench";
    // QApplication keeps referring to argc and argv, so both stay alive as long as app.
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // p50 and p99 of the page's 1,000 calls, once the page and its bridge are up.
    const auto measure = [&](QWebEnginePage* page, const bool& loaded) -> QVariantList {
        // loaded is a reference, so the loop sees the signal handler change it. The object native
        // may appear later than the end of loading, hence the second wait.
        if (!spin([&] { return loaded; }) ||
            !spin([&] { return js(page, "typeof native === 'object' && native !== null").toBool(); }))
            return {};
        js(page, "run()");
        // If the run does not finish in time, result is still null and the list comes back empty.
        spin([&] { return js(page, "window.result !== null").toBool(); });
        return js(page, "window.result").toList();
    };
    const QString url = QString::fromStdString("https://" + domain + "/page.html");
    QLocalData data;
    data.Read(QString::fromStdString(dir + "/LocalSetting.json"));
    QClientHost host;
    QWebDialog dialog(&data, &host);
    dialog.show();
    bool dialogLoaded = false;
    // Connected before LoadUrl, so the signal cannot be missed.
    QObject::connect(&dialog, &QWebDialog::SgnLoadComplete, [&] { dialogLoaded = true; });
    dialog.LoadUrl(url);
    const QVariantList bridge = measure(dialog.GetWebView()->page(), dialogLoaded);

    QWebBrowser plain;  // its page runs the same client script
    QWebChannel channel;
    Echo echo;
    // The name must match the native object that the page's script calls.
    channel.registerObject("native", &echo);
    plain.page()->setWebChannel(&channel);
    plain.show();
    bool plainLoaded = false;
    QObject::connect(&plain, &QWebBrowser::SgnLoadEnd, [&] { plainLoaded = true; });
    plain.LoadUrl(url);
    const QVariantList bare = measure(plain.page(), plainLoaded);
    // A completed run gives exactly two values; an empty list means a wait ran out on that side.
    if (bridge.size() != 2 || bare.size() != 2)
        return std::fprintf(stderr, "no result\n"), 1;
    std::printf("1000 round trips  p50 ms  p99 ms\n");
    std::printf("native.query      %6.3f  %6.3f\n", bridge[0].toDouble(), bridge[1].toDouble());
    std::printf("bare echo object  %6.3f  %6.3f\n", bare[0].toDouble(), bare[1].toDouble());
    return 0;
}

#include "quentor_bridge.moc"

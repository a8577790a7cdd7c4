// The start-up host against doubles of the login and main windows, under a
// private Xvfb, with every wait shortened by one factor: how long it waits
// for the login page, when the network box comes, and the hand-over.
#include "QClientHost.h"
#include "QLocalData.h"
#include "WebWindowDoubles.h"
#include "HangWatchdog.h"
#include "XvfbDisplay.h"
#include "cloud/CloudStandIn.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using namespace startuptest;

constexpr double kScale = 0.05;  // 10 s -> 500 ms
const StartupIntervals kShort = StartupIntervals().scaled(kScale);

class StartupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::armHangWatchdog(std::chrono::seconds(90), "quentor_startup_tests");
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        display = new videotest::XvfbDisplay;
        ASSERT_TRUE(display->Start());
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "quentor_startup_tests";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
    }
    // The application goes before its display, and both before the process
    // ends: Qt's own statics are gone by then.
    static void TearDownTestSuite() {
        delete app;
        delete display;
    }
    static inline videotest::XvfbDisplay* display = nullptr;
    static inline QApplication* app = nullptr;

    void SetUp() override {
        dir = cloudtest::makeTempDir("startup");
        settingsFile = QString::fromStdString(dir + "/LocalSetting.json");
        host = std::make_unique<QClientHost>();
        host->SetWindowFactory(&factory);
        host->SetIntervals(kShort);
        host->SetSettingsFile(settingsFile);
        // The network box is closed as soon as it shows; its time is noted.
        QObject::connect(host.get(), &QClientHost::networkErrorShowing, [this] {
            boxAfterMs = clock.elapsed();
            auto* closer = new QTimer;
            QObject::connect(closer, &QTimer::timeout, [this, closer] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    if (auto* message = qobject_cast<QMessageBox*>(box))
                        boxText = message->text();
                    box->close();
                    closer->deleteLater();
                }
            });
            closer->start(20);
        });
    }
    void settings(const char* firstInstall) {
        QFile f(settingsFile);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("{\"url\": {\"Domain\": \"cloud.test\"}, \"config\": {\"firstinstall\": ") + firstInstall +
                "}}");
    }
    bool start() {
        clock.start();
        const bool shown = host->InitMainFrame(nullptr);
        tookMs = clock.elapsed();
        return shown;
    }
    std::string dir;
    QString settingsFile;
    Factory factory;
    std::unique_ptr<QClientHost> host;
    QElapsedTimer clock;
    qint64 boxAfterMs = -1, tookMs = -1;
    QString boxText;
};

struct WaitCase {
    const char* name;
    const char* firstInstall;
    int loadMs;  // -1: never
    bool fail, complete;
    bool shown;
    int atLeastMs;  // before the login window shows or the box comes
};

TEST_F(StartupTest, LoginPageWaits) {
    const WaitCase cases[] = {
        {"loads", "false", 0, false, true, true, kShort.showDelay},
        {"loads, first install", "true", 0, false, true, true, kShort.showDelayFirstInstall},
        {"never loads", "false", -1, false, false, false, kShort.loginLoad},
        {"never loads, first install", "true", -1, false, false, false, kShort.loginLoadFirstInstall},
        // An error alone ends the wait too: nothing more will load.
        {"error without completion", "false", 0, true, false, false, 0},
        {"error with completion", "false", 0, true, true, false, 0},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        settings(c.firstInstall);
        factory.setUp = [&c](FakeLogin* l) {
            l->loadMs = c.loadMs;
            l->fail = c.fail;
            l->complete = c.complete;
        };
        EXPECT_EQ(start(), c.shown);
        EXPECT_EQ(factory.login->url, "https://cloud.test/online/mac1.0/login.html");
        EXPECT_EQ(host->GetValue("logout"), "0");
        if (!c.shown && c.loadMs >= 0) {
            EXPECT_LT(boxAfterMs, kShort.loginLoad);
        }
        if (c.shown) {
            EXPECT_GE(tookMs, c.atLeastMs);
            EXPECT_TRUE(factory.login->isVisible());
            ASSERT_EQ(factory.login->scripts.size(), 1);
            EXPECT_TRUE(factory.login->scripts[0].contains("window.util.message.onMessage('Login', '');"));
            EXPECT_EQ(boxAfterMs, -1);
        } else {
            EXPECT_GE(boxAfterMs, c.atLeastMs);
            EXPECT_FALSE(factory.login->isVisible());
            // It names the server it tried and where that is set.
            EXPECT_TRUE(boxText.startsWith("Network is not good, please check network!") &&
                        boxText.contains("cloud.test") && boxText.contains(settingsFile))
                << boxText.toStdString();
        }
        host->ReleaseWindows();
    }
}

// Without a server the start says what to set, at once: no page is loaded
// and nothing is waited for.
TEST_F(StartupTest, NoServerSetSaysWhatToSetAndWhere) {
    for (const char* written : {"{}", R"({"url": {"Domain": ""}})", R"({"url": {"Domain": 7}})"}) {
        SCOPED_TRACE(written);
        SetUp();
        // The real intervals: a start that waited for a page would show its
        // box after 10 s at the earliest, far beyond any machine's delay.
        const StartupIntervals real;
        host->SetIntervals(real);
        boxAfterMs = -1;
        boxText.clear();
        QFile f(settingsFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(written);
        f.close();
        EXPECT_FALSE(start());
        EXPECT_EQ(factory.login, nullptr) << "no login page for an empty address";
        EXPECT_GE(boxAfterMs, 0);
        EXPECT_LT(boxAfterMs, real.loginLoad);
        EXPECT_TRUE(boxText.contains("\"Domain\"") && boxText.contains("\"url\"") && boxText.contains(settingsFile))
            << boxText.toStdString();
        EXPECT_FALSE(boxText.contains("Network is not good"));
    }
}

// A settings file that cannot be made, read or parsed, or whose server is
// not text, is named for what it is, before any page: never as a server
// that is not set.
TEST_F(StartupTest, ASettingsFileThatCannotBeUsedIsNamedForWhatItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
        const char* said;
    };
    const auto write = [](const std::string& bytes) {
        return [bytes](const std::string& file) { std::ofstream(file, std::ios::binary) << bytes; };
    };
    const Case cases[] = {
        {"size 0", write(""), "is empty"},
        {"cut short", write(R"({"url": {"Domain": "cloud.te)"), "is not valid JSON"},
        {"random bytes", write(std::string("\x8f\x02{\xff\xfe\x00\x17]\x93\"", 10)), "is not valid JSON"},
        {"a folder", [](const std::string& file) { QDir().mkpath(QString::fromStdString(file)); }, "cannot be read (it is a folder)"},
        {"url of another kind", write(R"({"url": 5})"), "\"Domain\" under \"url\" in"},
        {"Domain of another kind", write(R"({"url": {"Domain": ["cloud.test"]}})"), "\"Domain\" under \"url\" in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.make(settingsFile.toStdString());
        EXPECT_FALSE(start());
        EXPECT_EQ(factory.login, nullptr);
        EXPECT_TRUE(boxText.contains(c.said) && boxText.contains(settingsFile)) << boxText.toStdString();
        EXPECT_FALSE(boxText.contains("No cloud server is set")) << boxText.toStdString();
    }
    // Its folder is a file (XDG_CONFIG_HOME naming one): it cannot be made.
    SetUp();
    std::ofstream(dir + "/config");
    settingsFile = QString::fromStdString(dir + "/config/quentor/LocalSetting.json");
    host->SetSettingsFile(settingsFile);
    EXPECT_FALSE(start());
    EXPECT_TRUE(boxText.contains("cannot be made (" + QString::fromStdString(dir) + "/config is not a folder)"))
        << boxText.toStdString();
}

// A first start without a settings file leaves one to fill in: the server
// keys present and empty.
TEST_F(StartupTest, AFirstStartWritesTheSettingsToFillIn) {
    ASSERT_FALSE(QFile::exists(settingsFile));
    EXPECT_FALSE(start());
    QFile written(settingsFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QJsonObject url = QJsonDocument::fromJson(written.readAll()).object().value("url").toObject();
    EXPECT_TRUE(url.value("Domain").isString() && url.value("Domain").toString().isEmpty());
    EXPECT_TRUE(url.value("Server").isString() && url.value("Server").toString().isEmpty());
    EXPECT_TRUE(boxText.contains("\"Domain\"") && boxText.contains(settingsFile)) << boxText.toStdString();
}

TEST_F(StartupTest, LoginHandsOverToTheMainWindowOrTimesOut) {
    settings("true");
    ASSERT_TRUE(start());
    // No device list: the login page is told after the login timeout.
    emit factory.login->SgnLoginComplete();
    EXPECT_EQ(factory.main->url, "https://cloud.test/online/mac1.0/index.html");
    EXPECT_EQ(factory.main->dialogs, 1);
    QElapsedTimer wait;
    wait.start();
    while (!factory.login->scripts.contains("loginTimeout()") && wait.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(wait.elapsed(), kShort.loginTimeout - 50);
    EXPECT_EQ(factory.main->stops, 1);

    // A second login whose device list arrives: main window shown, login hidden.
    emit factory.login->SgnLoginComplete();
    emit factory.main->SgnGetDevlistFinished();
    emit factory.main->SgnLoadComplete(200);
    wait.restart();
    while (!factory.main->shown && wait.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(factory.main->shown);
    EXPECT_FALSE(factory.login->isVisible());
    // The first main page of an installation ends the long waits for later starts.
    while (cloudtest::runCommand("jq -c .config.firstinstall " + settingsFile.toStdString()) != "0\n" &&
           wait.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(cloudtest::runCommand("jq -c .config.firstinstall " + settingsFile.toStdString()), "0\n");
    const int before = int(factory.login->scripts.count("loginTimeout()"));
    wait.restart();
    while (wait.elapsed() < kShort.loginTimeout + 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(factory.login->scripts.count("loginTimeout()"), before);  // the list came in time

    emit factory.login->SgnLoginCanceled();
    EXPECT_EQ(factory.main->stops, 2);
}

}  // namespace

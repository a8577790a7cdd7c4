// Downloads against an HTTPS stand-in under the test root: a file saved
// whole, a 404 and an unknown root failing once with no file, a stalled
// picture failing at the job's limit; the page commands' silent downloads.
#include "ClientTestSupport.h"
#include "HttpDownload/HttpDownLoadManager.h"
#include "NginxStandIn.h"
#include "QTools.h"
#include "cloud/CloudStandIn.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace cloudtest;

class DownloadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { clienttest::ensureCoreApplication(); }
    void SetUp() override {
        const TestPki& pki = testPki();
        ASSERT_TRUE(pki.error.empty()) << pki.error;
        dir = makeTempDir("download");
        ASSERT_FALSE(dir.empty());
        runCommand("mkdir -p " + dir + "/served && head -c 300000 /dev/urandom > " + dir + "/served/pic.jpg");
        server = std::make_unique<PythonStandIn>(
            "file_standin.py", std::vector<std::string>{"--folder", dir + "/served", "--cert", pki.path("server.pem"),
                                                        "--key", pki.path("server.key"), "--log", dir + "/log"});
        ASSERT_TRUE(server->ready()) << server->error();
        base = QString("https://127.0.0.1:%1/").arg(server->port());
        ASSERT_TRUE(clienttest::trustTestRoot());
    }
    // Runs one download; the results it reported, in order.
    QList<int> download(const QString& url, const QString& savePath) {
        HttpDownLoadManager manager;
        manager.SetSavePath(savePath);
        QSignalSpy spy(&manager, &HttpDownLoadManager::SignalDownloadFinished);
        manager.StartDownload(url);
        spy.wait(30000);
        spy.wait(300);  // nothing more may follow
        QList<int> results;
        for (const QList<QVariant>& args : spy) {
            EXPECT_EQ(args.at(0).toString(), url);
            results.append(args.at(1).toInt());
        }
        return results;
    }
    std::string dir;
    std::unique_ptr<PythonStandIn> server;
    QString base;
};

TEST_F(DownloadTest, FileIsSavedWholeAndFailuresLeaveNoFile) {
    const QString save = QString::fromStdString(dir) + "/UserDefined.jpg";
    EXPECT_EQ(download(base + "pic.jpg", save), QList<int>{0});
    EXPECT_EQ(runCommand("cmp " + dir + "/served/pic.jpg " + save.toStdString() + " && echo same"), "same\n");

    const QString missing = QString::fromStdString(dir) + "/missing.jpg";
    EXPECT_EQ(download(base + "none.jpg", missing), QList<int>{QNetworkReply::ContentNotFoundError});
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A server the trusted roots do not vouch for (127.0.0.2 under another root).
    PythonStandIn other("file_standin.py",
                        {"--folder", dir + "/served", "--cert", testPki().path("other.pem"), "--key",
                         testPki().path("other.key"), "--log", dir + "/log2"});
    ASSERT_TRUE(other.ready()) << other.error();
    const QList<int> tls = download(QString("https://127.0.0.1:%1/pic.jpg").arg(other.port()), missing);
    ASSERT_EQ(tls.size(), 1);
    EXPECT_EQ(tls.first(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A path that does not open is no success either.
    EXPECT_EQ(download(base + "pic.jpg", QString::fromStdString(dir) + "/no/such/folder/x.jpg"),
              QList<int>{HttpDownLoadManager::kSaveFailed});
    EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QStringList{"*.jpg*"}, QDir::Files),
              QStringList{"UserDefined.jpg"});
}

// One server misbehaving one way per path: what the download reports, that
// nothing but a whole 2xx body lands in the save path, and how soon.
TEST_F(DownloadTest, EachMisbehaviourIsReportedWithinABound) {
    PythonStandIn hostile("hostile_standin.py",
                          {"--listen", "127.0.0.1:0:" + testPki().path("server.pem") + ":" + testPki().path("server.key"),
                           "--log", dir + "/hostile.jsonl"});
    ASSERT_TRUE(hostile.ready()) << hostile.error();
    const QString at = QString("https://127.0.0.1:%1/").arg(hostile.port());
    const int notWhole = HttpDownLoadManager::kNotWhole;
    const struct {
        const char* path;
        int result;
        int boundMs;
    } rows[] = {
        // Redirects: a few hops are followed, a loop or a long chain fails,
        // and so does one that goes nowhere or to another scheme.
        {"chain/3", 0, 10000},
        {"chain/5", 0, 10000},  // as many hops as followed
        {"chain/6", QNetworkReply::TooManyRedirectsError, 10000},  // one past
        {"chain/20", QNetworkReply::TooManyRedirectsError, 10000},
        {"loop", QNetworkReply::TooManyRedirectsError, 10000},
        {"nolocation", QNetworkReply::ProtocolUnknownError, 10000},
        {"downgrade", QNetworkReply::InsecureRedirectError, 10000},
        {"ftp", QNetworkReply::ProtocolUnknownError, 10000},
        {"file", QNetworkReply::ProtocolUnknownError, 10000},
        // A close at each step.
        {"closeearly", QNetworkReply::RemoteHostClosedError, 10000},
        {"cuthead", QNetworkReply::RemoteHostClosedError, 10000},
        {"short", QNetworkReply::RemoteHostClosedError, 10000},
        {"cutchunk", QNetworkReply::RemoteHostClosedError, 10000},
        {"badchunk", notWhole, 10000},
        // Nothing, a stall after the headers, a drip: the time limit.
        {"silent", QNetworkReply::OperationCanceledError, 20000},
        {"stall", QNetworkReply::OperationCanceledError, 20000},
        {"drip", QNetworkReply::OperationCanceledError, 20000},
    };
    for (const auto& row : rows) {
        const QString save = QString::fromStdString(dir) + "/hostile.bin";
        QFile::remove(save);
        HttpDownLoadManager manager;
        manager.setTimeLimit(2000);
        manager.SetSavePath(save);
        QSignalSpy spy(&manager, &HttpDownLoadManager::SignalDownloadFinished);
        QElapsedTimer clock;
        clock.start();
        manager.StartDownload(at + row.path);
        spy.wait(row.boundMs);
        const qint64 took = clock.elapsed();
        spy.wait(300);  // nothing more may follow
        QList<int> results;
        for (const QList<QVariant>& args : spy)
            results.append(args.at(1).toInt());
        EXPECT_EQ(results, QList<int>{row.result}) << row.path;
        EXPECT_LT(took, row.boundMs) << row.path;
        if (row.result == 0)
            EXPECT_EQ(readText(save.toStdString()), "end of chain") << row.path;
        else
            EXPECT_FALSE(QFileInfo::exists(save)) << row.path;
    }
}

TEST_F(DownloadTest, WorkerAnswersEachJobInOrderAndAStalledOneFailsAtTheLimit) {
    HttpDownLoadThread worker;
    qRegisterMetaType<QStringList>();
    QSignalSpy spy(&worker, &HttpDownLoadThread::SignalDownloadCloudPicFinished);
    worker.start(QThread::InheritPriority);
    worker.AddTask({base + "stall/pic.jpg", "class", "key", "SN1"});
    worker.AddTask({});  // dropped without an answer
    worker.AddTask({base + "pic.jpg", "class", "key", "SN2"});
    worker.AddTask({base + "gone.jpg", "class", "key", "SN3"});
    QElapsedTimer clock;
    clock.start();
    while (spy.size() < 3 && clock.elapsed() < 60000)
        spy.wait(1000);
    worker.Stop();
    worker.quit();
    worker.wait();
    ASSERT_EQ(spy.size(), 3);
    EXPECT_FALSE(spy.at(0).at(0).toBool());  // partial bytes at the limit are no picture
    EXPECT_EQ(spy.at(0).at(1).toStringList().last(), "SN1");
    EXPECT_EQ(spy.at(0).at(2).toString(), "");
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    EXPECT_EQ(spy.at(1).at(1).toStringList().last(), "SN2");
    const QByteArray expected = QByteArray::fromStdString(
        runCommand("base64 -w0 " + dir + "/served/pic.jpg"));
    EXPECT_EQ(spy.at(1).at(2).toString().toLatin1(), expected);
    EXPECT_FALSE(spy.at(2).at(0).toBool());
    EXPECT_EQ(spy.at(2).at(1).toStringList().last(), "SN3");
}

// Waits for the running download of `tools` to end.
bool finished(QTools& tools) {
    auto* manager = tools.findChild<QNetworkAccessManager*>();
    QSignalSpy spy(manager, &QNetworkAccessManager::finished);
    return spy.wait(30000);
}

TEST_F(DownloadTest, SilentDownloadsReplaceTheTargetOnlyWhenComplete) {
    const std::string served = dir + "/served/pic.jpg";
    const QString target = QString::fromStdString(dir) + "/got.jpg";
    const QStringList folder{QString::fromStdString(dir)};
    QTools tools;
    tools.DownloadFile(base + "pic.jpg", target, folder);
    ASSERT_TRUE(finished(tools));
    EXPECT_EQ(runCommand("cmp " + served + " " + target.toStdString() + " && echo same"), "same\n");

    // An error answer leaves the earlier file as it was, and no temporary beside it.
    tools.DownloadPicture((base + "none.jpg").toUtf8() + QByteArray("\0ignored", 8), target);
    ASSERT_TRUE(finished(tools));
    EXPECT_EQ(runCommand("cmp " + served + " " + target.toStdString() + " && echo same"), "same\n");
    EXPECT_EQ(runCommand("ls " + dir), "got.jpg\nlog\nserved\n");
    EXPECT_NE(readText(dir + "/log").find("/none.jpg"), std::string::npos);  // read up to the zero byte

    // A bad address is refused at once; the running download goes on. A newer
    // download abandons a stalled one, whose file never appears.
    const QString stalled = QString::fromStdString(dir) + "/stalled.jpg";
    const QString second = QString::fromStdString(dir) + "/second.jpg";
    tools.DownloadPicture((base + "stall/pic.jpg").toUtf8(), stalled);
    testing::internal::CaptureStdout();
    tools.DownloadFile("", second, folder);
    tools.DownloadFile("https://[bad", second, folder);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Remote Url Error\nRemote Url Error\n");
    tools.DownloadFile(base + "pic.jpg", second, folder);
    ASSERT_TRUE(finished(tools));
    EXPECT_EQ(runCommand("cmp " + served + " " + second.toStdString() + " && echo same"), "same\n");
    EXPECT_FALSE(QFileInfo::exists(stalled));
}

// What a page downloads comes over https only and lands inside the download
// folders only: plain http, local files and targets elsewhere are refused
// before anything is fetched or written.
TEST_F(DownloadTest, PageDownloadsComeOverHttpsIntoTheDownloadFolderOnly) {
    const std::string root = dir + "/www", downloads = dir + "/downloads", elsewhere = dir + "/elsewhere";
    runCommand("mkdir -p " + root + " " + dir + "/nginx " + downloads + " " + elsewhere + " && cp " + dir +
               "/served/pic.jpg " + root + "/");
    NginxStandIn nginx(root, testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx", true, "");
    ASSERT_TRUE(nginx.ready()) << nginx.error();
    const QString https = QString("https://127.0.0.1:%1/pic.jpg").arg(nginx.port());
    const QString into = QString::fromStdString(downloads);
    const QStringList folders{into};
    const struct {
        QString url, target;
    } refused[] = {
        {QString("http://127.0.0.1:%1/pic.jpg").arg(nginx.httpPort()), into + "/http.jpg"},
        {"file://" + QString::fromStdString(root) + "/pic.jpg", into + "/file.jpg"},
        {"FILE:///etc/hostname", into + "/hostname"},
        {https, QString::fromStdString(elsewhere) + "/out.jpg"},
        {https, into + "/../elsewhere/out.jpg"},
        {https, "elsewhere/out.jpg"},
        {https, into},  // the folder itself
    };
    QTools tools;
    testing::internal::CaptureStdout();
    for (const auto& c : refused)
        tools.DownloadFile(c.url, c.target, folders);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Remote Url Error\nRemote Url Error\nRemote Url Error\n");

    tools.DownloadFile(https, into + "/got.jpg", folders);
    ASSERT_TRUE(finished(tools));
    EXPECT_EQ(runCommand("cmp " + root + "/pic.jpg " + downloads + "/got.jpg && echo same"), "same\n");
    EXPECT_EQ(runCommand("ls -A " + downloads + " " + elsewhere), dir + "/downloads:\ngot.jpg\n\n" + dir + "/elsewhere:\n");
    const std::string log = nginx.accessLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;  // only the https request was made
}

}  // namespace

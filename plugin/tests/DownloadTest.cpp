// Cloud-record downloads from a real plug-in widget through the download
// facade, against nginx serving ffmpeg's HLS slices: the MP4's duration by
// ffprobe and the progress the page sees, a download stopped mid-way, and
// requests that are refused or fail.
#include "PluginTestSupport.h"
#include "strovin.h"

#include "HlsFixture.h"
#include "MediaTools.h"

#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

using hlstest::media;

namespace {

const int kSlices = 3;

// Slices named relative to the playlist, fetched as prefix + "cs?path=" +
// name; under /slow/ at 20 kB/s.
std::string CsDirectives() {
    return "location = /cs { rewrite ^ /$arg_path? last; }\n"
           "location = /slow/cs { rewrite ^ /slowdata/$arg_path? last; }\n"
           "location /slowdata/ { alias " + media().dir + "/; limit_rate 20k; }\n";
}

std::string Playlist() {
    std::string list = "#EXTM3U\n";
    for (int i = 0; i < kSlices; ++i)
        list += "#EXTINF:4,\n" + media().slices[size_t(i)] + "\n";
    return list + "#EXT-X-ENDLIST\n";
}

double Seconds(const std::string& path) {
    return std::atof(MediaTools::RunOutput("ffprobe -v error -show_entries format=duration -of csv=p=0 " +
                                           MediaTools::Quote(path))
                         .c_str());
}

long long SlicesBytes() {
    long long total = 0;
    for (int i = 0; i < kSlices; ++i)
        total += (long long)media().sliceBytes(size_t(i)).size();
    return total;
}

// The (index, value) pairs of a download signal, delivered queued to the
// main thread the way the program connects them: the signals come on the
// download's own threads.
class Queued : public QObject {
public:
    template <typename Signal>
    Queued(strovin& widget, Signal signal) {
        connect(&widget, signal, this, [this](int index, int value) { m_calls.append({index, value}); },
                Qt::QueuedConnection);
    }
    const QList<QPair<int, int>>& calls() const { return m_calls; }

private:
    QList<QPair<int, int>> m_calls;
};

long long Sum(const Queued& spy, int index) {
    long long sum = 0;
    for (const auto& call : spy.calls())
        if (call.first == index)
            sum += call.second;
    return sum;
}

QList<int> Codes(const Queued& spy, int index) {
    QList<int> codes;
    for (const auto& call : spy.calls())
        if (call.first == index)
            codes.append(call.second);
    return codes;
}

bool WaitForCode(const Queued& spy, int index, int code, int timeoutMs = 120000) {
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (Codes(spy, index).contains(code))
            return true;
        QTest::qWait(100);
    }
    return false;
}

class Download : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(served.error.empty()) << served.error;
        hlstest::writeFile(served.dir + "/www/three.m3u8", Playlist());
    }
    QString Url() const { return QString::fromStdString(served.http("three.m3u8")); }

    hlstest::Served served{"plugin-download", CsDirectives()};
    strovin widget;
};

TEST_F(Download, AnMp4OfTheServedDuration) {
    std::string joined;
    for (int i = 0; i < kSlices; ++i)
        joined += " " + MediaTools::Quote(media().dir + "/" + media().slices[size_t(i)]);
    const std::string source = served.dir + "/joined.ts";
    ASSERT_EQ(0, std::system(("cat" + joined + " > " + MediaTools::Quote(source)).c_str()));
    ASSERT_GT(Seconds(source), 11.0) << "ffprobe read no source";

    Queued results(widget, &strovin::NotifyDownloadResult);
    Queued data(widget, &strovin::NotifyReceiveData);
    const std::string out = served.dir + "/record.mp4";
    ASSERT_EQ(0, widget.StartDownload(3, Url(), QString::fromStdString(served.http("")), QString::fromStdString(out),
                                      false, "", 30));
    ASSERT_TRUE(WaitForCode(results, 3, 2)) << "the download did not end";
    EXPECT_EQ(1, Codes(results, 3).front()) << "started";
    EXPECT_EQ(SlicesBytes(), Sum(data, 3)) << "progress sums to the bytes served";
    EXPECT_NEAR(Seconds(source), Seconds(out), 0.1);
    EXPECT_EQ("h264", MediaTools::RunOutput("ffprobe -v error -select_streams v:0 -show_entries stream=codec_name "
                                            "-of csv=p=0 " + MediaTools::Quote(out)).substr(0, 4));
    EXPECT_EQ(-1, widget.StopDownload(3)) << "it has ended";
}

TEST_F(Download, StoppedMidWay) {
    Queued results(widget, &strovin::NotifyDownloadResult);
    Queued data(widget, &strovin::NotifyReceiveData);
    const std::string out = served.dir + "/stopped.mp4";
    ASSERT_EQ(0, widget.StartDownload(4, Url(), QString::fromStdString(served.http("slow/")),
                                      QString::fromStdString(out), false, "", 30));
    for (int waited = 0; waited < 30000 && data.calls().isEmpty(); waited += 100)
        QTest::qWait(100);
    ASSERT_FALSE(data.calls().isEmpty()) << "nothing arrived";
    EXPECT_EQ(0, widget.StopDownload(4));
    const long long atStop = Sum(data, 4);
    QTest::qWait(2000);
    EXPECT_LT(Sum(data, 4), SlicesBytes()) << "the whole record arrived";
    EXPECT_LE(Sum(data, 4) - atStop, 64 * 1024) << "the download went on";
    EXPECT_FALSE(Codes(results, 4).contains(2)) << "a stopped download reported its end";
    EXPECT_EQ(-1, widget.StopDownload(4)) << "stopped twice";
    // The index is free again.
    ASSERT_EQ(0, widget.StartDownload(4, Url(), QString::fromStdString(served.http("")),
                                      QString::fromStdString(served.dir + "/again.mp4"), false, "", 30));
    EXPECT_TRUE(WaitForCode(results, 4, 2));
}

TEST_F(Download, RefusedRequests) {
    const QString prefix = QString::fromStdString(served.http("slow/"));
    const QString out = QString::fromStdString(served.dir + "/running.mp4");
    EXPECT_EQ(-1, widget.StopDownload(9)) << "nothing runs under 9";
    ASSERT_EQ(0, widget.StartDownload(5, Url(), prefix, out, false, "", 30));
    EXPECT_EQ(-1, widget.StartDownload(5, Url(), prefix, out, false, "", 30)) << "index 5 is running";
    EXPECT_EQ(0, widget.StopDownload(5));

    // A file that cannot be made is refused at once; a playlist that cannot
    // be fetched fails on the download's thread with state 0.
    EXPECT_EQ(-1, widget.StartDownload(7, Url(), QString::fromStdString(served.http("")),
                                       QString::fromStdString(served.dir + "/missing/x.mp4"), false, "", 30));
    Queued results(widget, &strovin::NotifyDownloadResult);
    ASSERT_EQ(0, widget.StartDownload(6, "", prefix, out, false, "", 30));
    ASSERT_TRUE(WaitForCode(results, 6, 0, 30000));
    EXPECT_FALSE(Codes(results, 6).contains(2));
}

}  // namespace

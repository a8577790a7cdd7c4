// The download facade against nginx serving ffmpeg's HLS slices: by
// playlist URL and by record id (the cloud stand-in gives the URL), the
// MP4's duration by ffprobe and its pictures by framemd5, progress summing
// to the bytes served, a protected recording opened with its key, stopped
// and superseded requests, the listener's replacement and the time-out.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "CloudRestStandIn.h"
#include "KqsdkRestAtStandIn.h"
#include "HlsFixture.h"
#include "KQSDK/KQSDK_Download.h"
#include "MediaTools.h"
#include "ProtectedRecording.h"

using cloudtest::CloudRestStandIn;
using hlstest::media;

namespace {

class Listener : public KQSDK_DownloadListener {
public:
    struct State {
        int index, code, type;
        bool operator==(const State& o) const { return index == o.index && code == o.code && type == o.type; }
    };
    void onDownloadReceiveData(int index, int length) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bytes[index] += length;
    }
    void onDownloadState(int index, int code, int type) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_states.push_back({index, code, type});
    }
    std::vector<State> states()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_states;
    }
    long long bytes(int index)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_bytes[index];
    }
    bool waitFor(int index, int code, int seconds = 120)
    {
        for (int i = 0; i < seconds * 20; ++i) {
            for (const State& s : states())
                if (s.index == index && s.code == code)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    std::mutex m_lock;
    std::vector<State> m_states;
    std::map<int, long long> m_bytes;
};

const int kSlices = 3;

long long sliceBytes()
{
    long long total = 0;
    for (int i = 0; i < kSlices; ++i)
        total += (long long)media().sliceBytes(size_t(i)).size();
    return total;
}

// Slices named relative to the playlist: fetched as prefix + "cs?path=" + name.
std::string relativeList()
{
    std::string list = "#EXTM3U\n";
    for (int i = 0; i < kSlices; ++i)
        list += "#EXTINF:4,\n" + media().slices[size_t(i)] + "\n";
    return list + "#EXT-X-ENDLIST\n";
}

// nginx answers the "cs?path=" requests of protocol type 0 from its folder,
// and, under /slow/, at 20 kB/s.
std::string csDirectives()
{
    return "location = /cs { rewrite ^ /$arg_path? last; }\n"
           "location = /slow/cs { rewrite ^ /slowdata/$arg_path? last; }\n"
           "location /slowdata/ { alias " + media().dir + "/; limit_rate 20k; }\n";
}

double seconds(const std::string& path)
{
    return std::atof(MediaTools::RunOutput("ffprobe -v error -show_entries format=duration -of csv=p=0 " +
                                           MediaTools::Quote(path))
                         .c_str());
}

// The served slices joined into one TS in `dir`.
std::string joinedSource(const std::string& dir)
{
    std::string files;
    for (int i = 0; i < kSlices; ++i)
        files += " " + MediaTools::Quote(media().dir + "/" + media().slices[size_t(i)]);
    const std::string joined = dir + "/joined.ts";
    cloudtest::runCommand("cat" + files + " > " + MediaTools::Quote(joined));
    return joined;
}

// The duration of the served slices, as ffprobe reads their concatenation.
double sourceSeconds(const std::string& dir)
{
    return seconds(joinedSource(dir));
}

std::vector<std::string> videoFrameMd5(const std::string& path)
{
    return MediaTools::FrameMd5("-i " + MediaTools::Quote(path), "0:v:0");
}

long fileSize(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

}  // namespace

TEST(DownloadFacade, ByUrlAnMp4OfTheSourceDurationAndTheTimeout)
{
    hlstest::Served served("facade-url", csDirectives());
    ASSERT_TRUE(served.error.empty()) << served.error;
    hlstest::writeFile(served.dir + "/www/three.m3u8", relativeList());
    const double source = sourceSeconds(served.dir);
    ASSERT_GT(source, 11.0) << "ffprobe read no source";

    KQSDK_Download* download = KQSDK_Download::getInstance();
    Listener listener;
    download->setDownloadListener(&listener);
    EXPECT_EQ(&listener, download->getDownloadListener());
    const std::string out = served.dir + "/by-url.mp4";
    ASSERT_EQ(0, download->startDownloadWithUrl(3, served.http("three.m3u8").c_str(), served.http("").c_str(),
                                                out.c_str(), false, ""));
    ASSERT_TRUE(listener.waitFor(3, 2)) << "the download did not end";
    EXPECT_EQ(sliceBytes(), listener.bytes(3)) << "progress sums to the bytes served";
    EXPECT_NEAR(source, seconds(out), 0.1);
    const std::vector<std::string> pictures = videoFrameMd5(joinedSource(served.dir));
    ASSERT_GT(pictures.size(), 250u) << "ffmpeg could not read the source";
    EXPECT_EQ(pictures, videoFrameMd5(out)) << "the MP4 holds the source's pictures";
    EXPECT_EQ((Listener::State{3, 1, 1}), listener.states().front());
    EXPECT_EQ(-1, download->stopDownload(3)) << "it has ended";

    // At 20 kB/s a slice takes longer than a 5-second limit allows.
    download->setTimeout(5);
    const std::string slow = served.dir + "/slow.mp4";
    ASSERT_EQ(0, download->startDownloadWithUrl(4, served.http("three.m3u8").c_str(), served.http("slow/").c_str(),
                                                slow.c_str(), false, ""));
    EXPECT_EQ(-1, download->startDownloadWithUrl(4, served.http("three.m3u8").c_str(), served.http("slow/").c_str(),
                                                 slow.c_str(), false, ""))
        << "the index is running";
    ASSERT_TRUE(listener.waitFor(4, 0)) << "the limit did not end the download";
    std::vector<int> codes;
    for (const auto& s : listener.states())
        if (s.index == 4)
            codes.push_back(s.code);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 2), 0) << "a timed-out download never ends well";
    download->setTimeout(30);

    // No report once the listener is gone; the download goes on.
    download->setDownloadListener(nullptr);
    const size_t before = listener.states().size();
    const std::string quiet = served.dir + "/quiet.mp4";
    ASSERT_EQ(0, download->startDownloadWithUrl(5, served.http("three.m3u8").c_str(), served.http("").c_str(),
                                                quiet.c_str(), false, ""));
    for (int i = 0; i < 1200 && std::abs(seconds(quiet) - source) > 0.1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NEAR(source, seconds(quiet), 0.1);
    EXPECT_EQ(before, listener.states().size());
    download->stopDownload(5);
    EXPECT_EQ(-1, download->startDownloadWithUrl(6, nullptr, "", quiet.c_str(), false, ""));
}

// The facade hands the key to the download manager, whose MP4 recorder
// opens the protected frames; a wrong key is reported once and the
// download runs on to its end.
TEST(DownloadFacade, ProtectedRecordingOpensWithItsKeyAndAWrongKeyIsReportedOnce)
{
    const downloadtest::ProtectedRecording& rec = downloadtest::protectedRecording();
    ASSERT_TRUE(rec.error.empty()) << rec.error;
    hlstest::Served served("facade-protected", csDirectives());
    ASSERT_TRUE(served.error.empty()) << served.error;
    downloadtest::serveProtectedRecording(rec, served.dir + "/www", "rec.m3u8");
    const std::vector<std::string> source = videoFrameMd5(rec.ts);
    ASSERT_EQ(source.size(), 100u) << "ffmpeg could not read the source";

    KQSDK_Download* download = KQSDK_Download::getInstance();
    download->setTimeout(30);
    Listener listener;
    download->setDownloadListener(&listener);
    const std::string right = served.dir + "/right.mp4", wrong = served.dir + "/wrong.mp4";
    ASSERT_EQ(0, download->startDownloadWithUrl(8, served.http("rec.m3u8").c_str(), served.http("").c_str(),
                                                right.c_str(), true, downloadtest::kKeyText));
    ASSERT_EQ(0, download->startDownloadWithUrl(9, served.http("rec.m3u8").c_str(), served.http("").c_str(),
                                                wrong.c_str(), true, "another camera"));
    ASSERT_TRUE(listener.waitFor(8, 2)) << "the keyed download did not end";
    ASSERT_TRUE(listener.waitFor(9, 2)) << "the wrongly keyed download did not end";
    download->setDownloadListener(nullptr);

    std::map<int, std::vector<int>> codes;
    for (const Listener::State& s : listener.states()) {
        EXPECT_EQ(1, s.type);
        codes[s.index].push_back(s.code);
    }
    EXPECT_EQ(codes[8], std::vector<int>({1, 9, 9, 9, 2}));
    EXPECT_EQ(source, videoFrameMd5(right)) << "the MP4 holds the source's pictures in the clear";
    EXPECT_EQ(std::count(codes[9].begin(), codes[9].end(), 11), 1) << "one key report however many blocks fail";
    EXPECT_EQ(codes[9].back(), 2);
    EXPECT_NE(source, videoFrameMd5(wrong));
}

namespace {

void recordIdSteps()
{
    hlstest::Served served("facade-id", csDirectives());
    ASSERT_TRUE(served.error.empty()) << served.error;
    // The cloud's playlists name their slices in full.
    std::string list = "#EXTM3U\n";
    for (int i = 0; i < kSlices; ++i)
        list += "#EXTINF:4,\n" + served.http(media().slices[size_t(i)]) + "\n";
    hlstest::writeFile(served.dir + "/www/record.m3u8", list + "#EXT-X-ENDLIST\n");
    const std::string url = served.http("record.m3u8");
    CloudRestStandIn cloud;
    ASSERT_TRUE(cloud.start("{\"civil.storage.GenerateRecordUrlById\": [{\"delay\": 1.5, \"data\": {\"url\": \"" +
                            url + "\"}}, {\"delay\": 1.0, \"data\": {\"url\": \"" + url + "\"}}, {\"data\": {\"url\": \"" +
                            url + "\"}}, {\"status\": 404}]}"))
        << cloud.error();
    ASSERT_TRUE(cloudtest::useRestStandIn());

    KQSDK_Download* download = KQSDK_Download::getInstance();
    Listener listener;
    download->setDownloadListener(&listener);

    // Stopped before the URL came: -1, nothing starts, nothing is reported.
    const std::string stopped = served.dir + "/stopped.mp4";
    ASSERT_EQ(0, download->startDownload(3, 1001, 1, stopped.c_str(), false, ""));
    EXPECT_EQ(-1, download->stopDownload(3));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_TRUE(listener.states().empty());
    EXPECT_EQ(-1, fileSize(stopped));

    // Twice for one index: only the second request downloads.
    const std::string first = served.dir + "/first.mp4", second = served.dir + "/second.mp4";
    ASSERT_EQ(0, download->startDownload(3, 1002, 1, first.c_str(), false, ""));
    ASSERT_EQ(0, download->startDownload(3, 1003, 1, second.c_str(), false, ""));
    ASSERT_TRUE(listener.waitFor(3, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(-1, fileSize(first)) << "the superseded request started a download";
    EXPECT_NEAR(sourceSeconds(served.dir), seconds(second), 0.1);

    // The cloud refuses the record id: exactly (index, -1, 5).
    const size_t before = listener.states().size();
    ASSERT_EQ(0, download->startDownload(7, 1004, 1, (served.dir + "/refused.mp4").c_str(), false, ""));
    ASSERT_TRUE(listener.waitFor(7, -1));
    const std::vector<Listener::State> states = listener.states();
    EXPECT_EQ(std::vector<Listener::State>(states.begin() + long(before), states.end()),
              (std::vector<Listener::State>{{7, -1, 5}}));
    download->setDownloadListener(nullptr);
}

}  // namespace

TEST(DownloadFacade, ByRecordIdStoppedAndSupersededRequests)
{
    CLOUD_IN_OWN_NAMESPACE({ recordIdSteps(); })
}

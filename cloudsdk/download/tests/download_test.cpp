// Downloads of cloud recordings through nginx into raw files (checked with
// cmp) and MP4 files (a protected QXAV recording, checked with framemd5).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "CloudStandIn.h"
#include "HlsFixture.h"
#include "KQCommon/FrameProtection.h"
#include "KQDownload/DownloadRecorder.h"
#include "KQDownload/WinDownloadManager.h"
#include "MediaTools.h"
#include "ProtectedRecording.h"

using namespace Velkor::KQCommon;
using hlstest::media;
using downloadtest::kKeyText;
using downloadtest::protectedRecording;
using downloadtest::ProtectedRecording;

namespace {

// What a listener was told, in order: {0, length} for data, {1, code} for states.
class Reports : public IWinDownloadListener {
public:
    // The index comes last here but first in the callbacks, so add() calls must reorder it.
    struct Event {
        int kind, value, index;
        bool operator==(const Event& o) const { return kind == o.kind && value == o.value && index == o.index; }
    };
    // Runs on the reporting thread before the event is stored, so whatever it sets is ready once
    // waitForState sees that code. Set it before the listener is installed.
    std::function<void(int index, int code)> onState;

    void onDownloadReceiveData(int index, int length) override { add({0, length, index}); }
    void onDownloadState(int index, int code, int type) override {
        EXPECT_EQ(type, 1);
        if (onState)
            onState(index, code);
        add({1, code, index});
    }
    // Returns a copy taken under the lock, so a test can walk it while reports still arrive.
    std::vector<Event> events() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_events;
    }
    std::vector<int> states() {
        std::vector<int> codes;
        for (const Event& e : events())
            if (e.kind == 1)
                codes.push_back(e.value);
        return codes;
    }
    // Polls every 50 ms, 20 times a second, so the default 120 seconds means 2400 rounds. It
    // searches the whole history: a state reported before the call counts too, and a second
    // download needs a fresh Reports.
    bool waitForState(int code, int seconds = 120) {
        for (int i = 0; i < seconds * 20; ++i) {
            for (int c : states())
                if (c == code)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    void add(const Event& e) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back(e);
    }
    std::mutex m_lock;
    std::vector<Event> m_events;
};

// Gives -1 for a file that does not exist, which keeps it apart from an empty one.
long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// Writes a finite playlist of the first three fixture segments and returns its URL.
std::string threeSlices(const hlstest::Served& served) {
    hlstest::writeFile(served.dir + "/www/three.m3u8",
                       "#EXTM3U\n#EXTINF:4,\nseg0.ts\n#EXTINF:4,\nseg1.ts\n#EXTINF:4,\nseg2.ts\n#EXT-X-ENDLIST\n");
    return served.http("three.m3u8");
}

}  // namespace

TEST(DownloadRecorders, FactoryAndRawRecorder) {
    // Type 2 is the first value the factory does not know.
    std::unique_ptr<IDownloadRecorder> none(CDownloadRecorderFactory::createRecorder("/tmp/x", 2));
    EXPECT_EQ(none, nullptr);
    const std::string dir = cloudtest::makeTempDir("recorders");
    std::unique_ptr<IDownloadRecorder> raw(CDownloadRecorderFactory::createRecorder(dir + "/raw.bin", 0));
    ASSERT_NE(dynamic_cast<CDownloadFileRecorder*>(raw.get()), nullptr);
    int error = 0;
    // Nothing is open before startRecord, so the block is refused.
    EXPECT_FALSE(raw->recordData("ab", 2, error));
    EXPECT_TRUE(raw->setRecordExtInfo(nullptr, 0));
    ASSERT_TRUE(raw->startRecord());
    EXPECT_TRUE(raw->recordData("ab", 2, error));
    // An empty block succeeds but writes nothing, which the "abcd" check below confirms.
    EXPECT_TRUE(raw->recordData("zz", 0, error));
    EXPECT_TRUE(raw->recordData("cd", 2, error));
    EXPECT_TRUE(raw->stopRecord());
    // The first stop cleared the file handle, so the second has nothing to close.
    EXPECT_FALSE(raw->stopRecord());
    EXPECT_EQ(error, 0);
    EXPECT_EQ(hlstest::readFile(dir + "/raw.bin"), "abcd");
    // The factory does not touch the path; the missing folder shows only when startRecord opens
    // the file.
    std::unique_ptr<IDownloadRecorder> nowhere(CDownloadRecorderFactory::createRecorder("/nonexistent/x.bin", 0));
    EXPECT_FALSE(nowhere->startRecord());

    std::unique_ptr<IDownloadRecorder> mp4(CDownloadRecorderFactory::createRecorder(dir + "/out.mp4", 1));
    ASSERT_NE(dynamic_cast<CDownloadMP4Recorder*>(mp4.get()), nullptr);
    EXPECT_FALSE(mp4->stopRecord());
    EXPECT_FALSE(mp4->recordData("ab", 2, error));
    ASSERT_TRUE(mp4->startRecord());
    // The converter exists by now, so these two calls fail on their arguments alone: a null
    // pointer, then a zero length.
    EXPECT_FALSE(mp4->setRecordExtInfo(nullptr, 16));
    EXPECT_FALSE(mp4->setRecordExtInfo("0123456789abcdef", 0));
    // A null block is skipped and counts as success, so a download would not stop for it.
    EXPECT_TRUE(mp4->recordData(nullptr, 5, error));
    EXPECT_TRUE(mp4->stopRecord());
    std::unique_ptr<IDownloadRecorder> mp4Nowhere(CDownloadRecorderFactory::createRecorder("/nonexistent/o.mp4", 1));
    EXPECT_FALSE(mp4Nowhere->startRecord());
}

TEST(DownloadRecorders, WrongKeyIsReportedOncePerRecording) {
    const ProtectedRecording& rec = protectedRecording();
    ASSERT_TRUE(rec.error.empty()) << rec.error;
    const std::string dir = cloudtest::makeTempDir("recorder-key");
    CDownloadMP4Recorder recorder(dir + "/wrong.mp4");
    const std::string wrong = doubleDigestKey("another camera");
    // The second round shows that a new recording on the same object reports the key error again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(recorder.startRecord());
        ASSERT_TRUE(recorder.setRecordExtInfo(wrong.data(), 16));
        std::vector<int> errors;
        for (int s = 0; s < 3; ++s) {
            const std::string bytes = hlstest::readFile(rec.dir + "/p" + std::to_string(s) + ".qxav");
            int error = 0;
            recorder.recordData(bytes.data(), unsigned(bytes.size()), error);
            errors.push_back(error);
        }
        // The first slice already fails the key check and gives 14; the next two fail as well, but
        // their code is cleared to 0.
        EXPECT_EQ(errors, std::vector<int>({14, 0, 0})) << "round " << round;
        EXPECT_TRUE(recorder.stopRecord());
    }
}

TEST(DownloadManager, RawDownloadReportsInOrderAndEqualsTheSlices) {
    hlstest::Served served("download-raw");
    ASSERT_TRUE(served.error.empty()) << served.error;
    const std::string url = threeSlices(served);
    const std::string out = served.dir + "/raw.ts";
    Reports reports;
    // fileSize never returns -2, so this value would show that the end report did not come.
    long sizeAtEnd = -2;
    bool freeAtEnd = false;
    reports.onState = [&](int index, int code) {
        if (code == 2) {
            sizeAtEnd = fileSize(out);
            // Asks from inside the end report: a false result means the manager had let go of the
            // index before it told the listener.
            freeAtEnd = !WinDownloadManager::getInstance()->stopDownload(index);
        }
    };
    WinDownloadManager* manager = WinDownloadManager::getInstance();
    manager->setListener(&reports);
    EXPECT_FALSE(manager->stopDownload(7));
    ASSERT_TRUE(manager->startDownload(7, out.c_str(), url.c_str(), "", 1, false, "", 0, 60));
    ASSERT_TRUE(reports.waitForState(2));
    // The fixture may hold more segments than the playlist names, so only the bytes of the first
    // three are expected.
    const std::string expected = media().allBytes(0).substr(
        0, media().sliceBytes(0).size() + media().sliceBytes(1).size() + media().sliceBytes(2).size());
    EXPECT_EQ(sizeAtEnd, long(expected.size())) << "the file is closed before the last report";
    EXPECT_TRUE(freeAtEnd);
    std::string slices;
    for (int i = 0; i < 3; ++i)
        slices += " " + MediaTools::Quote(media().dir + "/seg" + std::to_string(i) + ".ts");
    int status = -1;
    cloudtest::runCommand("cat" + slices + " | cmp - " + MediaTools::Quote(out), &status);
    EXPECT_EQ(status, 0) << "cmp found a difference";

    // Begin first, data blocks, slice-done after the last block of each slice, end last.
    const std::vector<Reports::Event> events = reports.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), (Reports::Event{1, 1, 7}));
    EXPECT_EQ(events.back(), (Reports::Event{1, 2, 7}));
    size_t bytes = 0, slice = 0;
    // Skips the begin and end events checked above; between them only data blocks and code 9,
    // slice done, may appear.
    for (size_t i = 1; i + 1 < events.size(); ++i) {
        if (events[i].kind == 0) {
            bytes += size_t(events[i].value);
        } else {
            ASSERT_EQ(events[i].value, 9);
            // Data adds to the count and a finished slice takes its size off. Blocks of 60 and 40
            // for a 100-byte slice give 60, 100, then 0; a slice reported too early would wrap the
            // unsigned count, and one reported too late would leave a rest.
            bytes -= media().sliceBytes(slice++).size();
            EXPECT_EQ(bytes, 0u) << "slice " << slice << " reported done on its last block";
        }
    }
    EXPECT_EQ(slice, 3u);
    // The same index starts again once the first download has ended.
    Reports again;
    // A fresh listener is needed, since the old one already holds a 2 and the wait would return at
    // once.
    manager->setListener(&again);
    ASSERT_TRUE(manager->startDownload(7, (out + ".2").c_str(), url.c_str(), "", 1, false, "", 0, 60));
    ASSERT_TRUE(again.waitForState(2));
    manager->setListener(nullptr);
}

TEST(DownloadManager, FailedStartsAndFailures) {
    hlstest::Served served("download-fail");
    ASSERT_TRUE(served.error.empty()) << served.error;
    WinDownloadManager* manager = WinDownloadManager::getInstance();
    Reports reports;
    manager->setListener(&reports);
    const std::string out = served.dir + "/missing.ts";
    // The start succeeds although the playlist does not exist: it is fetched afterwards, and the
    // failure arrives as state 0.
    ASSERT_TRUE(manager->startDownload(1, out.c_str(), served.http("none.m3u8").c_str(), "", 1, false, "", 0, 60));
    ASSERT_TRUE(reports.waitForState(0));
    // No begin state 1 comes before the failure.
    EXPECT_EQ(reports.states(), std::vector<int>{0});
    EXPECT_FALSE(manager->stopDownload(1)) << "the index is free";
    // The recorder opened the file before the playlist failed, so it exists but is empty.
    EXPECT_EQ(fileSize(out), 0);

    const std::string keyless = served.dir + "/keyless.mp4";
    // Decryption is asked for with an empty key, which is refused at the start.
    EXPECT_FALSE(manager->startDownload(2, keyless.c_str(), served.http("keyed.m3u8").c_str(), "", 1, true, "", 1, 60));
    EXPECT_FALSE(manager->stopDownload(2));
    const std::string noRecorder = served.dir + "/none.bin";
    // Record type 2 has no recorder, so the start fails and no file is created.
    EXPECT_FALSE(manager->startDownload(3, noRecorder.c_str(), served.http("keyed.m3u8").c_str(), "", 1, false, "", 2,
                                        60));
    EXPECT_EQ(fileSize(noRecorder), -1);
    // The list is there, but the output folder is not, so opening the file fails the start.
    EXPECT_FALSE(manager->startDownload(4, "/nonexistent/x.ts", served.http("keyed.m3u8").c_str(), "", 1, false, "",
                                        0, 60));
    // Leaves time for a stray report to arrive before the states are compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(reports.states(), std::vector<int>{0}) << "no state for a failed start";

    // A live list never ends by itself, so its index stays taken until stopped.
    hlstest::writeFile(served.dir + "/www/live.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\nseg0.ts\n");
    const std::string live = served.dir + "/live.ts";
    ASSERT_TRUE(manager->startDownload(6, live.c_str(), served.http("live.m3u8").c_str(), "", 1, false, "", 0, 60));
    // Index 6 is still held by the running live download, so a second start on it is refused.
    EXPECT_FALSE(manager->startDownload(6, live.c_str(), served.http("live.m3u8").c_str(), "", 1, false, "", 0, 60));
    EXPECT_TRUE(manager->stopDownload(6));
    EXPECT_FALSE(manager->stopDownload(6));
    manager->setListener(nullptr);
}

TEST(DownloadManager, ProtectedRecordingBecomesMp4AndAWrongKeyIsReportedOnce) {
    const ProtectedRecording& rec = protectedRecording();
    ASSERT_TRUE(rec.error.empty()) << rec.error;
    hlstest::Served served("download-mp4");
    ASSERT_TRUE(served.error.empty()) << served.error;
    downloadtest::serveProtectedRecording(rec, served.dir + "/www", "rec.m3u8");
    WinDownloadManager* manager = WinDownloadManager::getInstance();
    // Both keys run through the same served recording; only the key text and the output name
    // differ.
    for (const std::string& keyText : {std::string(kKeyText), std::string("another camera")}) {
        const bool right = keyText == kKeyText;
        Reports reports;
        manager->setListener(&reports);
        const std::string out = served.dir + (right ? "/right.mp4" : "/wrong.mp4");
        ASSERT_TRUE(manager->startDownload(5, out.c_str(), served.http("rec.m3u8").c_str(), nullptr, 1, true,
                                           keyText.c_str(), 1, 60));
        ASSERT_TRUE(reports.waitForState(2)) << keyText;
        std::vector<int> states = reports.states();
        if (right) {
            // Begin, three slices done, end; a key error would add an 11.
            EXPECT_EQ(states, std::vector<int>({1, 9, 9, 9, 2}));
            const std::vector<std::string> source = MediaTools::FrameMd5("-i " + MediaTools::Quote(rec.ts), "0:v:0");
            ASSERT_EQ(source.size(), 100u) << "ffmpeg could not read the source";
            // Compares checksums of decoded pictures, so the change of container from TS to MP4
            // does not matter.
            EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v:0"), source);
        } else {
            // The manager passes on the recorder's single nonzero key error as state 11.
            EXPECT_EQ(std::count(states.begin(), states.end(), 11), 1) << "one key report however many blocks fail";
            EXPECT_EQ(states.back(), 2) << "the download runs on to its end";
        }
    }
    manager->setListener(nullptr);
}

TEST(DownloadManager, NoReportsAfterTheListenerIsCleared) {
    hlstest::Served served("download-quiet");
    ASSERT_TRUE(served.error.empty()) << served.error;
    const std::string url = threeSlices(served);
    WinDownloadManager* manager = WinDownloadManager::getInstance();
    Reports reports;
    manager->setListener(&reports);
    // The adapter stays registered with the download manager and only its target becomes null, so
    // reports are dropped there.
    manager->setListener(nullptr);
    const std::string out = served.dir + "/quiet.ts";
    ASSERT_TRUE(manager->startDownload(9, out.c_str(), url.c_str(), "", 1, false, "", 0, 60));
    const long whole = long(media().sliceBytes(0).size() + media().sliceBytes(1).size() + media().sliceBytes(2).size());
    // With no reports to wait for, the file size shows the progress: 1200 rounds of 50 ms allow
    // about 60 seconds.
    for (int i = 0; i < 1200 && fileSize(out) < whole; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(fileSize(out), whole);
    manager->stopDownload(9);  // it may have ended already
    EXPECT_TRUE(reports.events().empty());
}

// Downloads that end (or fail) while their start is still returning, stops
// racing those ends and listener changes on other threads: every download
// that was not stopped reports exactly one end, its file is whole, and every
// index is free afterwards.
TEST(DownloadManager, StartsStopsAndEndsRacingOnManyThreads) {
    hlstest::Served served("download-race");
    ASSERT_TRUE(served.error.empty()) << served.error;
    // Picked by n % 2: even downloads get the good list and end with 2, odd ones get the missing
    // list and end with 0.
    const std::string urls[] = {threeSlices(served), served.http("none.m3u8")};
    const long whole = long(media().sliceBytes(0).size() + media().sliceBytes(1).size() + media().sliceBytes(2).size());
    WinDownloadManager* manager = WinDownloadManager::getInstance();
    Reports reports;
    manager->setListener(&reports);
    // 6 threads times 20 rounds make 120 downloads, on indexes 100 to 219.
    const int kThreads = 6, kRounds = 20, kFirst = 100;
    std::atomic<bool> starting{true};
    // Sets the same listener again and again, so no report may get lost while the target is being
    // stored.
    std::thread toggler([&] {
        while (starting)
            manager->setListener(&reports);
    });
    // Uses char rather than bool: vector<bool> packs its elements into shared words, so threads
    // writing neighbouring entries would race.
    std::vector<char> stopped(kThreads * kRounds, 0);
    std::vector<std::thread> starters;
    for (int t = 0; t < kThreads; ++t)
        starters.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                // Gives each download its own number: thread 2 in round 5 has 45 and so index 145.
                const int n = t * kRounds + r;
                const std::string out = served.dir + "/race" + std::to_string(n) + ".ts";
                EXPECT_TRUE(manager->startDownload(kFirst + n, out.c_str(), urls[n % 2].c_str(), "", 1, false, "", 0,
                                                   60));
                // Stops rounds 2, 5, 8 and so on up to 17. When the stop comes too late the entry
                // stays 0, and the download must report its own end like the others.
                if (r % 3 == 2)
                    stopped[size_t(n)] = manager->stopDownload(kFirst + n) ? 1 : 0;  // false: it had ended
            }
        });
    for (std::thread& s : starters)
        s.join();
    // Cleared only after the starters are joined, so the listener keeps being set through all
    // starts and stops.
    starting = false;
    toggler.join();

    // The ends of the downloads that were not stopped.
    std::map<int, std::vector<int>> ends;
    size_t running = 0;
    // Counts the downloads that owe an end report.
    for (char s : stopped)
        running += s == 0 ? 1 : 0;
    for (int wait = 0; wait < 2400 && ends.size() < running; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Each pass reads the whole history again, so without clearing, the same end would be
        // counted twice.
        ends.clear();
        // Keeps only ends, 0 or 2, and leaves out stopped downloads, which are not held to an
        // exact report.
        for (const Reports::Event& e : reports.events())
            if (e.kind == 1 && (e.value == 0 || e.value == 2) && stopped[size_t(e.index - kFirst)] == 0)
                ends[e.index - kFirst].push_back(e.value);
    }
    for (int n = 0; n < kThreads * kRounds; ++n) {
        // False for each index, whether its download was stopped or ended by itself.
        EXPECT_FALSE(manager->stopDownload(kFirst + n)) << "download " << n << " still held";
        if (stopped[size_t(n)] != 0)
            continue;
        // The braces make a list with one element, so a missing or doubled end fails the
        // comparison as well as a wrong code.
        const std::vector<int> expected{n % 2 == 0 ? 2 : 0};
        EXPECT_EQ(ends[n], expected) << "download " << n;
        if (n % 2 == 0) {
            EXPECT_EQ(fileSize(served.dir + "/race" + std::to_string(n) + ".ts"), whole) << "download " << n;
        }
    }
    manager->setListener(nullptr);
}

// The background indexer on real files: QXAV recordings built frame by frame
// and files made by ffmpeg, checked against the library's own file parser and
// against ffprobe.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "Logger.h"
#include "QxavBuilder.h"
#include "StreamParser/StreamParserApi.h"
#include "play/file/FileParser.h"

using namespace qxplay;
using filetest::ScratchDir;
using ParserTest::Bytes;
using ParserTest::QxavFrame;

namespace {

// Dates are local calendar times: the test fixes the zone so 1970-01-01 is 0.
struct UtcZone {
    // Runs during static initialisation through the global below, so the zone is set before a test
    // converts a time; tzset makes the C library take up the new TZ.
    UtcZone()
    {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
} g_utcZone;

// Only an upper bound for the waits: they return as soon as their condition holds, so a long limit
// costs nothing unless something hangs.
const std::chrono::seconds kGenerous(120);

// Callbacks may come from a worker thread while the test thread waits, so both sides go through
// m_lock. The tests read the public vectors directly only once indexing has ended or been
// cancelled; while a walk runs, WaitEntries and EntryCount are the way in.
class Recorder : public IFileParserListener {
public:
    void OnIndexInfo(__SF_AVINDEX_INFO* entry) override
    {
        std::unique_lock<std::mutex> guard(m_lock);
        // Stored by value, so the recorder doesn't depend on how long the caller keeps the entry.
        entries.push_back(*entry);
        m_changed.notify_all();
        if (holdFirstEntry && entries.size() == 1) {  // keeps the library's worker inside the walk
            const auto until = std::chrono::steady_clock::now() + holdFirstEntryFor;
            // wait_until releases the lock while it sleeps, so WaitEntries and EntryCount work
            // during the hold. Notifications only make the loop wait again; nothing but the
            // deadline ends it.
            while (m_changed.wait_until(guard, until) != std::cv_status::timeout) {
            }
        }
    }
    void OnParseFinished() override { Count(finished); }
    void OnCreateParserFailed() override { Count(createFailed); }
    void OnParseCanceled() override { Count(canceled); }
    void OnFileTime(unsigned begin, unsigned end) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        times.emplace_back(begin, end);
        m_changed.notify_all();
    }
    // Doesn't notify, because no wait depends on progress.
    void OnFileIndexProgress(int percent) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        progress.push_back(percent);
    }

    // The end of indexing: finished or no handle.
    bool WaitEnd()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        // A cancellation doesn't satisfy this, so waiting here after Cancel could run into the
        // time limit and return false.
        return m_changed.wait_for(guard, kGenerous, [this] { return finished + createFailed > 0; });
    }
    bool WaitEntries(size_t count)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_changed.wait_for(guard, kGenerous, [&] { return entries.size() >= count; });
    }
    size_t EntryCount()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return entries.size();
    }

    bool holdFirstEntry = false;
    std::chrono::milliseconds holdFirstEntryFor{0};
    std::vector<__SF_AVINDEX_INFO> entries;
    std::vector<std::pair<unsigned, unsigned>> times;
    std::vector<int> progress;
    int finished = 0, createFailed = 0, canceled = 0;

private:
    // Takes the counter by reference so that the increment happens under the lock and the
    // notification lets WaitEnd look at the new value.
    void Count(int& counter)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++counter;
        m_changed.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_changed;
};

// What the library's own file parser reports for each frame.
struct LibraryFrame {
    SP_INDEX_INFO index;
    SP_FRAME_INFO frame;  // pointers are stale after the walk
    long headerLength;
};

// Shared between WalkWithLibrary, which owns it on its stack, and the callback, which gets its
// address as the user pointer.
struct LibraryWalk {
    std::mutex lock;
    std::condition_variable done;
    bool ended = false;
    std::vector<LibraryFrame> frames;
};

// A call without a frame or without an index is taken as the end of the walk; it is the signal
// WalkWithLibrary waits for.
int OnLibraryFrame(void*, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*, SP_INDEX_INFO* index, int, void* user)
{
    LibraryWalk* walk = static_cast<LibraryWalk*>(user);
    std::lock_guard<std::mutex> guard(walk->lock);
    if (frame && index) {
        // The header length has to be computed here, while both pointers refer to live data;
        // afterwards only the difference is of use.
        walk->frames.push_back({*index, *frame, static_cast<long>(frame->frameBody - frame->frameData)});
    } else {
        walk->ended = true;
        walk->done.notify_all();
    }
    return 0;
}

std::vector<LibraryFrame> WalkWithLibrary(const std::string& path)
{
    LibraryWalk walk;
    const intptr_t handle = SP_CreateFileParserEx2(0, path.c_str(), OnLibraryFrame, nullptr, &walk);
    EXPECT_NE(handle, 0);
    if (handle == 0) return {};
    {
        // The inner scope gives up the lock before SP_Destroy, so a callback still waiting for the
        // lock can't hold up the destruction.
        std::unique_lock<std::mutex> guard(walk.lock);
        EXPECT_TRUE(walk.done.wait_for(guard, kGenerous, [&] { return walk.ended; }));
    }
    // Must come before the return, as the parser was given the address of the local `walk`.
    SP_Destroy(handle);
    return walk.frames;
}

// One recorded stream: video at a rate with a key frame every `gop` frames,
// optionally audio after every few video frames.
struct Recording {
    int videoFrames = 100;
    int gop = 25;
    uint8_t rate = 25;
    Bytes rateHead;              // an exact-rate head, when wanted
    bool absoluteTime = true;
    int audioEvery = 0;          // 0: no audio
    int companyEvery = 0;        // every n-th video frame carries company type 1
    time_t start = 1715000000;   // 2024-05-06 12:53:20 UTC
    size_t bodySize = 600;
};

// Dates have whole seconds, so the division truncates: at 25 fps frame 299 lies 11 s after the
// start. With rate 0 all frames share the start date.
time_t VideoFrameDate(const Recording& r, int k)
{
    return r.start + (r.rate ? k / r.rate : 0);
}

// tm counts years from 1900 and months from 0, hence the two corrections.
uint32_t Packed(time_t t)
{
    tm parts;
    gmtime_r(&t, &parts);
    return ParserTest::PackTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                                parts.tm_sec);
}

// Frames are joined back to back with no file header. Video frames alone advance the sequence
// number, and audio is placed behind the video frame whose packed time it copies.
Bytes Build(const Recording& r)
{
    Bytes out;
    uint32_t seq = 0;
    for (int k = 0; k < r.videoFrames; ++k) {
        QxavFrame video;
        const bool key = k % r.gop == 0;
        video.type = key ? 0xFD : 0xFC;
        video.seq = ++seq;
        video.packedTime = r.absoluteTime ? Packed(VideoFrameDate(r, k)) : 0;
        // Steps 40 ms whatever the rate is, and wraps at 16 bits: frame 1639 gets 65560 - 65536 =
        // 24.
        video.timeStamp = static_cast<uint16_t>(k * 40);
        // Size and rate travel with key frames only, so a large gop means that the stream states
        // its rate just once.
        if (key) video.heads = ParserTest::Concat({ParserTest::HeadSize(1, 320, 240), ParserTest::HeadVideo(2, r.rate), r.rateHead});
        // With companyEvery 2 this picks frames 1, 3, 5 and so on. A value of 1 would pick none,
        // since k % 1 is 0.
        if (r.companyEvery && k % r.companyEvery == 1)
            video.heads = ParserTest::Concat({video.heads, ParserTest::Head({0x92, 0, 1, 0, 0, 0, 0, 0})});
        // The length varies from bodySize to bodySize + 6, so frame offsets follow no fixed step
        // and an indexer can't get them right by multiplication.
        video.body = ParserTest::Pattern(r.bodySize + static_cast<size_t>(k % 7), static_cast<uint8_t>(k));
        const Bytes frame = ParserTest::BuildFrame(video);
        out.insert(out.end(), frame.begin(), frame.end());
        // With audioEvery 3, audio follows video frames 2, 5, 8 and so on; 300 video frames give
        // 100 audio frames.
        if (r.audioEvery && k % r.audioEvery == r.audioEvery - 1) {
            QxavFrame audio;
            audio.type = 0xF0;
            audio.packedTime = video.packedTime;
            audio.heads = ParserTest::HeadAudio(1, 14, 0);
            audio.body = ParserTest::Pattern(160, static_cast<uint8_t>(k));
            const Bytes a = ParserTest::BuildFrame(audio);
            out.insert(out.end(), a.begin(), a.end());
        }
    }
    return out;
}

// Runs an indexer over the file to its end.
void Index(CFileParser& parser, Recorder& recorder, const std::string& path, long long resumeOffset = 0)
{
    // Parse takes a writable char pointer, so it gets a copy of the path.
    std::string copy = path;
    // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on to
    // its own checks.
    ASSERT_EQ(parser.Parse(&copy[0], resumeOffset), 1);
    ASSERT_TRUE(recorder.WaitEnd());
}

// Lines of the engine's log, to see which scans ran.
std::mutex g_logLock;
std::vector<std::string> g_logLines;
// Takes the lock because the engine may log from a thread other than the test's.
void CaptureLog(const char*, int, const char*, int, const char* function, const char* text)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    g_logLines.push_back(std::string(function) + ": " + text);
}

// Counts the lines containing the text anywhere, not just at their start; a line counts once
// however often it matches.
size_t LoggedLines(const std::string& start)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    return static_cast<size_t>(std::count_if(g_logLines.begin(), g_logLines.end(), [&](const std::string& line) {
        return line.find(start) != std::string::npos;
    }));
}

}  // namespace

TEST(PlayFileParser, QxavRecordingIsIndexedLikeTheLibraryWalksIt)
{
    ScratchDir dir;
    Recording r;
    r.videoFrames = 300;
    r.audioEvery = 3;
    const Bytes bytes = Build(r);
    const std::string path = dir / "recording.kav";
    filetest::WriteBytes(path, bytes);
    const std::vector<LibraryFrame> library = WalkWithLibrary(path);
    // 300 video frames plus one audio frame after every third make 400.
    ASSERT_EQ(library.size(), 400u);

    Recorder recorder;
    CFileParser parser(&recorder);
    Index(parser, recorder, path);
    EXPECT_EQ(recorder.finished, 1);
    ASSERT_EQ(recorder.entries.size(), library.size());
    ASSERT_EQ(recorder.times.size(), 1u);
    EXPECT_EQ(recorder.times[0].first, static_cast<unsigned>(r.start));
    // The end is the date of the last frame, 299 / 25 = 11 s after the start, not the moment at
    // which that frame stops being shown.
    EXPECT_EQ(recorder.times[0].second, static_cast<unsigned>(VideoFrameDate(r, r.videoFrames - 1)));
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
    EXPECT_LT(recorder.progress.back(), 100);

    // Number of the latest video frame. It starts at -1 so that the first one becomes 0, and audio
    // entries leave it alone.
    int video = -1;
    for (size_t i = 0; i < library.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const __SF_AVINDEX_INFO& e = recorder.entries[i];
        const LibraryFrame& l = library[i];
        // The unary plus passes a copy of the value, so EXPECT_EQ doesn't bind a reference to the
        // struct's member.
        EXPECT_EQ(+e.nFileOffset, l.index.frameOffset);
        EXPECT_EQ(+e.nFileIndex, l.index.index);
        EXPECT_EQ(+e.nHeaderLength, static_cast<uint32_t>(l.headerLength));
        EXPECT_EQ(+e.stFrameInfo.nFrameType, l.frame.frameType);
        EXPECT_EQ(+e.stFrameInfo.nFrameSubType, l.frame.frameSubType);
        EXPECT_EQ(+e.stFrameInfo.nFrameBodyLength, l.frame.frameBodyLen);
        EXPECT_EQ(+e.nFrameMode, 0);
        if (l.frame.frameType == SF_FRAME_TYPE_VIDEO) {
            ++video;
            EXPECT_EQ(+e.stFrameInfo.nFrameSubType == 0, video % r.gop == 0);
            EXPECT_EQ(+e.nTime, static_cast<uint32_t>(VideoFrameDate(r, video)));
        }
        // Audio carries the number and time of the video frame before it.
        EXPECT_EQ(+e.nVideoFrameNum, video);
        // 25 fps gives 40 ms a frame, so video frame 299 and the audio after it are at 11960 ms.
        EXPECT_EQ(+e.nFrameTime, video * 40);
    }

    // Once indexed, any entry's bytes come back through the library's handle.
    for (size_t i : {size_t(0), size_t(201), library.size() - 1}) {
        const __SF_AVINDEX_INFO& e = recorder.entries[i];
        SP_INDEX_INFO index = {};
        // An index entry stores no body offset; it follows from the frame's offset and its header
        // length.
        index.bodyOffset = e.nFileOffset + e.nHeaderLength;
        index.frameOffset = e.nFileOffset;
        index.index = e.nFileIndex;
        SP_FRAME_INFO frame = {};
        ASSERT_EQ(parser.GetFrameDataByIndex(index, frame), 1) << i;
        ASSERT_EQ(frame.frameBody - frame.frameData, static_cast<long>(e.nHeaderLength));
        EXPECT_EQ(0, std::memcmp(frame.frameData, bytes.data() + e.nFileOffset, 24)) << i;
    }
    std::string again = path;
    EXPECT_EQ(parser.Parse(&again[0], 0), 0) << "the finished index still holds the handle: Cancel first";
    // Releases the handle, which is why the same lookup that worked above gives 0 below.
    parser.Cancel();
    SP_INDEX_INFO index = {};
    SP_FRAME_INFO frame = {};
    EXPECT_EQ(parser.GetFrameDataByIndex(index, frame), 0) << "the handle is gone after Cancel";
}

TEST(PlayFileParser, FrameTimesFollowTheStreamsRate)
{
    // The second case pairs a whole rate of 30 with an exact rate of 25/1 and expects 40 ms, not
    // 33: the exact rate wins when both are present.
    struct Case {
        const char* what;
        uint8_t rate;
        Bytes rateHead;
        double intervalMs;  // 0: no frame numbers or times at all
    } cases[] = {
        {"whole rate", 25, {}, 40.0},
        {"exact rate 25/1", 30, ParserTest::Head({0x8A, 0, 2, 0, 25, 0, 1, 0}), 40.0},
        {"exact rate 30000/1001", 30, ParserTest::Head({0x8A, 0, 2, 0, 0x30, 0x75, 0xE9, 0x03}), 1001.0 / 30},
        {"no rate", 0, {}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        Recording r;
        r.videoFrames = 120;
        r.rate = c.rate;
        r.rateHead = c.rateHead;
        r.gop = 1000;  // one key frame: the head carries the rate
        const std::string path = dir / "rate.kav";
        filetest::WriteBytes(path, Build(r));
        Recorder recorder;
        CFileParser parser(&recorder);
        Index(parser, recorder, path);
        parser.Cancel();
        ASSERT_EQ(recorder.entries.size(), 120u);
        // Summed as a fraction and cut to whole milliseconds only for the comparison; the
        // tolerance of 1 allows for another way of rounding.
        double expected = 0;
        for (size_t k = 0; k < recorder.entries.size(); ++k) {
            const __SF_AVINDEX_INFO& e = recorder.entries[k];
            // Without a rate there is no interval to count with, so number and time stay 0 for the
            // whole file.
            EXPECT_EQ(+e.nVideoFrameNum, c.intervalMs > 0 ? static_cast<int>(k) : 0) << k;
            EXPECT_NEAR(+e.nFrameTime, static_cast<int>(expected), 1) << k;
            // Starts at 3 because the fraction shows only from there: 3 * 33.37 gives 100, while
            // adding a truncated 33 each time would give 99. At 2 both ways give 66.
            if (c.intervalMs == 1001.0 / 30 && k >= 3) {
                EXPECT_GT(+e.nFrameTime, static_cast<int>(k) * 33) << "the fraction is kept between frames, " << k;
            }
            expected += c.intervalMs;
        }
    }
}

TEST(PlayFileParser, FramesOfCompanyTypeOneAreLeftOutOfTheIndex)
{
    ScratchDir dir;
    Recording r;
    r.videoFrames = 60;
    r.gop = 1;         // every frame a key frame, so every frame may carry the head
    r.companyEvery = 2;  // frames 1, 3, 5, ... carry company type 1
    const std::string path = dir / "company.kav";
    filetest::WriteBytes(path, Build(r));
    const std::vector<LibraryFrame> library = WalkWithLibrary(path);
    ASSERT_EQ(library.size(), 60u);
    // Makes sure the library sees the head on 30 frames; otherwise the count of 30 entries below
    // wouldn't show why the others are absent.
    ASSERT_EQ(std::count_if(library.begin(), library.end(), [](const LibraryFrame& l) {
                  return l.frame.companyType == 1 && l.frame.streamType == 8;
              }),
              30);

    Recorder recorder;
    CFileParser parser(&recorder);
    Index(parser, recorder, path);
    parser.Cancel();
    ASSERT_EQ(recorder.entries.size(), 30u);
    for (size_t i = 0; i < recorder.entries.size(); ++i) {
        // Every second frame is left out, so entry i is library frame 2 * i: entry 5 sits at the
        // offset of frame 10.
        EXPECT_EQ(+recorder.entries[i].nFileOffset, library[2 * i].index.frameOffset) << i;
        EXPECT_EQ(+recorder.entries[i].nVideoFrameNum, static_cast<int>(i)) << "only indexed frames are counted";
    }
}

TEST(PlayFileParser, FileWithoutAbsoluteTimesReportsItsDuration)
{
    ScratchDir dir;
    Recording r;
    r.absoluteTime = false;
    r.videoFrames = 263;  // 10.52 s at 25 fps: rounded to 11
    const std::string path = dir / "no-dates.kav";
    filetest::WriteBytes(path, Build(r));
    Recorder recorder;
    CFileParser parser(&recorder);
    Index(parser, recorder, path);
    parser.Cancel();
    ASSERT_EQ(recorder.times.size(), 1u);
    // With no dates the listener gets 0 and the length in seconds in place of two calendar times.
    EXPECT_EQ(recorder.times[0], std::make_pair(0u, 11u));
    ASSERT_EQ(recorder.entries.size(), 263u);
    EXPECT_EQ(+recorder.entries.back().nTime, 0u);
    // The start of the last frame, 10480 ms; the duration of 10520 ms includes the time it is
    // shown.
    EXPECT_EQ(+recorder.entries.back().nFrameTime, 262 * 40);
}

TEST(PlayFileParser, LastKeyFrameFarFromTheEndNeedsTheWholeFileScan)
{
    struct Case {
        const char* what;
        int videoFrames;
        size_t expectedScans;
    } cases[] = {
        {"key frame within the last windows", 200, 1},
        // About 2.3 MiB after the only key frame: beyond 29 windows of 64 KiB.
        {"key frame beyond the limited tail search", 1500, 2},
    };
    // The listener can't tell one scan from two, so the test counts them in the engine's log.
    CLogger::GetInstance()->SetLogFunction(&CaptureLog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard<std::mutex> guard(g_logLock);
            // Lines pile up across cases, and a leftover from the first would be counted in the
            // second.
            g_logLines.clear();
        }
        ScratchDir dir;
        Recording r;
        r.videoFrames = c.videoFrames;
        // One key frame at offset 0 makes the file's length the distance from the end to the last
        // key frame: about 320 KB in the first case, more than the 1,900,544 bytes of 29 windows
        // in the second.
        r.gop = 100000;  // the first frame is the only key frame
        r.bodySize = 1600;
        const std::string path = dir / "far-key.kav";
        filetest::WriteBytes(path, Build(r));
        Recorder recorder;
        CFileParser parser(&recorder);
        Index(parser, recorder, path);
        parser.Cancel();
        ASSERT_EQ(recorder.times.size(), 1u);
        EXPECT_EQ(recorder.times[0].first, static_cast<unsigned>(r.start));
        // Both cases expect the last frame's date, 7 s and 59 s after the start, so the second
        // scan changes the work done but not the kind of answer.
        EXPECT_EQ(recorder.times[0].second, static_cast<unsigned>(VideoFrameDate(r, r.videoFrames - 1)));
        EXPECT_EQ(LoggedLines("ParseFileTimeUsingAppointMemory: nFileSize:"), c.expectedScans);
    }
    // Puts the engine's logging back, so that later tests don't go on filling g_logLines.
    CLogger::GetInstance()->SetLogFunction(nullptr);
}

TEST(PlayFileParser, ResumeOffsetSkipsTheTimeScanButIndexesTheWholeFile)
{
    ScratchDir dir;
    Recording r;
    r.videoFrames = 50;
    const std::string path = dir / "resume.kav";
    filetest::WriteBytes(path, Build(r));
    Recorder recorder;
    CFileParser parser(&recorder);
    Index(parser, recorder, path, 12345);
    parser.Cancel();
    // An offset other than 0 suppresses the time report alone; the walk still starts at offset 0,
    // as the first entry shows.
    EXPECT_TRUE(recorder.times.empty());
    EXPECT_EQ(recorder.entries.size(), 50u);
    EXPECT_EQ(+recorder.entries.front().nFileOffset, 0);
}

TEST(PlayFileParser, CancelWhileIndexingStopsTheWalk)
{
    ScratchDir dir;
    Recording r;
    r.videoFrames = 3000;
    const std::string path = dir / "long.kav";
    filetest::WriteBytes(path, Build(r));
    Recorder recorder;
    // The worker is held in the first entry long enough for the cancel to
    // land before the walk goes on; the hold ends on its own.
    recorder.holdFirstEntry = true;
    recorder.holdFirstEntryFor = std::chrono::milliseconds(2000);
    CFileParser parser(&recorder);
    std::string copy = path;
    ASSERT_EQ(parser.Parse(&copy[0], 0), 1);
    // Cancelling before an entry has arrived would test a walk that may not have started. The
    // worker is now inside its hold, with the lock released.
    ASSERT_TRUE(recorder.WaitEntries(1));
    parser.Cancel();
    const size_t entries = recorder.EntryCount();
    // The held entry, and at most one more that gets through before the walk notices the cancel.
    EXPECT_LE(entries, 2u);
    EXPECT_EQ(recorder.finished, 0);
    // Whether the cancellation is reported is left open; more than one report would be wrong.
    EXPECT_LE(recorder.canceled, 1);
    parser.Cancel();  // a second cancel has nothing left to do

    // Another walk of the whole file while the cancelled one stays silent.
    Recorder whole;
    CFileParser next(&whole);
    // Indexing 3000 frames also gives the cancelled walk time to deliver something late, which the
    // unchanged count below would reveal.
    Index(next, whole, path);
    next.Cancel();
    EXPECT_EQ(whole.entries.size(), 3000u);
    EXPECT_EQ(recorder.EntryCount(), entries) << "nothing arrives after Cancel";
    EXPECT_EQ(recorder.finished, 0);
}

TEST(PlayFileParser, UnusableFilesEndWithTheRightListenerCall)
{
    ScratchDir dir;
    Recording r;
    r.videoFrames = 40;
    const Bytes whole = Build(r);
    // The last body is 600 + 39 % 7 = 604 bytes long, so cutting 300 bytes ends the file inside
    // frame 39 and leaves frame 38 as the last complete one.
    const Bytes truncated(whole.begin(), whole.end() - 300);  // the last frame loses its end
    filetest::WriteBytes(dir / "truncated.kav", truncated);
    filetest::WriteBytes(dir / "garbage.bin", Bytes(3 << 20, 0x11));
    filetest::WriteBytes(dir / "empty.kav", Bytes());
    Bytes noise(700000);
    uint32_t state = 12345;
    // A generator with a fixed seed, so each run gets the same bytes; unsigned arithmetic wraps by
    // definition, and the top byte is taken.
    for (uint8_t& b : noise) b = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 24);
    filetest::WriteBytes(dir / "noise.kav", ParserTest::Concat({whole, noise}));

    // The first two rows expect the same end although their last frames differ: 38 / 25 and 39 /
    // 25 are both 1, so either frame lies 1 s after the start.
    struct Case {
        const char* name;
        bool indexed;          // the library makes a handle and walks the file
        unsigned begin, end;   // the time scan's report
    } cases[] = {
        {"truncated.kav", true, static_cast<unsigned>(r.start), static_cast<unsigned>(VideoFrameDate(r, 38))},
        {"noise.kav", true, static_cast<unsigned>(r.start), static_cast<unsigned>(VideoFrameDate(r, 39))},
        {"garbage.bin", false, 4294967295u, 0u},  // no key frame: first stays -1
        {"empty.kav", false, 4294967295u, 0u},
        {"missing.kav", false, 0u, 0u},  // nothing could be opened: both stay 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        CFileParser parser(&recorder);
        // The helper serves the unusable files as well, since WaitEnd accepts a failed creation as
        // an end.
        Index(parser, recorder, dir / c.name);
        parser.Cancel();
        EXPECT_EQ(recorder.finished, c.indexed ? 1 : 0);
        EXPECT_EQ(recorder.createFailed, c.indexed ? 0 : 1);
        ASSERT_EQ(recorder.times.size(), 1u);
        EXPECT_EQ(recorder.times[0], std::make_pair(c.begin, c.end));
        if (c.indexed) {
            const std::vector<LibraryFrame> library = WalkWithLibrary(dir / c.name);
            EXPECT_EQ(recorder.entries.size(), library.size());
            // Guards the comparison above, which two empty results would also satisfy; 39 is what
            // remains when the cut frame is lost.
            EXPECT_GE(recorder.entries.size(), 39u);
        }
    }
}

namespace {

// A pos of -1 marks a packet for which ffprobe gives no file position.
struct ProbedPacket {
    std::string type;
    double pts = 0;
    long long pos = -1;
    size_t size = 0;
    bool key = false;
};

std::vector<ProbedPacket> ProbePackets(const std::string& path)
{
    std::vector<ProbedPacket> packets;
    std::istringstream lines(filetest::Capture(
        "ffprobe -v error -show_entries packet=codec_type,pts_time,pos,size,flags -of csv=p=0 '" + path + "'"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // The columns are read as type, time, size, position, flags, although the command names
        // pos before size: ffprobe prints fields in its own order, not in the order requested.
        std::istringstream row(line);
        std::string type, pts, size, pos, flags;
        std::getline(row, type, ',');
        std::getline(row, pts, ',');
        std::getline(row, size, ',');
        std::getline(row, pos, ',');
        std::getline(row, flags, ',');
        ProbedPacket p;
        p.type = type;
        p.pts = std::atof(pts.c_str());
        p.size = static_cast<size_t>(std::atol(size.c_str()));
        p.pos = pos == "N/A" ? -1 : std::atoll(pos.c_str());
        p.key = flags.find('K') != std::string::npos;
        packets.push_back(p);
    }
    return packets;
}

// Gives an empty string when the command fails, which the callers test before using the path.
std::string MakeWithFfmpeg(const ScratchDir& dir, const std::string& name, const std::string& args)
{
    const std::string path = dir / name;
    const std::string command = "ffmpeg -nostdin -y -loglevel error " + args + " '" + path + "'";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

// 2 s at 25 fps make the 50 pictures the MP4 test expects. With -bf 0 the coded order is the
// display order, so sorting by file position also sorts by time.
const char kTwoSeconds[] =
    "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=sample_rate=8000 -t 2 "
    "-c:v libx264 -g 10 -bf 0 -pix_fmt yuv420p ";

}  // namespace

TEST(PlayFileParser, Mp4MadeByFfmpegIsIndexedAsFfprobeReadsIt)
{
    ScratchDir dir;
    const std::string path = MakeWithFfmpeg(dir, "clip.mp4", std::string(kTwoSeconds) + "-c:a aac");
    ASSERT_FALSE(path.empty()) << "ffmpeg could not make the file";
    const std::vector<ProbedPacket> probe = ProbePackets(path);
    Recorder recorder;
    CFileParser parser(&recorder);
    Index(parser, recorder, path);
    parser.Cancel();
    EXPECT_EQ(recorder.finished, 1);
    // Both the library's file information and the time scan report 2 s.
    // The library's file information gives the duration; the time scan, which
    // reads the file as a stream, finds no frame in it (no time: end before begin).
    ASSERT_EQ(recorder.times.size(), 2u);
    EXPECT_EQ(recorder.times[0], std::make_pair(4294967295u, 0u));
    EXPECT_EQ(recorder.times[1], std::make_pair(0u, 2u));

    std::vector<__SF_AVINDEX_INFO> video, audio;
    // Anything that isn't video counts as audio, here and for the ffprobe packets, so a stray
    // third kind would upset the audio totals.
    for (const __SF_AVINDEX_INFO& e : recorder.entries)
        (e.stFrameInfo.nFrameType == SF_FRAME_TYPE_VIDEO ? video : audio).push_back(e);
    std::vector<ProbedPacket> probeVideo, probeAudio;
    for (const ProbedPacket& p : probe) (p.type == "video" ? probeVideo : probeAudio).push_back(p);
    ASSERT_EQ(video.size(), 50u);
    ASSERT_EQ(video.size(), probeVideo.size());
    EXPECT_EQ(audio.size(), probeAudio.size());
    // The indexer's entries are compared by number, so the packets have to be in file order first.
    std::sort(probeVideo.begin(), probeVideo.end(), [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    for (size_t k = 0; k < video.size(); ++k) {
        SCOPED_TRACE("video frame " + std::to_string(k));
        EXPECT_EQ(+video[k].nFileOffset, probeVideo[k].pos);
        EXPECT_EQ(+video[k].stFrameInfo.nFrameSubType == 0, probeVideo[k].key);
        // Key frames carry the parameter sets in front of the picture.
        if (!probeVideo[k].key) {
            // Left out for key frames, whose indexed body is longer than the packet ffprobe
            // reports.
            EXPECT_EQ(+video[k].stFrameInfo.nFrameBodyLength, probeVideo[k].size);
        }
        EXPECT_EQ(+video[k].nVideoFrameNum, static_cast<int>(k));
        // ffprobe gives seconds and the index milliseconds; 1 ms is allowed for rounding.
        EXPECT_NEAR(+video[k].nFrameTime, probeVideo[k].pts * 1000.0, 1.0);
    }
}

TEST(PlayFileParser, TransportStreamMadeByFfmpegHasNoFileIndexButATimeSpan)
{
    // The library walks no transport stream as a file; the time scan reads it
    // as a stream and counts the pictures' durations, since it carries no dates.
    ScratchDir dir;
    const std::string path = MakeWithFfmpeg(dir, "clip.ts", std::string(kTwoSeconds) + "-c:a aac -f mpegts");
    ASSERT_FALSE(path.empty()) << "ffmpeg could not make the file";
    Recorder recorder;
    CFileParser parser(&recorder);
    Index(parser, recorder, path);
    parser.Cancel();
    // No file walk means no handle: the creation failure is what ends the wait inside Index.
    EXPECT_EQ(recorder.createFailed, 1);
    EXPECT_TRUE(recorder.entries.empty());
    ASSERT_EQ(recorder.times.size(), 1u);
    // 50 pictures of 40 ms add up to 2 s, reported from 0 as there is no calendar time.
    EXPECT_EQ(recorder.times[0], std::make_pair(0u, 2u));
}

// The talker core without a channel: the work thread's queue, packing per
// pack type, the live-talker set, sound without a port, and the stop.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "AudioTalk/TalkHandleSet.h"
#include "AudioTalk/Talker.h"
#include "AudioTalk/WorkThread.h"
#include "AlsaFileDevice.h"
#include "TalkTestSupport.h"
#include "play/PlayRecordApi.h"

using namespace Velkor::KQCommon;
using MediaTools::Bytes;

namespace {

// A talker whose channel keeps the frames it is given; sending can be held.
class RecordingTalker : public Talker {
public:
    // Registers itself in the live-talker set, because the capture callback queues blocks only for
    // a talker found there; the destructor takes it out again.
    RecordingTalker(int type, int pack)
    {
        encodeType = type;
        sampleRate = 8000;
        sampleDepth = 16;
        packType = pack;
        CTalkHandleSet::addTalkHandle(this);
    }
    ~RecordingTalker() override { CTalkHandleSet::removeTalkHandle(this); }
    int getStream() override { return 1; }
    void closeStream() override { ++closed; }
    // Runs on the sending side and parks there while hold is set. The wait gives the mutex up, so
    // a test can still read entered or call release() during the stall. The frame is copied only
    // after the wait, so a held frame is not yet counted by frameCount().
    int sendAudioData(unsigned char* data, int, int len) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [&] { return !hold; });
        frames.emplace_back(data, data + len);
        return 1;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        hold = false;
        changed.notify_all();
    }
    size_t frameCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }

    // Guards hold, entered and frames. closed is outside it; the tests read closed only after
    // stopTalk() has returned.
    std::mutex mutex;
    std::condition_variable changed;
    bool hold = false;
    bool entered = false;
    std::vector<Bytes> frames;
    int closed = 0;
};

// Bytes count up from the seed and wrap at 256, so the first byte identifies the block: seed 200
// gives 200, 201 and so on, with 0 at offset 56.
Bytes block(uint8_t seed, size_t size = 1024)
{
    Bytes b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = uint8_t(seed + i);
    return b;
}


// Capture reads a ffmpeg tone through ALSA's file device.
void useToneCapture(const std::string& name)
{
    // The helper returns void because gtest's fatal assertions can only be used in a function
    // without a return value.
    const std::string pcm = talktest::chirpPath(8000);
    ASSERT_FALSE(pcm.empty()) << "ffmpeg made no capture fixture";
    audiotest::useAlsaFileDevice(name, MediaTools::FixtureDir("audiotalk") + "/" + name + "_played.raw", pcm);
}

}  // namespace

TEST(TalkerCore, CaptureBlocksBecomeFramesOfThePackType)
{
    useToneCapture("talker_core_pack");
    // A 1024-byte capture block holds 512 samples of 16 bits, which G.711 turns into 512 bytes.
    // The expected sizes are therefore 36 bytes of framing for pack type 0 (548) and 8 for pack
    // type 1 (520).
    struct Case {
        int pack;
        size_t frame;
        Bytes head;
    } cases[] = {{0, 548, {'Q', 'X', 'A', 'V'}}, {1, 520, {0, 0, 1, 0xF0, 10, 2, 0, 2}}};
    for (const Case& c : cases) {
        RecordingTalker talker(kEncodeG711U, c.pack);
        ASSERT_EQ(1, talker.talkPrepare()) << c.pack;
        ASSERT_TRUE(talktest::waitUntil([&] { return talker.frameCount() >= 2; })) << c.pack;
        talker.stopTalk();
        EXPECT_FALSE(talker.isPrepared());
        EXPECT_EQ(1, talker.closed);
        // Counted before the lock below is taken, since frameCount() locks the same non-recursive
        // mutex and would deadlock after it.
        const size_t after = talker.frameCount();
        std::lock_guard<std::mutex> lock(talker.mutex);
        EXPECT_EQ(c.frame, talker.frames[0].size()) << c.pack;
        EXPECT_EQ(c.head, Bytes(talker.frames[0].begin(), talker.frames[0].begin() + long(c.head.size()))) << c.pack;
        EXPECT_EQ(after, talker.frames.size()) << "nothing is sent after the stop";
    }
    // The block size doubles at exactly 32000 Hz; 31999 still gives the small block.
    EXPECT_EQ(1024, Talker::captureBlockSize(8000));
    EXPECT_EQ(1024, Talker::captureBlockSize(31999));
    EXPECT_EQ(2048, Talker::captureBlockSize(32000));
    EXPECT_EQ(2048, Talker::captureBlockSize(48000));
}

// When sending stalls the queue keeps the newest blocks; once the talker
// has left the live set the capture callback queues nothing.
TEST(TalkerCore, StalledSendingDropsTheOldestBlocks)
{
    useToneCapture("talker_core_stall");
    // Raw PCM with pack type 1 puts the block unchanged behind an 8-byte head, which lets the test
    // read a block's seed back at offset 8.
    RecordingTalker talker(kEncodeRawPcm, 1);
    // Set before talkPrepare() so that the very first frame already stalls in sendAudioData().
    talker.hold = true;
    ASSERT_EQ(1, talker.talkPrepare());
    ASSERT_EQ(1, PLAY_CloseAudioRecord());  // only the blocks below from here on
    // Gives capture blocks still under way time to reach the queue before the numbered ones, so
    // that they count among the oldest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int seed = 1; seed <= 100; ++seed) {
        Bytes b = block(uint8_t(seed));
        onAudioDataFromPlaySDK(b.data(), unsigned(b.size()), &talker);
    }
    ASSERT_TRUE(talktest::waitUntil([&] {
        std::lock_guard<std::mutex> lock(talker.mutex);
        return talker.entered;
    }));
    EXPECT_GT(talker.workThread()->droppedPackages(), 0u);
    talker.release();
    ASSERT_TRUE(talktest::waitUntil([&] { return talker.frameCount() >= 64; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    {
        std::lock_guard<std::mutex> lock(talker.mutex);
        // The queue holds 64 blocks; up to two more may have left it before or during the stall.
        ASSERT_LE(talker.frames.size(), 66u);
        std::vector<int> seeds;
        for (size_t i = talker.frames.size() - 64; i < talker.frames.size(); ++i)
            seeds.push_back(talker.frames[i][8]);
        std::vector<int> newest;
        // Of the seeds 1 to 100 the last 64 survive, and 100 - 64 + 1 = 37 is the oldest of them.
        for (int seed = 37; seed <= 100; ++seed)
            newest.push_back(seed);
        EXPECT_EQ(newest, seeds);
    }

    // The talker itself is still prepared and running here, so only its absence from the set can
    // keep the late block out. The destructor removes the handle a second time.
    CTalkHandleSet::removeTalkHandle(&talker);
    const size_t before = talker.frameCount();
    Bytes late = block(200);
    onAudioDataFromPlaySDK(late.data(), unsigned(late.size()), &talker);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(before, talker.frameCount());
    talker.stopTalk();
}

// stopTalk() on a talker that was not prepared must not reach closeStream(), hence the closed
// count of 0. Sound calls answer 0 rather than an error, and an encode type without an encoder
// makes talkPrepare() fail with -1.
TEST(TalkerCore, UnpreparedTalkerStopsAndSoundsWithoutEffect)
{
    RecordingTalker talker(kEncodeG711A, 0);
    EXPECT_EQ(0, talker.playSound());
    EXPECT_EQ(0, talker.stopSound());
    talker.stopTalk();
    EXPECT_EQ(0, talker.closed);
    EXPECT_EQ(1, talker.startTalk());
    RecordingTalker unsupported(99, 0);
    EXPECT_EQ(-1, unsupported.talkPrepare()) << "no encoder for the type";
}

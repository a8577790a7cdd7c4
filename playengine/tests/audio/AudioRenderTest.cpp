/*
 * Plays known samples through the render stage and captures known samples through the recorder,
 * with an ALSA device whose output and input are files, so that sound can be compared sample by
 * sample. Render queues a frame in a ring that the device drains on its own time, which is why the
 * tests poll the output file and skip the silence before the first sound. Capture runs the other
 * way: the recorder hands blocks to a callback that stores them under a lock until the test has
 * enough. The ring and the scaling function are also tested alone, with no device running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "AlsaFileDevice.h"
#include "AudioFixtures.h"
#include "audio/AudioCoreAudio.h"
#include "audio/AudioRecorder.h"
#include "audio/AudioRender.h"
#include "audio/PcmScaling.h"

using namespace audiotest;
using namespace qxplay;

namespace {

// The frame borrows the vector's storage, so the vector must outlive the frame and must not grow
// meanwhile. The stage masks and mutes in place, which means a caller can look at the same vector
// to see what Render did. The length is in bytes: 800 samples give nPCMLen 1600.
__SF_AUDIO_DECODE pcmFrame(std::vector<int16_t>& samples, int channels, int rate = 8000, int track = 0) {
    __SF_AUDIO_DECODE f{};
    f.pPCM = reinterpret_cast<uint8_t*>(samples.data());
    f.nBufSize = 65536;
    f.nPCMLen = static_cast<uint32_t>(samples.size() * 2);
    f.nSampleRate = static_cast<uint32_t>(rate);
    f.nBitsPerSample = 16;
    f.nChannels = static_cast<uint32_t>(channels);
    f.nAudioChannel = static_cast<uint16_t>(track);
    return f;
}

// The samples of the file after its leading silence.
std::vector<int16_t> afterSilence(const std::vector<uint8_t>& file) {
    auto s = toSamples(file);
    // Every zero at the front is dropped, so a test signal has to start with a nonzero sample or
    // its own beginning would be lost and the comparison would be shifted.
    size_t i = 0;
    while (i < s.size() && s[i] == 0) ++i;
    return std::vector<int16_t>(s.begin() + static_cast<long>(i), s.end());
}

}  // namespace

// A stereo frame through the stage reaches the file device with the left
// channel masked (the right one copied over it), the render scaling (1.5,
// saturating) and the unit's volume (32768 = unity).
TEST(AudioRenderStage, PcmReachesTheAlsaFileWithMaskingAndScaling) {
    const std::string out = scratchPath("render_out.raw");
    useAlsaFileDevice("render", out, "/dev/zero");
    std::vector<int16_t> frame;
    std::vector<int16_t> expected;
    for (int i = 0; i < 4000; ++i) {
        const int16_t left = static_cast<int16_t>(1000 + i);
        // Runs from -100 down to -28093. Times 1.5 this passes -32768 from i = 3107 on, so the
        // frame exercises both plain scaling and saturation.
        const int16_t right = static_cast<int16_t>(-(100 + 7 * i));
        frame.push_back(left);
        frame.push_back(right);
        // The cast truncates toward zero before the clamp: -107 * 1.5 = -160.5 becomes -160.
        const int scaled = std::clamp(static_cast<int>(right * 1.5), -32768, 32767);
        expected.push_back(static_cast<int16_t>(scaled));
        expected.push_back(static_cast<int16_t>(scaled));
    }
    {
        CAudioRender stage;
        ASSERT_EQ(0, stage.Open());
        EXPECT_EQ(0, stage.SetAudioVolume(32768));
        EXPECT_EQ(1, stage.SetDouble(AUDIO_RENDER_OPT_SCALING, 1.5));
        // Channel 0 is the left one, and a second argument of 0 turns it off.
        EXPECT_EQ(1, stage.EnableAudioChannel(0, 0));
        __SF_AUDIO_DECODE f = pcmFrame(frame, 2);
        ASSERT_EQ(0, stage.Render(&f));
        // Asked straight after Render, while the device can't yet have drained half a second of
        // sound.
        EXPECT_GT(stage.GetRenderBufTime(&f), 0);
        const auto data = waitForFile(out, [&](const std::vector<uint8_t>& d) {
            // Counts sound without the leading silence; the raw file size would reach the target
            // too early.
            return afterSilence(d).size() >= expected.size();
        });
        const auto got = afterSilence(data);
        // The file may be longer than the frame because the device keeps writing after the sound
        // ends, so the length is a lower bound.
        ASSERT_GE(got.size(), expected.size());
        EXPECT_EQ(firstMismatch(expected, got), -1);
        // 8000 Hz stereo: the frame of 0.5 s no longer waits in the ring.
        EXPECT_EQ(0, stage.GetRenderBufTime(&f));
        EXPECT_EQ(0, stage.Close());
    }
}

// The stage's default volume 65535 is a gain just under 2.0 on the main
// output; a channel that is not chosen is queued as silence of equal length.
TEST(AudioRenderStage, DefaultVolumeAndUnchosenChannels) {
    const std::string out = scratchPath("render_vol.raw");
    useAlsaFileDevice("render_vol", out, "/dev/zero");
    CAudioRender stage;
    ASSERT_EQ(0, stage.Open());
    EXPECT_EQ(65535, stage.GetAudioVolume());
    std::vector<int16_t> frame(800, 10000);
    __SF_AUDIO_DECODE f = pcmFrame(frame, 1);
    ASSERT_EQ(0, stage.Render(&f));
    const auto data = waitForFile(out, [](const std::vector<uint8_t>& d) { return afterSilence(d).size() >= 800; });
    const auto got = afterSilence(data);
    ASSERT_GE(got.size(), 800u);
    // 10000 * 65535 / 32768 is about 19999.69, and the cast makes it 19999.
    EXPECT_EQ(got[0], static_cast<int16_t>(10000 * (65535 / 32768.0f)));

    EXPECT_EQ(1, stage.ChooseAudio(2, 0));
    // Starts at -1 so that a 0 afterwards proves the call wrote it.
    int state = -1;
    EXPECT_EQ(1, stage.GetAudioChooseState(2, &state));
    EXPECT_EQ(state, 0);
    std::vector<int16_t> muted(16000, 1234);
    __SF_AUDIO_DECODE m = pcmFrame(muted, 1, 8000, 2);
    ASSERT_EQ(0, stage.Render(&m));  // output 2 is made on the spot
    EXPECT_GT(stage.GetRenderBufTime(&m), 500);  // one second queued, as silence
    // The silence is written into the caller's own buffer, not just into the queue.
    for (int16_t s : muted) ASSERT_EQ(s, 0);

    // Track 10 has no output. Render reports this with -1, whereas the choose and enable calls
    // answer 0 for a refused index and 1 for success.
    __SF_AUDIO_DECODE bad = pcmFrame(frame, 1, 8000, 10);
    EXPECT_EQ(-1, stage.Render(&bad));
    EXPECT_EQ(0, stage.GetRenderBufTime(&bad));
    EXPECT_EQ(0, stage.ChooseAudio(10, 1));
    EXPECT_EQ(0, stage.EnableAudioChannel(2, 1));
    EXPECT_EQ(1, stage.Pause(1));
    EXPECT_EQ(0, stage.GetRenderBufTime(&m));  // queued sound dropped
    EXPECT_EQ(0, stage.Close());
    EXPECT_EQ(-1, stage.Render(&f));  // closed
    EXPECT_EQ(-1, stage.SetAudioVolume(100));
}

// Looks at the frame after Render instead of at the device's file, since masking changes the
// samples in place. With one side off, the other is copied over it: left off turns 11, 22 into 22,
// 22. With both off the frame becomes silence.
TEST(AudioRenderStage, LeftRightMasking) {
    useAlsaFileDevice("render_mask", scratchPath("render_mask.raw"), "/dev/zero");
    const struct {
        int left, right;
        int16_t outLeft, outRight;
    } table[] = {{1, 1, 11, 22}, {0, 1, 22, 22}, {1, 0, 11, 11}, {0, 0, 0, 0}};
    for (const auto& t : table) {
        // A new stage for every row keeps one row's channel switches from reaching the next.
        CAudioRender stage;
        ASSERT_EQ(0, stage.Open());
        stage.EnableAudioChannel(0, t.left);
        stage.EnableAudioChannel(1, t.right);
        std::vector<int16_t> stereo = {11, 22, 11, 22};
        __SF_AUDIO_DECODE f = pcmFrame(stereo, 2);
        ASSERT_EQ(0, stage.Render(&f));
        EXPECT_EQ(stereo, (std::vector<int16_t>{t.outLeft, t.outRight, t.outLeft, t.outRight}));
        std::vector<int16_t> mono = {11, 22};
        __SF_AUDIO_DECODE m = pcmFrame(mono, 1);
        ASSERT_EQ(0, stage.Render(&m));
        EXPECT_EQ(mono, (std::vector<int16_t>{11, 22}));  // mono is never masked
        stage.Close();
    }
}

// The output is not opened, so nothing drains the ring and the fill level after each call is
// exact.
TEST(AudioRenderStage, RingRefusesWhatDoesNotFitAndReportsTime) {
    CAudioCoreAudio output;
    std::vector<unsigned char> chunk(1 << 20, 1);
    EXPECT_EQ(1, output.InputPlayData(chunk.data(), static_cast<int>(chunk.size())));
    EXPECT_EQ(1, output.InputPlayData(chunk.data(), static_cast<int>(chunk.size())));
    EXPECT_EQ(0, output.InputPlayData(chunk.data(), 1));  // 2 MiB queued: refused whole
    // Taking 3000 bytes frees exactly the room that the next 3000 need, which leaves the ring full
    // again.
    std::vector<unsigned char> got(3000);
    EXPECT_EQ(3000, output.GetPlayData(got.data(), 3000));
    EXPECT_EQ(1, output.InputPlayData(chunk.data(), 3000));  // wraps around the end
    // The chunk holds just 1 MiB, so the request has to be refused by its size before anything is
    // read from the pointer.
    EXPECT_EQ(0, output.InputPlayData(chunk.data(), CAudioCoreAudio::kRingBytes + 1));
}

// The length is in bytes and results truncate toward zero: 101 * 1.5 = 151.5 gives 151, and -101
// gives -151. 30000 * 1.5 = 45000 saturates at 32767.
TEST(AudioRenderStage, PcmScaling) {
    std::vector<int16_t> s16 = {30000, -30000, 101, -101};
    PCMDataScaling(reinterpret_cast<unsigned char*>(s16.data()), 8, 16, 1.5);
    EXPECT_EQ(s16, (std::vector<int16_t>{32767, -32768, 151, -151}));
    // 8-bit samples are taken as signed: 100 doubled is 200 and stops at 127, -100 stops at -128.
    std::vector<unsigned char> s8 = {100, static_cast<unsigned char>(-100), 3};
    PCMDataScaling(s8.data(), 3, 8, 2.0);
    EXPECT_EQ(s8, (std::vector<unsigned char>{127, static_cast<unsigned char>(-128), 6}));
    // A sample width of 24 bits leaves the data untouched.
    std::vector<unsigned char> s24 = {1, 2, 3};
    PCMDataScaling(s24.data(), 3, 24, 2.0);
    EXPECT_EQ(s24, (std::vector<unsigned char>{1, 2, 3}));
    // Unity is a comparison with a tolerance, so a gain off by 0.0000005 still counts as 1.
    EXPECT_TRUE(IsUnityScale(1.0000005));
    EXPECT_FALSE(IsUnityScale(1.5));
}

namespace {

// Collects what the recorder delivers. The callback can run while the test thread is counting, so
// both take the lock.
struct Blocks {
    std::mutex lock;
    std::vector<std::vector<uint8_t>> blocks;
    // Static so that it fits a plain function pointer; the object comes back through the user
    // pointer. The bytes are copied, which keeps a block readable after the callback returns.
    static void callback(unsigned char* data, unsigned len, void* user) {
        auto* self = static_cast<Blocks*>(user);
        std::lock_guard<std::mutex> g(self->lock);
        self->blocks.emplace_back(data, data + len);
    }
    size_t count() {
        std::lock_guard<std::mutex> g(lock);
        return blocks.size();
    }
};

// Polls every 20 ms for up to 20 seconds. The lock is free during the sleep so that the callback
// can append, and the last count decides the result even when time has run out.
bool waitForBlocks(Blocks& b, size_t n) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (b.count() < n && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return b.count() >= n;
}

}  // namespace

// Capture reads the file device's input in blocks of exactly the requested
// size, scaled by the capture gain (2.0 doubles and clips), in order.
TEST(AudioCapture, DeliversFixedSizeScaledBlocks) {
    std::vector<int16_t> input(8000);
    // The sign alternates and the size grows by 5, giving 0, -5, 10, -15, so a lost or swapped
    // sample shows up. The product is unsigned, and the cast to 16 bits brings the negative values
    // back.
    for (size_t i = 0; i < input.size(); ++i) input[i] = static_cast<int16_t>((i % 2 ? -1 : 1) * (i * 5 % 30000));
    const std::string in = scratchPath("capture_in.raw");
    WriteFile(in, input.data(), input.size() * 2);
    useAlsaFileDevice("capture", scratchPath("capture_out.raw"), in);

    CAudioRecorder recorder;
    EXPECT_EQ(1, recorder.SetAudioRecScaling(2.0));
    Blocks blocks;
    ASSERT_EQ(1, recorder.Start(Blocks::callback, 1, 16, 8000, 1024, &blocks));
    ASSERT_TRUE(waitForBlocks(blocks, 4));
    EXPECT_EQ(1, recorder.Stop());
    // The comparison below reads the blocks without the lock, which depends on Stop having ended
    // the callbacks.
    const size_t after = blocks.count();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(blocks.count(), after);  // nothing arrives after Stop

    for (size_t b = 0; b < 4; ++b) {
        ASSERT_EQ(blocks.blocks[b].size(), 1024u);
        const auto got = toSamples(blocks.blocks[b]);
        for (size_t i = 0; i < got.size(); ++i) {
            // A 1024-byte block holds 512 samples, so block 2 starts at input sample 1024.
            const int src = input[b * 512 + i];
            ASSERT_EQ(got[i], std::clamp(src * 2, -32768, 32767)) << b << ":" << i;
        }
    }
    double gain = 0;
    EXPECT_EQ(1, recorder.GetAudioRecScaling(&gain));
    EXPECT_EQ(gain, 2.0);

    // Buffer size 0 means 1280-byte blocks; a restart builds a new queue.
    Blocks defaults;
    ASSERT_EQ(1, recorder.Start(Blocks::callback, 1, 16, 8000, 0, &defaults));
    ASSERT_TRUE(waitForBlocks(defaults, 1));
    EXPECT_EQ(1, recorder.Start(Blocks::callback, 1, 16, 8000, 0, &defaults));  // a second Start replaces the queue
    ASSERT_TRUE(waitForBlocks(defaults, 2));
    // defaults is declared after the recorder and is destroyed before it, so capture has to end
    // here while the callback's target still exists.
    recorder.Stop();
    EXPECT_EQ(defaults.blocks[0].size(), 1280u);
    EXPECT_EQ(1, recorder.Stop());  // nothing running: still 1
}

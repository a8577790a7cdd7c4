// Tiled frames: two tiles coded as separate H.264 streams side by side, each
// decoded on its own thread and joined into one picture.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "MultiDecode.h"
#include "VideoTestSupport.h"

using namespace videotest;

namespace {

// Checks that CMultiDecode turns two H.264 tiles into one picture, using frames put together by
// hand. ffmpeg codes the left and right half of a test picture, MakeTiledFrame packs one access
// unit of each behind a tile table, and a callback object receives the joined result. The tests
// compare that result with ffmpeg's decoding, pass tables that must give 0 and no picture, and
// stop the decoder while another thread is still calling Decode.
constexpr int kTileWidth = 160;
constexpr int kTileHeight = 96;
constexpr int kFrames = 5;

// The crop starts at tile * 160, so tile 0 holds columns 0 to 159 and tile 1 columns 160 to 319 of
// the same source. Picture k of both streams therefore shows the same moment.
std::string TileStream(int tile)
{
    const std::string crop = "crop=" + std::to_string(kTileWidth) + ":" + std::to_string(kTileHeight) + ":" +
                             std::to_string(tile * kTileWidth) + ":0";
    // Without B-frames coding order equals display order, so access unit k can be compared with
    // raw picture k.
    return MakeStream("tile" + std::to_string(tile) + ".h264",
                      "-f lavfi -i testsrc=size=320x96:rate=25 -frames:v " + std::to_string(kFrames) + " -vf " + crop +
                          " -c:v libx264 -profile:v baseline -bf 0 -pix_fmt yuv420p -f h264");
}

// ffmpeg's own decoding of a tile stream, as raw 4:2:0 pictures.
std::vector<uint8_t> RawPictures(const std::string& stream, int tile)
{
    const std::string raw = BinaryDir() + "/video_fixture_tile" + std::to_string(tile) + ".yuv";
    RunCommand("ffmpeg -nostdin -loglevel error -y -i " + stream + " -f rawvideo -pix_fmt yuv420p " + raw);
    return ReadFile(raw);
}

struct Joined : qxplay::IMultiVideoDecode {
    std::vector<std::vector<uint8_t>> pictures;
    int OnMultiVideoDecodeFinished(__SF_PLAY_DIRECTION, __SF_AVINDEX_INFO*, DEC_OUTPUT_PARAM* p) override
    {
        // Copies row by row without the stride padding, Y then U then V, which is the layout of
        // ffmpeg's rawvideo output.
        std::vector<uint8_t> bytes;
        const uint8_t* planes[] = {p->pY, p->pU, p->pV};
        const int widths[] = {p->nWidthY, p->nWidthU, p->nWidthV};
        const int heights[] = {p->nHeightY, p->nHeightU, p->nHeightV};
        const int strides[] = {p->nStrideY, p->nStrideU, p->nStrideV};
        for (int i = 0; i < 3; ++i)
            for (int r = 0; r < heights[i]; ++r)
                bytes.insert(bytes.end(), planes[i] + r * strides[i], planes[i] + r * strides[i] + widths[i]);
        pictures.push_back(bytes);
        // An arbitrary value the test expects back from Decode, which shows that the callback's
        // result is passed on.
        return 42;
    }
};

// The index holds raw pointers into bytes. Moving the struct keeps them good because the vector's
// buffer moves along, but a copy would still point into the source, and growing bytes could leave
// them dangling.
struct TiledFrame {
    std::vector<uint8_t> bytes;  // tile table, then the body
    __SF_AVINDEX_INFO index;
};

TiledFrame MakeTiledFrame(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, bool key)
{
    TiledFrame f{};
    const int tableLen = 2 * 16;
    f.bytes.resize(tableLen);
    // Values are stored low byte first: 320 becomes 0x40, 0x01.
    auto put16 = [&](int at, int v) { f.bytes[at] = uint8_t(v), f.bytes[at + 1] = uint8_t(v >> 8); };
    auto put32 = [&](int at, uint32_t v) {
        for (int k = 0; k < 4; ++k) f.bytes[at + k] = uint8_t(v >> (8 * k));
    };
    // An entry is left, top, right and bottom in 16 bits each, then the 32-bit offset of the
    // tile's data counted from the start of the body. The last four of its 16 bytes stay zero.
    put16(0, 0), put16(2, 0), put16(4, kTileWidth), put16(6, kTileHeight), put32(8, 0);
    put16(16, kTileWidth), put16(18, 0), put16(20, 2 * kTileWidth), put16(22, kTileHeight), put32(24, uint32_t(a.size()));
    f.bytes.insert(f.bytes.end(), a.begin(), a.end());
    f.bytes.insert(f.bytes.end(), b.begin(), b.end());
    // The pointers below are taken only after the last insert, since an insert may reallocate the
    // buffer.
    __SF_FRAME_INFO& info = f.index.stFrameInfo;
    info.nFrameType = SF_FRAME_TYPE_VIDEO;
    info.nFrameSubType = key ? 0 : 1;
    info.nEncodeType = 2;
    info.nWidth = 2 * kTileWidth;
    info.nHeight = kTileHeight;
    info.pHeader = f.bytes.data();
    info.pContent = f.bytes.data() + tableLen;
    info.nFrameBodyLength = uint32_t(f.bytes.size() - tableLen);
    // One row of two columns, matching the table length of 1 x 16 x 2 = 32 bytes.
    info.nMSlice = 1;
    info.nNSlice = 2;
    info.nSliceInfoOffset = 0;
    info.nSliceInfoLength = tableLen;
    return f;
}

}  // namespace

TEST(MultiDecode, TwoTilesAreJoinedRowByRow)
{
    const std::string s0 = TileStream(0), s1 = TileStream(1);
    const auto units0 = SplitAccessUnits(ReadFile(s0), AV_CODEC_ID_H264);
    const auto units1 = SplitAccessUnits(ReadFile(s1), AV_CODEC_ID_H264);
    ASSERT_EQ(units0.size(), size_t(kFrames));
    ASSERT_EQ(units1.size(), size_t(kFrames));
    const auto raw0 = RawPictures(s0, 0), raw1 = RawPictures(s1, 1);
    // 160 x 96 luma bytes plus half as many for both chroma planes: 23040 per picture.
    const size_t tileBytes = size_t(kTileWidth) * kTileHeight * 3 / 2;
    ASSERT_EQ(raw0.size(), tileBytes * kFrames);

    qxplay::CRefFramePool targets;
    targets.Create();
    targets.Reset(2 * kTileWidth, kTileHeight);
    Joined joined;
    qxplay::CMultiDecode multi(&joined);
    for (int k = 0; k < kFrames; ++k) {
        TiledFrame f = MakeTiledFrame(units0[k], units1[k], k == 0);
        DEC_REF_FRAME* target = targets.GetRefFrame(nullptr, 1);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(multi.Decode(SF_PLAY_FORWARD, &f.index, target), 42);
    }
    multi.Stop();
    ASSERT_EQ(joined.pictures.size(), size_t(kFrames));
    for (int k = 0; k < kFrames; ++k) {
        // The expected picture: each plane's rows are the two tiles' rows side by side.
        std::vector<uint8_t> expected;
        const uint8_t* t0 = raw0.data() + k * tileBytes;
        const uint8_t* t1 = raw1.data() + k * tileBytes;
        const int widths[] = {kTileWidth, kTileWidth / 2, kTileWidth / 2};
        const int heights[] = {kTileHeight, kTileHeight / 2, kTileHeight / 2};
        // Start of the current plane within a tile's picture: 0 for Y, 15360 for U, 19200 for V.
        size_t offset = 0;
        for (int p = 0; p < 3; ++p) {
            for (int r = 0; r < heights[p]; ++r) {
                expected.insert(expected.end(), t0 + offset + r * widths[p], t0 + offset + (r + 1) * widths[p]);
                expected.insert(expected.end(), t1 + offset + r * widths[p], t1 + offset + (r + 1) * widths[p]);
            }
            offset += size_t(widths[p]) * heights[p];
        }
        EXPECT_TRUE(joined.pictures[k] == expected) << "picture " << k;
    }
}

TEST(MultiDecode, UnusableTileTablesAreRefused)
{
    std::vector<uint8_t> body(64, 0);
    Joined joined;
    qxplay::CMultiDecode multi(&joined);
    qxplay::CRefFramePool targets;
    targets.Create();
    targets.Reset(64, 64);
    // Each case is wrong in one respect only. The first two keep the length consistent (2 x 16 x 1
    // = 32 and 1 x 16 x 9 = 144), so the row or column count alone has to cause the refusal. In
    // the last, 60000 is far beyond the 160 bytes of the frame.
    struct Case {
        int rows, cols, tableLen, offset;
    } cases[] = {
        {2, 1, 32, 0},      // two tile rows
        {1, 9, 144, 0},     // nine columns
        {1, 2, 31, 0},      // length is not rows x 16 x columns
        {1, 2, 32, 60000},  // table outside the frame
    };
    for (const Case& c : cases) {
        TiledFrame f = MakeTiledFrame(body, body, true);
        f.index.stFrameInfo.nMSlice = uint16_t(c.rows);
        f.index.stFrameInfo.nNSlice = uint16_t(c.cols);
        f.index.stFrameInfo.nSliceInfoLength = uint16_t(c.tableLen);
        f.index.stFrameInfo.nSliceInfoOffset = uint16_t(c.offset);
        EXPECT_EQ(multi.Decode(SF_PLAY_FORWARD, &f.index, targets.GetRefFrame(nullptr, 1)), 0);
    }
    // A tile whose data offset lies past the body.
    TiledFrame f = MakeTiledFrame(body, body, true);
    // These are the low bytes of the second tile's offset, which turns from 64 into 65535 while
    // the body has 128 bytes.
    f.bytes[24] = 0xFF, f.bytes[25] = 0xFF;
    EXPECT_EQ(multi.Decode(SF_PLAY_FORWARD, &f.index, targets.GetRefFrame(nullptr, 1)), 0);
    EXPECT_TRUE(joined.pictures.empty());
}

// A stop made on one thread while another keeps decoding (the read thread a
// stop did not wait for): the stop returns, the decoding thread gets no
// picture and starts no tile thread again until the decoder is allowed to
// start, and then decodes again. A stop that never returns ends the program
// (a watchdog): a thread that hangs for good cannot be taken back.
TEST(MultiDecode, AStopWhileAnotherThreadDecodesEndsAndIsNotUndone)
{
    const auto units0 = SplitAccessUnits(ReadFile(TileStream(0)), AV_CODEC_ID_H264);
    const auto units1 = SplitAccessUnits(ReadFile(TileStream(1)), AV_CODEC_ID_H264);
    ASSERT_EQ(units0.size(), size_t(kFrames));
    ASSERT_EQ(units1.size(), size_t(kFrames));
    std::vector<TiledFrame> frames;
    // Built before the feeder starts and then replayed in a loop; after the last frame it wraps to
    // the key frame, so decoding can pick up again there.
    for (int k = 0; k < kFrames; ++k) frames.push_back(MakeTiledFrame(units0[k], units1[k], k == 0));
    struct Counting : qxplay::IMultiVideoDecode {
        std::atomic<int> pictures{0};
        int OnMultiVideoDecodeFinished(__SF_PLAY_DIRECTION, __SF_AVINDEX_INFO*, DEC_OUTPUT_PARAM*) override
        {
            ++pictures;
            return 1;
        }
    } counting;
    qxplay::CRefFramePool targets;
    targets.Create();
    targets.Reset(2 * kTileWidth, kTileHeight);
    // One target serves every Decode, as this test counts pictures and does not look at their
    // content.
    DEC_REF_FRAME* target = targets.GetRefFrame(nullptr, 1);
    ASSERT_NE(target, nullptr);

    qxplay::CMultiDecode multi(&counting);
    std::atomic<bool> quit{false};
    std::atomic<int> calls{0};
    std::thread feeder([&] {
        // The counter goes up after Decode returns, so it counts finished calls, including those
        // made while the decoder is stopped.
        for (int k = 0; !quit; k = (k + 1) % kFrames, ++calls) multi.Decode(SF_PLAY_FORWARD, &frames[k].index, target);
    });
    std::mutex lock;
    std::condition_variable changed;
    int rounds = 0;
    bool finished = false;
    // Waits for the round number to change, at most 60 seconds each time. Starting from -1 lets
    // the first wait pass at once. A round's two waits take up to 20 seconds each, so a slow one
    // is reported as an ordinary failure before this aborts.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> guard(lock);
        for (int seen = -1; !finished; seen = rounds)
            if (!changed.wait_for(guard, std::chrono::seconds(60), [&] { return finished || rounds != seen; })) {
                std::fprintf(stderr, "a stop while another thread decodes hangs after %d rounds\n", rounds);
                std::abort();
            }
    });
    // The condition is tested once more after the deadline, so one met at the last moment still
    // counts.
    auto waitFor = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return done();
    };
    for (int round = 0; round < 200; ++round) {
        multi.AllowStart();
        // Read after AllowStart, so the wait below needs a picture counted later than this point.
        const int before = counting.pictures;
        if (!waitFor([&] { return counting.pictures > before; })) {
            ADD_FAILURE() << "no picture after the decoder was allowed to start, round " << round;
            break;
        }
        multi.Stop();
        // At most the picture a Decode had joined before the stop is still called back.
        const int stopped = counting.pictures;
        // One call may still be under way here. Waiting for three more to finish means at least
        // two of them began after the stop had returned, and those must add no picture.
        const int callsAtStop = calls;
        if (!waitFor([&] { return calls >= callsAtStop + 3; })) {
            ADD_FAILURE() << "the decoding thread stays in a Decode after the stop, round " << round;
            break;
        }
        EXPECT_LE(counting.pictures - stopped, 1) << "pictures decoded after the stop returned, round " << round;
        std::lock_guard<std::mutex> guard(lock);
        ++rounds;
        changed.notify_all();
    }
    // The watchdog is ended only after the feeder has been joined, so a Decode that hangs here is
    // caught too.
    quit = true;
    feeder.join();
    {
        // Setting the flag under the lock keeps the watchdog from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard<std::mutex> guard(lock);
        finished = true;
        changed.notify_all();
    }
    watchdog.join();
}

// What a call made from a callback meets, as a table: each kind of callback
// the engine makes × each exported call a callback may make × (the
// callback's own port, another port whose callbacks run at that moment).
// The call answers within a generous bound, never waits for a callback (the
// other port's callbacks hold until long after the bound), does what the
// interface header says, and no callback of a play it stopped or a port it
// closed begins after it returned. Both ports play the same ffmpeg-made file:
// plain H.264 pictures, or tiled ones (each picture made of tiles coded as
// H.264 streams of their own, decoded on a thread each).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "../filesource/FileSourceTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "play/PlayPositionApi.h"
#include "play/PortManager.h"

using namespace playtest;
using Clock = std::chrono::steady_clock;

namespace callbackcalls {

enum Kind { DISPLAY, DECODE, SOUND, DRAINED, FILE_END, ENC_CHANGE, INDEX };
enum Call { STOP, CLOSE, PAUSE, PLAY, RESET, STEP, REFRESH, SET_POS };
enum Target { OWN, OTHER };
enum Input { PLAIN, TILED };

const char* const kKindNames[] = {"Display", "Decode", "Sound", "DrainedPicture", "FileEnd", "EncChange", "Index"};
const char* const kCallNames[] = {"Stop", "Close", "Pause", "Play", "ResetBuffer", "OneByOne", "RefreshPlay",
                                  "SetPlayPos"};

constexpr int kFrames = 50;
// The other port's callbacks hold this long: a call that waits for one of
// them answers after it, far beyond the bound a call has.
constexpr auto kHold = std::chrono::seconds(8);
constexpr auto kBound = std::chrono::seconds(4);

// H.264 pictures with 40 ms of silence after each, as a file of the engine's
// own frames.
std::string MakePlainFile()
{
    const std::string path = videotest::BinaryDir() + "/play_callback_calls.kav";
    if (std::ifstream(path, std::ios::binary | std::ios::ate).tellg() > 0) return path;
    const std::string es = videotest::MakeStream(
        "play_callback_calls.264", "-f lavfi -i testsrc=size=176x144:rate=25 -frames:v " + std::to_string(kFrames) +
                                       " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 10 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(es), AV_CODEC_ID_H264);
    if (units.empty()) return path;
    QxavShape shape = QxavSize(176, 144);
    shape.sound = true;
    const ParserTest::Bytes file = QxavPictures(units, shape);
    const std::string tmp = path + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

constexpr int kTiles = 8;
constexpr int kTileWidth = 48;
constexpr int kTileHeight = 32;

// The tile table head of a picture of kTiles tiles side by side, whose coded
// tiles are `sizes` bytes long, one after the other in the body.
ParserTest::Bytes TileHead(const std::vector<size_t>& sizes)
{
    ParserTest::Bytes h{0x99, uint8_t(kTiles), 1};
    auto put = [&h](uint32_t v, int bytes) {
        for (int k = 0; k < bytes; ++k) h.push_back(uint8_t(v >> (8 * k)));
    };
    put(kTiles * kTileWidth, 2);
    put(kTileHeight, 2);
    h.push_back(0);
    uint32_t offset = 0;
    for (int t = 0; t < kTiles; ++t) {
        put(uint32_t(t * kTileWidth), 2);
        put(0, 2);
        put(uint32_t((t + 1) * kTileWidth), 2);
        put(kTileHeight, 2);
        put(offset, 4);
        put(0, 4);
        offset += uint32_t(sizes[size_t(t)]);
    }
    return h;
}

// The same file's shape with tiled pictures: kTiles columns of a test
// picture, each coded by ffmpeg as an H.264 stream of its own.
std::string MakeTiledFile()
{
    const std::string path = videotest::BinaryDir() + "/play_callback_calls_tiled.kav";
    if (std::ifstream(path, std::ios::binary | std::ios::ate).tellg() > 0) return path;
    std::vector<std::vector<ParserTest::Bytes>> tiles;
    for (int t = 0; t < kTiles; ++t) {
        const std::string es = videotest::MakeStream(
            "play_callback_calls_tile" + std::to_string(t) + ".264",
            "-f lavfi -i testsrc=size=" + std::to_string(kTiles * kTileWidth) + "x" + std::to_string(kTileHeight) +
                ":rate=25 -frames:v " + std::to_string(kFrames) + " -vf crop=" + std::to_string(kTileWidth) + ":" +
                std::to_string(kTileHeight) + ":" + std::to_string(t * kTileWidth) +
                ":0 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 10 -bf 0 -f h264");
        tiles.push_back(videotest::SplitAccessUnits(videotest::ReadFile(es), AV_CODEC_ID_H264));
        if (tiles.back().size() != size_t(kFrames)) return path;
    }
    ParserTest::Bytes file;
    for (size_t i = 0; i < size_t(kFrames); ++i) {
        ParserTest::QxavFrame f;
        f.type = i % 10 == 0 ? 0xFD : 0xFC;
        f.seq = uint32_t(i + 1);
        f.timeStamp = uint16_t(i * 40);
        std::vector<size_t> sizes;
        for (const auto& tile : tiles) {
            sizes.push_back(tile[i].size());
            f.body.insert(f.body.end(), tile[i].begin(), tile[i].end());
        }
        if (i % 10 == 0)
            f.heads = ParserTest::Concat({ParserTest::HeadSize(2, kTiles * kTileWidth, kTileHeight),
                                          ParserTest::HeadVideo(2, 25)});
        const ParserTest::Bytes table = TileHead(sizes);
        f.heads.insert(f.heads.end(), table.begin(), table.end());
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        file.insert(file.end(), frame.begin(), frame.end());
        AppendQxavSilence(file, i);
    }
    const std::string tmp = path + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    std::rename(tmp.c_str(), path.c_str());
    return path;
}

const std::string& FileOf(Input input)
{
    static const std::string plain = MakePlainFile(), tiled = MakeTiledFile();
    return input == PLAIN ? plain : tiled;
}

struct Cell {
    Kind kind;
    Call call;
    Target target;
    Input input;
};

struct CellRun;

// What one port's callbacks met.
struct Watch {
    CellRun* run = nullptr;
    int port = -1;
    bool caller = false;  // the port whose callback makes the call
    std::atomic<bool> afterCall{false};
    std::mutex lock;
    std::map<std::thread::id, int> late;  // callbacks begun after the call returned, per thread
    std::atomic<int> sounds{0}, pictures{0};
};

struct CellRun {
    Cell cell;
    Watch a, b;
    // The other port's callbacks hold while this is set.
    std::mutex holdLock;
    std::condition_variable holdChanged;
    bool holding = false;
    bool displayHeld = false, decodeHeld = false;
    std::atomic<bool> fired{false};
    std::atomic<bool> done{false};
    int answer = -1;
    int lastError = -1;
    int stateAfter = -1;
    Clock::duration took{};

    void Release()
    {
        std::lock_guard<std::mutex> guard(holdLock);
        holding = false;
        holdChanged.notify_all();
    }
};

int TargetPort(CellRun& run) { return run.cell.target == OWN ? run.a.port : run.b.port; }

void MakeCall(CellRun& run)
{
    const int port = TargetPort(run);
    const auto begun = Clock::now();
    switch (run.cell.call) {
    case STOP: run.answer = PLAY_Stop(port); break;
    case CLOSE: run.answer = PLAY_CloseFile(port); break;
    case PAUSE: run.answer = PLAY_Pause(port, 1); break;
    case PLAY: run.answer = PLAY_Play(port, nullptr); break;
    case RESET: run.answer = PLAY_ResetBuffer(port, PLAY_BUF_VIDEO_RENDER); break;
    case STEP: run.answer = PLAY_OneByOne(port); break;
    case REFRESH: run.answer = PLAY_RefreshPlay(port); break;
    case SET_POS: run.answer = PLAY_SetPlayPos(port, 0.5f); break;
    }
    run.took = Clock::now() - begun;
    (run.cell.target == OWN ? run.a : run.b).afterCall = true;
    run.lastError = PLAY_GetLastError(port);
    run.stateAfter = qxplay::g_PortMgr.GetState(port);
    run.done = true;
}

// Every callback of a port begins here.
void Begin(Watch& w)
{
    if (!w.afterCall) return;
    std::lock_guard<std::mutex> guard(w.lock);
    ++w.late[std::this_thread::get_id()];
}

void Trigger(Watch& w, Kind kind)
{
    CellRun& run = *w.run;
    if (!w.caller || run.cell.kind != kind || run.fired.exchange(true)) return;
    if (kind == INDEX) {
        // The index may be complete before the port plays: the call is made on a playing port.
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (qxplay::g_PortMgr.GetState(w.port) != qxplay::PORT_STATE_PLAYING && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    MakeCall(run);
}

// The other port's callbacks: the decoding thread's once some pictures are
// queued, then the render line's, hold until released.
void Hold(Watch& w, bool display, int frameID = 0)
{
    CellRun& run = *w.run;
    if (w.caller) return;
    std::unique_lock<std::mutex> guard(run.holdLock);
    if (!run.holding || (display ? !run.decodeHeld : frameID < 5)) return;
    (display ? run.displayHeld : run.decodeHeld) = true;
    run.holdChanged.notify_all();
    run.holdChanged.wait_for(guard, kHold, [&] { return !run.holding; });
}

void OnDisplay(int, char*, int, int, int, int, int, void* user)
{
    auto& w = *static_cast<Watch*>(user);
    Begin(w);
    Hold(w, true);
    if (++w.pictures == 3) Trigger(w, DISPLAY);
}

void OnDecode(int, char*, int, FRAME_INFO* info, void* user, int frameID)
{
    auto& w = *static_cast<Watch*>(user);
    Begin(w);
    if (info->nDataType != PLAY_DATA_YUV420) return;
    Hold(w, false, frameID);
    if (frameID == 5) Trigger(w, DECODE);
    // With four decoding threads the last picture is held back by the
    // decoder until the file's end drains it.
    if (frameID == kFrames) Trigger(w, DRAINED);
}

void OnSound(int, char*, int, int, int, void* user)
{
    auto& w = *static_cast<Watch*>(user);
    Begin(w);
    Hold(w, true);
    if (++w.sounds == 3) Trigger(w, SOUND);
}

void OnFileEnd(int, void* user)
{
    auto& w = *static_cast<Watch*>(user);
    Begin(w);
    Trigger(w, FILE_END);
}

void OnEncChange(int, void* user)
{
    auto& w = *static_cast<Watch*>(user);
    Begin(w);
    Trigger(w, ENC_CHANGE);
}

void OnIndex(int, int, void* user)
{
    auto& w = *static_cast<Watch*>(user);
    Begin(w);
    Trigger(w, INDEX);
}

bool OpenPort(Watch& w, const std::string& path)
{
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return false;
    w.port = static_cast<int>(port);
    PLAY_SetDecodeThreadNum(w.port, 4);
    PLAY_SetDecCallBackEx(w.port, &OnDecode, &w);
    PLAY_SetDisplayCallBack(w.port, &OnDisplay, &w);
    PLAY_SetAudioCallBack(w.port, &OnSound, &w);
    PLAY_SetFileEndCallBack(w.port, &OnFileEnd, &w);
    PLAY_SetEncTypeChangeCallBack(w.port, &OnEncChange, &w);
    PLAY_SetFileRefCallBackEx(w.port, &OnIndex, &w);
    return PLAY_OpenFile(w.port, const_cast<char*>(path.c_str())) == 1;
}

// Callbacks that began after the call returned: at most the one each thread
// had already on its way.
void ExpectNoneLate(Watch& w, const char* what)
{
    std::lock_guard<std::mutex> guard(w.lock);
    for (const auto& entry : w.late)
        EXPECT_LE(entry.second, 1) << entry.second << " callbacks of a " << what
                                   << " port began on one thread after the call returned";
}

void CloseFromOutside(Watch& w)
{
    if (w.port < 0 || qxplay::g_PortMgr.GetState(w.port) == qxplay::PORT_STATE_FREE) return;
    PLAY_Stop(w.port);
    EXPECT_EQ(PLAY_CloseFile(w.port), 1);
}

class CallbackCalls : public ::testing::TestWithParam<Cell> {};

TEST_P(CallbackCalls, AnswersAtOnceAndNothingOfAStoppedPlayFollows)
{
    CellRun run;
    run.cell = GetParam();
    run.a.run = run.b.run = &run;
    run.a.caller = true;
    const std::string& path = FileOf(run.cell.input);
    const bool other = run.cell.target == OTHER;
    if (other) {
        {
            std::lock_guard<std::mutex> guard(run.holdLock);
            run.holding = true;
        }
        ASSERT_TRUE(OpenPort(run.b, path));
        ASSERT_EQ(PLAY_Play(run.b.port, PLAY_WINDOW_NONE), 1);
        std::unique_lock<std::mutex> guard(run.holdLock);
        ASSERT_TRUE(run.holdChanged.wait_for(guard, std::chrono::seconds(30),
                                             [&] { return run.displayHeld && run.decodeHeld; }))
            << "the other port's callbacks never came";
    }
    ASSERT_TRUE(OpenPort(run.a, path));
    // Played as fast as the port can: the callbacks come quickly.
    ASSERT_EQ(PLAY_Play(run.a.port, nullptr), 1);

    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!run.done && Clock::now() < deadline) {
        // The other port's callbacks are let go long after any bound: a
        // call that waits for one of them answers then.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.Release();
    ASSERT_TRUE(run.fired) << "the callback never came";
    ASSERT_TRUE(run.done) << "the call never answered";
    EXPECT_LT(run.took, kBound) << "the call waited "
                                << std::chrono::duration_cast<std::chrono::milliseconds>(run.took).count() << " ms";

    const bool fileEndOwn = run.cell.kind == FILE_END && !other;
    switch (run.cell.call) {
    case STOP:
        EXPECT_EQ(run.answer, 1);
        EXPECT_EQ(run.stateAfter, qxplay::PORT_STATE_STOPPED);
        break;
    case CLOSE:
        if (fileEndOwn && run.answer == 1) {
            // The file-end callback runs on a thread of its own, which the
            // close does not wait for: it closes its port, unless another
            // callback of the port (a re-show's) runs at that moment.
            EXPECT_EQ(run.stateAfter, qxplay::PORT_STATE_FREE);
        } else {
            // A callback of the port runs (the calling one, or the other
            // port's held one): refused, with the port stopped.
            EXPECT_EQ(run.answer, 0);
            EXPECT_EQ(run.lastError, PLAY_ERR_CLOSE_IN_CALLBACK);
            EXPECT_EQ(run.stateAfter, qxplay::PORT_STATE_STOPPED);
        }
        break;
    case PAUSE:
    case PLAY:
    case RESET: EXPECT_EQ(run.answer, 1); break;
    case STEP:
        // A step before any picture was shown takes the next queued one: the
        // tiled port, slower to decode, may have none queued yet, and the
        // step then answers that it made none.
        if (run.cell.input == TILED)
            EXPECT_TRUE(run.answer == 0 || run.answer == 1);
        else
            EXPECT_EQ(run.answer, 1);
        break;
    case REFRESH:
    case SET_POS: EXPECT_TRUE(run.answer == 0 || run.answer == 1); break;
    }
    if (run.cell.call == STOP || run.cell.call == CLOSE) {
        // Whatever the stopped port still had queued or decoding would begin
        // its callbacks within this while.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ExpectNoneLate(other ? run.b : run.a, "stopped");
    }
    CloseFromOutside(run.a);
    CloseFromOutside(run.b);
}

std::vector<Cell> AllCells()
{
    std::vector<Cell> cells;
    for (int k = DISPLAY; k <= INDEX; ++k)
        for (int c = STOP; c <= SET_POS; ++c)
            for (int t = OWN; t <= OTHER; ++t)
                for (int i = PLAIN; i <= TILED; ++i)
                    cells.push_back(Cell{static_cast<Kind>(k), static_cast<Call>(c), static_cast<Target>(t),
                                         static_cast<Input>(i)});
    return cells;
}

INSTANTIATE_TEST_SUITE_P(PlayCallbackCalls, CallbackCalls, ::testing::ValuesIn(AllCells()),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                             return std::string(kKindNames[info.param.kind]) + "_" + kCallNames[info.param.call] +
                                    (info.param.target == OWN ? "_OwnPort" : "_OtherPort") +
                                    (info.param.input == TILED ? "_Tiled" : "");
                         });

// A tiled port stopped from its own display callback, at a different picture
// each round, and played again from outside at once: the read thread the stop
// did not wait for must not start the tile decoder that the stop is ending.
// A call that never answers ends the program (a watchdog): nothing else can
// be done with a thread that hangs for good.
struct StopRound {
    std::atomic<int> port{-1};
    std::atomic<int> stopAt{0};
    std::atomic<int> pictures{0};
    std::atomic<int> stopped{0};
};

void StopOnPicture(int port, char*, int, int, int, int, int, void* user)
{
    auto& r = *static_cast<StopRound*>(user);
    if (++r.pictures == r.stopAt && PLAY_Stop(port) == 1) r.stopped = 1;
}

TEST(TiledPort, StoppedFromItsDisplayCallbackAndPlayedAgainNeverHangs)
{
    const std::string& path = FileOf(TILED);
    unsigned int free = 0;
    ASSERT_EQ(PLAY_GetFreePort(&free), 1);
    const int port = static_cast<int>(free);
    StopRound round;
    PLAY_SetDisplayCallBack(port, &StopOnPicture, &round);
    ASSERT_EQ(PLAY_OpenFile(port, const_cast<char*>(path.c_str())), 1);

    std::mutex lock;
    std::condition_variable changed;
    bool finished = false;
    std::atomic<int> rounds{0};
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> guard(lock);
        int seen = -1;
        // Each round takes milliseconds: one that has not ended in 60 s hangs.
        while (!finished) {
            if (changed.wait_for(guard, std::chrono::seconds(60)) == std::cv_status::timeout && !finished &&
                rounds == seen) {
                std::fprintf(stderr, "a stop or play of the tiled port hangs after %d rounds\n", seen);
                std::abort();
            }
            seen = rounds;
        }
    });
    constexpr int kRounds = 300;
    int stopsMade = 0;
    for (int i = 0; i < kRounds; ++i) {
        round.pictures = 0;
        round.stopped = 0;
        round.stopAt = 1 + i % 7;
        ASSERT_EQ(PLAY_Play(port, nullptr), 1) << "round " << i;
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!round.stopped && round.pictures < kFrames && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        stopsMade += round.stopped;
        // Played again at once: the port's next call meets the stopped
        // play's read thread and tile threads as they end.
        ASSERT_EQ(PLAY_Play(port, nullptr), 1) << "round " << i;
        ASSERT_EQ(PLAY_Stop(port), 1) << "round " << i;
        std::lock_guard<std::mutex> guard(lock);
        ++rounds;
        changed.notify_all();
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        finished = true;
        changed.notify_all();
    }
    watchdog.join();
    EXPECT_GT(stopsMade, kRounds / 2) << "the display callback seldom came before the file's end";
    EXPECT_EQ(PLAY_CloseFile(port), 1);
}

}  // namespace callbackcalls

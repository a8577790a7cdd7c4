// Every listener call a player makes, against every call its listener may
// make from there: remove the listener, replace it, release the player; on
// the player that calls, on another player sharing the listener whose own
// call runs at that moment, and on two players that act on each other at
// once. Each cell must answer within a generous bound, touch nothing freed,
// and no call of the removed or released listener may begin after the call
// that removed it returned.
//
// The players' reports are raised by the test's threads through the paths
// the engine, network and task threads take: the engine's picture and file
// callbacks as the engine calls them, into players in the live-player set;
// the end of the stream, a received block, a converted packet, the end of a
// recording and a task's failed result through the calls their threads
// make. A release is what an owner does: the player leaves the set, then
// its last reference goes. onFrameLost and onNetworkDisconnected are raised
// by no player.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "KQPlayer/Camera.h"
#include "KQPlayer/FilePlayer.h"
#include "KQPlayer/ListenerGate.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerManager.h"
#include "Memory/SharedPtr.h"
#include "PlayerTestSupport.h"
#include "play/PlayApi.h"

using namespace Velkor::KQCommon;
using namespace playertest;
using Velkor::Memory::TSharedPtr;

namespace {

constexpr auto kBound = std::chrono::seconds(20);  // a deadlock, not a slow machine
constexpr int kFakePort = 4095;                     // never opened: nothing of the chains uses it

// A live player whose reports the test raises as the render, network and
// task threads raise them.
class TableLivePlayer : public TestLivePlayer {
public:
    using Player::m_anyDataInput;
    using Player::m_playBufferEmpty;
    using Player::m_port;
    using Player::m_recording;
    using Player::m_streamPlayed;
    ListenerGate& gate() { return m_listeners; }
    int play() override { return failPlay ? -1 : TestLivePlayer::play(); }
    bool failPlay = false;
};

class TableFilePlayer : public FilePlayer {
public:
    ListenerGate& gate() { return m_listeners; }
};

// One listener call of the table: how a player is made for it and how its
// report is raised once (round counts the raises of the cell).
struct Kind {
    const char* name;   // the event's name in the log
    const char* label;  // the cell's name
    bool file;          // a file player, else a live one
    bool delivered;     // raised inside a delivery of the live-player set
    std::function<void(IPlayer&, int round)> drive;
};

FRAME_INFO_EX picture(int second, int width, int delay) {
    FRAME_INFO_EX info{};
    info.nFrameType = PLAY_FRAME_VIDEO;
    info.nWidth = width;
    info.nHeight = 240;
    info.nDelayTime = delay;
    const uint16_t time[8] = {2024, 5, 0, 1, 10, 0, static_cast<uint16_t>(second % 60), 0};
    std::copy(time, time + 8, info.stFrameTime);
    return info;
}

TableLivePlayer& live(IPlayer& p) { return static_cast<TableLivePlayer&>(p); }

// As the engine's render thread reports a picture.
void render(IPlayer& p, int second, int width, int delay) {
    FRAME_INFO_EX info = picture(second, width, delay);
    Player::onRender(kFakePort, nullptr, &info, &p);
}

int feed(IPlayer& p, std::string bytes) {
    return live(p).inputData(reinterpret_cast<unsigned char*>(&bytes[0]), 0, static_cast<int>(bytes.size()));
}

std::vector<Kind> kinds() {
    return {
        {"began", "PlayBegan", false, true,
         [](IPlayer& p, int round) {
             live(p).m_streamPlayed = false;
             render(p, 10 + round, 320, 40000);
         }},
        {"time", "PlayerTime", false, true, [](IPlayer& p, int round) { render(p, 10 + round, 320, 40000); }},
        {"resolution", "ResolutionChanged", false, true,
         [](IPlayer& p, int round) { render(p, 10 + round, 320 + 16 * round, 40000); }},
        // The end the render thread tells when the buffer ran dry.
        {"finished", "PlayFinishedOnRender", false, true,
         [](IPlayer& p, int round) {
             TableLivePlayer& l = live(p);
             l.notifyStreamDataReStart();
             l.m_anyDataInput = true;
             l.m_playBufferEmpty = false;
             l.notifyStreamDataEnd();
             render(p, 10 + round, 320, 0);
         }},
        // The end a network thread tells at once: nothing was fed.
        {"finished", "PlayFinishedAtStreamEnd", false, false,
         [](IPlayer& p, int) {
             TableLivePlayer& l = live(p);
             l.notifyStreamDataReStart();
             l.m_anyDataInput = false;
             l.notifyStreamDataEnd();
         }},
        {"data", "ReceiveData", false, false, [](IPlayer& p, int) { feed(p, "abcd"); }},
        {"stream", "StreamCallback", false, false, [](IPlayer& p, int) { feed(p, readFile(qxavStream())); }},
        {"recordstop", "RecordStop", false, false,
         [](IPlayer& p, int) {
             p.setPlayerStatus(IPlayer::STATUS_PLAYING);
             live(p).m_recording = true;
             p.stopRecord();
         }},
        {"filetime", "FileTime", true, true,
         [](IPlayer& p, int round) { FilePlayer_FileTimeDoneCBFun(kFakePort, 0, 10 + round, &p); }},
        {"badfile", "BadFile", true, true, [](IPlayer& p, int) { FilePlayer_FileTimeDoneCBFun(kFakePort, 0, 0, &p); }},
        {"finished", "PlayFinishedAtFileEnd", true, true, [](IPlayer& p, int) { FilePlayer_FileEndCBFun(kFakePort, &p); }},
        // A task's failed play, on the task thread; the task holds the player.
        {"result", "PlayerResult", false, false, [](IPlayer&, int) {}},
    };
}

enum class Action { Remove, Replace, Release };
enum class Column { Own, Other, Mutual };

const char* name(Action a) {
    return a == Action::Remove ? "Remove" : a == Action::Replace ? "Replace" : "Release";
}
const char* name(Column c) { return c == Column::Own ? "Own" : c == Column::Other ? "Other" : "Mutual"; }

struct Cell {
    size_t kind;
    Action action;
    Column column;
};

// A one-shot signal with a bounded wait.
class Signal {
public:
    void raise() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_raised = true;
        m_changed.notify_all();
    }
    bool wait() {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, kBound, [&] { return m_raised; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_raised = false;
};

// Records each call as it begins, numbered in one order with the actions,
// and runs the cell's step on the first call of the cell's kind per player.
class TableListener : public IPlayerListener {
public:
    struct Call {
        std::string id, name;
        long seq;
    };
    explicit TableListener(std::atomic<long>& seq) : m_seq(seq) {}

    void onPlayerResult(std::string id, int, int) override { on(id, "result"); }
    void onResolutionChanged(std::string id, int, int) override { on(id, "resolution"); }
    void onFrameLost(std::string id) override { on(id, "lost"); }
    void onPlayBegan(std::string id) override { on(id, "began"); }
    void onRecordStop(std::string id, int) override { on(id, "recordstop"); }
    void onReceiveData(std::string id, int) override { on(id, "data"); }
    void onStreamCallback(std::string id, const unsigned char*, unsigned int) override { on(id, "stream"); }
    void onPlayFinished(std::string id) override { on(id, "finished"); }
    void onFileTime(std::string id, long, long) override { on(id, "filetime"); }
    void onPlayerTime(std::string id, long) override { on(id, "time"); }
    void onNetworkDisconnected(std::string id) override { on(id, "disconnected"); }
    void onBadFile(std::string id) override { on(id, "badfile"); }

    // `step` runs once, on the first call named `kind` for player `id`.
    void arm(const std::string& id, const std::string& kind, std::function<void()> step) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_steps.push_back({id, kind, std::move(step)});
    }
    std::vector<Call> calls() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }

private:
    struct Step {
        std::string id, kind;
        std::function<void()> run;
    };
    void on(const std::string& id, const char* kind) {
        std::function<void()> step;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_calls.push_back({id, kind, ++m_seq});
            for (Step& s : m_steps)
                if (s.run && s.id == id && s.kind == kind) {
                    step = std::move(s.run);
                    s.run = nullptr;
                    break;
                }
        }
        if (step)
            step();
    }
    std::atomic<long>& m_seq;
    std::mutex m_lock;
    std::vector<Call> m_calls;
    std::vector<Step> m_steps;
};

// The state of one cell. Left to the process's end when the cell deadlocked,
// as its threads may still use it.
struct CellRun {
    std::atomic<long> seq{0};
    TableListener shared{seq}, fresh{seq};
    TSharedPtr<IPlayer> owners[2];
    std::mutex ownersLock;
    IPlayer* raw[2] = {nullptr, nullptr};
    ListenerGate* gates[2] = {nullptr, nullptr};
    std::atomic<long> acted[2] = {{-1}, {-1}};  // the number after each action returned
    std::atomic<bool> released[2] = {{false}, {false}};
    Signal in[2];
    std::string ids[2] = {"p1", "p2"};
    bool heldByTask = false;  // a task holds the player: a release is not its last reference
    bool delivered = false;   // the calls run inside deliveries, which a removal from the set waits for
    std::atomic<bool> acting[2] = {{false}, {false}};

    TSharedPtr<IPlayer> owner(int i) {
        std::lock_guard<std::mutex> guard(ownersLock);
        return owners[i];
    }
    void act(Action action, int target) {
        acting[target] = true;
        switch (action) {
        case Action::Remove: raw[target]->setListener(nullptr); break;
        case Action::Replace: raw[target]->setListener(&fresh); break;
        case Action::Release: {
            TSharedPtr<IPlayer> last;
            {
                std::lock_guard<std::mutex> guard(ownersLock);
                last = owners[target];
                owners[target] = TSharedPtr<IPlayer>();
            }
            CPlayHandleSet::removePlayHandle(raw[target]);
            released[target] = true;
            last = TSharedPtr<IPlayer>();  // the player goes here, unless a task still holds it
            break;
        }
        }
        acted[target] = ++seq;
    }
    // Waits, inside player 2's call, until the action on player 2 is under
    // way: its listener is no longer the shared one, or the release has
    // begun and waits for this delivery.
    void waitForActionOn(int target) {
        const auto until = std::chrono::steady_clock::now() + kBound;
        while (gates[target]->get() == &shared && !(heldByTask && released[target]) &&
               !(delivered && acting[target]) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

void make(CellRun& run, const Kind& kind, int i) {
    IPlayer* player;
    if (kind.file) {
        auto* p = new TableFilePlayer;
        auto* camera = new CFileCamera;
        camera->context = run.ids[i];
        camera->filePath = "recording.dav";
        p->setCamera(camera);
        run.gates[i] = &p->gate();
        player = p;
    } else {
        auto* p = new TableLivePlayer;
        auto* camera = new CRTSPCamera;
        camera->context = run.ids[i];
        p->setCamera(camera);
        p->m_port = kFakePort;
        p->failPlay = true;
        if (std::string(kind.name) == "stream")
            p->setStreamCallback(IPlayer::OUTPUT_PS);
        run.gates[i] = &p->gate();
        player = p;
    }
    player->setListener(&run.shared);
    run.raw[i] = player;
    run.owners[i] = TSharedPtr<IPlayer>(player);
    CPlayHandleSet::addPlayHandle(player);
}

// Raises the kind's report once on player i, unless it went.
void drive(CellRun& run, const Kind& kind, int i, int round) {
    TSharedPtr<IPlayer> player = run.owner(i);
    if (!player)
        return;
    if (std::string(kind.name) == "result") {
        auto* task = new PlayTask;
        task->bind(player, run.ids[i], nullptr, true);
        player = TSharedPtr<IPlayer>();
        task->execute();
        delete task;
        return;
    }
    // The driver holds no reference while the report runs: the listener's
    // may be the last.
    IPlayer* raw = player.get();
    player = TSharedPtr<IPlayer>();
    kind.drive(*raw, round);
}


std::string cellName(const Cell& cell) {
    std::ostringstream out;
    out << kinds()[cell.kind].label << "_" << name(cell.action) << "_" << name(cell.column);
    return out.str();
}

std::vector<Cell> cells() {
    std::vector<Cell> all;
    for (size_t k = 0; k < kinds().size(); ++k)
        for (Action a : {Action::Remove, Action::Replace, Action::Release})
            for (Column c : {Column::Own, Column::Other, Column::Mutual})
                all.push_back({k, a, c});
    return all;
}

void PrintTo(const Cell& cell, std::ostream* out) { *out << cellName(cell); }

class ListenerTable : public ::testing::TestWithParam<Cell> {};

TEST_P(ListenerTable, AnswersAndNoRemovedListenerIsCalledAfter) {
    const Cell cell = GetParam();
    const Kind kind = kinds()[cell.kind];
    if (std::string(kind.name) == "stream" && qxavStream().empty())
        GTEST_SKIP() << "ffmpeg could not make the stream";
    if (std::string(kind.name) == "stream")
        readFile(qxavStream());  // made before the threads start

    auto* run = new CellRun;
    run->heldByTask = std::string(kind.name) == "result";
    run->delivered = kind.delivered;
    make(*run, kind, 0);
    make(*run, kind, 1);
    // The later reports need their start told first.
    if (std::string(kind.name) == "time" || std::string(kind.name) == "resolution")
        for (int i = 0; i < 2; ++i)
            drive(*run, kind, i, 0);

    const Action action = cell.action;
    std::vector<std::function<void()>> threads;
    switch (cell.column) {
    case Column::Own:
        run->shared.arm("p1", kind.name, [run, action] { run->act(action, 0); });
        threads.push_back([run, kind] { drive(*run, kind, 0, 1); });
        break;
    case Column::Other:
        run->shared.arm("p1", kind.name, [run, action] {
            run->in[1].wait();
            run->act(action, 1);
        });
        run->shared.arm("p2", kind.name, [run] {
            run->in[1].raise();
            run->waitForActionOn(1);
        });
        threads.push_back([run, kind] { drive(*run, kind, 0, 1); });
        threads.push_back([run, kind] { drive(*run, kind, 1, 1); });
        break;
    case Column::Mutual:
        for (int i = 0; i < 2; ++i)
            run->shared.arm(run->ids[i], kind.name, [run, action, i] {
                run->in[i].raise();
                run->in[1 - i].wait();
                run->act(action, 1 - i);
            });
        threads.push_back([run, kind] { drive(*run, kind, 0, 1); });
        threads.push_back([run, kind] { drive(*run, kind, 1, 1); });
        break;
    }
    const bool answered = endsInTime([threads] {
        std::vector<std::thread> running;
        for (const auto& work : threads)
            running.emplace_back(work);
        for (std::thread& t : running)
            t.join();
    });
    if (!answered) {
        ADD_FAILURE() << "a listener call's own call did not answer within the bound (a deadlock)";
        return;  // the cell's threads may still use its state
    }

    // The targets of the cell and, when they stay, one more report each.
    std::vector<int> targets;
    if (cell.column == Column::Own)
        targets = {0};
    else if (cell.column == Column::Other)
        targets = {1};
    else
        targets = {0, 1};
    for (int t : targets) {
        EXPECT_GE(run->acted[t].load(), 0) << "the step did not run on " << run->ids[t];
        if (action != Action::Release)
            drive(*run, kind, t, 2);
    }
    for (const TableListener::Call& call : run->shared.calls())
        for (int t : targets) {
            if (call.id == run->ids[t] && run->acted[t] >= 0) {
                EXPECT_LT(call.seq, run->acted[t]) << "the removed listener was told " << call.name << " of "
                                                   << call.id << " after its removal returned";
            }
        }
    for (int i = 0; i < 2; ++i) {
        CPlayHandleSet::removePlayHandle(run->raw[i]);
        run->owners[i] = TSharedPtr<IPlayer>();
    }
    delete run;
}

INSTANTIATE_TEST_SUITE_P(EveryCallAndStep, ListenerTable, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& info) { return cellName(info.param); });

}  // namespace

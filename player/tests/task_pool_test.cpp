// The task thread pool: one thread per identity up to the maximum, order
// within an identity, seek bursts, idle removal, and failure reports by the
// kind of source.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "Infra/Thread.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayerManager.h"
#include "KQPlayer/TaskThreadPool.h"
#include "PlayerTestSupport.h"

using namespace Velkor::KQCommon;
using namespace playertest;
using Velkor::Memory::TSharedPtr;

namespace {

// What the tasks of a test did, in the order they ran.
struct Journal {
    std::mutex lock;
    std::vector<std::string> runs;  // "<identity>:<label>"
    std::vector<int> threads;       // the thread each ran on
    void add(const std::string& what) {
        std::lock_guard<std::mutex> guard(lock);
        runs.push_back(what);
        threads.push_back(Velkor::Infra::CThread::getCurrentThreadID());
    }
    size_t size() {
        std::lock_guard<std::mutex> guard(lock);
        return runs.size();
    }
    bool waitFor(size_t n, int seconds = 60) {
        for (int i = 0; i < seconds * 100 && size() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return size() >= n;
    }
};

// A task of a given kind that notes itself, optionally holding its thread
// until released.
class NoteTask : public Task {
public:
    NoteTask(Journal& journal, std::string identity, std::string label, int kind = KIND_PLAY,
             std::atomic<bool>* hold = nullptr)
        : m_journal(journal), m_label(std::move(label)), m_kind(kind), m_hold(hold) {
        bind(TSharedPtr<IPlayer>(), std::move(identity));
    }
    int executeInside(void*) override {
        m_journal.add(m_identity + ":" + m_label);
        while (m_hold && m_hold->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return 0;
    }
    int getResultSource() override { return m_kind; }
    const char* getResultSourceDes() override { return "NOTE"; }

private:
    Journal& m_journal;
    std::string m_label;
    int m_kind;
    std::atomic<bool>* m_hold;
};

}  // namespace

TEST(TaskPool, EachIdentityGetsAThreadUntilTheMaximumThenTheLightest) {
    // The process-wide pool's numbers: four permanent threads, at most 64.
    Journal journal;
    CTaskThreadPool pool(4, 64, 15000);
    EXPECT_EQ(pool.getThreadCount(), 4);
    for (int i = 0; i < 66; ++i)
        pool.addTask(new NoteTask(journal, "id" + std::to_string(i), "a"));
    ASSERT_TRUE(journal.waitFor(66));
    EXPECT_EQ(pool.getThreadCount(), 64);
    std::map<std::string, int> threadOf;
    {
        std::lock_guard<std::mutex> guard(journal.lock);
        for (size_t i = 0; i < journal.runs.size(); ++i)
            threadOf[journal.runs[i].substr(0, journal.runs[i].find(':'))] = journal.threads[i];
    }
    std::set<int> first;
    for (int i = 0; i < 64; ++i)
        first.insert(threadOf["id" + std::to_string(i)]);
    EXPECT_EQ(first.size(), 64u) << "a thread of its own for each of the first 64";
    // Beyond the maximum the lightest thread, the lowest index winning ties.
    EXPECT_EQ(threadOf["id64"], threadOf["id0"]);
    EXPECT_EQ(threadOf["id65"], threadOf["id1"]);
    // An identity stays on its thread.
    pool.addTask(new NoteTask(journal, "id5", "b"));
    ASSERT_TRUE(journal.waitFor(67));
    std::lock_guard<std::mutex> guard(journal.lock);
    EXPECT_EQ(journal.threads.back(), threadOf["id5"]);
}

TEST(TaskPool, OrderHeldAndOnlyTheNewestSeekOfABurstRuns) {
    Journal journal;
    CTaskThreadPool pool(4, 64, 15000);
    std::atomic<bool> hold{true};
    pool.addTask(new NoteTask(journal, "cam", "play", Task::KIND_PLAY, &hold));
    ASSERT_TRUE(journal.waitFor(1));
    pool.addTask(new NoteTask(journal, "cam", "seek1", Task::KIND_SEEK));
    pool.addTask(new NoteTask(journal, "cam", "pause", Task::KIND_PAUSE));
    pool.addTask(new NoteTask(journal, "cam", "seek2", Task::KIND_SEEK));
    pool.addTask(new NoteTask(journal, "cam", "seek3", Task::KIND_SEEK));
    pool.addTask(new NoteTask(journal, "cam", "stop", Task::KIND_STOP));
    hold = false;
    ASSERT_TRUE(journal.waitFor(4));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::lock_guard<std::mutex> guard(journal.lock);
    EXPECT_EQ(journal.runs, std::vector<std::string>({"cam:play", "cam:pause", "cam:seek3", "cam:stop"}));
}

TEST(TaskPool, ASharedThreadMakesTheOtherIdentityWait) {
    Journal journal;
    CTaskThreadPool pool(1, 1, 15000);
    std::atomic<bool> hold{true};
    pool.addTask(new NoteTask(journal, "a", "play", Task::KIND_PLAY, &hold));
    ASSERT_TRUE(journal.waitFor(1));
    pool.addTask(new NoteTask(journal, "b", "play"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(journal.size(), 1u) << "b waits for a's play";
    hold = false;
    ASSERT_TRUE(journal.waitFor(2));
}

TEST(TaskPool, IdleExtraThreadsAreRemovedAndTheirIdentitiesBoundAnew) {
    // Idle limit shortened for the test; the sweep keeps its second.
    Journal journal;
    CTaskThreadPool pool(2, 64, 300);
    for (const char* id : {"p0", "p1", "x"})
        pool.addTask(new NoteTask(journal, id, "a"));
    ASSERT_TRUE(journal.waitFor(3));
    EXPECT_EQ(pool.getThreadCount(), 3);
    for (int i = 0; i < 600 && pool.getThreadCount() != 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(pool.getThreadCount(), 2) << "the extra thread went, the permanent ones stay";
    pool.addTask(new NoteTask(journal, "x", "b"));
    ASSERT_TRUE(journal.waitFor(4));
    EXPECT_EQ(pool.getThreadCount(), 3) << "x is bound anew to a new extra thread";
}

namespace {

// A player whose operations answer what the test says.
class ScriptedPlayer : public TestLivePlayer {
public:
    explicit ScriptedPlayer(bool async) : m_async(async) {}
    bool isAsyncPlayer() override { return m_async; }
    int play() override { return answer; }
    int stop() override { return answer; }
    int pause() override { return answer; }
    int resume() override { return answer; }
    int answer = -1;
    bool m_async;
};

TSharedPtr<IPlayer> scripted(CCamera* camera, IPlayerListener* listener, bool async = false) {
    auto* p = new ScriptedPlayer(async);
    camera->context = "ctx";
    p->setCamera(camera);
    p->setListener(listener);
    return TSharedPtr<IPlayer>(p);
}

}  // namespace

TEST(TaskPool, FailedTasksReportByTheKindOfSource) {
    const struct {
        CCamera* (*make)();
        int source;
    } cases[] = {{[]() -> CCamera* { return new CDirectRTCamera; }, 3},
                 {[]() -> CCamera* { return new CDirectPBCamera; }, 3},
                 {[]() -> CCamera* { return new CFileCamera; }, 2}};
    for (const auto& c : cases) {
        EventLog events;
        TSharedPtr<IPlayer> player = scripted(c.make(), &events);
        Task* tasks[] = {new PlayTask, new StopTask, new PauseTask, new ResumeTask};
        for (Task* t : tasks) {
            t->bind(player, "report-" + std::to_string(c.source), nullptr, true);
            testing::internal::CaptureStderr();
            t->execute();
            const std::string log = testing::internal::GetCapturedStderr();
            const std::string line = "execute source " + std::to_string(t->getResultSource()) +
                                     ": call method error!, cameraType = " +
                                     std::to_string(player->getCamera()->getType()) + ", error = -1";
            EXPECT_NE(log.find(line), std::string::npos) << log;
            delete t;
        }
        const std::vector<Event> results = events.named("result");
        ASSERT_EQ(results.size(), 4u);
        for (const Event& e : results) {
            EXPECT_EQ(e.id, "ctx");
            EXPECT_EQ(e.a, -1);
            EXPECT_EQ(e.b, c.source);
        }
    }
    // Nothing from an asynchronous player, a player without listener, a
    // task without the report flag, or a success.
    EventLog quiet;
    TSharedPtr<IPlayer> async = scripted(new CRTSPCamera, &quiet, true);
    TSharedPtr<IPlayer> deaf = scripted(new CFileCamera, nullptr);
    auto* ok = new ScriptedPlayer(false);
    ok->answer = 0;
    ok->setCamera(new CFileCamera);
    ok->setListener(&quiet);
    TSharedPtr<IPlayer> fine(ok);
    for (auto* p : {&async, &deaf, &fine}) {
        PlayTask t;
        t.bind(*p, "q", nullptr, true);
        t.execute();
    }
    PlayTask unflagged;
    unflagged.bind(scripted(new CFileCamera, &quiet), "q");
    unflagged.execute();
    EXPECT_EQ(quiet.count("result"), 0u);
}

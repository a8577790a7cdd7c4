// The task engine and its burn-file transfer: a socat receiver started on
// port 0 gets the file byte for byte, the states the callback sees, the
// worker's idle end crossed through a fast platform tick, and the engine's
// bookkeeping (unknown types, deletion, repeated starts).
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "FakeDevice.h"
#include "OpensslTool.h"
#include "manager/Manager.h"
#include "storage/DynamicThread.h"
#include "storage/FileTransmit.h"
#include "storage/TaskBurnFileTrans.h"

extern char** environ;

using devsdktest::waitFor;

namespace {

using devsdktest::readFile;
using devsdktest::runCommand;

// Each read of the platform tick moves it on by `step` milliseconds, so a
// minute of idling passes in a few hundred 10 ms waits.
std::atomic<unsigned int> g_tick{1000};
std::atomic<unsigned int> g_step{100};
unsigned int fastTick() { return g_tick.fetch_add(g_step.load()); }

struct FastClock {
    explicit FastClock(unsigned int step)
    {
        g_step = step;
        SetTickCountSourceEx(fastTick);
    }
    ~FastClock() { SetTickCountSourceEx(nullptr); }
};

// A socat that writes what one connection sends into a file and then ends.
struct SocatReceiver {
    SocatReceiver()
    {
        char out[] = "/tmp/devsdk_burn_rx_XXXXXX";
        close(mkstemp(out));
        outPath = out;
        char log[] = "/tmp/devsdk_burn_log_XXXXXX";
        close(mkstemp(log));
        logPath = log;
        const std::string sink = "OPEN:" + outPath + ",trunc";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_TRUNC, 0);
        const char* argv[] = {"socat", "-d", "-d", "-u", "TCP4-LISTEN:0,bind=127.0.0.1", sink.c_str(), nullptr};
        if (posix_spawnp(&pid, "socat", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        waitFor([&] {
            const std::string text = readFile(logPath);
            const size_t at = text.find("listening on AF=2 127.0.0.1:");
            if (at == std::string::npos) return false;
            port = std::stoi(text.substr(at + 28));
            return true;
        });
    }
    ~SocatReceiver()
    {
        if (pid > 0 && !ended) kill(pid, SIGTERM);
        if (pid > 0 && !ended) waitpid(pid, nullptr, 0);
        unlink(outPath.c_str());
        unlink(logPath.c_str());
    }
    // Whether socat ended by itself, which it does once the sender closes.
    bool endedAlone()
    {
        ended = waitFor([&] { return waitpid(pid, nullptr, WNOHANG) == pid; });
        return ended;
    }
    pid_t pid = 0;
    int port = 0;
    bool ended = false;
    std::string outPath, logPath;
};

struct Reports {
    std::mutex mutex;
    std::vector<std::pair<int, int>> seen; // (state, bytes sent)
    long task = 0;
    int fileSize = 0;
    CDynamicThread* deleteOnNoFile = nullptr;
    std::vector<std::pair<int, int>> values()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
};

void onTransfer(long task, int type, int state, int sent, int fileSize, long user)
{
    auto* reports = reinterpret_cast<Reports*>(user);
    EXPECT_EQ(41, type);
    if (state == CTaskBurnFileTrans::kStateNoFile && reports->deleteOnNoFile)
        reports->deleteOnNoFile->DeleteTask(reinterpret_cast<CTask*>(task));
    std::lock_guard<std::mutex> lock(reports->mutex);
    reports->task = task;
    reports->fileSize = fileSize;
    reports->seen.emplace_back(state, sent);
}

struct RecordingTransmit : IFileTransmit {
    int SetDevNewConfig_FileTrans(long lLoginID, int nTransType, char* szInBuf, int nInBufLen, fTransFileCallBack cb,
                                  long user, int) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        long task = 0;
        if (szInBuf && nInBufLen == sizeof task) memcpy(&task, szInBuf, sizeof task);
        asks.push_back({lLoginID, nTransType, task, cb == nullptr && user == 0});
        return 0;
    }
    struct Ask {
        long login;
        int type;
        long task;
        bool noCallback;
    };
    std::mutex mutex;
    std::vector<Ask> asks;
};

struct Engine {
    Engine() { EXPECT_EQ(0, manager.Init(nullptr, 0, 1)); }
    ~Engine()
    {
        engine.reset();
        manager.Uninit();
    }
    // The configuration module gives 10000 ms of life; the links' own
    // tick-based time-outs keep these tests on the real clock, so their
    // transfers linger a shorter while.
    CTaskBurnFileTrans* transfer(const std::string& path, int size, int port, Reports& reports,
                                 unsigned int life = 300)
    {
        auto* task = static_cast<CTaskBurnFileTrans*>(
            engine->CreateTask(CDynamicThread::TASK_BURN_FILE_TRANS, CDynamicThread::LIFE_COUNT_ON_DONE, life, 7));
        char address[] = "127.0.0.1";
        std::string file = path;
        EXPECT_EQ(1, task->SetParam(&manager, &file[0], size, address, port, onTransfer,
                                    reinterpret_cast<long>(&reports), 2000));
        return task;
    }
    devsdktest::CoreManager manager;
    std::unique_ptr<CDynamicThread> engine{new CDynamicThread(&manager)};
};

std::string randomFileOfSize(int bytes)
{
    char name[] = "/tmp/devsdk_burn_tx_XXXXXX";
    close(mkstemp(name));
    bool ok = false;
    runCommand("head -c " + std::to_string(bytes) + " /dev/urandom > " + name, ok);
    EXPECT_TRUE(ok);
    return name;
}

// The reports after the last block: (-3, total) and (0, total) pairs only.
void expectLingering(const std::vector<std::pair<int, int>>& seen, size_t from, int total)
{
    ASSERT_GE(seen.size(), from + 2);
    for (size_t i = from; i < seen.size(); ++i)
        EXPECT_EQ(std::make_pair((i - from) % 2 == 0 ? -3 : 0, total), seen[i]) << "report " << i;
}

} // namespace

TEST(TaskThread, FileReachesTheReceiverByteForByte)
{
    SocatReceiver receiver;
    ASSERT_GT(receiver.port, 0) << readFile(receiver.logPath);
    const std::string path = randomFileOfSize(5000);
    Engine e;
    RecordingTransmit transmit;
    e.engine->SetFileTransmit(&transmit);
    Reports reports;
    CTaskBurnFileTrans* task = e.transfer(path, 5000, receiver.port, reports);
    long user = 0;
    EXPECT_EQ(1, e.engine->GetUserData(task, user));
    EXPECT_EQ(7, user);
    ASSERT_EQ(1, e.engine->Run());
    // The engine drops the task once its life ran out after the end; the
    // link closes with it and socat ends.
    ASSERT_TRUE(receiver.endedAlone());
    EXPECT_TRUE(waitFor([&] { return e.engine->GetUserData(task, user) == -1; }));
    bool same = false;
    runCommand("cmp " + path + " " + receiver.outPath, same);
    EXPECT_TRUE(same);

    const std::vector<std::pair<int, int>> seen = reports.values();
    const std::vector<std::pair<int, int>> blocks = {{1, 1024}, {1, 2048}, {1, 3072}, {1, 4096}, {1, 5000}};
    ASSERT_GE(seen.size(), blocks.size() + 1);
    const std::vector<std::pair<int, int>> first(seen.begin(), seen.begin() + 5);
    EXPECT_EQ(blocks, first);
    // A short last block ends the transfer on the same pass.
    EXPECT_EQ(std::make_pair(0, 5000), seen[5]);
    EXPECT_EQ(5000, reports.fileSize);
    EXPECT_EQ(reinterpret_cast<long>(task), reports.task);
    // Each end asks the configuration module, with login 0 and the task's address.
    std::lock_guard<std::mutex> lock(transmit.mutex);
    ASSERT_FALSE(transmit.asks.empty());
    for (const auto& ask : transmit.asks) {
        EXPECT_EQ(0, ask.login);
        EXPECT_EQ(43, ask.type);
        EXPECT_EQ(reinterpret_cast<long>(task), ask.task);
        EXPECT_TRUE(ask.noCallback);
    }
    unlink(path.c_str());
}

TEST(TaskThread, WholeBlocksEndWithAFailedEmptyWriteThenLinger)
{
    SocatReceiver receiver;
    ASSERT_GT(receiver.port, 0);
    const std::string path = randomFileOfSize(2048);
    Engine e;
    Reports reports;
    e.transfer(path, 2048, receiver.port, reports);
    ASSERT_EQ(1, e.engine->Run());
    ASSERT_TRUE(receiver.endedAlone());
    const std::vector<std::pair<int, int>> seen = reports.values();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::make_pair(1, 1024), seen[0]);
    EXPECT_EQ(std::make_pair(1, 2048), seen[1]);
    // -3 and 0 on every pass while the life counts down.
    expectLingering(seen, 2, 2048);
    bool same = false;
    runCommand("cmp " + path + " " + receiver.outPath, same);
    EXPECT_TRUE(same);
    unlink(path.c_str());
}

TEST(TaskThread, MissingFileReportsMinusTwoThenZeroAndDeletionEndsItAfterThatVisit)
{
    Engine e;
    Reports reports;
    reports.deleteOnNoFile = e.engine.get();
    CTaskBurnFileTrans* task = e.transfer("/nonexistent/burn.dav", 10, 1, reports, 10000);
    // Driven by hand: the visit that deletes still runs its Done.
    EXPECT_EQ(0, e.engine->WorkFunc(10));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{-2, 0}, {0, 0}}), reports.values());
    long user = 0;
    EXPECT_EQ(-1, e.engine->GetUserData(task, user));
    EXPECT_EQ(0, e.engine->DeleteTask(task));

    // Undeleted, it reports -2 and 0 on every pass until its life runs out.
    Reports lasting;
    e.transfer("/nonexistent/burn.dav", 10, 1, lasting, 10000);
    EXPECT_EQ(1, e.engine->WorkFunc(4000));
    EXPECT_EQ(1, e.engine->WorkFunc(4000));
    EXPECT_EQ(0, e.engine->WorkFunc(4000));
    const std::vector<std::pair<int, int>> threePasses = {{-2, 0}, {0, 0}, {-2, 0}, {0, 0}, {-2, 0}, {0, 0}};
    EXPECT_EQ(threePasses, lasting.values());
}

TEST(TaskThread, EngineBookkeeping)
{
    devsdktest::CoreManager manager;
    CDynamicThread engine(&manager);
    EXPECT_EQ(nullptr, engine.CreateTask(static_cast<CDynamicThread::eTaskType>(1),
                                         CDynamicThread::LIFE_COUNT_ON_DONE, 10000, 0));
    EXPECT_EQ(0, engine.WorkFunc(0));
    EXPECT_EQ(0, engine.DeleteTask(nullptr));
    long user = 0;
    EXPECT_EQ(-1, engine.GetUserData(reinterpret_cast<CTask*>(&user), user));

    // A task whose parameters are refused is still the engine's to drop.
    CTask* task = engine.CreateTask(CDynamicThread::TASK_BURN_FILE_TRANS, CDynamicThread::LIFE_COUNT_ON_TASK, 0, 3);
    ASSERT_NE(nullptr, task);
    char path[] = "/dev/null", longAddress[49] = {};
    memset(longAddress, '1', 48);
    EXPECT_EQ(-1, static_cast<CTaskBurnFileTrans*>(task)->SetParam(&manager, path, 0, longAddress, 1, onTransfer, 0, 0));
    EXPECT_EQ(-1, static_cast<CTaskBurnFileTrans*>(task)->SetParam(&manager, path, 0, nullptr, 1, onTransfer, 0, 0));
    // Not set up, it is held but never prepared.
    EXPECT_EQ(1, engine.WorkFunc(5000));
    EXPECT_EQ(1, engine.DeleteTask(task));
    EXPECT_EQ(0, engine.WorkFunc(0));
    EXPECT_EQ(0, engine.DeleteTask(task));
}

TEST(TaskThread, DeletionAndUserDataRacingTheWorkersDropStayInsideTheEngine)
{
    devsdktest::CoreManager manager;
    CDynamicThread engine(&manager);
    ASSERT_EQ(1, engine.Run());
    char path[] = "/nonexistent/burn.dav", address[] = "127.0.0.1";
    for (int round = 0; round < 300; ++round) {
        Reports reports;
        // Missing its file, the task ends on its first visit and is dropped.
        CTask* task =
            engine.CreateTask(CDynamicThread::TASK_BURN_FILE_TRANS, CDynamicThread::LIFE_COUNT_ON_DONE, 0, round);
        ASSERT_NE(nullptr, task);
        ASSERT_EQ(1, static_cast<CTaskBurnFileTrans*>(task)->SetParam(&manager, path, 0, address, 1, onTransfer,
                                                                      reinterpret_cast<long>(&reports), 0));
        ASSERT_EQ(1, engine.Run());
        long user = -1;
        while (engine.GetUserData(task, user) == 1) {
            EXPECT_EQ(round, user);
            engine.DeleteTask(task);
        }
    }
    engine.Stop();
}

TEST(TaskThread, IdleWorkerEndsAfterAMinuteAndStartsAgain)
{
    FastClock clock(1000);
    devsdktest::CoreManager manager;
    CDynamicThread engine(&manager);
    ASSERT_EQ(1, engine.Run());
    EXPECT_TRUE(engine.IsRunning());
    EXPECT_EQ(1, engine.Run());
    ASSERT_TRUE(waitFor([&] { return !engine.IsRunning(); }));
    // A minute of ticks went by first.
    EXPECT_GE(g_tick.load(), 60000u);

    // A new task and a start bring a fresh worker that runs it.
    Reports reports;
    CTask* task = engine.CreateTask(CDynamicThread::TASK_BURN_FILE_TRANS, CDynamicThread::LIFE_COUNT_ON_DONE, 0, 0);
    char path[] = "/nonexistent/burn.dav", address[] = "127.0.0.1";
    ASSERT_EQ(1, static_cast<CTaskBurnFileTrans*>(task)->SetParam(&manager, path, 0, address, 1, onTransfer,
                                                                  reinterpret_cast<long>(&reports), 0));
    ASSERT_EQ(1, engine.Run());
    EXPECT_TRUE(waitFor([&] { return reports.values().size() >= 2; }));
    EXPECT_TRUE(waitFor([&] { return !engine.IsRunning(); }));
    EXPECT_EQ(1, engine.Stop());
    EXPECT_FALSE(engine.IsRunning());
}

TEST(TaskThread, RunRacingTheIdleEndAlwaysLeavesAWorkerForANewTask)
{
    FastClock clock(20000);
    devsdktest::CoreManager manager;
    CDynamicThread engine(&manager);
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(1, engine.Run());
        usleep(static_cast<useconds_t>(round % 5) * 10000);
        Reports reports;
        CTask* task =
            engine.CreateTask(CDynamicThread::TASK_BURN_FILE_TRANS, CDynamicThread::LIFE_COUNT_ON_DONE, 0, 0);
        char path[] = "/nonexistent/burn.dav", address[] = "127.0.0.1";
        static_cast<CTaskBurnFileTrans*>(task)->SetParam(&manager, path, 0, address, 1, onTransfer,
                                                         reinterpret_cast<long>(&reports), 0);
        ASSERT_EQ(1, engine.Run());
        ASSERT_TRUE(waitFor([&] { return reports.values().size() >= 2; })) << "round " << round;
        long user = 0;
        ASSERT_TRUE(waitFor([&] { return engine.GetUserData(task, user) == -1; }));
    }
    engine.Stop();
}

// The manager's reference-counted start and stop, its worker threads as the
// process lists them, a failing module, the log settings and the per-thread
// last error.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "Platform/log_interface.h"
#include "manager/Manager.h"

namespace {

// These must equal the names the workers give themselves, spelling included. Linux keeps at most
// 15 characters, which AutoRegiDisThrd uses in full.
const std::set<std::string> kWorkerNames = {
    "RoutineThread", "HeatBeatThread",  "AsynRealPlay",   "CleanResThread", "AsynLogin",   "AlarmDataThread",
    "AutoRegiThread", "AutoRegiDisThrd", "ResponseThread", "NVDPlayback",    "UpdateRecord"};

// How many threads of the process carry each worker's name.
std::multiset<std::string> workerThreads()
{
    // A multiset keeps duplicates, so a worker started twice shows up as two entries and not as
    // one.
    std::multiset<std::string> names;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return names;
    while (dirent* entry = readdir(tasks)) {
        // Skips the entries . and .. of the directory; the others are thread ids.
        if (entry->d_name[0] == '.') continue;
        // A thread may end between the listing and this open. The name then stays empty and is not
        // counted.
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        if (kWorkerNames.count(name)) names.insert(name);
    }
    closedir(tasks);
    return names;
}

void firstDisconnect(long, char*, int, long long) {}
void secondDisconnect(long, char*, int, long long) {}

// Refuses to start, which lets a test see how Init undoes a start that got only part of the way.
class FailingModule : public IManagerModule {
public:
    int Init() override { return -1; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }
};

} // namespace

TEST(DevSdkManager, StartAndStopAreCounted)
{
    devsdktest::CoreManager manager;
    // A stop without a start succeeds and leaves the count at 0, so it cannot go negative and
    // swallow a later start.
    EXPECT_EQ(0, manager.Uninit()); // without a start: nothing to stop
    EXPECT_EQ(0, manager.GetLiftCount());

    ASSERT_EQ(0, manager.Init(&firstDisconnect, 1, 1));
    EXPECT_NE(nullptr, manager.GetProb());
    EXPECT_NE(0, manager.GetEngine());
    std::multiset<std::string> expected(kWorkerNames.begin(), kWorkerNames.end());
    // Compared without waiting, so the workers must run under their names by the time Init
    // returns.
    EXPECT_EQ(expected, workerThreads());
    EXPECT_EQ(0, manager.Init(&secondDisconnect, 2, 1));
    EXPECT_EQ(2, manager.GetLiftCount());
    EXPECT_EQ(expected, workerThreads()); // not started twice

    // The first of two stops only lowers the count from 2 to 1; the workers end with the second.
    EXPECT_EQ(0, manager.Uninit());
    EXPECT_EQ(1, manager.GetLiftCount());
    EXPECT_EQ(expected, workerThreads());
    EXPECT_EQ(0, manager.Uninit());
    EXPECT_EQ(0, manager.GetLiftCount());
    // Again checked without waiting: Uninit may return only when its threads are gone.
    EXPECT_TRUE(workerThreads().empty());
    EXPECT_EQ(nullptr, manager.GetProb());

    // Started again from scratch.
    ASSERT_EQ(0, manager.Init(&firstDisconnect, 1, 1));
    EXPECT_EQ(expected, workerThreads());
    EXPECT_EQ(0, manager.Uninit());
    EXPECT_TRUE(workerThreads().empty());
}

TEST(DevSdkManager, FailingModuleFailsTheStart)
{
    devsdktest::CoreManager manager;
    // The module has to be in its slot before Init, which starts the modules and takes the -1 as
    // failure.
    manager.ReplaceModule(ModuleSlot::DevConfig, std::make_unique<FailingModule>());
    EXPECT_EQ(static_cast<int>(0x80000008), manager.Init(&firstDisconnect, 1, 1));
    // A failed start does not count and leaves no threads, so the caller owes no Uninit for it.
    EXPECT_EQ(0, manager.GetLiftCount());
    EXPECT_TRUE(workerThreads().empty());
    EXPECT_EQ(nullptr, manager.GetProb());
}

TEST(DevSdkManager, StopsItsThreadsWhenTheHostSkippedCleanUp)
{
    {
        // The inner scope destroys the manager without an Uninit, so its destructor has to stop
        // the workers.
        devsdktest::CoreManager manager;
        ASSERT_EQ(0, manager.Init(&firstDisconnect, 1, 1));
    }
    EXPECT_TRUE(workerThreads().empty());
}

// Idle workers sleep on their own events; a stop wakes every one of them
// at once, and each must see that it is the stop and end.
TEST(DevSdkManager, EveryIdleWorkerEndsAtEachStop)
{
    devsdktest::CoreManager manager;
    // Whether a worker misses its wake-up depends on timing, so one round proves little; twenty
    // raise the chance of catching it. A missed stop would show as a hang or a leftover thread.
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(0, manager.Init(&firstDisconnect, 1, 1));
        ASSERT_EQ(0, manager.Uninit());
        ASSERT_TRUE(workerThreads().empty()) << "round " << round;
    }
}

TEST(DevSdkManager, LogSettings)
{
    devsdktest::CoreManager manager;
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array.
    char directory[] = "/tmp/devsdk_manager_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/manager_log.log";
    tagLogSetPrintInfo log{};
    log.dwSize = sizeof log;
    // A setting counts only when its flag is set. The zero file count and size are accepted in
    // log, but refused in noFiles and noSize, which set the flags.
    log.bSetFilePath = 1;
    snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s", path.c_str());
    const unsigned int bad = 0x80000007;

    // Each copy differs from the valid record in one respect, so each refusal has a single cause.
    tagLogSetPrintInfo shortRecord = log;
    shortRecord.dwSize = 291;
    tagLogSetPrintInfo badStrategy = log;
    badStrategy.bSetPrintStrategy = 1;
    badStrategy.nPrintStrategy = 2;
    tagLogSetPrintInfo emptyPath = log;
    emptyPath.szLogFilePath[0] = '\0';
    tagLogSetPrintInfo noFiles = log;
    noFiles.bSetFileNum = 1;
    tagLogSetPrintInfo noSize = log;
    noSize.bSetFileSize = 1;
    for (tagLogSetPrintInfo* refused : {&shortRecord, &badStrategy, &emptyPath, &noFiles, &noSize})
        EXPECT_EQ(static_cast<int>(bad), manager.LogOpen(refused));
    EXPECT_EQ(static_cast<int>(bad), manager.LogOpen(nullptr));

    ASSERT_EQ(0, manager.LogOpen(&log));
    SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_ERROR);
    SDKLogTraceOut(0, "after the reset");
    // The log is closed before it is read, so that the text has reached the file.
    manager.LogClose();
    std::ifstream written(path);
    std::string all((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, all.find("after the reset"));
    // rmdir removes only an empty directory, so the file has to go first.
    std::remove(path.c_str());
    rmdir(directory);
}

TEST(DevSdkManager, LastErrorBelongsToItsThread)
{
    devsdktest::CoreManager manager;
    // Starting from 1 makes the zeros below meaningful: they can only come from GetLastError.
    unsigned int seen[2] = {1, 1};
    std::thread fresh([&] { seen[0] = manager.GetLastError(); });
    fresh.join();
    EXPECT_EQ(0u, seen[0]);

    // Set on the test's thread before the other thread stores its own code; both values must
    // survive side by side.
    manager.SetLastError(0x80000007);
    std::thread other([&] {
        manager.SetLastError(0x80000002);
        seen[1] = manager.GetLastError();
    });
    other.join();
    EXPECT_EQ(0x80000002u, seen[1]);
    EXPECT_EQ(0x80000007u, manager.GetLastError());
    // A thread started after one that set a code does not inherit it.
    std::thread later([&] { seen[0] = manager.GetLastError(); });
    later.join();
    EXPECT_EQ(0u, seen[0]);
}

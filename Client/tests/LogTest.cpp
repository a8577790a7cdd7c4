// The client log's packing: archives listed by tar, the KQSDK and old.LOG
// files untouched, the 50 MiB limit on files made by truncate, the check
// periods on a driven timer, names with the date and a bounded number of
// archives.
#include "CDebugLog.h"
#include "LogInUse.h"
#include "RecordLockedFlock.h"
#include "cloud/CloudStandIn.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace cloudtest;

// Records what the log asks of its timers; the test ticks them.
class FakeTimer : public LogCheckTimer {
public:
    std::vector<std::pair<char, int>>* calls;
    explicit FakeTimer(std::vector<std::pair<char, int>>* c) : calls(c) {}
    unsigned CreateTimer(kesto::DTimerHandler*) override { return 7; }
    bool StartTimer(unsigned, int ms) override { return calls->push_back({'S', ms}), true; }
    bool PauseTimer(unsigned) override { return calls->push_back({'P', 0}), true; }
    bool DestroyTimer(unsigned) override { return calls->push_back({'D', 0}), true; }
};

struct LogFixture {
    std::string dir = makeTempDir("clientlog");
    std::vector<std::pair<char, int>> calls;
    CDebugLog* log = new CDebugLog(QString::fromStdString(dir), std::make_unique<FakeTimer>(&calls));
    ~LogFixture() {
        log->Stop();
        log->destroy();
    }
    bool exists(const std::string& name) const { return QFileInfo::exists(QString::fromStdString(dir + "/" + name)); }
    std::string current() const { return QFileInfo(log->currentLogFile()).fileName().toStdString() + ".log"; }
};

TEST(ClientLogTest, EarlierLogsArePackedAtTheFirstCheckAndOthersLeftAlone) {
    LogFixture f;
    for (const char* name : {"quentor_09_00_01.log", "KQSDK_cloud.log", "old.LOG", "--checkpoint-action=exec=touch pwned.log"})
        runCommand("cd " + f.dir + " && echo line > '" + name + "'");
    ASSERT_EQ(f.log->Start(), 0);
    f.log->OnTimer(99);  // another timer: nothing
    EXPECT_TRUE(f.exists("quentor_09_00_01.log"));
    f.log->OnTimer(7);
    f.log->OnTimer(7);
    const std::vector<std::pair<char, int>> expected{{'S', 1000}, {'P', 0}, {'S', 600000}};
    EXPECT_EQ(f.calls, expected);

    EXPECT_FALSE(f.exists("quentor_09_00_01.log"));
    EXPECT_EQ(runCommand("tar -tzf " + f.dir + "/quentor_09_00_01.tar.gz"), "quentor_09_00_01.log\n");
    EXPECT_TRUE(f.exists("KQSDK_cloud.log"));
    EXPECT_TRUE(f.exists("old.LOG"));
    EXPECT_TRUE(f.exists(f.current())) << f.current();  // this run's file stays
    // A name that looks like an option was packed as a file, not obeyed.
    EXPECT_FALSE(f.exists("pwned"));
    EXPECT_EQ(runCommand("tar -tzf '" + f.dir + "/--checkpoint-action=exec=touch pwned.tar.gz'"),
              "--checkpoint-action=exec=touch pwned.log\n");
}

TEST(ClientLogTest, CurrentFileIsPackedAtFiftyMebibytes) {
    LogFixture f;
    ASSERT_EQ(f.log->Start(), 0);
    f.log->OnTimer(7);
    const std::string first = f.current();
    runCommand("truncate -s 52428799 " + f.dir + "/" + first);
    f.log->OnTimer(7);
    EXPECT_TRUE(f.exists(first));
    EXPECT_EQ(f.current(), first);
    runCommand("truncate -s 52428800 " + f.dir + "/" + first);
    f.log->OnTimer(7);
    const std::string archive = first.substr(0, first.size() - 4) + ".tar.gz";
    EXPECT_EQ(runCommand("tar -tzf " + f.dir + "/" + archive), first + "\n");
    // Logging goes on in a file named after the time of the switch.
    EXPECT_TRUE(QFileInfo(f.log->currentLogFile()).fileName().startsWith("quentor_"));
    // (It may carry the same name within the same second; it starts empty.)
    EXPECT_LT(QFileInfo(QString::fromStdString(f.dir + "/" + f.current())).size(), 1024);
}

// Each start leaves one archive: named with the date, a start at the same
// time another day packs beside it, and only the newest ones stay.
TEST(ClientLogTest, ArchivesCarryTheDateAndOnlyTheNewestStay) {
    LogFixture f;
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_TRUE(QRegularExpression("/quentor_" + today + "_\\d\\d_\\d\\d_\\d\\d$").match(f.log->MakeLogFileName()).hasMatch())
        << f.log->MakeLogFileName().toStdString();
    // Twelve archives of earlier days, the oldest first, and one earlier log.
    for (int day = 1; day <= 12; ++day) {
        const std::string date = QString::asprintf("2026-01-%02d", day).toStdString();
        runCommand("cd " + f.dir + " && touch -d '" + date + " 12:00' quentor_" + date + "_09_00_01.tar.gz");
    }
    runCommand("cd " + f.dir + " && echo line > quentor_2026-01-13_09_00_01.log && touch KQSDK_0.tar.gz");
    ASSERT_EQ(f.log->Start(), 0);
    f.log->OnTimer(7);
    QStringList kept = QDir(QString::fromStdString(f.dir)).entryList({"quentor_*.tar.gz"}, QDir::Files, QDir::Name);
    ASSERT_EQ(kept.size(), CDebugLog::kKeptArchives) << kept.join(' ').toStdString();
    // The oldest three went; the one just packed is among those kept.
    EXPECT_EQ(kept.first(), "quentor_2026-01-04_09_00_01.tar.gz");
    EXPECT_EQ(kept.last(), "quentor_2026-01-13_09_00_01.tar.gz");
    EXPECT_TRUE(f.exists("KQSDK_0.tar.gz"));
}

// A lock call that fails as it does where flock cannot work: with ENOLCK, or
// where it is emulated by record locks, EBADF for a lock the descriptor's
// mode does not allow.
int g_lockError = 0;
int failingLock(int, int) {
    errno = g_lockError;
    return -1;
}

struct LockCallSet {
    explicit LockCallSet(LogInUse::LockCall call) { LogInUse::SetLockCall(call); }
    ~LockCallSet() { LogInUse::SetLockCall(nullptr); }
};

TEST(ClientLogTest, ALockThatCannotBeTestedCountsAsInUse) {
    {
        // The real lock: a marked file is in use, an unmarked one free.
        const std::string dir = makeTempDir("clientlog");
        const std::string file = dir + "/quentor_a.log";
        const int held = LogInUse::Hold(file);
        ASSERT_GE(held, 0);
        EXPECT_TRUE(LogInUse::ByAnother(file));
        close(held);
        EXPECT_FALSE(LogInUse::ByAnother(file));
        EXPECT_FALSE(LogInUse::ByAnother(dir + "/missing.log"));
    }
    const LockCallSet failing(&failingLock);
    for (const int error : {ENOLCK, EBADF, EINVAL}) {
        SCOPED_TRACE(error);
        g_lockError = error;
        LogFixture f;
        runCommand("cd " + f.dir + " && echo line > quentor_09_00_01.log");
        EXPECT_TRUE(LogInUse::ByAnother(f.dir + "/quentor_09_00_01.log"));
        ASSERT_EQ(f.log->Start(), 0);
        f.log->OnTimer(7);
        EXPECT_TRUE(f.exists("quentor_09_00_01.log"));
        EXPECT_FALSE(f.exists("quentor_09_00_01.tar.gz"));
    }
}

// How many descriptors of this process have the file of `fd` open, at the
// moment it is marked.
int g_openAtMark = 0;
int countingLock(int fd, int operation) {
    char link[64], target[PATH_MAX], other[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if ((operation & LOCK_SH) != 0 && n > 0) {
        target[n] = '\0';
        int count = 0;
        if (DIR* fds = opendir("/proc/self/fd")) {
            while (const dirent* entry = readdir(fds)) {
                const ssize_t m = readlinkat(dirfd(fds), entry->d_name, other, sizeof other - 1);
                if (m == n && std::string(other, size_t(m)) == target)
                    ++count;
            }
            closedir(fds);
        }
        g_openAtMark = count;
    }
    return flock(fd, operation);
}

// Where flock is emulated by record locks, this program's log is still
// marked, and another's still found marked: nothing of either is packed.
TEST(ClientLogTest, LogsAreMarkedAndFoundMarkedWhereFlockIsARecordLock) {
    const LockCallSet recordLocks(&clienttest::recordLockedFlock);
    LogFixture f;
    const std::string other = f.dir + "/quentor_09_00_01.log";
    runCommand("echo line > " + other);
    const int otherHeld = LogInUse::Hold(other);
    ASSERT_GE(otherHeld, 0);
    ASSERT_EQ(f.log->Start(), 0);
    EXPECT_TRUE(LogInUse::ByAnother(f.dir + "/" + f.current()));
    f.log->OnTimer(7);
    EXPECT_TRUE(f.exists("quentor_09_00_01.log"));
    EXPECT_FALSE(f.exists("quentor_09_00_01.tar.gz"));
    close(otherHeld);
}

TEST(ClientLogTest, TheLogIsMarkedBeforeItsWriterOpensIt) {
    const LockCallSet counting(&countingLock);
    LogFixture f;
    g_openAtMark = 0;
    ASSERT_EQ(f.log->Start(), 0);
    EXPECT_EQ(g_openAtMark, 1) << "the log was open for writing before it was marked";
    EXPECT_TRUE(LogInUse::ByAnother(f.dir + "/" + f.current()));
    // So is the file a rotation past the size limit starts.
    f.log->OnTimer(7);
    runCommand("truncate -s 52428800 " + f.dir + "/" + f.current());
    g_openAtMark = 0;
    f.log->OnTimer(7);
    EXPECT_EQ(g_openAtMark, 1);
    EXPECT_TRUE(LogInUse::ByAnother(f.dir + "/" + f.current()));
}

}  // namespace

// The clocks (monotonic, wall, cached print time) and setting the system
// clock through replaceable hooks.

#include <sys/time.h>
#include <time.h>

#include <atomic>
#include <cerrno>
#include <vector>

#include "Infra/Error.h"
#include "Infra/Mutex.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "Infra/Version.h"


namespace Velkor {
namespace Infra {

namespace {

// invokeAndJudge looks for exactly these two values, so a hook has to leave one of them as the
// last error to report failure.
const int kErrorSystemClockNotSet = 0x1000000e;
const int kErrorHardwareClockNotSet = 0x1000000f;

// -1: take the system's daylight-saving flag; 0 or 1: forced by setDst.
std::atomic<int> s_isdst{-1};

bool setWallClockBySystem(int64_t utcSeconds, int microseconds) {
    struct timeval tv;
    tv.tv_sec = static_cast<time_t>(utcSeconds);
    tv.tv_usec = microseconds;
    return ::settimeofday(&tv, nullptr) == 0;
}

// Runs the fixed command "hwclock -w" directly, without a shell.
int writeHardwareClockBySystem() {
    INFRA_LOG(6, "systemcall command:%s\n", "hwclock -w");
    // Writable arrays, because argv holds pointers to non-const char. The null at its end marks
    // where the arguments stop.
    char program[] = "hwclock";
    char option[] = "-w";
    char* argv[] = {program, option, nullptr};
    return runProgram(argv);
}

Detail::SystemClockWriter s_clockWriter = {&setWallClockBySystem, &writeHardwareClockBySystem};

SetCurrentTimeHook& timeHook() {
    // Starts with the default hook and is built on first use, so it is ready even for a caller
    // that runs during static initialisation.
    static SetCurrentTimeHook hook(&setSysCurrentTime);
    return hook;
}

SetCurrentTimeHookEx& timeHookEx() {
    static SetCurrentTimeHookEx hook(&setSysCurrentTimeEx);
    return hook;
}

struct ModifyProcs {
    CMutex mutex;
    std::vector<ModifyTimeProc> procs;
};

ModifyProcs& modifyProcs() {
    static ModifyProcs* procs = new ModifyProcs;  // lives to the end of the process
    return *procs;
}

// The cached local time of log lines.
struct PrintTimeCache {
    CMutex mutex;
    CTime tnow;
    // Monotonic microseconds, so the age of the cached time does not jump when the wall clock is
    // set.
    uint64_t preTime = 0;
    bool filled = false;
};

PrintTimeCache& printTimeCache() {
    static PrintTimeCache* cache = new PrintTimeCache;  // lives to the end of the process
    return *cache;
}

// Raised after the clock is set, and taken down by the getCurTimeForPrint call that acts on it.
std::atomic<bool> s_bTimeUpdatNow{false};

void readLocalTime(struct tm& out, long& microseconds) {
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    // Seconds and microseconds come from the same reading; two readings could straddle a second
    // and not belong together.
    time_t seconds = ts.tv_sec;
    localtime_r(&seconds, &out);
    microseconds = ts.tv_nsec / 1000;
}

void fillFromTm(SystemTime& t, const struct tm& tm) {
    // struct tm counts years from 1900 and months from 0.
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.wday = tm.tm_wday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    // A forced value replaces only the flag; the hour stays as localtime_r gave it.
    const int forced = s_isdst.load(std::memory_order_relaxed);
    t.isdst = forced == -1 ? tm.tm_isdst : forced;
}

// Result of a clock-setting hook, judged by the last error it left behind.
// The previous last error is put aside first so that a stale failure of an
// earlier call is not taken for this one's, and restored when the hook
// reported nothing.
template <class Hook, class Time>
bool invokeAndJudge(const Hook& hook, const Time& t, int tolerance) {
    const int previous = getLastError();
    setLastError(0);
    hook(t, tolerance);
    const int error = getLastError();
    if (error == 0)
        setLastError(previous);
    // Any other error a hook leaves stays readable as the last error but still counts as success.
    return error != kErrorSystemClockNotSet && error != kErrorHardwareClockNotSet;
}

// Steps 5 and 6 of the default hooks: the hardware clock and the listeners.
void writeHardwareClockAndNotify(const SystemTime& t) {
    bool hwclockFailed = false;
    if (s_clockWriter.writeHardwareClock() != 0) {
        INFRA_LOG(3, "CTime::setCurrentTime(): hwclock -w failed\n");
        hwclockFailed = true;
    }
    std::vector<ModifyTimeProc> procs;
    {
        // The listeners are copied so that they run without the mutex. One of them may then call
        // attachModifyProc without blocking on it; the added listener is first called at the next
        // change.
        CGuard guard(modifyProcs().mutex);
        procs = modifyProcs().procs;
    }
    if (procs.empty()) {
        if (!hwclockFailed) {
            INFRA_LOG(4, "CTime::setCurrentTime() success without callback function\n");
        } else {
            setLastError(kErrorHardwareClockNotSet);
            INFRA_LOG(2, "CTime::setCurrentTime()  rtc time set function failed\n");
        }
        return;
    }
    for (const ModifyTimeProc& proc : procs)
        proc(t);
}

// Steps 1 and 2: clamp into [minTime, maxTime]; true when the time is far
// enough from the clock to be set.
bool clampAndCheckTolerance(CTime& t, int tolerance) {
    if (t < CTime::minTime)
        t = CTime::minTime;
    else if (t > CTime::maxTime)
        t = CTime::maxTime;
    // A tolerance of 0 sets the clock however small the difference. With 5, a difference of 5
    // seconds leaves the clock alone and 6 sets it. The time compared is the clamped one.
    if (tolerance != 0) {
        const int32_t d = static_cast<int32_t>(time_to_seconds(CTime::getCurrentTime()) - time_to_seconds(t));
        // Widened before negating, since the smallest 32-bit value has no positive counterpart in
        // 32 bits.
        const int64_t magnitude = d < 0 ? -static_cast<int64_t>(d) : d;
        if (magnitude <= tolerance)
            return false;
    }
    return true;
}

}  // namespace

Detail::SystemClockWriter Detail::setSystemClockWriter(const SystemClockWriter& writer) {
    // The old writer is returned so that the caller can put it back later.
    SystemClockWriter previous = s_clockWriter;
    s_clockWriter = writer;
    return previous;
}

// Uses its own clock numbers: 0 is monotonic, 1 is the wall clock and -1 a raw clock counted from
// its first use. Linux numbers the first two the other way round, so the leading "::" on the
// system calls matters. Inside this namespace the plain name means this function.
int clock_gettime(int clockId, struct timespec* ts) {
    if (!ts)
        return -1;
    if (clockId == -1) {
        // Elapsed time of a high-resolution clock since its first use.
        static const struct timespec origin = [] {
            struct timespec o;
            ::clock_gettime(CLOCK_MONOTONIC_RAW, &o);
            return o;
        }();
        struct timespec now;
        ::clock_gettime(CLOCK_MONOTONIC_RAW, &now);
        // Joined into one nanosecond count so that the borrow works out: 5 s 100 ns minus 3 s 900
        // ns is 1999999200 ns, which splits into 1 s and 999999200 ns.
        int64_t ns = (static_cast<int64_t>(now.tv_sec) - origin.tv_sec) * 1000000000LL +
                     (now.tv_nsec - origin.tv_nsec);
        ts->tv_sec = static_cast<time_t>(ns / 1000000000LL);
        ts->tv_nsec = static_cast<long>(ns % 1000000000LL);
        return 0;
    }
    if (clockId == 0)
        return ::clock_gettime(CLOCK_MONOTONIC, ts);
    if (clockId == 1)
        return ::clock_gettime(CLOCK_REALTIME, ts);
    errno = EINVAL;
    return -1;
}

// Counts on the monotonic clock, so it suits intervals and deadlines but gives no date. A failed
// reading is logged and returns 0.
uint64_t CTime::getCurrentMilliSecond() {
    struct timespec ts;
    const int status = Infra::clock_gettime(0, &ts);
    if (status != 0) {
        logError("[%s:%d] tid:%d, CTime::getCurrentMilliSecond, sys_clock_gettime failed, error : %ld\n",
                 __FILE__, __LINE__, CThread::getCurrentThreadID(), static_cast<long>(status));
        return 0;
    }
    return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}

uint64_t CTime::getCurrentMicroSecond() {
    struct timespec ts;
    const int status = Infra::clock_gettime(0, &ts);
    if (status != 0) {
        logError("[%s:%d] tid:%d, CTime::getCurrentMicroSecond, sys_clock_gettime failed, error : %ld\n",
                 __FILE__, __LINE__, CThread::getCurrentThreadID(), static_cast<long>(status));
        return 0;
    }
    // The seconds are widened before the multiplication, so a 32-bit time_t would not overflow. 2
    // s and 5000000 ns give 2005000.
    return static_cast<uint64_t>(ts.tv_sec) * 1000000 + static_cast<uint64_t>(ts.tv_nsec) / 1000;
}

CTime CTime::getCurrentTime() {
    struct tm tm;
    long us;
    readLocalTime(tm, us);
    CTime t;
    fillFromTm(t, tm);
    return t;
}

SystemTimeEx CTime::getCurrentTimeEx() {
    struct tm tm;
    long us;
    readLocalTime(tm, us);
    SystemTime t;
    fillFromTm(t, tm);
    SystemTimeEx ex = {};
    ex.year = t.year;
    ex.month = t.month;
    ex.day = t.day;
    ex.wday = t.wday;
    ex.hour = t.hour;
    ex.minute = t.minute;
    ex.second = t.second;
    ex.millisecond = static_cast<int32_t>(us / 1000);
    ex.isdst = t.isdst;
    return ex;
}

uint64_t CTime::getCurrentUTCtime() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    uint64_t seconds = static_cast<uint64_t>(tv.tv_sec);
    // Only a flag forced on by setDst(true) takes off the hour; the system's own daylight-saving
    // state has no effect. getCurrentUTCMilliSecond applies the same rule, and the two must stay
    // in step.
    if (s_isdst.load(std::memory_order_relaxed) == 1)
        seconds -= 3600;
    return seconds;
}

uint64_t CTime::getCurrentUTCMilliSecond() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    uint64_t seconds = static_cast<uint64_t>(tv.tv_sec);
    if (s_isdst.load(std::memory_order_relaxed) == 1)
        seconds -= 3600;
    return seconds * 1000 + static_cast<uint64_t>(tv.tv_usec) / 1000;
}

CTime CTime::getCurTimeForPrint() {
    PrintTimeCache& cache = printTimeCache();
    // Read before the lock, so another thread may store a later preTime first. The unsigned
    // difference then wraps to a huge number and merely causes one more refresh.
    const uint64_t now = getCurrentMicroSecond();
    CGuard guard(cache.mutex);
    // The cached time is reused for up to 0.4 seconds. The flag is tested last, so a refresh due
    // to age leaves it raised and the next call refreshes again.
    if (!cache.filled || now - cache.preTime >= 400000 || s_bTimeUpdatNow.exchange(false)) {
        cache.tnow = getCurrentTime();
        cache.preTime = now;
        cache.filled = true;
    }
    return cache.tnow;
}

bool CTime::setDst(bool dst) {
    s_isdst.store(dst ? 1 : 0, std::memory_order_relaxed);
    return true;
}

bool CTime::disableTimezone() {
    disable_timezone();
    return false;
}

void CTime::setCurrentTime(const CTime& t, int tolerance) {
    // Passes on only the six date and time fields; the caller's weekday and daylight-saving flag
    // are dropped.
    CTime copy(t.year, t.month, t.day, t.hour, t.minute, t.second);
    timeHook()(copy, tolerance);
    // Raised after the hook has run, so the refresh it triggers reads the new clock.
    s_bTimeUpdatNow.store(true);
}

bool CTime::setCurrentTimeEx(const CTime& t, int tolerance) {
    CTime copy(t.year, t.month, t.day, t.hour, t.minute, t.second);
    return invokeAndJudge(timeHook(), copy, tolerance);
}

bool CTime::setCurrentTime(const SystemTimeEx& t, int tolerance) {
    SystemTimeEx copy = {};
    copy.year = t.year;
    copy.month = t.month;
    copy.day = t.day;
    // Worked out from the date, so a wrong weekday from the caller does no harm.
    copy.wday = Date_to_weekday(t.year, t.month, t.day);
    copy.hour = t.hour;
    copy.minute = t.minute;
    copy.second = t.second;
    copy.millisecond = t.millisecond;
    return invokeAndJudge(timeHookEx(), copy, tolerance);
}

SetCurrentTimeHook CTime::attachSetCurrentTimeHook(const SetCurrentTimeHook& hook) {
    // Copied before the assignment, so the caller can restore the earlier hook or call it from the
    // new one.
    SetCurrentTimeHook previous = timeHook();
    timeHook() = hook;
    return previous;
}

SetCurrentTimeHookEx CTime::attachSetCurrentTimeHookEx(const SetCurrentTimeHookEx& hook) {
    SetCurrentTimeHookEx previous = timeHookEx();
    timeHookEx() = hook;
    return previous;
}

bool CTime::attachModifyProc(const ModifyTimeProc& proc) {
    CGuard guard(modifyProcs().mutex);
    modifyProcs().procs.push_back(proc);
    return true;
}

void setSysCurrentTime(const CTime& time, int tolerance) {
    CTime t(time);
    // A time within the tolerance ends here without an error, so setCurrentTimeEx reports success
    // although the clock was not touched.
    if (!clampAndCheckTolerance(t, tolerance))
        return;
    INFRA_LOG(4, "CTime::setCurrentTime to %04d-%02d-%02d %02d:%02d:%02d\n", t.year, t.month, t.day,
              t.hour, t.minute, t.second);
    // When this fails, neither the hardware clock is written nor any listener told, as the time
    // has not changed.
    if (!s_clockWriter.setWallClock(time_to_utc(t), 0)) {
        setLastError(kErrorSystemClockNotSet);
        return;
    }
    writeHardwareClockAndNotify(t);
}

void setSysCurrentTimeEx(const SystemTimeEx& time, int tolerance) {
    SystemTime fields = {time.year, time.month, time.day, time.wday, time.hour, time.minute, time.second, 0};
    // Run before the range check, which compares field by field.
    normalize_time(fields);
    CTime t(fields);
    if (!clampAndCheckTolerance(t, tolerance))
        return;
    INFRA_LOG(4, "CTime::setCurrentTimeEx to %04d-%02d-%02d %02d:%02d:%02d:%04d\n", t.year, t.month,
              t.day, t.hour, t.minute, t.second, time.millisecond);
    // Keeps the microseconds below one million, the limit settimeofday accepts: 1500 ms becomes
    // 999 and is passed on as 999000.
    int milliseconds = time.millisecond < 0 ? 0 : (time.millisecond > 999 ? 999 : time.millisecond);
    if (!s_clockWriter.setWallClock(time_to_utc(t), milliseconds * 1000)) {
        setLastError(kErrorSystemClockNotSet);
        return;
    }
    writeHardwareClockAndNotify(t);
}

}  // namespace Infra
}  // namespace Velkor

/*
 * Formats log records and appends them to a file, to the console or to both. A thread's source
 * position and level are stored first; a trace call then formats the message, tests the level and
 * writes prefix and text as one line, and some overloads do both steps. With strategy 1 the file
 * is opened with a header line when first needed, and later measured and rotated ahead of a
 * record. Writes to the file are made under g_log_mutex, which is recursive, so helpers may take
 * it again while a caller holds it.
 */
#include "LogOneImpl.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

#include "Infra/ConsoleLog.h"
#include "LogMutex.h"
#include "Platform/osIndependent.h"

namespace {

// Capacity of one formatted message, in bytes for narrow text and in wide characters for wide
// text; a longer narrow message is cut.
constexpr size_t kMessageSize = 51200;
constexpr char kFallbackName[] = "MyLog.log";

// Wide records know only three names: level 3 gives "Debug" in a narrow record but an empty string
// in a wide one. Levels outside the range also give an empty string, so the table is not read past
// its ends.
const char* levelName(int level, bool wide)
{
    static const char* const names[] = {"Error", "Warning", "Info", "Debug"};
    const int known = wide ? 3 : 4;
    return level >= 0 && level < known ? names[level] : "";
}

void formatNow(char* out, size_t size)
{
    timeval now;
    gettimeofday(&now, nullptr);
    tm local;
    // The _r form fills the caller's own tm, so threads that format a time at once do not share
    // one static result.
    localtime_r(&now.tv_sec, &local);
    snprintf(out, size, "%d-%02d-%02d %02d:%02d:%02d.%06d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
             local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec));
}

std::string executableDirectory()
{
    char link[PATH_MAX];
    // readlink adds no terminator, so the length it returns has to mark the end of the string.
    const ssize_t length = readlink("/proc/self/exe", link, sizeof link - 1);
    if (length <= 0) return {};
    std::string path(link, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Makes every missing component of the directory with mode 0755.
bool makeDirectories(const std::string& directory)
{
    // mkdir makes one level at a time, so each prefix is tried in turn: "/a/b" gives "/a" at 2 and
    // "/a/b" at 4. Starting at 1 passes over the root slash, and an empty directory succeeds with
    // nothing made.
    for (size_t at = 1; at <= directory.size(); ++at) {
        if (at != directory.size() && directory[at] != '/') continue;
        const std::string part = directory.substr(0, at);
        struct stat info;
        if (stat(part.c_str(), &info) == 0) continue;
        if (mkdir(part.c_str(), 0755) != 0) return false;
    }
    return true;
}

// Resolves a relative directory against the executable's directory.
std::string resolveRelative(const std::string& relative, const std::string& base)
{
    if (base.empty()) return relative;
    if (!relative.empty() && relative[0] == '/') return base;
    std::string result = base;
    size_t start = 0;
    // Applies the components one by one: "../logs" against "/opt/app/bin" first cuts the base to
    // "/opt/app" and then gives "/opt/app/logs". Empty components and "." change nothing.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string component = relative.substr(start, end - start);
        if (component == "..") {
            const size_t slash = result.rfind('/');
            // With no parent left to climb to, the whole relative path is given up for the Log
            // directory under the base.
            if (result.size() <= 2 || slash == std::string::npos) return base + "/Log/";
            result.erase(slash);
        } else if (!component.empty() && component != ".") {
            result += "/" + component;
        }
        start = end + 1;
    }
    return result;
}

} // namespace

// Settles the location and makes its directories now, but leaves the file closed until a record or
// Resume opens it.
LogOneImpl::LogOneImpl(const char* path, int strategy) : m_strategy(strategy)
{
    // The index inserts a default record for the creating thread; its hasFile is false, so no
    // formatted message passes on the strength of it.
    m_threads[GetCurrentThreadIdEx()];
    resolveLocation(path ? path : "");
}

LogOneImpl::~LogOneImpl()
{
    // Waits for a record another thread is writing. When LogManager deletes the writer, this
    // thread holds the lock already, which works because it is recursive.
    Locker lock(g_log_mutex);
    if (m_file) fclose(m_file);
    m_file = nullptr;
}

// A bare name goes beside the executable, an absolute path stays as given, and a relative one
// starts from the executable's directory, not from the working directory.
void LogOneImpl::resolveLocation(const char* rawPath)
{
    const std::string exeDirectory = executableDirectory();
    std::string path(rawPath);
    // Done before the split, so that the code below has one separator to look for.
    for (char& c : path)
        if (c == '\\') c = '/';
    std::string directory;
    std::string name;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        directory = exeDirectory + "/";
        name = path;
    } else {
        directory = path.substr(0, slash);
        name = path.substr(slash + 1);
        if (path[0] == '/') {
            // For "/app.log" nothing stands before the slash, yet the root directory is meant.
            if (directory.empty()) directory = "/";
        } else {
            directory = resolveRelative(directory, exeDirectory);
        }
    }
    // If the directory cannot be made, the name changes along with it: the log then goes to
    // Log/MyLog.log beside the executable.
    if (!makeDirectories(directory)) {
        directory = exeDirectory + "/Log/";
        makeDirectories(directory);
        name = kFallbackName;
    }
    // The directory and the file name are later joined with nothing between them, so the slash
    // must be here.
    if (directory.empty() || directory.back() != '/') directory += '/';
    snprintf(m_directory, sizeof m_directory, "%s", directory.c_str());
    snprintf(m_fileName, sizeof m_fileName, "%s", name.c_str());
}

// Tries the chosen name, then the fallback name in the same directory. The fallback stays in
// m_fileName, so later opens, backups and filePath use it too.
bool LogOneImpl::openFile(const char* mode)
{
    // Room for both stored parts: at most 259 + 259 characters and a terminator, 519 bytes.
    char path[520];
    snprintf(path, sizeof path, "%s%s", m_directory, m_fileName);
    m_file = fopen(path, mode);
    if (m_file) return true;
    snprintf(m_fileName, sizeof m_fileName, "%s", kFallbackName);
    snprintf(path, sizeof path, "%s%s", m_directory, m_fileName);
    m_file = fopen(path, mode);
    return m_file != nullptr;
}

void LogOneImpl::Pause()
{
    m_paused = true;
}

void LogOneImpl::Resume()
{
    Locker lock(g_log_mutex);
    if (m_strategy == 1) {
        char path[520];
        snprintf(path, sizeof path, "%s%s", m_directory, m_fileName);
        // The file may have been moved or deleted meanwhile; an open stream would go on writing to
        // the old one, so it is closed and a new file made under the path.
        if (access(path, F_OK) != 0) {
            if (m_file) fclose(m_file);
            m_file = nullptr;
            // The "e" makes glibc open the file close-on-exec, so a program started by exec does
            // not inherit it.
            openFile("ab+e");
        }
    }
    m_paused = false;
}

void LogOneImpl::SetMaxSizeKB(int kilobytes)
{
    m_maxBytes = kilobytes * 1024;
}

void LogOneImpl::SetFileCount(int count)
{
    m_fileCount = count;
}

void LogOneImpl::SetPrintLevel(E_LOG_LEVEL level)
{
    m_printLevel = level;
}

void LogOneImpl::SetPrintTag(const char* tag)
{
    snprintf(m_printTag, sizeof m_printTag, "%s", tag ? tag : "");
}

void LogOneImpl::SetPrintStrategy(int strategy)
{
    m_strategy = strategy;
}

// Finds or adds the calling thread's record. Call it with g_log_mutex held, since it may insert
// into the shared map; the pointer stays good while other threads insert, because std::map does
// not move its nodes.
LogOneImpl::BasicInfo* LogOneImpl::threadRecord()
{
    try {
        return &m_threads[GetCurrentThreadIdEx()];
    } catch (const std::bad_alloc&) {
        Velkor::Infra::printDiagnostic(2, "Insert node failed!");
        return nullptr;
    }
}

void LogOneImpl::SetBasicInfo(const char* file, int line, E_LOG_LEVEL level)
{
    Locker lock(g_log_mutex);
    // The flag is false before the registry is constructed and after it is destroyed; nothing is
    // stored then.
    if (!g_bLogManagerInit) return;
    BasicInfo* info = threadRecord();
    if (!info) return;
    // Kept as a copy: a caller's name may not outlive the record.
    info->hasFile = file != nullptr;
    info->file = file ? file : "";
    info->line = line;
    info->level = level;
}

void LogOneImpl::firstWrite()
{
    Locker lock(g_log_mutex);
    // Tested under the lock: two threads can arrive here together from prepareFile, and the second
    // must not write another header.
    if (!m_firstWrite) return;
    // Cleared before the open, so a failed open is not repeated for each record; Resume can still
    // open the file later.
    m_firstWrite = false;
    if (!m_file && !openFile("ab+")) return;
    char now[64];
    formatNow(now, sizeof now);
    fprintf(m_file, "Begin Time:%s\r\n", now);
    fflush(m_file);
}

void LogOneImpl::rotationCheck()
{
    Locker lock(g_log_mutex);
    if (!m_file) return;
    // The offset at the end is the size. Moving back to the start does not affect later writes, as
    // append mode puts them at the end.
    fseek(m_file, 0, SEEK_END);
    const long size = ftell(m_file);
    fseek(m_file, 0, SEEK_SET);
    if (size < m_maxBytes) return;
    if (fclose(m_file) != 0)
        Velkor::Infra::printDiagnostic(2, "fclose failed code[%d] string[%s]\n", errno, strerror(errno));
    else
        m_file = nullptr;
    // With m_fileCount 3 the numbers run 1, 2, 3, 1, so the fourth rotation renames over the first
    // backup. With the default of 1 there is a single backup, replaced each time.
    m_backupIndex = m_backupIndex + 1 > m_fileCount ? 1 : m_backupIndex + 1;
    char current[520];
    char backup[560];
    snprintf(current, sizeof current, "%s%s", m_directory, m_fileName);
    snprintf(backup, sizeof backup, "%s%d_%s", m_directory, m_backupIndex, m_fileName);
    // If the rename fails, the file is emptied in place; otherwise the next record would find it
    // still at the limit.
    if (rename(current, backup) != 0) {
        if (FILE* emptied = fopen(current, "we")) {
            if (fclose(emptied) != 0)
                Velkor::Infra::printDiagnostic(2, "fclose faild code[%d] string[%s]\n", errno, strerror(errno));
        }
    }
    // firstWrite does nothing unless this is set; it then opens the new file and gives it a
    // header.
    m_firstWrite = true;
    firstWrite();
}

void LogOneImpl::prepareFile()
{
    if (m_strategy != 1) return;
    if (m_file)
        rotationCheck();
    else
        firstWrite();
}

// Keeps what follows the last slash or backslash: "src/net/a.cpp" gives "a.cpp". An empty name, or
// one ending in a separator, returns false, and the callers then drop the record.
bool LogOneImpl::buildPrefix(const char* file, int line, char* prefix, size_t size) const
{
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    if (!*base) return false;
    char now[64];
    formatNow(now, sizeof now);
    snprintf(prefix, size, "[%s][P:%lu/T:%lu][%s:%d]", now, static_cast<unsigned long>(getpid()),
             GetCurrentThreadIdEx(), base, line);
    return true;
}

void LogOneImpl::writeLine(const BasicInfo& info, int code, const char* message, bool toConsole)
{
    const bool toFile = (m_strategy & 1) && m_file;
    // Each target needs its strategy bit, and the file an open stream as well: with strategy 3 and
    // no open file, the line goes to the console alone.
    toConsole = toConsole && (m_strategy & 2);
    if (!toFile && !toConsole) return;
    char prefix[512];
    if (!buildPrefix(info.file.c_str(), info.line, prefix, sizeof prefix)) return;
    const char* name = levelName(info.level, false);
    if (toFile) {
        fprintf(m_file, "%s[%s][%x] %s%s", prefix, name, static_cast<unsigned>(code), message, "\r\n");
        // Flushed for each record, so lines already written have reached the system if the process
        // crashes.
        fflush(m_file);
    }
    if (toConsole) {
        // The log's own level chose the line; the caller's console level
        // may still keep it off standard error (error 0 .. debug 3 here).
        const int shown = info.level <= LOG_LEVEL_ERROR ? 2 : info.level >= LOG_LEVEL_DEBUG ? 6 : info.level + 2;
        Velkor::Infra::printConsole(shown, "%s[%s][%x]%s\n", prefix, name, static_cast<unsigned>(code), message);
    }
}

void LogOneImpl::writeNarrow(int code, const char* format, va_list& arguments)
{
    if (m_paused || !format) return;
    // Runs ahead of the level test, so even a record that is then dropped can open or rotate the
    // file.
    prepareFile();
    Locker lock(g_log_mutex);
    BasicInfo* info = threadRecord();
    // Larger numbers are less severe: with m_printLevel 1, errors (0) and warnings (1) pass, and
    // info (2) is dropped.
    if (!info || !info->hasFile || info->level > m_printLevel) return;
    // On the heap, which keeps 50 KB off the calling thread's stack.
    std::vector<char> message(kMessageSize);
    vsnprintf(message.data(), kMessageSize, format, arguments);
    writeLine(*info, code, message.data(), true);
}

// Unlike writeNarrow, this needs an open file and never writes to the console.
void LogOneImpl::writeWide(int code, const wchar_t* format, va_list& arguments)
{
    if (m_paused || !format) return;
    prepareFile();
    Locker lock(g_log_mutex);
    BasicInfo* info = threadRecord();
    if (!info || !info->hasFile || info->level > m_printLevel || !m_file) return;
    std::vector<wchar_t> wide(kMessageSize);
    vswprintf(wide.data(), kMessageSize, format, arguments);
    wide.back() = L'\0';
    // One byte more than the conversion may fill: wcstombs adds no terminator when it stops at its
    // limit, and the one set below must still fit.
    std::vector<char> message(kMessageSize + 1);
    // The conversion follows the process's current locale; one character it cannot express drops
    // the whole record.
    if (wcstombs(message.data(), wide.data(), kMessageSize) == static_cast<size_t>(-1)) return;
    message[kMessageSize] = '\0';
    char prefix[512];
    if (!buildPrefix(info->file.c_str(), info->line, prefix, sizeof prefix)) return;
    fprintf(m_file, "%s[%s][%x] %s%s", prefix, levelName(info->level, true), static_cast<unsigned>(code),
            message.data(), "\r\n");
    fflush(m_file);
}

// The position and level are those last stored for this thread by SetBasicInfo; without a file
// name there, nothing is written.
void LogOneImpl::TraceOut(int code, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeNarrow(code, format, arguments);
    va_end(arguments);
}

// The first argument is not used. Formatting consumes the list, and va_end remains the caller's
// duty.
void LogOneImpl::TraceOut(char*, int code, const char* format, va_list& arguments)
{
    if (!g_bLogManagerInit) return;
    writeNarrow(code, format, arguments);
}

void LogOneImpl::TraceOut(int code, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeWide(code, format, arguments);
    va_end(arguments);
}

void LogOneImpl::TraceOut(char*, int code, const wchar_t* format, va_list& arguments)
{
    writeWide(code, format, arguments);
}

void LogOneImpl::TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const char* format, ...)
{
    if (!g_bLogManagerInit) return;
    // writeNarrow reads this back under a separate lock. No other thread can change it in between,
    // as the record is found by thread id.
    SetBasicInfo(file, line, level);
    va_list arguments;
    va_start(arguments, format);
    writeNarrow(code, format, arguments);
    va_end(arguments);
}

void LogOneImpl::TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format, ...)
{
    SetBasicInfo(file, line, level);
    va_list arguments;
    va_start(arguments, format);
    writeWide(code, format, arguments);
    va_end(arguments);
}

void LogOneImpl::TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const char* format,
                          va_list& arguments)
{
    if (!g_bLogManagerInit) return;
    SetBasicInfo(file, line, level);
    writeNarrow(code, format, arguments);
}

void LogOneImpl::TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format,
                          va_list& arguments)
{
    SetBasicInfo(file, line, level);
    writeWide(code, format, arguments);
}

void LogOneImpl::TraceOut(int code, unsigned char* data, int length)
{
    if (!g_bLogManagerInit || !data || length <= 0) return;
    // At most the first 256 bytes are shown, three characters for each: 0A and FF become "0A FF ".
    const int shown = length < 256 ? length : 256;
    std::string text;
    text.reserve(static_cast<size_t>(shown) * 3);
    char hex[4];
    for (int i = 0; i < shown; ++i) {
        snprintf(hex, sizeof hex, "%02X ", data[i]);
        text += hex;
    }
    TraceOut(code, "%s", text.c_str());
}

void LogOneImpl::writeFunctionTrace(int code, const char* file, int line, bool enter)
{
    if (m_paused) return;
    prepareFile();
    Locker lock(g_log_mutex);
    // Function traces need a print level above info, that is debug, even though FunctionTrace
    // stores LOG_LEVEL_INFO for its position.
    if (m_printLevel <= LOG_LEVEL_INFO || !m_file || !file || !*file) return;
    char prefix[512];
    if (!buildPrefix(file, line, prefix, sizeof prefix)) return;
    fprintf(m_file, "%s[%s][%x]%s", prefix, enter ? "Enter" : "Leave", static_cast<unsigned>(code), "\r\n");
    fflush(m_file);
}

void LogOneImpl::FTraceOut(int code, const char* file, int line, bool enter)
{
    writeFunctionTrace(code, file, line, enter);
}

void LogOneImpl::FTraceOut(int code, bool enter)
{
    BasicInfo info;
    {
        Locker lock(g_log_mutex);
        BasicInfo* record = threadRecord();
        if (!record || !record->hasFile) return;
        // Copied under the lock, so the write below needs no pointer into the shared map.
        info = *record;
    }
    writeFunctionTrace(code, info.file.c_str(), info.line, enter);
}

FunctionTrace::FunctionTrace(LogOne* log, const char* function, int line)
    : m_log(log), m_function(strdup(function ? function : "")), m_line(line)
{
    if (!m_log || !g_bLogManagerInit) return;
    // The function's name goes in as the file, so the prefix shows it where a file name would
    // stand, as in [Open:42][Enter].
    m_log->SetBasicInfo(m_function, m_line, LOG_LEVEL_INFO);
    m_log->FTraceOut(0, true);
}

FunctionTrace::~FunctionTrace()
{
    if (m_log && g_bLogManagerInit) {
        // Stored again, because records written inside the function may have replaced this
        // thread's position.
        m_log->SetBasicInfo(m_function, m_line, LOG_LEVEL_INFO);
        m_log->FTraceOut(0, false);
    }
    // The name came from strdup, so it must go back through free, not delete.
    free(m_function);
}

#include "TerminalOutput.h"

#include "LogInUse.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The line without the terminal's colour and cursor codes (ESC, "[", digits
// and semicolons, a letter): the log file holds the words only.
std::string withoutTerminalCodes(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\033' && i + 1 < text.size() && text[i + 1] == '[') {
            size_t end = i + 2;
            while (end < text.size() && (isDigit(text[end]) || text[end] == ';'))
                ++end;
            if (end < text.size() && isLetter(text[end])) {
                i = end;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

// The level a line says it has: the cloud SDK's "NAME|LEVEL|..." or the
// runtime's "[ver:...] level ..."; empty for a line that says none.
std::string levelOf(const std::string& line) {
    static const char* const cloudLevels[] = {"FATAL", "ERROR", "WARNF", "INFOF", "DEBUG"};
    const size_t bar = line.find('|');
    if (bar != std::string::npos) {
        const size_t next = line.find('|', bar + 1);
        if (next != std::string::npos) {
            const std::string word = line.substr(bar + 1, next - bar - 1);
            for (const char* level : cloudLevels)
                if (word == level)
                    return word;
        }
    }
    static const char* const runtimeLevels[] = {"fatal", "error", "warn", "info", "trace", "debug"};
    for (size_t at = line.find("[ver:"); at != std::string::npos; at = line.find("[ver:", at + 1)) {
        const size_t close = line.find(']', at);
        if (close == std::string::npos)
            break;
        if (line.compare(close, 2, "] ") != 0)
            continue;
        for (const char* level : runtimeLevels) {
            const std::string word = std::string(level) + " ";
            if (line.compare(close + 2, word.size(), word) == 0)
                return level;
        }
    }
    return std::string();
}

// Each run of what `part` takes (its length at a position, 0 for none) as one "#".
template <class Part>
std::string runsMarked(const std::string& text, Part part) {
    std::string marked;
    marked.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = part(text, i);
        if (length == 0) {
            marked += text[i++];
            continue;
        }
        marked += '#';
        i += length;
    }
    return marked;
}

// The split of this process: made once, never destroyed. Its thread reads
// until the process ends; it cannot be joined, since the web engine's helper
// processes hold the pipe as their output too.
struct Split {
    int terminal = -1;  // standard error as the program found it: the share
    int output = -1;    // standard output as the program found it
    int pipeIn = -1;    // what the program writes on 1 and 2
    int pipeOut = -1;
    FILE* file = nullptr;  // null when the log file cannot be made
    std::string path;
    int held = -1;  // keeps `path` marked as this program's log
    bool fileFailed = false;  // a write to it failed and the terminal was told
    std::atomic<bool> relaying{false};
};
Split* g_split = nullptr;

void writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

// A log that cannot be written (a full disk) is said once on the terminal,
// which the program's lines still reach; the log takes them again once it can.
void writeToFile(Split* split, const std::string& line) {
    if (split->file == nullptr)
        return;
    if (std::fprintf(split->file, "%s\n", line.c_str()) >= 0 && !std::ferror(split->file))
        return;
    const int error = errno;
    std::clearerr(split->file);
    if (split->fileFailed)
        return;
    split->fileFailed = true;
    writeAll(split->terminal, "quentor: cannot write its log " + split->path + ": " + std::strerror(error) + "\n");
}

void relay(Split* split) {
    pthread_setname_np(pthread_self(), "terminal out");
    TerminalOutput::Relay lines([split](const std::string& line) { writeToFile(split, line); },
                                [split](const std::string& line) { writeAll(split->terminal, line + "\n"); });
    char buffer[8192];
    for (;;) {
        // Marked as relaying before the bytes leave the pipe: a Flush that
        // finds the pipe empty and the thread not relaying knows every byte
        // written before it is out (marked after the read, bytes just read
        // were in neither place, and a program that ended at once lost them).
        pollfd readable = {split->pipeOut, POLLIN, 0};
        if (poll(&readable, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        split->relaying = true;
        const ssize_t n = read(split->pipeOut, buffer, sizeof buffer);
        if (n > 0)
            lines.Take(buffer, size_t(n));
        split->relaying = false;
        if (n == 0 || (n < 0 && errno != EINTR))
            return;
    }
}

// Set for a program started from a split one: its log goes on in the file.
const char kOutputGoesOn[] = "QUENTOR_OUTPUT_GOES_ON";

}  // namespace

namespace TerminalOutput {

void Relay::Take(const char* data, size_t size) {
    m_pending.append(data, size);
    size_t from = 0;
    for (;;) {
        const size_t end = m_pending.find('\n', from);
        if (end != std::string::npos) {
            std::string line = withoutTerminalCodes(m_pending.substr(from, end - from));
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            pass(line);
            from = end + 1;
        } else if (m_pending.size() - from >= kLongestLine) {
            pass(withoutTerminalCodes(m_pending.substr(from, kLongestLine)));
            from += kLongestLine;
        } else {
            break;
        }
    }
    m_pending.erase(0, from);
}

void Relay::pass(const std::string& line) {
    m_log(line);
    if (Shown(line) && firstLately(MessageKey(line)))
        m_terminal(line);
}

bool Relay::firstLately(const std::string& key) {
    const auto known = m_shownAt.find(key);
    if (known != m_shownAt.end()) {
        m_shown.splice(m_shown.begin(), m_shown, known->second);
        return false;
    }
    m_shown.push_front(key);
    m_shownAt.emplace(key, m_shown.begin());
    m_shownBytes += key.size();
    while (m_shownBytes > kRememberedBytes && m_shown.size() > 1) {
        m_shownBytes -= m_shown.back().size();
        m_shownAt.erase(m_shown.back());
        m_shown.pop_back();
    }
    return true;
}

// The level of a line of the web engine's own diagnostics,
// "[pid:tid:MMDD/HHMMSS.micro:LEVEL:file.cc(N)] ..." (the fields before the
// level are numbers, and any of them may be missing); empty for another line.
std::string engineLevelOf(const std::string& line) {
    const size_t close = line.find("] ");
    if (line.empty() || line[0] != '[' || close == std::string::npos)
        return std::string();
    const std::string inside = line.substr(1, close - 1);
    const size_t sourceAt = inside.rfind(':');
    if (sourceAt == std::string::npos || inside.back() != ')' || inside.find('(', sourceAt) == std::string::npos)
        return std::string();
    const size_t levelAt = inside.rfind(':', sourceAt - 1);
    const size_t levelStart = levelAt == std::string::npos ? 0 : levelAt + 1;
    for (size_t i = 0; i < levelStart; ++i)
        if (!isDigit(inside[i]) && inside[i] != ':' && inside[i] != '/' && inside[i] != '.')
            return std::string();
    const std::string level = inside.substr(levelStart, sourceAt - levelStart);
    for (const char* known : {"FATAL", "ERROR", "WARNING", "INFO"})
        if (level == known)
            return level;
    return level.rfind("VERBOSE", 0) == 0 ? level : std::string();
}

bool Shown(const std::string& line) {
    if (line.rfind("quentor: ", 0) == 0)
        return true;
    // The web engine's diagnostics tell of its inner workings (its disk
    // cache after an abrupt end, a fallback of its graphics, the session
    // bus), which a user cannot act on; the log keeps them all, the
    // terminal only the fatal ones, after which the engine ends.
    const std::string engineLevel = engineLevelOf(line);
    if (!engineLevel.empty())
        return engineLevel == "FATAL";
    const std::string level = levelOf(line);
    if (!level.empty())
        return level == "FATAL" || level == "ERROR" || level == "WARNF" || level == "fatal" || level == "error" ||
               level == "warn";
    std::string lower(line);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    for (const char* word : {"warn", "error", "fail", "critical", "fatal"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

std::string MessageKey(const std::string& line) {
    const std::string text = line.rfind("Infra|", 0) == 0 ? line.substr(6) : line;
    const std::string hexMarked = runsMarked(text, [](const std::string& t, size_t i) -> size_t {
        if (t[i] != '0' || i + 2 >= t.size() || (t[i + 1] != 'x' && t[i + 1] != 'X') || !isHexDigit(t[i + 2]))
            return 0;
        size_t end = i + 2;
        while (end < t.size() && isHexDigit(t[end]))
            ++end;
        return end - i;
    });
    return runsMarked(hexMarked, [](const std::string& t, size_t i) -> size_t {
        size_t end = i;
        while (end < t.size() && isDigit(t[end]))
            ++end;
        return end - i;
    });
}

void OpenClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one: the lower ones are open.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != fd && opened >= 0)
            close(opened);
    }
}

bool SplitOutput(const std::string& file) {
    if (g_split != nullptr)
        return true;
    // A program started again by one that split its output writes on in
    // the same file. Both append: the one that started it may still write
    // its last lines there meanwhile.
    const bool goesOn = std::getenv(kOutputGoesOn) != nullptr;
    unsetenv(kOutputGoesOn);
    // A log another running program writes stays where it is: this one
    // writes on in it.
    if (!goesOn && !LogInUse::ByAnother(file))
        std::rename(file.c_str(), (file + ".1").c_str());
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    // Marked from the moment it exists, for as long as the program runs:
    // another start must never see this log unmarked and move it away.
    const int held = LogInUse::Hold(file);
    FILE* log = std::fopen(file.c_str(), "ae");
    if (log != nullptr) {
        // Each line out as it ends: a signal that ends the program must not
        // take lines already taken from the pipe with it.
        std::setvbuf(log, nullptr, _IOLBF, 0);
    }
    auto* split = new Split;
    split->path = file;
    split->held = held;
    // Close-on-exec from the start: a program another thread starts
    // meanwhile must not keep the terminal open.
    split->terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    split->output = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    split->pipeIn = ends[1];
    split->pipeOut = ends[0];
    split->file = log;
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(split->pipeIn, STDOUT_FILENO);
    dup2(split->pipeIn, STDERR_FILENO);
    g_split = split;
    std::thread(relay, split).detach();
    return true;
}

bool StartWithOriginalOutput(const std::string& program) {
    Flush();
    // The new program gets standard output and error as this one found them
    // through its own file actions: this process keeps writing into its
    // split meanwhile, so none of its threads' lines reaches them unfiltered.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::vector<std::string> environment;
    if (g_split != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, g_split->output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, g_split->terminal, STDERR_FILENO);
        environment.push_back(std::string(kOutputGoesOn) + "=1");
    }
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::strncmp(*variable, kOutputGoesOn, sizeof kOutputGoesOn - 1) != 0 ||
            (*variable)[sizeof kOutputGoesOn - 1] != '=')
            environment.push_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // A session of its own, as a detached start gives it: the program that
    // started it is about to end.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), &actions, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0;
}

void Flush() {
    if (g_split == nullptr)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    // Half a second at most: a helper process may keep writing.
    for (int i = 0; i < 50; ++i) {
        int unread = 0;
        if (ioctl(g_split->pipeOut, FIONREAD, &unread) != 0 || (unread == 0 && !g_split->relaying))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void LastWords(const std::string& line) {
    if (g_split == nullptr) {
        writeAll(STDERR_FILENO, line + "\n");
        return;
    }
    if (g_split->file != nullptr) {
        std::fprintf(g_split->file, "%s\n", line.c_str());
        std::fflush(g_split->file);
    }
    writeAll(g_split->terminal, line + "\n");
}

}  // namespace TerminalOutput

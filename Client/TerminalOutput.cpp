#include "TerminalOutput.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <pthread.h>
#include <regex>
#include <set>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

const std::regex& colourCode() {
    static const std::regex code("\033\\[[0-9;]*[A-Za-z]");
    return code;
}

// The split of this process: made once, never destroyed. Its thread reads
// until the process ends; it cannot be joined, since the web engine's helper
// processes hold the pipe as their output too.
struct Split {
    int terminal = -1;  // the terminal as the program found it
    int pipeIn = -1;    // what the program writes on 1 and 2
    int pipeOut = -1;
    FILE* file = nullptr;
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

// A line that never ends is passed on in pieces of this size.
constexpr size_t kLongestLine = 65536;

void relay(Split* split) {
    pthread_setname_np(pthread_self(), "terminal out");
    std::set<std::string> told;
    std::string pending;
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(split->pipeOut, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        split->relaying = true;
        pending.append(buffer, size_t(n));
        size_t from = 0;
        for (;;) {
            size_t end = pending.find('\n', from);
            if (end == std::string::npos && pending.size() - from >= kLongestLine)
                end = from + kLongestLine - 1;
            if (end == std::string::npos)
                break;
            std::string line = std::regex_replace(pending.substr(from, end - from), colourCode(), "");
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            from = end + 1;
            std::fprintf(split->file, "%s\n", line.c_str());
            if (TerminalOutput::Shown(line) && told.insert(TerminalOutput::MessageKey(line)).second)
                writeAll(split->terminal, line + "\n");
        }
        pending.erase(0, from);
        std::fflush(split->file);
        split->relaying = false;
    }
}

void closeOnExec(int fd) { fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC); }

}  // namespace

namespace TerminalOutput {

bool Shown(const std::string& line) {
    if (line.rfind("quentor: ", 0) == 0)
        return true;
    static const std::regex cloudLevel("^[^|]*\\|(FATAL|ERROR|WARNF|INFOF|DEBUG)\\|");
    static const std::regex runtimeLevel("\\[ver:[^\\]]*\\] (fatal|error|warn|info|trace|debug) ");
    static const std::regex alarming("warn|error|fail|critical|fatal", std::regex::icase);
    std::smatch level;
    if (std::regex_search(line, level, cloudLevel))
        return level[1] == "FATAL" || level[1] == "ERROR" || level[1] == "WARNF";
    if (std::regex_search(line, level, runtimeLevel))
        return level[1] == "fatal" || level[1] == "error" || level[1] == "warn";
    return std::regex_search(line, alarming);
}

std::string MessageKey(const std::string& line) {
    static const std::regex hex("0[xX][0-9a-fA-F]+");
    static const std::regex digits("[0-9]+");
    const std::string text = line.rfind("Infra|", 0) == 0 ? line.substr(6) : line;
    return std::regex_replace(std::regex_replace(text, hex, "#"), digits, "#");
}

bool SplitWhenOnTerminal(const std::string& file) {
    if (g_split != nullptr)
        return true;
    const int terminalFd = isatty(STDERR_FILENO) ? STDERR_FILENO : isatty(STDOUT_FILENO) ? STDOUT_FILENO : -1;
    if (terminalFd < 0)
        return false;
    std::rename(file.c_str(), (file + ".1").c_str());
    FILE* log = std::fopen(file.c_str(), "we");
    int ends[2];
    if (log == nullptr || pipe2(ends, O_CLOEXEC) != 0) {
        if (log != nullptr)
            std::fclose(log);
        return false;
    }
    auto* split = new Split;
    split->terminal = dup(terminalFd);
    closeOnExec(split->terminal);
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

bool WithTerminal(const std::function<bool()>& start) {
    if (g_split == nullptr)
        return start();
    Flush();
    dup2(g_split->terminal, STDOUT_FILENO);
    dup2(g_split->terminal, STDERR_FILENO);
    const bool started = start();
    dup2(g_split->pipeIn, STDOUT_FILENO);
    dup2(g_split->pipeIn, STDERR_FILENO);
    return started;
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

}  // namespace TerminalOutput

/*
 * Gives the cloud tests their surroundings: certificates, python child processes, a private
 * network namespace, request logs and temporary folders. Paths hang on two environment variables,
 * with the working directory as fallback. testPki() builds the certificate folder through
 * runCommand(), and PythonStandIn starts a script and waits for the port it reports. Children
 * spawned by the work given to OwnNetNamespace::run() inherit its namespace. The list of temporary
 * folders is shared between threads under a mutex.
 */
#include "CloudStandIn.h"

#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <json/json.h>

extern char** environ;

namespace cloudtest {

std::string sourceDir() {
    const char* dir = std::getenv("STROVIN_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

std::string binaryDir() {
    const char* dir = std::getenv("STROVIN_BINARY_DIR");
    return dir != nullptr ? dir : ".";
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The status is the raw value of pclose, not the bare exit code: 0 means a normal exit with 0,
// while exit code 1 arrives as 256 on Linux. It is -1 when the pipe could not be opened.
std::string runCommand(const std::string& command, int* status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        if (status != nullptr)
            *status = -1;
        return output;
    }
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0)
        output.append(chunk, got);
    const int result = pclose(pipe);
    if (status != nullptr)
        *status = result;
    return output;
}

const TestPki& testPki() {
    static TestPki pki;
    static std::once_flag once;
    // The lambda returns normally on failure too, so a failed attempt is not repeated: later calls
    // in this process get the same error.
    std::call_once(once, [] {
        // Made once per build: into a private folder first, then moved into
        // place in one step, so parallel tests never see half a set.
        const std::string dir = binaryDir() + "/cloud-test-pki";
        pki.dir = dir;
        struct stat info {};
        // The folder appears under its final name by a single rename, so one file found in it
        // stands for the whole set.
        if (stat((dir + "/other.pem").c_str(), &info) == 0)
            return;
        const std::string staging = dir + ".staging." + std::to_string(getpid());
        int status = 0;
        const std::string output = runCommand("sh '" + sourceDir() + "/tests/support/cloud/make_test_pki.sh' '" +
                                                  staging + "' 2>&1",
                                              &status);
        if (status != 0) {
            pki.error = "openssl could not make the test certificates: " + output;
            return;
        }
        // Renaming onto a folder that already has files in it fails, so the process that comes
        // second drops its own copy. The check below then serves both outcomes.
        if (rename(staging.c_str(), dir.c_str()) != 0)
            runCommand("rm -rf '" + staging + "'");  // another test was first
        if (stat((dir + "/other.pem").c_str(), &info) != 0)
            pki.error = "the test certificates are missing in " + dir;
    });
    return pki;
}

PythonStandIn::PythonStandIn(const std::string& script, const std::vector<std::string>& args) {
    int out[2], in[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        m_error = "pipe failed";
        return;
    }
    // The stand-in reads its standard input until the end: when this process
    // ends in any way, the write end closes and the stand-in exits.
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        m_error = "pipe failed";
        return;
    }
    // Stored before anything else can fail, so the destructor closes this end on the later error
    // paths as well.
    m_lifeline = in[1];
    std::vector<std::string> words{"/usr/bin/python3", sourceDir() + "/tests/support/cloud/" + script};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, which must not change or go away before the
    // spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its copy of the write end: otherwise read() below would not report
    // the end of the pipe when the child dies early.
    close(out[1]);
    close(in[0]);
    if (failed != 0) {
        close(out[0]);
        m_error = "python3 could not be started: " + std::string(std::strerror(failed));
        return;
    }
    m_pid = pid;
    // The stand-in writes "ready <port>" once it listens (generous bound: the
    // suite runs in parallel under load).
    std::string line;
    pollfd wait{out[0], POLLIN, 0};
    // The 30 s apply to each wait, not to the whole loop. A partial line is kept and extended
    // until its newline arrives.
    while (line.find('\n') == std::string::npos && poll(&wait, 1, 30000) > 0) {
        char chunk[256];
        const ssize_t got = read(out[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        line.append(chunk, static_cast<size_t>(got));
    }
    close(out[0]);
    // "ready 443" sets the port to 443. Text that does not match, or a port of 0 or less, leaves
    // m_port at 0, which keeps ready() false.
    if (std::sscanf(line.c_str(), "ready %d", &m_port) != 1 || m_port <= 0) {
        m_port = 0;
        m_error = "the stand-in " + script + " did not come up: " + line;
    }
}

PythonStandIn::~PythonStandIn() {
    // Closing the pipe and sending SIGTERM both ask the child to end; waitpid then blocks until it
    // has, so no zombie remains and its port is no longer held by it.
    if (m_lifeline >= 0)
        close(m_lifeline);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}

std::string LoggedRequest::header(const std::string& name) const {
    std::istringstream lines(head);
    std::string line;
    // The colon belongs to the compared prefix, so "Content" does not match "Content-Type: a". For
    // "Host" the first 5 characters of "HOST: a" become "host:" and match; the caller gets the
    // line in its original case, without the carriage return.
    std::string lowerName = name + ":";
    for (char& c : lowerName)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string lower = line.substr(0, lowerName.size());
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == lowerName)
            return line;
    }
    return "";
}

std::vector<LoggedRequest> readRequestLog(const std::string& path) {
    std::vector<LoggedRequest> requests;
    std::istringstream lines(readText(path));
    std::string line;
    while (std::getline(lines, line)) {
        Json::Value entry;
        std::istringstream text(line);
        // A line that is not complete JSON, such as one still being written, is skipped. A log
        // that cannot be opened reads as empty text and gives no requests.
        if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &entry, nullptr))
            continue;
        LoggedRequest request;
        request.method = entry["method"].asString();
        request.path = entry["path"].asString();
        request.head = entry["head"].asString();
        request.body = entry["body"].asString();
        request.wsse = entry.get("wsse", "").asString();
        request.status = entry["status"].asInt();
        request.at = entry.get("at", 0).asDouble();
        requests.push_back(request);
    }
    return requests;
}

bool OwnNetNamespace::run(const std::function<void()>& work) {
    bool entered = false;
    // unshare() moves just the calling thread, so a worker enters the namespace and the caller's
    // thread stays where it was. The join below keeps the captured references valid.
    std::thread worker([&] {
        if (unshare(CLONE_NEWNET) != 0) {
            m_notPermitted = errno == EPERM;
            m_error = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
            return;
        }
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq request{};
        std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
        // A new namespace starts with its loopback down. The flags are read first so that IFF_UP
        // is added to those already set.
        const bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0 &&
                        (request.ifr_flags |= IFF_UP, ioctl(fd, SIOCSIFFLAGS, &request) == 0);
        if (fd >= 0)
            close(fd);
        if (!up) {
            m_error = "the loopback of the new namespace could not be brought up";
            return;
        }
        // Set before the work runs: the result tells whether the namespace was ready, not whether
        // the work succeeded.
        entered = true;
        work();
    });
    worker.join();
    return entered;
}

namespace {

std::mutex madeTempDirsLock;
std::vector<std::string> madeTempDirs;

}  // namespace

std::string makeTempDir(const std::string& tag) {
    std::string pattern = binaryDir() + "/cloudtest-" + tag + "-XXXXXX";
    // mkdtemp writes the chosen name over the X characters in place, so pattern holds the real
    // path afterwards. Callers get an empty string on failure.
    if (mkdtemp(&pattern[0]) == nullptr)
        return std::string();
    // Absolute, so that it can stand in an XDG variable (relative ones are ignored).
    char absolute[PATH_MAX];
    std::string dir = realpath(pattern.c_str(), absolute) != nullptr ? std::string(absolute) : pattern;
    std::lock_guard<std::mutex> hold(madeTempDirsLock);
    madeTempDirs.push_back(dir);
    return dir;
}

std::vector<std::string> takeMadeTempDirs() {
    std::lock_guard<std::mutex> hold(madeTempDirsLock);
    // The result is move-constructed while the lock is still held, which leaves the shared list
    // empty for folders made later.
    return std::move(madeTempDirs);
}

}  // namespace cloudtest

/*
 * Gives reactor tests their surroundings and ties the clean-up to object lifetime: PoolGuard stops
 * the pool and Child ends its process on destruction. waitFor is the common base for waiting:
 * Child::wait polls through it, run wraps a Child with a one-minute bound, and Certificates makes
 * its files through run. Failures show up as return values or an ok flag, which the test has to
 * check.
 */
#pragma once
// Helpers shared by the reactor tests: a started pool for the test's life,
// polling waits with generous bounds, child processes ended by their own id,
// loopback ports and test-time certificates.

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DudEzevorovu/NetThread.h"
#include "FreePort.h"

extern char** environ;

namespace reactortest {

struct PoolGuard {
    explicit PoolGuard(int threads = 4, bool aio = false) { ok = CreateThreadPool(threads, aio ? 1 : 0) == 0; }
    // Runs whether or not the pool started, so a test may return early when ok is false.
    ~PoolGuard() { DestroyThreadPool(); }
    bool ok;
};

// Calls done repeatedly, so it must bear repetition. The check after the loop gives even a
// time-out of 0 one try and catches a condition met during the last sleep.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// A loopback TCP port that was free a moment ago.
inline unsigned short freePort(int type = SOCK_STREAM) { return TestPorts::FreePort(type); }

// Runs a program without a shell; output goes to logPath (or /dev/null).
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& logPath = "/dev/null", bool stdinPipe = false) {
        std::vector<char*> args;
        // The pointers lead into argv's strings, which outlive the spawn call below.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        int in[2] = {-1, -1};
        if (stdinPipe && pipe(in) == 0) {
            posix_spawn_file_actions_adddup2(&fa, in[0], 0);
            // If the child kept its copy of the write end, it would not see end of input when
            // closeInput closes ours.
            posix_spawn_file_actions_addclose(&fa, in[1]);
        } else {
            posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        }
        posix_spawn_file_actions_addopen(&fa, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Must follow the open of descriptor 1: stderr then shares that open file and its offset,
        // so the two outputs do not overwrite each other.
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        if (posix_spawnp(&m_pid, args[0], &fa, nullptr, args.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        if (in[0] >= 0) close(in[0]);
        // Stays -1 without a pipe, which turns write and closeInput into no-ops.
        m_stdin = in[1];
    }
    ~Child() { stop(); }
    void write(const std::string& text) {
        if (m_stdin >= 0) (void)::write(m_stdin, text.data(), text.size());
    }
    void closeInput() {
        if (m_stdin >= 0) close(m_stdin);
        m_stdin = -1;
    }
    // Exit status after the child ends by itself (-1 on time-out).
    int wait(int timeoutMs) {
        int status = 0;
        // After a failed spawn m_pid is -1, so this polls until the time-out. On time-out the
        // child keeps running until stop.
        if (!waitFor([&] { return m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeoutMs)) return -1;
        // The child is reaped and its id may be reused, so stop must not signal it. A child ended
        // by a signal also gives -1.
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The child has to end on SIGTERM, because this waitpid has no time limit. A second call does
    // nothing.
    void stop() {
        closeInput();
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    // True until wait or stop has reaped the child; a child that exited by itself still counts
    // until then.
    bool running() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
};

inline int run(const std::vector<std::string>& argv, const std::string& log = "/dev/null") {
    Child c(argv, log);
    // On time-out the result is -1 and the destructor ends the program.
    return c.wait(60000);
}

inline bool tcpReady(unsigned short port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Makes a real connection, which the server may accept and then see closed.
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// Whether some socket is bound to the UDP port (read from the kernel's table).
inline bool udpBound(unsigned short port) {
    FILE* f = fopen("/proc/net/udp", "r");
    if (!f) return false;
    char line[512];
    char want[8];
    // The table shows ports as four upper-case hex digits: 5060 becomes ":13C4 ". The trailing
    // space ends the match at the field's end.
    snprintf(want, sizeof want, ":%04X ", port);
    bool found = false;
    while (!found && fgets(line, sizeof line, f)) {
        char* local = strchr(line, ':');  // skip the slot number
        // The match must be at the first colon after the slot number, which belongs to the local
        // address; a remote port with the same number does not count.
        if (local && strstr(local + 1, want) == strchr(local + 1, ':')) found = true;
    }
    fclose(f);
    return found;
}

inline std::string scratchDir(const std::string& name) {
    const char* bin = std::getenv("STROVIN_BINARY_DIR");
    // The process id keeps test programs running in parallel apart. The same name in one process
    // gives the same directory again.
    std::string dir = std::string(bin ? bin : "/tmp") + "/reactor-test-" + name + "-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0755);
    return dir;
}

// A CA, a server certificate for 127.0.0.1 / localhost and a client certificate,
// all signed by the CA, plus an unrelated self-signed certificate; made with openssl.
struct Certificates {
    std::string dir, ca, caKey, server, serverKey, client, clientKey, other, otherKey, wrongName, wrongNameKey;
    bool ok = false;
    explicit Certificates(const std::string& d) : dir(d) {
        ca = dir + "/ca.pem";
        caKey = dir + "/ca.key";
        server = dir + "/server.pem";
        serverKey = dir + "/server.key";
        client = dir + "/client.pem";
        clientKey = dir + "/client.key";
        other = dir + "/other.pem";
        otherKey = dir + "/other.key";
        wrongName = dir + "/wrongname.pem";
        wrongNameKey = dir + "/wrongname.key";
        // The CA must come first, as signedLeaf signs with its files; the chain stops at the first
        // failure. wrongName is signed by the same CA as server and names another host, so a test
        // can single out the host name check.
        ok = selfSigned(ca, caKey, "/C=XX/O=Test/CN=Test CA") && selfSigned(other, otherKey, "/C=XX/CN=Other CA") &&
             signedLeaf(server, serverKey, "/CN=localhost", "subjectAltName=IP:127.0.0.1,DNS:localhost") &&
             signedLeaf(client, clientKey, "/CN=client", "extendedKeyUsage=clientAuth") &&
             signedLeaf(wrongName, wrongNameKey, "/CN=elsewhere", "subjectAltName=DNS:elsewhere.invalid");
    }
    bool selfSigned(const std::string& cert, const std::string& key, const std::string& subj) {
        // -nodes leaves the key unencrypted, so openssl does not stop to ask for a passphrase.
        return run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                    "-subj", subj, "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=keyCertSign,cRLSign,digitalSignature"}) == 0;
    }
    bool signedLeaf(const std::string& cert, const std::string& key, const std::string& subj, const std::string& ext) {
        // The extensions go through a file because they are given at the signing step, with
        // -extfile, and not in the request.
        std::string csr = cert + ".csr", extFile = cert + ".ext";
        FILE* f = fopen(extFile.c_str(), "w");
        if (!f) return false;
        fprintf(f, "%s\n", ext.c_str());
        fclose(f);
        return run({"openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr, "-subj", subj}) == 0 &&
               run({"openssl", "x509", "-req", "-in", csr, "-CA", ca, "-CAkey", caKey, "-CAcreateserial", "-out", cert, "-days", "2",
                    "-extfile", extFile}) == 0;
    }
};

}  // namespace reactortest

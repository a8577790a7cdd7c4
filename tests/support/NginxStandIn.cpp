#include "NginxStandIn.h"
#include "FreePort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// nginx cannot listen on port 0: a free port is chosen for it (and tried
// again when another process wins it).
int freePort() { return TestPorts::FreePort(); }

bool hasContent(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

}  // namespace

NginxStandIn::NginxStandIn(const std::string& root, const std::string& cert, const std::string& key,
                           const std::string& workDir)
    : NginxStandIn(root, cert, key, workDir, false, std::string()) {}

NginxStandIn::NginxStandIn(const std::string& root, const std::string& cert, const std::string& key,
                           const std::string& workDir, bool plainHttp, const std::string& serverDirectives)
    : m_root(root), m_cert(cert), m_key(key), m_workDir(workDir), m_plainHttp(plainHttp),
      m_directives(serverDirectives) {
    for (int attempt = 0; attempt < 5 && m_port == 0; ++attempt)
        startOn(freePort(), plainHttp ? freePort() : 0);
}

NginxStandIn::~NginxStandIn() { stop(); }

void NginxStandIn::stop() {
    if (m_pid <= 0)
        return;
    // Without a master process nginx checks for a signal only between its
    // waits for events, so one that lands just before a wait is not seen
    // until an event comes (a test hung ten minutes on it): ask again until
    // it has gone, and kill it if it is still there after ten seconds.
    bool reaped = false;
    for (int i = 0; i < 200 && !reaped; ++i) {
        kill(m_pid, SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(i == 0 ? 5 : 50));
        reaped = waitpid(m_pid, nullptr, WNOHANG) != 0;
    }
    if (!reaped) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
}

bool NginxStandIn::startOn(int port, int httpPort) {
    if (port <= 0 || (m_plainHttp && (httpPort <= 0 || httpPort == port))) {
        m_error = "no free port";
        return false;
    }
    const std::string conf = m_workDir + "/nginx.conf", pidFile = m_workDir + "/nginx.pid";
    ::unlink(pidFile.c_str());
    std::ofstream(conf) << "daemon off;\nmaster_process off;\npid " << pidFile << ";\n"
                        << "error_log " << m_workDir << "/error.log;\nevents {}\nhttp {\n"
                        << "  log_format strovin '$request_method $request_uri $http_range';\n"
                        << "  access_log " << m_workDir << "/access.log strovin;\n"
                        << "  client_body_temp_path " << m_workDir << "/body;\n"
                        << "  proxy_temp_path " << m_workDir << "/proxy;\n"
                        << "  fastcgi_temp_path " << m_workDir << "/fastcgi;\n"
                        << "  uwsgi_temp_path " << m_workDir << "/uwsgi;\n"
                        << "  scgi_temp_path " << m_workDir << "/scgi;\n"
                        << "  server {\n    listen 127.0.0.1:" << port << " ssl;\n"
                        << (httpPort > 0 ? "    listen 127.0.0.1:" + std::to_string(httpPort) + ";\n" : "")
                        << m_directives << "\n"
                        << "    ssl_certificate " << m_cert << ";\n    ssl_certificate_key " << m_key << ";\n"
                        << "    root " << m_root << ";\n  }\n}\n";
    std::vector<std::string> words{"/usr/sbin/nginx", "-p", m_workDir, "-c", conf, "-e", m_workDir + "/error.log"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        m_error = "nginx could not be started (nginx-light, tools/install-deps)";
        return false;
    }
    m_pid = pid;
    // nginx writes its pid file only once every listening socket is bound: a
    // port that merely accepts may belong to another process while nginx is
    // still retrying it before it gives up. Generous bound: the suite runs in
    // parallel under load.
    for (int i = 0; i < 300; ++i) {
        if (hasContent(pidFile)) {
            m_port = port;
            m_httpPort = httpPort;
            return true;
        }
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    stop();
    std::ifstream log(m_workDir + "/error.log");
    std::stringstream text;
    text << log.rdbuf();
    m_error = "nginx did not come up: " + text.str();
    return false;
}

std::string NginxStandIn::accessLog() const {
    std::ifstream log(m_workDir + "/access.log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
}

std::string NginxStandIn::accessLogWith(const std::string& text) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string log = accessLog();
    while (log.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        log = accessLog();
    }
    return log;
}

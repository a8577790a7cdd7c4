// nginx as an HTTPS file server for a test: serves a folder on 127.0.0.1
// under a certificate the test names, with an access log the test can read
// (one line a request: method, path, then the Range header or "-").
// Optionally also on a plain HTTP port, with extra server directives.
#pragma once

#include <string>

class NginxStandIn {
public:
    // `root` is served; `workDir` takes the configuration and logs.
    NginxStandIn(const std::string& root, const std::string& cert, const std::string& key, const std::string& workDir);
    // Also listens for plain HTTP (httpPort()); `serverDirectives` are added
    // to the server block (locations, rate limits).
    NginxStandIn(const std::string& root, const std::string& cert, const std::string& key, const std::string& workDir,
                 bool plainHttp, const std::string& serverDirectives);
    ~NginxStandIn();
    NginxStandIn(const NginxStandIn&) = delete;
    NginxStandIn& operator=(const NginxStandIn&) = delete;

    bool ready() const { return m_port > 0; }
    int port() const { return m_port; }
    int httpPort() const { return m_httpPort; }
    const std::string& error() const { return m_error; }
    // The request paths logged so far, one a line.
    std::string accessLog() const;
    // nginx logs a request after it has sent the reply, so a client may be
    // done before the line is there: the log once it holds `text` (at most
    // ten seconds).
    std::string accessLogWith(const std::string& text) const;

private:
    bool startOn(int port, int httpPort);
    void stop();

    std::string m_root, m_cert, m_key, m_workDir, m_error;
    int m_pid = -1;
    int m_port = 0;
    int m_httpPort = 0;
    bool m_plainHttp = false;
    std::string m_directives;
};

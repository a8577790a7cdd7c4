// The statistics server stand-in (statistics_standin.py) over HTTPS on
// 127.0.0.1 under the test root, with scripted answers, for tests of the
// statistics reporter's users; the reporter's secret, mask and trusted root
// are set to match while it runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CloudStandIn.h"

namespace cloudtest {

class StatisticsStandIn {
public:
    // `answersJson`: {"<path>": [{"status": 200, "body": "..."}, ...], ...}.
    bool start(const std::string& answersJson);
    ~StatisticsStandIn();

    int port() const { return m_peer ? m_peer->port() : 0; }
    const std::string& error() const { return m_error; }
    std::vector<LoggedRequest> requests() const { return readRequestLog(m_log); }
    // The body of an accepted request with `data`.
    static std::string accepted(const std::string& data);

private:
    std::unique_ptr<PythonStandIn> m_peer;
    std::string m_log;
    std::string m_error;
};

}  // namespace cloudtest

// The cloud REST stand-in (cloud_rest_standin.py) on https://127.0.0.1:443
// under the test root, for tests of the REST client's users. Port 443 needs a
// network namespace of the test's own: run the test body in
// CLOUD_IN_OWN_NAMESPACE (CloudStandIn.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CloudStandIn.h"

namespace cloudtest {

class CloudRestStandIn {
public:
    static const char kUser[];
    static const char kKey[];  // the signing key (the REST password)

    // Starts the stand-in, with a reply script (JSON text; empty for none),
    // and makes the REST client trust the test root. False with error() set.
    bool start(const std::string& scriptJson = std::string());
    ~CloudRestStandIn();

    const std::string& error() const { return m_error; }
    std::vector<LoggedRequest> requests() const { return readRequestLog(m_log); }

private:
    std::unique_ptr<PythonStandIn> m_peer;
    std::string m_log;
    std::string m_error;
};

}  // namespace cloudtest

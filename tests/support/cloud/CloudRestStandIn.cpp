/*
 * Brings up a local HTTPS peer for the REST client. start() needs the certificates first, then a
 * folder for script and log, then the child process, and hands over ca.pem once the child is
 * ready. The root setting is not tied to this object, and the destructor calls it even after a
 * failed start.
 */
#include "CloudRestStandIn.h"

#include <fstream>

#include "TrelviClient/TrelviClientSdk.h"

namespace cloudtest {

const char CloudRestStandIn::kUser[] = "user@cloud.test";
const char CloudRestStandIn::kKey[] = "5f4dcc3b5aa765d61d8327deb882cf99";

bool CloudRestStandIn::start(const std::string& scriptJson) {
    const TestPki& pki = testPki();
    if (!pki.error.empty()) {
        m_error = pki.error;
        return false;
    }
    const std::string dir = makeTempDir("cloudrest-standin");
    m_log = dir + "/requests.jsonl";
    std::vector<std::string> args{"--listen", "127.0.0.1:443:" + pki.path("server.pem") + ":" + pki.path("server.key"),
                                  "--secret", kKey, "--user", kUser, "--server-date", "2030-01-02T03:04:05Z",
                                  "--log", m_log};
    if (!scriptJson.empty()) {
        const std::string script = dir + "/script.json";
        // The temporary stream is destroyed at the end of this statement, so the script is flushed
        // and closed before the child that reads it starts.
        std::ofstream(script) << scriptJson;
        args.push_back("--script");
        args.push_back(script);
    }
    m_peer.reset(new PythonStandIn("cloud_rest_standin.py", args));
    if (!m_peer->ready()) {
        m_error = m_peer->error();
        return false;
    }
    Velkor::KQSDK::TrelviClientApi::trelvi_client_set_trusted_roots(readText(pki.path("ca.pem")).c_str());
    return true;
}

CloudRestStandIn::~CloudRestStandIn() {
    Velkor::KQSDK::TrelviClientApi::trelvi_client_set_trusted_roots(nullptr);
}

}  // namespace cloudtest

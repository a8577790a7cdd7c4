/*
 * Runs a local statistics server and points the reporting code at its certificate root, secret and
 * mask. The same constants go to the child and to the reporter, so both sides agree. The settings
 * are static and outlive the object unless the destructor resets them, so two of these objects
 * should not overlap in one process.
 */
#include "StatisticsStandIn.h"

#include <fstream>

#include "KQReport/LibcurlEx.h"
#include "KQReport/Reporter.h"

namespace cloudtest {

namespace {
const char kSecret[] = "0fabf4db4fc9e28984e52b5d08b5f9df";
const unsigned kMask = 0x5A3C96E1u;
}  // namespace

bool StatisticsStandIn::start(const std::string& answersJson) {
    const TestPki& pki = testPki();
    if (!pki.error.empty()) {
        m_error = pki.error;
        return false;
    }
    const std::string dir = makeTempDir("statistics");
    const std::string answers = dir + "/answers.json";
    m_log = dir + "/requests.jsonl";
    std::ofstream(answers) << answersJson;
    m_peer.reset(new PythonStandIn("statistics_standin.py",
                                   {"--cert", pki.path("server.pem"), "--key", pki.path("server.key"), "--secret",
                                    kSecret, "--mask", std::to_string(kMask), "--user", "u", "--password", "p",
                                    "--answers", answers, "--log", m_log}));
    if (!m_peer->ready()) {
        m_error = m_peer->error();
        return false;
    }
    // Reached only with a ready child, so a failed start leaves the reporter's settings as they
    // were.
    Velkor::KQCommon::CLibcurlEx::setTrustedRoots(readText(pki.path("ca.pem")));
    Velkor::KQCommon::CReporter::setAppSecret(kSecret);
    Velkor::KQCommon::CReporter::setIpEncodeMask(kMask);
    return true;
}

StatisticsStandIn::~StatisticsStandIn() {
    Velkor::KQCommon::CLibcurlEx::setTrustedRoots("");
    Velkor::KQCommon::CReporter::clearSettings();
}

std::string StatisticsStandIn::accepted(const std::string& data) {
    // The data is pasted in unquoted and must itself be JSON text: [] gives "data":[], while a
    // string needs its own quotes.
    return "{\"id\":1,\"code\":0,\"msg\":\"success\",\"data\":" + data + "}";
}

}  // namespace cloudtest

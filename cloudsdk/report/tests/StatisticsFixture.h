// A python3 stand-in of the statistics server over HTTPS with the test PKI
// (made by openssl), its scripted answers and its request log.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CloudStandIn.h"
#include "KQCommon/MobileLog.h"
#include "KQReport/LibcurlEx.h"
#include "KQReport/Reporter.h"

namespace reporttest {

const char kSecret[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
const unsigned kMask = 0x5A3C96E1u;
const char kUser[] = "client-7";
const char kPassword[] = "over-seas";

struct Answer {
    int status;
    std::string body;
};
// Answers by path; the n-th request to a path gets the n-th answer.
using Script = std::vector<std::pair<std::string, std::vector<Answer>>>;

class StatisticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setMobileLogLevel(2, "ReporterComponent");  // errors only
        const cloudtest::TestPki& pki = cloudtest::testPki();
        ASSERT_TRUE(pki.error.empty()) << pki.error;
        m_dir = cloudtest::makeTempDir("statistics");
        ASSERT_FALSE(m_dir.empty());
        m_log = m_dir + "/requests.jsonl";
        m_answers = m_dir + "/answers.json";
        script({});
        m_server.reset(new cloudtest::PythonStandIn(
            "statistics_standin.py", {"--cert", pki.path("server.pem"), "--key", pki.path("server.key"), "--secret",
                                      kSecret, "--mask", std::to_string(kMask), "--user", kUser, "--password",
                                      kPassword, "--answers", m_answers, "--log", m_log}));
        ASSERT_TRUE(m_server->ready()) << m_server->error();
        Velkor::KQCommon::CLibcurlEx::setTrustedRoots(cloudtest::readText(pki.path("ca.pem")));
        Velkor::KQCommon::CReporter::setAppSecret(kSecret);
        Velkor::KQCommon::CReporter::setIpEncodeMask(kMask);
    }
    void TearDown() override {
        Velkor::KQCommon::CLibcurlEx::setTrustedRoots("");
        Velkor::KQCommon::CReporter::clearSettings();
    }

    void script(const Script& answers) {
        Json::Value root(Json::objectValue);
        for (const auto& path : answers)
            for (const Answer& answer : path.second) {
                Json::Value entry;
                entry["status"] = answer.status;
                entry["body"] = answer.body;
                root[path.first].append(entry);
            }
        std::ofstream(m_answers) << Json::writeString(Json::StreamWriterBuilder(), root);
    }
    std::vector<cloudtest::LoggedRequest> requests() const { return cloudtest::readRequestLog(m_log); }
    std::vector<cloudtest::LoggedRequest> requestsTo(const std::string& path) const {
        std::vector<cloudtest::LoggedRequest> found;
        for (const auto& request : requests())
            if (request.path == path)
                found.push_back(request);
        return found;
    }
    int port() const { return m_server->port(); }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port()) + path; }

    std::string m_dir, m_log, m_answers;
    std::unique_ptr<cloudtest::PythonStandIn> m_server;
};

// The "params" object of a logged envelope.
inline Json::Value paramsOf(const cloudtest::LoggedRequest& request) {
    Json::Value root;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    reader->parse(request.body.data(), request.body.data() + request.body.size(), &root, &errors);
    return root["params"];
}

}  // namespace reporttest

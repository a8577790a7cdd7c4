// The statistics-server wire format: signatures against openssl's MD5, the
// envelope's form, the WSSE line, the answer readers and encodeIp.
#include <gtest/gtest.h>
#include <json/json.h>

#include <set>

#include "CloudStandIn.h"
#include "KQReport/P2pInfoReporter.h"
#include "KQReport/Reporter.h"

using namespace Velkor::KQCommon;

namespace {

class ReporterProbe : public CReporter {
public:
    const std::string& baseUrl() const { return m_baseUrl; }
    uint32_t timeout() const { return m_timeout; }
};

std::string opensslMd5(const std::string& text) {
    int status = -1;
    std::string out = cloudtest::runCommand("printf '%s' '" + text + "' | openssl md5 -r", &status);
    EXPECT_EQ(status, 0) << "openssl md5 failed";
    return out.substr(0, 32);
}

class SettingsScope {
public:
    SettingsScope() {
        CReporter::setAppSecret("S3cr3t");
        CReporter::setIpEncodeMask(0x5A3C96E1u);
    }
    ~SettingsScope() { CReporter::clearSettings(); }
};

TEST(ReporterSign, MatchesOpensslOverTheDocumentedText) {
    const struct {
        std::vector<std::pair<const char*, const char*>> params;
        const char* signedText;
    } cases[] = {
        {{{"did", "A"}, {"cid", "0"}}, "cid:0,did:A,time:1700000000,nonce:N0nce,appSecret:S"},
        {{}, ",time:1700000000,nonce:N0nce,appSecret:S"},
        {{{"dids", "a,b:c"}}, "dids:a,b:c,time:1700000000,nonce:N0nce,appSecret:S"},
    };
    CReporter reporter;
    for (const auto& c : cases) {
        Json::Value params(Json::objectValue);
        for (const auto& param : c.params)
            params[param.first] = param.second;
        EXPECT_EQ(reporter.createSign(params, 1700000000, "N0nce", "S"), opensslMd5(c.signedText)) << c.signedText;
    }
    Json::Value mixed(Json::objectValue);
    mixed["b"] = true;
    mixed["n"] = 5;
    EXPECT_EQ(CReporter::formatJson(mixed), "b:true,n:");
}

TEST(ReporterEnvelope, HasTheStyledFormAndFreshNonces) {
    SettingsScope settings;
    CReporter reporter;
    const std::map<std::string, std::string> params{{"did", "X"}, {"cid", "0"}};
    const std::string body = reporter.createPostBody(&params);
    EXPECT_EQ(body.rfind("{\n   \"id\" : ", 0), 0u) << body;
    EXPECT_NE(body.find("\n   \"params\" : {\n      \"cid\" : \"0\",\n      \"did\" : \"X\"\n   },\n"),
              std::string::npos)
        << body;
    EXPECT_EQ(body.back(), '\n');

    std::set<std::string> nonces;
    for (int i = 0; i < 500; ++i) {
        const std::string nonce = CReporter::createOauthNonce(32);
        ASSERT_EQ(nonce.size(), 32u);
        ASSERT_EQ(nonce.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string::npos);
        nonces.insert(nonce);
    }
    EXPECT_EQ(nonces.size(), 500u);
    EXPECT_EQ(reporter.createPostBody(nullptr), "");
}

TEST(ReporterEnvelope, RefusedWhileTheSecretIsNotSet) {
    CReporter::clearSettings();
    CReporter reporter;
    const std::map<std::string, std::string> params{{"did", "X"}};
    EXPECT_EQ(reporter.createPostBody(&params), "");
    EXPECT_EQ(CReporter::encodeIp("1.2.3.4"), "");
}

TEST(ReporterEnvelope, WsseLineAndBaseUrl) {
    ReporterProbe reporter;
    const std::string line = reporter.createWSSEHeader("user", "pw");
    const std::string prefix = "X-WSSE: UsernameToken Username=\"user\", PasswordDigest=\"";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const std::string digest = line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size());
    EXPECT_EQ(digest.size(), 28u);
    EXPECT_EQ(digest.back(), '=');

    reporter.setProtocolAttribute("h", 443, PROTOCOL_HTTPS, 3000);
    EXPECT_EQ(reporter.baseUrl(), "https://h:443");
    reporter.setProtocolAttribute("[::1]", 80, PROTOCOL_HTTP, 700);
    EXPECT_EQ(reporter.baseUrl(), "http://[::1]:80");
    EXPECT_EQ(reporter.timeout(), 700u);
}

TEST(ReporterAnswers, EnvelopeAndOverseasReadersAreLenient) {
    const struct {
        const char* text;
        bool overseas, parsed;
        int id, code;
        const char* msg;
        const char* data;
    } cases[] = {
        {"{\"id\":7,\"code\":0,\"msg\":\"success\",\"data\":{\"online\":3}}", false, true, 7, 0, "success",
         "{\"online\":3}\n"},
        {"{\"msg\":\"success\",\"data\":\"{\\\"D\\\":2}\"}", false, true, 0, 0, "success", "{\"D\":2}"},
        {"{\"msg\":\"success\"}", false, true, 0, 0, "success", ""},
        {"{\"id\":\"7\",\"code\":\"12\",\"msg\":5}", false, true, 0, 0, "", ""},
        {"/* allowed */ {\"code\":12.9,\"msg\":true,\"data\":[1]}", false, true, 0, 12, "true", ""},
        {"{\"code\":1e300,\"data\":null}", false, true, 0, 0, "", ""},
        {"[1,2]", false, true, 0, 0, "", ""},
        {"not json", false, false, -1, -1, "-", "-"},
        {"{\"Result\":2000,\"Msg\":\"success\",\"data\":{\"b\":1,\"a\":2}}", true, true, -1, 2000, "success",
         "{\"a\":2,\"b\":1}\n"},
        {"{\"Result\":\"2000\",\"Msg\":\"ok\"}", true, true, -1, 0, "ok", "-"},
    };
    for (const auto& c : cases) {
        tagResponseBody body;
        body.id = body.code = -1;
        body.msg = body.data = "-";
        const bool parsed = c.overseas ? CReporter::parseOverseasResponseBody(c.text, &body)
                                       : CReporter::parseResponseBody(c.text, &body);
        EXPECT_EQ(parsed, c.parsed) << c.text;
        EXPECT_EQ(body.id, c.id) << c.text;
        EXPECT_EQ(body.code, c.code) << c.text;
        EXPECT_EQ(body.msg, c.msg) << c.text;
        EXPECT_EQ(body.data, c.data) << c.text;
    }
    EXPECT_FALSE(CReporter::parseResponseBody("", nullptr));
}

TEST(ReporterAnswers, SingleMembersAndArrays) {
    const struct {
        const char* json;
        const char* key;
        bool found;
        const char* value;
    } members[] = {
        {"{\"a\":5}", "a", true, "5"},         {"{\"a\":\"5\"}", "a", true, "5"},
        {"{\"a\":-2147483648}", "a", true, "-2147483648"},
        {"{\"a\":5.5}", "a", false, ""},       {"{\"a\":5.0}", "a", false, ""},
        {"{\"a\":3000000000}", "a", false, ""}, {"{\"a\":true}", "a", false, ""},
        {"{\"a\":{}}", "a", false, ""},        {"{\"a\":5}", "b", false, ""},
        {"[5]", "a", false, ""},               {"{\"a\":5}", "", false, ""},
        {"{", "a", false, ""},
    };
    for (const auto& c : members) {
        std::string value = "stale";
        EXPECT_EQ(CReporter::getJsonValue(c.json, c.key, value), c.found) << c.json << " " << c.key;
        EXPECT_EQ(value, c.value) << c.json << " " << c.key;
    }
    EXPECT_EQ(CReporter::parseJsonArray("[\"A1\", 17, 2.5, null, {\"x\":1}, [2], \"\", 5000000000]"),
              (std::vector<std::string>{"A1", "17", "", "5000000000"}));
    EXPECT_TRUE(CReporter::parseJsonArray("{\"a\":1}").empty());
    EXPECT_TRUE(CReporter::parseJsonArray("[").empty());
}

TEST(ReporterAddresses, EncodeIpXorsWithTheConfiguredMask) {
    SettingsScope settings;
    const struct {
        const char* ip;
        const char* encoded;
    } cases[] = {
        {"0.0.0.0", "1513920225"},     // the mask itself
        {"1.2.3.4", "1530828261"},     // 0x01020304 ^ 0x5A3C96E1
        {"200.1.1.1", "-1841457184"},  // read as signed
        {"255.255.255.255", ""},
        {"no address", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CReporter::encodeIp(c.ip), std::string(c.encoded)) << c.ip;
}

TEST(ReporterText, SplitAndReplace) {
    EXPECT_EQ(splitString("a,,b", ","), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitString("a,b,", ","), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_TRUE(splitString("", ",").empty());
    EXPECT_TRUE(splitString("a", "").empty());
    std::string text = "aXbXX";
    EXPECT_EQ(CReporter::replaceStr(text, "X", "XY"), "aXYbXYXY");
    EXPECT_EQ(text, "aXYbXYXY");
}

}  // namespace

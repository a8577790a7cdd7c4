// The REST client against a python3 stand-in of the cloud on HTTPS port 443,
// in a network namespace of the test's own, under a test root made with
// openssl. The stand-in recomputes every signature and digest.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CloudStandIn.h"
#include "TrelviClient/TrelviApi.h"

using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

const char kUser[] = "user@cloud.test";
const char kKey[] = "5f4dcc3b5aa765d61d8327deb882cf99";
const char kServerDate[] = "2030-01-02T03:04:05Z";

void quiet(int, const char*) {}

struct CloudFixture {
    std::string log;
    std::unique_ptr<cloudtest::PythonStandIn> cloud;
    client_t* client = nullptr;

    // Must succeed before anything else is used. Failures are recorded with EXPECT and reported as
    // false, because a gtest ASSERT cannot return from a function with a result; each caller has
    // to stop on false itself.
    bool start() {
        const auto& pki = cloudtest::testPki();
        EXPECT_TRUE(pki.error.empty()) << pki.error;
        if (!pki.error.empty())
            return false;
        const std::string dir = cloudtest::makeTempDir("cloudrest");
        log = dir + "/requests.jsonl";
        cloud.reset(new cloudtest::PythonStandIn(
            "cloud_rest_standin.py",
            {"--listen", "127.0.0.1:443:" + pki.path("server.pem") + ":" + pki.path("server.key"), "--listen",
             "127.0.0.2:443:" + pki.path("other.pem") + ":" + pki.path("other.key"), "--listen",
             "127.0.0.3:443:" + pki.path("wronghost.pem") + ":" + pki.path("wronghost.key"), "--secret", kKey,
             "--user", kUser, "--server-date", kServerDate, "--log", log}));
        EXPECT_TRUE(cloud->ready()) << cloud->error();
        if (!cloud->ready())
            return false;
        // Logger, identity and trusted roots are set without naming a client, so they hold for the
        // whole process. Only the credentials below belong to this client.
        trelvi_client_set_logger(&quiet);
        trelvi_client_set_client("pc", "00:11:22:33:44:55");
        // The setter takes the PEM text itself, not a path.
        trelvi_client_set_trusted_roots(cloudtest::readText(pki.path("ca.pem")).c_str());
        client = trelvi_client_create("127.0.0.1", 443);
        trelvi_client_set_auth_base_md5(client, kUser, kKey);
        return true;
    }
    // Puts the process-wide roots and logger back, so that settings of one test do not reach the
    // next. It also runs when start() gave up early.
    ~CloudFixture() {
        trelvi_client_destroy(client);
        trelvi_client_set_trusted_roots(nullptr);
        trelvi_client_set_logger(&default_logger);
    }
    std::vector<cloudtest::LoggedRequest> requests() const { return cloudtest::readRequestLog(log); }
};

void serverConfigRetriesWithTheServerDate() {
    CloudFixture cloud;
    if (!cloud.start())
        return;
    GetServerConfigRequest* request = trelvi_api_init_GetServerConfigRequest();
    GetServerConfigResponse* response = trelvi_api_init_GetServerConfigResponse();
    // This one call makes two exchanges: the first is answered with 412, the second is signed with
    // the server's date and succeeds. The response shows only the last one.
    EXPECT_EQ(trelvi_client_request(cloud.client, request, response, 5), 0);
    EXPECT_EQ(response->http_code, 200);
    EXPECT_EQ(response->code, 1000);
    EXPECT_STREQ(response->reason.cstr, "OK");
    EXPECT_STREQ(response->date.cstr, kServerDate);
    ASSERT_EQ(response->data.servers.count, 2);
    const auto* servers = reinterpret_cast<const ServerInfo*>(response->data.servers.buffer);
    EXPECT_STREQ(servers[0].type.cstr, "p2p");
    EXPECT_STREQ(servers[0].host.cstr, "p2p.cloud.test");
    EXPECT_EQ(servers[0].port, 8800);
    EXPECT_STREQ(servers[1].type.cstr, "pss");
    EXPECT_EQ(servers[1].port, 443);
    request->destroy(request);
    response->destroy(response);

    const auto logged = cloud.requests();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].status, 412);
    EXPECT_EQ(logged[1].status, 200);
    // header() gives the whole line, name included, so an empty result means the header was not
    // sent.
    EXPECT_EQ(logged[1].header("x-zv-date"), std::string("x-zv-date: ") + kServerDate);
    // The retry is signed afresh with a new nonce; sending the first set of headers again would
    // repeat it.
    EXPECT_NE(logged[0].header("x-zv-nonce"), logged[1].header("x-zv-nonce"));
    EXPECT_EQ(logged[0].path, "/civil/api/civil.misc.GetServerConfig");
    // A text field left unset is sent as an empty string, not left out.
    EXPECT_NE(logged[0].body.find("\"type\":\t\"\""), std::string::npos) << logged[0].body;
    EXPECT_EQ(logged[0].header("Connection"), "Connection: close");
    // libcurl adds an Accept header by default, so its absence shows that the client suppresses
    // it.
    EXPECT_EQ(logged[0].header("Accept"), "");
    EXPECT_EQ(logged[0].header("Content-Type"), "Content-Type: application/json");
}

void recordUrlAndTransferStream() {
    CloudFixture cloud;
    if (!cloud.start())
        return;
    GenerateRecordUrlByIdRequest* record = trelvi_api_init_GenerateRecordUrlByIdRequest();
    GenerateRecordUrlByIdResponse* url = trelvi_api_init_GenerateRecordUrlByIdResponse();
    record->data.recordId = (int64_t{1} << 60) + 1;
    record->data.type = const_string_new("1");
    EXPECT_EQ(trelvi_client_request(cloud.client, record, url, 5), 0);
    EXPECT_EQ(url->http_code, 200);
    EXPECT_EQ(url->code, 1000);
    EXPECT_STREQ(url->data.url.cstr, "https://record.cloud.test/1152921504606846977?type=1");
    record->destroy(record);
    url->destroy(url);

    GetTransferStreamRequest* stream = trelvi_api_init_GetTransferStreamRequest();
    GetTransferStreamResponse* relay = trelvi_api_init_GetTransferStreamResponse();
    stream->data.devId = const_string_new("ABC");
    stream->data.optional = const_string_new("real/0/1");
    trelvi_client_set_auth_base_md5(cloud.client, kUser, kKey);
    EXPECT_EQ(trelvi_client_request(cloud.client, stream, relay, 60), 0);
    EXPECT_EQ(relay->http_code, 200);
    // A dms success leaves code at 0, where a civil one reports 1000. Code that handles both kinds
    // must not take 1000 as the general sign of success.
    EXPECT_EQ(relay->code, 0);
    EXPECT_STREQ(relay->data.Resource.cstr, "rtsp://relay.cloud.test:554/ABC/real/0/1?a=1&b=2");
    stream->destroy(stream);
    relay->destroy(relay);

    const auto logged = cloud.requests();
    // One entry per call: neither request needed a retry.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].body.find("\"recordId\":\t1152921504606846977,"), std::string::npos) << logged[0].body;
    EXPECT_EQ(logged[1].method, "GET");
    EXPECT_EQ(logged[1].path, "/device/ABC/transfer-stream/real/0/1");
    EXPECT_EQ(logged[1].header("Authorization"), "Authorization: WSSE profile=\"UsernameToken\"");
}

void rejectedRequestsAndRetries() {
    CloudFixture cloud;
    if (!cloud.start())
        return;
    // A wrong key: 401 and no retry for a civil request.
    trelvi_client_set_auth_base_md5(cloud.client, kUser, "wrong");
    GenerateRecordUrlByIdRequest* record = trelvi_api_init_GenerateRecordUrlByIdRequest();
    GenerateRecordUrlByIdResponse* url = trelvi_api_init_GenerateRecordUrlByIdResponse();
    // The result 0 only says that the exchange was completed. The refusal shows in http_code, so
    // callers have to check both.
    EXPECT_EQ(trelvi_client_request(cloud.client, record, url, 5), 0);
    EXPECT_EQ(url->http_code, 401);
    EXPECT_EQ(url->data.url.cstr, nullptr);
    record->destroy(record);
    url->destroy(url);
    // A single entry shows that 401, unlike 412, does not make a civil request go out again.
    ASSERT_EQ(cloud.requests().size(), 1u);

    // No credentials: the dms request goes out unsigned, is refused and is
    // sent exactly once more.
    client_t* anonymous = trelvi_client_create("127.0.0.1", 443);
    // A client of its own is needed, since cloud.client still carries the wrong key from above.
    GetTransferStreamRequest* stream = trelvi_api_init_GetTransferStreamRequest();
    GetTransferStreamResponse* relay = trelvi_api_init_GetTransferStreamResponse();
    stream->data.devId = const_string_new("ABC");
    EXPECT_EQ(trelvi_client_request(anonymous, stream, relay, 60), 0);
    EXPECT_EQ(relay->http_code, 401);
    const auto logged = cloud.requests();
    // One civil request plus two dms attempts make three. Index 0 is the civil one, so 1 and 2 are
    // the first dms attempt and its repeat.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[1].header("X-WSSE"), "");
    // With optional unset, the path ends after transfer-stream, without a trailing slash.
    EXPECT_EQ(logged[2].path, "/device/ABC/transfer-stream");
    stream->destroy(stream);
    relay->destroy(relay);
    // The fixture destroys only its own client, so this one has to go here.
    trelvi_client_destroy(anonymous);
}

void certificatesAreChecked() {
    CloudFixture cloud;
    if (!cloud.start())
        return;
    // Frees both records on each call and hands back only the result, as a failed handshake leaves
    // no reply to look at.
    auto call = [](client_t* client) {
        GetServerConfigRequest* request = trelvi_api_init_GetServerConfigRequest();
        GetServerConfigResponse* response = trelvi_api_init_GetServerConfigResponse();
        const int result = trelvi_client_request(client, request, response, 5);
        request->destroy(request);
        response->destroy(response);
        return result;
    };
    client_t* otherRoot = trelvi_client_create("127.0.0.2", 443);  // a certificate of another root
    client_t* otherHost = trelvi_client_create("127.0.0.3", 443);  // our root, another host's name
    trelvi_client_set_auth_base_md5(otherRoot, kUser, kKey);
    trelvi_client_set_auth_base_md5(otherHost, kUser, kKey);
    EXPECT_EQ(call(otherRoot), -1);
    EXPECT_EQ(call(otherHost), -1);
    // This has to follow the two calls above: without the test root, otherHost would fail for its
    // issuer and the host name would go untested. cloud.client was created while the root was
    // still set, so its failure also shows that the roots are looked up per request, not fixed at
    // creation.
    trelvi_client_set_trusted_roots(nullptr);  // the test root is not trusted by default
    EXPECT_EQ(call(cloud.client), -1);
    // An empty log means the connections failed before any request was sent, so no signed header
    // reached a peer that did not pass the check.
    EXPECT_TRUE(cloud.requests().empty());
    trelvi_client_destroy(otherRoot);
    trelvi_client_destroy(otherHost);
}

}  // namespace

TEST(CloudRestStandIn, ServerConfigRetriesWithTheServerDate) {
    CLOUD_IN_OWN_NAMESPACE(serverConfigRetriesWithTheServerDate();)
}

TEST(CloudRestStandIn, RecordUrlAndTransferStream) {
    CLOUD_IN_OWN_NAMESPACE(recordUrlAndTransferStream();)
}

TEST(CloudRestStandIn, RejectedRequestsAndRetries) {
    CLOUD_IN_OWN_NAMESPACE(rejectedRequestsAndRetries();)
}

TEST(CloudRestStandIn, CertificatesAreChecked) {
    CLOUD_IN_OWN_NAMESPACE(certificatesAreChecked();)
}

TEST(CloudRestPlainHttp, OtherPortsSpeakHttpAndUseTheProxy) {
    const std::string dir = cloudtest::makeTempDir("plainhttp");
    const std::string log = dir + "/requests.jsonl";
    cloudtest::PythonStandIn peer("upgrade_standin.py",
                                  {"--user", "u", "--password", "p", "--serial", "s", "--log", log});
    ASSERT_TRUE(peer.ready()) << peer.error();
    trelvi_client_set_logger(&quiet);
    trelvi_client_set_client("pc", "mac");
    client_t* client = trelvi_client_create("127.0.0.1", peer.port());
    // Captures client by reference, so the second call uses the client assigned after the proxy
    // was set.
    auto call = [&] {
        GetServerConfigRequest* request = trelvi_api_init_GetServerConfigRequest();
        GetServerConfigResponse* response = trelvi_api_init_GetServerConfigResponse();
        EXPECT_EQ(trelvi_client_request(client, request, response, 5), 0);
        EXPECT_EQ(response->http_code, 404);  // an error status is still a completed exchange
        EXPECT_STREQ(response->reason.cstr, "Not Found");
        // The code stays 0 because an error status brings no civil envelope.
        EXPECT_EQ(response->code, 0);
        request->destroy(request);
        response->destroy(response);
    };
    call();

    // Through a proxy the request line carries the whole URL. A proxy
    // setting without address or with port -1 changes nothing.
    trelvi_client_set_proxy("127.0.0.1", peer.port());
    trelvi_client_set_proxy(nullptr, 1);
    trelvi_client_set_proxy("10.0.0.1", -1);
    trelvi_client_destroy(client);
    client = trelvi_client_create("127.0.0.9", 8443);  // only the proxy can reach it
    call();
    // The proxy is shared by all clients, so it must be cleared before the next one is used.
    trelvi_client_clear_proxy();
    trelvi_client_destroy(client);

    // A URL that would have to be cut is not sent at all.
    client = trelvi_client_create("127.0.0.1", peer.port());
    GetTransferStreamRequest* stream = trelvi_api_init_GetTransferStreamRequest();
    GetTransferStreamResponse* relay = trelvi_api_init_GetTransferStreamResponse();
    // 1100 characters of devId go into the path and make the URL too long.
    stream->data.devId = const_string_new(std::string(1100, 'D').c_str());
    EXPECT_EQ(trelvi_client_request(client, stream, relay, 5), -1);
    stream->destroy(stream);
    relay->destroy(relay);
    trelvi_client_destroy(client);
    trelvi_client_set_logger(&default_logger);

    const auto logged = cloudtest::readRequestLog(log);
    // Two entries for three requests: the refused one never got to the peer.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].path, "/civil/api/civil.misc.GetServerConfig");
    // The target host and port appear in the request line although the connection went to the
    // proxy.
    EXPECT_EQ(logged[1].path, "http://127.0.0.9:8443/civil/api/civil.misc.GetServerConfig");
}

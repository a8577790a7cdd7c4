// The REST client against a hostile cloud on HTTPS port 443 (python3 under
// the test CA, in a network namespace of the test's own): endless and huge
// replies stop at the reply limit, silence at the time-out, redirect loops
// and downgrades fail, and a success status with a body that is not the
// civil envelope is a failure of its own.
#include <gtest/gtest.h>

#include <chrono>

#include "CloudStandIn.h"
#include "ResourceWatch.h"
#include "TrelviClient/TrelviApi.h"
#include "TrelviClient/TrelviClientSdk.h"

using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

void discardLog(int, const char*) {}

void everyReplyEndsWithItsOwnResult() {
    const auto& pki = cloudtest::testPki();
    ASSERT_TRUE(pki.error.empty()) << pki.error;
    cloudtest::PythonStandIn cloud(
        "hostile_standin.py", {"--listen", "127.0.0.1:443:" + pki.path("server.pem") + ":" + pki.path("server.key"),
                               "--log", cloudtest::makeTempDir("resthostile") + "/log.jsonl"});
    ASSERT_TRUE(cloud.ready()) << cloud.error();
    trelvi_client_set_logger(&discardLog);
    trelvi_client_set_client("pc", "00:11:22:33:44:55");
    trelvi_client_set_trusted_roots(cloudtest::readText(pki.path("ca.pem")).c_str());
    client_t* client = trelvi_client_create("127.0.0.1", 443);
    trelvi_client_set_auth_base_md5(client, "user", "key");
    const struct {
        const char* prefix;
        int timeout;
        int result;
    } cases[] = {
        {"/endless/", 8, TRELVI_REPLY_TOO_LARGE},
        {"/big/", 8, TRELVI_REPLY_TOO_LARGE},        // 64 MiB announced
        {"/bigstream/", 8, TRELVI_REPLY_TOO_LARGE},  // 64 MiB, no length
        {"/silent/", 2, -1},
        {"/loop/", 8, -1},
        {"/downgrade/", 8, -1},
        {"/junk/", 8, TRELVI_REPLY_UNREADABLE},
        {"/wrongcode/", 8, TRELVI_REPLY_UNREADABLE},
    };
    for (const auto& c : cases) {
        trelvi_client_set_uri_prefix(c.prefix);
        GenerateRecordUrlByIdRequest* request = trelvi_api_init_GenerateRecordUrlByIdRequest();
        GenerateRecordUrlByIdResponse* response = trelvi_api_init_GenerateRecordUrlByIdResponse();
        const auto start = std::chrono::steady_clock::now();
        cloudtest::ResourceWatch watch;
        EXPECT_EQ(trelvi_client_request(client, request, response, c.timeout), c.result) << c.prefix;
        watch.stop();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), c.timeout + 1.0)
            << c.prefix;
        if (cloudtest::ResourceWatch::kMeaningful) {
            EXPECT_LT(watch.peakGrowthBytes(), static_cast<long long>(TRELVI_MAX_REPLY_BYTES) + (8 << 20)) << c.prefix;
            EXPECT_LT(watch.cpuSeconds(), 1.0) << c.prefix;
        }
        EXPECT_EQ(response->data.url.cstr, nullptr) << c.prefix;
        request->destroy(request);
        response->destroy(response);
    }
    trelvi_client_destroy(client);
    trelvi_client_set_uri_prefix("/civil/api/");
    trelvi_client_set_trusted_roots(nullptr);
    trelvi_client_set_logger(&default_logger);
}

}  // namespace

TEST(CloudRestHostile, EveryReplyEndsWithItsOwnResult) {
    CLOUD_IN_OWN_NAMESPACE(everyReplyEndsWithItsOwnResult();)
}

TEST(FreeBuffer, ManySmallAppendsCopyAFewTimesInAll) {
    free_buffer_t b;
    free_buffer_init(&b);
    const std::string piece(16384, 'r');
    int grown = 0;
    for (int i = 0; i < 4096; ++i) {  // 64 MiB as libcurl hands it over
        const uint64_t before = b.capacity;
        free_buffer_append(&b, piece.data(), piece.size());
        grown += b.capacity != before;
    }
    EXPECT_EQ(b.size, 64u << 20);
    EXPECT_EQ(b.buffer[b.size], 0);
    EXPECT_LE(grown, 20);
    free_buffer_destroy(&b);
}

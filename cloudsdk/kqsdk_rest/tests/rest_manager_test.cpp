// The REST manager and adapter against the cloud stand-in: result codes of
// each failure kind, the server list, and a client that outlives an uninit
// while a request still uses it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CloudRestStandIn.h"
#include "ConsoleAtDebug.h"
#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_RestAdapter.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "TrelviClient/TrelviApi.h"

using cloudtest::CloudRestStandIn;
using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

void quiet(int, const char*) {}

KQSDK_RestApiParameter standInParameter() {
    KQSDK_RestApiParameter parameter;
    parameter.host = "127.0.0.1";
    parameter.port = 443;
    parameter.clientType = "pc";
    parameter.clientMac = "00:11:22:33:44:55";
    parameter.clientVersion = "1.0";
    parameter.userName = CloudRestStandIn::kUser;
    parameter.password = CloudRestStandIn::kKey;
    return parameter;
}

// The captured log of `work`.
template <class Work>
std::string logOf(Work work) {
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

class RestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMobileLogLevel(5, "");
        trelvi_client_set_logger(&quiet);
        manager->unintRestApi();
    }
    void TearDown() override {
        manager->unintRestApi();
        trelvi_client_set_logger(&default_logger);
    }
    KQSDK_RestManager* manager = KQSDK_RestManager::shareInstance();
};

TEST_F(RestManagerTest, NothingIsSentBeforeInitAndBadArgumentsAreRefused) {
    std::string url = "old";
    std::string log = logOf([&] {
        EXPECT_EQ(manager->getTransformStreamURL("ABC", "real/0/0", &url), -99);
        EXPECT_EQ(manager->generateRecordUrlByRecordId(1, 0, &url), -99);
        EXPECT_EQ(manager->getServerConfigByType(nullptr), nullptr);
        EXPECT_EQ(KQSDK_RestAdapter::shareInstance()->restCivilRequest(&url, &url), -99);
    });
    EXPECT_NE(log.find("Please init restApi first!!!\n"), std::string::npos) << log;
    EXPECT_NE(log.find("please init KQSDKRestApi first!\n"), std::string::npos) << log;
    EXPECT_NE(log.find("restApiRequest_ERR[-99]\n"), std::string::npos) << log;
    EXPECT_EQ(url, "old");
    EXPECT_EQ(manager->getRestApiHost(), "");
    EXPECT_EQ(manager->getClientID(), "");
    EXPECT_EQ(manager->getRestApiParameter(), nullptr);

    EXPECT_EQ(manager->getTransformStreamURL("", "real/0/0", &url), -100);
    EXPECT_EQ(manager->getTransformStreamURL("ABC", "", &url), -100);
    EXPECT_EQ(manager->getTransformStreamURL("ABC", "real/0/0", nullptr), -100);
    EXPECT_EQ(manager->generateRecordUrlByRecordId(1, 0, nullptr), -100);

    KQSDK_RestApiParameter parameter = standInParameter();
    for (std::string KQSDK_RestApiParameter::*field :
         {&KQSDK_RestApiParameter::host, &KQSDK_RestApiParameter::userName, &KQSDK_RestApiParameter::password}) {
        KQSDK_RestApiParameter missing = parameter;
        missing.*field = "";
        log = logOf([&] { EXPECT_FALSE(manager->initRestApi(&missing)); });
        EXPECT_NE(log.find("invalid paramters!\n"), std::string::npos) << log;
    }
    EXPECT_FALSE(manager->initRestApi(nullptr));
    EXPECT_EQ(manager->getRestApiParameter(), nullptr);
}

void requestsAndTheirFailures(KQSDK_RestManager* manager) {
    CloudRestStandIn cloud;
    ASSERT_TRUE(cloud.start(R"({
        "civil.storage.GenerateRecordUrlById": [
            {"data": {"url": "https://record.cloud.test/r.m3u8"}},
            {"code": 1000, "data": {}},
            {"code": 2001, "data": {}},
            {"status": 503}],
        "dms.base.GetTransferStream": [{}, {"status": 503}, {"resource": null}, {}]
    })")) << cloud.error();

    KQSDK_RestApiParameter parameter = standInParameter();
    const std::string initLog = logOf([&] { ASSERT_TRUE(manager->initRestApi(&parameter)); });
    EXPECT_NE(initLog.find("KQSDK_RestApiParameter>{"), std::string::npos) << initLog;
    EXPECT_EQ(initLog.find(CloudRestStandIn::kKey), std::string::npos) << initLog;
    // The manager keeps its own copy: the caller's record may change or go.
    parameter.host = "changed";
    EXPECT_EQ(manager->getRestApiHost(), "127.0.0.1");
    EXPECT_EQ(manager->getClientID(), "00:11:22:33:44:55");

    std::string url;
    EXPECT_EQ(manager->generateRecordUrlByRecordId(1234567890123LL, 7, &url), 0);
    EXPECT_EQ(url, "https://record.cloud.test/r.m3u8");
    struct Failure {
        int result;
        const char* line;
    } civil[] = {{-4, "REST_DATA_ERR\n"}, {-3, "REST_BUSINESS_ERR[2001>ok]\n"}, {-2, "REST_HTTP_ERR[503]\n"}};
    for (const Failure& failure : civil) {
        url = "stale";
        const std::string log =
            logOf([&] { EXPECT_EQ(manager->generateRecordUrlByRecordId(1, 7, &url), failure.result); });
        EXPECT_NE(log.find(failure.line), std::string::npos) << log;
        EXPECT_EQ(url, "");
    }

    EXPECT_EQ(manager->getTransformStreamURL("ABC", "real/0/1", &url), 0);
    EXPECT_EQ(url, "rtsp://relay.cloud.test:554/ABC/real/0/1?a=1&b=2");
    Failure dms[] = {{-2, "REST_HTTP_ERR[503]\n"}, {-4, "REST_DATA_ERR\n"}};
    for (const Failure& failure : dms) {
        const std::string log =
            logOf([&] { EXPECT_EQ(manager->getTransformStreamURL("ABC", "real/0/1", &url), failure.result); });
        EXPECT_NE(log.find(failure.line), std::string::npos) << log;
        // Only a failed request says so; a reply without the value is a data error.
        EXPECT_EQ(log.find("request failed[" + std::to_string(failure.result) + "]") != std::string::npos,
                  failure.result != -4)
            << log;
        EXPECT_EQ(url, "");
    }

    // The REST client's dms replies carry no result code; a reply whose
    // descriptor reads one counts only with 0.
    GetTransferStreamRequest* request = trelvi_api_init_GetTransferStreamRequest();
    GetTransferStreamResponse* response = trelvi_api_init_GetTransferStreamResponse();
    request->data.devId = const_string_new("ABC");
    request->data.optional = const_string_new("real/0/0");
    response->parse = [](TrelviResponse* reply) {
        reply->code = 1000;
        return 0;
    };
    const std::string log = logOf([&] {
        EXPECT_EQ(KQSDK_RestAdapter::shareInstance()->restDmsRequest(static_cast<TrelviRequest*>(request),
                                                                     static_cast<TrelviResponse*>(response)),
                  -3);
    });
    EXPECT_NE(log.find("REST_BUSINESS_ERR[1000>]\n"), std::string::npos) << log;
    request->destroy(request);
    response->destroy(response);

    const std::unique_ptr<std::vector<KQSDK_SERVER_INFO>> servers(manager->getServerConfigByType(nullptr));
    ASSERT_TRUE(servers);
    ASSERT_EQ(servers->size(), 2u);
    EXPECT_EQ((*servers)[0].type, "p2p");
    EXPECT_EQ((*servers)[0].host, "p2p.cloud.test");
    EXPECT_EQ((*servers)[0].port, 8800);
    EXPECT_EQ((*servers)[1].type, "pss");
    EXPECT_EQ((*servers)[1].port, 443);

    // A refused init keeps the earlier client working.
    KQSDK_RestApiParameter noPassword = standInParameter();
    noPassword.password.clear();
    EXPECT_FALSE(manager->initRestApi(&noPassword));
    EXPECT_EQ(manager->getTransformStreamURL("XYZ", "talk/encrypt", &url), 0);
    EXPECT_EQ(url, "rtsp://relay.cloud.test:554/XYZ/talk/encrypt?a=1&b=2");

    const auto logged = cloud.requests();
    ASSERT_GE(logged.size(), 1u);
    EXPECT_NE(logged[0].body.find("\"recordId\":\t1234567890123,"), std::string::npos) << logged[0].body;
    EXPECT_NE(logged[0].body.find("\"type\":\t\"7\""), std::string::npos) << logged[0].body;
    EXPECT_EQ(logged.back().path, "/device/XYZ/transfer-stream/talk/encrypt");
}

TEST_F(RestManagerTest, RequestsAndTheirFailures) {
    CLOUD_IN_OWN_NAMESPACE(requestsAndTheirFailures(manager);)
}

void uninitWhileARequestRuns(KQSDK_RestManager* manager) {
    CloudRestStandIn cloud;
    ASSERT_TRUE(cloud.start(R"({"civil.storage.GenerateRecordUrlById": {"delay": 2, "data": {"url": "u"}}})"))
        << cloud.error();
    KQSDK_RestApiParameter parameter = standInParameter();
    ASSERT_TRUE(manager->initRestApi(&parameter));
    int result = 1;
    std::string url;
    std::thread request([&] { result = manager->generateRecordUrlByRecordId(5, 1, &url); });
    // The request is on its way well before the stand-in's delay ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    manager->unintRestApi();
    EXPECT_EQ(manager->getRestApiHost(), "");
    request.join();
    EXPECT_EQ(result, 0);  // finished with the client it had taken
    EXPECT_EQ(url, "u");
    EXPECT_EQ(manager->generateRecordUrlByRecordId(5, 1, &url), -99);
}

TEST_F(RestManagerTest, UninitWhileARequestRunsLeavesItsClientToIt) {
    CLOUD_IN_OWN_NAMESPACE(uninitWhileARequestRuns(manager);)
}

}  // namespace

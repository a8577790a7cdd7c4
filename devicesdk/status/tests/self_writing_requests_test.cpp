// The WPS connection and the two encode-plan queries, through the typed
// configuration module against the stand-in: the request each sends, the
// reply read into the caller's record (of the current or an older
// version), and the refusals; then the requests' own edge cases.
#include "NewConfigTestSupport.h"
#include "RequestText.h"
#include "newconfig/DeviceRequests.h"
#include "status/SelfWritingRequests.h"

using ncfgtest::requestIs;

namespace {

using ncfgtest::answerMethod;
using ncfgtest::lastRequest;

// The stand-in with this family's requests registered.
struct WritingDevice : ncfgtest::Device {
    explicit WritingDevice(devsdktest::ConfigResponder::Handler handler) : ncfgtest::Device(std::move(handler))
    {
        SetSelfWritingRequestMaker(MakeSelfWritingRequest);
    }
};

} // namespace

TEST(SelfWritingRequests, WpsConnection)
{
    WritingDevice d(answerMethod("netApp.connectByWps",
                              R"({"result":true,"params":{"info":{"WLanPin":"12345678901234567890"}}})"));
    tagQXCTRL_CONNECT_WIFI_BYWPS record{};
    record.dwSize = sizeof record;
    record.stuIn.dwSize = sizeof record.stuIn;
    record.stuOut.dwSize = sizeof record.stuOut;
    record.stuIn.nType = 2;
    strcpy(record.stuIn.szSSID, "home");
    strcpy(record.stuIn.szApPin, "1234");
    ASSERT_EQ(0, d.module.CtrlConnectByWps(d.sdk.device, &record));
    EXPECT_STREQ("123456789012345", record.stuOut.szWLanPin);
    EXPECT_STREQ("home", record.stuIn.szSSID);
    EXPECT_TRUE(requestIs(lastRequest(d, "netApp.connectByWps"),
                          R"({"method":"netApp.connectByWps","object":66,)"
                          R"("params":{"info":{"SSID":"home","ApPin":"1234","WLanPin":"","Type":2}}})"));
    d.expectRequestsAcceptedByJq();

    // An older caller: a 44-byte in-part (type and SSID), the out-part right
    // after it, with or without room for the PIN.
    for (uint32_t outSize : {20u, 4u}) {
        unsigned char old[4 + 44 + 20] = {};
        const uint32_t sizes[] = {4 + 44 + outSize, 44};
        memcpy(old, sizes, sizeof sizes);
        const int type = 1;
        memcpy(old + 8, &type, 4);
        memcpy(old + 12, "cafe", 5);
        memset(old + 20, 'z', 24); // beyond the SSID's terminator: never read as the PIN
        memcpy(old + 48, &outSize, 4);
        ASSERT_EQ(0, d.module.CtrlConnectByWps(d.sdk.device, reinterpret_cast<tagQXCTRL_CONNECT_WIFI_BYWPS*>(old)));
        EXPECT_TRUE(requestIs(lastRequest(d, "netApp.connectByWps"),
                              R"({"method":"netApp.connectByWps","object":66,)"
                              R"("params":{"info":{"SSID":"cafe","ApPin":"","WLanPin":"","Type":1}}})"));
        EXPECT_EQ(outSize == 20 ? std::string("123456789012345") : std::string(),
                  std::string(reinterpret_cast<char*>(old + 52)))
            << outSize;
    }

    tagQXCTRL_CONNECT_WIFI_BYWPS noIn = record;
    noIn.stuIn.dwSize = 0;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, &noIn)));
    tagQXCTRL_CONNECT_WIFI_BYWPS noOut = record;
    noOut.stuOut.dwSize = 0;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, &noOut)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(0, &record)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, nullptr)));
}

TEST(SelfWritingRequests, WpsRefusedByTheDevice)
{
    WritingDevice d(answerMethod("netApp.connectByWps", R"({"result":false,"error":{"code":285409282}})"));
    tagQXCTRL_CONNECT_WIFI_BYWPS record{};
    record.dwSize = sizeof record;
    record.stuIn.dwSize = sizeof record.stuIn;
    record.stuOut.dwSize = sizeof record.stuOut;
    strcpy(record.stuOut.szWLanPin, "kept");
    EXPECT_EQ(0x80000198u, static_cast<unsigned int>(d.module.CtrlConnectByWps(d.sdk.device, &record)));
    EXPECT_STREQ("kept", record.stuOut.szWLanPin);
}

TEST(SelfWritingRequests, EncodePlan)
{
    std::string types;
    for (int i = 0; i < 70; ++i) types += std::string(i ? "," : "") + (i == 1 ? "\"Bogus\"" : "\"CIF\"");
    WritingDevice d(answerMethod("encode.getEncodePlan", R"({"result":true,"params":{"BitRate":2048,"Resolution":"D1",)"
                                                      R"("ResolutionTypes":[)" + types + "]}}"));
    const tagQX_IN_GET_ENCODE_PLAN in{sizeof in, 1, 30, 500};
    tagQX_OUT_GET_ENCODE_PLAN out{};
    out.dwSize = sizeof out;
    out.emResolution = 77;
    ASSERT_EQ(0, d.module.GetEncodePlan(d.sdk.device, &in, &out, 0));
    EXPECT_EQ(2048u, out.nBitRate);
    EXPECT_EQ(0, out.emResolution); // "D1"
    EXPECT_EQ(64, out.nResolutionTypeNum);
    EXPECT_EQ(3, out.emResolutionTypes[0]); // "CIF"
    EXPECT_EQ(255, out.emResolutionTypes[1]);
    EXPECT_EQ(3, out.emResolutionTypes[63]);
    EXPECT_TRUE(requestIs(lastRequest(d, "encode.getEncodePlan"),
                          R"({"method":"encode.getEncodePlan","params":{"Channel":1,"ExpectTime":30,"Capacity":500}})"));

    // An older output record reaching only the count keeps the rest.
    unsigned char older[272];
    memset(older, 0x5A, sizeof older);
    const uint32_t size = 8;
    memcpy(older, &size, 4);
    ASSERT_EQ(0, d.module.GetEncodePlan(d.sdk.device, &in, reinterpret_cast<tagQX_OUT_GET_ENCODE_PLAN*>(older), 5000));
    int count = 0;
    memcpy(&count, older + 4, 4);
    EXPECT_EQ(64, count);
    EXPECT_EQ(0x5A, older[8]);
    EXPECT_EQ(0x5A, older[271]);
    d.expectRequestsAcceptedByJq();

    tagQX_OUT_GET_ENCODE_PLAN zero{};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetEncodePlan(d.sdk.device, &in, &zero, 5000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetEncodePlan(0, &in, &out, 5000)));
}

TEST(SelfWritingRequests, EncodePlanByResolution)
{
    WritingDevice d(answerMethod("encode.getEncodePlanByResolution", R"({"result":true,"params":{"ExpectTime":77}})"));
    for (int code : {9999, 3}) {
        const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION in{sizeof in, 2, code, 1024, 4000};
        tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION out{sizeof out, 5};
        ASSERT_EQ(0, d.module.GetEncodePlanByResolution(d.sdk.device, &in, &out, 5000));
        EXPECT_EQ(77u, out.nExpectTime);
        const std::string name = code == 3 ? "CIF" : "Original";
        EXPECT_TRUE(requestIs(lastRequest(d, "encode.getEncodePlanByResolution"),
                              R"({"method":"encode.getEncodePlanByResolution","params":{"Channel":2,"BitRate":1024,)"
                              R"("Capacity":4000,"Resolution":")" + name + "\"}}"))
            << lastRequest(d, "encode.getEncodePlanByResolution");
    }
    d.expectRequestsAcceptedByJq();
    // A silent device: the time-out, and the caller's value stays.
    d.responder.reset(new devsdktest::ConfigResponder(d.sdk.fake, answerMethod("none", "")));
    const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION in{sizeof in, 2, 3, 1024, 4000};
    tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION out{sizeof out, 5};
    EXPECT_EQ(0x80000002u, static_cast<unsigned int>(d.module.GetEncodePlanByResolution(d.sdk.device, &in, &out, 300)));
    EXPECT_EQ(5u, out.nExpectTime);
}

using devsdktest::requestText;

TEST(SelfWritingRequests, PlanRepliesAndTexts)
{
    const tagReqPublicParam param{9, 9 * 256 + 20, 0};
    struct Case {
        const char* reply;
        unsigned int result;
    } cases[] = {
        {R"({"result":true})", 0}, // nothing to read: the working copy stays
        {R"({"result":false})", 0x80000015},
        {R"({"result":false,"error":{"code":285409282}})", 0x80000198},
        {"not json", 0x80000015},
    };
    for (const Case& c : cases) {
        tagQX_OUT_GET_ENCODE_PLAN out{};
        out.nBitRate = 5;
        out.emResolution = 6;
        out.nResolutionTypeNum = 7;
        CReqEncodePlan plan;
        plan.SetRequestInfo(param, nullptr, &out);
        EXPECT_EQ(c.result, static_cast<unsigned int>(plan.Deserialize(c.reply, static_cast<int>(strlen(c.reply)))))
            << c.reply;
        EXPECT_EQ(5u, out.nBitRate) << c.reply;
        EXPECT_EQ(6, out.emResolution) << c.reply;
        EXPECT_EQ(7, out.nResolutionTypeNum) << c.reply;
        tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION byOut{sizeof byOut, 11};
        CReqEncodePlanByResolution byResolution;
        byResolution.SetRequestInfo(param, nullptr, &byOut);
        EXPECT_EQ(c.result, static_cast<unsigned int>(byResolution.Deserialize(c.reply, 0))) << c.reply;
        EXPECT_EQ(11u, byOut.nExpectTime) << c.reply;
    }

    // Without an input the texts carry no "params"; neither writes "object".
    CReqEncodePlan plan;
    plan.SetRequestInfo(param, nullptr, nullptr);
    CReqEncodePlanByResolution byResolution;
    byResolution.SetRequestInfo(param, nullptr, nullptr);
    EXPECT_TRUE(requestIs(requestText(plan), R"({"method":"encode.getEncodePlan"})")) << requestText(plan);
    EXPECT_TRUE(requestIs(requestText(byResolution), R"({"method":"encode.getEncodePlanByResolution"})"))
        << requestText(byResolution);
}

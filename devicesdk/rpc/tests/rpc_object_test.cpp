// Public parameters and the scoped device object against the stand-in device.
#include <gtest/gtest.h>

#include <future>

#include "RpcTestSupport.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqRes.h"
#include "rpc/RpcObject.h"

using rpctest::LoggedInSdk;
using Untyped = CReqRes<reqres_default<false>, reqres_default<false>>;

TEST(DevSdkRpcObject, PublicParametersTakeOneSequenceEach)
{
    const tagReqPublicParam first = GetReqPublicParam(0, 5, 43);
    const tagReqPublicParam second = GetReqPublicParam(0, 0, 43);
    EXPECT_EQ(0, first.nSessionId);
    EXPECT_EQ(5u, first.nObjectId);
    EXPECT_EQ(43, first.nRequestId & 0xff);
    EXPECT_EQ(43, second.nRequestId & 0xff);
    EXPECT_EQ((first.nRequestId >> 8) + 1, second.nRequestId >> 8);
}

TEST(DevSdkRpcObject, InstanceAtConstructionDestroyAtScopeEnd)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    Untyped instance("recordFinder.factory.create");
    Untyped destroy("recordFinder.destroy");
    // Session and id set by the owner go out unchanged.
    instance.SetRequestInfo({9, 77 * 256 + 43, 0});
    {
        auto made = std::async(std::launch::async, [&] {
            return std::make_unique<CRpcObject>(d.device, &g_Manager, &instance, &destroy, 5000);
        });
        const devsdktest::FakeDevice::JsonRequest request = d.fake.readJsonRequest();
        EXPECT_EQ(77, request.sequence);
        EXPECT_NE(std::string::npos, request.json.find("\"id\" : 19755")) << request.json;
        d.fake.sendJsonReply(request, "{ \"result\" : 31 }");
        std::unique_ptr<CRpcObject> object = made.get();
        EXPECT_EQ(31u, object->GetObjectId());
    }
    DuzADE::Json::Value sent = d.answer("recordFinder.destroy", "");
    EXPECT_EQ(31u, sent["object"].asUInt());
    EXPECT_EQ(9, sent["session"].asInt());

    // A refused instance leaves no object and sends no destroy.
    Untyped refused("recordFinder.factory.create");
    {
        auto made = std::async(std::launch::async, [&] {
            return std::make_unique<CRpcObject>(d.device, &g_Manager, &refused, &destroy, 5000);
        });
        d.answer("recordFinder.factory.create", "{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }");
        EXPECT_EQ(0u, made.get()->GetObjectId());
    }
    Untyped probe("probe.ping");
    auto last = std::async(std::launch::async, [&] { return CRpcObject(d.device, &g_Manager, &probe, nullptr, 5000).GetObjectId(); });
    d.answer("probe.ping", "{ \"result\" : true }");
    EXPECT_EQ(0u, last.get());
}

TEST(DevSdkRpcObject, TargetWhereTheDeviceListsIt)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    Untyped instance("cascade.factory.instance");
    Untyped destroy("cascade.destroy");
    auto made = std::async(std::launch::async, [&] {
        return std::make_unique<CRpcObject>(d.device, &g_Manager, &instance, &destroy, 5000, false, "cam-2");
    });
    EXPECT_EQ("cam-2", d.answer("cascade.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : "
                                                      "[ \"cascade.factory.instance\" ] } }")["target"].asString());
    EXPECT_EQ("cam-2", d.answer("cascade.factory.instance", "{ \"result\" : 4 }")["target"].asString());
    std::unique_ptr<CRpcObject> object = made.get();
    EXPECT_EQ(4u, object->GetObjectId());
    // The destroy is not listed for the target: it goes to the device itself.
    auto gone = std::async(std::launch::async, [&] { object.reset(); });
    EXPECT_EQ("cam-2", d.answer("cascade.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }")["target"].asString());
    DuzADE::Json::Value sent = d.answer("cascade.destroy", "");
    EXPECT_FALSE(sent.isMember("target"));
    EXPECT_EQ(4u, sent["object"].asUInt());
    gone.get();
}

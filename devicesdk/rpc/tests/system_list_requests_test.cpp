// The method, service and target lists and the magicBox instance requests:
// their texts (by jq) and their replies.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "rpc/ListRequests.h"

using devsdktest::jqRequestIs;

TEST(SystemLists, RequestsAndReplies)
{
    CReqSystemListMethod methods("speak.listMethod");
    methods.SetRequestInfo({1, 2, 0});
    methods.SetTargetID("cam-3");
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(methods), R"({"method":"speak.listMethod","target":"cam-3","params":null})"));
    EXPECT_EQ(0, devsdktest::replyTo(methods, R"({"result":true,"params":{"method":[]}})"));
    EXPECT_TRUE(methods.names.empty());
    EXPECT_EQ(0, devsdktest::replyTo(methods, R"({"result":true,"params":{"method":["speak.startPlay","speak.destroy"]}})"));
    EXPECT_EQ((std::list<std::string>{"speak.startPlay", "speak.destroy"}), methods.names);
    EXPECT_NE(0, devsdktest::replyTo(methods, R"({"result":false,"params":{"method":["x"]}})"));
    EXPECT_TRUE(methods.names.empty()) << "a refused list stays empty";

    CReqSystemListService services;
    services.SetRequestInfo({1, 2, 0});
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(services), R"({"method":"system.listService","params":null})"));
    EXPECT_EQ(0, devsdktest::replyTo(services, R"({"result":true,"params":{"service":["a"]}})"));
    EXPECT_EQ(0, devsdktest::replyTo(services, R"({"result":true,"params":{"service":["b"]}})"));
    EXPECT_EQ((std::list<std::string>{"a", "b"}), services.names) << "the service list is not emptied first";
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(services, "{"));

    CReqSystemSupportTargetListMethod targets;
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(targets, R"({"result":true,"params":{}})"));
    EXPECT_EQ(0, devsdktest::replyTo(targets, R"({"result":true,"params":{"list":["cam-1"]}})"));
    EXPECT_EQ(1u, targets.names.size());
}

TEST(SystemLists, MagicBoxInstanceAndDestroy)
{
    CReqSystemInstance instance;
    instance.SetRequestInfo(7, 3 * 256 + 43);
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(instance),
                                    R"(. == {"method":"magicBox.factory.instance","session":7,"id":811})"));
    EXPECT_EQ(0, devsdktest::replyTo(instance, R"({"result":7})"));
    EXPECT_EQ(7u, instance.GetRequestInfo().nObjectId);
    for (const char* refused : {R"({"result":0,"error":{"code":1}})", R"({"result":false})"}) {
        CReqSystemInstance again;
        EXPECT_NE(0, devsdktest::replyTo(again, refused)) << refused;
    }

    CReqSystemDestroy destroy;
    destroy.SetRequestInfo(7, 4 * 256 + 43, 7);
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(destroy),
                                    R"(. == {"method":"magicBox.destroy","session":7,"id":1067,"object":7})"));
    EXPECT_EQ(0, devsdktest::replyTo(destroy, R"({"result":true})"));
    EXPECT_TRUE(destroy.GetResult());
    EXPECT_NE(0, devsdktest::replyTo(destroy, R"({"params":null})"));
}

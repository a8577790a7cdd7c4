// The method, service and target lists and the magicBox instance requests:
// their texts (by jq) and their replies.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "rpc/ListRequests.h"

using devsdktest::jqRequestIs;

namespace {

std::string textOf(IPDU& request)
{
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    return text ? std::string(text.get(), static_cast<size_t>(length)) : std::string();
}

int reply(IPDU& request, const std::string& text)
{
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

TEST(SystemLists, RequestsAndReplies)
{
    CReqSystemListMethod methods("speak.listMethod");
    methods.SetRequestInfo({1, 2, 0});
    methods.SetTargetID("cam-3");
    EXPECT_TRUE(jqRequestIs(textOf(methods), R"({"method":"speak.listMethod","target":"cam-3","params":null})"));
    EXPECT_EQ(0, reply(methods, R"({"result":true,"params":{"method":[]}})"));
    EXPECT_TRUE(methods.names.empty());
    EXPECT_EQ(0, reply(methods, R"({"result":true,"params":{"method":["speak.startPlay","speak.destroy"]}})"));
    EXPECT_EQ((std::list<std::string>{"speak.startPlay", "speak.destroy"}), methods.names);
    EXPECT_NE(0, reply(methods, R"({"result":false,"params":{"method":["x"]}})"));
    EXPECT_TRUE(methods.names.empty()) << "a refused list stays empty";

    CReqSystemListService services;
    services.SetRequestInfo({1, 2, 0});
    EXPECT_TRUE(jqRequestIs(textOf(services), R"({"method":"system.listService","params":null})"));
    EXPECT_EQ(0, reply(services, R"({"result":true,"params":{"service":["a"]}})"));
    EXPECT_EQ(0, reply(services, R"({"result":true,"params":{"service":["b"]}})"));
    EXPECT_EQ((std::list<std::string>{"a", "b"}), services.names) << "the service list is not emptied first";
    EXPECT_EQ(static_cast<int>(0x80000015), reply(services, "{"));

    CReqSystemSupportTargetListMethod targets;
    EXPECT_EQ(static_cast<int>(0x80000015), reply(targets, R"({"result":true,"params":{}})"));
    EXPECT_EQ(0, reply(targets, R"({"result":true,"params":{"list":["cam-1"]}})"));
    EXPECT_EQ(1u, targets.names.size());
}

TEST(SystemLists, MagicBoxInstanceAndDestroy)
{
    CReqSystemInstance instance;
    instance.SetRequestInfo(7, 3 * 256 + 43);
    EXPECT_TRUE(devsdktest::jqHolds(textOf(instance),
                                    R"(. == {"method":"magicBox.factory.instance","session":7,"id":811})"));
    EXPECT_EQ(0, reply(instance, R"({"result":7})"));
    EXPECT_EQ(7u, instance.GetRequestInfo().nObjectId);
    for (const char* refused : {R"({"result":0,"error":{"code":1}})", R"({"result":false})"}) {
        CReqSystemInstance again;
        EXPECT_NE(0, reply(again, refused)) << refused;
    }

    CReqSystemDestroy destroy;
    destroy.SetRequestInfo(7, 4 * 256 + 43, 7);
    EXPECT_TRUE(devsdktest::jqHolds(textOf(destroy),
                                    R"(. == {"method":"magicBox.destroy","session":7,"id":1067,"object":7})"));
    EXPECT_EQ(0, reply(destroy, R"({"result":true})"));
    EXPECT_TRUE(destroy.GetResult());
    EXPECT_NE(0, reply(destroy, R"({"params":null})"));
}

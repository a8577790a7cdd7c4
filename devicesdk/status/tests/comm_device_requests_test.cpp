// The serial device requests: texts checked with jq, the attach reply and
// the data pushes handed to the callback, the data exchange in both
// directions, the counts and the port list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/CommDeviceRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

const tagReqPublicParam kCommDeviceParam{5, 3 * 256 + 56, 17};

struct Pushed {
    int calls = 0;
    long login = 0;
    long attach = 0;
    bool nullData = false;
    std::vector<int> bytes;
};

void onData(long login, long attach, tagNET_CB_DEVCOMM_DATA* data, intptr_t user)
{
    auto* pushed = reinterpret_cast<Pushed*>(user);
    ++pushed->calls;
    pushed->login = login;
    pushed->attach = attach;
    pushed->nullData = data->pData == nullptr;
    pushed->bytes.assign(data->pData, data->pData + data->nDataLen);
}

} // namespace

TEST(CommDeviceRequests, AttachReplyAndDataPushes)
{
    Pushed pushed;
    CReqDevCommAttach attach;
    attach.SetRequestInfo(kCommDeviceParam, {sizeof(tagNET_IN_ATTACH_DEVCOMM), 1, onData, reinterpret_cast<intptr_t>(&pushed)},
                          700, 800);
    EXPECT_TRUE(jqRequestIs(requestText(attach), R"({"method":"devComm.attach","object":17,"params":null})"));
    EXPECT_EQ(0, replyTo(attach, R"({"result":true,"params":{"SID":9}})"));
    EXPECT_EQ(9u, attach.GetSID());
    EXPECT_EQ(1, attach.GetRespondTpye());

    EXPECT_EQ(0, replyTo(attach, R"({"method":"client.notifyCommData","params":{"data":{"content":[1,2,255,256]}}})"));
    EXPECT_EQ(1, pushed.calls);
    EXPECT_EQ((std::vector<int>{1, 2, 255, 0}), pushed.bytes);
    EXPECT_EQ(700, pushed.login);
    EXPECT_EQ(800, pushed.attach);
    EXPECT_EQ(2, attach.GetRespondTpye());

    EXPECT_EQ(0, replyTo(attach, R"({"method":"client.notifyCommData","params":{"data":{}}})"));
    EXPECT_EQ(2, pushed.calls);
    EXPECT_TRUE(pushed.nullData);
    EXPECT_TRUE(pushed.bytes.empty());

    for (const char* bad : {R"({"method":"client.notifyOther","params":{"data":{"content":[1]}}})",
                            R"({"method":"client.notifyCommData","params":{}})", R"({"params":{"data":{}}})", "{"}) {
        EXPECT_EQ(static_cast<int>(0x80000015), replyTo(attach, bad)) << bad;
        EXPECT_EQ(static_cast<int>(0x80000015), attach.GetLastErr()) << bad;
    }
    EXPECT_EQ(2, pushed.calls);
    EXPECT_EQ(-1, attach.Deserialize(nullptr, 5));

    CReqDevCommAttach refused;
    EXPECT_EQ(static_cast<int>(0x80000015), replyTo(refused, R"({"result":false,"params":{"SID":9}})"));
    EXPECT_EQ(0u, refused.GetSID());

    CReqDevCommDetach detach;
    detach.SetRequestInfo(kCommDeviceParam, 9);
    EXPECT_TRUE(jqRequestIs(requestText(detach), R"({"method":"devComm.detach","object":17,"params":{"SID":9}})"));
    EXPECT_EQ(0, replyTo(detach, R"({"result":true})"));
    // A subscription id past 2^31 stays unsigned both ways.
    CReqDevCommAttach high;
    EXPECT_EQ(0, replyTo(high, R"({"result":true,"params":{"SID":3000000000}})"));
    EXPECT_EQ(3000000000u, high.GetSID());
    detach.SetRequestInfo(kCommDeviceParam, high.GetSID());
    EXPECT_TRUE(
        jqRequestIs(requestText(detach), R"({"method":"devComm.detach","object":17,"params":{"SID":3000000000}})"));
    EXPECT_EQ(0, replyTo(detach, R"({"params":{}})"));
    EXPECT_NE(0, replyTo(detach, R"({"result":false,"error":{"code":268632079}})"));
}

TEST(CommDeviceRequests, DataExchange)
{
    unsigned char bytes[] = {0, 7, 255};
    struct Case {
        int type;
        const char* expected;
    };
    for (const Case& c : {Case{1, R"({"method":"devComm.getExternalData","object":17,"params":{"info":{"timeout":300,
                                     "data":[0,7,255],"length":3}}})"},
                          Case{0, R"({"method":"devComm.getExternalData","object":17,"params":{"info":{"timeout":300,
                                     "data":null,"length":0}}})"}}) {
        CReqDevCommGetExternalData request;
        request.SetRequestInfo(kCommDeviceParam, {sizeof(tagNET_IN_EXCHANGEDATA), 1, c.type, 300, 3, bytes});
        EXPECT_TRUE(jqRequestIs(requestText(request), c.expected)) << c.type;
    }
    CReqDevCommGetExternalData reply;
    ASSERT_EQ(0, replyTo(reply, R"({"result":true,"params":{"data":{"content":[65,321,-1]}}})"));
    std::unique_ptr<unsigned char[]> taken(reply.GetData());
    ASSERT_EQ(3, reply.GetDataLength());
    EXPECT_EQ((std::vector<int>{65, 65, 255}), std::vector<int>(taken.get(), taken.get() + 3));
    CReqDevCommGetExternalData none;
    EXPECT_EQ(0, replyTo(none, R"({"result":true,"params":{"data":{"content":"text"}}})"));
    EXPECT_EQ(nullptr, none.GetData());
    CReqDevCommGetExternalData noData;
    EXPECT_NE(0, replyTo(noData, R"({"result":true,"params":{}})"));
}

TEST(CommDeviceRequests, CountsAndPorts)
{
    CReqDevCommGetCollect collect;
    collect.SetRequestInfo({5, 299, 4294967295u});
    EXPECT_TRUE(jqRequestIs(requestText(collect),
                            R"({"method":"devComm.factory.getCollect","object":4294967295,"params":null})"));
    EXPECT_EQ(0, replyTo(collect, R"({"result":true,"params":{"channels":3}})"));
    EXPECT_EQ(3, collect.GetCount().nCount);
    CReqDevCommGetCollect noChannels;
    EXPECT_NE(0, replyTo(noChannels, R"({"result":true,"params":{}})"));

    std::string ten;
    for (int i = 0; i < 10; ++i) ten += std::string(i ? "," : "") + R"({"Type":"RS-422","Count":)" + std::to_string(i) + "}";
    auto ports = std::make_unique<tagNET_OUT_GET_COMM_PORT_INFO>();
    EXPECT_TRUE(deserialize(devsdktest::parsedJson(R"({"info":[)" + ten + "]}"), *ports));
    EXPECT_EQ(8, ports->nInfoNum);
    EXPECT_EQ(3, ports->stuInfo[7].emType);
    EXPECT_EQ(7, ports->stuInfo[7].nCount);
    EXPECT_TRUE(deserialize(devsdktest::parsedJson(R"({"info":[{"Type":"RS485","Count":2},{"Type":"RS-485/422"}]})"),
                            *ports));
    EXPECT_EQ(2, ports->nInfoNum);
    EXPECT_EQ(0, ports->stuInfo[0].emType);
    EXPECT_EQ(4, ports->stuInfo[1].emType);
}

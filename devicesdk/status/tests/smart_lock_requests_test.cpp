// The smart lock's requests: texts by jq, the fixed page of 32 and the
// record bounds of the reply.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "StatusDevice.h"
#include "control/DevControl.h"
#include "status/SmartLockRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

TEST(SmartLock, UserNameTexts)
{
    struct Case {
        int type;
        const char* expected;
    } const cases[] = {
        {2, R"({"method":"SmartLock.setUserIDtoName","params":{"SN":"L1","Type":2,"UserID":"u7","Name":"Ana"}})"},
        {0, R"({"method":"SmartLock.setUserIDtoName","params":{"SN":"L1","UserID":"u7","Name":"Ana"}})"},
        {4, R"({"method":"SmartLock.setUserIDtoName","params":{"SN":"L1","UserID":"u7","Name":"Ana"}})"},
    };
    for (const Case& c : cases) {
        tagNET_IN_SET_SMART_LOCK_USERNAME in{sizeof in, c.type, "L1", "u7", "Ana"};
        CReqSetSmartLockUserName request;
        request.SetRequestInfo({4, 2 * 256 + 43, 0}, in);
        EXPECT_TRUE(jqRequestIs(requestText(request), c.expected)) << requestText(request);
    }
}

TEST(SmartLock, RegisterInfo)
{
    // A caller whose record reaches only the count still asks for a page of 32.
    tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO small{};
    small.dwSize = 12;
    CReqGetSmartLockRegisterInfo request;
    request.SetRequestInfo({4, 2 * 256 + 43, 0}, tagNET_IN_GET_SMART_LOCK_REGISTER_INFO{40, "L1", 64}, &small);
    EXPECT_TRUE(jqRequestIs(requestText(request), R"({"method":"SmartLock.getUserIDRegisterInfo",)"
                                                  R"("params":{"SN":"L1","offset":64,"count":32}})"))
        << requestText(request);

    std::string records;
    for (int i = 0; i < 40; ++i)
        records += std::string(i ? "," : "") + R"({"Type":)" + (i == 1 ? "7" : "3") +
                   R"(,"UserID":"0123456789abcdefXYZ","Name":"n)" + std::to_string(i) + "\"}";
    ASSERT_EQ(0, replyTo(request, R"({"result":true,"params":{"total":90,"RegisterInfo":[)" + records + "]}}"));
    const tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO& out = request.GetOutput();
    EXPECT_EQ(90, out.nTotal);
    EXPECT_EQ(32, out.nReturnNum);
    EXPECT_EQ(3, out.stuRegisterInfo[0].emType);
    EXPECT_EQ(0, out.stuRegisterInfo[1].emType) << "type 7 is none of the three";
    EXPECT_STREQ("0123456789abcde", out.stuRegisterInfo[0].szUserID);
    EXPECT_STREQ("n31", out.stuRegisterInfo[31].szName);

    tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO caller{};
    caller.dwSize = sizeof caller;
    InterfaceParamConvert(&out, &caller);
    EXPECT_EQ(32, caller.nReturnNum);
    EXPECT_STREQ("n31", caller.stuRegisterInfo[31].szName);

    CReqGetSmartLockRegisterInfo none;
    EXPECT_EQ(0x80000015u, static_cast<unsigned int>(replyTo(none, R"({"result":true})")));
    EXPECT_EQ(0, replyTo(none, R"({"result":true,"params":{}})"));
    EXPECT_EQ(0, none.GetOutput().nReturnNum);
}

TEST(SmartLock, CallsThroughTheControlModule)
{
    statustest::Device d;
    d.script.answerJson("SmartLock.setUserIDtoName", R"({"result":true})");
    d.script.answerJson("SmartLock.getUserIDRegisterInfo",
                        R"({"result":true,"params":{"total":1,"RegisterInfo":[{"Type":1,"UserID":"u1","Name":"Bo"}]}})");
    d.script.start();
    CDevControl control(&g_Manager);

    tagNET_IN_SET_SMART_LOCK_USERNAME name{sizeof name, 1, "L1", "u1", "Bo"};
    tagNET_OUT_SET_SMART_LOCK_USERNAME named{sizeof named};
    ASSERT_EQ(0, control.SetSmartLockUsername(d.login, &name, &named, 3000));
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("SmartLock.setUserIDtoName"), ".object == null and .id % 256 == 43"))
        << d.sent("SmartLock.setUserIDtoName");

    tagNET_IN_GET_SMART_LOCK_REGISTER_INFO page{sizeof page, "L1", 0};
    auto out = std::make_unique<tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO>();
    out->dwSize = sizeof *out;
    ASSERT_EQ(0, control.GetSmartLockRegisterInfo(d.login, &page, out.get(), 3000));
    EXPECT_EQ(1, out->nReturnNum);
    EXPECT_STREQ("Bo", out->stuRegisterInfo[0].szName);

    EXPECT_EQ(static_cast<int>(0x80000007), control.SetSmartLockUsername(d.login, nullptr, &named, 3000));
    tagNET_OUT_SET_SMART_LOCK_USERNAME unsized{0};
    EXPECT_EQ(static_cast<int>(0x800001a7), control.SetSmartLockUsername(d.login, &name, &unsized, 3000));
    EXPECT_EQ(1u, d.script.sentOf("SmartLock.setUserIDtoName").size()) << "refusals send nothing";
}

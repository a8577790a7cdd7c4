// A device asked to connect to a cloud service on the scripted device: the
// request goes out at once, the text answer comes to the caller's callback
// on the response thread; and the request record's size-tolerant copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "control/CloudServiceTypes.h"
#include "control/DevControl.h"

namespace cloudtest {

struct Answers {
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> seen;
    std::vector<long> handles;
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size();
    }
};

void onAnswer(long handle, tagCLOUDSERVICE_CONNECT_RESULT* result, void*, long user)
{
    auto* answers = reinterpret_cast<Answers*>(user);
    std::lock_guard<std::mutex> lock(answers->mutex);
    answers->seen.emplace_back(result->nResult, result->szMessage);
    answers->handles.push_back(handle);
}

CDevControl& control() { return *static_cast<CDevControl*>(g_Manager.Module(ModuleSlot::DevControl)); }

} // namespace cloudtest

TEST(FamilyCloudConnect, TheAnswerComesToTheCallbackLater)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerText("RegSubLink.Port", "Message:linked to the cloud");
    script.start();
    cloudtest::Answers answers;
    tagCLOUDSERVICE_CONNECT_PARAM param{};
    param.dwSize = sizeof param;
    snprintf(param.szText, sizeof param.szText, "%s", "cloud.example");
    const long handle = cloudtest::control().ConnectCloudService(login, &param, &cloudtest::onAnswer,
                                                                 reinterpret_cast<long>(&answers));
    ASSERT_NE(0, handle) << apitest::hex(CLIENT_GetLastError());
    ASSERT_TRUE(devsdktest::waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(1, answers.seen[0].first);
    EXPECT_EQ("linked to the cloud", answers.seen[0].second);
    EXPECT_EQ(handle, answers.handles[0]);
    ASSERT_EQ(1u, script.textRequests().size());
    EXPECT_NE(std::string::npos, script.textRequests()[0].find("Method:AddObject"));

    EXPECT_EQ(0, cloudtest::control().ConnectCloudService(login, nullptr, &cloudtest::onAnswer, 0));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    param.dwSize = 0;
    EXPECT_EQ(0, cloudtest::control().ConnectCloudService(login, &param, &cloudtest::onAnswer, 0));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyCloudConnect, ACopyTakesTheMembersBothSizesReach)
{
    tagCLOUDSERVICE_CONNECT_PARAM source{};
    snprintf(source.szText, sizeof source.szText, "%s", "text");
    source.nValue1 = 7;
    source.nValue2 = 8;
    source.byBlock[259] = 9;
    struct Case {
        uint32_t sourceSize;
        int value1, value2, lastByte;
        bool text;
    } const cases[] = {{offsetof(tagCLOUDSERVICE_CONNECT_PARAM, nValue1), 0, 0, 0, true},
                       {offsetof(tagCLOUDSERVICE_CONNECT_PARAM, nValue1) + 2, 0, 0, 0, true},
                       {offsetof(tagCLOUDSERVICE_CONNECT_PARAM, byBlock), 7, 8, 0, true},
                       {sizeof source, 7, 8, 9, true},
                       {0, 0, 0, 0, false}};
    for (const Case& c : cases) {
        source.dwSize = c.sourceSize;
        tagCLOUDSERVICE_CONNECT_PARAM copy{};
        copy.dwSize = sizeof copy;
        InterfaceParamConvert(&source, &copy);
        EXPECT_EQ(c.text ? std::string("text") : std::string(), copy.szText) << c.sourceSize;
        EXPECT_EQ(c.value1, copy.nValue1) << c.sourceSize;
        EXPECT_EQ(c.value2, copy.nValue2) << c.sourceSize;
        EXPECT_EQ(c.lastByte, copy.byBlock[259]) << c.sourceSize;
        EXPECT_EQ(sizeof copy, copy.dwSize);
    }
}

TEST(FamilyCloudConnect, AnswerTexts)
{
    const std::string longMessage(200, 'm');
    struct Case {
        std::string text;
        int result;
        std::string message;
    } const cases[] = {
        {"FaultCode:ok\r\nMessage:linked\r\n", 1, "linked"},
        {"FaultCode:Busy\r\nMessage:try later\r\n", 0, "try later"},
        {"FaultCode:Error\r\n", 0, ""},
        {"FaultCode:OK", 1, ""},
        {"FaultCode:OK\r\nMessage:" + longMessage, 1, longMessage.substr(0, 127)},
    };
    for (const Case& c : cases) {
        tagCLOUDSERVICE_CONNECT_RESULT result{};
        result.dwSize = sizeof result;
        ReadCloudConnectAnswer(c.text.data(), c.text.size(), result);
        EXPECT_EQ(c.result, result.nResult) << c.text;
        EXPECT_EQ(c.message, std::string(result.szMessage)) << c.text;
    }
}

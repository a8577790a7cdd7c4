// Subscriptions and file transfers through the C interface on the scripted
// device: the network storage's write information with the storage
// family's requests bound at start-up (texts checked by jq), the handle
// checks of the detaches, and the argument checks of the transmit and file
// exports and of the one-shot queries.
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "rpc/NetStorageRecords.h"

using devsdktest::jqHolds;
using devsdktest::waitFor;

namespace {

using apitest::kAnswerWaitMs;

std::string lastSentCompact(const devsdktest::ScriptedDevice& script, const std::string& method)
{
    const auto sent = script.sentOf(method);
    return sent.empty() ? std::string() : DuzADE::Json::WriteFastText(sent.back().first);
}

struct Written {
    std::mutex lock;
    std::vector<int> states;
    static void on(long, tagNET_STORAGE_WRITE_INFO* info, int, long user)
    {
        auto* self = reinterpret_cast<Written*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->states.push_back(info->emWriteState);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return states.size();
    }
};

} // namespace

TEST(FamilySubscriptions, NetworkStorageWriteInformationOverTheStorageFamily)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"NetStorage.factory.instance", "NetStorage.attachWriteInfo", "NetStorage.getWriteInfo",
                  "NetStorage.destroy"});
    script.answerJson("NetStorage.factory.instance", R"({"result": 44})");
    script.answerJson("NetStorage.attachWriteInfo", R"({"result": true})");
    script.answerJson("NetStorage.getWriteInfo", R"({"result": true, "params": {"info": [{"ID": 3}]}})");
    script.answerJson("NetStorage.destroy", R"({"result": true})");
    script.start();

    Written written;
    tagNET_IN_STORAGE_ATTACH_WRITE_INFO in{sizeof in, "NAS-1", &Written::on, reinterpret_cast<int64_t>(&written)};
    tagNET_OUT_STORAGE_ATTACH_WRITE_INFO out{sizeof out};
    const LLONG handle = CLIENT_NetStorageAttachWriteInfo(login, &in, &out, kAnswerWaitMs);
    ASSERT_NE(0, handle) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqHolds(lastSentCompact(script, "NetStorage.factory.instance"), R"(.params == {"name": "NAS-1"})"));
    EXPECT_TRUE(jqHolds(lastSentCompact(script, "NetStorage.attachWriteInfo"), ".object == 44 and .params.proc == .session"));
    ASSERT_TRUE(script.push("NetStorage.attachWriteInfo",
                            R"({"method": "client.notifyWriteInfo", "params": {"status": "StreamNotExsit", "info": []}})"));
    ASSERT_TRUE(waitFor([&] { return written.count() == 1; }));
    EXPECT_EQ(5, written.states[0]);

    tagNET_IN_STORAGE_GET_WRITE_INFO query{sizeof query, "NAS-1"};
    tagNET_OUT_STORAGE_GET_WRITE_INFO info{};
    info.dwSize = sizeof info;
    ASSERT_TRUE(CLIENT_NetStorageGetWriteInfo(login, &query, &info, kAnswerWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(1, info.nBlockCount);
    EXPECT_EQ(3u, info.stuBlocks[0].nID);

    EXPECT_TRUE(CLIENT_NetStorageDetachWriteInfo(handle));
    EXPECT_FALSE(CLIENT_NetStorageDetachWriteInfo(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // The query's object and the subscription's are both destroyed.
    ASSERT_TRUE(waitFor([&] { return script.sentOf("NetStorage.destroy").size() == 2; }));
}

TEST(FamilySubscriptions, ArgumentChecksOfTheTransmitAndFileExports)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    EXPECT_EQ(0, CLIENT_StartTransmitInfoDirectly(login, nullptr, nullptr, nullptr, 0, kAnswerWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(0, CLIENT_AttachTransmitInfo(login, nullptr, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    std::vector<char> request(372, 0);
    EXPECT_EQ(0, CLIENT_FileTransmit(login, 0, request.data(), 371, nullptr, 0, kAnswerWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_DetachVideoStatSummary(0));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_StopTransmitInfoDirectly(12345, nullptr, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_EQ(0, CLIENT_RadiometryAttach(0, nullptr, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // The one-shot queries reach their module's checks.
    char buffer[64] = {};
    EXPECT_FALSE(CLIENT_QueryDevInfo(login, 99, buffer, buffer, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_GetDevCaps(login, 8, nullptr, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_GetConnectionStatus(login, nullptr, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_QueryEtherNetInfo(login, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_OperateCommDevice(0, 0, nullptr, nullptr, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
}

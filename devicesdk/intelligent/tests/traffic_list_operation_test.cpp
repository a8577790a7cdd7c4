// One record of the traffic allow and block lists inserted, updated or
// removed inside its RecordUpdater object over the scripted device, and the
// inputs refused before anything is sent.
#include <gtest/gtest.h>

#include <string>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "intelligent/IntelligentDevice.h"
#include "storage/ReqIntelliOperateList.h"

namespace {

unsigned int g_listObject = 9;
std::string g_listFactory;
int g_listChannel = 0;

unsigned int listObject(CManager&, long, const char* factory, int channel, int)
{
    g_listFactory = factory;
    g_listChannel = channel;
    return g_listObject;
}

struct TrafficList : ::testing::Test {
    TrafficList() : scripted(device.fake)
    {
        device.manager.ModuleHooks().GetInstance = &listObject;
        g_listObject = 9;
        scripted.answerJson("RecordUpdater.insert", R"({"result": true, "params": {"recno": 12}})");
        scripted.answerJson("RecordUpdater.update", R"({"result": true})");
        scripted.answerJson("RecordUpdater.remove", R"({"result": false})");
        scripted.start();
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    int operate(int type, int list, void* info, tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* out)
    {
        const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD in{sizeof in, type, static_cast<_EM_NET_RECORD_TYPE>(list), info};
        return module.OperateTrafficList(login(), &in, out, 5000);
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    CIntelligentDevice module{&device.manager};
    tagNET_TRAFFIC_LIST_RECORD record{};
};

} // namespace

TEST_F(TrafficList, InsertUpdateAndRemoveInsideTheirObject)
{
    record.dwSize = sizeof record;
    NET_INSERT_RECORD_INFO insert{sizeof insert, &record};
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD out{sizeof out, 0};
    ASSERT_EQ(1, operate(0, 1, &insert, &out)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ("RecordUpdater.factory.instance", g_listFactory);
    EXPECT_EQ(1, g_listChannel);
    EXPECT_EQ(12, out.nRecordNo);
    const auto inserts = scripted.sentOf("RecordUpdater.insert");
    ASSERT_EQ(1u, inserts.size());
    EXPECT_EQ(9u, inserts[0].first["object"].asUInt());
    EXPECT_EQ(44u, inserts[0].first["id"].asUInt() % 256);

    // An update needs no output; a refused remove is the device's "result" false.
    NET_UPDATE_RECORD_INFO update{sizeof update, &record};
    EXPECT_EQ(1, operate(1, 2, &update, nullptr));
    EXPECT_EQ(2, g_listChannel);
    NET_REMOVE_RECORD_INFO remove{sizeof remove, 12};
    EXPECT_EQ(0, operate(2, 1, &remove, &out));
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError());
    g_listObject = 0;
    EXPECT_EQ(0, operate(1, 1, &update, nullptr));
    EXPECT_EQ(0x80000181u, device.manager.GetLastError());
}

TEST_F(TrafficList, BadInputsAreRefusedUnsent)
{
    NET_INSERT_RECORD_INFO noRecord{sizeof noRecord, nullptr};
    NET_INSERT_RECORD_INFO insert{sizeof insert, &record};
    NET_REMOVE_RECORD_INFO remove{sizeof remove, 1};
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD out{sizeof out, 0};
    const struct {
        const char* what;
        int type;
        void* info;
        tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* out;
    } cases[] = {{"insert without output", 0, &insert, nullptr},
                 {"insert without record data", 0, &noRecord, &out},
                 {"update without record data", 1, &noRecord, &out},
                 {"no operation block", 2, nullptr, &out},
                 {"unknown operation", 3, &remove, &out}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(0, operate(c.type, 1, c.info, c.out));
        EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    }
    EXPECT_EQ(0, module.OperateTrafficList(login(), nullptr, &out, 100));
    EXPECT_TRUE(scripted.methods().empty());
}

// The master-slave group subscription through the C interface on the
// scripted device: an object pushed after the attach reaches the callback,
// and the detach refuses a handle it already released.
#include <mutex>
#include <vector>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "rpc/MasterSlaveGroupRequests.h"

namespace {

struct Pushed {
    std::mutex lock;
    std::vector<int> slaves;
    static void on(long, tagNET_MSGROUP_NOTIFY_INFO* info, unsigned int, long long user)
    {
        auto* self = reinterpret_cast<Pushed*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->slaves.push_back(info->nSlave);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return slaves.size();
    }
};

} // namespace

TEST(FamilyMasterSlaveGroup, AttachPushAndDetachThroughTheExports)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("masterSlaveGroup.attach", R"({"result":true,"params":{"SID":9}})");
    script.start();
    Pushed pushed;
    tagNET_IN_MSGROUP_ATTACH_INFO in{sizeof in, 2, &Pushed::on, reinterpret_cast<long long>(&pushed)};
    tagNET_OUT_MSGROUP_ATTACH_INFO out{sizeof out};
    const LLONG handle = CLIENT_AttachMasterSlaveGroup(login, &in, &out, 5000);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(script.push("masterSlaveGroup.attach",
                            R"({"method":"client.notifyMasterSlaveObject","params":{"slave":3}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return pushed.count() == 1; }));
    EXPECT_EQ(3, pushed.slaves[0]);
    EXPECT_TRUE(CLIENT_DetachMasterSlaveGroup(handle));
    EXPECT_FALSE(CLIENT_DetachMasterSlaveGroup(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_EQ(0, CLIENT_AttachMasterSlaveGroup(login, nullptr, &out, 5000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
}

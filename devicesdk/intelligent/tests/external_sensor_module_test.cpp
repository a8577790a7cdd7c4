// External-sensor searches over the scripted device: a page copied into the
// caller's array, the refusals sent nowhere, the stop, and a search whose
// device logs out in the middle (never followed to the freed device).
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <vector>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "intelligent/ExternalSensorManager.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kWait;

struct ExternalSensors : ::testing::Test {
    ExternalSensors() : scripted(device.fake)
    {
        scripted.answerJson("ExternalSensorManager.startFind", R"({"result":true,"params":{"token":5,"totalCount":2}})");
        scripted.answerJson("ExternalSensorManager.doFind",
                            R"({"result":true,"params":{"found":2,"info":[{"VideoChannel":1,"Index":3,"Data":21.5,)"
                            R"("RecordTime":"2026-12-19 08:00:00"},{"VideoChannel":1,"Index":4,"Data":-3.25}]}})");
        scripted.answerJson("ExternalSensorManager.stopFind", R"({"result":true})");
        scripted.start();
    }
    long start()
    {
        tagNET_IN_STARTFIND_EXTERNALSENSOR in{sizeof in, {2026, 12, 19, 0, 0, 0}, {2026, 12, 19, 23, 0, 0}, 2, 1, 3, 0};
        tagNET_OUT_STARTFIND_EXTERNALSENSOR out{sizeof out, 0, 0};
        const long handle = module.StartFindExternalSensor(reinterpret_cast<long>(device.device), &in, &out, kWait);
        EXPECT_EQ(5u, out.nToken);
        EXPECT_EQ(2, out.nTotalCount);
        return handle;
    }
    int fetch(long handle, int capacity, tagNET_OUT_DOFIND_EXTERNALSENSOR& out)
    {
        records.assign(4, tagNET_EXTERNALSENSOR_INFO{});
        const tagNET_IN_DOFIND_EXTERNALSENSOR in{sizeof in, 5, 0, 10};
        out = {sizeof out, 0, capacity, records.data()};
        return module.DoFindExternalSensor(handle, &in, &out, kWait);
    }
    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    CExternalSensorManager module{&device.manager};
    std::vector<tagNET_EXTERNALSENSOR_INFO> records;
};

} // namespace

TEST_F(ExternalSensors, PagesReachTheCallersArrayAndTheStopEndsTheSearch)
{
    const long handle = start();
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("ExternalSensorManager.startFind"),
                                    R"(.params.condition.Granularity == "Day" and .params.condition.Index == 3)"));
    tagNET_OUT_DOFIND_EXTERNALSENSOR out{};
    ASSERT_EQ(0, fetch(handle, 1, out));
    EXPECT_EQ(1, out.nFound) << "no more than the caller has room for";
    EXPECT_DOUBLE_EQ(21.5, records[0].dbData);
    EXPECT_EQ(8u, records[0].stuRecordTime.dwHour);
    EXPECT_EQ(0, records[1].nIndex);
    ASSERT_EQ(0, fetch(handle, 4, out));
    EXPECT_EQ(2, out.nFound);
    EXPECT_DOUBLE_EQ(-3.25, records[1].dbData);

    const size_t sent = scripted.jsonRequests().size();
    EXPECT_EQ(static_cast<int>(0x80000007), fetch(handle, 0, out)) << "capacity 0";
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), fetch(handle + 8, 4, out)) << "a handle that names no search";
    EXPECT_EQ(sent, scripted.jsonRequests().size());

    EXPECT_EQ(0, module.StopFindExternalSensor(handle));
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("ExternalSensorManager.stopFind"), ".params.token == 5"));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopFindExternalSensor(handle));
    EXPECT_EQ(1u, scripted.sentOf("ExternalSensorManager.stopFind").size());
    EXPECT_EQ(static_cast<int>(0x80000007), module.StopFindExternalSensor(0));
}

TEST_F(ExternalSensors, RefusedStartsLeaveTheirCode)
{
    scripted.answerJson("ExternalSensorManager.startFind", R"({"result":false,"error":{"code":268894209}})");
    tagNET_IN_STARTFIND_EXTERNALSENSOR in{sizeof in, {}, {}, 1, 0, 0, 0};
    tagNET_OUT_STARTFIND_EXTERNALSENSOR out{sizeof out, 0, 0};
    const long login = reinterpret_cast<long>(device.device);
    EXPECT_EQ(0, module.StartFindExternalSensor(login, &in, &out, kWait));
    const unsigned int refused = device.manager.GetLastError();
    EXPECT_EQ(0x80000000u, refused & 0x80000000u);
    EXPECT_NE(0u, refused & 0x7fffffffu);
    in.dwSize = 0;
    EXPECT_EQ(0, module.StartFindExternalSensor(login, &in, &out, kWait));
    EXPECT_EQ(0x800001a7u, device.manager.GetLastError());
    EXPECT_EQ(0, module.StartFindExternalSensor(login, nullptr, &out, kWait));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
}

TEST_F(ExternalSensors, ASearchOutlivingItsDeviceIsNotFollowedToIt)
{
    const long handle = start();
    const long second = start();
    ASSERT_NE(0, handle);
    ASSERT_EQ(0, device.manager.Logout_Dev(reinterpret_cast<long>(device.device)));
    const size_t sent = scripted.jsonRequests().size();
    tagNET_OUT_DOFIND_EXTERNALSENSOR out{};
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), fetch(handle, 4, out));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), fetch(handle, 4, out)) << "and the search is gone";
    EXPECT_EQ(0, module.StopFindExternalSensor(second)) << "ends on our side without a word to the device";
    EXPECT_EQ(sent, scripted.jsonRequests().size());
}

// A fetch waiting on a silent device holds up no other search's stop.
TEST_F(ExternalSensors, AFetchWaitingOnTheDeviceHoldsUpNoStop)
{
    const long handle = start();
    const long second = start();
    ASSERT_NE(0, handle);
    ASSERT_NE(0, second);
    scripted.silence("ExternalSensorManager.doFind");
    std::atomic<bool> fetched{false};
    auto waiting = std::async(std::launch::async, [&] {
        std::vector<tagNET_EXTERNALSENSOR_INFO> page(4);
        const tagNET_IN_DOFIND_EXTERNALSENSOR in{sizeof in, 5, 0, 10};
        tagNET_OUT_DOFIND_EXTERNALSENSOR out{sizeof out, 0, 4, page.data()};
        const int result = module.DoFindExternalSensor(handle, &in, &out, 12000);
        fetched = true;
        return result;
    });
    ASSERT_TRUE(devsdktest::waitFor([&] { return !scripted.sentOf("ExternalSensorManager.doFind").empty(); }));
    EXPECT_EQ(0, module.StopFindExternalSensor(second));
    EXPECT_FALSE(fetched) << "the stop waited for the silent fetch";
    EXPECT_LT(waiting.get(), 0);
    EXPECT_EQ(0, module.StopFindExternalSensor(handle));
}

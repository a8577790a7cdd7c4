// The parking-space, lane-state and car-pass subscriptions over the
// scripted device: the object each makes, the pushes reaching the callbacks
// on the receive thread, the detach and destroy, the refusals, and the ends
// a logout, a shut-down or the subscriber itself bring.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "SenderRunsLast.h"
#include "devicesdk/SdkCodes.h"
#include "intelligent/IntelligentDevice.h"
#include "rpc/MatrixFunMdl.h"

namespace {

struct Received {
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    long handle = 0;
    std::thread::id thread;
    int laneNum = 0;
    int carCount = -1;
    std::string data;

    template <class Done>
    bool waitUntil(Done done)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return done(*this); });
    }
    void note(long attach)
    {
        ++calls;
        handle = attach;
        thread = std::this_thread::get_id();
        changed.notify_all();
    }
};
Received* g_received = nullptr;
CIntelligentDevice* g_module = nullptr;

int noteLanes(long handle, tagNET_OUT_GET_LANES_STATE* state, long long, int)
{
    std::lock_guard<std::mutex> lock(g_received->mutex);
    g_received->laneNum = state->nLaneNum;
    g_received->note(handle);
    return 0;
}

int noteCars(long handle, tagNET_CAR_PASS_INFO*, int count, long long)
{
    std::lock_guard<std::mutex> lock(g_received->mutex);
    g_received->carCount = count;
    g_received->note(handle);
    return 0;
}

int noteSpace(long handle, tagNET_PARKINGSPACE_DATA* data, char*, int, long long)
{
    std::lock_guard<std::mutex> lock(g_received->mutex);
    g_received->data.assign(reinterpret_cast<const char*>(data->pData), data->nDataLength);
    g_received->note(handle);
    return 0;
}

// A subscriber that ends its own subscription from inside its callback.
int detachingLanes(long handle, tagNET_OUT_GET_LANES_STATE*, long long, int)
{
    const int detached = g_module->DetachLanesState(handle);
    std::lock_guard<std::mutex> lock(g_received->mutex);
    g_received->laneNum = detached;
    g_received->note(handle);
    return 0;
}

struct TrafficSnap : ::testing::Test {
    TrafficSnap() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        g_received = &received;
        g_module = &module;
        scripted.answerJson("trafficSnap.factory.instance", R"({"result": 7})");
        for (const char* method : {"trafficSnap.attachLanesState", "trafficSnap.attachCarPassInfo",
                                   "trafficSnap.attachParkingSpaceData", "trafficSnap.detachLanesState",
                                   "trafficSnap.detachCarPassInfo", "trafficSnap.detachParkingSpaceData",
                                   "trafficSnap.destroy"})
            scripted.answerJson(method, R"({"result": true})");
    }
    ~TrafficSnap() override
    {
        module.Uninit();
        g_received = nullptr;
        g_module = nullptr;
    }
    void start()
    {
        scripted.offer({"trafficSnap.attachCarPassInfo"});
        scripted.start();
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    // Requests sent unwaited arrive after the call returned.
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }
    long attachLanes(fLanesStateCallBack callback = &noteLanes)
    {
        tagNET_IN_ATTACH_LANES_STATE in{sizeof in, 2, 5, callback, 11};
        tagNET_OUT_ATTACH_LANES_STATE out{sizeof out};
        return module.AttachLanesState(login(), &in, &out, 5000);
    }
    long attachCars()
    {
        tagNET_IN_ATTACH_CAR_PASS_INFO in{sizeof in, 1, &noteCars, 12};
        tagNET_OUT_ATTACH_CAR_PASS_INFO out{sizeof out};
        return module.AttachCarPassInfo(login(), &in, &out, 5000);
    }
    long attachSpace()
    {
        tagNET_IN_ATTACH_PARKINGSPACE in{sizeof in, 5000, 3, 88, &noteSpace, 13};
        tagNET_OUT_ATTACH_PARKINGSPACE out{sizeof out};
        return module.AttachParkingSpaceData(login(), &in, &out);
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    Received received;
    CIntelligentDevice module{&device.manager};
};

} // namespace

TEST_F(TrafficSnap, LanePushesReachTheCallbackOnTheReceiveThreadUntilTheDetach)
{
    start();
    const long handle = attachLanes();
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.jsonRequests()[0],
                                        R"({"method":"trafficSnap.factory.instance","params":{"channel":2}})"));
    const auto attaches = scripted.sentOf("trafficSnap.attachLanesState");
    ASSERT_EQ(1u, attaches.size());
    EXPECT_EQ(7u, attaches[0].first["object"].asUInt());
    EXPECT_EQ(5, attaches[0].first["params"]["condition"]["LaneNumber"].asInt());
    EXPECT_EQ(43u, attaches[0].first["id"].asUInt() % 256);

    ASSERT_TRUE(scripted.push("trafficSnap.attachLanesState", R"({"method": "client.notifyLanesState", "params":)"
                                                              R"( {"state": {"LaneInfo": [{}, {}, {}]}}})"));
    ASSERT_TRUE(received.waitUntil([](Received& r) { return r.calls == 1; }));
    EXPECT_EQ(handle, received.handle);
    EXPECT_EQ(3, received.laneNum);
    EXPECT_NE(std::this_thread::get_id(), received.thread);

    EXPECT_EQ(1, module.DetachLanesState(handle));
    ASSERT_EQ(1u, sentCount("trafficSnap.detachLanesState", 1));
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.sentOf("trafficSnap.detachLanesState")[0].first.toStyledString(),
                                        R"({"method":"trafficSnap.detachLanesState","object":7,)"
                                        R"("params":{"proc":null,"condition":{"LaneNumber":5}}})"));
    EXPECT_EQ(1u, sentCount("trafficSnap.destroy", 1));
    EXPECT_EQ(0, module.DetachLanesState(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
    EXPECT_EQ(0u, module.LanesStateCount());
}

TEST_F(TrafficSnap, CarPassesAndTheirRefusals)
{
    scripted.silence("trafficSnap.attachCarPassInfo");
    start();
    // The device never answers the attach: the wait runs out and nothing is kept.
    tagNET_IN_ATTACH_CAR_PASS_INFO in{sizeof in, 1, &noteCars, 12};
    EXPECT_EQ(0, module.AttachCarPassInfo(login(), &in, nullptr, 300));
    EXPECT_EQ(0x80000002u, device.manager.GetLastError());
    EXPECT_EQ(0u, module.CarPassCount());

    tagNET_IN_ATTACH_CAR_PASS_INFO noCallback{sizeof noCallback, 1, nullptr, 12};
    EXPECT_EQ(0, module.AttachCarPassInfo(login(), &noCallback, nullptr, 300));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    tagNET_IN_ATTACH_LANES_STATE unsized{0, 2, 5, &noteLanes, 11};
    EXPECT_EQ(0, module.AttachLanesState(login(), &unsized, nullptr, 300));
    EXPECT_EQ(0x800001a7u, device.manager.GetLastError()) << "a callback without a size";
    unsized.cbLanesState = nullptr;
    EXPECT_EQ(0, module.AttachLanesState(login(), &unsized, nullptr, 300));
    EXPECT_EQ(0x800001a7u, device.manager.GetLastError()) << "nothing past the size is read";
    tagNET_IN_ATTACH_LANES_STATE noCallbackYet{offsetof(tagNET_IN_ATTACH_LANES_STATE, cbLanesState) + 7, 2, 5,
                                               &noteLanes, 11};
    EXPECT_EQ(0, module.AttachLanesState(login(), &noCallbackYet, nullptr, 300));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError()) << "a callback the size cuts is absent";
    EXPECT_EQ(0, module.DetachCarPassInfo(0));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
    EXPECT_EQ(0, module.DetachCarPassInfo(reinterpret_cast<long>(&in)));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError()) << "an unknown address is never followed";
}

TEST_F(TrafficSnap, CarPassesNeedTheListedMethod)
{
    scripted.offer({});
    scripted.start();
    EXPECT_EQ(0, attachCars());
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError());
    EXPECT_TRUE(scripted.sentOf("trafficSnap.factory.instance").empty());
}

TEST_F(TrafficSnap, ParkingSpaceDataIsSentUnwaitedAndCarriesItsBinaryPart)
{
    scripted.answerJson("trafficSnap.attachParkingSpaceData", R"({"result": false})");
    start();
    long handle = 0;
    {
        // The refusal is read before the attach takes its next step.
        devsdktest::SenderRunsLast order;
        ASSERT_TRUE(order.ready());
        handle = attachSpace();
    }
    ASSERT_NE(0, handle) << "a refusal, whenever it comes, is not the caller's answer";
    ASSERT_EQ(1u, sentCount("trafficSnap.attachParkingSpaceData", 1));
    EXPECT_EQ(88u, scripted.sentOf("trafficSnap.attachParkingSpaceData")[0].first["params"]["pictureId"].asUInt());
    ASSERT_TRUE(scripted.push("trafficSnap.attachParkingSpaceData",
                              R"({"method": "client.notifySnapData", "params": {"length": 5}})", "JPEG!"));
    ASSERT_TRUE(received.waitUntil([](Received& r) { return r.calls == 1; }));
    EXPECT_EQ("JPEG!", received.data);
    EXPECT_EQ(handle, received.handle);

    tagNET_IN_DETACH_PARKINGSPACE in{sizeof in, 0, handle};
    tagNET_OUT_DETACH_PARKINGSPACE out{sizeof out};
    EXPECT_EQ(1, module.DetachParkingSpaceData(&in, &out));
    EXPECT_EQ(1u, sentCount("trafficSnap.detachParkingSpaceData", 1));
    EXPECT_EQ(88u, scripted.sentOf("trafficSnap.detachParkingSpaceData")[0].first["params"]["pictureId"].asUInt());
    EXPECT_EQ(1u, sentCount("trafficSnap.destroy", 1));
    EXPECT_EQ(0, module.DetachParkingSpaceData(&in, &out));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
}

TEST_F(TrafficSnap, ParkingSpaceStatusThroughItsObject)
{
    scripted.answerJson("trafficSnap.getParkingSpaceStatus",
                        R"({"result": true, "params": {"status": [{"Lane": 3, "PictureId": 9}]}})");
    start();
    int lanes[] = {3};
    tagNET_IN_GET_PARKINGSPACE_STATUS in{sizeof in, 0, 1, lanes, 1};
    tagNET_LANE_PARKINGSPACE_STATUS spaces[2]{};
    for (auto& space : spaces) space.dwSize = sizeof space;
    tagNET_OUT_GET_PARKINGSPACE_STATUS out{sizeof out, spaces, 2, 0};
    ASSERT_EQ(1, module.GetParkingSpaceStatus(login(), &in, &out)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(1, out.nRetStatus);
    EXPECT_EQ(9u, spaces[0].nPictureId);
    EXPECT_EQ(7u, scripted.sentOf("trafficSnap.getParkingSpaceStatus")[0].first["object"].asUInt());

    // The car's address texts stay for the caller until the login's next
    // query or its logout, also where the caller's record stops before them.
    scripted.answerJson("trafficSnap.getParkingSpaceStatus",
                        R"({"result": true, "params": {"status": [{"TrafficCar": {"DeviceAddress": "gate",)"
                        R"("MachineAddress": "north", "DetailedAddress": "level 2"}}, {"TrafficCar": {"DeviceAddress": "x"}}]}})");
    ASSERT_EQ(1, module.GetParkingSpaceStatus(login(), &in, &out));
    EXPECT_STREQ("gate", spaces[0].stuTrafficCar.szDeviceAddress);
    EXPECT_STREQ("level 2", spaces[0].stuTrafficCar.szDetailedAddress);
    EXPECT_EQ(4u, module.ParkingStatusTextCount());
    spaces[0].dwSize = spaces[1].dwSize = offsetof(tagNET_LANE_PARKINGSPACE_STATUS, stuTrafficCar);
    ASSERT_EQ(1, module.GetParkingSpaceStatus(login(), &in, &out));
    EXPECT_EQ(4u, module.ParkingStatusTextCount()) << "the next query's texts replace the earlier ones";
    EXPECT_EQ(0, module.CloseChannelOfDevice(device.device));
    EXPECT_EQ(0u, module.ParkingStatusTextCount());
    spaces[0].dwSize = spaces[1].dwSize = sizeof spaces[0];

    scripted.answerJson("trafficSnap.getParkingSpaceStatus", R"({"result": false, "params": {"status": [{}]}})");
    out.nRetStatus = 5;
    EXPECT_EQ(0, module.GetParkingSpaceStatus(login(), &in, &out));
    EXPECT_EQ(5, out.nRetStatus) << "a refusal leaves the caller's record as it was";
    EXPECT_EQ(0, module.GetParkingSpaceStatus(login(), nullptr, &out));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
}

TEST_F(TrafficSnap, LogoutReleasesOnlyThatDevicesRecordsAndShutDownDetachesTheRest)
{
    start();
    ASSERT_NE(0, attachLanes());
    ASSERT_NE(0, attachCars());
    ASSERT_NE(0, attachSpace());
    // Another device's closing leaves all three.
    mgrtest::DeviceDouble other;
    EXPECT_EQ(0, module.CloseChannelOfDevice(&other));
    EXPECT_EQ(1u, module.LanesStateCount());
    EXPECT_EQ(1u, module.CarPassCount());
    EXPECT_EQ(1u, module.ParkingSpaceCount());

    EXPECT_EQ(0, module.Uninit());
    EXPECT_EQ(0u, module.LanesStateCount() + module.CarPassCount() + module.ParkingSpaceCount());
    EXPECT_EQ(1u, sentCount("trafficSnap.detachLanesState", 1));
    EXPECT_EQ(1u, sentCount("trafficSnap.detachCarPassInfo", 1));
    EXPECT_EQ(1u, sentCount("trafficSnap.detachParkingSpaceData", 1));
    EXPECT_EQ(3u, sentCount("trafficSnap.destroy", 3));
    const size_t sent = scripted.jsonRequests().size();
    EXPECT_EQ(0, module.Uninit()) << "a second shut-down finds nothing";
    EXPECT_EQ(sent, scripted.jsonRequests().size());

    ASSERT_NE(0, attachLanes()) << "the module serves again after a shut-down";
    EXPECT_EQ(0, module.CloseChannelOfDevice(device.device));
    EXPECT_EQ(0u, module.LanesStateCount());
}

TEST_F(TrafficSnap, ADetachInsideItsOwnCallbackNeitherWaitsForeverNorFreesTheRunningChannel)
{
    start();
    const long handle = attachLanes(&detachingLanes);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(scripted.push("trafficSnap.attachLanesState",
                              R"({"method": "client.notifyLanesState", "params": {"state": {}}})"));
    ASSERT_TRUE(received.waitUntil([](Received& r) { return r.calls == 1; }));
    EXPECT_EQ(1, received.laneNum) << "the detach inside the callback succeeded";
    EXPECT_EQ(1u, sentCount("trafficSnap.detachLanesState", 1));
    EXPECT_EQ(0u, module.LanesStateCount());
}

TEST_F(TrafficSnap, PushesRacingADetach)
{
    start();
    for (int round = 0; round < 5; ++round) {
        const long handle = attachLanes();
        ASSERT_NE(0, handle);
        std::atomic<bool> stop{false};
        std::thread pusher([&] {
            while (!stop)
                scripted.push("trafficSnap.attachLanesState",
                              R"({"method": "client.notifyLanesState", "params": {"state": {"LaneInfo": [{}]}}})");
        });
        received.waitUntil([](Received& r) { return r.calls > 0; });
        EXPECT_EQ(1, module.DetachLanesState(handle));
        stop = true;
        pusher.join();
    }
}

namespace {

std::atomic<int> g_instanceChannel{-99};
std::atomic<unsigned int> g_instanceObject{7};

unsigned int trafficSnapObject(CManager&, long, const char* factory, int channel, int)
{
    if (std::string(factory) != "trafficSnap.factory.instance") return 0;
    g_instanceChannel = channel;
    return g_instanceObject;
}

} // namespace

TEST_F(TrafficSnap, ParkingSpaceLightsInsideTheirObject)
{
    device.manager.ModuleHooks().GetInstance = &trafficSnapObject;
    g_instanceObject = 7;
    scripted.answerJson("trafficSnap.getParkingSpaceLightStatus",
                        R"({"result": true, "params": {"status": {"keepTime": 9, "lights": [{"color": "green", "state": 2}]}}})");
    scripted.answerJson("trafficSnap.setParkingSpaceLightStatus", R"({"result": true})");
    scripted.offer({"trafficSnap.getParkingSpaceLightStatus", "trafficSnap.setParkingSpaceLightStatus"});
    scripted.start();
    tagNET_IN_GET_CARPORTLIGHT_STATUS in{sizeof in, 4};
    tagNET_OUT_GET_CARPORTLIGHT_STATUS out{};
    out.dwSize = sizeof out;
    out.stuLightStatus.dwSize = sizeof out.stuLightStatus;
    for (auto& light : out.stuLightStatus.stuLights) light.dwSize = sizeof light;
    ASSERT_EQ(0, module.GetCarPortLightStatus(login(), &in, &out, 5000));
    EXPECT_EQ(4, g_instanceChannel.load());
    EXPECT_EQ(1, out.stuLightStatus.nLightNum);
    EXPECT_EQ(1, out.stuLightStatus.stuLights[0].emColor);
    EXPECT_EQ(2, out.stuLightStatus.stuLights[0].emState);
    EXPECT_EQ(9, out.stuLightStatus.nKeepTime);
    EXPECT_EQ(7u, scripted.sentOf("trafficSnap.getParkingSpaceLightStatus")[0].first["object"].asUInt());

    tagNET_IN_SET_CARPORTLIGHT_STATUS set{};
    set.dwSize = sizeof set;
    set.nChannel = 2;
    set.stuLightStatus = out.stuLightStatus;
    tagNET_OUT_SET_CARPORTLIGHT_STATUS done{sizeof done};
    ASSERT_EQ(0, module.SetCarPortLightStatus(login(), &set, &done, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.sentOf("trafficSnap.setParkingSpaceLightStatus")[0].first.toStyledString(),
                                        R"({"method":"trafficSnap.setParkingSpaceLightStatus","object":7,"params":)"
                                        R"({"status":{"delayTime":0,"keepTime":9,"lights":[{"color":"green","state":2}]}}})"));

    g_instanceObject = 0;
    EXPECT_EQ(static_cast<int>(0x80000181), module.SetCarPortLightStatus(login(), &set, &done, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), module.GetCarPortLightStatus(login(), &in, nullptr, 5000));
}

namespace {

std::mutex g_exchangeMutex;
std::string g_exchanged;
std::string g_answer;
int g_exchangeResult = 0;

int typedExchange(CManager&, long, const char* request, unsigned int, char* answer, int answerSize, int* answerLength,
                  int)
{
    std::lock_guard<std::mutex> lock(g_exchangeMutex);
    g_exchanged = request;
    const int length = std::min(static_cast<int>(g_answer.size()), answerSize);
    std::copy(g_answer.begin(), g_answer.begin() + length, answer);
    *answerLength = length;
    return g_exchangeResult;
}

} // namespace

TEST_F(TrafficSnap, ForcedLightStateThroughOneTypedExchange)
{
    device.manager.ModuleHooks().GetInstance = &trafficSnapObject;
    device.manager.ModuleHooks().SysConfigInfo_Json = &typedExchange;
    g_instanceObject = 7;
    g_answer = R"({"result": true})";
    g_exchangeResult = 0;
    start();
    __NET_IN_FORCELIGHTSTATE in{sizeof in, 5};
    __NET_OUT_FORCELIGHTSTATE out{sizeof out};
    ASSERT_EQ(1, module.TrafficForceLightState(login(), 3, &in, &out, 2000)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(3, g_instanceChannel.load());
    EXPECT_TRUE(devsdktest::jqRequestIs(g_exchanged, R"({"method":"trafficSnap.forceTrafficLightState","object":7,)"
                                                     R"("params":{"direction":["Straight","TurnRight"]}})"));
    EXPECT_TRUE(devsdktest::jqHolds(g_exchanged, ".id % 256 == 20"));

    g_answer = R"({"result": false})";
    EXPECT_EQ(0, module.TrafficForceLightState(login(), 3, &in, &out, 2000));
    EXPECT_EQ(0x80000015u, device.manager.GetLastError());
    g_exchangeResult = static_cast<int>(0x80000002);
    EXPECT_EQ(0, module.TrafficForceLightState(login(), 3, &in, &out, 2000));
    EXPECT_EQ(0x80000002u, device.manager.GetLastError());
    g_instanceObject = 0;
    EXPECT_EQ(0, module.TrafficForceLightState(login(), 3, &in, &out, 2000));
    EXPECT_EQ(0x80000181u, device.manager.GetLastError());
    EXPECT_EQ(0, module.TrafficForceLightState(login(), 3, &in, nullptr, 2000));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
}

namespace {

unsigned int parkingControlObject(CManager&, long, const char* factory, int channel, int)
{
    return std::string(factory) == "ParkingControl.factory.instance" && channel == -1 ? 21u : 0u;
}

} // namespace

TEST_F(TrafficSnap, CarPassRecordSearchPageByPage)
{
    device.manager.ModuleHooks().GetInstance = &parkingControlObject;
    scripted.answerJson("ParkingControl.startFind", R"({"result": true, "params": {"token": 55, "totalCount": 3}})");
    scripted.answerJson("ParkingControl.doFind", R"({"result": true, "params": {"found": 5, "items": [
        {"Time": "2024-03-04 05:06:07", "CardNo": 901, "CardType": "Admin", "Flag": "Normal"},
        {"CardType": 4, "Flag": "Abnormal"}, {"Flag": "odd"}]}})");
    scripted.answerJson("ParkingControl.destroy", R"({"result": true})");
    scripted.offer({"ParkingControl.startFind", "ParkingControl.doFind"});
    scripted.start();
    tagNET_IN_PARKING_CONTROL_START_FIND_PARAM in{};
    in.dwSize = sizeof in;
    in.nSearchCount = 0;
    tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM started{sizeof started, 0};
    EXPECT_EQ(0, module.ParkingControlStartFind(login(), &in, &started, 3000)) << "a search count of 0";
    EXPECT_TRUE(scripted.sentOf("ParkingControl.startFind").empty());
    in.nSearchCount = 10;
    in.bFlag = 1;
    in.emFlag = 2;
    const long handle = module.ParkingControlStartFind(login(), &in, &started, 3000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(3, started.nTotalCount);
    const auto sent = scripted.sentOf("ParkingControl.startFind");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(sent[0].first.toStyledString(),
                                        R"({"method":"ParkingControl.startFind","object":21,"params":{"condition":)"
                                        R"({"SearchCount":null,"StartTime":null,"EndTime":null,"CardType":null,"Flag":"ALL"}}})"));

    tagNET_CAR_PASS_ITEM items[4]{};
    for (auto& item : items) item.dwSize = sizeof item;
    tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM page{sizeof page, 5};
    tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM got{sizeof got, items, 4, 0};
    EXPECT_LE(0, module.ParkingControlDoFind(handle, &page, &got, 3000));
    EXPECT_EQ(3, got.nRetCount) << "five found, three listed";
    EXPECT_EQ(901u, items[0].dwCardNo);
    EXPECT_EQ(4, items[0].emCardType);
    EXPECT_EQ(2024u, items[0].stuTime.dwYear);
    EXPECT_EQ(0, items[1].emCardType) << "a number where a text belongs";
    EXPECT_EQ(1, items[1].emFlag);
    EXPECT_EQ(1, items[2].emFlag);
    const auto pages = scripted.sentOf("ParkingControl.doFind");
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(55u, pages[0].first["params"]["token"].asUInt());
    got.nMaxCount = 2;
    EXPECT_LE(0, module.ParkingControlDoFind(handle, &page, &got, 3000));
    EXPECT_EQ(2, got.nRetCount);
    EXPECT_EQ(static_cast<int>(0x80000004), module.ParkingControlDoFind(handle + 1, &page, &got, 3000));

    // The device does not list the stop: refused, and the handle is gone all the same.
    EXPECT_EQ(static_cast<int>(0x8000004f), module.ParkingControlStopFind(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), module.ParkingControlStopFind(handle));
    EXPECT_EQ(static_cast<int>(0x80000007), module.ParkingControlStopFind(0));
    EXPECT_EQ(0u, module.ParkingControlFindCount());
}

namespace {

struct CarPassRecords {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<tagNET_CAR_PASS_ITEM> items;
    long login = 0, attach = 0;
    int length = 0;
};
CarPassRecords* g_records = nullptr;

void onRecord(long login, long attach, tagNET_CAR_PASS_ITEM* item, int length, long long)
{
    std::lock_guard<std::mutex> lock(g_records->mutex);
    g_records->items.push_back(*item);
    g_records->login = login;
    g_records->attach = attach;
    g_records->length = length;
    g_records->changed.notify_all();
}

} // namespace

TEST_F(TrafficSnap, CarPassRecordsOfAParkingControllerAndTheChannelsOwnDetach)
{
    CarPassRecords records;
    g_records = &records;
    device.manager.ModuleHooks().GetInstance = &parkingControlObject;
    scripted.answerJson("ParkingControl.attachRecord", R"({"result": true})");
    scripted.answerJson("ParkingControl.detachRecord", R"({"result": true})");
    scripted.answerJson("ParkingControl.destroy", R"({"result": true})");
    scripted.offer({"ParkingControl.attachRecord"});
    scripted.start();
    tagNET_IN_PARKING_CONTROL_PARAM in{sizeof in, &onRecord, 5};
    const long handle = module.AttachParkingControlRecord(login(), &in, nullptr, 3000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    const auto attaches = scripted.sentOf("ParkingControl.attachRecord");
    ASSERT_EQ(1u, attaches.size());
    EXPECT_EQ(21u, attaches[0].first["object"].asUInt());
    EXPECT_EQ(61u, attaches[0].first["id"].asUInt() % 256);

    ASSERT_TRUE(scripted.push("ParkingControl.attachRecord", R"({"method": "client.notifyCarPassRecord", "params": )"
                                                             R"({"item": {"CardNo": 77, "CardType": "BlackList", "Flag": "Abnormal"}}})"));
    {
        std::unique_lock<std::mutex> lock(records.mutex);
        ASSERT_TRUE(records.changed.wait_for(lock, std::chrono::seconds(20), [&] { return !records.items.empty(); }));
        EXPECT_EQ(login(), records.login);
        EXPECT_EQ(handle, records.attach);
        EXPECT_EQ(40, records.length);
        EXPECT_EQ(77u, records.items[0].dwCardNo);
        EXPECT_EQ(5, records.items[0].emCardType);
        EXPECT_EQ(1, records.items[0].emFlag);
    }
    EXPECT_EQ(1, module.DetachParkingControlRecord(handle));
    ASSERT_EQ(1u, sentCount("ParkingControl.detachRecord", 1));
    EXPECT_EQ(attaches[0].first["params"]["proc"], scripted.sentOf("ParkingControl.detachRecord")[0].first["params"]["proc"])
        << "the attach's proc is the number the channel's detach repeats";
    EXPECT_EQ(1u, sentCount("ParkingControl.destroy", 1));
    EXPECT_EQ(0, module.DetachParkingControlRecord(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
    g_records = nullptr;
}

TEST_F(TrafficSnap, TheParkInformationDetachNamesTheSubscriptionIdOfTheAttachReply)
{
    device.manager.ModuleHooks().GetInstance = &parkingControlObject;
    scripted.answerJson("ParkingControl.attachParkInfo", R"({"result": true, "params": {"SID": 77001}})");
    scripted.answerJson("ParkingControl.detachParkInfo", R"({"result": true})");
    scripted.offer({"ParkingControl.attachParkInfo"});
    scripted.start();
    tagNET_IN_PARK_INFO_PARAM in{};
    in.dwSize = sizeof in;
    in.stuFilter.dwSize = sizeof in.stuFilter;
    const long handle = module.AttachParkInfo(login(), &in, nullptr, 3000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(1, module.DetachParkInfo(handle));
    ASSERT_EQ(1u, sentCount("ParkingControl.detachParkInfo", 1));
    const std::string sent = scripted.lastSent("ParkingControl.detachParkInfo");
    EXPECT_TRUE(devsdktest::jqHolds(sent, ".object == 21 and .id % 256 == 63")) << sent;
    EXPECT_EQ(77001u, scripted.sentOf("ParkingControl.detachParkInfo")[0].first["params"]["SID"].asUInt()) << sent;

    // A reply without one leaves the id 0.
    scripted.answerJson("ParkingControl.attachParkInfo", R"({"result": true})");
    const long second = module.AttachParkInfo(login(), &in, nullptr, 3000);
    ASSERT_NE(0, second);
    module.Uninit();
    ASSERT_EQ(2u, sentCount("ParkingControl.detachParkInfo", 2));
    EXPECT_EQ(0, scripted.sentOf("ParkingControl.detachParkInfo")[1].first["params"]["SID"].asInt());
}

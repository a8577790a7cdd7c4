// The device list and logout, the heartbeat tick's calls into the devices,
// and the delivery of disconnects and device events on the manager's workers.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "ManagerTestSupport.h"
#include "manager/Manager.h"

using devsdktest::waitFor;
using mgrtest::DeviceDouble;

namespace {

// Logout_Dev takes a device as a long, and the handle is just the pointer's value. It therefore
// identifies a device only while that object lives, and it needs a long as wide as a pointer.
long handleOf(afk_device_s* device) { return reinterpret_cast<long>(device); }

// Takes the place of one of the manager's modules to show when a logout asks for channels to be
// closed, and to make that step fail on demand through result.
class CountingModule : public IManagerModule {
public:
    int Init() override { return 0; }
    int Uninit() override { return 0; }
    // The comma operator raises closes before result is returned, so a close that fails is counted
    // too.
    int CloseChannelOfDevice(afk_device_s*) override { return ++closes, result; }
    int closes = 0;
    int result = 0;
};

// Collects what the callbacks receive, together with the name of the thread that ran them. Several
// workers may add at once, so calls is touched only under the mutex.
struct Deliveries {
    std::mutex mutex;
    std::vector<std::string> calls;
    void add(const std::string& call)
    {
        // Linux limits a thread name to 16 bytes with its terminator, so no worker name is cut
        // here.
        char name[16] = {};
        // The name is read inside add because add runs on the worker that delivers; read in the
        // test body it would name the test's own thread.
        pthread_getname_np(pthread_self(), name, sizeof name);
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(call + "@" + name);
    }
    std::vector<std::string> snapshot()
    {
        // Returns a copy made under the lock, so the test can walk it while workers go on adding.
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
};
// The callbacks are plain functions without captures and find the record through this pointer. It
// must be set before a callback can run and stay valid until the workers have ended.
Deliveries* g_deliveries = nullptr;

void onDisconnect(long, char* ip, int port, long long) { g_deliveries->add("disconnect " + std::string(ip) + ":" + std::to_string(port)); }
void onReconnect(long, char* ip, int, long long) { g_deliveries->add("reconnect " + std::string(ip)); }
int onDeviceMessage(int command, long, char* buffer, unsigned int length, char*, int, long long)
{
    std::string value;
    // The value is read only when command and length both match. With a wrong length it stays
    // empty, and the comparison with the expected text fails, so the strings check the length as
    // well.
    if (command == 0x3000 && length == 16) value = std::to_string(*reinterpret_cast<unsigned int*>(buffer));
    if (command == 0x300b && length == 48) value = std::to_string(*reinterpret_cast<unsigned int*>(buffer));
    g_deliveries->add("message " + std::to_string(command) + " " + value);
    return 0;
}

} // namespace

// Follows the reference count through a whole life: 0 before AddDevice, 1 while the list holds the
// device, 2 during a call, and 0 again after logout.
TEST(DevSdkManagerDevices, ValidityReferencesAndLogout)
{
    devsdktest::CoreManager manager;
    auto* closer = new CountingModule;
    // The unique_ptr hands the module to the manager. The raw pointer closer is kept to read the
    // counter and is valid only as long as the manager keeps that module.
    manager.ReplaceModule(ModuleSlot::RealPlay, std::unique_ptr<IManagerModule>(closer));
    DeviceDouble device;
    EXPECT_EQ(static_cast<int>(0x80000004), manager.Logout_Dev(handleOf(&device)));
    // With 0 as second argument IsDeviceValid only asks and leaves the count alone. With 1, as
    // used further down, it also takes a reference that EndDeviceUse must give back.
    EXPECT_EQ(-1, manager.IsDeviceValid(&device, 0));

    manager.AddDevice(&device);
    EXPECT_EQ(1, device.refs.load());
    EXPECT_EQ(0, manager.IsDeviceValid(&device, 0));
    EXPECT_EQ(1, device.refs.load());

    // A call in flight on another thread holds the logout until it ends.
    std::promise<void> inside;
    // Two promises fix the order: inside reports that the other thread has its reference, and
    // finish keeps that thread in its call until the test lets go.
    std::promise<void> finish;
    std::thread call([&] {
        ASSERT_EQ(0, manager.IsDeviceValid(&device, 1));
        inside.set_value();
        finish.get_future().wait();
        manager.EndDeviceUse(&device);
    });
    inside.get_future().wait();
    // One reference belongs to the list and one to the call in flight.
    EXPECT_EQ(2, device.refs.load());
    auto logout = std::async(std::launch::async, [&] { return manager.Logout_Dev(handleOf(&device)); });
    // A timeout means that Logout_Dev is still blocked; a logout that ignored the call would have
    // returned within the 100 ms.
    EXPECT_EQ(std::future_status::timeout, logout.wait_for(std::chrono::milliseconds(100)));
    // The call must be released before logout.get(), otherwise both would wait for each other.
    finish.set_value();
    call.join();
    EXPECT_EQ(0, logout.get());
    EXPECT_TRUE(device.closed.load());
    EXPECT_EQ(0, device.refs.load());
    EXPECT_EQ(1, closer->closes);
    EXPECT_EQ(static_cast<int>(0x80000004), manager.Logout_Dev(handleOf(&device)));

    // A failing module stops the logout after the device left the list.
    DeviceDouble second;
    manager.AddDevice(&second);
    closer->result = -1;
    // The module's -1 comes out as 0x80000009. The device is not closed, yet it can no longer be
    // found, so a second logout could not reach it.
    EXPECT_EQ(static_cast<int>(0x80000009), manager.Logout_Dev(handleOf(&second)));
    EXPECT_FALSE(second.closed.load());
    EXPECT_EQ(-1, manager.IsDeviceValid(&second, 0));
}

TEST(DevSdkManagerDevices, LogoutOfADeviceTheCallerHoldsFails)
{
    devsdktest::CoreManager manager;
    DeviceDouble device;
    manager.AddDevice(&device);
    // The reference is taken by the test's own thread, which makes a logout from this same thread
    // one that could never finish.
    ASSERT_EQ(0, manager.IsDeviceValid(&device, 1));
    auto logout = std::async(std::launch::async, [&] {
        // This thread holds nothing: it waits for the other one.
        return manager.Logout_Dev(handleOf(&device));
    });
    // The code is the same whichever logout comes first: a device already taken off the list by
    // the other thread gives 0x80000004 as well, as for a device that was never added.
    EXPECT_EQ(static_cast<int>(0x80000004), manager.Logout_Dev(handleOf(&device))) << "would wait for itself";
    // Gives back the reference the other thread's logout may be waiting for, so it has to come
    // before logout.get().
    manager.EndDeviceUse(&device);
    EXPECT_EQ(0, logout.get());
}

TEST(DevSdkManagerDevices, RegisteredDevicesAreUniqueBySerial)
{
    devsdktest::CoreManager manager;
    DeviceDouble first("SN-1");
    DeviceDouble twin("SN-1");
    DeviceDouble anonymous("");
    EXPECT_EQ(-1, manager.AddAutoRegDevToDevList(nullptr));
    // An empty serial number cannot tell devices apart, so such a device is refused like a null
    // pointer.
    EXPECT_EQ(-1, manager.AddAutoRegDevToDevList(&anonymous));
    EXPECT_EQ(0, manager.AddAutoRegDevToDevList(&first));
    // twin is another object with the same serial number, and the serial decides. Once first has
    // logged out, SN-1 is free and the same call succeeds.
    EXPECT_EQ(-1, manager.AddAutoRegDevToDevList(&twin));
    EXPECT_EQ(0, manager.Logout_Dev(handleOf(&first)));
    EXPECT_EQ(0, manager.AddAutoRegDevToDevList(&twin));
    // Takes the device off the list and drops the list's reference without a Logout_Dev, which is
    // why both the device count and refs end at 0.
    manager.DeleteAutoRegDevFromDevList(&twin);
    EXPECT_EQ(0u, manager.DeviceCount());
    EXPECT_EQ(0, twin.refs.load());
}

TEST(DevSdkManagerDevices, HeartbeatTicks)
{
    devsdktest::CoreManager manager;
    DeviceDouble online;
    DeviceDouble lost;
    // With info 17 set to 1 the tick treats the link as down: this device gets no request 16, but
    // later gets the reconnect request 18.
    lost.setInfo(17, 1);
    DeviceDouble newer;
    // Info 1 is the protocol version. At 6 this device qualifies for the further tasks of tick 4,
    // which the online one does not.
    newer.setInfo(1, 6);
    newer.answerOf43 = 2;
    for (DeviceDouble* d : {&online, &lost, &newer}) {
        manager.AddDevice(d);
        // Drops whatever adding the device recorded, so the lists below hold only what the ticks
        // sent.
        d->clearRequests();
    }
    // Ticks 1-3 without a reconnect callback: heartbeats to linked devices
    // only, no reconnect task, time-outs on the third tick.
    manager.HeartbeatTick();
    manager.HeartbeatTick();
    manager.HeartbeatTick();
    // Ticks 1 and 2 each send 16. Tick 3 sends 23 in its place, and that one goes to the lost
    // device too.
    EXPECT_EQ((std::vector<int>{16, 16, 23}), online.requests());
    EXPECT_EQ((std::vector<int>{23}), lost.requests());

    // Request 18 depends on this callback being set; without it the lost device saw no reconnect
    // request in three ticks.
    manager.SetAutoReconnect(&onReconnect, 0);
    for (DeviceDouble* d : {&online, &lost, &newer}) d->clearRequests();
    manager.HeartbeatTick(); // tick 4: the device tasks
    EXPECT_EQ((std::vector<int>{18}), lost.requests());
    EXPECT_TRUE(online.requests().empty()); // below protocol 6: nothing more
    // A sub-connection that needs a new id goes to the recovery step; one of
    // no kind the manager recovers goes back to idle, its record stored back.
    EXPECT_EQ((std::vector<int>{43, 38, 39}), newer.requests());
    // The manager was declared first and is destroyed last, so the devices must leave its list
    // before they go out of scope.
    for (DeviceDouble* d : {&online, &lost, &newer}) manager.Logout_Dev(handleOf(d));
}

// Calls the manager's static entry points directly, as a device would, and checks what reaches the
// user's callbacks, in which order and on which thread.
TEST(DevSdkManagerDevices, DisconnectsAndEventsReachTheCallbacksOnWorkers)
{
    Deliveries deliveries;
    g_deliveries = &deliveries;
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(&onDisconnect, 0, 1));
    manager.SetAutoReconnect(&onReconnect, 0);
    manager.SetDVRMessCallBack(&onDeviceMessage, 0);
    DeviceDouble device;
    DeviceDouble registered;
    manager.AddDevice(&device);
    manager.AddDevice(&registered);

    // 40 characters are more than the queue keeps of an address: the callback receives the first
    // 31.
    const std::string longAddress(40, '7');
    char address[] = "10.1.2.3";
    // The third argument picks the callback: 1 arrives as a reconnect, 0 as a disconnect.
    CManager::onDisConnectFunc(&device, nullptr, 1, address, 37777, 0, &manager);
    CManager::onDisConnectFunc(&device, nullptr, 0, const_cast<char*>(longAddress.c_str()), 1, 0, &manager);
    // This entry point reports a disconnect like the one above and also makes the manager log the
    // device out.
    CManager::onAutoRegDisDisConnectFunc(&registered, nullptr, 0, address, 37777, 0, &manager);
    unsigned char config[16] = {0, 0, 0, 0, 1, 0};
    CManager::onDeviceEventFunc(&device, 1, config, &manager);
    unsigned char status[12] = {};
    // Event 11 with 3 in byte 8 arrives as command 0x300b carrying the value 0x8000017a.
    status[8] = 3;
    CManager::onDeviceEventFunc(&device, 11, status, &manager);
    CManager::onDeviceEventFunc(&device, 1, nullptr, &manager); // required data missing: dropped
    // Three link reports and two events make five. The event with null data adds nothing, and if
    // it were delivered the comparisons below would show a sixth entry.
    ASSERT_TRUE(waitFor([&] { return deliveries.snapshot().size() == 5; }));
    // Each queue keeps its order; the two workers run side by side.
    std::vector<std::string> disconnects, alarms;
    // The order between the two workers is not fixed, so the calls are split by thread name and
    // each list is compared by itself.
    for (const std::string& call : deliveries.snapshot())
        (call.find("@RoutineThread") != std::string::npos ? disconnects : alarms).push_back(call);
    EXPECT_EQ((std::vector<std::string>{"reconnect 10.1.2.3@RoutineThread",
                                        "disconnect " + std::string(31, '7') + ":1@RoutineThread",
                                        "disconnect 10.1.2.3:37777@RoutineThread"}),
              disconnects);
    // The commands appear in decimal: 0x3000 is 12288 and 0x300b is 12299.
    EXPECT_EQ((std::vector<std::string>{"message 12288 33@AlarmDataThread",
                                        "message 12299 " + std::to_string(0x8000017a) + "@AlarmDataThread"}),
              alarms);
    // The registered device was logged out after its report (it leaves the
    // list before the worker closes it).
    ASSERT_TRUE(waitFor([&] { return registered.closed.load(); }));
    EXPECT_EQ(-1, manager.IsDeviceValid(&registered, 0));

    // After logout a late report reaches nobody.
    ASSERT_EQ(0, manager.Logout_Dev(handleOf(&device)));
    CManager::onDisConnectFunc(&device, nullptr, 0, address, 37777, 0, &manager);
    // Uninit ends the workers before the final count is taken, so a late sixth delivery could not
    // slip in afterwards. Only then may g_deliveries be cleared.
    EXPECT_EQ(0, manager.Uninit());
    EXPECT_EQ(5u, deliveries.snapshot().size());
    g_deliveries = nullptr;
}

// Analog alarm channels against the scripted alarm host: the channel list
// up to the caller's capacity, one reading, and the subscription whose
// pushed readings reach the callback; refusals and double detaches.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <thread>
#include <mutex>

#include "AlarmHostFixture.h"
#include "DetachProbe.h"
#include "rpc/AlarmRecords.h"

using alarmtest::AlarmHost;
using devsdktest::AlarmHostObjects;

namespace {

struct Readings {
    long login, attach;
    std::vector<tagNET_ANALOGALARM_SENSE_INFO> readings;
    int length;
    long user;
};
std::mutex g_mutex;
std::condition_variable g_changed;
std::vector<Readings> g_pushed;

void onReadings(long login, long attach, tagNET_ANALOGALARM_SENSE_INFO* readings, int length, long user)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const size_t count = static_cast<size_t>(length) / sizeof(tagNET_ANALOGALARM_SENSE_INFO);
    g_pushed.push_back({login, attach, std::vector<tagNET_ANALOGALARM_SENSE_INFO>(readings, readings + count),
                        length, user});
    g_changed.notify_all();
}

} // namespace

TEST_F(AlarmHost, AnalogChannelsUpToTheCallersCapacity)
{
    std::string channels;
    for (int i = 0; i < 10; ++i)
        channels += std::string(i ? "," : "") + R"({"Slot": )" + std::to_string(i) + R"(, "Level1": 5, "Name": "sensor-)" +
                    std::to_string(i) + R"(", "SenseMethod": "Temperature"})";
    scripted.answerJson("AnalogAlarm.getAnalogAlarmInChannels", R"({"result": true, "params": {"channels": [)" +
                                                                    channels + "]}}");
    start({"AnalogAlarm.getAnalogAlarmInChannels"});
    tagNET_ANALOGALARM_CHANNELS_INFO items[5]{};
    for (auto& item : items) item.dwSize = sizeof item;
    tagNET_ANALOGALARM_CHANNELS record{sizeof record, 4, 0, items, 2};
    int length = 0;
    ASSERT_EQ(0, alarm.getAnalogAlarmChannels(dev(), reinterpret_cast<char*>(&record), sizeof record, &length, 3000));
    EXPECT_EQ(32, length);
    EXPECT_EQ(10, record.nRetAnalogAlarmChannels);
    EXPECT_STREQ("sensor-3", items[3].szName);
    EXPECT_EQ(5, items[3].nLevel1);
    EXPECT_EQ(-1, items[3].nLevel2) << "absent levels read -1";
    EXPECT_EQ(0, items[4].szName[0]) << "beyond the capacity";
    const auto sent = scripted.sentOf("AnalogAlarm.getAnalogAlarmInChannels");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(2, sent[0].first["params"]["videoChannel"].asInt());
    EXPECT_EQ(AlarmHostObjects::kAnalogAlarm, sent[0].first["object"].asUInt());
    EXPECT_EQ(1u, scripted.sentOf("AnalogAlarm.destroy").size());

    tagNET_ANALOGALARM_CHANNELS noArray{sizeof noArray, 4, 0, nullptr, 2};
    EXPECT_EQ(static_cast<int>(0x80000007),
              alarm.getAnalogAlarmChannels(dev(), reinterpret_cast<char*>(&noArray), sizeof noArray, &length, 3000));
}

TEST_F(AlarmHost, AnAnalogReadingAsArrayOrObjectAndItsRefusals)
{
    scripted.answerJson("AnalogAlarm.getInfo", R"({"result": true, "params": {"info": [
        {"index": 2, "value": 21.5, "status": "UPPER2", "unit": "Fahrenheit", "time": 86400}]}})");
    start({"AnalogAlarm.getInfo"});
    tagNET_GET_ANALOGALARM_DATA record{};
    record.dwSize = sizeof record;
    record.nChannel = 2;
    record.stuInfo.dwSize = sizeof record.stuInfo;
    record.stuInfo.emSensorType = 7;
    ASSERT_EQ(0, alarm.GetAnalogAlarmData(login(), &record, 3000));
    EXPECT_EQ(2, record.stuInfo.nChannelID);
    EXPECT_FLOAT_EQ(21.5f, record.stuInfo.fValue);
    EXPECT_EQ(3, record.stuInfo.emStatus);
    EXPECT_EQ(2, record.stuInfo.emUnit);
    EXPECT_EQ(1970u, record.stuInfo.stuCollectTime.dwYear);
    EXPECT_EQ(2u, record.stuInfo.stuCollectTime.dwDay);
    EXPECT_EQ(7, record.stuInfo.emSensorType) << "no type: left as it was";
    const auto sent = scripted.sentOf("AnalogAlarm.getInfo");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(2, sent[0].first["params"]["index"][0u].asInt());
    EXPECT_EQ(1u, sentAtLeast("AnalogAlarm.destroy", 1).size());

    scripted.answerJson("AnalogAlarm.getInfo", R"({"result": true, "params": {"info": {"index": 4, "status": "odd"}}})");
    ASSERT_EQ(0, alarm.GetAnalogAlarmData(login(), &record, 3000));
    EXPECT_EQ(4, record.stuInfo.nChannelID);
    EXPECT_EQ(-1, record.stuInfo.emStatus);

    // The call sends its object's destroy without waiting for it: the count
    // is taken once the device has it, so that it is not taken for one the
    // refusals sent.
    ASSERT_EQ(2u, sentAtLeast("AnalogAlarm.destroy", 2).size());
    const size_t before = scripted.jsonRequests().size();
    tagNET_GET_ANALOGALARM_DATA unsized = record;
    unsized.stuInfo.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), alarm.GetAnalogAlarmData(login(), &unsized, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), alarm.GetAnalogAlarmData(login(), nullptr, 3000));
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.GetAnalogAlarmData(0, &record, 3000));
    EXPECT_EQ(before, scripted.jsonRequests().size());
}

TEST_F(AlarmHost, AnalogReadingsArePushedToTheSubscriber)
{
    scripted.answerJson("AnalogAlarm.attach", R"({"result": true})");
    start({"AnalogAlarm.attach"});
    g_pushed.clear();
    tagNET_IN_ANALOGALARM_DATA in{sizeof in, 3, &onReadings, 99};
    device.manager.SetNetParameter(nullptr); // a wait of 0 takes the device's own wait
    const long handle = alarm.AttachAnalgoAlarmData(login(), &in, nullptr, 0);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    const auto attaches = scripted.sentOf("AnalogAlarm.attach");
    ASSERT_EQ(1u, attaches.size());
    const DuzADE::Json::Value& sent = attaches[0].first;
    EXPECT_EQ(AlarmHostObjects::kAnalogAlarm, sent["object"].asUInt());
    EXPECT_EQ(3, sent["params"]["index"][0u].asInt());
    EXPECT_EQ(54u, sent["id"].asUInt() % 256);
    EXPECT_EQ(sent["session"].asUInt() ^ sent["id"].asUInt(), sent["params"]["proc"].asUInt());

    ASSERT_TRUE(scripted.push("AnalogAlarm.attach", R"({"method": "client.notifyAnalogAlarm", "params": {)"
                                                     R"("channel": 3, "content": [{"value": 1.5}, {"value": 2.5}]}})"));
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        ASSERT_TRUE(g_changed.wait_for(lock, std::chrono::seconds(20), [] { return !g_pushed.empty(); }));
        const Readings& pushed = g_pushed[0];
        EXPECT_EQ(login(), pushed.login);
        EXPECT_EQ(handle, pushed.attach);
        EXPECT_EQ(99, pushed.user);
        ASSERT_EQ(2u, pushed.readings.size());
        EXPECT_EQ(static_cast<int>(2 * sizeof(tagNET_ANALOGALARM_SENSE_INFO)), pushed.length);
        EXPECT_EQ(3, pushed.readings[1].nChannel);
        EXPECT_FLOAT_EQ(2.5f, pushed.readings[1].fValue);
    }
    EXPECT_EQ(1, alarm.DetachAnalogAlarmData(handle));
    EXPECT_EQ(0, alarm.DetachAnalogAlarmData(handle));
    EXPECT_EQ(0x80000004u, device.manager.GetLastError());
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(AlarmHost, AnAnalogSubscriptionRefusedLeavesNoObject)
{
    start({"AnalogAlarm.attach"}); // "AnalogAlarm.attach" answers false
    tagNET_IN_ANALOGALARM_DATA in{sizeof in, 1, &onReadings, 0};
    EXPECT_EQ(0, alarm.AttachAnalgoAlarmData(login(), &in, nullptr, 1000));
    // The closed channel ends the subscription; the module destroys the object as well.
    const auto destroys = sentAtLeast("AnalogAlarm.destroy", 2);
    ASSERT_FALSE(destroys.empty());
    for (const auto& destroy : destroys) EXPECT_EQ(AlarmHostObjects::kAnalogAlarm, destroy.first["object"].asUInt());
    EXPECT_EQ(0, alarm.AttachAnalgoAlarmData(login(), nullptr, nullptr, 1000));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
}

namespace {

// An analog subscriber whose callback reports to its probe.
struct AnalogDetaching : devsdktest::DetachProbe {
    CAlarmDeal* alarm = nullptr;
    static void on(long, long attach, tagNET_ANALOGALARM_SENSE_INFO*, int, long user)
    {
        auto* d = reinterpret_cast<AnalogDetaching*>(user);
        d->called([&] { return d->alarm->DetachAnalogAlarmData(attach); });
    }
};

const char kAnalogPush[] =
    R"({"method": "client.notifyAnalogAlarm", "params": {"channel": 2, "content": [{"value": 0.5}]}})";

} // namespace

// The subscriber ends its own subscription from its callback: the detach
// returns on the receiving thread, and the record (the request object that
// is calling back, its receive buffer) outlives the packet still being
// handled (the address sanitizer watches it); later pushes reach no one.
TEST_F(AlarmHost, AnAnalogCallbackDetachingItsOwnSubscription)
{
    scripted.answerJson("AnalogAlarm.attach", R"({"result": true})");
    start({"AnalogAlarm.attach"});
    AnalogDetaching d;
    d.alarm = &alarm;
    d.selfDetach = true;
    d.ownDetach = -1; // this detach answers 1 when it ends a subscription
    tagNET_IN_ANALOGALARM_DATA in{sizeof in, 2, &AnalogDetaching::on, reinterpret_cast<long>(&d)};
    const long handle = alarm.AttachAnalgoAlarmData(login(), &in, nullptr, 5000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    ASSERT_TRUE(scripted.push("AnalogAlarm.attach", kAnalogPush));
    ASSERT_TRUE(devsdktest::waitFor([&] { return d.ownDetach.load() != -1; }));
    EXPECT_EQ(1, d.ownDetach.load());
    EXPECT_FALSE(sentAtLeast("AnalogAlarm.detach", 1).empty());
    scripted.push("AnalogAlarm.attach", kAnalogPush);
    EXPECT_EQ(0, alarm.DetachAnalogAlarmData(handle));
    EXPECT_EQ(1, d.calls.load());
}

// A callback that detaches another subscription while the caller detaches
// the callback's own: the caller's detach waits for that callback, and must
// not hold the list the callback's detach needs meanwhile.
TEST_F(AlarmHost, AnAnalogCallbackDetachesAnotherWhileItsOwnIsDetached)
{
    scripted.answerJson("AnalogAlarm.attach", R"({"result": true})");
    start({"AnalogAlarm.attach"});
    struct Crossing {
        CAlarmDeal* alarm = nullptr;
        long other = 0;
        std::atomic<bool> entered{false};
        std::atomic<int> otherDetach{-1};
        static void on(long, long, tagNET_ANALOGALARM_SENSE_INFO*, int, long user)
        {
            auto* c = reinterpret_cast<Crossing*>(user);
            if (c->entered.exchange(true)) return;
            // Holds a while, so that the caller's detach meets it running.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            c->otherDetach = c->alarm->DetachAnalogAlarmData(c->other);
        }
    };
    Crossing quiet, crossing;
    quiet.alarm = crossing.alarm = &alarm;
    tagNET_IN_ANALOGALARM_DATA quietIn{sizeof quietIn, 1, &Crossing::on, reinterpret_cast<long>(&quiet)};
    tagNET_IN_ANALOGALARM_DATA crossingIn{sizeof crossingIn, 2, &Crossing::on, reinterpret_cast<long>(&crossing)};
    const long first = alarm.AttachAnalgoAlarmData(login(), &quietIn, nullptr, 5000);
    ASSERT_NE(0, first);
    crossing.other = first;
    // The last attach gets the pushes.
    const long second = alarm.AttachAnalgoAlarmData(login(), &crossingIn, nullptr, 5000);
    ASSERT_NE(0, second);
    ASSERT_TRUE(scripted.push("AnalogAlarm.attach", kAnalogPush));
    ASSERT_TRUE(devsdktest::waitFor([&] { return crossing.entered.load(); }));
    auto own = std::async(std::launch::async, [&] { return alarm.DetachAnalogAlarmData(second); });
    const bool returned = own.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    ASSERT_TRUE(returned) << "the detaches wait for each other";
    EXPECT_EQ(1, own.get());
    EXPECT_EQ(1, crossing.otherDetach.load());
    EXPECT_FALSE(quiet.entered.load());
}

// Alarm listening against the scripted stand-in device: the listen task's
// six steps through a tick seam, the records its pushes become, and the
// start and stop table.
#include "RequestText.h"
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "ListenBinding.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "alarm/AlarmDeal.h"
#include "alarm/ListenRequests.h"
#include <cstdint>
#include "rpc/JsonTime.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AlarmSdk.h"
#include "events/ReqListenEvent.h"
#include "MediaTools.h"
#include "events/ReqListenPosition.h"

using devsdktest::ScriptedDevice;

namespace {

using devsdktest::parsedJson;
const int kInvalidHandle = static_cast<int>(0x80000004);

unsigned int g_now = 0;
unsigned int fakeTicks() { return g_now; }

struct Message {
    int command;
    int ack;
    int eventId;
    int value;
    std::string bytes;
    std::string fingerprint; // the bytes a fingerprint record points to
};

std::string fingerprintOf(int command, const char* buffer, unsigned int length)
{
    if (command != 0x318D || !buffer || length != sizeof(tagALARM_FINGER_PRINT_INFO)) return std::string();
    const auto* record = reinterpret_cast<const tagALARM_FINGER_PRINT_INFO*>(buffer);
    return std::string(record->szFingerPrintInfo, static_cast<size_t>(record->nPacketLen * record->nPacketNum));
}

// The messages the manager's alarm worker delivers, as they come.
struct Messages {
    static Messages*& current()
    {
        static Messages* messages = nullptr;
        return messages;
    }
    explicit Messages(CManager& manager) : m_manager(manager)
    {
        current() = this;
        manager.SetDVRMessCallBackEx1(
            [](int command, long, char* buffer, unsigned int length, char*, int, int ack, int id, long long) {
                Messages* self = current();
                std::lock_guard<std::mutex> lock(self->mutex);
                self->seen.push_back({command, ack, id, buffer && length == 4 ? *reinterpret_cast<int*>(buffer) : 0,
                                      buffer ? std::string(buffer, length) : std::string(),
                                      fingerprintOf(command, buffer, length)});
                self->changed.notify_all();
                return 0;
            },
            0);
    }
    ~Messages()
    {
        m_manager.SetDVRMessCallBackEx1(nullptr, 0);
        current() = nullptr;
    }
    std::vector<Message> waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return seen.size() >= count; });
        return seen;
    }
    CManager& m_manager;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Message> seen;
};

struct Listening : ::testing::Test {
    Listening()
    {
        g_now = 0;
        apimodules::BindListenRequests();
        alarm.SetTickSource(&fakeTicks);
    }
    ~Listening() override
    {
        alarm.Uninit();
        g_ListenRequests = {};
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    // Ticks until the device saw `method` (each tick lets the last reply arrive first).
    bool tickUntil(ScriptedDevice& scripted, const std::string& method)
    {
        for (int i = 0; i < 400; ++i) {
            alarm.AllExecuteListen();
            for (const auto& seen : scripted.methods())
                if (seen == method) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    mgrtest::LoggedIn device;
    CAlarmDeal alarm{&device.manager};
};

// The first `count` messages of `command`, waiting for them within generous bounds.
std::vector<Message> eventsOf(Messages& messages, int command, size_t count)
{
    std::vector<Message> events;
    for (int i = 0; i < 400 && events.size() < count; ++i) {
        events.clear();
        for (const Message& m : messages.waitFor(0))
            if (m.command == command) events.push_back(m);
        if (events.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return events;
}

} // namespace

TEST_F(Listening, TaskSubscribesToBothStreamsAndAPositionPushIsAcknowledgedOnce)
{
    ScriptedDevice scripted(device.fake);
    scripted.answerJson("eventManager.factory.instance", R"({"result": 100})");
    scripted.answerJson("eventManager.attach", R"({"result": true})");
    scripted.answerJson("PositionManager.factory.instance", R"({"result": 200})");
    scripted.answerJson("PositionManager.attachUniformInfo", R"({"result": true})");
    scripted.answerJson("PositionManager.affirmUniformInfoList", R"({"result": true})");
    scripted.start();
    Messages messages(device.manager);

    ASSERT_EQ(0, alarm.StartListenEx(login()));
    ASSERT_TRUE(tickUntil(scripted, "PositionManager.attachUniformInfo"));
    // The finished task reports once (device event 12 becomes message 0x300C).
    ASSERT_EQ(0x300C, messages.waitFor(1).at(0).command);
    unsigned int object = 0;
    EXPECT_EQ(1, alarm.GetEventIntanceByDevice(login(), &object));
    EXPECT_EQ(100u, object);

    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
    std::map<std::string, DuzADE::Json::Value> sent;
    for (const auto& text : scripted.jsonRequests()) sent[parsedJson(text)["method"].asString()] = parsedJson(text);
    struct Expected {
        const char* method;
        int kind;
        unsigned int object;
    };
    for (const Expected& e : {Expected{"eventManager.factory.instance", 20, 0}, Expected{"eventManager.attach", 37, 100},
                              Expected{"PositionManager.factory.instance", 20, 0},
                              Expected{"PositionManager.attachUniformInfo", 38, 200}}) {
        SCOPED_TRACE(e.method);
        const DuzADE::Json::Value& request = sent[e.method];
        EXPECT_EQ(e.kind, static_cast<int>(request["id"].asUInt() % 256));
        EXPECT_EQ(e.object, request["object"].asUInt());
    }

    // Over-speed, driver check and GPS status, with an element of another
    // type between them that no record takes.
    const std::string push = devsdktest::pythonJson(
        "{'method': 'client.notifyPostionUniformInfo', 'params': {'infoListID': 7, 'infoList': ["
        "{'Type': 'OverspeedEvent', 'RealTime': False, 'Detail': {'Type': 'Highway', 'LimitSpeed': 80, 'Speed': 97,"
        " 'Longitude': [120, 30, 0], 'UTC': 1709634030}},"
        "{'Type': 'DriverCheckEvent', 'Detail': {'DriverNo': '" + std::string(40, 'D') + "'}},"
        "{'Type': 'Nothing', 'Detail': {}},"
        "{'Type': 'GPS', 'RealTime': True, 'Detail': {'Speed': 12.5, 'SatelliteCount': 9}}]}}");
    ASSERT_FALSE(push.empty()) << "python3 missing";
    ASSERT_TRUE(scripted.push("PositionManager.attachUniformInfo", push));
    const auto seen = messages.waitFor(4);
    ASSERT_EQ(4u, seen.size());
    EXPECT_EQ((std::vector<int>{0x2120, 0x2121, 0x2143}),
              (std::vector<int>{seen[1].command, seen[2].command, seen[3].command}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(i == 1 ? 1 : 0, seen[i].ack);
    ALARM_SPEED_LIMIT speed{};
    ASSERT_EQ(sizeof speed, seen[1].bytes.size());
    memcpy(&speed, seen[1].bytes.data(), sizeof speed);
    EXPECT_EQ(std::string("Highway"), speed.szType);
    EXPECT_EQ(80u, speed.dwSpeedLimit);
    EXPECT_EQ(97u, speed.dwCurSpeed);
    EXPECT_EQ(120500000u, speed.dwLongitude);
    EXPECT_EQ(1, speed.bOffline);
    EXPECT_EQ((24u << 26 | 3u << 22 | 5u << 17 | 10u << 12 | 20u << 6 | 30u), [&] {
        uint32_t word;
        memcpy(&word, &speed.stuTime, sizeof word);
        return word;
    }());
    ALARM_DRIVER_CHECK_INFO driver{};
    ASSERT_EQ(sizeof driver, seen[2].bytes.size());
    memcpy(&driver, seen[2].bytes.data(), sizeof driver);
    EXPECT_EQ(std::string(32, 'D'), std::string(driver.szDriverNo, sizeof driver.szDriverNo));
    EXPECT_STREQ("DriverCheck", driver.szEvent);
    _NET_GPS_STATUS_INFO gps{};
    ASSERT_EQ(sizeof gps, seen[3].bytes.size());
    memcpy(&gps, seen[3].bytes.data(), sizeof gps);
    EXPECT_EQ(9, gps.starCount);
    EXPECT_DOUBLE_EQ(12.5, gps.speed);
    EXPECT_EQ(0, gps.bOffline);
    // The one receipt names the push's list and the position object.
    DuzADE::Json::Value affirm;
    for (int i = 0; i < 200 && affirm.isNull(); ++i) {
        for (const auto& text : scripted.jsonRequests())
            if (parsedJson(text)["method"].asString() == "PositionManager.affirmUniformInfoList") affirm = parsedJson(text);
        if (affirm.isNull()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(7u, affirm["params"]["infoListID"].asUInt());
    EXPECT_EQ(200u, affirm["object"].asUInt());
    EXPECT_EQ(0, alarm.StopListen(login()));
}

TEST_F(Listening, AnUnansweredInstanceIsGivenUpAfter12001Ticks)
{
    ASSERT_EQ(0, alarm.StartListenEx(login()));
    g_now = 1000;
    alarm.AllExecuteListen();
    ASSERT_EQ("eventManager.factory.instance", parsedJson(device.fake.readJsonRequest().json)["method"].asString());
    g_now = 1000 + 12000;
    alarm.AllExecuteListen();
    alarm.AllExecuteListen();
    EXPECT_FALSE(device.fake.readJsonRequest(300).ok) << "still waiting at 12000 ticks";
    g_now = 1000 + 12001;
    alarm.AllExecuteListen(); // gives up the event stream
    alarm.AllExecuteListen(); // asks for the position manager
    EXPECT_EQ("PositionManager.factory.instance", parsedJson(device.fake.readJsonRequest().json)["method"].asString());
    EXPECT_EQ(0, alarm.StopListen(login()));
}

TEST_F(Listening, StartAndStopTable)
{
    mgrtest::DeviceDouble stranger;
    EXPECT_EQ(kInvalidHandle, alarm.StartListen(reinterpret_cast<long>(&stranger)));
    EXPECT_EQ(kInvalidHandle, alarm.StartListenEx(reinterpret_cast<long>(&stranger)));
    EXPECT_EQ(kInvalidHandle, alarm.StopListen(login()));

    // A device is listened once, whichever form asked first: no task for the second.
    ASSERT_EQ(0, alarm.StartListen(login()));
    EXPECT_EQ(0, alarm.StartListenEx(login()));
    unsigned int object = 0;
    EXPECT_EQ(0, alarm.GetEventIntanceByDevice(login(), &object));
    EXPECT_EQ(0, alarm.StopListen(login()));
    EXPECT_EQ(kInvalidHandle, alarm.StopListen(login()));

    ASSERT_EQ(0, alarm.StartListenEx(login()));
    EXPECT_EQ(0, alarm.StartListen(login()));
    EXPECT_EQ(1, alarm.GetEventIntanceByDevice(login(), &object));
    EXPECT_EQ(1, alarm.CloseChannelOfDevice(device.device));
    EXPECT_EQ(kInvalidHandle, alarm.StopListen(login()));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_NOT_SUPPORTED), alarm.Reset(login(), 1, 0, 1000));
}

TEST(ListenHeartbeat, TheManagersHeartbeatRunsTheListenTasks)
{
    apimodules::BindListenRequests();
    devsdktest::CoreManager manager;
    auto module = std::make_unique<CAlarmDeal>(&manager);
    CAlarmDeal& alarm = *module;
    manager.ReplaceModule(ModuleSlot::AlarmDeal, std::move(module));
    devsdktest::FakeDevice fake;
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(manager, fake));
    ASSERT_EQ(0, alarm.StartListenEx(login));
    EXPECT_EQ("eventManager.factory.instance", parsedJson(fake.readJsonRequest(20000).json)["method"].asString());
    manager.Uninit();
    g_ListenRequests = {};
}

// Run under the sanitizers: stopping, closing and ending the module while
// the device pushes on the subscriptions being closed.
TEST_F(Listening, StopCloseAndUninitRacePushes)
{
    ScriptedDevice scripted(device.fake);
    scripted.answerJson("eventManager.factory.instance", R"({"result": 100})");
    scripted.answerJson("eventManager.attach", R"({"result": true})");
    scripted.answerJson("PositionManager.factory.instance", R"({"result": 200})");
    scripted.answerJson("PositionManager.attachUniformInfo", R"({"result": true})");
    scripted.answerJson("PositionManager.affirmUniformInfoList", R"({"result": true})");
    scripted.start();
    const std::string push = R"({"method":"client.notifyPostionUniformInfo","params":{"infoListID":1,)"
                             R"("infoList":[{"Type":"GPS","Detail":{}},{"Type":"GPSStatus","Detail":{}}]}})";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(0, alarm.StartListenEx(login()));
        const size_t attachesBefore = [&] {
            size_t n = 0;
            for (const auto& m : scripted.methods()) n += m == "PositionManager.attachUniformInfo";
            return n;
        }();
        for (int i = 0; i < 400; ++i) {
            alarm.AllExecuteListen();
            size_t n = 0;
            for (const auto& m : scripted.methods()) n += m == "PositionManager.attachUniformInfo";
            if (n > attachesBefore) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::atomic<bool> stop{false};
        std::thread pusher([&] {
            while (!stop) scripted.push("PositionManager.attachUniformInfo", push);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int ended = round == 0 ? alarm.StopListen(login())
                          : round == 1 ? alarm.CloseChannelOfDevice(device.device) - 1
                                       : alarm.Uninit();
        EXPECT_EQ(0, ended);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
        pusher.join();
        EXPECT_EQ(kInvalidHandle, alarm.StopListen(login()));
    }
}

TEST_F(Listening, ClosingOneDeviceLeavesTheOthersListened)
{
    devsdktest::FakeDevice otherFake;
    auto other = std::async(std::launch::async, [&] {
        return device.manager.Login_Dev("127.0.0.1", otherFake.port(), "admin", "secret", nullptr, nullptr, nullptr,
                                        4);
    });
    otherFake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
    const long otherLogin = reinterpret_cast<long>(other.get());
    ASSERT_NE(0, otherLogin);
    ASSERT_EQ(0, alarm.StartListenEx(login()));
    ASSERT_EQ(0, alarm.StartListenEx(otherLogin));
    EXPECT_EQ(1, alarm.CloseChannelOfDevice(device.device));
    EXPECT_EQ(0, alarm.GetEventIntanceByDevice(login(), nullptr));
    EXPECT_EQ(1, alarm.GetEventIntanceByDevice(otherLogin, nullptr));
    EXPECT_EQ(0, alarm.StopListen(otherLogin));
}

TEST_F(Listening, EventsStillArriveAfterARefusedSubscriptionReply)
{
    ScriptedDevice scripted(device.fake);
    scripted.answerJson("eventManager.factory.instance", R"({"result": 100})");
    scripted.answerJson("eventManager.attach", R"({"result": false})");
    scripted.start();
    Messages messages(device.manager);
    ASSERT_EQ(0, alarm.StartListenEx(login()));
    ASSERT_TRUE(tickUntil(scripted, "PositionManager.factory.instance"));
    ASSERT_TRUE(scripted.push("eventManager.attach", R"({"method":"client.notifyEventStream","params":{"eventList":[)"
                                                     R"({"Code":"VideoInInvalid","Index":4,"Data":{"EventID":31,"ACK":1}},)"
                                                     R"({"Code":"VideoInInvalid","Index":5}]}})"));
    const std::vector<Message> events = eventsOf(messages, 0x2166, 2);
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(1, events[0].ack);
    EXPECT_EQ(31, events[0].eventId);
    EXPECT_EQ(0, events[1].ack);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(8u, events[i].bytes.size());
        EXPECT_EQ(4 + i, *reinterpret_cast<const int*>(events[i].bytes.data() + 4)); // the record's channel
    }
}

TEST_F(Listening, PushedEventsReachTheMessageCallbackAsTheirRecords)
{
    ScriptedDevice scripted(device.fake);
    scripted.answerJson("eventManager.factory.instance", R"({"result": 100})");
    scripted.answerJson("eventManager.attach", R"({"result": true})");
    scripted.start();
    Messages messages(device.manager);
    ASSERT_EQ(0, alarm.StartListenEx(login()));
    ASSERT_TRUE(tickUntil(scripted, "PositionManager.factory.instance"));
    const auto push = [&](const std::string& events, const std::string& binary = std::string()) {
        return scripted.push("eventManager.attach",
                             R"({"method":"client.notifyEventStream","params":{"eventList":[)" + events + "]}}", binary);
    };
    // An unknown event between two known ones: the two arrive, in order.
    ASSERT_TRUE(push(R"({"Code":"VideoInInvalid","Index":1},{"Code":"NoSuchEvent","Index":9},)"
                     R"({"Code":"RecordFailure","Index":2,"Action":"Start"})"));
    // A fingerprint in the binary part: 4 x 2 bytes; a 7-byte part is too short.
    const std::string print = R"({"Code":"Fingerprint","Index":3,"Data":{"CollectResult":true,"ReaderID":"R1",)"
                              R"("FingerprintPacket":{"Length":4,"Count":2}}})";
    ASSERT_TRUE(push(print, "ABCDEFGH"));
    ASSERT_TRUE(push(print, "ABCDEFG"));
    const std::string encoded = MediaTools::RunOutput("printf 0123456789abcde | base64 | tr -d '\\n'");
    ASSERT_EQ("MDEyMzQ1Njc4OWFiY2Rl", encoded);
    ASSERT_TRUE(push(R"({"Code":"Fingerprint","Index":3,"Data":{"CollectResult":true,"FingerprintData":")" +
                     encoded + R"(","FingerprintPacket":{"Length":5,"Count":3}}})"));

    std::vector<Message> seen;
    for (int i = 0; i < 400 && seen.size() < 4; ++i) {
        seen.clear();
        for (const Message& m : messages.waitFor(0))
            if (m.command == 0x2166 || m.command == 0x2164 || m.command == 0x318D) seen.push_back(m);
        if (seen.size() < 4) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(4u, seen.size());
    EXPECT_EQ(0x2166, seen[0].command);
    EXPECT_EQ(0x2164, seen[1].command);
    ASSERT_EQ(12u, seen[1].bytes.size());
    EXPECT_EQ(0, *reinterpret_cast<const int*>(seen[1].bytes.data() + 4)); // "Start" clears the stop flag
    EXPECT_EQ(2, *reinterpret_cast<const int*>(seen[1].bytes.data() + 8));
    EXPECT_EQ(0x318D, seen[2].command);
    EXPECT_EQ("ABCDEFGH", seen[2].fingerprint);
    EXPECT_EQ(3, reinterpret_cast<const tagALARM_FINGER_PRINT_INFO*>(seen[2].bytes.data())->nChannelID);
    EXPECT_EQ(0x318D, seen[3].command); // the 7-byte one gave none
    EXPECT_EQ("0123456789abcde", seen[3].fingerprint);
}

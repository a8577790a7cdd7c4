// Alarm-host requests against the scripted alarm host: slot counts (waited
// and not), extension-box channels, bypass, channel states, keyboards,
// armed defence areas and sub-systems; the checks that refuse a record
// before anything is sent, and the object destroyed whatever the request
// answered.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "AlarmHostFixture.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/AlarmRecords.h"
#include "rpc/ExModuleInfo.h"
#include "devicesdk/SdkTestCodes.h"

using alarmtest::AlarmHost;
using devsdktest::AlarmHostObjects;

namespace {

using sdktest::kBadParam;

template <class T>
char* bytes(T& record)
{
    return reinterpret_cast<char*>(&record);
}

} // namespace

TEST_F(AlarmHost, SlotCountsFollowWhatTheDeviceLists)
{
    scripted.answerJson("alarm.getAllInSlots", R"({"result": true, "params": {"inputs": {"Local": 8, "Remote": 2}}})");
    scripted.answerJson("alarm.getAllOutSlots", R"({"result": true, "params": {"outputs": {"Local": 4, "Remote": 1}}})");
    start({"alarm.getAllInSlots"});
    AFK_ALARM_CHANNEL counts{9, 9, 9, 9, 9};
    EXPECT_EQ(0, alarm.GetAlarmChannelCount(dev(), counts, 3000));
    EXPECT_EQ(8, counts.nLocalAlarmIn);
    EXPECT_EQ(2, counts.nRemoteAlarmIn);
    EXPECT_EQ(0, counts.nLocalAlarmOut) << "no outputs method: zero outputs";
    EXPECT_EQ(0, counts.nRemoteAlarmOut);
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.GetAlarmChannelCount(nullptr, counts, 3000));
}

TEST_F(AlarmHost, SlotCountsWithoutTheInputsMethodAreRefusedAndZero)
{
    start({"alarm.getAllOutSlots"});
    AFK_ALARM_CHANNEL counts{9, 9, 9, 9, 9};
    EXPECT_EQ(static_cast<int>(0x80000190), alarm.GetAlarmChannelCount(dev(), counts, 3000));
    const AFK_ALARM_CHANNEL zero{};
    EXPECT_EQ(0, memcmp(&zero, &counts, sizeof zero));
    EXPECT_TRUE(asked().empty());
}

TEST_F(AlarmHost, TheUnwaitedSlotQueryUpdatesTheDevicesCounts)
{
    scripted.answerJson("alarm.getAllInSlots", R"({"result": true, "params": {"inputs": {"Local": 6, "Remote": 3}}})");
    scripted.answerJson("alarm.getAllOutSlots", R"({"result": true, "params": {"outputs": {"Local": 5, "Remote": 7}}})");
    start({});
    ASSERT_EQ(0, alarm.GetAlarmChannelCountAsyn(dev()));
    AFK_ALARM_CHANNEL stored{};
    for (int i = 0; i < 400 && stored.nRemoteAlarmOut != 7; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        dev()->get_info(dev(), 70, &stored);
    }
    EXPECT_EQ(6, stored.nLocalAlarmIn);
    EXPECT_EQ(5, stored.nLocalAlarmOut);
    EXPECT_EQ(3, stored.nRemoteAlarmIn);
    EXPECT_EQ(7, stored.nRemoteAlarmOut);
    const auto inputs = scripted.sentOf("alarm.getAllInSlots");
    const auto outputs = scripted.sentOf("alarm.getAllOutSlots");
    ASSERT_EQ(1u, inputs.size());
    ASSERT_EQ(1u, outputs.size());
    EXPECT_EQ(52u, inputs[0].first["id"].asUInt() % 256);
    EXPECT_EQ(53u, outputs[0].first["id"].asUInt() % 256);
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.GetAlarmChannelCountAsyn(nullptr));
}

TEST_F(AlarmHost, ExtensionChannelsUpToTheCallersCapacity)
{
    scripted.answerJson("alarm.getExAlarmChannels", R"({"result": true, "params": {
        "in": [null, {"ExAlarmBox": 2, "Channel": 7, "Name": "door"}, {"ExAlarmBox": 3, "Channel": 8, "Name": "x"}],
        "out": [{"ExAlarmBox": 1, "Channel": 4, "Name": "siren"}]}})");
    start({"alarm.getExAlarmChannels"});
    tagNET_EXALARMCHANNELS_INFO in[2]{}, out[2]{};
    tagNET_EXALARMCHANNELS record{sizeof record, 2, 0, in, 2, 0, out};
    int length = 0;
    ASSERT_EQ(0, alarm.getExAlarmChannels(dev(), bytes(record), sizeof record, &length, 3000));
    EXPECT_EQ(40, length);
    EXPECT_EQ(3, record.nRetExAlarmInNum);
    EXPECT_EQ(-1, in[0].nExAlarmBoxNum);
    EXPECT_EQ(-1, in[0].nChannelID);
    EXPECT_STREQ("NULL", in[0].szChlName);
    EXPECT_EQ(7, in[1].nChannelID);
    EXPECT_STREQ("door", in[1].szChlName);
    EXPECT_EQ(1, record.nRetExAlarmOutNum);
    EXPECT_STREQ("siren", out[0].szChlName);
    const std::vector<std::string> order = {"alarm.factory.instance", "alarm.getExAlarmChannels", "alarm.destroy"};
    EXPECT_EQ(order, asked());
    EXPECT_EQ(AlarmHostObjects::kAlarm, scripted.sentOf("alarm.getExAlarmChannels")[0].first["object"].asUInt());
}

TEST_F(AlarmHost, AlarmInputsUpToTheCallersCountAtItsStride)
{
    scripted.answerJson("alarm.getAlarmInChannels", R"({"result": true, "params": {"channels": [
        {"Slot": 1, "Channel": 10, "Name": "hall"}, {"Slot": 2, "Channel": 11, "Name": "porch"}, {"Channel": 12}]}})");
    start({"alarm.getAlarmInChannels"});
    // A caller that knows a shorter item: its own stride, its own size kept.
    struct OldItem {
        uint32_t dwSize;
        int nSlot;
        int nChannel;
        char szName[64];
    } items[3]{};
    for (auto& item : items) item.dwSize = sizeof item;
    tagNET_ALARM_CHANNELS record{sizeof record, 2, 0, reinterpret_cast<tagNET_ALARM_CHANNEL_INFO*>(items)};
    int length = 0;
    ASSERT_EQ(0, alarm.getAlarmChannels(dev(), bytes(record), sizeof record, &length, 3000));
    EXPECT_EQ(24, length);
    EXPECT_EQ(3, record.nRetAlarmChannels);
    EXPECT_EQ(11, items[1].nChannel);
    EXPECT_STREQ("", items[1].szName) << "a name field shorter than ours is not the caller's to receive";
    EXPECT_EQ(0, items[2].nChannel) << "beyond the caller's count";
    EXPECT_EQ(sizeof(OldItem), items[1].dwSize);
    EXPECT_EQ(1u, scripted.sentOf("alarm.destroy").size());
}

TEST_F(AlarmHost, RecordsRefusedBeforeAnythingIsSent)
{
    start({"alarm.getExAlarmChannels", "alarm.getBypassMode", "alarm.setBypassMode", "alarm.getChannelsState",
           "alarm.getActivateDefenceArea", "alarmSubSystem.getActiveStatus"});
    int states[4] = {};
    int length = 0;
    tagNET_EXALARMCHANNELS ex{sizeof ex, 2, 0, nullptr, 0, 0, nullptr};
    tagNET_DEVSTATE_GET_BYPASS bypass{sizeof bypass, 1, states, 0, nullptr, nullptr, nullptr};
    tagNET_CTRL_SET_BYPASS setNone{sizeof setNone, nullptr, 1, 0, nullptr, 0, nullptr};
    tagNET_CLIENT_ALARM_CHANNELS_STATE kind6{};
    kind6.dwSize = sizeof kind6;
    kind6.emType = 6;
    tagNET_CLIENT_ALARM_CHANNELS_STATE kind1NoArray{};
    kind1NoArray.dwSize = sizeof kind1NoArray;
    kind1NoArray.emType = 1;
    kind1NoArray.nAlarmInCount = 4;
    tagNET_CLIENT_ALARM_CHANNELS_STATE allButBells{};
    allButBells.dwSize = sizeof allButBells;
    allButBells.nAlarmInCount = allButBells.nAlarmOutCount = allButBells.nExAlarmInCount =
        allButBells.nExAlarmOutCount = 4;
    allButBells.pbAlarmInState = allButBells.pbAlarmOutState = allButBells.pbExAlarmInState =
        allButBells.pnExAlarmInDestionation = allButBells.pbExAlarmOutState = allButBells.pnExAlarmOutDestionation =
            states;
    tagNET_ACTIVATEDEFENCEAREA areas{sizeof areas, 0, 0, nullptr, 3, 0, nullptr};
    tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES unsized{0, 1, 0};
    tagNET_ALARM_CHANNELS noInputs{sizeof noInputs, 0, 0, nullptr};
    struct Case {
        const char* what;
        int result;
    } const cases[] = {
        {"no buffer", alarm.getExAlarmChannels(dev(), nullptr, 40, &length, 3000)},
        {"short buffer", alarm.getExAlarmChannels(dev(), bytes(ex), 39, &length, 3000)},
        {"inputs without their array", alarm.getExAlarmChannels(dev(), bytes(ex), sizeof ex, &length, 3000)},
        {"channels without modes", alarm.getBypassMode(dev(), bytes(bypass), sizeof bypass, &length, 3000)},
        {"nothing to bypass", alarm.setBypassMode(dev(), &setNone, 3000)},
        {"channel kind 6", alarm.getChannelsState(dev(), bytes(kind6), sizeof kind6, &length, 3000)},
        {"inputs without states", alarm.getChannelsState(dev(), bytes(kind1NoArray), sizeof kind1NoArray, &length, 3000)},
        {"all but the bells", alarm.getChannelsState(dev(), bytes(allButBells), sizeof allButBells, &length, 3000)},
        {"extension areas without entries",
         alarm.getActivatedDefenceArea(dev(), bytes(areas), sizeof areas, &length, 3000)},
        {"size 0", alarm.getAlarmSubSystemActiveStatus(dev(), bytes(unsized), sizeof unsized, &length, 3000)},
        {"no inputs room", alarm.getAlarmChannels(dev(), bytes(noInputs), sizeof noInputs, &length, 3000)},
    };
    for (const Case& c : cases) EXPECT_EQ(kBadParam, c.result) << c.what;
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(0, length);
}

TEST_F(AlarmHost, BypassModesReadAndSetWithTheObjectDestroyedAfterARefusal)
{
    scripted.answerJson("alarm.getBypassMode", R"({"result": true, "params": {"modes": {
        "Local": ["bypass", "NORMAL", "Isolated"], "Extended": ["odd"]}}})");
    scripted.answerJson("alarm.setBypassMode", R"({"result": false, "error": {"code": 268959743}})");
    start({"alarm.getBypassMode", "alarm.setBypassMode"});
    int local[4] = {1, 2, 3, 4}, localModes[4] = {9, 9, 9, 9};
    int extended[1] = {10}, extendedModes[1] = {9};
    tagNET_DEVSTATE_GET_BYPASS get{sizeof get, 4, local, 1, extended, localModes, extendedModes};
    int length = 0;
    ASSERT_EQ(0, alarm.getBypassMode(dev(), bytes(get), sizeof get, &length, 3000));
    EXPECT_EQ(48, length);
    EXPECT_EQ(1, localModes[0]);
    EXPECT_EQ(2, localModes[1]);
    EXPECT_EQ(3, localModes[2]);
    EXPECT_EQ(0, localModes[3]) << "beyond the device's list";
    EXPECT_EQ(0, extendedModes[0]);
    const auto queries = scripted.sentOf("alarm.getBypassMode");
    ASSERT_EQ(1u, queries.size());
    EXPECT_EQ(4u, queries[0].first["params"]["channels"]["Local"].size());
    EXPECT_EQ(10, queries[0].first["params"]["channels"]["Extended"][0u].asInt());

    const char* password = "bypass-S3cret";
    tagNET_CTRL_SET_BYPASS set{sizeof set, password, 3, 2, local, 0, nullptr};
    EXPECT_GT(0, alarm.setBypassMode(dev(), &set, 3000));
    const auto sets = scripted.sentOf("alarm.setBypassMode");
    ASSERT_EQ(1u, sets.size());
    EXPECT_EQ("Isolated", sets[0].first["params"]["mode"].asString());
    EXPECT_EQ(32u, sets[0].first["params"]["pwd"].asString().size());
    EXPECT_EQ(2u, scripted.sentOf("alarm.destroy").size()) << "the refused setting's object is destroyed too";
    EXPECT_EQ(std::string::npos, allRequests().find(password));
    EXPECT_EQ(std::string::npos, logText().find(password));
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(AlarmHost, ChannelStatesSkipAbsentExtensionChannels)
{
    scripted.answerJson("alarm.getChannelsState", R"({"result": true, "params": {"states": {
        "In": [true, false, true, true, false, false, false, false, false, true], "ExIn": [true, null, false]}}})");
    start({"alarm.getChannelsState"});
    int in[4] = {}, exIn[5] = {}, exWhere[5] = {};
    tagNET_CLIENT_ALARM_CHANNELS_STATE record{};
    record.dwSize = sizeof record;
    record.emType = 1;
    record.nAlarmInCount = 4;
    record.pbAlarmInState = in;
    record.nExAlarmInCount = 5;
    record.pbExAlarmInState = exIn;
    record.pnExAlarmInDestionation = exWhere;
    int length = 0;
    ASSERT_EQ(0, alarm.getChannelsState(dev(), bytes(record), sizeof record, &length, 3000));
    EXPECT_EQ(104, length);
    EXPECT_EQ(10, record.nAlarmInRetCount);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 1}), std::vector<int>(in, in + 4));
    EXPECT_EQ(2, record.nExAlarmInRetCount);
    EXPECT_EQ(1, exIn[0]);
    EXPECT_EQ(0, exIn[1]);
    EXPECT_EQ(0, exWhere[0]);
    EXPECT_EQ(2, exWhere[1]);
    EXPECT_EQ("AlarmIn", scripted.sentOf("alarm.getChannelsState")[0].first["params"]["condition"]["Type"].asString());
}

TEST_F(AlarmHost, KeyboardsDefenceAreasAndSubSystems)
{
    scripted.answerJson("commPort.getDeviceCount", R"({"result": true, "params": {"count": 3}})");
    scripted.answerJson("alarm.getActivateDefenceArea", R"({"result": true, "params": {
        "defenceAreas": [{"Channel": 4, "ActivationTime": 28799}, {"Channel": 5, "ActivationTime": 100000}]}})");
    scripted.answerJson("alarmSubSystem.getActiveStatus", R"({"result": true, "params": {"active": true}})");
    scripted.answerJson("alarmSubSystem.setActive", R"({"result": true})");
    start({"commPort.getDeviceCount", "alarm.getActivateDefenceArea", "alarmSubSystem.getActiveStatus",
           "alarmSubSystem.setActive"});
    int length = 0;
    tagNET_ALARMKEYBOARD_COUNT keyboards{sizeof keyboards, 0};
    ASSERT_EQ(0, alarm.getAlarmKeyboardCount(dev(), bytes(keyboards), sizeof keyboards, &length, 340, 3000));
    EXPECT_EQ(3, keyboards.nAlarmKeyboardCount);
    EXPECT_EQ(8, length);
    const auto counts = scripted.sentOf("commPort.getDeviceCount");
    ASSERT_EQ(1u, counts.size());
    EXPECT_EQ("AlarmKeyboard", counts[0].first["params"]["type"].asString());
    EXPECT_EQ(AlarmHostObjects::kCommPort, counts[0].first["object"].asUInt());

    tagNET_ACTIVATEDEFENCEAREA_INFO areas[1]{};
    tagNET_ACTIVATEDEFENCEAREA record{sizeof record, 1, 0, areas, 0, 0, nullptr};
    ASSERT_EQ(0, alarm.getActivatedDefenceArea(dev(), bytes(record), sizeof record, &length, 3000));
    EXPECT_EQ(2, record.nAlarmInRet);
    EXPECT_EQ(4, areas[0].nChannel);
    EXPECT_EQ(0u, areas[0].stuActivationTime.dwYear) << "before 08:00 of the epoch's first day";

    tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES status{sizeof status, 6, 0};
    ASSERT_EQ(0, alarm.getAlarmSubSystemActiveStatus(dev(), bytes(status), sizeof status, &length, 3000));
    EXPECT_EQ(1, status.bActive);
    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE activate{sizeof activate, 6, 1};
    ASSERT_EQ(0, alarm.setAlarmSubSystemActiveStatus(dev(), &activate, 3000));
    const auto made = scripted.sentOf("alarmSubSystem.factory.instance");
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ(6, made[0].first["params"]["channel"].asInt());
    EXPECT_TRUE(scripted.sentOf("alarmSubSystem.setActive")[0].first["params"]["active"].asBool());
    EXPECT_EQ(2u, scripted.sentOf("alarmSubSystem.destroy").size());
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(AlarmHost, ASubSystemThatCannotBeMadeIsReportedAndNothingElseIsSent)
{
    scripted.answerJson("alarmSubSystem.factory.instance", R"({"result": false, "error": {"code": 268959743}})");
    start({"alarmSubSystem.setActive"});
    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE activate{sizeof activate, 2, 1};
    EXPECT_EQ(static_cast<int>(0x80000181), alarm.setAlarmSubSystemActiveStatus(dev(), &activate, 3000));
    EXPECT_EQ(0x80000181u, device.manager.GetLastError());
    EXPECT_EQ(std::vector<std::string>{"alarmSubSystem.factory.instance"}, asked());
}

TEST(AlarmSlotsAtLogin, ALoginAsksForTheSlotCountsWithoutWaiting)
{
    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    apimodules::BindAlarmRequests();
    manager.ReplaceModule(ModuleSlot::AlarmDeal, std::make_unique<CAlarmDeal>(&manager));
    devsdktest::ScriptedDevice scripted(fake);
    scripted.answerJson("alarm.getAllInSlots", R"({"result": true, "params": {"inputs": {"Local": 12, "Remote": 0}}})");
    scripted.answerJson("alarm.getAllOutSlots", R"({"result": true, "params": {"outputs": {"Local": 6, "Remote": 0}}})");
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    NET_DEVICEINFO info{};
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", &info, nullptr, nullptr, 4);
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
    afk_device_s* device = login.get();
    ASSERT_NE(nullptr, device);
    scripted.start();
    AFK_ALARM_CHANNEL stored{};
    for (int i = 0; i < 400 && (stored.nLocalAlarmIn != 12 || stored.nLocalAlarmOut != 6); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        device->get_info(device, 70, &stored);
    }
    EXPECT_EQ(12, stored.nLocalAlarmIn);
    EXPECT_EQ(6, stored.nLocalAlarmOut);
    manager.Uninit();
}

TEST_F(AlarmHost, ExtensionModulesOnTheFieldBuses)
{
    std::string modules = R"({"Type": "CAN", "Channel": 1, "Addr": [1, 2, 3]})";
    for (int i = 1; i < 20; ++i) modules += R"(, {"Type": "RS-485", "Channel": 2})";
    scripted.answerJson("alarm.getExModule", R"({"result": true, "params": {"exModule": [)" + modules + "]}}");
    start({"alarm.getExModule"});
    tagNET_IN_EXMODULE_INFO in{sizeof in};
    auto out = std::make_unique<tagNET_OUT_EXMODULE_INFO_ALL>();
    out->dwSize = sizeof *out;
    ASSERT_EQ(0, alarm.GetExModuleState(login(), &in, out.get(), 3000));
    EXPECT_EQ(16, out->nModuleCount);
    EXPECT_EQ(0, out->stuModule[0].emBusType);
    EXPECT_EQ(3, out->stuModule[0].nAddrCount);
    EXPECT_EQ(2, out->stuModule[15].emBusType);
    const auto sent = scripted.sentOf("alarm.getExModule");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(sent[0].first["params"].isNull());

    const size_t before = scripted.jsonRequests().size();
    out->dwSize = 3;
    EXPECT_EQ(static_cast<int>(0x800001a7), alarm.GetExModuleState(login(), &in, out.get(), 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), alarm.GetExModuleState(login(), nullptr, out.get(), 3000));
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.GetExModuleState(0, &in, out.get(), 3000));
    EXPECT_EQ(before, scripted.jsonRequests().size());
}

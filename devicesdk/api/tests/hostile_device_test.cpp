// The exports against a device that lies in every reply: each JSON method
// of the families is answered with a reply built for it but full of wrong
// types, extreme numbers, long texts and deep nesting, and its subscription
// gets unasked pushes. Nothing may crash, overread (the sanitizer build is
// the judge), hang past its wait, grow without bound over rounds, or keep a
// second login to a sane device from its answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../../codec/src/CodecTables.h"
#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "display/MonitorWallCollection.h"
#include "display/MonitorWallManager.h"
#include "display/ReqMonitorWall.h"
#include "display/ReqWindowManager.h"
#include "display/SplitOsd.h"
#include "display/SplitPlayers.h"
#include "display/SplitPrepull.h"
#include "display/SplitRequests.h"
#include "display/SplitScenes.h"
#include "display/SplitWindows.h"
#include "devicesdk/SplitWallSdk.h"

namespace hostiletest {

// Short: the replies that make the SDK fall back to the older carriers
// meet a device that does not answer those, and wait it out.
const int kHostileWait = 300;
const int kSaneWait = 5000;
// A call may take its wait and the SDK's own slack, never much more.
const auto kLongestCall = std::chrono::milliseconds(kHostileWait + 10000);

// Every configuration name the codec knows.
std::vector<std::string> codecNames()
{
    std::vector<std::string> names;
    size_t count = 0;
    const HandlerRow* handlers = codectables::handlers(count);
    for (size_t i = 0; i < count; ++i) names.emplace_back(handlers[i].name);
    const GenericRow* generics = codectables::generics(count);
    for (size_t i = 0; i < count; ++i) names.emplace_back(generics[i].name);
    return names;
}

// A zeroed record of `size` bytes whose leading dwSize says so; allocated
// at its exact size, so a read past it is the sanitizer's to see.
std::vector<unsigned char> record(size_t size)
{
    std::vector<unsigned char> bytes(size < sizeof(uint32_t) ? sizeof(uint32_t) : size);
    const auto dwSize = static_cast<uint32_t>(size);
    std::memcpy(bytes.data(), &dwSize, sizeof dwSize);
    return bytes;
}

// The device control types.
std::vector<int> controlTypes()
{
    std::vector<int> types{0, 1, 2};
    for (int type = 100; type <= 112; ++type) types.push_back(type);
    for (int type = 200; type <= 266; ++type) types.push_back(type);
    for (int type = 401; type <= 436; ++type) types.push_back(type);
    return types;
}

// Methods asked by name for system information.
const char* const kSystemInfoNames[] = {
    "netApp.getRemoteDeviceStatus", "intelli.getVideoAnalyseDeviceChannels", "magicBox.getCPUCount",
    "magicBox.getMemoryInfo", "trafficSnap.getDeviceStatus", "devVideoInput.getCaps",
    "devVideoAnalyse.factory.getCollect", "userManager.getActiveUserInfoAll", "videoStatServer.getSummary",
    "videoDiagnosisServer.getState", "system.listService", "alarm.getAlarmCaps", "devVideoInput.getFocusStatus",
    "netApp.getCaps", "recordManager.getCaps", "encode.getCaps", "ptz.getCurrentProtocolCaps",
    "eventManager.getCaps", "ptz.getProtocol", "magicBox.getDeviceClass", "FileManager.getCaps", "log.getCaps",
    "speak.getCaps", "accessControlManager.getCaps", "alarm.getExAlarmBoxCaps", "alarm.getExAlarmCaps",
    "AnalogAlarm.getCaps", "magicBox.getCPUUsage", "magicBox.getProductDefinition",
    "capsManager.get&EventManagerEventHandler", "intelli.getCaps.AnalyseMode", "capsManager.get&MasterSlaveTracker",
    "devVideoAnalyse.getCapsEx", "videoDiagnosisServer.getCaps"};

// An operation type with the sizes of its in- and out-records (4 where the
// operation has no out-record of its own).
struct Operation {
    int type;
    size_t in;
    size_t out;
};
const Operation kSplitOperations[] = {
    {0, sizeof(tagNET_IN_SPLIT_SET_BACKGROUND), 4},
    {1, sizeof(tagNET_IN_SPLIT_GET_BACKGROUND), sizeof(tagNET_OUT_SPLIT_GET_BACKGROUND)},
    {2, sizeof(tagNET_IN_SPLIT_SET_PREPULLSRC), sizeof(tagNET_OUT_SPLIT_SET_PREPULLSRC)},
    {3, sizeof(tagNET_IN_SPLIT_SET_HIGHLIGHT), 4},
    {4, sizeof(tagNET_IN_SPLIT_SET_ZORDER), sizeof(tagNET_OUT_SPLIT_SET_ZORDER)},
    {5, sizeof(tagNET_IN_SPLIT_SET_TOUR), 4},
    {6, sizeof(tagNET_IN_SPLIT_GET_TOUR_STATUS), sizeof(tagNET_OUT_SPLIT_GET_TOUR_STATUS)},
    {7, sizeof(tagNET_IN_SPLIT_GET_SCENE), sizeof(tagNET_OUT_SPLIT_GET_SCENE)},
    {8, sizeof(tagNET_IN_SPLIT_OPEN_WINDOWS), sizeof(tagNET_OUT_SPLIT_OPEN_WINDOWS)},
    {9, sizeof(tagNET_IN_SPLIT_SET_WORK_MODE), 4},
    {10, sizeof(tagNET_IN_SPLIT_GET_PLAYER), sizeof(tagNET_OUT_SPLIT_GET_PLAYER)},
    {11, sizeof(tagNET_IN_WM_SET_WORK_MODE), 4},
    {12, sizeof(tagNET_IN_WM_GET_WORK_MODE), sizeof(tagNET_OUT_WM_GET_WORK_MODE)},
    {13, sizeof(tagNET_IN_SPLIT_CLOSE_WINDOWS), sizeof(tagNET_OUT_SPLIT_CLOSE_WINDOWS)},
    {14, sizeof(tagNET_IN_WM_SET_FISH_EYE_PARAM), 4},
    {15, sizeof(tagNET_IN_WM_SET_CORRIDOR_MODE), 4},
    {16, sizeof(tagNET_IN_WM_GET_CORRIDOR_MODE), sizeof(tagNET_OUT_WM_GET_CORRIDOR_MODE)},
    {17, sizeof(tagNET_IN_WM_SET_VOLUME_COLUMN), 4},
    {18, sizeof(tagNET_IN_WM_GET_VOLUME_COLUMN), sizeof(tagNET_OUT_WM_GET_VOLUME_COLUMN)},
    {19, sizeof(tagNET_IN_WM_SET_BACKGROUND), 4},
    {20, sizeof(tagNET_IN_WM_GET_BACKGROUND), sizeof(tagNET_OUT_WM_GET_BACKGROUND)},
};
const Operation kWallOperations[] = {
    {0, sizeof(tagNET_IN_MONITORWALL_ADD), sizeof(tagNET_OUT_MONITORWALL_ADD)},
    {1, sizeof(tagNET_IN_CTRL_COLLECTIONTOUR), 4},
    {2, sizeof(tagNET_IN_MONITORWALL_GET_STATUS), sizeof(tagNET_OUT_MONITORWALL_GET_STATUS)},
    {3, sizeof(tagNET_IN_MONITORWALL_SET_COLL_SCHD), 4},
    {4, sizeof(tagNET_IN_MONITORWALL_GET_COLL_SCHD), sizeof(tagNET_OUT_MONITORWALL_GET_COLL_SCHD)},
    {5, sizeof(tagNET_IN_MONITORWALL_REMOVE), 4},
    {6, sizeof(tagNET_IN_MONITORWALL_SET_ENABLE), 4},
    {7, sizeof(tagNET_IN_MONITORWALL_GET_ENABLE), sizeof(tagNET_OUT_MONITORWALL_GET_ENABLE)},
    {8, sizeof(tagNET_IN_MONITORWALL_NAME_EXIST), sizeof(tagNET_OUT_MONITORWALL_NAME_EXIST)},
    {9, sizeof(tagNET_IN_MONITORWALL_RENAME), sizeof(tagNET_OUT_MONITORWALL_RENAME)},
};

struct Call {
    std::string what;
    std::function<void()> run;
};

// The calls made against the hostile login: configuration by every codec
// name, state queries, system information by name, controls, split and
// wall operations and media-file finds.
std::vector<Call> hostileCalls(LLONG login)
{
    std::vector<Call> calls;
    for (const std::string& name : codecNames())
        calls.push_back({"CLIENT_GetNewDevConfig " + name, [login, name] {
                             std::string command = name;
                             std::vector<char> reply(256 * 1024);
                             int error = 0;
                             if (!CLIENT_GetNewDevConfig(login, &command[0], 0, reply.data(),
                                                         static_cast<unsigned int>(reply.size()), &error, kHostileWait))
                                 return;
                             std::vector<char> parsed(4 * 1024 * 1024);
                             unsigned int length = 0;
                             CLIENT_ParseData(name.c_str(), reply.data(), parsed.data(),
                                              static_cast<unsigned int>(parsed.size()), &length);
                         }});
    for (int type : apitest::stateTypes())
        calls.push_back({"CLIENT_QueryDevState " + std::to_string(type), [login, type] {
                             std::vector<unsigned char> state = record(64 * 1024);
                             int returned = 0;
                             CLIENT_QueryDevState(login, type, reinterpret_cast<char*>(state.data()),
                                                  static_cast<int>(state.size()), &returned, kHostileWait);
                         }});
    for (const char* name : kSystemInfoNames)
        calls.push_back({std::string("CLIENT_QueryNewSystemInfo ") + name, [login, name] {
                             std::string command = name;
                             std::vector<char> reply(64 * 1024);
                             int error = 0;
                             CLIENT_QueryNewSystemInfo(login, &command[0], 0, reply.data(),
                                                       static_cast<unsigned int>(reply.size()), &error, kHostileWait);
                         }});
    for (int type : controlTypes())
        calls.push_back({"CLIENT_ControlDevice " + std::to_string(type), [login, type] {
                             std::vector<unsigned char> param = record(64 * 1024);
                             CLIENT_ControlDevice(login, type, param.data(), kHostileWait);
                         }});
    using Operate = BOOL (*)(LLONG, int, void*, void*, int);
    const std::pair<const char*, Operate> operates[] = {{"CLIENT_OperateSplit ", CLIENT_OperateSplit},
                                                         {"CLIENT_OperateMonitorWall ", CLIENT_OperateMonitorWall}};
    for (const auto& operate : operates) {
        const bool split = operate.second == CLIENT_OperateSplit;
        const Operation* begin = split ? std::begin(kSplitOperations) : std::begin(kWallOperations);
        const Operation* end = split ? std::end(kSplitOperations) : std::end(kWallOperations);
        for (const Operation* row = begin; row != end; ++row)
            calls.push_back({operate.first + std::to_string(row->type), [login, row, operate] {
                                 std::vector<unsigned char> in = record(row->in);
                                 std::vector<unsigned char> out = record(row->out);
                                 operate.second(login, row->type, in.data(), out.data(), kHostileWait);
                             }});
    }
    for (int type : {0, 4, 5, 6, 9})
        calls.push_back({"CLIENT_FindFileEx " + std::to_string(type), [login, type] {
                             NET_IN_MEDIA_QUERY_FILE condition{};
                             condition.dwSize = sizeof condition;
                             condition.stuStartTime = {2026, 12, 1, 0, 0, 0};
                             condition.stuEndTime = {2026, 12, 2, 0, 0, 0};
                             const LLONG find = CLIENT_FindFileEx(login, type, &condition, nullptr, kHostileWait);
                             if (!find) return;
                             std::vector<NET_OUT_MEDIA_QUERY_FILE> files(8);
                             for (auto& file : files) file.dwSize = sizeof file;
                             CLIENT_FindNextFileEx(find, 8, files.data(), static_cast<int>(files.size() * sizeof files[0]),
                                                   nullptr, kHostileWait);
                             CLIENT_FindCloseEx(find);
                         }});
    return calls;
}

long residentKilobytes()
{
    long kilobytes = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld", &kilobytes) == 1) break;
        std::fclose(status);
    }
    return kilobytes;
}

struct Timed {
    std::chrono::milliseconds longest{0};
    std::string slowest;
    template <class Work>
    void run(const std::string& what, const Work& call)
    {
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (took > longest) longest = took, slowest = what;
    }
};

TEST(HostileDevice, ExportsHoldAgainstADeviceThatLiesInEveryReply)
{
    apitest::Session sdk;
    devsdktest::FakeDevice saneFake;
    const LLONG sane = sdk.Login(saneFake);
    ASSERT_NE(0, sane);
    devsdktest::ScriptedDevice saneDevice(saneFake);
    saneDevice.answerJson("configManager.getConfig", R"({"result":true,"params":{"table":[{"Enable":true}]}})");
    saneDevice.start();

    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice device(fake);
    device.offer({"mediaFileFind.factory.create", "mediaFileFind.findFile", "mediaFileFind.findNextFile",
                  "mediaFileFind.getCount", "mediaFileFind.setQueryResultOptions", "mediaFileFind.close",
                  "mediaFileFind.destroy", "eventManager.attach", "eventManager.detach"});
    device.answerHostile(138);
    device.start();

    const std::vector<Call> calls = hostileCalls(login);
    ASSERT_GT(calls.size(), 500u);
    std::vector<char> saneReply(4096);
    Timed timed;
    size_t saneAnswers = 0;
    long secondRound = 0;
    size_t saneAsked = 0;
    // Every call in the first round, the same third of them in the later
    // ones, whose memory must stay where the second left it.
    const int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(CLIENT_StartListenEx(login));
        for (size_t i = 0; i < calls.size(); i += round == 0 ? 1 : 3) {
            timed.run(calls[i].what, calls[i].run);
            // Unasked pushes on the subscription, between the calls.
            if (i % 8 == 0) device.pushHostile("eventManager.attach");
            // The sane login answers all the while.
            if (i % 48 == 0) {
                int error = 0;
                char command[] = "Encode";
                ++saneAsked;
                if (CLIENT_GetNewDevConfig(sane, command, 0, saneReply.data(), static_cast<unsigned int>(saneReply.size()),
                                           &error, kSaneWait))
                    ++saneAnswers;
            }
        }
        EXPECT_TRUE(CLIENT_StopListen(login));
        if (round == 1) secondRound = residentKilobytes();
    }
    EXPECT_LT(timed.longest, kLongestCall) << timed.slowest;
    EXPECT_EQ(saneAsked, saneAnswers) << "the sane login lost answers";
    // The last rounds reuse what the second one grew; a leak per call would
    // show. The address sanitizer keeps freed blocks aside (256 MiB by
    // default), which counts as resident until it recycles them.
#if defined(__SANITIZE_ADDRESS__)
    const long slack = 320 * 1024L;
#else
    const long slack = 64 * 1024L;
#endif
    const long growth = residentKilobytes() - secondRound;
    RecordProperty("resident_growth_kb", static_cast<int>(growth));
    RecordProperty("longest_call_ms", static_cast<int>(timed.longest.count()));
    RecordProperty("calls", static_cast<int>(calls.size()));
    EXPECT_LT(growth, slack);
    EXPECT_TRUE(CLIENT_Logout(login));
    EXPECT_TRUE(CLIENT_Logout(sane));
}

// Every number past the ranges the SDK keeps numbers in, in every member
// of every reply and push (and where texts and lists belong): an exception
// out of a reader would end the process from the socket thread, so the test
// passing at all is the proof; each call must also return within its wait.
// One case per number, so that the three run side by side.
class OutOfRangeDevice : public testing::TestWithParam<const char*> {};

TEST_P(OutOfRangeDevice, ExportsHoldWhenEveryNumberIsOutOfRange)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice device(fake);
    device.offer({"mediaFileFind.factory.create", "mediaFileFind.findFile", "mediaFileFind.findNextFile",
                  "mediaFileFind.getCount", "mediaFileFind.setQueryResultOptions", "mediaFileFind.close",
                  "mediaFileFind.destroy", "eventManager.attach", "eventManager.detach"});
    device.answerNumbers(GetParam());
    device.start();
    ASSERT_TRUE(CLIENT_StartListenEx(login));
    const std::vector<Call> calls = hostileCalls(login);
    Timed timed;
    for (size_t i = 0; i < calls.size(); ++i) {
        timed.run(calls[i].what, calls[i].run);
        if (i % 8 == 0) device.pushHostile("eventManager.attach");
    }
    EXPECT_LT(timed.longest, kLongestCall) << timed.slowest;
    EXPECT_TRUE(CLIENT_StopListen(login));
    EXPECT_TRUE(CLIENT_Logout(login));
}

std::string numberName(const testing::TestParamInfo<const char*>& info)
{
    const char* const names[] = {"Int32PastMax", "Int32PastMin", "Real1e20"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(HostileDevice, OutOfRangeDevice, testing::Values("2147483648", "-2147483649", "1e20"),
                         numberName);

} // namespace hostiletest

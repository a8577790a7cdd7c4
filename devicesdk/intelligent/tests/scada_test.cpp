// SCADA points over the scripted device: the search page by page, the
// threshold and value settings with their cuts, the point subscription and
// its pushes, and the refusals.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <cstdint>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"
#include "intelligent/IntelligentDevice.h"
#include "peripheral/ScadaFindRequests.h"
#include "peripheral/ScadaPointSubscription.h"
#include "peripheral/ScadaRequests.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"
#include "rpc/MatrixFunMdl.h"

namespace {

std::atomic<int> g_pointPushes{0};

void onPoints(long, long, tagNET_SCADA_NOTIFY_POINT_INFO_LIST*, uint32_t, long) { ++g_pointPushes; }

std::string records(int count, const char* member)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"Type": "YC", "ID": ")" + member + std::to_string(i) + R"("})";
    return "[" + list + "]";
}

std::string ids(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + "\"id-" + std::to_string(i) + "\"";
    return "[" + list + "]";
}

// A large caller record, zeroed, its size set.
template <class T>
std::unique_ptr<T> zeroedRecord()
{
    auto record = std::make_unique<T>();
    memset(record.get(), 0, sizeof *record);
    record->dwSize = sizeof *record;
    return record;
}

// A set-threshold input for the device "dev" over the caller's thresholds.
tagNET_IN_SCADA_SET_THRESHOLD thresholdInput(std::vector<tagNET_SCADA_ID_THRESHOLD_INFO>& thresholds)
{
    tagNET_IN_SCADA_SET_THRESHOLD set{};
    set.dwSize = sizeof set;
    strcpy(set.szDeviceID, "dev");
    set.nThresholdNum = static_cast<int>(thresholds.size());
    set.pstuThresholds = thresholds.data();
    return set;
}

struct Scada : ::testing::Test {
    Scada() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        scripted.answerJson("SCADA.startFind", R"({"result": true, "params": {"token": 12, "totalCount": 30}})");
        scripted.answerJson("SCADA.doFind", R"({"result": true, "params": {"found": 30, "info": )" +
                                                records(30, "p") + "}}");
        scripted.answerJson("SCADA.stopFind", R"({"result": true})");
        scripted.answerJson("SCADA.attach", R"({"result": true})");
        scripted.answerJson("SCADA.set", R"({"result": true, "params": {"state": {"Success": ["a"], "Fail": []}}})");
        scripted.answerJson("SCADA.setThreshold",
                            R"({"result": true, "params": {"state": {"Success": [], "Fail": )" + ids(1500) + "}}}");
    }
    ~Scada() override { module.Uninit(); }
    void start(std::vector<std::string> offered = {"SCADA.startFind", "SCADA.doFind", "SCADA.stopFind",
                                                   "SCADA.attach", "SCADA.set", "SCADA.setThreshold"})
    {
        scripted.offer(offered);
        scripted.start();
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    long startFind()
    {
        tagNET_IN_SCADA_START_FIND in{};
        in.dwSize = sizeof in;
        strcpy(in.szDeviceID, "dev");
        tagNET_OUT_SCADA_START_FIND out{sizeof out, 0};
        const long handle = module.StartFindSCADA(login(), &in, &out, 5000);
        total = out.nTotalCount;
        return handle;
    }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    CIntelligentDevice module{&device.manager};
    int total = 0;
};

} // namespace

TEST_F(Scada, SearchPagesFillOnlyTheCallersArray)
{
    start();
    const long handle = startFind();
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(30, total);
    std::vector<tagNET_SCADA_POINT_BY_ID_INFO> found(10);
    for (auto& record : found) record.dwSize = sizeof record;
    tagNET_IN_SCADA_DO_FIND in{sizeof in, 0, 30};
    tagNET_OUT_SCADA_DO_FIND out{sizeof out, 0, found.data(), 10};
    ASSERT_LE(0, module.DoFindSCADA(handle, &in, &out, 5000));
    EXPECT_EQ(30, out.nRetNum) << "the count the reply holds";
    EXPECT_STREQ("p9", found[9].szID);
    EXPECT_EQ(12u, scripted.sentOf("SCADA.doFind")[0].first["params"]["token"].asUInt());
    EXPECT_EQ(0, module.StopFindSCADA(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), module.StopFindSCADA(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), module.DoFindSCADA(handle, &in, &out, 5000));
}

TEST_F(Scada, AStopTheDeviceDoesNotListStillEndsTheSearch)
{
    start({"SCADA.startFind"});
    const long handle = startFind();
    ASSERT_NE(0, handle);
    EXPECT_EQ(static_cast<int>(0x8000004f), module.StopFindSCADA(handle));
    EXPECT_EQ(0u, module.ScadaFindCount());
    EXPECT_TRUE(scripted.sentOf("SCADA.stopFind").empty());
}

TEST_F(Scada, SettingsAreCutToWhatTheRecordsHold)
{
    start();
    auto in = std::make_unique<tagNET_IN_SCADA_POINT_SET_INFO_LIST>();
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    strcpy(in->szDeviceID, "dev");
    in->nPointNum = 200;
    for (auto& point : in->stuPointInfo) {
        point.dwSize = sizeof point;
        point.emPointType = 2;
        strcpy(point.szID, "pt");
    }
    auto out = std::make_unique<tagNET_OUT_SCADA_POINT_SET_INFO_LIST>();
    memset(out.get(), 0, sizeof *out);
    out->dwSize = sizeof *out;
    ASSERT_LE(0, module.SCADASetInfo(login(), in.get(), out.get(), 5000)) << std::hex << device.manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("SCADA.set"), ".params.points | length == 128"));
    EXPECT_EQ(1, out->nSuccessNum);
    EXPECT_STREQ("a", out->szSuccessIDs[0]);

    std::vector<tagNET_SCADA_ID_THRESHOLD_INFO> thresholds(2);
    for (auto& threshold : thresholds) threshold.dwSize = sizeof threshold;
    tagNET_IN_SCADA_SET_THRESHOLD set = thresholdInput(thresholds);
    auto result = zeroedRecord<tagNET_OUT_SCADA_SET_THRESHOLD>();
    ASSERT_LE(0, module.SCADASetThreshold(login(), &set, result.get(), 5000));
    EXPECT_EQ(1024, result->nFailNum);
    EXPECT_STREQ("id-1023", result->szFailIDs[1023]);

    thresholds[1].dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), module.SCADASetThreshold(login(), &set, result.get(), 5000));
    in->nPointNum = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), module.SCADASetInfo(login(), in.get(), out.get(), 5000));
}

TEST_F(Scada, ALoggedOutHandleIsRefusedBeforeItsArguments)
{
    start();
    const long other = reinterpret_cast<long>(&total);
    EXPECT_EQ(static_cast<int>(0x80000004), module.SCADAGetThreshold(other, nullptr, nullptr, 100));
    EXPECT_EQ(static_cast<int>(0x80000004), module.SCADASetThreshold(other, nullptr, nullptr, 100));
    EXPECT_EQ(static_cast<int>(0x80000004), module.SCADASetInfo(other, nullptr, nullptr, 100));
    EXPECT_EQ(static_cast<int>(0x80000007), module.SCADAGetThreshold(login(), nullptr, nullptr, 100));
}

TEST_F(Scada, PointPushesUntilTheDetach)
{
    start();
    g_pointPushes = 0;
    tagNET_IN_SCADA_ATTACH_INFO in{sizeof in, &onPoints, 1, 0};
    tagNET_OUT_SCADA_ATTACH_INFO out{sizeof out};
    const long handle = module.SCADAAttachInfo(login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(59u, scripted.sentOf("SCADA.attach")[0].first["id"].asUInt() % 256);
    ASSERT_TRUE(scripted.push("SCADA.attach", R"({"method": "client.notifyPointInfo", "params": {"info": [)"
                                              R"({"DeviceId": "dev", "Points": [{"Type": "YC", "ID": "a"}]}]}})"));
    devsdktest::waitFor([] { return g_pointPushes.load() >= 1; });
    EXPECT_EQ(1, g_pointPushes.load());
    EXPECT_EQ(1, module.SCADADetachInfo(handle));
    EXPECT_EQ(1u, sentCount("SCADA.detach", 1));
    EXPECT_EQ(0, module.SCADADetachInfo(handle));
    EXPECT_EQ(0x80000004u, device.manager.GetLastError());
}

// Each call's records at the sizes a careless or older caller declares: a
// size that does not reach the members the call reads is refused before
// any is touched, a record that holds them (one byte short of its end, or
// far larger) works, and no call reads past the declared size.
TEST_F(Scada, RecordsAreReadOnlyAsFarAsTheirDeclaredSize)
{
    start({"SCADA.startFind", "SCADA.doFind", "SCADA.stopFind", "SCADA.set", "SCADA.setThreshold",
           "SCADA.getThreshold"});
    scripted.answerJson("SCADA.getThreshold", R"({"result": true, "params": {"info": []}})");
    const long handle = startFind();
    ASSERT_NE(0, handle);
    const int kSizeField = static_cast<int>(0x800001a7);
    const int kBadParam = static_cast<int>(0x80000007);
    struct Case {
        uint32_t size;
        int code; // 0: succeeds
    };
    using devsdktest::SizedCallerRecord;
    auto expect = [](const Case& c, int result) {
        if (c.code) {
            EXPECT_EQ(c.code, result);
        } else {
            EXPECT_LE(0, result);
        }
    };

    std::vector<tagNET_SCADA_POINT_BY_ID_INFO> found(4);
    for (auto& record : found) record.dwSize = sizeof record;
    using FindOut = tagNET_OUT_SCADA_DO_FIND;
    const FindOut findOut{sizeof findOut, 0, found.data(), 4};
    const tagNET_IN_SCADA_DO_FIND findIn{sizeof findIn, 0, 4};
    for (const Case& c : {Case{0, kSizeField}, Case{4, kSizeField}, Case{offsetof(FindOut, nMaxNum) + 3, kSizeField},
                          Case{sizeof findOut - 1, 0}, Case{sizeof findOut + 4096, 0}}) {
        SCOPED_TRACE("do-find output " + std::to_string(c.size));
        SizedCallerRecord<FindOut> out(findOut, c.size);
        expect(c, module.DoFindSCADA(handle, &findIn, out.get(), 5000));
        if (!c.code) {
            EXPECT_EQ(30, out.value().nRetNum);
        }
    }
    EXPECT_EQ(kBadParam, module.DoFindSCADA(handle, &findIn, nullptr, 5000));

    std::vector<tagNET_SCADA_ID_THRESHOLD_INFO> thresholds(2);
    for (auto& threshold : thresholds) threshold.dwSize = sizeof threshold;
    using GetIn = tagNET_IN_SCADA_GET_THRESHOLD;
    using GetOut = tagNET_OUT_SCADA_GET_THRESHOLD;
    auto getIn = zeroedRecord<GetIn>();
    strcpy(getIn->szDeviceID, "dev");
    const GetOut getOut{sizeof getOut, 2, 0, thresholds.data()};
    for (const Case& c : {Case{0, kSizeField}, Case{4, kSizeField}, Case{sizeof getOut - 1, kSizeField},
                          Case{sizeof getOut + 4096, 0}}) {
        SCOPED_TRACE("get-threshold output " + std::to_string(c.size));
        SizedCallerRecord<GetOut> out(getOut, c.size);
        expect(c, module.SCADAGetThreshold(login(), getIn.get(), out.get(), 5000));
    }
    for (const Case& c : {Case{0, kSizeField}, Case{4, kSizeField}, Case{offsetof(GetIn, nIDNum), 0},
                          Case{sizeof *getIn - 1, 0}, Case{sizeof *getIn + 4096, 0}}) {
        SCOPED_TRACE("get-threshold input " + std::to_string(c.size));
        SizedCallerRecord<GetIn> in(*getIn, c.size);
        GetOut out = getOut;
        expect(c, module.SCADAGetThreshold(login(), in.get(), &out, 5000));
    }

    using SetIn = tagNET_IN_SCADA_SET_THRESHOLD;
    const SetIn setIn = thresholdInput(thresholds);
    auto setOut = zeroedRecord<tagNET_OUT_SCADA_SET_THRESHOLD>();
    for (const Case& c : {Case{0, kSizeField}, Case{4, kSizeField}, Case{sizeof setIn - 1, kSizeField},
                          Case{sizeof setIn + 4096, 0}}) {
        SCOPED_TRACE("set-threshold input " + std::to_string(c.size));
        SizedCallerRecord<SetIn> in(setIn, c.size);
        expect(c, module.SCADASetThreshold(login(), in.get(), setOut.get(), 5000));
    }

    using List = tagNET_IN_SCADA_POINT_SET_INFO_LIST;
    auto list = zeroedRecord<List>();
    strcpy(list->szDeviceID, "dev");
    list->nPointNum = 1;
    list->stuPointInfo[0].dwSize = sizeof list->stuPointInfo[0];
    auto listOut = zeroedRecord<tagNET_OUT_SCADA_POINT_SET_INFO_LIST>();
    for (const Case& c : {Case{0, kSizeField}, Case{4, kSizeField}, Case{offsetof(List, nPointNum) + 3, kSizeField},
                          Case{sizeof *list - 1, 0}, Case{sizeof *list + 4096, 0}}) {
        SCOPED_TRACE("set-info input " + std::to_string(c.size));
        SizedCallerRecord<List> in(*list, c.size);
        expect(c, module.SCADASetInfo(login(), in.get(), listOut.get(), 5000));
    }
    EXPECT_EQ(0, module.StopFindSCADA(handle));
}

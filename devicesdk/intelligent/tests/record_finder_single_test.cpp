// The record finder, the three single requests and the stitching operation
// over the scripted device: the objects they make, their texts, their cuts
// and refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/SingleRequestTypes.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/MatrixFunMdl.h"
#include "storage/RecordFinderConditions.h"
#include "storage/ReqFindNextDBRecord.h"

namespace {

struct Single : ::testing::Test {
    Single() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::DevNewConfig, std::make_unique<CDevNewConfig>(&device.manager));
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        for (const char* object : {"snapManager", "DataFlux", "RemoteUpgrader"}) {
            scripted.answerJson(std::string(object) + ".factory.instance", R"({"result": 31})");
            scripted.answerJson(std::string(object) + ".destroy", R"({"result": true})");
        }
        scripted.answerJson("RemoteUpgrader.selectLock", R"({"result": true})");
        scripted.answerJson("RecordFinder.factory.create", R"({"result": 41})");
        scripted.answerJson("RecordFinder.startFind", R"({"result": true})");
        scripted.answerJson("RecordFinder.getQuerySize", R"({"result": true, "params": {"count": 17}})");
        scripted.answerJson("RecordFinder.destroy", R"({"result": true})");
    }
    ~Single() override { module.Uninit(); }
    long login() const { return reinterpret_cast<long>(device.device); }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    CIntelligentDevice module{&device.manager};
};

std::string dayRecords(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"Date": "2024-03-0)" + std::to_string(i % 9 + 1) +
                R"(", "DaySendFlux": )" + std::to_string(i) + "}";
    return "[" + list + "]";
}

} // namespace

TEST_F(Single, SimFluxReplies)
{
    scripted.offer({"DataFlux.factory.instance", "DataFlux.getFlux", "DataFlux.destroy"});
    scripted.answerJson("DataFlux.getFlux", R"({"result": true, "params": {"info": {"TotalFlux": 9,)"
                                            R"( "Time": "2024-03-09 10:11:12", "Record": )" + dayRecords(10) + "}}}");
    scripted.start();
    tagNET_IN_SIM_CARD_FLUX_INFO in{sizeof in, 2};
    auto out = std::make_unique<tagNET_OUT_SIM_CARD_FLUX_INFO>();
    *out = tagNET_OUT_SIM_CARD_FLUX_INFO{};
    out->dwSize = sizeof *out;
    ASSERT_LE(0, module.GetSimCardFlux(login(), &in, out.get(), 5000)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(7, out->nRecordNum) << "the request layer's reader counts the records it fills";
    EXPECT_EQ(6u, out->stuRecord[6].nDaySendFlux);
    EXPECT_EQ(7u, out->stuRecord[6].stuDate.dwDay);
    EXPECT_EQ(12u, out->stuTime.dwSecond);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("DataFlux.getFlux"),
                                        R"({"method":"DataFlux.getFlux","object":31,"params":{"card":"3G2"}})"));
    EXPECT_EQ(1u, sentCount("DataFlux.destroy", 1));

    scripted.answerJson("DataFlux.getFlux", R"({"result": true, "params": {"info": {"Time": "2024-03-09"}}})");
    EXPECT_EQ(static_cast<int>(0x80000015), module.GetSimCardFlux(login(), &in, out.get(), 5000))
        << "a time without its time of day is refused";
}

TEST_F(Single, LockSelectionAndSnapshotRefusals)
{
    scripted.offer({"snapManager.factory.instance", "snapManager.snapshotByEvent", "snapManager.destroy"});
    scripted.start();
    tagNET_IN_SELECT_UPDATE_LOCK_INFO none{sizeof none, 0, {}};
    tagNET_OUT_SELECT_UPDATE_LOCK_INFO done{sizeof done};
    ASSERT_LE(0, module.SelectLockToUpdate(login(), &none, &done, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("RemoteUpgrader.selectLock"),
                                        R"({"method":"RemoteUpgrader.selectLock","params":{"channel":true}})"));
    tagNET_IN_SELECT_UPDATE_LOCK_INFO many{sizeof many, 40, {}};
    for (int i = 0; i < 32; ++i) many.nChannel[i] = i;
    ASSERT_LE(0, module.SelectLockToUpdate(login(), &many, &done, 5000));
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("RemoteUpgrader.selectLock"),
                                    ".params.channel | length == 32 and .[31] == 31"));

    tagNET_IN_SNAP_BY_EVENT snap{sizeof snap, 1, 0x119};
    tagNET_OUT_SNAP_BY_EVENT small{2};
    EXPECT_EQ(static_cast<int>(0x800001a7), module.SnapPictureByEvent(login(), &snap, &small, 5000));
    EXPECT_EQ(1u, sentCount("snapManager.destroy", 1));
    EXPECT_TRUE(scripted.sentOf("snapManager.snapshotByEvent").empty()) << "only the instance and destroy went out";
    EXPECT_EQ(static_cast<int>(0x80000007), module.SnapPictureByEvent(login(), nullptr, &small, 5000));
    int none4[2] = {8, 0};
    EXPECT_EQ(static_cast<int>(0x80000007), module.OperateVideoJoin(login(), 3, none4, none4, 5000));
}

TEST_F(Single, RecordSearchOnItsFinderObject)
{
    scripted.offer({"RecordFinder.factory.create", "RecordFinder.getQuerySize", "RecordFinder.startFind"});
    scripted.start();
    _NET_IN_FIND_RECORD_PARAM in{sizeof in, EM_RECORD_TRAFFIC_FLOW, nullptr};
    _NET_OUT_FIND_RECORD_PARAM out{sizeof out, 0};
    ASSERT_LE(0, module.FindRecord(login(), &in, &out, 5000)) << std::hex << device.manager.GetLastError();
    ASSERT_NE(0, out.lFindHandle);
    EXPECT_EQ(41u, scripted.sentOf("RecordFinder.startFind")[0].first["object"].asUInt());
    _NET_IN_QUEYT_RECORD_COUNT_PARAM ask{sizeof ask, out.lFindHandle};
    _NET_OUT_QUEYT_RECORD_COUNT_PARAM counted{sizeof counted, 0};
    ASSERT_LE(0, module.GetRecordCount(&ask, &counted, 5000));
    EXPECT_EQ(17, counted.nRecordCount);
    EXPECT_EQ(0, module.FindRecordClose(out.lFindHandle));
    EXPECT_EQ(41u, scripted.sentOf("RecordFinder.destroy")[0].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000004), module.FindRecordClose(out.lFindHandle));
    EXPECT_EQ(static_cast<int>(0x80000004), module.GetRecordCount(&ask, &counted, 5000));

    // An output without room for the handle is refused before a search is
    // opened; an input cut inside its condition pointer reads no further.
    const size_t started = scripted.sentOf("RecordFinder.startFind").size();
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof out - 1)}) {
        devsdktest::SizedCallerRecord<_NET_OUT_FIND_RECORD_PARAM> cut(out, size);
        EXPECT_EQ(static_cast<int>(0x80000007), module.FindRecord(login(), &in, cut.get(), 5000)) << size;
    }
    EXPECT_EQ(started, scripted.sentOf("RecordFinder.startFind").size());
    devsdktest::SizedCallerRecord<_NET_IN_FIND_RECORD_PARAM> older(in, sizeof in - 1);
    _NET_OUT_FIND_RECORD_PARAM again{sizeof again, 0};
    ASSERT_LE(0, module.FindRecord(login(), older.get(), &again, 5000));
    EXPECT_EQ(0, module.FindRecordClose(again.lFindHandle));
}

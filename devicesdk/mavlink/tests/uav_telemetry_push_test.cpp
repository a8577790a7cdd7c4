// Telemetry as the device pushes it: python's frames as the binary part of
// "client.notifyUAVInfo" on a subscription's channel, decoded on the
// receive thread the way the subscription's holder decodes them.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "UavTestSupport.h"
#include "manager/AsynCallInfo.h"
#include "mavlink/ReqNotifyUAVInfo.h"
#include "Platform/osIndependent.h"

namespace {

// What a telemetry subscription does with a push: the JSON text, then the
// frame behind it, into one record per push.
class TelemetryHolder : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    bool OnAttachRespond(const char*, int) override { return true; }
    bool OnNotifyRespond(const char* data, int len) override
    {
        const int json = m_nBinaryOffset;
        if (json <= 0 || json > len) return false;
        CReqNotifyUAVInfo parser;
        if (parser.Deserialize(data, json) != 0) return false;
        const int binary = m_nBinaryLength < len - json ? m_nBinaryLength : len - json;
        tagNET_UAVINFO info{};
        const bool decoded = parser.OnDesUAVInfo(data + json, binary);
        if (decoded) parser.GetResponse(info);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_types.push_back(decoded ? info.emType : -1);
        if (decoded && info.emType == EM_UAVINFO_TYPE_HEARTBEAT)
            m_mode = static_cast<const NET_UAV_HEARTBEAT*>(info.pInfo)->emUAVMode;
        m_thread = std::this_thread::get_id();
        return decoded;
    }
    std::vector<int> types()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_types;
    }
    int mode()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mode;
    }
    std::thread::id thread()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_thread;
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_types;
    int m_mode = -1;
    std::thread::id m_thread;
};

} // namespace

TEST(UAVTelemetryPushes, FramesArriveAsTheBinaryPartOfEachPush)
{
    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted(device.fake);
    scripted.answerJson("uavService.attachUAVInfo", R"({"result":true})");
    scripted.start();
    IREQ attach("uavService.attachUAVInfo");
    attach.SetRequestInfo({9, 5 * 256 + 43, 0});
    TelemetryHolder holder(device.device, 0);
    ASSERT_EQ(0, device.manager.JsonRpcCallAsyn(&holder, &attach));
    ASSERT_EQ(0, WaitForSingleObjectEx(holder.GetEvent(), 10000));
    ASSERT_EQ(0, holder.GetAttachResult());

    const std::string frames[] = {
        uavtest::frame(0, "<IBBBBB", "[5, 2, 3, 129, 4, 3]"),
        uavtest::frame(36, "<IHH", "[1, 2, 3]"),
        uavtest::frame(42, "<H", "[7]"),
    };
    for (const std::string& frame : frames)
        ASSERT_TRUE(scripted.push("uavService.attachUAVInfo",
                                  R"({"method":"client.notifyUAVInfo","params":{"length":)" +
                                      std::to_string(frame.size()) + "}}",
                                  frame));
    ASSERT_TRUE(devsdktest::waitFor([&] { return holder.types().size() == 3; }));
    EXPECT_EQ((std::vector<int>{EM_UAVINFO_TYPE_HEARTBEAT, -1, EM_UAVINFO_TYPE_MISSION_CURRENT}), holder.types())
        << "id 36 gives no record";
    EXPECT_EQ(105, holder.mode());
    EXPECT_NE(std::this_thread::get_id(), holder.thread());
}

// The subscription holders of the master-slave group, the traffic camera
// and the drone: what
// each makes of the first reply, and the drone pushes (JSON with MAVLink
// frames behind it, built by the frame layer) as their callbacks get them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MasterSlaveGroup.h"
#include "RemoteCameraHolder.h"
#include "UAVHolders.h"
#include "mavlink/ReqUAVMission.h"
#include "mavlink/UAVInfoMessage.h"
#include "mavlink/UAVPacket.h"

namespace {

std::string holderFrame(int id, const std::vector<unsigned char>& payload)
{
    CUAVPacket packet(id, static_cast<int>(payload.size()));
    memcpy(packet.GetPayload(), payload.data(), payload.size());
    packet.GenerateCRC();
    return std::string(reinterpret_cast<const char*>(packet.GetMessage()), static_cast<size_t>(packet.Length()));
}

// PARAM_VALUE: value, count, index, the 16-byte name, type.
std::string paramValue(float value, const char* name)
{
    std::vector<unsigned char> payload(25, 0);
    memcpy(payload.data(), &value, sizeof value);
    memcpy(payload.data() + 8, name, strnlen(name, 16));
    return holderFrame(22, payload);
}

// The packet as the channel delivers it: JSON, then the binary part, with
// both lengths recorded in the holder.
template <class Holder>
bool deliver(Holder& holder, const std::string& json, const std::string& binary, int claimedBinary = -1)
{
    const std::string packet = json + binary;
    holder.m_nBinaryOffset = static_cast<int>(json.size());
    holder.m_nBinaryLength = claimedBinary < 0 ? static_cast<int>(binary.size()) : claimedBinary;
    return holder.OnNotifyRespond(packet.data(), static_cast<int>(packet.size()));
}

struct Got {
    int calls = 0;
    unsigned int length = 0;
    long handle = 0;
    tagNET_UAVMISSION_STATE state{};
    int infoType = -1;
    int vehicleType = -1;
    std::vector<tagNET_UAVPARAM_VALUE> values;
};

void onMission(long handle, tagNET_UAVMISSION_STATE* state, unsigned int length, long long user)
{
    Got& got = *reinterpret_cast<Got*>(user);
    ++got.calls;
    got.handle = handle;
    got.length = length;
    got.state = *state;
}

void onInfo(long handle, tagNET_UAVINFO* info, unsigned int length, long long user)
{
    Got& got = *reinterpret_cast<Got*>(user);
    ++got.calls;
    got.handle = handle;
    got.length = length;
    got.infoType = info->emType;
    if (info->emType == EM_UAVINFO_TYPE_HEARTBEAT && info->pInfo)
        got.vehicleType = static_cast<NET_UAV_HEARTBEAT*>(info->pInfo)->nVehicleType;
}

void onParams(long handle, tagNET_UAVPARAM_VALUE* values, unsigned int count, long long user)
{
    Got& got = *reinterpret_cast<Got*>(user);
    ++got.calls;
    got.handle = handle;
    got.length = count;
    got.values.assign(values, values + count);
}

} // namespace

// Each holder's verdict on the first reply, and the SID a standing one keeps.
TEST(NotifyHolders, FirstReplyRules)
{
    struct Case {
        const char* reply;
        // Verdicts of master-slave, mission, telemetry, parameters, camera state.
        bool stands[5];
        unsigned int sid;
    };
    const Case cases[] = {
        {"<html>", {true, false, false, false, true}, 0},
        {R"({"result":false,"params":{"SID":3}})", {false, false, false, false, false}, 0},
        {R"({"result":true})", {true, true, true, true, true}, 0},
        {R"({"params":{"SID":12}})", {true, true, true, false, true}, 12},
        {R"({"result":"yes","params":{"SID":7}})", {true, true, true, true, true}, 7},
        {R"({"result":true,"params":{"SID":4294967295}})", {true, true, true, true, true}, 4294967295u},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reply);
        const int len = static_cast<int>(strlen(k.reply));
        CMasterSlaveGroupAttachInfo group(nullptr, 1000);
        CAttachMissionState mission(nullptr);
        CAttachUAVInfo info(nullptr);
        CAttachUAVParam params(nullptr);
        CRemoteCameraStateAttachInfo camera(nullptr, 1000);
        EXPECT_EQ(k.stands[0], group.OnAttachRespond(k.reply, len));
        EXPECT_EQ(k.stands[1], mission.OnAttachRespond(k.reply, len));
        EXPECT_EQ(k.stands[2], info.OnAttachRespond(k.reply, len));
        EXPECT_EQ(k.stands[3], params.OnAttachRespond(k.reply, len));
        EXPECT_EQ(k.stands[4], camera.OnAttachRespond(k.reply, len));
        const unsigned int sids[] = {group.GetSID(), mission.GetSID(), info.GetSID(), params.GetSID(), camera.GetSID()};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(k.stands[i] ? k.sid : 0u, sids[i]) << "holder " << i;
    }
    CAttachUAVInfo fresh(nullptr);
    EXPECT_EQ(0xFFFFFFFFu, fresh.GetProcID()) << "no proc until the attach sets one";
    EXPECT_EQ(0u, fresh.GetSID());
}

TEST(NotifyHolders, MissionStateReachesTheCallback)
{
    CAttachMissionState holder(nullptr);
    Got got;
    const std::string push =
        R"({"method":"client.notifyWaypointEvent","params":{"Type":"WP_UPLOAD","State":"Success","Count":5,"Index":2}})";
    EXPECT_FALSE(deliver(holder, push, "")) << "no callback: nothing";
    holder.SetCallback(&onMission, reinterpret_cast<long long>(&got));
    ASSERT_TRUE(deliver(holder, push, ""));
    EXPECT_EQ(1, got.state.emType);
    EXPECT_EQ(3, got.state.emState);
    EXPECT_EQ(5, got.state.nCount);
    EXPECT_EQ(2, got.state.nIndex);
    EXPECT_EQ(sizeof(tagNET_UAVMISSION_STATE), got.length);
    EXPECT_EQ(reinterpret_cast<long>(&holder), got.handle);
    EXPECT_FALSE(deliver(holder, R"({"method":"client.notifyOther","params":{"Count":1}})", ""));
    EXPECT_EQ(1, got.calls);
}

TEST(NotifyHolders, TelemetryFrameIsDecodedOnlyFromTheBytesThatCame)
{
    CAttachUAVInfo holder(nullptr);
    Got got;
    holder.SetCallback(&onInfo, reinterpret_cast<long long>(&got));
    // HEARTBEAT: custom mode, type 2, autopilot, base mode, status 4, version.
    const std::string heartbeat = holderFrame(0, {0, 0, 0, 0, 2, 3, 0x80, 4, 3});
    const std::string push = R"({"method":"client.notifyUAVInfo","params":{"length":17}})";
    ASSERT_TRUE(deliver(holder, push, heartbeat));
    EXPECT_EQ(EM_UAVINFO_TYPE_HEARTBEAT, got.infoType);
    EXPECT_EQ(2, got.vehicleType);
    EXPECT_EQ(sizeof(tagNET_UAVINFO), got.length);
    // A binary length beyond the packet, a cut frame, another method: nothing.
    EXPECT_FALSE(deliver(holder, push, heartbeat, static_cast<int>(heartbeat.size()) + 1));
    EXPECT_FALSE(deliver(holder, push, heartbeat.substr(0, heartbeat.size() - 1)));
    EXPECT_FALSE(deliver(holder, R"({"method":"client.notifyUAVParams","params":{}})", heartbeat));
    EXPECT_EQ(1, got.calls);
}

TEST(NotifyHolders, ParameterValuesArriveWithTheirCount)
{
    CAttachUAVParam holder(nullptr);
    Got got;
    holder.SetCallback(&onParams, reinterpret_cast<long long>(&got));
    const std::string two = paramValue(15.5f, "RTL_ALT") + paramValue(2.0f, "FENCE_ENABLE");
    const std::string length = std::to_string(two.size());
    ASSERT_TRUE(deliver(holder, R"({"method":"client.notifyUAVParams","params":{"length":)" + length + "}}", two));
    EXPECT_EQ(2u, got.length) << "a count of values, not bytes";
    ASSERT_EQ(2u, got.values.size());
    EXPECT_EQ(17, got.values[0].emParamType);
    EXPECT_FLOAT_EQ(15.5f, got.values[0].fValue);
    EXPECT_EQ(2, got.values[1].emParamType);
    // "length" one short of the binary part, and a push without values.
    EXPECT_FALSE(deliver(holder,
                         R"({"method":"client.notifyUAVParams","params":{"length":)" +
                             std::to_string(two.size() - 1) + "}}",
                         two));
    EXPECT_FALSE(deliver(holder, R"({"method":"client.notifyUAVParams","params":{"length":0}})", ""));
    EXPECT_EQ(1, got.calls);
}

namespace {

struct Cameras {
    std::vector<int> channels;
    std::vector<int> detectors;
    static void on(long, tagNET_REMOTECAMERA_NOTIFY_INFO* info, unsigned int length, long long user)
    {
        auto* self = reinterpret_cast<Cameras*>(user);
        self->channels.push_back(length == sizeof *info ? info->nChannel : -1);
        self->detectors.push_back(info->nDetectorNum);
    }
};

} // namespace

// The camera state is read from "params" whatever the method; text that is
// not JSON, or JSON that is no object, calls nothing.
TEST(NotifyHolders, CameraStateIsReadWhateverTheMethod)
{
    CRemoteCameraStateAttachInfo holder(nullptr, 1000);
    Cameras got;
    const char* const pushes[] = {
        (R"({"method":"client.notifyTrafficCameraState","params":{"Channel":3,)"
         R"("Camera":{"Peripheral":{"DetectorInfo":[{},{}]}}}})"),
        R"({"method":"client.notifyOther","params":{"Channel":4}})",
        "[1,2]",
        "\"text\"",
        "{cut",
    };
    EXPECT_FALSE(holder.OnNotifyRespond(pushes[0], static_cast<int>(strlen(pushes[0])))) << "no callback";
    holder.SetCallback(&Cameras::on, reinterpret_cast<long long>(&got));
    for (const char* push : pushes) holder.OnNotifyRespond(push, static_cast<int>(strlen(push)));
    ASSERT_GE(got.channels.size(), 2u);
    EXPECT_EQ(3, got.channels[0]);
    EXPECT_EQ(2, got.detectors[0]);
    EXPECT_EQ(4, got.channels[1]);
}

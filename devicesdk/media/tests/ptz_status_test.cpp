// The PTZ head's status: the status object read into the 1028-byte record
// (positions mapped back from the device's normalised range, states by exact
// name), and the request road on the stand-in device (instance, status,
// destroy), whose failures leave the caller's record as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "MediaTestSupport.h"
#include "ScriptedDevice.h"
#include "media/PtzStatus.h"
#include "media/ReqPtzControl.h"

namespace {

// A "ptz.getStatus" reply carrying `status`, written by python3's json module.
std::string statusReply(const std::string& status)
{
    return devsdktest::pythonJson("{'result': True, 'params': {'status': " + status + "}}");
}

QX_PTZ_LOCATION_INFO read(const std::string& reply, int& result)
{
    CReqPtzStatus request;
    result = request.Deserialize(reply.c_str(), static_cast<int>(reply.size()));
    QX_PTZ_LOCATION_INFO record;
    memset(&record, 0x55, sizeof record);
    request.GetStatusResult(&record);
    return record;
}

} // namespace

TEST(PtzStatus, PositionsAndStatesFromTheStatusObject)
{
    struct Case {
        const char* status;
        int pan, tilt, zoom;
        unsigned char move, action, focus, zoomState;
        int presetStatus;
    };
    const Case cases[] = {
        {"{'Postion': [-0.5, 0.5, 0.25], 'MoveStatus': 'Moving', 'Action': 'Tour', 'ZoomStatus': 'Idle', "
         "'PresetStatus': 'Reach', 'Focus': {'Status': 'Focusing'}}",
         2700, -900, 32, 1, 2, 1, 2, 1},
        {"{'Postion': [1, -1, 1], 'MoveStatus': 'Idle', 'Action': 'Scan', 'ZoomStatus': 'Zooming', "
         "'PresetStatus': 'Unreach', 'Focus': {'Status': 'Idle'}}",
         1800, 1800, 128, 2, 1, 2, 1, 2},
        {"{'Postion': [-1, 0, 0], 'Action': 'Pattern'}", 1800, 0, 0, 0, 3, 0, 0, 0},
        {"{'Postion': [1.5, 2, -0.1], 'Action': 'Pan'}", 0, 0, 0, 0, 4, 0, 0, 0},
        // Two or four elements, texts that only begin with a name, a number for a name.
        {"{'Postion': [0.5, 0.5], 'Action': 'Tours', 'MoveStatus': 'moving', 'PresetStatus': 1}", 0, 0, 0, 0, 0, 0,
         0, 0},
        {"{'Postion': [0.5, 0.5, 0.5, 0.5], 'Focus': 3, 'ZoomStatus': 2}", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int result = -2;
        const QX_PTZ_LOCATION_INFO r = read(statusReply(c.status), result);
        ASSERT_EQ(0, result) << c.status;
        EXPECT_EQ(c.pan, r.nPTZPan) << c.status;
        EXPECT_EQ(c.tilt, r.nPTZTilt) << c.status;
        EXPECT_EQ(c.zoom, r.nPTZZoom) << c.status;
        EXPECT_EQ(c.move, r.bState) << c.status;
        EXPECT_EQ(c.action, r.bAction) << c.status;
        EXPECT_EQ(c.focus, r.bFocusState) << c.status;
        EXPECT_EQ(c.zoomState, r.bZoomState) << c.status;
        EXPECT_EQ(c.presetStatus, r.emPresetStatus) << c.status;
        EXPECT_EQ(0, r.nChannelID) << "never in the status";
        EXPECT_EQ(0, r.nPtzActionID) << "never in the status";
        EXPECT_EQ(0x55, r.reserved1[0]) << "reserved bytes are left alone";
        EXPECT_EQ(0x55, r.reserved[0]);
    }

    int result = 0;
    QX_PTZ_LOCATION_INFO r =
        read(statusReply("{'Sequence': 9, 'UTC': 1700000000, 'PresetID': 4, 'ZoomValue': -3, 'PTS': 5, "
                         "'IsEffectiveInTimeSection': True, 'Focus': {'FocusPosition': 0.25}}"),
             result);
    ASSERT_EQ(0, result);
    EXPECT_EQ(9u, r.dwSequence);
    EXPECT_EQ(1700000000u, r.dwUTC);
    EXPECT_EQ(4u, r.dwPresetID);
    EXPECT_EQ(-3, r.nZoomValue);
    EXPECT_EQ(1, r.bEffectiveInTimeSection);
    EXPECT_FLOAT_EQ(0.25f, r.fFocusPosition);
    EXPECT_EQ(0, r.bFocusState) << "no focus status given";

    // Unusable replies: -1, and nothing read.
    for (const std::string& bad :
         {devsdktest::pythonJson("{'result': False, 'error': {'code': 268959743}}"),
          devsdktest::pythonJson("{'result': True, 'params': {'status': None}}"), std::string("not json"),
          std::string()}) {
        r = read(bad, result);
        EXPECT_EQ(-1, result) << bad;
        EXPECT_EQ(0, r.nPTZPan) << bad;
    }

    // The request: "object" also when 0, "params" null.
    CReqPtzStatus request;
    request.SetRequestInfo({-9, 0x1234, 0}, nullptr);
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    const std::string json(text.get(), static_cast<size_t>(length));
    ASSERT_TRUE(devsdktest::jqAccepts({json})) << json;
    DuzADE::Json::Value root;
    ASSERT_TRUE(DuzADE::Json::ReadText(json.data(), json.size(), root));
    EXPECT_EQ("ptz.getStatus", root["method"].asString());
    EXPECT_EQ(-9, root["session"].asInt());
    EXPECT_EQ(0x1234, root["id"].asInt());
    EXPECT_TRUE(root.isMember("object"));
    EXPECT_TRUE(root.isMember("params") && root["params"].isNull());
}

TEST(PtzStatus, StatusRequestOnTheChannelsObject)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    devsdktest::ScriptedDevice device(d.fake);
    device.offer({"ptz.getStatus"});
    device.answerPtzHead(21, statusReply("{'Postion': [0.5, 0, 1], 'MoveStatus': 'Idle', 'ZoomValue': 7}"));
    device.start();

    CReqPtzControl ptz(&d.manager);
    QX_PTZ_LOCATION_INFO record;
    memset(&record, 0x55, sizeof record);
    record.nChannelID = 3;
    ASSERT_EQ(0u, ptz.PTZControl_GetStatus(d.login(), 3, &record, 3000));
    EXPECT_EQ(900, record.nPTZPan);
    EXPECT_EQ(128, record.nPTZZoom);
    EXPECT_EQ(2, record.bState);
    EXPECT_EQ(7, record.nZoomValue);
    EXPECT_EQ(0, record.nChannelID) << "the caller's channel is overwritten";

    // A refused status: the object is still released and the record kept.
    device.answerJson("ptz.getStatus", R"({"result": false, "error": {"code": 268959743}})");
    memset(&record, 0x55, sizeof record);
    EXPECT_EQ(0xFFFFFFFFu, ptz.PTZControl_GetStatus(d.login(), 3, &record, 3000));
    EXPECT_EQ(0x55555555, record.nPTZPan);
    EXPECT_EQ(0x55555555, record.nChannelID);

    const std::vector<std::string> methods = device.methods();
    std::vector<std::string> road;
    std::copy_if(methods.begin(), methods.end(), std::back_inserter(road),
                 [](const std::string& m) { return m.rfind("ptz.", 0) == 0 && m != "ptz.listMethod"; });
    const std::vector<std::string> expected = {"ptz.factory.instance", "ptz.getStatus", "ptz.destroy",
                                               "ptz.factory.instance", "ptz.getStatus", "ptz.destroy"};
    EXPECT_EQ(expected, road);
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
    for (const std::string& sent : device.jsonRequests()) {
        DuzADE::Json::Value root;
        ASSERT_TRUE(DuzADE::Json::ReadText(sent.data(), sent.size(), root));
        const std::string method = root["method"].asString();
        if (method == "ptz.factory.instance") {
            EXPECT_EQ(3, root["params"]["channel"].asInt());
        } else if (method == "ptz.getStatus" || method == "ptz.destroy") {
            EXPECT_EQ(21u, root["object"].asUInt()) << sent;
        }
    }

    // A null record is refused before anything is sent.
    EXPECT_EQ(0x80000007u, ptz.PTZControl_GetStatus(d.login(), 3, nullptr, 3000));
}

TEST(PtzStatus, UnlistedStatusSendsNothing)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    devsdktest::ScriptedDevice device(d.fake);
    device.offer({"ptz.moveAbsolutely"});
    device.start();
    CReqPtzControl ptz(&d.manager);
    QX_PTZ_LOCATION_INFO record{};
    record.nPTZPan = 44;
    EXPECT_EQ(0xFFFFFFFFu, ptz.PTZControl_GetStatus(d.login(), 0, &record, 3000));
    EXPECT_EQ(44, record.nPTZPan);
    for (const std::string& m : device.methods()) EXPECT_TRUE(m.find("listMethod") != std::string::npos) << m;
}

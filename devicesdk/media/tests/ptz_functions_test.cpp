// The PTZ requests to no object (area scans, zoom value, tracking move) and
// the auxiliary and view-range commands on the channel's PTZ object, on the
// stand-in device: the texts it got, checked with jq, and the replies read
// back into the caller's structures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "MediaTestSupport.h"
#include "ScriptedDevice.h"
#include "media/PtzTypes.h"
#include "media/ReqPtzControl.h"
#include "devicesdk/SdkTestCodes.h"

namespace ptzfunctions {

using sdktest::kBadParam;
const int kUnusable = static_cast<int>(0x80000015);

// The last request of `method` the device got, as sent.
std::string lastSent(const devsdktest::ScriptedDevice& device, const std::string& method)
{
    const std::vector<std::string> texts = device.jsonRequests();
    const std::vector<std::string> methods = device.methods();
    for (size_t i = texts.size(); i-- > 0;)
        if (methods[i] == method) return texts[i];
    return std::string();
}

unsigned int idOf(const std::string& text)
{
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(text.data(), text.size(), root);
    return root["id"].asUInt();
}

char* bytes(void* structure)
{
    return static_cast<char*>(structure);
}

} // namespace ptzfunctions

using namespace ptzfunctions;

TEST(PtzAreaScan, RequestsCarryTheStructureAndNoObject)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    devsdktest::ScriptedDevice device(d.fake);
    for (const char* method : {"PtzFunc.setAreaScanLimit", "PtzFunc.deleteAreaScan", "PtzFunc.startAreaScan",
                               "PtzFunc.stopAreaScan"})
        device.answerJson(method, R"({"result": true})");
    std::string info;
    for (int i = 0; i < 40; ++i) info += std::string(i ? ", " : "") + (i % 3 == 0 ? "{'valid': True}" : "{'valid': False}");
    device.answerJson("PtzFunc.getAreaScan", devsdktest::pythonJson("{'result': True, 'params': {'info': [" + info + "]}}"));
    device.start();
    CRealPlay& rp = d.realPlay();

    // A limit mode filling its 16 bytes without a terminator goes as 15.
    tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT limit{sizeof limit, 2, 3, {}, 9};
    memcpy(limit.szLimitMode, "LeftRightUpDown!", 16);
    ASSERT_EQ(0, rp.QXPTZControl_AreaScan(d.login(), 0, bytes(&limit), sizeof limit, nullptr, 0, 3000));
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "PtzFunc.setAreaScanLimit"),
                                        R"({"method": "PtzFunc.setAreaScanLimit", "params": {"channel": 2,
                                            "index": 3, "limitMode": "LeftRightUpDown", "zoom": 9}})"));
    memcpy(limit.szLimitMode, "LeftRightUpDown\0", 16);
    ASSERT_EQ(0, rp.QXPTZControl_AreaScan(d.login(), 0, bytes(&limit), sizeof limit, nullptr, 0, 3000));
    EXPECT_TRUE(devsdktest::jqHolds(lastSent(device, "PtzFunc.setAreaScanLimit"),
                                    R"(.params.limitMode == "LeftRightUpDown")"));

    tagPTZ_CONTROL_START_AREA_SCAN start{sizeof start, 1, 4, 6, 45};
    ASSERT_EQ(0, rp.QXPTZControl_AreaScan(d.login(), 3, bytes(&start), sizeof start, nullptr, 0, 3000));
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "PtzFunc.startAreaScan"),
                                        R"({"method": "PtzFunc.startAreaScan", "params": {"channel": 1, "index": 4,
                                            "speed": 6, "titleAngle": 45}})"));
    tagPTZ_CONTROL_STOP_AREA_SCAN stop{sizeof stop, 1, 4};
    ASSERT_EQ(0, rp.QXPTZControl_AreaScan(d.login(), 4, bytes(&stop), sizeof stop, nullptr, 0, 3000));
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "PtzFunc.stopAreaScan"),
                                        R"({"method": "PtzFunc.stopAreaScan", "params": {"channel": 1, "index": 4}})"));
    tagPTZ_CONTROL_DEL_AREA_SCAN remove{sizeof remove, 1, 5};
    ASSERT_EQ(0, rp.QXPTZControl_AreaScan(d.login(), 1, bytes(&remove), sizeof remove, nullptr, 0, 3000));
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "PtzFunc.deleteAreaScan"),
                                        R"({"method": "PtzFunc.deleteAreaScan", "params": {"channel": 1, "index": 5}})"));

    // 40 entries in the reply: the list holds 32.
    tagPTZ_CONTROL_GET_AREA_SCAN_IN ask{sizeof ask, 1, 40};
    tagPTZ_CONTROL_GET_AREA_SCAN_OUT list{};
    list.dwSize = sizeof list;
    ASSERT_EQ(0, rp.QXPTZControl_AreaScan(d.login(), 2, bytes(&ask), sizeof ask, bytes(&list), sizeof list, 3000));
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "PtzFunc.getAreaScan"),
                                        R"({"method": "PtzFunc.getAreaScan", "params": {"channel": 1, "size": 40}})"));
    EXPECT_EQ(32u, list.dwNum);
    for (unsigned int i = 0; i < 32; ++i) EXPECT_EQ(i % 3 == 0 ? 1 : 0, list.stuAreaScan[i].bValid) << i;

    struct Reply {
        const char* text;
        int result;
        unsigned int entries; // left at 99 when the list is untouched
    };
    for (const Reply& r : {Reply{R"({"result": true, "params": {"info": []}})", 0, 0},
                           Reply{R"({"result": true, "params": {}})", kUnusable, 99},
                           Reply{R"({"result": true})", kUnusable, 99},
                           Reply{R"({"params": {"info": [{"valid": true}]}})", kUnusable, 99}}) {
        device.answerJson("PtzFunc.getAreaScan", r.text);
        list.dwNum = 99;
        EXPECT_EQ(r.result,
                  rp.QXPTZControl_AreaScan(d.login(), 2, bytes(&ask), sizeof ask, bytes(&list), sizeof list, 3000))
            << r.text;
        EXPECT_EQ(r.entries, list.dwNum) << r.text;
    }

    // A size field of 0 or below 4 is refused before anything is sent.
    const size_t sent = device.jsonRequests().size();
    for (uint32_t size : {0u, 2u}) {
        stop.dwSize = size;
        EXPECT_EQ(kBadParam, rp.QXPTZControl_AreaScan(d.login(), 4, bytes(&stop), sizeof stop, nullptr, 0, 3000));
    }
    EXPECT_EQ(sent, device.jsonRequests().size());

    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
    for (const std::string& text : device.jsonRequests()) EXPECT_EQ(43u, idOf(text) & 0xFF) << text;

    // The auxiliary function is a command on the object: unlisted, it is refused.
    tagPTZ_CONTROL_AUXILIARY aux{sizeof aux, "wiper"};
    EXPECT_EQ(static_cast<int>(0x8000004f), rp.QXPTZControl(d.login(), 1, 52, 0, 0, 0, 0, &aux));
    aux.dwSize = 0;
    EXPECT_EQ(kBadParam, rp.QXPTZControl(d.login(), 1, 52, 0, 0, 0, 0, &aux));
}

TEST(PtzFunctions, ZoomValueTrackMoveAuxiliaryAndViewRange)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    devsdktest::ScriptedDevice device(d.fake);
    device.offer({"ptz.auxControl", "ptz.setViewRange"});
    device.answerPtzHead(31, R"({"result": true})");
    device.answerJson("ptz.getZoomValue", R"({"result": true, "params": {"value": 24}})");
    device.answerJson("PtzIntelli.trackMove", R"({"result": true})");
    device.answerJson("ptz.auxControl", R"({"result": true})");
    device.answerJson("ptz.setViewRange", R"({"result": true})");
    device.start();
    CRealPlay& rp = d.realPlay();
    CReqPtzControl ptz(&d.manager);

    tagQX_OUT_PTZ_ZOOM_INFO zoom{sizeof zoom, -1};
    ASSERT_EQ(0u, ptz.PTZControl_GetZoomValueInfo(d.login(), 5, &zoom, 3000));
    EXPECT_EQ(24, zoom.nZoomValue);
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "ptz.getZoomValue"),
                                        R"({"method": "ptz.getZoomValue", "params": null})"));
    // A record too short for the value is asked all the same and left as it was.
    tagQX_OUT_PTZ_ZOOM_INFO older{2, -1};
    ASSERT_EQ(0u, ptz.PTZControl_GetZoomValueInfo(d.login(), 5, &older, 3000));
    EXPECT_EQ(-1, older.nZoomValue);
    device.answerJson("ptz.getZoomValue", R"({"result": true})");
    zoom.nZoomValue = -1;
    EXPECT_EQ(static_cast<unsigned int>(kUnusable), ptz.PTZControl_GetZoomValueInfo(d.login(), 5, &zoom, 3000));
    EXPECT_EQ(-1, zoom.nZoomValue) << "a failed read leaves the caller's value";

    tagPTZ_CONTROL_INTELLI_TRACKMOVE move{};
    move.dwSize = sizeof move;
    move.nChannel = 4;
    move.nFlag = 1;
    move.stuPosition = {10, -20, 3, {}};
    move.stuSpeed = {5, 6, {}};
    ASSERT_EQ(0, rp.QXPTZControl(d.login(), 1, 82, 0, 0, 0, 0, &move));
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "PtzIntelli.trackMove"),
                                        R"({"method": "PtzIntelli.trackMove", "params": {"channel": 4, "flag": 1,
                                            "position": [10, -20, 3], "speed": [5, 6]}})"));

    // A 32-byte name without terminator goes as its first 31 bytes; 52 opens, 53 closes.
    tagPTZ_CONTROL_AUXILIARY aux{sizeof aux, {}};
    memset(aux.szFunction, 'w', sizeof aux.szFunction);
    ASSERT_EQ(0, rp.QXPTZControl(d.login(), 1, 52, 0, 0, 0, 0, &aux));
    EXPECT_TRUE(devsdktest::jqRequestIs(lastSent(device, "ptz.auxControl"),
                                        R"({"method": "ptz.auxControl", "object": 31, "params": {"open": true,
                                            "function": ")" + std::string(31, 'w') + R"("}})"));
    strcpy(aux.szFunction, "light");
    ASSERT_EQ(0, rp.QXPTZControl(d.login(), 1, 53, 0, 0, 0, 0, &aux));
    EXPECT_TRUE(devsdktest::jqHolds(lastSent(device, "ptz.auxControl"), R"(.params == {"open": false, "function": "light"})"));

    // Command 73 sets the view direction on the object, session and id signed.
    tagPTZ_VIEW_RANGE_INFO range{sizeof range, 2700};
    ASSERT_EQ(0, rp.QXPTZControl(d.login(), 3, 73, 0, 0, 0, 0, &range));
    const std::string set = lastSent(device, "ptz.setViewRange");
    EXPECT_TRUE(devsdktest::jqRequestIs(set, R"({"method": "ptz.setViewRange", "object": 31,
                                                 "params": {"viewRange": {"AzimuthH": -0.5}}})"));
    EXPECT_EQ(43u, idOf(set) & 0xFF);
    EXPECT_EQ(3, device.sentOf("ptz.factory.instance").back().first["params"]["channel"].asInt());

    // Around every command on the object: instance, the command, destroy.
    std::vector<std::string> road;
    for (const std::string& m : device.methods())
        if (m.find("listMethod") == std::string::npos) road.push_back(m);
    const std::vector<std::string> expected = {
        "ptz.getZoomValue", "ptz.getZoomValue",      "ptz.getZoomValue",     "PtzIntelli.trackMove", "ptz.factory.instance",
        "ptz.auxControl",   "ptz.destroy",           "ptz.factory.instance", "ptz.auxControl",
        "ptz.destroy",      "ptz.factory.instance",  "ptz.setViewRange",     "ptz.destroy"};
    EXPECT_EQ(expected, road);
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
}

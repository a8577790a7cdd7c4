// The PTZ view range (state 81) and zoom value (state 94) of a remote
// channel against the stand-in device: the view range on the PTZ channel
// kind with instance, read and release, the zoom value to no object.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ConfigTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "media/PtzTypes.h"

using cfgtest::ConfigFixture;
using devsdktest::jqRequestIs;

TEST(PtzStates, ViewRangeOnThePtzChannelAndTheZoomValue)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    devsdktest::ScriptedDevice device(f.fake);
    device.answerJson("ptz.factory.instance", R"({"result": 51})");
    device.answerJson("ptz.getViewRangeStatus",
                      R"({"result": true, "params": {"status": {"AzimuthH": -0.5, "AngelH": 12.34,
                          "InclinationH": -1, "Distance": 80.5}}})");
    device.answerJson("ptz.destroy", R"({"result": true})");
    device.answerJson("ptz.getZoomValue", R"({"result": true, "params": {"value": 17}})");
    device.start();

    tagQX_OUT_PTZ_VIEW_RANGE_STATUS range{};
    range.dwSize = sizeof range;
    int returned = 0;
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 81, reinterpret_cast<char*>(&range), sizeof range, &returned, 3000,
                                        6));
    EXPECT_EQ(static_cast<int>(sizeof range), returned);
    EXPECT_EQ(2700, range.nAzimuthH);
    EXPECT_EQ(123, range.nAngelH);
    EXPECT_EQ(-900, range.nInclinationH);
    EXPECT_DOUBLE_EQ(80.5, range.dbDistance);

    tagQX_OUT_PTZ_ZOOM_INFO zoom{sizeof zoom, 0};
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 94, reinterpret_cast<char*>(&zoom), sizeof zoom, &returned, 3000, 6));
    EXPECT_EQ(17, zoom.nZoomValue);

    // The release goes without waiting: give the device a moment to have it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (device.sentOf("ptz.destroy").empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::vector<std::string> texts = device.jsonRequests();
    const std::vector<std::string> methods = device.methods();
    std::vector<std::string> road;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (methods[i].find("listMethod") != std::string::npos) continue;
        road.push_back(methods[i]);
        DuzADE::Json::Value root;
        ASSERT_TRUE(DuzADE::Json::ReadText(texts[i].data(), texts[i].size(), root));
        EXPECT_EQ(methods[i] == "ptz.getZoomValue" ? 43u : 45u, root["id"].asUInt() & 0xFF) << texts[i];
        if (methods[i] == "ptz.factory.instance")
            EXPECT_TRUE(jqRequestIs(texts[i], R"({"method": "ptz.factory.instance", "params": {"channel": 6}})"));
        else if (methods[i] == "ptz.getViewRangeStatus")
            EXPECT_TRUE(jqRequestIs(texts[i], R"({"method": "ptz.getViewRangeStatus", "object": 51, "params": null})"));
        else if (methods[i] == "ptz.destroy")
            EXPECT_TRUE(jqRequestIs(texts[i], R"({"method": "ptz.destroy", "object": 51, "params": null})"));
        else
            EXPECT_TRUE(jqRequestIs(texts[i], R"({"method": "ptz.getZoomValue", "params": null})"));
    }
    const std::vector<std::string> expected = {"ptz.factory.instance", "ptz.getViewRangeStatus", "ptz.getZoomValue",
                                               "ptz.destroy"};
    std::vector<std::string> sorted = road, want = expected;
    std::sort(sorted.begin(), sorted.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, sorted) << "the release may arrive after the zoom read";

    // No instance: 0x80000181 and nothing else; a refused read keeps the record.
    device.answerJson("ptz.factory.instance", R"({"result": 0})");
    range.nAzimuthH = 5;
    EXPECT_EQ(static_cast<int>(0x80000181),
              f.config.QueryDevState(f.device, 81, reinterpret_cast<char*>(&range), sizeof range, &returned, 3000));
    device.answerJson("ptz.factory.instance", R"({"result": 52})");
    device.answerJson("ptz.getViewRangeStatus", R"({"result": false, "error": {"code": 268959743}})");
    EXPECT_GT(0, f.config.QueryDevState(f.device, 81, reinterpret_cast<char*>(&range), sizeof range, &returned, 3000));
    EXPECT_EQ(5, range.nAzimuthH);
    device.answerJson("ptz.getZoomValue", R"({"result": false})");
    zoom.nZoomValue = 3;
    EXPECT_GT(0, f.config.QueryDevState(f.device, 94, reinterpret_cast<char*>(&zoom), sizeof zoom, &returned, 3000));
    EXPECT_EQ(3, zoom.nZoomValue);
}

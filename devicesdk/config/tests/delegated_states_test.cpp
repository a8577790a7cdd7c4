// State types answered by other modules' functions: the buffer checks each
// type makes before it calls, and the rows whose callee belongs to a family
// above this module and so answers "not supported" until it is registered.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "ScriptedDevice.h"
#include "media/PtzTypes.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;

namespace {

using sdktest::kBadParam;
using sdktest::kNotBuilt;

struct Row {
    int type;
    int length;
    uint32_t sizeField;
    int expected;
    const char* callee; // who answers once built; empty for a refused buffer
};

} // namespace

// Each row that answers 0x80000017 here is answered once its family has
// registered it (the SDK does as it starts): the control and upgrade
// modules, the matrix module's state reads, the record, encode,
// alarm-input, stream-URL and smart-home requests.
TEST(DelegatedStates, ChecksBeforeTheCalleesThatAreNotBuiltYet)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    devsdktest::ScriptedDevice device(f.fake);
    device.start();
    const Row rows[] = {
        {71, 256, 0, kNotBuilt, "matrix: composite channels"},
        {71, 199, 0, kBadParam, ""},
        {72, 4, 0, kNotBuilt, "recordManager.getWholeState"},
        {72, 3, 0, kBadParam, ""},
        {73, 4, 0, kNotBuilt, "encode.getWholeState"},
        {73, 3, 0, kBadParam, ""},
        {79, 64, 64, kNotBuilt, "alarm.getAlarmInChannels"},
        {79, 64, 65, kBadParam, ""},
        {79, 64, 0, kBadParam, ""},
        {79, 64, 2, kBadParam, ""}, // records narrower than their size field
        {81, 64, 0, kBadParam, ""},
        {83, 64, 64, kNotBuilt, "StreamApp.getStreamURLList"},
        {83, 64, 0, kBadParam, ""},
        {83, 64, 65, kBadParam, ""}, // a record reaching past the buffer
        {85, 64, 0, kNotBuilt, "control: serial port count"},
        {86, 64, 16, kNotBuilt, "recordManager.getStateAll details"},
        {86, 64, 0, kBadParam, ""},
        {88, 64, 64, kNotBuilt, "SmartHomeManager.getDeviceList"},
        {88, 64, 65, kBadParam, ""},
        {88, 64, 0, kBadParam, ""},
        {94, 64, 0, kBadParam, ""},
        {94, 64, 65, kBadParam, ""},
        {338, 64, 0, kNotBuilt, "matrix: power status"},
        {344, 64, 0, kNotBuilt, "control: record sets"},
        {345, 64, 0, kNotBuilt, "control: door status"},
        {0x1561, 64, 0, kNotBuilt, "control: sensor list"},
        {0x1564, 64, 0, kNotBuilt, "control: air conditioning"},
        {0x156F, 64, 0, kNotBuilt, "control: video-talk call state"},
        {0x1572, 64, 0, kNotBuilt, "control: record sets (extended)"},
        {0x1574, 64, 0, kNotBuilt, "matrix: monitor-wall TV"},
        // A record type's record must lie inside the buffer.
        {338, 64, 65, kBadParam, ""},
        {0x1576, 3, 0, kBadParam, ""},
        {0x1579, 64, 65, kBadParam, ""},
        {68, 3, 0, kBadParam, ""},
        // Never answered by anything.
        {0x1565, 64, 0, kNotBuilt, "none"},
        {0x1566, 64, 0, kNotBuilt, "none"},
        {0x1567, 64, 0, kNotBuilt, "none"},
    };
    for (const Row& row : rows) {
        std::vector<char> buffer(static_cast<size_t>(row.length), '\0');
        memcpy(buffer.data(), &row.sizeField, std::min<size_t>(buffer.size(), sizeof row.sizeField));
        int returned = 7;
        EXPECT_EQ(row.expected, f.config.QueryDevState(f.device, row.type, buffer.data(), row.length, &returned, 1000))
            << row.type << " " << row.callee;
        EXPECT_EQ(0, returned) << row.type;
        if (row.type == 71 && row.expected == kNotBuilt) {
            int32_t size = 0;
            memcpy(&size, buffer.data(), sizeof size);
            EXPECT_EQ(256, size) << "an unset size becomes the buffer's length";
        }
    }
    EXPECT_TRUE(device.jsonRequests().empty()) << "nothing is asked of the device";

    // The upgrade state asks first whether the device speaks JSON-RPC at all.
    std::vector<char> upgrade(1160);
    int returned = 0;
    EXPECT_EQ(static_cast<int>(0x80000016), f.config.QueryDevState(f.device, 89, upgrade.data(), 1159, &returned, 1000));
    EXPECT_EQ(kNotBuilt, f.config.QueryDevState(f.device, 89, upgrade.data(), 1160, &returned, 1000))
        << "upgrade module: upgrade state";
}

TEST(DelegatedStates, PresetListOfTheRemoteChannelsHead)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    devsdktest::ScriptedDevice device(f.fake);
    device.offer({"ptz.getPresets"});
    device.answerJson("ptz.factory.instance", R"({"result": 12})");
    device.answerJson("ptz.getPresets", devsdktest::pythonJson("{'result': True, 'params': {'presets': "
                                                               "[{'Index': 1, 'Name': 'gate'}, {'Index': 7, 'Name': 'door'}]}}"));
    device.answerJson("ptz.destroy", R"({"result": true})");
    device.start();
    tagNET_PTZ_PRESET presets[4] = {};
    tagNET_PTZ_PRESET_LIST list{sizeof list, 4, 0, presets};
    int returned = 0;
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 87, reinterpret_cast<char*>(&list), sizeof list, &returned, 3000, 5));
    EXPECT_EQ(2u, list.dwRetPresetNum);
    EXPECT_EQ(7, presets[1].nIndex);
    EXPECT_STREQ("door", presets[1].szName);
    const auto instances = device.sentOf("ptz.factory.instance");
    ASSERT_FALSE(instances.empty());
    EXPECT_EQ(5, instances[0].first["params"]["channel"].asInt()) << "the remote channel's head";

    for (tagNET_PTZ_PRESET_LIST refused : {tagNET_PTZ_PRESET_LIST{0, 4, 0, presets},
                                           tagNET_PTZ_PRESET_LIST{sizeof list, 0, 0, presets},
                                           tagNET_PTZ_PRESET_LIST{sizeof list, 4, 0, nullptr}})
        EXPECT_EQ(kBadParam,
                  f.config.QueryDevState(f.device, 87, reinterpret_cast<char*>(&refused), sizeof refused, &returned, 3000));
    EXPECT_EQ(kBadParam, f.config.QueryDevState(f.device, 87, reinterpret_cast<char*>(&list), 20, &returned, 3000))
        << "a buffer shorter than the record";
}

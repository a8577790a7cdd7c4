// The logic-device manager requests: the older envelopes, the camera-state
// subscription and its pushes, the state query, and both ways of adding
// cameras (one with a whole remote-device description).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/LogicDeviceRequests.h"

using devsdktest::jqRequestIs;

namespace {

std::vector<tagNET_CAMERA_STATE_NOTIFY> g_states;

void onState(long login, long attach, const tagNET_CAMERA_STATE_NOTIFY* state, int length, long user)
{
    EXPECT_EQ(8, login);
    EXPECT_EQ(9, attach);
    EXPECT_EQ(12, length);
    EXPECT_EQ(10, user);
    g_states.push_back(*state);
}

} // namespace

TEST(LogicDevice, OlderEnvelopesAndTheCameraStateSubscription)
{
    CReqLogicDevMngerIns instance;
    instance.SetRequestInfo(5, 2 * 256 + 41);
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(instance), R"(. == {"method":"LogicDeviceManager.factory.instance",
        "session":5,"id":553,"params":null})"));
    EXPECT_EQ(0, devsdktest::replyTo(instance, R"({"result":31})"));
    EXPECT_EQ(31u, instance.GetObjectId());

    int channels[] = {3, 4};
    for (int count : {2, 0}) {
        CReqLogicDevAttach attach;
        attach.SetRequestInfo(5, 3 * 256 + 41, 31, tagNET_IN_CAMERASTATE{40, channels, count, onState, 10}, 8, 9);
        const std::string text = devsdktest::requestText(attach);
        EXPECT_TRUE(devsdktest::jqHolds(text, R"(.method == "LogicDeviceManager.attachCameraState" and .object == 31
            and (.params.proc | type) == "number")")) << text;
        EXPECT_TRUE(devsdktest::jqHolds(text, count ? R"(.params.channel == [3,4])" : R"(.params | has("channel") | not)"))
            << text;
    }
    CReqLogicDevAttach attach;
    attach.SetRequestInfo(5, 3 * 256 + 41, 31, tagNET_IN_CAMERASTATE{40, channels, 2, onState, 10}, 8, 9);
    EXPECT_EQ(0, devsdktest::replyTo(attach, R"({"result":true})"));
    g_states.clear();
    struct Push {
        const char* text;
        unsigned int result;
    };
    for (const Push& p : {Push{R"({"method":"client.notifyCameraState","params":{"state":{"channel":6,
                                "connectionState":"Connected"}}})", 0},
                          Push{R"({"method":"client.notifyCameraState","params":{"state":{"connectionState":"Offline"}}})", 0},
                          Push{R"({"method":"client.notifyAlarm","params":{"state":{"channel":1}}})", 0x80000015},
                          Push{R"({"result":false})", 0x80000015}})
        EXPECT_EQ(p.result, static_cast<unsigned int>(devsdktest::replyTo(attach, p.text))) << p.text;
    ASSERT_EQ(2u, g_states.size());
    EXPECT_EQ(6u, g_states[0].nChannel);
    EXPECT_EQ(2, g_states[0].emConnectState);
    EXPECT_EQ(0u, g_states[1].nChannel);
    EXPECT_EQ(255, g_states[1].emConnectState);

    CReqLogicDevDetach detach;
    detach.SetRequestInfo(5, 4 * 256 + 41, 31);
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(detach), R"(. == {"method":"LogicDeviceManager.detachCameraState",
        "session":5,"id":1065,"object":31,"params":null})"));
    EXPECT_NE(0, devsdktest::replyTo(detach, R"({"params":{}})"));
    EXPECT_EQ(0, devsdktest::replyTo(detach, R"({"result":true})"));
}

TEST(LogicDevice, CameraStateQuery)
{
    auto in = std::make_unique<tagNET_IN_GET_CAMERA_STATEINFO>();
    in->dwSize = sizeof *in;
    in->nValidCount = 2000;
    for (int i = 0; i < 1024; ++i) in->nChannels[i] = i;
    std::vector<tagNET_CAMERA_STATE_INFO> states(2);
    tagNET_OUT_GET_CAMERA_STATEINFO out{sizeof out, 0, 2, states.data()};
    CReqLogicGetCameraState query;
    query.GetInParamInfo(in.get());
    query.GetOutParamInfo(&out);
    query.SetRequestInfo({5, 9, 0});
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(query), R"((.params.uniqueChannels | length) == 1024 and
        .params.uniqueChannels[1023] == 1023)"));
    in->emQueryType = 1;
    query.GetInParamInfo(in.get());
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(query), R"({"method":"LogicDeviceManager.getCameraState","params":{"uniqueChannels":[-1]}})"));

    EXPECT_EQ(0, devsdktest::replyTo(query, R"({"result":true,"params":{"states":[{"channel":"3","connectionState":"Empty"},
        {"channel":5,"connectionState":7},{"channel":6}]}})"));
    query.SetOutParamInfo(&out);
    EXPECT_EQ(2, out.nRetCount) << "more states than room fill the room";
    EXPECT_EQ(-1, states[0].nChannel);
    EXPECT_EQ(4, states[0].emConnectionState);
    EXPECT_EQ(5, states[1].nChannel);
    EXPECT_EQ(0, states[1].emConnectionState);
}

TEST(LogicDevice, AddingCameras)
{
    CReqLogicDeviceManagerAdd add;
    add.SetRequestInfo({5, 9, 0});
    EXPECT_EQ("", devsdktest::requestText(add)) << "no cameras, no text";
    add.cameras.push_back({sizeof(tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM), "dev-1", 2});
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(add), R"({"method":"LogicDeviceManager.addCamera",
        "params":{"cameras":[{"deviceID":"dev-1","channel":2}]}})"));
    EXPECT_EQ(0, devsdktest::replyTo(add, R"({"result":true,"params":{"cameras":[{"deviceID":"dev-1","channel":2,
        "uniqueChannel":17,"failedCode":0}]}})"));
    ASSERT_EQ(1u, add.results.size());
    EXPECT_EQ(17, add.results.front().nUniqueChannel);
    EXPECT_NE(0, devsdktest::replyTo(add, R"({"result":false,"params":{"cameras":[]}})"));
    EXPECT_EQ(1u, add.results.size()) << "a refused add leaves the results";

    auto in = std::make_unique<tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA>();
    memset(static_cast<void*>(in.get()), 0, sizeof *in);
    in->dwSize = sizeof *in;
    strcpy(in->szDeviceID, "dev-9");
    tagQX_REMOTE_DEVICE& device = in->stuDevice;
    device.dwSize = sizeof device;
    device.bEnable = 1;
    strcpy(device.szIP, "10.0.0.7");
    strcpy(device.szUser, "admin");
    strcpy(device.szPwd, "pw");
    device.nPort = 37777;
    device.nDefinition = 1;
    device.emProtocol = 2;
    std::vector<tagQX_VIDEO_INPUTS> inputs(2);
    for (auto& input : inputs) {
        memset(static_cast<void*>(&input), 0, sizeof input);
        input.dwSize = sizeof input;
    }
    strcpy(inputs[0].szChnName, "gate");
    inputs[0].bEnable = 1;
    inputs[1].bEnable = 2;
    device.pstuVideoInputs = inputs.data();
    device.nMaxVideoInputs = 2;
    device.nRetVideoInputs = 2;
    ReqLogicByDeviceManagerAdd byDevice;
    byDevice.SetRequestInfo({5, 9, 0}, *in);
    byDevice.cameras.push_back({sizeof(tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM), 0, 1});
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(byDevice), R"(.params.DeviceID == "dev-9" and
        .params.DeviceInfo.Address == "10.0.0.7" and .params.DeviceInfo.Definition == "High" and
        .params.DeviceInfo.ProtocolType == "Onvif" and .params.DeviceInfo.Enable == true and
        .params.DeviceInfo.VideoInputs[0] == {"Enable":true,"Name":"gate","ControlID":"","MainStreamUrl":"",
        "ExtraStreamUrl":""} and .params.DeviceInfo.VideoInputs[1].Enable == false and
        .params.cameras == [{"uniqueChannel":0,"channel":1}])"));
    EXPECT_EQ(0, devsdktest::replyTo(byDevice, R"({"result":true,"params":{"deviceID":"dev-9b","cameras":[{"uniqueChannel":40,
        "failedCode":3}]}})"));
    EXPECT_STREQ("dev-9b", byDevice.GetDeviceID());
    EXPECT_EQ(3, byDevice.results.front().nFailedCode);
}

// Pushes of the SCADA, traffic-camera, camera-state, view-range and PTZ
// status subscriptions reaching a C caller through the exports: a C program
// that sees only the exported header attaches each in turn, the stand-in
// device pushes once the attach arrived, and the program reads the pushed
// record field by field before it detaches.
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "CCaller.h"
#include "JqRequest.h"

namespace {

struct Push {
    const char* attach; // the request whose channel the push comes on
    const char* notice;
};

const std::vector<Push>& pushes()
{
    static const std::vector<Push> all = {
        {"SCADA.attach",
         R"({"method":"client.notifyPointInfo","params":{"info":[)"
         R"({"DevName":"meter","Type":"YC","PointName":"volts","value":2.5,"FSUID":"fsu1","ID":"t1",)"
         R"("DeviceId":"dev","RecordTime":"2024-05-06 07:08:09"},{"Type":"YX","value":1.7,"ID":"s1"}]}})"},
        {"TrafficDeviceFunc.attachCameraState",
         R"({"method":"client.notifyTrafficCameraState","params":{"Channel":3,"Camera":{)"
         R"("WorkState":{"Online":true,"Version":"v2.1","CPUUsage":17,)"
         R"("StorageInfo":[{"State":"Success","Detail":[{"TotalBytes":1000,"UsedBytes":10,"IsError":false}]}],)"
         R"("UpTime":{"Last":60,"Total":600},"MemoryInfo":{"total":1024,"free":512},)"
         R"("NetResourceStat":{"NetRemain":"2048kbps"}},)"
         R"("Peripheral":{"DetectorInfo":[{"Vendor":"acme","Usage":[3,7],"MatchState":1,"WokingState":2}],)"
         R"("QxrsFlashLampInfo":[{"Address":5,"Power":1.5}]}}}})"},
        {"LogicDeviceManager.attachCameraState",
         R"({"method":"client.notifyCameraState","params":{"state":{"channel":4,"connectionState":"Connected"}}})"},
        {"ptz.attachViewRangeStatus",
         R"({"method":"client.notifyViewRangeStream","params":{"status":)"
         R"({"Distance":12.5,"AngelH":12.34,"AzimuthH":-0.5,"InclinationH":0.5}}})"},
        {"ptz.attachStatusProc",
         R"({"method":"client.notifyPtzStream","params":{"status":{"Postion":[-0.5,0.5,0.25],"ZoomValue":6}}})"},
    };
    return all;
}

void answerSubscriptions(devsdktest::ScriptedDevice& script)
{
    script.answerJson("SCADA.attach", R"({"result":true})");
    script.answerJson("TrafficDeviceFunc.attachCameraState", R"({"result":true,"params":{"SID":9}})");
    script.answerJson("LogicDeviceManager.factory.instance", R"({"result":71})");
    script.answerJson("ptz.factory.instance", R"({"result":72})");
    for (const char* method : {"LogicDeviceManager.attachCameraState", "ptz.attachViewRangeStatus",
                               "ptz.attachStatusProc", "TrafficDeviceFunc.detachCameraState", "SCADA.detach",
                               "LogicDeviceManager.detachCameraState", "LogicDeviceManager.destroy",
                               "ptz.detachViewRangeStatus", "ptz.detachStatusProc", "ptz.destroy"})
        script.answerJson(method, R"({"result":true})");
    script.offer({"SCADA.attach"});
}

} // namespace

TEST(FamilyPointStatePushes, EachPushReachesTheCallerInCWithItsRecordFilled)
{
    devsdktest::FakeDevice fake;
    apitest::CCaller program(CAMERA_POINT_PUSHES_PATH, fake, "camera_point_pushes");
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    answerSubscriptions(script);
    script.start();
    // The program attaches the next one only after it read this one's push.
    for (const Push& push : pushes()) {
        devsdktest::waitFor(
            [&] { return !script.sentOf(push.attach).empty() || program.waitExit(0) != -1; }, 60000);
        ASSERT_FALSE(script.sentOf(push.attach).empty()) << push.attach << " never came: " << program.said();
        ASSERT_TRUE(script.push(push.attach, push.notice)) << push.attach;
    }
    EXPECT_EQ(0, program.waitExit(60)) << program.said();

    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("SCADA.attach"), R"(.params.type == "ALL")"));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("TrafficDeviceFunc.detachCameraState"), ".params.SID == 9"));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("LogicDeviceManager.attachCameraState"),
                                    ".object == 71 and .params.channel == [4]"));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("ptz.attachStatusProc"), ".object == 72"));
    EXPECT_EQ((std::vector<std::string>{"SCADA.attach", "SCADA.detach", "TrafficDeviceFunc.attachCameraState",
                                        "TrafficDeviceFunc.detachCameraState", "LogicDeviceManager.factory.instance",
                                        "LogicDeviceManager.attachCameraState", "LogicDeviceManager.detachCameraState",
                                        "LogicDeviceManager.destroy", "ptz.factory.instance",
                                        "ptz.attachViewRangeStatus", "ptz.detachViewRangeStatus", "ptz.destroy",
                                        "ptz.factory.instance", "ptz.attachStatusProc", "ptz.detachStatusProc",
                                        "ptz.destroy"}),
              apitest::methodsSent(script));
}

// The scenic-spot, sniffer and PYRN records filled and read by a C caller
// that sees only the exported header: what the device received from the
// records it filled, and the replies it read back (checked by the program).
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "CCaller.h"
#include "JqRequest.h"

TEST(FamilyCameraRecords, CallerInCFillsAndReadsTheRecords)
{
    devsdktest::FakeDevice fake;
    apitest::CCaller program(CAMERA_RECORDS_CALLS_PATH, fake, "camera_records_calls");
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("ScenicSpot.setPointInfo", R"({"result": true})");
    script.answerJson("ScenicSpot.getPointInfos",
                      R"({"result": true, "params": {"total": 5, "PonitInfos": [{"Index": 3, "Enable": true}, )"
                      R"({"Index": 4, "Enable": false, "TitleAttribute": true, "Postion": [10, 20, 30], )"
                      R"("Point": [7, 8], "TitleName": "tower", "TitleType": 1}]}})");
    script.answerJson("NetworkSnifferManager.getSnifferInfo",
                      R"({"result": true, "params": {"snifferInfos": [{"NetworkSnifferID": 11}, {"NetworkSnifferID": 12}]}})");
    script.answerJson("PYRN.getInfo", R"({"result": true, "params": {"info": [{"index": 3}, )"
                                      R"({"index": 7, "AI_MODE": 1, "AI": [20, 40], "DI": [1, 0, 1], "DO": []}]}})");
    script.answerJson("PYRN.getCaps", R"({"result": true, "params": {"caps": {"Mod": "PY-8", "Ver": 2, )"
                                      R"("Analogs": 8, "DI": 4, "DO": 4}}})");
    script.offer({"ScenicSpot.setPointInfo", "ScenicSpot.getPointInfos", "NetworkSnifferManager.getSnifferInfo",
                  "PYRN.getInfo", "PYRN.getCaps"});
    script.start();
    EXPECT_EQ(0, program.waitExit(60)) << program.said();
    EXPECT_EQ((std::vector<std::string>{"ScenicSpot.setPointInfo", "ScenicSpot.getPointInfos",
                                        "NetworkSnifferManager.getSnifferInfo", "PYRN.getInfo", "PYRN.getCaps"}),
              apitest::methodsSent(script));
    // The one-byte truth values a C caller sets arrive as booleans.
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("ScenicSpot.setPointInfo"),
                                    R"(.params == {"channel": 1, "Index": 3, "Enable": true, "TitleAttribute": false, )"
                                    R"("Postion": [10, 0, 30], "Point": [0, 5], "TitleName": "gate", "TitleType": 2})"))
        << script.lastSent("ScenicSpot.setPointInfo");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("ScenicSpot.getPointInfos"),
                                    R"(.params == {"channel": 1, "offset": 0, "limit": 8})"));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("NetworkSnifferManager.getSnifferInfo"),
                                    R"(.params.condition.NetworkCard == "eth0")"));
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("PYRN.getInfo"), R"(.params.index == [3, 7])"))
        << script.lastSent("PYRN.getInfo");
}

// A C program built from the exported headers alone fills the records of the
// split, monitor-wall and course exports and runs them against the stand-in
// device, which receives each record's fields.
#include <fstream>
#include <iterator>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "SpawnedProcess.h"

TEST(CCallerRecords, SplitWallAndCourseRecordsFromC)
{
    devsdktest::FakeDevice fake;
    const apitest::CallerLog log("config_records_calls");
    MediaTools::SpawnedProcess program({CONFIG_RECORDS_CALLS_PATH, "127.0.0.1", std::to_string(fake.port())}, log);
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    script.offer({"split.setBackground", "split.factory.instance", "split.destroy", "monitorWallManager.factory.instance",
                  "monitorWallManager.isNameExist", "monitorWallManager.destroy"});
    script.answerJson("split.factory.instance", R"({"result":17})");
    script.answerJson("split.setBackground", R"({"result":true})");
    script.answerJson("split.destroy", R"({"result":true})");
    script.answerJson("monitorWallManager.factory.instance", R"({"result":12})");
    script.answerJson("monitorWallManager.isNameExist", R"({"result":true,"params":{"exist":true}})");
    script.answerJson("monitorWallManager.destroy", R"({"result":true})");
    // The device says "locked" with the state 0.
    script.answerJson("CourseCompositeChannel.getLockState", R"({"result":true,"params":{"state":0}})");
    script.answerJson("CourseRecordManager.getMode", R"({"result":true,"params":{"recordMode":"Normal"}})");
    script.start();
    const int status = program.waitExit(60);
    std::ifstream err(log);
    const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    std::string methods;
    for (const std::string& m : script.methods()) methods += m + " ";
    ASSERT_EQ(0, status) << said << "\nthe device got: " << methods;
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("split.setBackground"),
                                    R"(.object == 17 and .params.enable == true and .params.name == "logo")"))
        << script.lastSent("split.setBackground");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("monitorWallManager.isNameExist"),
                                    R"(.object == 12 and .params.name == "lobby")"))
        << script.lastSent("monitorWallManager.isNameExist");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("CourseCompositeChannel.getLockState"),
                                    R"(.params.classroomId == 2 and .params.logicChannel == 5)"))
        << script.lastSent("CourseCompositeChannel.getLockState");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("CourseRecordManager.getMode"), R"(.params.classroomId == 9)"))
        << script.lastSent("CourseRecordManager.getMode");
}

// The one-request controls on the stand-in device: the request texts (jq),
// the replies read into the caller's structures, and the refusals that send
// nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "control/CourseTypes.h"
#include "control/TypedControlTypes.h"

namespace {

template <class T>
std::unique_ptr<T> sized()
{
    auto value = std::make_unique<T>();
    memset(static_cast<void*>(value.get()), 0, sizeof(T));
    value->dwSize = sizeof(T);
    return value;
}

struct Typed : ::testing::Test {
    void SetUp() override
    {
        ASSERT_NE(nullptr, c.device);
        for (const char* method :
             {"PtzPeripheral.startLaser", "accessControl.setDoorWorkMode", "CabinLed.playControl",
              "CabinLed.modifyContent", "CabinLed.setTimeSchedule", "CabinLed.getCharacterEncoding", "PSTN.manualCheck",
              "devVideoAnalyse.setIvsServerAnalyseResult", "PositionManager.setAlarmOut", "recordManager.stopChannel",
              "recordManager.destroy", "magicBox.destroy", "CourseChannelManager.bindRealChannel",
              "CourseCompositeChannel.unlock", "CourseCompositeChannelMode.addMode",
              "CourseRecordManager.updateInfo"})
            c.script.answerJson(method, R"({"result":true})");
        c.script.answerJson("recordManager.factory.instance", R"({"result":31})");
        c.script.answerJson("magicBox.factory.instance", R"({"result":32})");
        c.script.answerJson("magicBox.getDeviceClass", R"({"result":true,"params":{"type":"VTO-0123456789abcdef"}})");
        c.script.answerJson("faceBoard.getAtomsphData",
                            R"({"result":true,"params":{"info":{"WindSpeed":1.5,"Temperture":-3.25,"SunBathe":7}}})");
        c.script.answerJson("CourseCompositeChannel.getLockState", R"({"result":true,"params":{"state":0}})");
        c.script.start();
    }
    std::string last() { return c.script.jsonRequests().back(); }
    ctltest::Controlled c;
};

} // namespace

TEST_F(Typed, RequestTextsAreTheObjectsMethodsWithTheirParams)
{
    const long login = c.login();
    auto laser = sized<tagLASER_IN_INFO>();
    laser->nChannel = 3;
    auto laserOut = sized<tagLaser_OUT_INFO>();
    auto door = sized<tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE>();
    door->emMode = 4;
    auto doorOut = sized<tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE>();
    auto play = sized<tagNET_IN_CTRL_CABINLED_PLAYCONTROL>();
    auto content = sized<tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT>();
    content->nMsgId = 5;
    content->nEffect = 1;
    content->nSpeed = 2;
    content->nDuration = 30;
    memset(content->szText, 'x', sizeof content->szText); // a full text without its terminator
    auto schedule = sized<tagNET_IN_CTRL_CABINLED_SET_SCHEDULE>();
    schedule->nIndex = 2;
    schedule->stuSection[0] = {1, 8, 0, 0, 12, 30, 5};
    auto scheduleOut = sized<tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE>();
    auto encodingIn = sized<tagNET_IN_CTRL_CABINLED_GET_CHAR_ENCODING>();
    auto encodingOut = sized<tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING>();
    auto pstn = sized<tagNET_IN_PSTN_MANUALCHECK_STATE>();
    auto pstnOut = sized<tagNET_OUT_PSTN_MANUALCHECK_STATE>();
    auto analyse = sized<tagNET_IN_SET_ANALYSERESULT_INFO>();
    analyse->nChannel = 1;
    analyse->nResultCount = 1;
    analyse->nFrameSequence = 77;
    strcpy(analyse->stuResult[0].szPlateNumber, "AB123");
    analyse->stuResult[0].stuBoundingBox = {1, 2, 3, 4};
    auto analyseOut = sized<tagNET_OUT_SET_ANALYSERESULT_INFO>();
    auto alarm = sized<tagNET_IN_SET_ALARMOUT>();
    *alarm = {sizeof *alarm, 2, 10, 1};
    auto alarmOut = sized<tagNET_OUT_SET_ALARMOUT>();
    auto record = sized<tagNET_IN_SET_COURSE_RECORD_STATE>();
    record->nChannel = 6;
    record->nAction = 1;
    auto recordOut = sized<tagNET_OUT_SET_COURSE_RECORD_STATE>();
    auto bind = sized<tagNET_IN_SET_BLIND_REAL_CHANNEL>();
    bind->nChannelCount = 2;
    bind->nRealChannel[0] = 4;
    bind->nRealChannel[1] = 5;
    bind->stuLogicChannel[1] = {1, 9, {}};
    auto bindOut = sized<tagNET_OUT_SET_BLIND_REAL_CHANNEL>();
    auto unlock = sized<tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL>();
    unlock->nClassRoomId = 3;
    unlock->nLogicChannel = 8;
    auto update = sized<tagNET_IN_COURSERECORD_UPDATE_INFO>();
    update->nClassRoomId = 1;
    update->stuTime = {2026, 12, 19, 5, 6, 7};
    auto updateOut = sized<tagNET_OUT_COURSERECORD_UPDATE_INFO>();
    const std::string fullText(512, 'x');

    struct Row {
        std::function<int()> call;
        std::string expected;
    };
    const Row rows[] = {
        {[&] { return c.control->LaserStart(login, laser.get(), laserOut.get(), 3000); },
         R"({"method":"PtzPeripheral.startLaser","params":{"channel":3}})"},
        {[&] { return c.control->SetDoorWorkMode(login, door.get(), doorOut.get(), 3000); },
         R"({"method":"accessControl.setDoorWorkMode","params":{"mode":"OpenDoorContinue"}})"},
        {[&] { play->emPlayControl = 9; return c.control->ControlCabinLED(login, 2, play.get(), nullptr, 3000); },
         R"({"method":"CabinLed.playControl","params":{"action":255}})"},
        {[&] { play->emPlayControl = 10; return c.control->ControlCabinLED(login, 2, play.get(), nullptr, 3000); },
         R"({"method":"CabinLed.playControl","params":null})"},
        {[&] { return c.control->ControlCabinLED(login, 3, content.get(), nullptr, 3000); },
         R"({"method":"CabinLed.modifyContent","params":{"content":{"MsgId":5,"Text":")" + fullText +
             R"(","Effect":1,"Speed":2,"Duration":30}}})"},
        {[&] { return c.control->ControlCabinLED(login, 5, schedule.get(), scheduleOut.get(), 3000); },
         R"({"method":"CabinLed.setTimeSchedule","params":{"index":2,"TimeSection":["1 08:00:00-12:30:05",)"
         R"("0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00",)"
         R"("0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"]}})"},
        {[&] { return c.control->ControlCabinLED(login, 7, encodingIn.get(), encodingOut.get(), 3000); },
         R"({"method":"CabinLed.getCharacterEncoding","params":null})"},
        {[&] { return c.control->ManualCheckPSTN(login, pstn.get(), pstnOut.get(), 3000); },
         R"({"method":"PSTN.manualCheck","params":null})"},
        {[&] { return c.control->SetIVSServerAnalyseResult(login, analyse.get(), analyseOut.get(), 0); },
         R"({"method":"devVideoAnalyse.setIvsServerAnalyseResult","params":{"channel":1,"frameSequence":77,)"
         R"("analyseResult":[{"PlateNumber":"AB123","BoundingBox":[1,2,3,4]}]}})"},
        {[&] { return c.control->SetAlarmOut(login, alarm.get(), alarmOut.get(), 3000); },
         R"({"method":"PositionManager.setAlarmOut","params":{"channel":2,"time":10,"level":1}})"},
        {[&] { return c.control->SetBlindRealChannel(login, bind.get(), bindOut.get(), 3000); },
         R"({"method":"CourseChannelManager.bindRealChannel","params":{"channel":true,"real":[4,5],)"
         R"("logic":[[0,0],[1,9]]}})"},
        {[&] { return c.control->OperateCourseCompositeChannel(login, 0, unlock.get(), bindOut.get(), 3000); },
         R"({"method":"CourseCompositeChannel.unlock","params":{"classroomId":3,"logicChannel":8}})"},
        {[&] { return c.control->OperateCourseRecordManager(login, 2, update.get(), updateOut.get(), 3000); },
         R"({"method":"CourseRecordManager.updateInfo","params":{"classroomId":1,"time":"2026-12-19 05:06:07"}})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(0, row.call());
        EXPECT_TRUE(devsdktest::jqRequestIs(last(), row.expected)) << last();
    }
    EXPECT_EQ(static_cast<int>(sizeof *doorOut), static_cast<int>(doorOut->dwSize));

    // Recording stops on the instance the factory gave, which is then destroyed.
    EXPECT_EQ(0, c.control->SetCourseRecordState(login, record.get(), recordOut.get(), 3000));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.methods().back() == "recordManager.destroy"; }));
    const auto requests = c.script.jsonRequests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_TRUE(devsdktest::jqRequestIs(requests[requests.size() - 3],
                                        R"({"method":"recordManager.factory.instance","params":null})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(requests[requests.size() - 2],
                                        R"({"method":"recordManager.stopChannel","object":31,"params":{"channel":6}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(requests.back(), R"({"method":"recordManager.destroy","object":31,"params":null})"));

    // Seventy windows of a layout: sixty-four go.
    auto modes = sized<tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD>();
    modes->nModeNum = 1;
    modes->stuModes[0].nWindowNum = 70;
    modes->stuModes[0].stuWindows[63] = {{1, 2, 3, 4}, 7, 2, {}};
    auto modesOut = sized<tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD>();
    EXPECT_EQ(0, c.control->OperateCourseCompositeChannelMode(login, 0, modes.get(), modesOut.get(), 3000));
    EXPECT_TRUE(devsdktest::jqHolds(last(), R"(.method == "CourseCompositeChannelMode.addMode" and
        (.params.info[0].windows | length) == 64 and .params.info[0].windows[63] ==
        {"logicChannel":7,"zOrder":2,"rect":[1,2,3,4]} and .params.info[0].name == "")"));
}

TEST_F(Typed, RepliesFillTheCallersStructuresAsFarAsTheirSizes)
{
    const long login = c.login();
    DEV_CLASS deviceClass{};
    EXPECT_EQ(0, c.control->QueryDeviceClass(login, deviceClass, 3000));
    EXPECT_STREQ("VTO-0123456789a", deviceClass.szType);
    // The object's release is not awaited.
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.methods().back() == "magicBox.destroy"; }));
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.jsonRequests()[c.script.jsonRequests().size() - 2],
                                        R"({"method":"magicBox.getDeviceClass","object":32,"params":null})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(last(), R"({"method":"magicBox.destroy","object":32,"params":null})"));

    auto atmosIn = sized<tagNET_IN_GET_ATOMSPHDATA>();
    auto atmos = sized<tagNET_OUT_GET_ATOMSPHDATA>();
    atmos->fHumidity = 55.0f; // a reading the reply lacks reads as 0
    EXPECT_EQ(0, c.control->GetAtomsphData(login, atmosIn.get(), atmos.get(), 0));
    EXPECT_TRUE(devsdktest::jqRequestIs(last(), R"({"method":"faceBoard.getAtomsphData","params":null})"));
    EXPECT_FLOAT_EQ(1.5f, atmos->fWindSpeed);
    EXPECT_FLOAT_EQ(-3.25f, atmos->fTemperature);
    EXPECT_FLOAT_EQ(7.0f, atmos->fSunshine);
    EXPECT_FLOAT_EQ(0.0f, atmos->fHumidity);
    // An output of its size member alone succeeds and receives nothing.
    tagNET_OUT_GET_ATOMSPHDATA bare{};
    bare.dwSize = 4;
    bare.fWindSpeed = 9.0f;
    EXPECT_EQ(0, c.control->GetAtomsphData(login, atmosIn.get(), &bare, 0));
    EXPECT_FLOAT_EQ(9.0f, bare.fWindSpeed);

    // A newer caller's larger structure: its extra bytes are left as they were.
    struct Newer {
        tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO known;
        int extra;
    } newer{};
    newer.known.dwSize = sizeof newer;
    newer.extra = 0x5a5a;
    auto lockIn = sized<tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO>();
    EXPECT_EQ(0, c.control->OperateCourseCompositeChannel(login, 1, lockIn.get(), &newer, 3000));
    EXPECT_EQ(1, newer.known.bIsLocked); // "state" 0 is locked
    EXPECT_EQ(0x5a5a, newer.extra);
}

TEST(CourseReplies, ListsStopAtTheirCapacityAndTheDevicesCount)
{
    DuzADE::Json::Value params;
    for (int i = 0; i < 100; ++i) params["res"][i]["returnCode"] = i;
    auto deleted = sized<tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE>();
    ASSERT_TRUE(deserialize(params, *deleted));
    EXPECT_EQ(64, deleted->nReturnNum);
    EXPECT_EQ(63, deleted->nReturnCode[63]);

    DuzADE::Json::Value lock;
    lock["state"] = 2;
    tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO locked{sizeof locked, 1};
    ASSERT_TRUE(deserialize(lock, locked));
    EXPECT_EQ(0, locked.bIsLocked);

    // "countResult" 100 with three files: three filled, the count as sent.
    DuzADE::Json::Value files;
    files["countResult"] = 100;
    for (int i = 0; i < 3; ++i) files["courseMediaFile"][i]["id"] = 10 + i;
    files["courseMediaFile"][2]["courseInfo"]["CourseName"] = "maths";
    files["courseMediaFile"][2]["recordInfo"][0u][0u]["StartTime"] = "2026-01-02 03:04:05";
    files["courseMediaFile"][2]["recordInfo"][0u][0u]["fileLen"] = 4096;
    auto found = sized<tagNET_OUT_QUERY_COURSEMEDIA_FILE>();
    ASSERT_TRUE(deserialize(files, *found));
    EXPECT_EQ(100, found->nCountResult);
    EXPECT_EQ(12, found->stuCourseMediaFile[2].nID);
    EXPECT_EQ(0, found->stuCourseMediaFile[3].nID);
    EXPECT_STREQ("maths", found->stuCourseMediaFile[2].szCourseName);
    EXPECT_EQ(1, found->stuCourseMediaFile[2].nRecordNum[0]);
    EXPECT_EQ(4096u, found->stuCourseMediaFile[2].stuRecordInfo[0][0].nFileLen);
    EXPECT_EQ(5u, found->stuCourseMediaFile[2].stuRecordInfo[0][0].stuStartTime.dwSecond);

    DuzADE::Json::Value media;
    for (const char* kind : {"HDMI", "VGA", "hdmi", "UnKnow"}) media["media"].append(kind);
    auto kinds = sized<tagNET_OUT_GET_INPUT_CHANNEL_MEDIA>();
    ASSERT_TRUE(deserialize(media, *kinds));
    EXPECT_EQ(4, kinds->nChannelCount);
    EXPECT_EQ((std::vector<int>{2, 1, 0, 0}), std::vector<int>(kinds->emMediaType, kinds->emMediaType + 4));

    // A device class that is not a text makes the reply unusable.
    DuzADE::Json::Value noClass;
    noClass["type"] = 3;
    DEV_CLASS deviceClass{};
    EXPECT_FALSE(deserialize(noClass, deviceClass));
}

TEST_F(Typed, RefusalsSendNothing)
{
    const long login = c.login();
    const size_t before = c.script.jsonRequests().size();
    auto laser = sized<tagLASER_IN_INFO>();
    tagLaser_OUT_INFO small{3};
    auto play = sized<tagNET_IN_CTRL_CABINLED_PLAYCONTROL>();
    auto record = sized<tagNET_IN_SET_COURSE_RECORD_STATE>();
    record->nAction = 2;
    auto recordOut = sized<tagNET_OUT_SET_COURSE_RECORD_STATE>();
    auto lockIn = sized<tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO>();
    tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO zero{};
    auto recIn = sized<tagNET_IN_COURSERECORD_GETINFO>();
    tagNET_OUT_COURSERECORD_GETINFO recZero{};
    auto distIn = sized<tagNET_IN_GET_LASER_DISTANCE>();
    tagNET_OUT_GET_LASER_DISTANCE distZero{};
    struct Row {
        int code;
        std::function<int()> call;
    };
    const Row rows[] = {
        {static_cast<int>(0x800001a7), [&] { return c.control->LaserStart(login, laser.get(), &small, 3000); }},
        {static_cast<int>(0x80000007), [&] { return c.control->LaserStop(login, nullptr, &small, 3000); }},
        {static_cast<int>(0x8000004f), [&] { return c.control->ControlCabinLED(login, 8, play.get(), nullptr, 3000); }},
        {static_cast<int>(0x80000007), [&] { return c.control->ControlCabinLED(login, 4, play.get(), nullptr, 3000); }},
        {static_cast<int>(0x80000004), [&] { return c.control->ControlCabinLED(0, 2, play.get(), nullptr, 3000); }},
        {static_cast<int>(0x8000004f),
         [&] { return c.control->SetCourseRecordState(login, record.get(), recordOut.get(), 3000); }},
        {static_cast<int>(0x8000004f),
         [&] { return c.control->OperateCourseCompositeChannel(login, 5, lockIn.get(), &zero, 3000); }},
        {static_cast<int>(0x8000004f),
         [&] { return c.control->OperateCourseRecordManager(login, static_cast<unsigned>(-1), recIn.get(), &recZero, 3000); }},
        {static_cast<int>(0x80000007),
         [&] { return c.control->OperateCourseCompositeChannel(login, 1, lockIn.get(), &zero, 3000); }},
        {static_cast<int>(0x800001a7),
         [&] { return c.control->OperateCourseRecordManager(login, 0, recIn.get(), &recZero, 3000); }},
        {static_cast<int>(0x80000007),
         [&] { return c.control->OperateCourseCompositeChannelMode(login, 0, nullptr, &zero, 3000); }},
        {static_cast<int>(0x800001a7), [&] { return c.control->GetLaserDistMeasure(login, distIn.get(), &distZero, 0); }},
        {static_cast<int>(0x80000004), [&] { return c.control->GetLaserDistMeasure(0, distIn.get(), &distZero, 0); }},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) EXPECT_EQ(rows[i].code, rows[i].call()) << "row " << i;
    EXPECT_EQ(before, c.script.jsonRequests().size());
}

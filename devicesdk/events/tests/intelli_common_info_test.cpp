// The common blocks of intelligent events read from what a device sends
// (texts written by python3's json module) and released again.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "RealPictureDecode.h"
#include "ScriptedDevice.h"
#include "events/IntelliCommonInfo.h"

using devsdktest::pythonJson;

using realpicturetest::times;

namespace {

DuzADE::Json::Value fromPython(const std::string& expression)
{
    const std::string text = pythonJson(expression);
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << "python3 gave: " << text;
    return value;
}

// A Python list literal of `item` written `n` times (python3's literal
// reader takes no expressions).
std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

} // namespace

TEST(IntelliCommonInfo, CommonInformationCutsEveryListToItsField)
{
    const std::string status20 = "['Calling', " + times("'x'", 15) + ", " + times("'Smoking'", 4) + "]";
    const std::string seat = "{'Type': 'slave', 'Status': " + status20 +
                             ", 'SafeBelt': 'WithSafeBelt', 'SunShade': 'withsunshade'}";
    const DuzADE::Json::Value info = fromPython(
        "{'NTPCheckTime': 'failed', 'Country': " + quoted(std::string(30, 'C')) + ", 'Drivers': [{'ObjectID': 5, 'Image': {'FilePath': '/d/1.jpg'}}],"
        " 'Seat': [" + times(seat, 12) + "],"
        " 'AnnualInspection': [[1, 2, 3, 4], [5, 6, 7], None, " + times("[9, 9, 9, 9]", 7) + "],"
        " 'Attachment': [{'Type': 'TissueBox', 'Rect': [10, 20, 30, 40]}, {'Type': 'tissuebox'}],"
        " 'ExhaustPara': {'CO': 1500, 'Temperature': -2500, 'Humidity': 55, 'Wind_direction': 270},"
        " 'OriginalPictures': [" + times("{'Offset': 7, 'Length': 8}", 7) + "],"
        " 'RFIDEleTagInfo': {'CardID': '0123456789ABCDEF', 'ThroughTime': '2018-03-05 07:08:09', 'Power': 90}}");
    tagEVENT_COMM_INFO out{};
    ASSERT_EQ(1, CReqRealPicture::ParseCommInfo(info, out));
    EXPECT_EQ(3, out.emNTPStatus);
    EXPECT_EQ(std::string(19, 'C'), out.szCountry);
    ASSERT_EQ(1, out.nDriversNum);
    ASSERT_NE(nullptr, out.pstDriversInfo);
    EXPECT_EQ(5, out.pstDriversInfo[0].nObjectID);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(1, out.stCommSeat[i].bEnable);
        EXPECT_EQ(2, out.stCommSeat[i].emSeatType);
        EXPECT_EQ(1, out.stCommSeat[i].szStatus[1]);
        EXPECT_EQ(0, out.stCommSeat[i].szStatus[0]) << "the smoking texts lie past the first 16";
        EXPECT_EQ(1, out.stCommSeat[i].emSafeBeltStatus);
        EXPECT_EQ(0, out.stCommSeat[i].emSunShadeStatus) << "the table compares exactly";
    }
    EXPECT_EQ(8, out.nAnnualInspectionNum);
    EXPECT_EQ(4, out.stuAnnualInspection[0].nBottom);
    EXPECT_EQ(0, out.stuAnnualInspection[1].nLeft) << "three values are no rectangle";
    EXPECT_EQ(9, out.stuAnnualInspection[7].nLeft);
    EXPECT_EQ(2, out.nAttachmentNum);
    EXPECT_EQ(3, out.stuAttachment[0].emAttachmentType);
    EXPECT_EQ(40, out.stuAttachment[0].stuRect.nBottom);
    EXPECT_EQ(0, out.stuAttachment[1].emAttachmentType);
    EXPECT_FLOAT_EQ(1.5f, out.fCOPercent);
    EXPECT_FLOAT_EQ(-2.5f, out.fTemperature);
    EXPECT_EQ(55u, out.nHumidity);
    EXPECT_EQ(270u, out.nWindDirection);
    EXPECT_EQ(6, out.nPictureNum);
    EXPECT_EQ(8u, out.stuPicInfos[5].nLength);
    EXPECT_STREQ("0123456789ABCD", out.stuRFIDEleTagInfo.szCardID);
    EXPECT_EQ(90, out.stuRFIDEleTagInfo.nPower);
    const NET_TIME_EX& t = out.stuRFIDEleTagInfo.stuThroughTime;
    EXPECT_EQ((std::array<uint32_t, 6>{2018, 3, 5, 7, 8, 9}),
              (std::array<uint32_t, 6>{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond}));

    CReqRealPicture picture;
    tagPARAM_EX paths{};
    strcpy(paths.szFilePath, "/pic/1.jpg");
    strcpy(paths.szVideoPath, "/vid/1.dav");
    picture.ParsePathInfo(out, paths);
    EXPECT_STREQ("/pic/1.jpg", out.pszFilePath);
    EXPECT_EQ(nullptr, out.pszFTPPath) << "an empty path takes no buffer";
    EXPECT_STREQ("/vid/1.dav", out.pszVideoPath);
    CReqRealPicture::DelCommInfo(out); // the sanitizers judge that the driver's picture path went too
    EXPECT_EQ(nullptr, out.pstDriversInfo);
    EXPECT_EQ(0, out.nDriversNum);
    EXPECT_EQ(nullptr, out.pszFilePath);
    EXPECT_EQ(nullptr, out.pszVideoPath);
}

TEST(IntelliCommonInfo, EmptyListsLeaveTheirFields)
{
    tagEVENT_COMM_INFO out{};
    out.nPictureNum = 3;
    ASSERT_EQ(1, CReqRealPicture::ParseCommInfo(fromPython("{'Drivers': [], 'OriginalPictures': [], 'NTPCheckTime': 'Unknown'}"), out));
    EXPECT_EQ(0, out.nDriversNum);
    EXPECT_EQ(nullptr, out.pstDriversInfo);
    EXPECT_EQ(3, out.nPictureNum) << "an empty array leaves the count";
    EXPECT_EQ(0, out.emNTPStatus);
    CReqRealPicture::DelCommInfo(out);
}

TEST(IntelliCommonInfo, WordTables)
{
    CReqRealPicture picture;
    struct {
        const char* word;
        int classType;
    } const classes[] = {{"ZoTrack", 26}, {"", 0}, {"zotrack", 0}, {"Nowhere", 0}, {"Normal", 7}};
    for (const auto& c : classes) {
        tagEVENT_INTELLI_COMM_INFO info{};
        info.emClassType = 99;
        picture.ParseClassType(DuzADE::Json::Value(c.word), info);
        EXPECT_EQ(c.classType, info.emClassType) << c.word;
    }
    tagEVENT_INTELLI_COMM_INFO untouched{5, 0};
    picture.ParseClassType(DuzADE::Json::Value(), untouched);
    EXPECT_EQ(5, untouched.emClassType);

    tagNET_PLATE_INFO plate{};
    plate.emBackPlateColor = 7;
    picture.ParsePlateInfo(fromPython("{'FrontPlateNumber': " + quoted(std::string(40, 'A')) +
                                      ", 'FrontPlateColor': 'blue', 'BackPlateColor': 'Pink'}"),
                           plate);
    EXPECT_EQ(std::string(31, 'A'), plate.szFrontPlateNumber);
    EXPECT_EQ(1, plate.emFrontPlateColor);
    EXPECT_EQ(0, plate.emBackPlateColor);

    struct {
        const char* text;
        int result;
        bool valid;
        unsigned int colour;
    } const colours[] = {{"Blue", 1, true, 0x0000FF00}, {"blue", 1, false, 0x11}, {"", 0, false, 0x11},
                         {"Gray", 1, true, 0x80808000}, {nullptr, 0, false, 0x11}};
    for (const auto& c : colours) {
        unsigned int colour = 0x11;
        bool valid = true;
        EXPECT_EQ(c.result, picture.ColorToDword(colour, c.text, valid)) << (c.text ? c.text : "null");
        EXPECT_EQ(c.valid, valid);
        EXPECT_EQ(c.colour, colour);
    }
    EXPECT_EQ(1, picture.IsSpecialTypeDataNull(0x164));
    EXPECT_EQ(0, picture.IsSpecialTypeDataNull(0x165));
    NET_TIME_EX time{};
    EXPECT_EQ(-1, picture.ConvertString2Time(nullptr, 5, &time));
    EXPECT_EQ(-1, picture.ConvertString2Time("2018-03-05 07:08:09", 0, &time));
}

TEST(IntelliCommonInfo, ReleasersFreeWhatTheReadersKept)
{
    const DuzADE::Json::Value candidate = fromPython(
        "{'Person': {'Comment': 'kept', 'Image': [{'FilePath': '/a.jpg'}, {'FilePath': '/b.jpg'}]}}");
    tagCANDIDATE_INFO candidates[1]{};
    ParseCandidate(candidate, candidates[0]);
    CReqRealPicture picture;
    picture.DelCandidateInfo(candidates, 1);
    EXPECT_EQ(nullptr, candidates[0].stPersonInfo.pszComment);
    EXPECT_EQ(nullptr, candidates[0].stPersonInfo.szFacePicInfo[0].pszFilePath);

    DuzADE::Json::Value car = fromPython("{'DeviceAddress': 'street', 'MachineAddress': 'pole 4'}");
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO traffic{};
    ParseStrtoTrafficCar(car, &traffic);
    picture.DelTrafficCarData(traffic);
    EXPECT_EQ(nullptr, traffic.szDeviceAddress);
    EXPECT_EQ(nullptr, traffic.szMachineAddress);

    auto object = std::make_unique<QX_MSG_OBJECT>();
    memset(object.get(), 0, sizeof *object);
    ParseStrtoObject(fromPython("{'Image': {'FilePath': '/o.jpg'}}"), object.get());
    CReqRealPicture::DelObjectInfo(*object);
    char* path;
    memcpy(&path, &object->stPicInfo.pszFilePath, sizeof path);
    EXPECT_EQ(nullptr, path);
}

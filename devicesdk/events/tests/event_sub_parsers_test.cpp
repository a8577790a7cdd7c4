// The readers of the traffic and alarm events that have a record of their
// own, fed "Data" members python3 wrote; records that own buffers are
// released again so the sanitizer build sees no leak.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <cstdint>

#include "ScriptedDevice.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"

namespace {

DuzADE::Json::Value data(const std::string& expression)
{
    const std::string text = devsdktest::pythonJson(expression);
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << "python3 gave: " << text;
    return value;
}

std::string pairs(int n)
{
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += (i ? ", [" : "[") + std::to_string(i) + ", " + std::to_string(i + 1) + "]";
    return list + "]";
}

// Frees what a traffic record's objects, car and common information own.
template <class Record>
void release(CReqRealPicture& parser, Record& record)
{
    parser.DelTrafficCarData(record.stTrafficCar);
    CReqRealPicture::DelCommInfo(record.stCommInfo);
    CReqRealPicture::DelObjectInfo(record.stuObject);
    CReqRealPicture::DelObjectInfo(record.stuVehicle);
}

} // namespace

TEST(EventSubParsers, PointListsKeepPlacesAndStopAtCapacity)
{
    CReqRealPicture parser;
    QX_EVENT_FILE_INFO working{};
    auto climb = std::make_unique<tagDEV_EVENT_IVS_CLIMB_INFO>();
    parser.ParseIvs_Clim(data("{'DetectLine': [[1, 2], [3], [5, 6]], 'Class': 'ATM', 'GroupID': 4}"), climb.get(),
                         working);
    EXPECT_EQ(climb->nDetectLineNum, 2);
    EXPECT_EQ(climb->DetectLine[0].nx, 1);
    EXPECT_EQ(climb->DetectLine[1].nx, 0);
    EXPECT_EQ(climb->DetectLine[2].ny, 6);
    EXPECT_EQ(climb->stuIntelliCommInfo.emClassType, 9);
    EXPECT_EQ(climb->stuFileInfo.nGroupId, 4u);
    EXPECT_EQ(working.nGroupId, 4u);

    auto leave = std::make_unique<tagDEV_EVENT_IVS_LEAVE_INFO>();
    parser.ParseIvs_Leave(data("{'DetectRegion': " + pairs(25) + ", 'DetectLine': [[1, 2]]}"), leave.get(), working);
    EXPECT_EQ(leave->nDetectLineNum, 20);
    EXPECT_EQ(leave->DetectLine[19].ny, 20);
    EXPECT_EQ(leave->stuFileInfo.nGroupId, 4u); // carried from the earlier event of the call

    tagDEV_TRAFFIC_PARKING_INFO parking{};
    parser.ParseTraffic_Parkinginfo(data(pairs(20)), &parking);
    EXPECT_EQ(parking.nFeaturePicAreaPointNum, 16);
    tagDEV_TRAFFIC_PARKING_INFO odd{};
    parser.ParseTraffic_Parkinginfo(data("[[1, 2], [1, 2, 3]]"), &odd);
    EXPECT_EQ(odd.nFeaturePicAreaPointNum, 2);
    EXPECT_EQ(odd.stFeaturePicArea[0].ny, 2);
    EXPECT_EQ(odd.stFeaturePicArea[1].nx, 0);
}

TEST(EventSubParsers, TrafficCarCompletesObjectsAndKeepsItsGroupToItsRecord)
{
    CReqRealPicture parser;
    QX_EVENT_FILE_INFO working{};
    auto first = std::make_unique<tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO>();
    auto second = std::make_unique<tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO>();
    parser.ParseTraffic_RunYellowLight(
        data("{'GroupID': 7, 'Object': {'Text': 'OBJ1'}, 'RedLightUTC': 1514764800, 'RedLightUTCMS': 5, "
             "'TrafficCar': {'PlateNumber': 'CAR123', 'PlateColor': 'Yellow', 'VehicleColor': 'blue', "
             "'PlateType': 'Big', 'GroupID': 11}}"),
        first.get(), working);
    parser.ParseTraffic_RunYellowLight(data("{'Object': {'Text': 'OBJ2'}, 'TrafficCar': {'Lane': 1}}"), second.get(),
                                       working);
    EXPECT_STREQ(first->stuObject.szText, "CAR123");
    EXPECT_EQ(first->stuObject.rgbaMainColor, 0xFFFF0000u);
    EXPECT_EQ(first->stuObject.bColor, 1);
    EXPECT_EQ(first->stuVehicle.bColor, 0); // colour words compare exactly
    EXPECT_STREQ(first->stuObject.szObjectSubType, "Big");
    EXPECT_EQ(first->stuFileInfo.nGroupId, 11u);
    EXPECT_EQ(first->stRedLightUTC.dwYear, 2018u);
    EXPECT_EQ(first->stRedLightUTC.dwMillisecond, 5u);
    EXPECT_STREQ(second->stuObject.szText, "OBJ2");
    EXPECT_EQ(second->stuFileInfo.nGroupId, 7u);
    EXPECT_EQ(working.nGroupId, 7u);
    release(parser, *first);
    release(parser, *second);

    auto parkingSpace = std::make_unique<tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO>();
    parser.ParseTraffic_parkingspaceparking(data("{'ParkingSpaceStatus': 2, 'TextSource': 1, 'Lane': 3}"),
                                            parkingSpace.get(), working);
    EXPECT_EQ(parkingSpace->nParkingSpaceStatus, 2);
    EXPECT_EQ(parkingSpace->bTextSource, 1);
    EXPECT_EQ(parkingSpace->nLane, 3);
    release(parser, *parkingSpace);
    EXPECT_EQ(parser.ParseTTraffic_ParkingSpaceOverLine(data("{}"), nullptr, working), 0);
}

TEST(EventSubParsers, JunctionStartsFromTheGeneralInformationAndReadsItsRules)
{
    CReqRealPicture parser;
    QX_EVENT_FILE_INFO working{};
    EVENT_GENERAL_INFO general{};
    general.nChannelID = 3;
    strcpy(general.szName, "junction");
    tagPARAM_EX paths{};
    strcpy(paths.szRecordFile, "rec.dav");
    strcpy(paths.szFilePath, "/pic/a.jpg");
    paths.nRepeat = 2;
    QX_RESOLUTION_INFO resolution{640, 480};
    unsigned int flags = 0x12;
    unsigned char action = 1;
    auto record = std::make_unique<tagDEV_EVENT_TRAFFICJUNCTION_INFO>();
    parser.ParseTraffic_JunctionInfo(
        data("{'Breaking': ['runredlight', 'U-Turn', None, 'OVERLINE'], 'VehicleDirection': 'tail', "
             "'JunctionDirection': 'Sideways', 'CardInfo': [{'CardNumber': '" + std::string(40, '9') + "'}, {}], "
             "'TriggerType': '2', 'IndexInGroup': 3, 'Vehicle': {'Image': {'FilePath': '/pic/v.jpg'}}}"),
        record.get(), working, general, paths, resolution, flags, action);
    EXPECT_EQ(record->nChannelID, 3);
    EXPECT_STREQ(record->szName, "junction");
    EXPECT_EQ(record->dwBreakingRule, 0x41u);
    EXPECT_EQ(record->byVehicleDirection, 2);
    EXPECT_EQ(record->byDirection, 0);
    EXPECT_EQ(record->nCardNum, 2);
    EXPECT_EQ(std::string(record->stuCardInfo[0].szCardNumber), std::string(35, '9'));
    EXPECT_EQ(record->nTriggerType, 0); // only an integer counts
    EXPECT_EQ(record->stuFileInfo.bIndex, 3);
    EXPECT_EQ(working.bIndex, 3);
    EXPECT_EQ(record->byImageIndex, 2);
    EXPECT_EQ(record->dwSnapFlagMask, 0x12u);
    EXPECT_EQ(record->bEventAction, 1);
    EXPECT_EQ(record->stuResolution.snHight, 480);
    EXPECT_STREQ(record->szRecordFile, "rec.dav");
    ASSERT_NE(record->stCommInfo.pszFilePath, nullptr);
    EXPECT_STREQ(record->stCommInfo.pszFilePath, "/pic/a.jpg");
    release(parser, *record);
}

TEST(EventSubParsers, AlarmReadersMapTheirWordsAndCutTheirLists)
{
    CReqRealPicture parser;
    const struct {
        const char* data;
        int status;
    } statuses[] = {{"{'status': 'UPPER3'}", 4}, {"{}", -1}, {"{'status': 'upper5'}", -1}, {"{'status': 'lower1'}", 6}};
    for (const auto& s : statuses) {
        tagDEV_EVENT_ALARM_ANALOGALRM_INFO analog{};
        parser.ParseAnalogAlarm(data(s.data), &analog);
        EXPECT_EQ(analog.nStatus, s.status) << s.data;
        EXPECT_EQ(analog.emSensorType, 0) << s.data;
    }
    tagDEV_EVENT_ALARM_ANALOGALRM_INFO reading{};
    parser.ParseAnalogAlarm(data("{'value': 1e300, 'time': 1514764800, 'SenseMethod': 'NoSuchSense'}"), &reading);
    EXPECT_EQ(reading.emSensorType, -1);
    EXPECT_EQ(reading.stuCollectTime.dwYear, 2018u);
    EXPECT_EQ(reading.fValue, 0.0f); // past a float: the value does not fit

    tagDEV_EVENT_ALARM_RFID_INFO rfid{};
    std::string twelve;
    for (int i = 0; i < 12; ++i) twelve += (i ? ", '" : "'") + std::string(15, char('a' + i)) + "'";
    parser.ParseRFIDInfoData(data("{'RFID': [" + twelve + "]}"), rfid);
    EXPECT_EQ(rfid.nRFIDCount, 10);
    EXPECT_EQ(std::string(rfid.szRFID[9]), std::string(11, 'j'));
    tagDEV_EVENT_ALARM_RFID_INFO single{};
    parser.ParseRFIDInfoData(data("{'RFID': 'abc'}"), single);
    EXPECT_EQ(single.nRFIDCount, 0);

    const struct {
        const char* data;
        unsigned int axles;
        unsigned int weights; // axle weights taken (each its position plus one)
        unsigned int lengths; // axle lengths taken (likewise)
    } cars[] = {
        {"{'AxleNum': 10, 'AxleWeightInfo': [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}", 8, 8, 0},
        {"{'AxleNum': 3, 'AxleLengthInfo': [1, 2, 3, 4, 5], 'AxleWeightInfo': [1]}", 3, 1, 2},
        {"{'AxleNum': 0, 'AxleLengthInfo': [1], 'AxleWeightInfo': [1]}", 0, 0, 0},
    };
    for (const auto& car : cars) {
        SCOPED_TRACE(car.data);
        tagNET_CAR_WEIGTH_INFO weight{};
        parser.ParseCarWeightData(data(car.data), weight);
        EXPECT_EQ(weight.nAxleNum, car.axles);
        for (unsigned int i = 0; i < 8; ++i) EXPECT_EQ(weight.nAxleWeight[i], i < car.weights ? i + 1 : 0u) << i;
        for (unsigned int i = 0; i < 7; ++i) EXPECT_EQ(weight.nAxleLength[i], i < car.lengths ? i + 1 : 0u) << i;
    }

    tagDEV_EVENT_ALARM_PTZ_PRESET_INFO preset{};
    parser.ParsePtzRresetData(data("{'Position': [1.5, 2.5], 'Name': 7, 'PresetID': 4}"), preset);
    EXPECT_EQ(preset.fPosition[0], 0.0f);
    EXPECT_STREQ(preset.szName, "");
    EXPECT_EQ(preset.nPresetID, 4);
    parser.ParsePtzRresetData(data("{'Position': [1.5, 2.5, 3.5]}"), preset);
    EXPECT_EQ(preset.fPosition[2], 3.5f);

    tagDEV_EVENT_ALARM_PIC_INFO picture{};
    parser.ParsePicInfo(data("{'Type': 'VideoBlind', 'Plate': 'ABCDEFGHIJKLMNOPQRS', 'Time': '2020-01-02 03:04:05'}"),
                        &picture);
    EXPECT_EQ(picture.nAlarmType, 0x153);
    EXPECT_EQ(std::string(picture.szPlate), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(picture.stuTime.dwDay, 2u);
}

TEST(EventSubParsers, PreSnapKeepsItsGroupAndCountsStatusFromOne)
{
    CReqRealPicture parser;
    EVENT_GENERAL_INFO general{};
    general.nEventID = 12;
    for (const auto& c : {std::make_pair("{}", 1), std::make_pair("{'ParkingSpaceStatus': 2, 'GroupID': 4294967295}", 3)}) {
        auto record = std::make_unique<tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO>();
        parser.ParseTraffic_PreSnap(data(c.first), record.get(), &general);
        EXPECT_EQ(record->nParkingSpaceStatus, c.second) << c.first;
        EXPECT_EQ(record->nEventID, 12);
        release(parser, *record);
    }
    auto big = std::make_unique<tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO>();
    parser.ParseTraffic_PreSnap(data("{'ParkingSpaceStatus': 2147483647, 'GroupID': 4294967295}"), big.get(), &general);
    EXPECT_EQ(big->nParkingSpaceStatus, 2147483647);
    EXPECT_EQ(big->nGroupID, 4294967295u);
    release(parser, *big);
}

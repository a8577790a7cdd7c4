// Announcements, alarm records, commodity and health-care notices, sensor
// records and GPS locations: readers with their unknown defaults, writers,
// round trips where both directions exist.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "RecordTestSupport.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using namespace recordtest;
using Value = DuzADE::Json::Value;

} // namespace

TEST(AnnouncementAndAlarmRecords, UnknownDefaults)
{
    auto notice = zeroed<tagNET_RECORD_ANNOUNCEMENT_INFO>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAnnouncementInfo(parsed(R"({"Title":"t","CreateTime":86400})"), notice));
    EXPECT_EQ(3, notice.emState);
    EXPECT_EQ(2, notice.emReadFlag);
    EXPECT_EQ(2u, notice.stuCreateTime.dwDay);
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAnnouncementInfo(parsed(R"({"State":7,"ReadFlag":1})"), notice));
    EXPECT_EQ(3, notice.emState);
    EXPECT_EQ(1, notice.emReadFlag);

    auto alarm = zeroed<tagNET_RECORD_ALARMRECORD_INFO>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAlarmrecordInfo(
        parsed(R"({"SenseMethod":"SmokingSensor","RoomNumber":"101","ReadFlag":0})"), alarm));
    EXPECT_EQ(3, alarm.emSenseMethod);
    EXPECT_EQ(0, alarm.emReadFlag);
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAlarmrecordInfo(parsed(R"({"SenseMethod":"Nothing"})"), alarm));
    EXPECT_EQ(-1, alarm.emSenseMethod);
}

TEST(CommodityNotice, PricesSourcesAndRoundTrip)
{
    auto notice = zeroed<tagNET_RECORD_COMMODITY_NOTICE>();
    notice.fPrice = 1.25f;
    ASSERT_TRUE(CReqFindNextDBRecord::ParseCommodityNoticeInfo(parsed(R"({"Price":5,"Source":"supermarket"})"), notice));
    EXPECT_FLOAT_EQ(1.25f, notice.fPrice); // an integer is not a price
    EXPECT_EQ(0, notice.emSource);
    ASSERT_TRUE(CReqFindNextDBRecord::ParseCommodityNoticeInfo(parsed(R"({"Price":5.5,"Source":"","Bargain":0})"), notice));
    EXPECT_FLOAT_EQ(5.5f, notice.fPrice);
    EXPECT_EQ(0, notice.emSource);
    EXPECT_EQ(2, notice.emBargain);

    notice.emBargain = 0;
    notice.emSource = 7;
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordCommodityNotice(out, notice);
    EXPECT_FALSE(out.isMember("Bargain"));
    EXPECT_EQ("", out["Source"].asString());

    notice.emSource = 3;
    notice.emBargain = 1;
    notice.stuSaleTime = {2024, 3, 5, 10, 0, 0};
    strcpy(notice.szName, "apples");
    strcpy(notice.szURL, "http://shop/1");
    strcpy(notice.szID, "c-1");
    Value again;
    CReqRecordUpdaterPacket::PacketNetRecordCommodityNotice(again, notice);
    auto back = zeroed<tagNET_RECORD_COMMODITY_NOTICE>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseCommodityNoticeInfo(again, back));
    EXPECT_EQ(0, memcmp(&notice, &back, sizeof notice));
}

TEST(HealthCareNotice, RoundTrip)
{
    auto notice = zeroed<tagNET_RECORD_HEALTH_CARE_NOTICE>();
    notice.stuStartTime = {2024, 3, 5, 8, 0, 0};
    notice.stuEndTime = {2024, 3, 5, 12, 0, 0};
    strcpy(notice.szHospital, "General");
    notice.emOffice = 2;
    strcpy(notice.szOfficeNumber, "12");
    strcpy(notice.szDoctorName, "Dr Who");
    strcpy(notice.szID, "h-1");
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordHealthCareNotice(out, notice);
    EXPECT_EQ("Stomatology", out["Office"].asString());
    auto back = zeroed<tagNET_RECORD_HEALTH_CARE_NOTICE>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseHealthCareNoticeInfo(out, back));
    EXPECT_EQ(0, memcmp(&notice, &back, sizeof notice));
    ASSERT_TRUE(CReqFindNextDBRecord::ParseHealthCareNoticeInfo(parsed(R"({"Office":"digest"})"), back));
    EXPECT_EQ(0, back.emOffice);
}

TEST(SensorRecord, BytesAndTheFirstKindsNames)
{
    auto sensor = zeroed<tagNET_RECORD_SENSOR_RECORD>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseSensorRecordInfo(
        parsed(R"({"ID":33554433,"Status":300,"SenseMethod":"TempSensor","Unit":"Centigrade","ActualValue":21.5})"),
        sensor));
    EXPECT_EQ(44, sensor.byStatus);
    EXPECT_EQ(-1, sensor.emSenseMethod);
    EXPECT_EQ(-1, sensor.emUnit);
    EXPECT_DOUBLE_EQ(21.5, sensor.dbActualValue);
    ASSERT_TRUE(CReqFindNextDBRecord::ParseSensorRecordInfo(
        parsed(R"({"ID":16777217,"SenseMethod":"TempSensor","Unit":"m/s","RecNo":3000000000})"), sensor));
    EXPECT_EQ(11, sensor.emSenseMethod);
    EXPECT_EQ(2, sensor.emUnit);
    EXPECT_EQ(3000000000u, static_cast<uint32_t>(sensor.nRecNo));
}

TEST(GpsLocationRecord, OneImportElement)
{
    auto gps = zeroed<tagNET_RECORD_GPS_LOCATION_INFO>();
    gps.nReserved = 99;
    gps.dbLongitude = 120.5;
    gps.dbLatitude = 30.25;
    strcpy(gps.szPlaceName, "Gate");
    strcpy(gps.szRadius, "50");
    Value element;
    CReqRcordUpdaterImport::PacketGpsLocationRecords(element, &gps);
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(element),
                                        R"({"Longitude":120.5,"Latitude":30.25,"PlaceName":"Gate","Radius":"50"})"))
        << DuzADE::Json::WriteFastText(element);
}

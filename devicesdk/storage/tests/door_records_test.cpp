// Card swipes, holidays, residents and door QR codes: each read, written
// and read back, with the device's own numbering of opening methods and
// the QR code's unsigned-only count kept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "RecordTestSupport.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using namespace recordtest;
using Value = DuzADE::Json::Value;

std::string text(const Value& value)
{
    return DuzADE::Json::WriteFastText(value);
}

} // namespace

TEST(CardRecord, MethodsTimesAndClearedTexts)
{
    const struct {
        int device, sdk, back;
    } methods[] = {{0, 1, 0}, {7, 8, 7}, {8, 10, 8}, {9, 11, 9}, {12, 13, 12}};
    for (const auto& m : methods) {
        auto rec = zeroed<tagNET_RECORDSET_ACCESS_CTL_CARDREC>();
        ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessCtlCardRecInfo(parsed("{\"Method\":" + std::to_string(m.device) + "}"), rec));
        EXPECT_EQ(m.sdk, rec.emMethod) << m.device;
        Value out;
        CReqRecordUpdaterPacket::PacketNetRecordSetAccessCtlCardRec(out, rec);
        EXPECT_EQ(m.back, out["Method"].asInt()) << m.device;
    }
    auto nine = zeroed<tagNET_RECORDSET_ACCESS_CTL_CARDREC>();
    nine.emMethod = 9;
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordSetAccessCtlCardRec(out, nine);
    EXPECT_EQ(8, out["Method"].asInt());

    auto rec = zeroed<tagNET_RECORDSET_ACCESS_CTL_CARDREC>();
    strcpy(rec.szCardNo, "old");
    rec.stuTime = {2020, 1, 1, 0, 0, 0};
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessCtlCardRecInfo(parsed(R"({"Door":2})"), rec));
    EXPECT_STREQ("", rec.szCardNo); // cleared when absent
    EXPECT_EQ(2020u, rec.stuTime.dwYear); // no time key: unchanged
    EXPECT_EQ(-1, rec.emCardType);
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessCtlCardRecInfo(parsed(R"({"CreateTime":86400,"DateTime":0})"), rec));
    EXPECT_EQ(2u, rec.stuTime.dwDay); // "CreateTime" wins
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessCtlCardRecInfo(parsed(R"({"CreateTime":null,"DateTime":0})"), rec));
    EXPECT_EQ(1u, rec.stuTime.dwDay);
}

TEST(CardRecord, RoundTrip)
{
    auto rec = zeroed<tagNET_RECORDSET_ACCESS_CTL_CARDREC>();
    rec.nRecNo = 12;
    strcpy(rec.szCardNo, "C9");
    strcpy(rec.szPwd, "pw");
    rec.stuTime = {2024, 3, 5, 10, 20, 30};
    rec.bStatus = 1;
    rec.emMethod = 10;
    rec.nDoor = 3;
    strcpy(rec.szUserID, "user");
    strcpy(rec.szSnapURL, "http://pic");
    rec.emCardType = -1;
    rec.emAttendanceState = 2;
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordSetAccessCtlCardRec(out, rec);
    EXPECT_EQ(out["DateTime"], out["CreateTime"]);
    auto back = zeroed<tagNET_RECORDSET_ACCESS_CTL_CARDREC>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessCtlCardRecInfo(out, back));
    back.stuTime = rec.stuTime; // written local, read UTC
    EXPECT_EQ(0, memcmp(&rec, &back, sizeof rec));
}

TEST(HolidayRecord, DoorsAndRoundTrip)
{
    auto holiday = zeroed<tagNET_RECORDSET_HOLIDAY>();
    Value none;
    CReqRecordUpdaterPacket::PacketHoliday(none, holiday);
    EXPECT_FALSE(none.isMember("Doors"));
    holiday.nDoorNum = 40;
    for (int i = 0; i < 32; ++i) holiday.sznDoors[i] = i;
    holiday.stuStartTime = {2024, 12, 24, 0, 0, 0};
    holiday.stuEndTime = {2024, 12, 26, 23, 59, 59};
    holiday.bEnable = 1;
    strcpy(holiday.szHolidayNo, "xmas");
    Value out;
    CReqRecordUpdaterPacket::PacketHoliday(out, holiday);
    EXPECT_EQ(32u, out["Doors"].size());
    EXPECT_FALSE(out.isMember("RecNo"));
    holiday.nDoorNum = 32;
    auto back = zeroed<tagNET_RECORDSET_HOLIDAY>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessCtlHoliday(out, back));
    EXPECT_EQ(0, memcmp(&holiday, &back, sizeof holiday));
}

TEST(ResidentRecord, RoundTrip)
{
    auto resident = zeroed<tagNET_RECORD_RESIDENT_INFO>();
    strcpy(resident.szResidentName, "Ana");
    strcpy(resident.szCardNo, "77");
    strcpy(resident.szIC, "IC-1");
    resident.stuStartTime = {2024, 1, 1, 0, 0, 0};
    resident.stuEndTime = {2029, 1, 1, 0, 0, 0};
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordResident(out, resident);
    EXPECT_TRUE(devsdktest::jqRequestIs(text(out), R"({"ResidentName":"Ana","CardNo":"77","IC":"IC-1",
        "ValidDateStart":"2024-01-01 00:00:00","ValidDateEnd":"2029-01-01 00:00:00"})"))
        << text(out);
    auto back = zeroed<tagNET_RECORD_RESIDENT_INFO>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParResidentInfo(out, back));
    EXPECT_EQ(0, memcmp(&resident, &back, sizeof resident));
    back.nRecNo = 4;
    ASSERT_TRUE(CReqFindNextDBRecord::ParResidentInfo(parsed(R"({"RecNo":"5"})"), back));
    EXPECT_EQ(4, back.nRecNo); // only an integer is a record number
}

TEST(QrCodeRecord, CountReadOnlyAboveTheSignedRangeAndRoundTrip)
{
    const struct {
        const char* left;
        uint32_t kept;
    } cases[] = {{"5", 9}, {"-1", 9}, {"2147483647", 9}, {"2147483648", 2147483648u}, {"3000000000", 3000000000u}};
    for (const auto& c : cases) {
        auto qr = zeroed<tagNET_RECORD_ACCESSQRCODE_INFO>();
        qr.nLeftTimes = 9;
        ASSERT_TRUE(CReqFindNextDBRecord::ParAccessQRCodeInfo(parsed(std::string("{\"LeftTimes\":") + c.left + "}"), qr));
        EXPECT_EQ(c.kept, qr.nLeftTimes) << c.left;
    }
    auto qr = zeroed<tagNET_RECORD_ACCESSQRCODE_INFO>();
    strcpy(qr.szQRCode, "QR-PAYLOAD");
    qr.nLeftTimes = 3000000000u;
    qr.stuStartTime = {2024, 5, 6, 7, 8, 9};
    qr.stuEndTime = {2024, 6, 6, 7, 8, 9};
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordAccessQRCode(out, qr);
    EXPECT_TRUE(devsdktest::jqRequestIs(text(out), R"({"QRCode":"QR-PAYLOAD","LeftTimes":3000000000,
        "ValidDateStart":"20240506 070809","ValidDateEnd":"20240606 070809"})"))
        << text(out);
    auto back = zeroed<tagNET_RECORD_ACCESSQRCODE_INFO>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParAccessQRCodeInfo(out, back));
    EXPECT_EQ(0, memcmp(&qr, &back, sizeof qr));
}

TEST(DoorRecordPages, HolidayAndResidentPagesReachTheCaller)
{
    CReqFindNextDBRecord next;
    next.SetRequestInfo({1, 2, 3}, 2, EM_RECORD_RESIDENT);
    const std::string reply = R"({"result":true,"params":{"found":2,"records":[{"RecNo":1,"IC":"a"},{"RecNo":2,"IC":"b"}]}})";
    ASSERT_EQ(0, next.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    tagNET_RECORD_RESIDENT_INFO entries[2] = {zeroed<tagNET_RECORD_RESIDENT_INFO>(), zeroed<tagNET_RECORD_RESIDENT_INFO>()};
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{sizeof out, entries, 2, 0};
    next.GetRecordList(out);
    EXPECT_EQ(2, out.nRetRecordNum);
    EXPECT_EQ(2, entries[1].nRecNo);
    EXPECT_STREQ("b", entries[1].szIC);
    EXPECT_EQ(sizeof entries[0], entries[0].dwSize);
}

// The record updater's requests: what each operation sends for each record
// type (checked by jq), the records it refuses, what it reads back, and the
// size-versioned copies of its parameter blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RecordTestSupport.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using recordtest::kUnusable;
using recordtest::reply;
using recordtest::textOf;
using recordtest::zeroed;

const tagReqPublicParam kUpdaterParam{3, 0x1234 * 256 + 43, 9};

template <class Operation>
std::string sent(_EM_NET_RECORD_TYPE type, void* buffer, int length)
{
    Operation request;
    request.SetRequestInfo(kUpdaterParam, tagNET_CTRL_RECORDSET_PARAM{sizeof(tagNET_CTRL_RECORDSET_PARAM), type, buffer,
                                                                length});
    return textOf(request);
}

std::string inserted(_EM_NET_RECORD_TYPE type, void* buffer, int length, const char* method = nullptr)
{
    tagNET_CTRL_RECORDSET_INSERT_PARAM param;
    memset(&param, 0, sizeof param);
    param.dwSize = sizeof param;
    param.stuCtrlRecordSetInfo = {sizeof param.stuCtrlRecordSetInfo, type, buffer, length};
    param.stuCtrlRecordSetResult.dwSize = sizeof param.stuCtrlRecordSetResult;
    CReqRcordUpdaterInsert request;
    request.SetRequestInfo(kUpdaterParam, param);
    if (method) request.SetMethodName(method);
    return textOf(request);
}

tagNET_BURN_CASE_INFO burnCase()
{
    auto rec = zeroed<tagNET_BURN_CASE_INFO>();
    rec.nChannel = 2;
    rec.stuStartTime = {2024, 3, 5, 10, 20, 30};
    rec.nNo = 1;
    rec.nNum = 41;
    rec.nDiscNum = 3;
    strcpy(rec.szName, "case");
    strcpy(rec.szPolice[0], "first");
    strcpy(rec.szPolice[5], "sixth");
    strcpy(rec.szSuspect[2], "third");
    return rec;
}

} // namespace

TEST(RecordUpdaterInstance, NamesTheRecordSetAndKeepsTheObject)
{
    CReqRecordUpdaterInstance users(EM_RECORD_REGISTER_USER_STATE);
    users.SetRequestInfo(kUpdaterParam);
    EXPECT_TRUE(devsdktest::jqRequestIs(
        textOf(users), R"({"method":"RecordUpdater.factory.instance","object":9,"params":{"name":"RegistarUserState"}})"));
    CReqRecordUpdaterInstance gps("GPSLocation");
    gps.SetRequestInfo({1, 2, 0});
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(gps),
                                        R"({"method":"RecordUpdater.factory.instance","params":{"name":"GPSLocation"}})"));
    EXPECT_EQ(0, reply(gps, R"({"id":2,"result":3000000000})"));
    EXPECT_EQ(3000000000u, gps.GetRequestInfo().nObjectId);
    EXPECT_EQ(kUnusable, reply(gps, R"({"id":2,"result":0})"));
    EXPECT_EQ(static_cast<int>(0x80000007), reply(gps, R"({"id":2,"result":false,"error":{"code":285409281}})"));

    CReqRecordUpdaterDestroy destroy;
    destroy.SetRequestInfo(kUpdaterParam);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(destroy), R"({"method":"RecordUpdater.destroy","object":9,"params":null})"));
}

TEST(RecordUpdaterRequests, WhatEachOperationSends)
{
    auto list = zeroed<tagNET_TRAFFIC_LIST_RECORD>();
    list.nRecNo = 8;
    strcpy(list.szPlateNumber, "A12345");
    list.emPlateType = 15;
    list.nAuthorityNum = 1;
    list.stuAuthorityTypes[0] = {sizeof(tagNET_AUTHORITY_TYPE), 0, 1};
    auto burn = burnCase();
    auto pwd = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    pwd.nRecNo = 21;
    auto qr = zeroed<tagNET_RECORD_ACCESSQRCODE_INFO>();
    qr.nRecNo = 22;
    auto notice = zeroed<tagNET_RECORD_ANNOUNCEMENT_INFO>();
    int32_t number = 7;
    tagNET_RECORD_GPS_LOCATION_INFO places[3];
    for (int i = 0; i < 3; ++i) {
        places[i] = zeroed<tagNET_RECORD_GPS_LOCATION_INFO>();
        places[i].dbLongitude = 120 + i;
        places[i].dbLatitude = 30.5;
        snprintf(places[i].szPlaceName, sizeof places[i].szPlaceName, "place %d", i);
    }
    const int listLen = sizeof list, burnLen = sizeof burn, pwdLen = sizeof pwd, qrLen = sizeof qr;
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"insert of a red-list record", inserted(EM_RECORD_TRAFFIC_RED_LIST, &list, listLen),
         R"({"method":"RecordUpdater.insert","object":9,"params":{"record":{"MasterOfCar":"","PlateNumber":"A12345",
            "PlateType":"OfficialCar ","PlateColor":"Other","VehicleType":"Other","VehicleColor":"Other",
            "BeginTime":"0000-00-00 00:00:00","CancelTime":"0000-00-00 00:00:00","AuthorityList":{"Unknown":true}}}})"},
        {"insert without a record structure", inserted(EM_RECORD_ANNOUNCEMENT, &notice, sizeof notice),
         R"({"method":"RecordUpdater.insert","object":9,"params":null})"},
        {"insert of alarm records", inserted(EM_RECORD_ALARM_RECORD, nullptr, 0),
         R"({"method":"RecordUpdater.insert","object":9,"params":null})"},
        {"insert of GPS locations", inserted(EM_RECORD_GPS_LOCATION, places, sizeof places),
         R"({"method":"RecordUpdater.insert","object":9,"params":null})"},
        {"insert of sensor records", inserted(EM_RECORD_SENSOR_RECORD, nullptr, 0),
         R"({"method":"RecordUpdater.insert","object":9,"params":null})"},
        {"extended insert", inserted(EM_RECORD_ACCESS_QR_CODE, &qr, qrLen, "RecordUpdater.insertEx"),
         R"({"method":"RecordUpdater.insertEx","object":9,"params":{"record":{"QRCode":"","LeftTimes":0,
            "ValidDateStart":"00000000 000000","ValidDateEnd":"00000000 000000"}}})"},
        {"update of a burn case", sent<CReqRecordUpdaterUpdate>(EM_RECORD_BURN_CASE, &burn, burnLen),
         R"({"method":"RecordUpdater.update","object":9,"params":{"recno":41,"record":{"Channel":2,
            "StartTime":"2024-03-05 10:20:30","EndTime":"0000-00-00 00:00:00","TitleInfo":{"no":1,"num":41,
            "discNum":3,"name":"case","place":"","police":["first","sixth"],"suspect":["third"],"memo":"",
            "videoName":"","clonePerson":""}}}})"},
        {"update of a black-list record", sent<CReqRecordUpdaterUpdate>(EM_RECORD_TRAFFIC_BLACK_LIST, &list, listLen),
         R"({"method":"RecordUpdater.update","object":9,"params":{"recno":8,"record":{"MasterOfCar":"",
            "PlateNumber":"A12345","PlateType":"OfficialCar ","PlateColor":"Other","VehicleType":"Other",
            "VehicleColor":"Other","BeginTime":"0000-00-00 00:00:00","CancelTime":"0000-00-00 00:00:00",
            "ControlledType":"Other"}}})"},
        {"update of announcements", sent<CReqRecordUpdaterUpdate>(EM_RECORD_ANNOUNCEMENT, &notice, sizeof notice),
         R"({"method":"RecordUpdater.update","object":9,"params":null})"},
        {"remove", sent<CReqRecordUpdaterRemove>(EM_RECORD_HOLIDAY, &number, sizeof number),
         R"({"method":"RecordUpdater.remove","object":9,"params":{"recno":7}})"},
        {"clear", sent<CReqRecordUpdaterClear>(EM_RECORD_HOLIDAY, nullptr, 0),
         R"({"method":"RecordUpdater.clear","object":9,"params":null})"},
        {"import of 400 bytes", sent<CReqRcordUpdaterImport>(EM_RECORD_GPS_LOCATION, places, 400),
         R"({"method":"RecordUpdater.import","object":9,"params":{"records":[
            {"Longitude":120,"Latitude":30.5,"PlaceName":"place 0","Radius":""},
            {"Longitude":121,"Latitude":30.5,"PlaceName":"place 1","Radius":""}]}})"},
        {"import of 100 bytes", sent<CReqRcordUpdaterImport>(EM_RECORD_GPS_LOCATION, places, 100),
         R"({"method":"RecordUpdater.import","object":9,"params":null})"},
        {"import of another type", sent<CReqRcordUpdaterImport>(EM_RECORD_TRAFFIC_RED_LIST, &list, listLen),
         R"({"method":"RecordUpdater.import","object":9,"params":null})"},
        {"get of a password", sent<CReqRcordUpdaterGet>(EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd, pwdLen),
         R"({"method":"RecordUpdater.get","object":9,"params":{"recno":21}})"},
        {"get of a QR code", sent<CReqRcordUpdaterGet>(EM_RECORD_ACCESS_QR_CODE, &qr, qrLen),
         R"({"method":"RecordUpdater.get","object":9,"params":{"recno":22}})"},
        {"get of a burn case", sent<CReqRcordUpdaterGet>(EM_RECORD_BURN_CASE, &burn, burnLen),
         R"({"method":"RecordUpdater.get","object":9,"params":null})"},
        {"get of announcements", sent<CReqRcordUpdaterGet>(EM_RECORD_ANNOUNCEMENT, &notice, sizeof notice),
         R"({"method":"RecordUpdater.get","object":9,"params":null})"},
    };
    for (const auto& c : cases) EXPECT_TRUE(devsdktest::jqRequestIs(c.text, c.expected)) << c.name << ": " << c.text;
}

TEST(RecordUpdaterRequests, AbsentOrShortRecordsAreRefused)
{
    auto pwd = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    auto burn = burnCase();
    int32_t number = 7;
    const int shortPwd = sizeof pwd - 1;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"insert, no record", inserted(EM_RECORD_ACCESS_CONTROL_PASSWORD, nullptr, sizeof pwd)},
        {"insert, a byte short", inserted(EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd, shortPwd)},
        {"insert, negative length", inserted(EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd, -1)},
        {"update, a byte short", sent<CReqRecordUpdaterUpdate>(EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd, shortPwd)},
        {"get, a byte short", sent<CReqRcordUpdaterGet>(EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd, shortPwd)},
        {"get of a burn case, short", sent<CReqRcordUpdaterGet>(EM_RECORD_BURN_CASE, &burn, 100)},
        {"get, no record", sent<CReqRcordUpdaterGet>(EM_RECORD_ANNOUNCEMENT, nullptr, 0)},
        {"remove, no number", sent<CReqRecordUpdaterRemove>(EM_RECORD_HOLIDAY, nullptr, 4)},
        {"remove, half a number", sent<CReqRecordUpdaterRemove>(EM_RECORD_HOLIDAY, &number, 2)},
        {"import, no records", sent<CReqRcordUpdaterImport>(EM_RECORD_GPS_LOCATION, nullptr, 400)},
    };
    for (const auto& c : cases) EXPECT_EQ("", c.text) << c.name;
}

TEST(RecordUpdaterReplies, InsertedNumberAndTheDevicesRefusal)
{
    auto pwd = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    tagNET_CTRL_RECORDSET_INSERT_PARAM param;
    memset(&param, 0, sizeof param);
    param.dwSize = sizeof param;
    param.stuCtrlRecordSetInfo = {sizeof param.stuCtrlRecordSetInfo, EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd,
                                  sizeof pwd};
    param.stuCtrlRecordSetResult = {sizeof param.stuCtrlRecordSetResult, -1};
    CReqRcordUpdaterInsert insert;
    insert.SetRequestInfo(kUpdaterParam, param);
    EXPECT_EQ(0, reply(insert, R"({"id":1,"result":true,"params":{"recno":12}})"));
    EXPECT_EQ(12, insert.GetParam().stuCtrlRecordSetResult.nRecNo);
    EXPECT_EQ(kUnusable, reply(insert, R"({"id":1,"params":{"recno":13}})"));
    // The device's own error, translated.
    EXPECT_EQ(static_cast<int>(0x80000007),
              reply(insert, R"({"id":1,"result":false,"error":{"code":285409281},"params":{"recno":14}})"));
    EXPECT_EQ(12, insert.GetParam().stuCtrlRecordSetResult.nRecNo);
}

TEST(RecordUpdaterReplies, GetReadsIntoTheCallersRecord)
{
    auto pwd = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    pwd.nRecNo = 21;
    strcpy(pwd.szVTOPosition, "kept");
    CReqRcordUpdaterGet get;
    get.SetRequestInfo(kUpdaterParam, {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd,
                                 sizeof pwd});
    EXPECT_EQ(0, reply(get, R"({"result":true,"params":{"record":{"UserID":"u7","Doors":[1,2]}}})"));
    EXPECT_STREQ("u7", pwd.szUserID);
    EXPECT_EQ(2, pwd.nDoorNum);
    EXPECT_STREQ("kept", pwd.szVTOPosition); // read in place: absent keys keep the caller's value
    EXPECT_EQ(kUnusable, reply(get, R"({"result":true,"params":{"record":null}})"));
    EXPECT_EQ(kUnusable, reply(get, R"({"params":{"record":{"UserID":"u8"}}})"));
    EXPECT_STREQ("u7", pwd.szUserID);

    auto burn = zeroed<tagNET_BURN_CASE_INFO>();
    CReqRcordUpdaterGet burnGet;
    burnGet.SetRequestInfo(kUpdaterParam, {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_BURN_CASE, &burn, sizeof burn});
    EXPECT_EQ(0, reply(burnGet, R"({"result":true,"params":{"record":{"Channel":4,"TitleInfo":{"num":41}}}})"));
    EXPECT_EQ(4, burn.nChannel);
    EXPECT_EQ(41, burn.nNum);

    // A flow record is taken whatever its reader says; a set without a
    // record structure reads nothing.
    auto flow = zeroed<tagNET_RECORD_TRAFFIC_FLOW_STATE>();
    CReqRcordUpdaterGet flowGet;
    flowGet.SetRequestInfo(kUpdaterParam, {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_TRAFFIC_FLOW, &flow, sizeof flow});
    EXPECT_EQ(0, reply(flowGet, R"({"result":true,"params":{"record":null}})"));
    int nothing = 5;
    CReqRcordUpdaterGet noticeGet;
    noticeGet.SetRequestInfo(kUpdaterParam, {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ANNOUNCEMENT, &nothing, 4});
    EXPECT_EQ(0, reply(noticeGet, R"({"result":true,"params":{"record":{"RecNo":9}}})"));
    EXPECT_EQ(5, nothing);
}

TEST(RecordUpdaterReplies, TheFingerprintLengthGoesIntoCardsOnly)
{
    std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> card(new tagNET_RECORDSET_ACCESS_CTL_CARD());
    card->dwSize = sizeof *card;
    const int cardLen = sizeof *card;
    CReqRcordUpdaterGet get;
    get.SetRequestInfo(kUpdaterParam, {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ACCESS_CONTROL_CARD, card.get(),
                                 cardLen});
    get.SetRealRetLen(300);
    EXPECT_EQ(300, card->stuFingerPrintInfoEx.nRealPacketLen);
    CReqRcordUpdaterGet shortGet;
    shortGet.SetRequestInfo(kUpdaterParam, {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ACCESS_CONTROL_CARD, card.get(),
                                      cardLen - 1});
    shortGet.SetRealRetLen(400);
    auto pwd = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    const auto before = pwd;
    CReqRcordUpdaterGet pwdGet;
    pwdGet.SetRequestInfo(kUpdaterParam, {sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd,
                                    sizeof pwd});
    pwdGet.SetRealRetLen(500);
    EXPECT_EQ(300, card->stuFingerPrintInfoEx.nRealPacketLen);
    EXPECT_EQ(0, memcmp(&before, &pwd, sizeof pwd));
}

TEST(RecordUpdaterCopies, OlderCallersBlocks)
{
    auto pwd = zeroed<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    // A caller whose parameter block ends before the length: the length
    // reads 0, so the record is refused rather than read past its end.
    tagNET_CTRL_RECORDSET_PARAM older{offsetof(tagNET_CTRL_RECORDSET_PARAM, nBufLen), EM_RECORD_ACCESS_CONTROL_PASSWORD,
                                      &pwd, sizeof pwd};
    CReqRecordUpdaterUpdate update;
    update.SetRequestInfo(kUpdaterParam, older);
    EXPECT_EQ("", textOf(update));

    // An insert block that holds the info but not the result block.
    tagNET_CTRL_RECORDSET_INSERT_PARAM param;
    memset(&param, 0xEE, sizeof param);
    param.dwSize = offsetof(tagNET_CTRL_RECORDSET_INSERT_PARAM, stuCtrlRecordSetResult);
    param.stuCtrlRecordSetInfo = {sizeof param.stuCtrlRecordSetInfo, EM_RECORD_ACCESS_CONTROL_PASSWORD, &pwd,
                                  sizeof pwd};
    tagNET_CTRL_RECORDSET_INSERT_PARAM full;
    memset(&full, 0, sizeof full);
    full.dwSize = sizeof full;
    ASSERT_TRUE(InterfaceParamConvert(&param, &full));
    EXPECT_EQ(&pwd, full.stuCtrlRecordSetInfo.pBuf);
    EXPECT_EQ(0u, full.stuCtrlRecordSetResult.dwSize);
    EXPECT_EQ(0, full.stuCtrlRecordSetResult.nRecNo);
    param.dwSize = 0;
    EXPECT_FALSE(InterfaceParamConvert(&param, &full));
}

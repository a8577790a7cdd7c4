// Access-control card and password records: readers, writers, round trips,
// the finder's copy that leaves the biometric members behind, and a page
// of secrets that leaves no trace in the SDK log.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "RecordTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using Value = DuzADE::Json::Value;
using recordtest::parsed;

template <class T>
std::unique_ptr<T> zeroedOnHeap()
{
    std::unique_ptr<T> record(new T);
    memset(record.get(), 0, sizeof(T));
    record->dwSize = sizeof(T);
    return record;
}

std::string numbers(int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + std::to_string(i + 1);
    return list + "]";
}

} // namespace

TEST(AccessCardRecord, ReaderLists)
{
    auto card = zeroedOnHeap<tagNET_RECORDSET_ACCESS_CTL_CARD>();
    card->bHandicap = 1;
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessControlCardInfo(
        parsed(R"({"RecNo":3,"CreateTime":-1,"Doors":)" + numbers(40) +
               R"(,"TimeSections":[1,3,5],"FaceData":["f1","f2"],"RepeatEnterRoute":)" + numbers(14) +
               R"(,"FingerprintPacket":{"Count":2,"Length":500},"CardNo":"123456789012345678901234567890123456"})"),
        *card));
    EXPECT_EQ(3, card->nRecNo);
    EXPECT_EQ(1970u, card->stuCreateTime.dwYear); // a negative count reads as 0 seconds
    EXPECT_EQ(1u, card->stuCreateTime.dwDay);
    EXPECT_EQ(32, card->nDoorNum);
    EXPECT_EQ(32, card->sznDoors[31]);
    EXPECT_EQ(40, card->nNewDoorNum);
    EXPECT_EQ(40, card->nNewDoors[39]);
    EXPECT_EQ(3, card->nTimeSectionNum);
    EXPECT_EQ(5, card->sznTimeSectionNo[2]);
    EXPECT_EQ(3, card->nNewTimeSectionNum);
    EXPECT_EQ(5, card->nNewTimeSectionNo[2]);
    EXPECT_EQ(2, card->nFaceDataNum);
    EXPECT_STREQ("f2", card->szFaceData[1]);
    EXPECT_EQ(12, card->nRepeatEnterRouteNum);
    EXPECT_EQ(0, card->bHandicap); // absent reads false
    EXPECT_EQ(0, card->stuFingerPrintInfoEx.nCount); // the extension is off
    EXPECT_EQ(31u, strlen(card->szCardNo));

    card->bEnableExtended = 1;
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessControlCardInfo(
        parsed(R"({"FingerprintPacket":{"Count":2,"Length":500}})"), *card));
    EXPECT_EQ(2, card->stuFingerPrintInfoEx.nCount);
    EXPECT_EQ(500, card->stuFingerPrintInfoEx.nLength);
    EXPECT_FALSE(CReqFindNextDBRecord::ParseAccessControlCardInfo(Value(), *card));
}

TEST(AccessCardRecord, WriterAndRoundTrip)
{
    auto card = zeroedOnHeap<tagNET_RECORDSET_ACCESS_CTL_CARD>();
    Value empty;
    CReqRecordUpdaterPacket::PacketNetRecordsetAccessCtlCard(empty, *card);
    EXPECT_TRUE(empty.isMember("Doors") && empty["Doors"].isNull());
    EXPECT_FALSE(empty.isMember("RecNo") || empty.isMember("FaceData") || empty.isMember("FingerprintPacket"));

    card->stuCreateTime = {2024, 3, 5, 10, 20, 30};
    strcpy(card->szCardNo, "C-1");
    strcpy(card->szUserID, "u1");
    strcpy(card->szPsw, "secret");
    card->emStatus = 2;
    card->emType = 1;
    card->nDoorNum = 2;
    card->sznDoors[0] = 4;
    card->sznDoors[1] = 6;
    card->nNewDoorNum = 2;
    card->nNewDoors[0] = 4;
    card->nNewDoors[1] = 6;
    card->nTimeSectionNum = card->nNewTimeSectionNum = 1;
    card->sznTimeSectionNo[0] = card->nNewTimeSectionNo[0] = 255;
    card->nUserTime = 9;
    card->stuValidStartTime = {2024, 1, 1, 0, 0, 0};
    card->stuValidEndTime = {2030, 1, 1, 0, 0, 0};
    card->bIsValid = card->bFirstEnter = card->bHandicap = 1;
    strcpy(card->szCardName, "name");
    strcpy(card->szVTOPosition, "01018001");
    card->nFaceDataNum = 1;
    strcpy(card->szFaceData[0], "face");
    strcpy(card->szDynamicCheckCode, "dyn");
    card->nRepeatEnterRouteNum = 2;
    card->arRepeatEnterRoute[0] = 1;
    card->arRepeatEnterRoute[1] = 2;
    card->nRepeatEnterRouteTimeout = 30;
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordsetAccessCtlCard(out, *card);
    EXPECT_EQ(GetUTCTimebyNetTimeNew(card->stuCreateTime), out["CreateTime"].asInt64());
    auto back = zeroedOnHeap<tagNET_RECORDSET_ACCESS_CTL_CARD>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessControlCardInfo(out, *back));
    // The seconds count is written local and read UTC: compare it apart.
    back->stuCreateTime = card->stuCreateTime;
    EXPECT_EQ(0, memcmp(card.get(), back.get(), sizeof *card));

    // The lists of 128 replace the lists of 32 when asked.
    card->bUseNewDoorLists = 1;
    card->nNewDoorNum = 200;
    Value wide;
    CReqRecordUpdaterPacket::PacketNetRecordsetAccessCtlCard(wide, *card);
    EXPECT_EQ(128u, wide["Doors"].size());
}

TEST(AccessPasswordRecord, RoundTrip)
{
    auto pwd = zeroedOnHeap<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    strcpy(pwd->szUserID, "u2");
    strcpy(pwd->szDoorOpenPwd, "123456");
    strcpy(pwd->szAlarmPwd, "654321");
    pwd->nDoorNum = 1;
    pwd->sznDoors[0] = 3;
    strcpy(pwd->szVTOPosition, "pos");
    pwd->nTimeSectionNum = 40; // more than the array holds
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordsetAccessCtlPwd(out, *pwd);
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(out),
                                        R"({"CreateTime":0,"UserID":"u2","OpenDoorPassword":"123456",
        "AlarmPassword":"654321","Doors":[3],"VTOPosition":"pos","TimeSections":[)" +
                                            std::string("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}")))
        << DuzADE::Json::WriteFastText(out);
    pwd->nTimeSectionNum = 32;
    auto back = zeroedOnHeap<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseAccessControlPwdInfo(out, *back));
    back->stuCreateTime = pwd->stuCreateTime;
    EXPECT_EQ(0, memcmp(pwd.get(), back.get(), sizeof *pwd));
}

TEST(AccessCardRecord, AFoundCardCarriesNoBiometricsAndNoSecretIsLogged)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    afk_device_s* login = mgrtest::loginOverFake(g_Manager, fake);
    recordtest::SdkLogFile log;
    device.offer({"RecordFinder.doFind"});
    device.answerJson("RecordFinder.doFind",
                      R"({"result":true,"params":{"found":2,"records":[
        {"CardNo":"CARD-SECRET-1","Password":"PWD-SECRET-1","Doors":)" + numbers(40) +
                          R"(,"FaceData":["FACE-SECRET"],"FingerprintPacket":{"Count":1,"Length":8}},
        {"UserID":"u","Password":"PWD-SECRET-2","Handicap":true}]}})");
    device.start();
    CReqFindNextDBRecord next;
    next.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(login), 5, 43), 2, EM_RECORD_ACCESS_CONTROL_CARD);
    ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &next, 5000, nullptr, 0, nullptr, 0));
    std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD[]> entries(new tagNET_RECORDSET_ACCESS_CTL_CARD[2]);
    for (int i = 0; i < 2; ++i) {
        memset(&entries[i], 0xAB, sizeof entries[i]);
        entries[i].dwSize = sizeof entries[i];
    }
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{sizeof out, entries.get(), 2, 0};
    next.GetRecordList(out);
    ASSERT_EQ(2, out.nRetRecordNum);
    EXPECT_STREQ("CARD-SECRET-1", entries[0].szCardNo);
    EXPECT_STREQ("PWD-SECRET-1", entries[0].szPsw);
    EXPECT_EQ(32, entries[0].nDoorNum);
    EXPECT_EQ(1, entries[1].bHandicap);
    // What the finder leaves behind stays as the caller had it.
    EXPECT_EQ(static_cast<int>(0xABABABAB), entries[0].nFaceDataNum);
    EXPECT_EQ(static_cast<char>(0xAB), entries[0].szFaceData[0][0]);
    EXPECT_EQ(static_cast<int>(0xABABABAB), entries[0].nNewDoorNum);
    EXPECT_EQ(static_cast<int>(0xABABABAB), entries[0].stuFingerPrintInfoEx.nCount);
    const std::string logged = log.closed();
    g_Manager.Uninit();
    for (const char* secret : {"CARD-SECRET", "PWD-SECRET", "FACE-SECRET"})
        EXPECT_EQ(std::string::npos, logged.find(secret)) << secret;
}

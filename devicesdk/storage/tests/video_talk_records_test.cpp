// Intercom records: contacts, call logs and registration states read,
// written and read back, with the device's spellings and numberings kept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "RecordTestSupport.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using namespace recordtest;
using Value = DuzADE::Json::Value;

} // namespace

TEST(VideoTalkContact, NickNameWinsAndRoundTrip)
{
    auto contact = zeroed<tagNET_RECORD_VIDEO_TALK_CONTACT>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseVideoTalkContactInfo(
        parsed(R"({"Nickname":"a","NickName":"b","Type":"vth","RegisterType":"local","VTSlaveBindMode":1})"),
        contact));
    EXPECT_STREQ("b", contact.szNickname);
    EXPECT_EQ(0, contact.emType); // compared exactly
    EXPECT_EQ(2, contact.emRegisterType);
    EXPECT_EQ(2, contact.emVTSlaveBindMode);
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordVideoTalkContact(out, contact);
    EXPECT_EQ("b", out["Nickname"].asString());
    EXPECT_FALSE(out.isMember("NickName") || out.isMember("RecNo"));
    EXPECT_EQ(1, out["VTSlaveBindMode"].asInt());
    EXPECT_EQ("Unknown", out["Type"].asString());

    strcpy(contact.szFirstName, "First");
    strcpy(contact.szVTShortNumber, "101");
    strcpy(contact.szVTHPassword, "hidden");
    contact.emType = 2;
    contact.nVTSlaveId = 4;
    contact.nVTSlavePort = 5060;
    contact.stuCreateTime = {2024, 3, 5, 0, 0, 0};
    Value again;
    CReqRecordUpdaterPacket::PacketNetRecordVideoTalkContact(again, contact);
    auto back = zeroed<tagNET_RECORD_VIDEO_TALK_CONTACT>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseVideoTalkContactInfo(again, back));
    back.stuCreateTime = contact.stuCreateTime; // written local, read UTC
    EXPECT_EQ(0, memcmp(&contact, &back, sizeof contact));

    contact.emType = -4; // outside the table: row 0, never an index
    Value outside;
    CReqRecordUpdaterPacket::PacketNetRecordVideoTalkContact(outside, contact);
    EXPECT_EQ("Unknown", outside["Type"].asString());
}

TEST(VideoTalkLog, CaseInsensitiveTextsAndRoundTrip)
{
    auto log = zeroed<tagNET_RECORD_VIDEO_TALK_LOG>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseVideoTalkLogInfo(
        parsed(R"({"CallType":"incoming","EndState":"RECEIVED","PeerType":"vts","TalkTime":30,"CreateTime":0})"), log));
    EXPECT_EQ(1, log.emCallType);
    EXPECT_EQ(2, log.emEndState);
    EXPECT_EQ(3, log.emPeerType);
    EXPECT_EQ(1970u, log.stuCreateTime.dwYear);
    strcpy(log.szPeerNumber, "9901");
    strcpy(log.szPicturePath, "/pic/1.jpg");
    log.stuCreateTime = {2024, 3, 5, 1, 2, 3};
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordVideoTalkLog(out, log);
    EXPECT_EQ("Incoming", out["CallType"].asString());
    auto back = zeroed<tagNET_RECORD_VIDEO_TALK_LOG>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseVideoTalkLogInfo(out, back));
    back.stuCreateTime = log.stuCreateTime;
    EXPECT_EQ(0, memcmp(&log, &back, sizeof log));
}

TEST(RegisterUserState, NumbersInTextsOutAndRoundTrip)
{
    auto state = zeroed<tagNET_RECORD_REGISTER_USER_STATE>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseRegisterUserStateInfo(
        parsed(R"({"VideoTalkState":2,"OnlineTime":0,"OfflineTime":"2024-03-05 10:00:00","Online":true,
                   "DevType":"digitvto","SupportLock":0})"),
        state));
    EXPECT_EQ(3, state.emVideoTalkState); // ringing
    EXPECT_EQ(1970u, state.stuOnlineTime.dwYear);
    EXPECT_EQ(10u, state.stuOfflineTime.dwHour);
    EXPECT_EQ(1, state.bOnline);
    EXPECT_EQ(3, state.emDevType);
    EXPECT_EQ(2, state.emSupportLock);
    EXPECT_EQ(3, state.emMonitorState); // absent: unknown
    Value out;
    CReqRecordUpdaterPacket::PacketNetRecordRegisterUserState(out, state);
    EXPECT_EQ("Ringing", out["VideoTalkState"].asString());
    EXPECT_EQ(0, out["SupportLock"].asInt());
    EXPECT_FALSE(out.isMember("MonitorState"));

    auto six = zeroed<tagNET_RECORD_REGISTER_USER_STATE>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseRegisterUserStateInfo(parsed(R"({"VideoTalkState":6})"), six));
    EXPECT_EQ(0, six.emVideoTalkState);
    six.emVideoTalkState = 7;
    six.emDevType = 5;
    Value none;
    CReqRecordUpdaterPacket::PacketNetRecordRegisterUserState(none, six);
    EXPECT_FALSE(none.isMember("VideoTalkState") || none.isMember("DevType") || none.isMember("SupportLock"));

    // Round trip of what both directions carry (the talk state is read
    // from a number and written as a text, so it is left at 0 here).
    state.emVideoTalkState = 0;
    state.emMonitorState = 3;
    strcpy(state.szUserID, "9901#0");
    strcpy(state.szAddress, "10.0.0.9");
    state.nPort = 5060;
    state.stuOnlineTime = {2024, 3, 5, 9, 0, 0};
    Value again;
    CReqRecordUpdaterPacket::PacketNetRecordRegisterUserState(again, state);
    again.removeMember("VideoTalkState");
    auto back = zeroed<tagNET_RECORD_REGISTER_USER_STATE>();
    ASSERT_TRUE(CReqFindNextDBRecord::ParseRegisterUserStateInfo(again, back));
    back.stuCreateTime = state.stuCreateTime;
    EXPECT_EQ(0, memcmp(&state, &back, sizeof state));
}

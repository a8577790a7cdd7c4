// The storage service, snapshot and video-talk phone requests: texts by jq,
// the file-state and call-state pushes, the iSCSI target lists, and the
// video-talk configuration pairs read back from what they wrote.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/SnapshotRequests.h"
#include "status/StorageServiceRequests.h"
#include "status/VideoTalkPhoneRequests.h"

using devsdktest::jqRequestIs;

namespace {

const tagReqPublicParam kServiceParam{66, 8 * 256 + 43, 17};

std::vector<std::pair<std::string, std::string>> g_files;

void onFile(long login, long attach, tagNET_CB_ADDFILE_STATE* state, int length, long user)
{
    EXPECT_EQ(3, login);
    EXPECT_EQ(4, attach);
    EXPECT_EQ(24, length);
    EXPECT_EQ(5, user);
    g_files.emplace_back(state->pszFileName ? state->pszFileName : "", state->pszState ? state->pszState : "");
}

} // namespace

TEST(StorageService, InstanceAttachPushesAndRelease)
{
    CReqStorageMgrInstance instance;
    instance.SetRequestInfo({66, 8 * 256 + 42, 0});
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(instance), R"(. == {"method":"storage.factory.instance","session":66,"id":2090})"))
        << "no object and no params";
    EXPECT_EQ(0, devsdktest::replyTo(instance, R"({"result":17})"));
    EXPECT_EQ(17u, instance.GetObjectId());

    CReqStorageMgrAttachFileState attach;
    attach.SetRequestInfo({66, 9 * 256 + 43, instance.GetObjectId()}, tagNET_IN_ADDFILE_STATE{24, onFile, 5}, 3, 4);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(attach),
                            R"({"method":"storage.attachAddFileInfoState","object":17,"params":null})"));
    EXPECT_EQ(0, devsdktest::replyTo(attach, R"({"result":true})"));
    EXPECT_EQ(1, attach.GetRespondTpye());
    g_files.clear();
    EXPECT_EQ(0, devsdktest::replyTo(attach, R"({"method":"client.notifyAddFileInfoState","params":{"files":[
        {"fileName":"/a.dav","state":"Adding"},{"fileName":"/b.dav"}]}})"));
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"/a.dav", "Adding"}, {"/b.dav", "Adding"}}), g_files)
        << "a missing state keeps the previous file's";
    EXPECT_EQ(2, attach.GetRespondTpye());
    g_files.clear();
    struct Case {
        const char* text;
        unsigned int result;
    };
    for (const Case& c : {Case{R"({"method":"client.notifyAddFileInfoState","params":{"files":[]}})", 0},
                          Case{R"({"method":"client.notifyOther","params":{"files":[{"fileName":"x"}]}})", 0x80000015},
                          Case{R"({"method":"client.notifyAddFileInfoState","params":{}})", 0x80000015},
                          Case{R"({"params":{}})", 0x80000015}, Case{R"({"result":false})", 0x80000015},
                          Case{"garbage", 0x80000015}}) {
        EXPECT_EQ(c.result, static_cast<unsigned int>(devsdktest::replyTo(attach, c.text))) << c.text;
        EXPECT_EQ(c.result, static_cast<unsigned int>(attach.GetLastErr())) << c.text;
    }
    EXPECT_TRUE(g_files.empty());

    CReqStorageMgrDetachFileState detach;
    detach.SetRequestInfo(kServiceParam);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(detach),
                            R"({"method":"storage.detachAddFileInfoState","object":17,"params":null})"));
    EXPECT_NE(0, devsdktest::replyTo(detach, R"({"params":{}})")) << "no result before any reply";
    EXPECT_EQ(0, devsdktest::replyTo(detach, R"({"result":true})"));
    EXPECT_EQ(0, devsdktest::replyTo(detach, R"({"params":{}})")) << "no result once the reply came";
    CReqStorageMgrDestroy destroy;
    EXPECT_NE(0, devsdktest::replyTo(destroy, R"({"result":false,"error":{"code":1}})"));
}

TEST(StorageService, IscsiTargets)
{
    CReqStorageGetISCSITargets targets;
    targets.SetRequestInfo(kServiceParam, "10.0.0.9", 3260, nullptr, "s3cret");
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(targets), R"({"method":"storage.getiSCSITargets","object":17,
        "params":{"Address":"10.0.0.9","Port":3260,"UserName":"","Password":"s3cret"}})"));
    targets.SetRequestInfo(kServiceParam, "", 3260, nullptr, nullptr);
    EXPECT_EQ("", devsdktest::requestText(targets)) << "no address, no text";

    EXPECT_EQ(0, devsdktest::replyTo(targets, R"({"result":true,"params":{"targets":[{"Name":"iqn.a","Address":"10.0.0.9",
        "Port":3260,"UserName":"u","Status":"Connected"}]}})"));
    ASSERT_EQ(1u, targets.GetTargets().size());
    EXPECT_EQ(3260, targets.GetTargets().front().nPort);
    EXPECT_STREQ("", targets.GetTargets().front().szUser);
    EXPECT_EQ(0, targets.GetTargets().front().nStatus);

    CReqStorageGetISCSITargetsAll all;
    all.SetRequestInfo(kServiceParam);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(all), R"({"method":"storage.getiSCSITargetsAll","object":17,"params":null})"));
    EXPECT_EQ(0, devsdktest::replyTo(all, R"({"result":true,"params":{"targets":[{"Name":"a","Status":"Authentication Failed"},
        {"Name":"b","Status":"connected","UserName":"admin","Port":3261}]}})"));
    ASSERT_EQ(2u, all.GetTargets().size());
    EXPECT_EQ(4, all.GetTargets().front().nStatus);
    EXPECT_EQ(0, all.GetTargets().back().nStatus);
    EXPECT_STREQ("admin", all.GetTargets().back().szUser);
    EXPECT_EQ(0, devsdktest::replyTo(all, R"({"result":true,"params":{}})"));
    EXPECT_TRUE(all.GetTargets().empty());
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(all, "["));
}

TEST(Snapshot, ConfirmAndAcknowledgeTexts)
{
    tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD confirm{};
    confirm.dwSize = sizeof confirm;
    confirm.bResult = 5;
    CReqSnapManagerConfirmUpload request;
    request.SetRequestInfo(kServiceParam, &confirm);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(request), R"({"method":"snapManager.confirmUpload","object":17,
        "params":{"result":true,"filePath":""}})"));
    request.SetRequestInfo(kServiceParam, nullptr);
    EXPECT_EQ("", devsdktest::requestText(request));

    QX_ACK_PICID picture{{12, 7}, "client-1", "192.168.1.20"};
    const unsigned int unused = 99, result = 1;
    CReqSnapManagerAckUpload ack;
    ack.SetRequestInfo({66, 9, 0}, unused, picture, result);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(ack), R"({"method":"snapManager.ackUpload","params":{"result":true,
        "PicID":[12,7],"ClientID":"client-1","ClientIP":"192.168.1.20"}})"));
}

TEST(VideoTalkPhone, TextsAndTheCallStatePush)
{
    struct Sub {
        int value;
        const char* expected;
    };
    for (const Sub& s : {Sub{1, R"({"method":"VideoTalkPhone.factory.instance","subClassID":"GSM","params":null})"},
                         Sub{3, R"({"method":"VideoTalkPhone.factory.instance","subClassID":null,"params":null})"}}) {
        CReqVTPInstance instance;
        instance.SetSubClassID(s.value);
        instance.SetRequestInfo({66, 9, 0});
        EXPECT_TRUE(jqRequestIs(devsdktest::requestText(instance), s.expected)) << s.value;
    }
    tagNET_CTRL_VTP_DIVERTACK divert{sizeof divert, 0, "call-9", 2};
    CReqVTPDivertAck ack;
    ack.SetRequestInfo(kServiceParam, divert);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(ack), R"({"method":"VideoTalkPhone.divertAck","object":17,
        "params":{"CallID":"call-9","Ack":"OK"}})"));
    CReqVTPCallStateAttach attach;
    attach.SetRequestInfo(kServiceParam);
    attach.SetTargetID("cascade-2");
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(attach), R"({"method":"VideoTalkPhone.attachCallState","object":17,
        "target":"cascade-2","params":{"proc":66}})"));

    tagNET_GET_VTP_CALLSTATE query{};
    query.dwSize = sizeof query;
    strcpy(query.szCallID, "call-1");
    CReqVTPCallState state;
    state.SetRequestInfo(kServiceParam, query);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(state), R"({"method":"VideoTalkPhone.getCallState","object":17,
        "params":{"callID":"call-1"}})"));
    EXPECT_EQ(0, devsdktest::replyTo(state, R"({"result":true,"params":{"callState":"connecting2"}})"));
    EXPECT_EQ(6, state.GetCallState().emCallState);

    struct Push {
        const char* text;
        unsigned int result;
        int callState;
    };
    for (const Push& p : {Push{R"({"method":"client.notifyCallState","params":{"state":{"Number":"8001",
                                "CallID":"c1","State":"RINGING"}}})", 0, 4},
                          Push{R"({"method":"client.notifyCallState","params":{"state":{"State":"Dialing"}}})", 0, 0},
                          Push{R"({"method":"client.notifyAlarm","params":{"state":{"State":"Idle"}}})", 0x80000015, 0},
                          Push{R"({"method":"client.notifyCallState","params":{}})", 0x80000015, 0}}) {
        CReqVTPCallStateNotify notify;
        EXPECT_EQ(p.result, static_cast<unsigned int>(devsdktest::replyTo(notify, p.text))) << p.text;
        EXPECT_EQ(p.callState, notify.GetState().emCallState) << p.text;
    }
}

TEST(VideoTalkPhone, ConfigurationPairsReadBackWhatTheyWrote)
{
    tagCFG_TSPOINT_INFO points{};
    for (int i = 0; i < 3; ++i) points.stuDisplay[i] = {static_cast<uint32_t>(10 * i), 4000000000u};
    for (int i = 0; i < 3; ++i) points.stuScreen[i] = {static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1)};
    DuzADE::Json::Value table;
    ASSERT_TRUE(serialize(points, table));
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(table),
                                    R"(.Display == [0,4000000000,10,4000000000,20,4000000000] and (.Screen | length) == 6)"));
    tagCFG_TSPOINT_INFO read{};
    ASSERT_TRUE(deserialize(table, read));
    EXPECT_EQ(0, memcmp(&points, &read, sizeof points));
    for (const char* shape : {R"({"Display":[1,2,3,4,5]})", R"({"Display":[1,2,3,4,5,6,7]})"}) {
        tagCFG_TSPOINT_INFO kept = points;
        deserialize(devsdktest::parsedJson(shape), kept);
        EXPECT_EQ(0, memcmp(&points, &kept, sizeof points)) << shape;
    }

    tagCFG_VTH_NUMBER_INFO number{};
    strcpy(number.szShortNumber, "101");
    strcpy(number.szMainNumber, "9901");
    strcpy(number.szMainDeviceIP, "10.1.1.1");
    number.emVthType = 2;
    number.emVthAppType = 1;
    number.nLockState = 3;
    strcpy(number.szUsername, "admin");
    strcpy(number.szPassword, "pw");
    DuzADE::Json::Value vth;
    ASSERT_TRUE(serialize(number, vth));
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(vth), R"(.Type == "Sub" and .AppType == "Common" and
        .LockState == 3 and .ShortNumber == "101" and .MiddleNumber == "")"));
    tagCFG_VTH_NUMBER_INFO back{};
    ASSERT_TRUE(deserialize(vth, back));
    EXPECT_EQ(0, memcmp(&number, &back, sizeof number));
    number.emVthType = 3;
    serialize(number, vth);
    EXPECT_EQ("", vth["Type"].asString());
}

// Doors, cards, fingerprints and attendance users: request texts as jq reads
// them, readers over replies written by python3, and exchanges with the
// scripted device in which fingerprints and photos travel as binary parts.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "PeripheralTestSupport.h"
#include "manager/Manager.h"
#include "peripheral/AccessControlRequests.h"
#include "peripheral/AttendanceRequests.h"
#include "peripheral/PeripheralCall.h"
#include "peripheral/PeripheralObjects.h"
#include "rpc/ReqPublicParam.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqRequestIs;
using devsdktest::ScriptedDevice;
using namespace peripheraltest;

namespace {

using sdktest::kWait;

std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> newCard()
{
    std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> card(new tagNET_RECORDSET_ACCESS_CTL_CARD());
    card->dwSize = sizeof *card;
    return card;
}

struct Device {
    Device() : scripted(fake)
    {
        login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    }
    ~Device() { g_Manager.Uninit(); }
    std::vector<std::string> methods() const
    {
        std::vector<std::string> out;
        for (const std::string& text : scripted.jsonRequests()) {
            DuzADE::Json::Value value;
            if (DuzADE::Json::ReadText(text.data(), text.size(), value)) out.push_back(value["method"].asString());
        }
        return out;
    }
    devsdktest::FakeDevice fake;
    ScriptedDevice scripted;
    long login = 0;
};

} // namespace

TEST(AccessControlRequests, TextsFollowTheParamsLists)
{
    CReqAccessControlInstance instance(2);
    tagNET_CTRL_ACCESS_OPEN open{sizeof open, 2, "cam-1", "u7"};
    CReqAccessControlOpenDoor openDoor;
    openDoor.SetRequestInfo(publicParam(5), open);
    CReqCaptureFingerPrint capture;
    tagNET_CTRL_CAPTURE_FINGER_PRINT reader{sizeof reader, 1, "R-1"};
    capture.SetRequestInfo(publicParam(5), reader);
    CReqFingerPrintInsert insert;
    insert.SetRequestInfo(publicParam(), tagNET_IN_FINGERPRINT_INSERT{"thumb", "u7", "C-9", 512, 2});
    CReqFingerPrintRemoveByCardNo byCard;
    byCard.SetRequestInfo(publicParam(), tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO{"C-9"});
    CReqFingerPrintRemoveByRecNo byRec;
    byRec.SetRequestInfo(publicParam(), tagNET_IN_FINGERPRINT_REMOVE_BYRECNO{12});
    CReqClearRepeatEnter clear;
    static tagNET_IN_CLEAR_REPEAT_ENTER clearIn{"C-9", {}};
    clear.SetRequestInfo(publicParam(), clearIn);
    tagNET_IN_ATTENDANCE_ADDUSER user{};
    user.dwSize = sizeof user;
    strcpy(user.stuUserInfo.szUserID, "u1");
    strcpy(user.stuUserInfo.szUserName, "Ann");
    strcpy(user.stuUserInfo.szCardNo, "c1");
    user.stuUserInfo.emAuthority = 2;
    strcpy(user.stuUserInfo.szPassword, "pw");
    user.stuUserInfo.nPhotoLength = 3;
    CReqAttendanceAddUser addUser;
    addUser.SetRequestInfo(publicParam(), user);
    CReqAttendanceDelUser delUser;
    delUser.SetRequestInfo(publicParam(), tagNET_IN_ATTENDANCE_DELUSER{40, "u1"});
    CReqAccessControlCloseDoor close;
    close.SetRequestInfo(publicParam(5));

    struct Case {
        IPDU* request;
        std::string expected;
    } cases[] = {
        {&instance, R"({"method":"accessControl.factory.instance","params":{"Channel":2}})"},
        {&openDoor, R"({"method":"accessControl.openDoor","object":5,"target":"cam-1","params":{"DoorIndex":2,"UserID":"u7"}})"},
        {&close, R"({"method":"accessControl.closeDoor","object":5,"params":null})"},
        {&capture, R"({"method":"accessControl.captureFingerprint","object":5,"params":{"info":{"ReaderID":"R-1"}}})"},
        {&insert, R"({"method":"FingerPrintManager.insertMulti","params":{"info":{"FingerPrintName":"thumb","UserID":"u7",
            "CardNo":"C-9","FingerPrintPacket":{"Length":512,"Count":2}}}})"},
        {&byCard, R"({"method":"FingerPrintManager.removeByCardNo","params":{"cardNo":"C-9"}})"},
        {&byRec, R"({"method":"FingerPrintManager.removeByCardRecno","params":{"recno":12}})"},
        {&clear, R"({"method":"accessControlManager.clearRepeatEnter","params":{"CardNo":"C-9"}})"},
        {&addUser, R"({"method":"Attendance.addUser","params":{"userInfo":{"UserID":"u1","UserName":"Ann","CardNo":"c1",
            "Authority":2,"Password":"pw","PhotoLength":3}}})"},
        {&delUser, R"({"method":"Attendance.delUser","params":{"UserID":"u1"}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(jqRequestIs(textOf(*c.request), c.expected)) << textOf(*c.request);
}

TEST(AccessControlRequests, CardsSendTheListsTheirFlagsChoose)
{
    auto extended = newCard(), plain = newCard();
    strcpy(extended->szCardNo, "E1");
    extended->bUseNewDoorLists = 1;
    extended->nNewDoorNum = 100;
    extended->nDoorNum = 3;
    extended->nFaceDataNum = -1;
    extended->bEnableExtended = 1;
    extended->stuFingerPrintInfoEx.nLength = 4;
    extended->stuFingerPrintInfoEx.nCount = 2;
    plain->nDoorNum = 40;
    plain->nTimeSectionNum = 0;
    plain->stuValidStartTime = NET_TIME{2026, 3, 4, 5, 6, 7};
    tagNET_RECORDSET_ACCESS_CTL_CARD cards[2];
    cards[0] = *extended;
    cards[1] = *plain;
    CReqAccessCardManager insert;
    insert.SetRequestInfo(publicParam(), tagNET_IN_INSERTCARDS{2, 8, cards});
    const std::string text = textOf(insert);
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.length == 8 and (.params.record | length) == 2"));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.record[0].Doors | length == 100")) << text.substr(0, 300);
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.record[0].FaceData | length == 20"));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.record[0].FingerprintPacket == {\"Count\":2,\"Length\":4}"));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.record[1].Doors | length == 32"));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.record[1] | has(\"TimeSections\") | not"));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.record[1].ValidDateStart == \"2026-03-04 05:06:07\""));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.record[1] | has(\"FaceData\") | not"));
}

// Fingerprint totals are summed in 64 bits: lengths that overflow 32 bits,
// negative ones and missing bytes are refused rather than wrapped.
TEST(AccessControlRequests, FingerprintTotalsRefuseOverflow)
{
    unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto a = newCard(), b = newCard();
    a->bEnableExtended = 1;
    a->stuFingerPrintInfoEx = {};
    a->stuFingerPrintInfoEx.nLength = 2;
    a->stuFingerPrintInfoEx.nCount = 2;
    a->stuFingerPrintInfoEx.pPacketData = reinterpret_cast<char*>(bytes);
    b->stuFingerPrintInfoEx.nLength = 100; // not extended: contributes nothing
    tagNET_RECORDSET_ACCESS_CTL_CARD cards[2] = {*a, *b};
    std::vector<unsigned char> out;
    ASSERT_TRUE(CReqAccessCardManager::CollectFingerprints(tagNET_IN_INSERTCARDS{2, 0, cards}, out));
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3, 4}), out);

    struct Case {
        int length, count;
        bool data, ok;
    } cases[] = {{INT_MAX, INT_MAX, true, false}, {-1, 2, true, false}, {2, 1, false, false}, {0, 5, false, true}};
    for (const Case& c : cases) {
        cards[0].stuFingerPrintInfoEx.nLength = c.length;
        cards[0].stuFingerPrintInfoEx.nCount = c.count;
        cards[0].stuFingerPrintInfoEx.pPacketData = c.data ? reinterpret_cast<char*>(bytes) : nullptr;
        EXPECT_EQ(c.ok, CReqAccessCardManager::CollectFingerprints(tagNET_IN_INSERTCARDS{1, 0, cards}, out))
            << c.length << " x " << c.count;
    }
}

TEST(AccessControlRequests, ReadersFollowTheirRules)
{
    struct Status {
        std::string reply;
        int state;
    } statuses[] = {{"{'result': True, 'params': {'Info': {'status': 'cLoSe'}}}", 2},
                    {"{'result': True, 'params': {'Info': {'status': 'Ajar'}}}", 0},
                    {"{'result': True, 'params': {}}", 0}};
    for (const Status& s : statuses) {
        CReqAccessControlGetDoorStatus status;
        EXPECT_EQ(0, readPython(status, s.reply));
        EXPECT_EQ(s.state, status.GetResult()->emStateType) << s.reply;
    }
    CReqAccessControlCloseDoor close;
    EXPECT_EQ(kUnusable, readPython(close, "{'params': None}"));

    CReqFingerPrintGetCaps caps, isolate;
    EXPECT_EQ(0, readPython(caps, "{'result': True, 'params': {'caps': {}}}"));
    EXPECT_EQ(0, *caps.GetResult());
    EXPECT_EQ(0, readPython(isolate, "{'result': True, 'params': {'caps': {'FingerPrintIsolate': True}}}"));
    EXPECT_EQ(1, *isolate.GetResult());

    int recnos[3] = {-1, -1, -1};
    CReqAccessCardManager insert;
    insert.SetResponseInfo(tagNET_OUT_INSERTCARDS{3, recnos});
    EXPECT_EQ(0, readPython(insert, "{'result': True, 'params': {'recno': [11, 12]}}"));
    EXPECT_EQ(12, recnos[1]);
    EXPECT_EQ(0, recnos[2]);

    CReqAttendanceGetUser emptyParams, user;
    EXPECT_EQ(kUnusable, readPython(emptyParams, "{'result': True, 'params': {}}"));
    EXPECT_EQ(0, readPython(user, "{'result': True, 'params': {'userInfo': {'UserName': '" + std::string(40, 'n') +
                                      "', 'Authority': 3, 'PhotoLength': 9}}}"));
    EXPECT_EQ(35u, strlen(user.GetOutput().stuUserInfo.szUserName));
    EXPECT_STREQ("", user.GetOutput().stuUserInfo.szPassword);
    EXPECT_EQ(9, user.GetOutput().stuUserInfo.nPhotoLength);
}

TEST(AccessControlRequests, CardRecordIsFilledInPlaceWithinItsBuffer)
{
    auto card = newCard();
    card->nRecNo = 31;
    tagNET_CTRL_RECORDSET_PARAM param{sizeof param, EM_RECORD_ACCESS_CONTROL_CARD, card.get(), static_cast<int>(sizeof *card)};
    CReqFingerPrintGet get;
    get.SetRequestInfo(publicParam(), param);
    EXPECT_TRUE(jqRequestIs(textOf(get), R"({"method":"FingerPrintManager.getCardAndFingerPrint","params":{"recno":31}})"));
    ASSERT_EQ(0, readPython(get, "{'result': True, 'params': {'record': {'RecNo': 31, 'CreateTime': 86400, 'Doors': " +
                                     listOf("3", 40) + ", 'TimeSections': [1, 2, 3], 'Password': 'secret'}}}"));
    EXPECT_EQ(32, card->nDoorNum);
    EXPECT_EQ(40, card->nNewDoorNum);
    EXPECT_EQ(1, card->bUseNewDoorLists);
    EXPECT_EQ(3, card->nTimeSectionNum);
    EXPECT_EQ(3, card->sznTimeSectionNo[2]);
    EXPECT_EQ(3, card->nNewTimeSectionNum);
    EXPECT_EQ(1970u, card->stuCreateTime.dwYear);
    EXPECT_EQ(2u, card->stuCreateTime.dwDay);

    // An older caller's record ends before the door lists: nothing past it is written.
    std::vector<unsigned char> older(offsetof(tagNET_RECORDSET_ACCESS_CTL_CARD, nDoorNum) + 16, 0xEE);
    tagNET_CTRL_RECORDSET_PARAM small{sizeof small, EM_RECORD_ACCESS_CONTROL_CARD, older.data(),
                                      static_cast<int>(older.size() - 16)};
    CReqFingerPrintGet shortGet;
    shortGet.SetRequestInfo(publicParam(), small);
    ASSERT_EQ(0, readPython(shortGet, "{'result': True, 'params': {'record': {'RecNo': 2, 'Doors': [1, 2]}}}"));
    for (size_t i = older.size() - 16; i < older.size(); ++i) EXPECT_EQ(0xEE, older[i]) << i;

    tagNET_CTRL_RECORDSET_PARAM password{sizeof password, static_cast<_EM_NET_RECORD_TYPE>(5), card.get(),
                                         static_cast<int>(sizeof *card)};
    CReqFingerPrintGet wrongType;
    wrongType.SetRequestInfo(publicParam(), password);
    EXPECT_EQ("", textOf(wrongType));
}

// The door's object is made, used and destroyed; no object means no door
// request at all.
TEST(AccessControlExchanges, DoorOperationRunsOnItsObject)
{
    Device device;
    device.scripted.answerJson("accessControl.factory.instance", "{\"result\": 17}");
    device.scripted.answerJson("accessControl.openDoor", "{\"result\": true}");
    device.scripted.answerJson("accessControl.destroy", "{\"result\": true}");
    device.scripted.start();
    CReqAccessControlInstance instance(2);
    CReqAccessControlDestroy destroy;
    CReqAccessControlOpenDoor open;
    open.SetRequestInfo(publicParam(), tagNET_CTRL_ACCESS_OPEN{sizeof(tagNET_CTRL_ACCESS_OPEN), 2, nullptr, "u"});
    EXPECT_EQ(0, CallOnObject(g_Manager, device.login, instance, destroy, open, kWait));
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.methods().size() >= 3; }));
    EXPECT_EQ((std::vector<std::string>{"accessControl.factory.instance", "accessControl.openDoor", "accessControl.destroy"}),
              device.methods());
    const auto sent = device.scripted.sentOf("accessControl.openDoor");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(17u, sent[0].first["object"].asUInt());
}

TEST(AccessControlExchanges, NoObjectGivesNoRemoteObject)
{
    Device device;
    device.scripted.answerJson("accessControl.factory.instance", "{\"result\": 0}");
    device.scripted.start();
    CReqAccessControlInstance instance(1);
    CReqAccessControlDestroy destroy;
    CReqAccessControlCloseDoor close;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT), CallOnObject(g_Manager, device.login, instance, destroy, close, kWait));
    EXPECT_EQ((std::vector<std::string>{"accessControl.factory.instance"}), device.methods());
}

TEST(AccessControlExchanges, FingerprintsAndPhotosTravelAsBinaryParts)
{
    Device device;
    std::string fingerprints(600, '\0'), photo(333, '\0');
    for (size_t i = 0; i < fingerprints.size(); ++i) fingerprints[i] = static_cast<char>(i * 7);
    for (size_t i = 0; i < photo.size(); ++i) photo[i] = static_cast<char>(255 - i);
    device.scripted.answerJson("AccessCardManager.insertCards", "{\"result\": true, \"params\": {\"recno\": [5]}}");
    device.scripted.answerJson("FingerPrintManager.getCardAndFingerPrint",
                               "{\"result\": true, \"params\": {\"record\": {\"RecNo\": 5, \"FingerprintPacket\": "
                               "{\"Length\": 300, \"Count\": 2}}}}",
                               fingerprints);
    device.scripted.answerJson("Attendance.getUser",
                               "{\"result\": true, \"params\": {\"userInfo\": {\"UserID\": \"u1\", \"PhotoLength\": 333}}}",
                               photo);
    device.scripted.start();
    auto* afk = reinterpret_cast<afk_device_s*>(device.login);

    auto card = newCard();
    card->bEnableExtended = 1;
    card->stuFingerPrintInfoEx.nLength = 300;
    card->stuFingerPrintInfoEx.nCount = 2;
    card->stuFingerPrintInfoEx.pPacketData = &fingerprints[0];
    tagNET_IN_INSERTCARDS in{1, 600, card.get()};
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(CReqAccessCardManager::CollectFingerprints(in, bytes));
    int recno = 0;
    CReqAccessCardManager insert;
    insert.SetRequestInfo(GetReqPublicParam(device.login, 0, kJsonRpcChannelKind), in);
    insert.SetResponseInfo(tagNET_OUT_INSERTCARDS{1, &recno});
    EXPECT_EQ(0, g_Manager.JsonRpcCall(afk, &insert, kWait, bytes.data(), static_cast<unsigned int>(bytes.size()),
                                       nullptr, 0));
    EXPECT_EQ(5, recno);
    const auto sent = device.scripted.sentOf("AccessCardManager.insertCards");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(cmpEqual(fingerprints, sent[0].second));

    std::string received(1024, '\0');
    auto back = newCard();
    back->bEnableExtended = 1;
    back->stuFingerPrintInfoEx.pPacketData = &received[0];
    back->stuFingerPrintInfoEx.nPacketLen = static_cast<int>(received.size());
    CReqFingerPrintGet get;
    get.SetRequestInfo(GetReqPublicParam(device.login, 0, kJsonRpcChannelKind),
                       tagNET_CTRL_RECORDSET_PARAM{sizeof(tagNET_CTRL_RECORDSET_PARAM), EM_RECORD_ACCESS_CONTROL_CARD,
                                                   back.get(), static_cast<int>(sizeof *back)});
    tagNET_JSON_PRC_BIN_OUT out{reinterpret_cast<unsigned char*>(&received[0]), static_cast<unsigned int>(received.size()), 0, 0};
    ASSERT_EQ(0, g_Manager.JsonRpcCall(afk, &get, kWait, nullptr, 0, &out, 0));
    get.SetRealRetLen(static_cast<int>(out.nBinLen));
    EXPECT_EQ(600, back->stuFingerPrintInfoEx.nRealPacketLen);
    EXPECT_TRUE(cmpEqual(fingerprints, received.substr(0, 600)));

    std::string album(512, '\0');
    CReqAttendanceGetUser user;
    user.SetRequestInfo(GetReqPublicParam(device.login, 0, kJsonRpcChannelKind), tagNET_IN_ATTENDANCE_GetUSER{40, "u1"});
    tagNET_JSON_PRC_BIN_OUT photoOut{reinterpret_cast<unsigned char*>(&album[0]), static_cast<unsigned int>(album.size()), 0, 0};
    ASSERT_EQ(0, g_Manager.JsonRpcCall(afk, &user, kWait, nullptr, 0, &photoOut, 0));
    EXPECT_TRUE(cmpEqual(photo, album.substr(0, photoOut.nBinLen)));
    EXPECT_EQ(333, user.GetOutput().stuUserInfo.nPhotoLength);
}

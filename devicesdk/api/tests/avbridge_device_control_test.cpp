// Device controls of a bridge login through CLIENT_ControlDevice and
// CLIENT_SetDoorWorkMode, with the stand-in AV library bound: what each
// control type sends the library, and what it refuses before asking it.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "BridgeBound.h"
#include "avbridge/AVControlTypes.h"
#include "avbridge/AVRecordSetTypes.h"
#include "devicesdk/ConfigSdk.h"
#include "events/AlarmServiceRequests.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "peripheral/AccessControlRequests.h"
#include "rpc/AlarmRecords.h"
#include "status/SpeakRequests.h"
#include "storage/DeliverySerializers.h"

using apitest::hex;

namespace {

const unsigned int kUntouched = 1;
const int kCallerWait = 10;
const int kRecordWait = 3000;

template <class T>
T sizedRecord()
{
    T record{};
    record.dwSize = sizeof(record);
    return record;
}

template <class T>
T fieldAt(const uint8_t* bytes, size_t offset)
{
    T value;
    memcpy(&value, bytes + offset, sizeof(value));
    return value;
}

// The SDK's talk refusal: its size and the value after it.
struct TalkRefusal {
    uint32_t dwSize;
    int nValue;
};

class DevSdkApiBridgeControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        NET_DEVICEINFO_Ex info{};
        int error = 0;
        login = g_AVDuzADEMgr.Login("10.3.3.3", 37777, 37800, "admin", "pw", &info, &error);
        ASSERT_NE(login, 0);
    }
    void TearDown() override
    {
        g_AVDuzADEMgr.Logout(login);
        EXPECT_EQ(control.badSizes, 0) << "a block whose sizes were not preset";
    }
    // One control through the export; the stand-in's log is fresh for it.
    BOOL controlDevice(int type, void* param, int waittime = kCallerWait)
    {
        control.controlCalls = 0;
        control.controlType = -1;
        control.controlWait = -1;
        memset(control.controlParam, 0, sizeof(control.controlParam));
        g_Manager.SetLastError(kUntouched);
        return CLIENT_ControlDevice(login, type, param, waittime);
    }
    const uint8_t* block() const { return control.controlParam; }
    apitest::Session sdk;
    FakeAVControl control;
    BridgeBound bound{&control};
    LLONG login = 0;
};

TEST_F(DevSdkApiBridgeControl, EachTypeSendsItsBlockOrIsRefusedFirst)
{
    _ALARMCTRL_PARAM alarmOut{sizeof(alarmOut), 3, 1};
    __CTRL_ARM_DISARM_PARAM arm{};
    arm.bState = 2;
    arm.szDevPwd = "arm-pw";
    __CTRL_ARM_DISARM_PARAM armNoPassword{};
    tagNET_CTRL_START_PLAYAUDIO play = sizedRecord<tagNET_CTRL_START_PLAYAUDIO>();
    memset(play.szAudioPath, 'p', sizeof(play.szAudioPath)); // no terminator: 259 go
    tagNET_CTRL_START_PLAYAUDIO noFile = sizedRecord<tagNET_CTRL_START_PLAYAUDIO>();
    tagNET_CTRL_ALARMBELL bell{sizeof(bell), 5};
    tagNET_CTRL_ALARMBELL bellUnsized{0, 5};
    tagNET_CTRL_ACCESS_OPEN open = sizedRecord<tagNET_CTRL_ACCESS_OPEN>();
    open.nChannelID = 2;
    tagNET_CTRL_ACCESS_CLOSE close{sizeof(close), 1};
    int local[2] = {1, 2};
    tagNET_CTRL_SET_BYPASS bypass{sizeof(bypass), "by-pw", 3, 2, local, 0, nullptr};
    tagNET_CTRL_SET_BYPASS bypassNoPassword{sizeof(bypass), nullptr, 3, 2, local, 0, nullptr};
    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE subsystem{sizeof(subsystem), 4, 1};
    TalkRefusal refusal{sizeof(refusal), 77}, shortRefusal{4, 77};
    std::vector<uint8_t> remoteTalk(40, 0x33);
    const uint32_t remoteTalkSize = 40;
    memcpy(remoteTalk.data(), &remoteTalkSize, sizeof(remoteTalkSize));
    tagNET_CTRL_RESTORE_DEFAULT restore{sizeof(restore), "Encode&&Network"};
    tagNET_CTRL_CAPTURE_FINGER_PRINT finger = sizedRecord<tagNET_CTRL_CAPTURE_FINGER_PRINT>();
    finger.nChannelID = 6;
    memset(finger.szReaderID, 'r', sizeof(finger.szReaderID));
    tagNET_CTRL_CAPTURE_FINGER_PRINT fingerUnsized{};
    tagNET_CTRL_LOWRATEWPAN_REMOVE removal = sizedRecord<tagNET_CTRL_LOWRATEWPAN_REMOVE>();
    removal.nWirelessId = 0x1122334455ull;
    tagNET_CTRL_LOWRATEWPAN_REMOVE shortRemoval = removal;
    shortRemoval.dwSize = 8;
    tagNET_CTRL_LOWRATEWPAN_REMOVEALL removeAll{sizeof(removeAll)};
    tagNET_CTRL_LOWRATEWPAN_REMOVEALL removeAllUnsized{0};
    tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE door{sizeof(door), 4};
    auto delivery = std::make_unique<tagNET_CTRL_DELIVERY_FILE>();
    delivery->dwSize = sizeof(*delivery);
    delivery->nPort = 9;
    delivery->stuFileInfo[127].nImageSustain = 12;
    tagNET_CTRL_DELIVERY_FILE deliveryUnsized{};
    tagNET_CTRL_RECORDSET_PARAM clear{sizeof(clear), EM_RECORD_ACCESS_CONTROL_CARD, nullptr, 0};
    tagNET_CTRL_RECORDSET_PARAM removeNothing{sizeof(clear), EM_RECORD_ACCESS_CONTROL_CARD, nullptr, 0};

    struct Row {
        const char* name;
        int type;
        void* param;
        BOOL result;
        unsigned int error;
        int libType; // -1: the library is not asked
        std::function<void()> check;
    };
    const auto none = [] {};
    const Row rows[] = {
        {"reboot", 0, nullptr, TRUE, kUntouched, 0, [&] { EXPECT_FALSE(control.controlHadBlock); }},
        {"shut down", 1, nullptr, TRUE, kUntouched, 0, none},
        {"type 110", 110, nullptr, TRUE, kUntouched, 2, [&] { EXPECT_FALSE(control.controlHadBlock); }},
        {"type 112", 112, nullptr, TRUE, kUntouched, 9, none},
        {"type 251", 251, nullptr, TRUE, kUntouched, 4, none},
        {"silent alarm takes no structure", 409, &alarmOut, TRUE, kUntouched, 20,
         [&] { EXPECT_FALSE(control.controlHadBlock); }},
        {"alarm output", 101, &alarmOut, TRUE, kUntouched, 18, [&] {
             EXPECT_EQ(fieldAt<int>(block(), 4), 3);
             EXPECT_EQ(fieldAt<int>(block(), 8), 1);
         }},
        {"alarm output without a record", 101, nullptr, FALSE, 0x80000007, -1, none},
        {"arming widens the mode byte", 228, &arm, TRUE, kUntouched, 10, [&] {
             EXPECT_EQ(fieldAt<const char*>(block(), 8), arm.szDevPwd);
             EXPECT_EQ(fieldAt<int>(block(), 16), 2);
         }},
        {"arming without a password", 228, &armNoPassword, FALSE, 0x80000007, -1, none},
        {"play a file: 259 characters", 250, &play, TRUE, kUntouched, 3,
         [&] { EXPECT_EQ(strnlen(reinterpret_cast<const char*>(block()) + 4, 260), 259u); }},
        {"play no file", 250, &noFile, FALSE, 0x80000007, -1, none},
        {"bell on", 252, &bell, TRUE, kUntouched, 5, [&] { EXPECT_EQ(fieldAt<int>(block(), 4), 5); }},
        {"bell off", 253, &bell, TRUE, kUntouched, 6, none},
        {"bell record of size 0", 252, &bellUnsized, FALSE, 0x80000007, -1, none},
        {"door open", 254, &open, TRUE, kUntouched, 7, [&] { EXPECT_EQ(fieldAt<int>(block(), 4), 2); }},
        {"door close", 260, &close, TRUE, kUntouched, 16, [&] { EXPECT_EQ(fieldAt<int>(block(), 4), 1); }},
        {"door close without a record", 260, nullptr, FALSE, 0x80000007, -1, none},
        {"bypass keeps the caller's positions", 255, &bypass, TRUE, kUntouched, 11, [&] {
             EXPECT_EQ(bypass.szDevPwd, fieldAt<const char*>(block(), 8));
             EXPECT_EQ(3, fieldAt<int>(block(), 16));
             EXPECT_EQ(2, fieldAt<int>(block(), 20));
             EXPECT_EQ(static_cast<int*>(local), fieldAt<int*>(block(), 24));
             EXPECT_EQ(0, fieldAt<int>(block(), 32));
             EXPECT_EQ(nullptr, fieldAt<int*>(block(), 40));
         }},
        {"bypass without a password", 255, &bypassNoPassword, FALSE, 0x80000007, -1, none},
        {"sub-system activation", 261, &subsystem, TRUE, kUntouched, 17, [&] {
             EXPECT_EQ(fieldAt<int>(block(), 4), 4);
             EXPECT_EQ(fieldAt<int>(block(), 8), 1);
         }},
        {"talk refusal", 264, &refusal, TRUE, kUntouched, 19, [&] { EXPECT_EQ(fieldAt<int>(block(), 4), 77); }},
        {"talk refusal of size 4 sends 0", 264, &shortRefusal, TRUE, kUntouched, 19,
         [&] { EXPECT_EQ(fieldAt<int>(block(), 4), 0); }},
        {"remote talk passes the caller's record", 266, remoteTalk.data(), TRUE, kUntouched, 34,
         [&] { EXPECT_EQ(0, memcmp(block(), remoteTalk.data(), remoteTalk.size())); }},
        {"restore", 407, &restore, TRUE, kUntouched, 2,
         [&] { EXPECT_EQ(fieldAt<const char*>(block(), 8), restore.szCfgNames); }},
        {"restore without a record", 407, nullptr, FALSE, 0x80000007, -1, none},
        {"fingerprint: 31 characters of the reader", 416, &finger, TRUE, kUntouched, 23, [&] {
             EXPECT_EQ(fieldAt<int>(block(), 4), 6);
             EXPECT_EQ(strnlen(reinterpret_cast<const char*>(block()) + 8, 32), 31u);
         }},
        {"fingerprint of size 0", 416, &fingerUnsized, FALSE, 0x800001a7, -1, none},
        {"wireless removal", 420, &removal, TRUE, kUntouched, 25,
         [&] { EXPECT_EQ(fieldAt<uint64_t>(block(), 8), 0x1122334455ull); }},
        {"wireless removal of size 8 sends id 0", 420, &shortRemoval, TRUE, kUntouched, 25,
         [&] { EXPECT_EQ(fieldAt<uint64_t>(block(), 8), 0u); }},
        {"wireless removal without a record", 420, nullptr, FALSE, 0x80000007, -1, none},
        {"wireless table cleared", 65554, &removeAll, TRUE, kUntouched, 29, none},
        {"wireless clear of size 0", 65554, &removeAllUnsized, FALSE, 0x800001a7, -1, none},
        {"file delivery passes the whole record", 433, delivery.get(), TRUE, kUntouched, 35, [&] {
             EXPECT_EQ(fieldAt<int>(block(), 4), 9);
         }},
        {"file delivery without a record", 433, nullptr, FALSE, 0x80000007, -1, none},
        {"file delivery of size 0", 433, &deliveryUnsized, FALSE, 0x80000007, -1, none},
        {"door work mode as a control", 65555, &door, TRUE, kUntouched, 30,
         [&] { EXPECT_EQ(fieldAt<int>(block(), 4), 4); }},
        {"record set cleared", 259, &clear, TRUE, kUntouched, 15, [&] {
             EXPECT_EQ(fieldAt<int>(block(), 4), 1);
             EXPECT_EQ(control.controlRecordAddress, nullptr);
         }},
        {"record removal without a number", 258, &removeNothing, FALSE, 0x80000007, -1, none},
        {"a type without a row", 9999, &alarmOut, FALSE, 0x80000017, -1, none},
        {"a type the library is not given", 48, nullptr, FALSE, 0x80000017, -1, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result, controlDevice(row.type, row.param));
        EXPECT_EQ(hex(row.error), hex(g_Manager.GetLastError()));
        EXPECT_EQ(row.libType < 0 ? 0 : 1, control.controlCalls.load());
        if (row.libType < 0) continue;
        EXPECT_EQ(row.libType, control.controlType.load());
        EXPECT_EQ(kCallerWait, control.controlWait.load());
        row.check();
    }

    // CLIENT_SetDoorWorkMode is the same control.
    g_Manager.SetLastError(kUntouched);
    tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE doorOut{sizeof(doorOut)};
    door.emMode = 2;
    EXPECT_TRUE(CLIENT_SetDoorWorkMode(login, &door, &doorOut, kCallerWait));
    EXPECT_EQ(30, control.controlType.load());
    EXPECT_EQ(2, fieldAt<int>(block(), 4));
    EXPECT_FALSE(CLIENT_SetDoorWorkMode(login, nullptr, &doorOut, kCallerWait));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));

    // So is CLIENT_ControlDeviceEx's form of the wireless clear.
    EXPECT_TRUE(CLIENT_ControlDeviceEx(login, 65554, &removeAll, nullptr, kCallerWait));
    EXPECT_EQ(29, control.controlType.load());

    // A refusal of the library's own is its code, unchanged.
    control.controlResult = 0;
    EXPECT_FALSE(controlDevice(254, &open));
    EXPECT_EQ(hex(control.controlError), hex(CLIENT_GetLastError()));
}

TEST_F(DevSdkApiBridgeControl, AlarmClearNamesTheEvent)
{
    struct Case {
        int kind;
        int byCode;
        unsigned int code;
        const char* name; // null: refused with `error` before the library
        unsigned int error;
    };
    const Case cases[] = {
        {0, 0, 0, "AlarmLocal", kUntouched},
        {1, 0, 0, "AlarmExtended", kUntouched},
        {2, 0, 0, "TemperatureAlarm", kUntouched},
        {4, 0, 0, "RCEmergencyCall", kUntouched},
        {3, 0, 0, nullptr, 0x8000004f},
        {5, 0, 0, nullptr, 0x80000007},
        {-1, 0, 0, nullptr, 0x80000007},
        {3, 1, 0x31D2, "DefenceArmModeChange", kUntouched}, // by code, the kind unread
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.byCode);
        tagNET_CTRL_CLEAR_ALARM clear{sizeof(clear), 7, c.kind, "clear-pw", c.byCode, c.code};
        memset(control.controlText, 0, sizeof(control.controlText));
        EXPECT_EQ(c.name ? TRUE : FALSE, controlDevice(236, &clear));
        EXPECT_EQ(hex(c.error), hex(g_Manager.GetLastError()));
        EXPECT_EQ(c.name ? 1 : 0, control.controlCalls.load()) << "refusals never reach the library";
        if (!c.name) continue;
        EXPECT_STREQ(c.name, control.controlText);
        EXPECT_EQ(7, fieldAt<int>(block(), 4));
        EXPECT_EQ(clear.szDevPwd, fieldAt<const char*>(block(), 8));
    }
    tagNET_CTRL_CLEAR_ALARM unsized{};
    EXPECT_FALSE(controlDevice(236, &unsized));
    EXPECT_EQ(hex(0x800001a7), hex(CLIENT_GetLastError()));
    EXPECT_FALSE(controlDevice(236, nullptr));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
}

TEST_F(DevSdkApiBridgeControl, RecordInsertsAndUpdatesByType)
{
    tagNET_RECORDSET_ACCESS_CTL_CARD card = sizedRecord<tagNET_RECORDSET_ACCESS_CTL_CARD>();
    strcpy(card.szCardNo, "CARD-7");
    card.stuValidEndTime = {2030, 6, 7, 8, 9, 10};
    tagNET_RECORD_ANNOUNCEMENT_INFO notice = sizedRecord<tagNET_RECORD_ANNOUNCEMENT_INFO>();
    strcpy(notice.szTitle, "Water off");
    notice.stuExpirTime = {2027, 1, 2, 3, 4, 5};
    tagNET_RECORDSET_ACCESS_CTL_PWD password = sizedRecord<tagNET_RECORDSET_ACCESS_CTL_PWD>();
    strcpy(password.szDoorOpenPwd, "1234");
    tagNET_RECORDSET_HOLIDAY holiday = sizedRecord<tagNET_RECORDSET_HOLIDAY>();
    strcpy(holiday.szHolidayNo, "H9");

    struct Case {
        const char* name;
        int type;  // 256 insert, 257 update, 414/415 their newer forms
        int sdkRecordType;
        void* record;
        int libType;
        int libRecordType;
        uint32_t libRecordSize; // 0: no record
        std::function<void()> check;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"card insert", 256, 4, &card, 12, 1, 1744, [&] {
             EXPECT_STREQ("CARD-7", reinterpret_cast<const char*>(control.controlRecord) + 40);
             const auto* lib = reinterpret_cast<const AV_DUZADE::tagAV_RecordSet_AccessCtlCard*>(control.controlRecord);
             EXPECT_EQ(2030, lib->stuValidEndTime.nYear);
         }},
        {"card update", 257, 4, &card, 13, 1, 1744, none},
        {"newer insert form", 414, 4, &card, 21, 1, 1744, none},
        {"newer update form", 415, 4, &card, 22, 1, 1744, none},
        {"password insert", 256, 5, &password, 12, 2, 332, [&] {
             const auto* lib = reinterpret_cast<const AV_DUZADE::tagAV_RecordSet_AccessCtlPsw*>(control.controlRecord);
             EXPECT_STREQ("1234", lib->szDoorOpenPwd);
         }},
        {"holiday update", 257, 7, &holiday, 13, 4, 240, [&] {
             const auto* lib = reinterpret_cast<const AV_DUZADE::tagAV_RecordSet_Holiday*>(control.controlRecord);
             EXPECT_STREQ("H9", lib->szHolidayNo);
         }},
        {"announcement insert sends the converted record", 256, 12, &notice, 12, 8, 448, [&] {
             const auto* lib =
                 reinterpret_cast<const AV_DUZADE::tagAV_RecordSet_Announcement_Info*>(control.controlRecord);
             EXPECT_STREQ("Water off", lib->szTitle);
             EXPECT_EQ(2027, lib->stuExpireTime.nYear);
         }},
        {"announcement update sends none", 257, 12, &notice, 13, 8, 0, none},
        {"video-talk log insert sends none", 256, 9, &notice, 12, 6, 0, none},
        {"an unmapped type goes as 0", 256, 10, &notice, 12, 0, 0, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.controlRecNo = 500 + c.type;
        control.controlRecordLength = -1;
        tagNET_CTRL_RECORDSET_INSERT_PARAM insert{};
        insert.dwSize = sizeof(insert);
        insert.stuCtrlRecordSetInfo = {sizeof(insert.stuCtrlRecordSetInfo), static_cast<_EM_NET_RECORD_TYPE>(c.sdkRecordType),
                                       c.record, 0};
        insert.stuCtrlRecordSetResult = {sizeof(insert.stuCtrlRecordSetResult), -1};
        tagNET_CTRL_RECORDSET_PARAM update{sizeof(update), static_cast<_EM_NET_RECORD_TYPE>(c.sdkRecordType), c.record,
                                           0};
        const bool inserting = c.type == 256 || c.type == 414;
        EXPECT_TRUE(controlDevice(c.type, inserting ? static_cast<void*>(&insert) : &update));
        EXPECT_EQ(c.libType, control.controlType.load());
        EXPECT_EQ(kRecordWait, control.controlWait.load()) << "whatever the caller passed";
        EXPECT_EQ(c.libRecordType, fieldAt<int>(block(), 4));
        EXPECT_EQ(static_cast<int>(c.libRecordSize), control.controlRecordLength);
        EXPECT_EQ(c.libRecordSize == 0, control.controlRecordAddress == nullptr);
        if (c.libRecordSize) {
            EXPECT_EQ(c.libRecordSize, fieldAt<uint32_t>(control.controlRecord, 0));
        }
        if (inserting) {
            EXPECT_EQ(500 + c.type, insert.stuCtrlRecordSetResult.nRecNo) << "the device's number";
        }
        c.check();
    }

    // An insert whose record ends before its result part gets no number
    // written past it; a refused one changes nothing.
    tagNET_CTRL_RECORDSET_INSERT_PARAM older{};
    older.dwSize = offsetof(tagNET_CTRL_RECORDSET_INSERT_PARAM, stuCtrlRecordSetResult);
    older.stuCtrlRecordSetInfo = {sizeof(older.stuCtrlRecordSetInfo), EM_RECORD_ACCESS_CONTROL_CARD, &card, 0};
    older.stuCtrlRecordSetResult.nRecNo = -1;
    EXPECT_TRUE(controlDevice(256, &older));
    EXPECT_EQ(-1, older.stuCtrlRecordSetResult.nRecNo);
    control.controlResult = 0;
    tagNET_CTRL_RECORDSET_INSERT_PARAM refused = older;
    refused.dwSize = sizeof(refused);
    EXPECT_FALSE(controlDevice(256, &refused));
    EXPECT_EQ(hex(control.controlError), hex(CLIENT_GetLastError()));
    EXPECT_EQ(-1, refused.stuCtrlRecordSetResult.nRecNo);
    control.controlResult = 1;

    // A record the library needs cannot be made up from nothing.
    tagNET_CTRL_RECORDSET_PARAM noRecord{sizeof(noRecord), EM_RECORD_ACCESS_CONTROL_CARD, nullptr, 0};
    EXPECT_FALSE(controlDevice(257, &noRecord));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
    EXPECT_EQ(0, control.controlCalls.load());
    EXPECT_FALSE(controlDevice(256, nullptr));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));

    // A removal passes the address of the caller's record number, length 4.
    int recordNumber = 42;
    tagNET_CTRL_RECORDSET_PARAM removal{sizeof(removal), EM_RECORD_HOLIDAY, &recordNumber, 0};
    EXPECT_TRUE(controlDevice(258, &removal));
    EXPECT_EQ(14, control.controlType.load());
    EXPECT_EQ(4, fieldAt<int>(block(), 4));
    EXPECT_EQ(static_cast<const void*>(&recordNumber), control.controlRecordAddress);
    EXPECT_EQ(4, control.controlRecordLength);
}

TEST_F(DevSdkApiBridgeControl, ARefusedExtendedArmingReturnsItsCauses)
{
    auto arm = std::make_unique<tagCTRL_ARM_DISARM_PARAM_EX>();
    const auto reset = [&] {
        *arm = {};
        arm->dwSize = sizeof(*arm);
        arm->stuIn = {sizeof(arm->stuIn), 1, "ex-pw", 3, "zone-1"};
        arm->stuOut.dwSize = sizeof(arm->stuOut);
        arm->stuOut.nSourceCount = -7;
        arm->stuOut.anSource[0] = -7;
    };
    reset();
    ASSERT_TRUE(controlDevice(265, arm.get()));
    EXPECT_EQ(24, control.controlType.load());
    EXPECT_EQ(1, fieldAt<int>(block(), 4));
    EXPECT_EQ(arm->stuIn.szDevPwd, fieldAt<const char*>(block(), 8));
    EXPECT_EQ(3, fieldAt<int>(block(), 16));
    EXPECT_EQ(arm->stuIn.szDevID, fieldAt<const char*>(block(), 24));
    EXPECT_EQ(-7, arm->stuOut.nSourceCount) << "a success leaves the output part alone";

    struct Case {
        int sources, links;
        int copiedSources, copiedLinks;
    };
    control.controlResult = 0;
    for (const Case& c : {Case{300, 3, 256, 3}, Case{-5, 256, 0, 256}}) {
        SCOPED_TRACE(c.sources);
        reset();
        control.armSources = c.sources;
        control.armLinks = c.links;
        EXPECT_FALSE(controlDevice(265, arm.get()));
        EXPECT_EQ(hex(control.controlError), hex(CLIENT_GetLastError()));
        EXPECT_EQ(c.copiedSources, arm->stuOut.nSourceCount);
        EXPECT_EQ(c.copiedLinks, arm->stuOut.nLinkCount);
        if (c.copiedSources) {
            EXPECT_EQ(1000 + c.copiedSources - 1, arm->stuOut.anSource[c.copiedSources - 1]);
        }
        EXPECT_EQ(2000 + c.copiedLinks - 1, arm->stuOut.anLink[c.copiedLinks - 1]);
        EXPECT_STREQ("ex-pw", arm->stuIn.szDevPwd) << "the input part comes back as it went";
    }

    reset();
    arm->stuIn.szDevPwd = nullptr;
    EXPECT_FALSE(controlDevice(265, arm.get()));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
    EXPECT_EQ(0, control.controlCalls.load());
}

TEST_F(DevSdkApiBridgeControl, WirelessPairingAndSpeakFiles)
{
    tagNET_CTRL_LOWRATEWPAN_ADD pairing{};
    pairing.dwSize = sizeof(pairing);
    tagNET_CODEID_INFO& id = pairing.stuCodeIDInfo;
    id.dwSize = sizeof(id);
    id.nWirelessId = 0xABCDEF;
    id.emType = 5;
    memset(id.szUser, 'u', sizeof(id.szUser));
    id.bEnable = 1;
    memset(id.szName, 'n', sizeof(id.szName));
    id.nChannelID = 9;
    id.emMode = 2;
    strcpy(id.szSN, "SN");

    // Modify takes the id, type, user and switch; add the id, name and channel.
    ASSERT_TRUE(controlDevice(421, &pairing));
    EXPECT_EQ(26, control.controlType.load());
    auto sent = [&] { return reinterpret_cast<const AV_DUZADE::tagAV_Ctrl_WPANCodeID*>(block())->stuCodeID; };
    EXPECT_EQ(0xABCDEFu, sent().nWirelessId);
    EXPECT_EQ(5, sent().emType);
    EXPECT_EQ(std::string(7, 'u'), sent().szUserName);
    EXPECT_EQ(1, sent().bEnable);
    EXPECT_EQ(0, sent().szCustomName[0]);
    EXPECT_EQ(0, sent().nChannel);
    ASSERT_TRUE(controlDevice(65553, &pairing));
    EXPECT_EQ(28, control.controlType.load());
    EXPECT_EQ(0xABCDEFu, sent().nWirelessId);
    EXPECT_EQ(std::string(63, 'n'), sent().szCustomName);
    EXPECT_EQ(9, sent().nChannel);
    EXPECT_EQ(0, sent().emType);
    EXPECT_EQ(0, sent().szUserName[0]);
    EXPECT_EQ(0, sent().emMode);

    // A code id of an older size is read only as far as it reaches.
    id.dwSize = 24;
    ASSERT_TRUE(controlDevice(421, &pairing));
    EXPECT_EQ(5, sent().emType);
    EXPECT_EQ(0, sent().bEnable);
    id.dwSize = 0;
    EXPECT_FALSE(controlDevice(65553, &pairing));
    EXPECT_EQ(hex(0x800001a7), hex(CLIENT_GetLastError()));
    EXPECT_EQ(0, control.controlCalls.load());

    // Speak files: at most 32 entries go; an unsized one among them refuses
    // the whole update before the library is asked.
    auto files = std::make_unique<tagNET_CTRL_UPDATE_FILES>();
    files->dwSize = sizeof(*files);
    files->nFileCount = 40;
    for (int i = 0; i < 32; ++i) {
        tagNET_SPEAK_FILE_INFO& file = files->stuFiles[i];
        file.dwSize = sizeof(file);
        snprintf(file.szFilePath, sizeof(file.szFilePath), "/audio/%d.wav", i);
        file.emAction = i % 3;
        file.nSaveFlag = 1;
    }
    memset(files->stuFiles[31].szFilePath, 'f', sizeof(files->stuFiles[31].szFilePath));
    ASSERT_TRUE(controlDevice(424, files.get()));
    EXPECT_EQ(27, control.controlType.load());
    const auto* update = reinterpret_cast<const AV_DUZADE::tagAV_Ctrl_UpdateFiles*>(block());
    EXPECT_EQ(32, update->nFileCount);
    EXPECT_STREQ("/audio/4.wav", update->stuFiles[4].szFilePath);
    EXPECT_EQ(1, update->stuFiles[4].emAction);
    EXPECT_EQ(1, update->stuFiles[4].nSaveFlag);
    EXPECT_EQ(259u, strnlen(update->stuFiles[31].szFilePath, 260));

    files->nFileCount = 3;
    ASSERT_TRUE(controlDevice(424, files.get()));
    EXPECT_EQ(3, update->nFileCount);
    EXPECT_EQ(0u, update->stuFiles[3].dwSize) << "only the entries counted";

    files->nFileCount = 40;
    files->stuFiles[20].dwSize = 0;
    EXPECT_FALSE(controlDevice(424, files.get()));
    EXPECT_EQ(hex(0x800001a7), hex(CLIENT_GetLastError()));
    EXPECT_EQ(0, control.controlCalls.load());
    files->nFileCount = 20; // the unsized entry is not among those counted
    EXPECT_TRUE(controlDevice(424, files.get()));
}

} // namespace

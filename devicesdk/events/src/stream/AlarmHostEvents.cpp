// Decoders of the alarm-host, access-control and intercom events.
#include <climits>
#include <cstdint>
#include <vector>

#include "EventDecoding.h"
#include "EventTextTables.h"
#include "Platform/Md5.h"
#include "Utils/NameTables.h"
#include "rpc/JsonTime.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AlarmSdk.h"
#include "events/ReqListenEvent.h"
#include "CheckedJson.h"

namespace eventstream {
namespace {

using nametable::Case;

// A word mapped through (text, value) rows without regard to case; `miss`
// for another text, `absent` when the member is missing or null.
template <size_t N>
int valueOf(const JValue& data, const char* name, const WordValue (&rows)[N], int miss, int absent,
            Case mode = Case::Ignore, size_t keep = std::string::npos)
{
    if (!Present(data, name)) return absent;
    const std::string w = word(data, name, keep);
    for (const WordValue& row : rows)
        if (mode == Case::Exact ? w == row.word : strcasecmp(w.c_str(), row.word) == 0) return row.value;
    return miss;
}

int senseType(const JValue& data)
{
    if (!Present(data, "SenseMethod")) return 0;
    int type = -1;
    StrToSenseType(word(data, "SenseMethod").c_str(), type);
    return type;
}

// "status" of the analog readings: "normal" 0 .. "lower4" 9, else -1.
int readingStatus(const JValue& data)
{
    static const char* const kStatus[] = {"normal", "invalid", "upper1", "upper2", "upper3",
                                          "upper4", "lower1",  "lower2", "lower3", "lower4"};
    return lookUp(kStatus, word(data, "status", 63), Case::Ignore, -1);
}

// The reading shared by the analog alarm and the analog pulse.
template <class Record>
void reading(const JValue& data, Record& r)
{
    r.emSensorType = senseType(data);
    textIfPresent(data, "Name", r.szName);
    r.emStatus = readingStatus(data);
    if (Present(data, "value")) r.fValue = f32(data, "value");
    if (Present(data, "time"))
        r.stuCollectTime = GetNetTimeByUTCTimeNew(static_cast<long>(i32(data, "time")));
    if (Present(data, "GPS")) ParseGPSStatusInfo(data["GPS"], &r.stuGPS);
}

bool invite(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_TALKING_INVITE_INFO>(e, out);
    if (!r) return false;
    ParseTalkingCallerType(e.data, r);
    r->stuTime = e.date;
    text(e.data, "CallID", r->szCallID);
    r->nLevel = i32(e.data, "Level");
    const JValue& remote = CheckedJson::Member(e.data, "RemoteDevice");
    if (!remote.isNull()) {
        textIfPresent(remote, "Address", r->szAddress);
        if (Present(remote, "Port")) r->nPort = i32(remote, "Port");
        static const WordValue kProtocols[] = {{"HIKVISION", 1}};
        r->emProtocol = valueOf(remote, "ProtocolType", kProtocols, 0, 0);
        textIfPresent(remote, "UserName", r->szUserName);
        textIfPresent(remote, "Password", r->szPassword);
    }
    return true;
}

bool alarmLocal(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kAreas[] = {"",       "Intime",       "Delay",         "Fullday",   "Follow",
                                         "Medical", "Panic",       "Fire",          "FulldaySound",
                                         "FulldaySlient", "Entrance1", "Entrance2", "Inside", "Outside",
                                         "PeopleDetect"};
    auto* r = sizedRecord<tagALARM_LOCAL_ALARM_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->bStopped = e.stopFlag;
    r->stuTime = e.date;
    r->emSenseType = senseType(e.data);
    r->stuEventHandler.dwSupportedActions = 0xFB;
    const JValue& handler = CheckedJson::Member(e.event, "EventHandler");
    if (!handler.isNull()) CReqListenEvent::Parse_EventHandler(handler, &r->stuEventHandler);
    r->emDefenceAreaType = lookUp(kAreas, word(e.data, "DefenceAreaType"), Case::Exact);
    text(e.data, "Name", r->szName);
    r->nEventCount = e.info.nEventCount;
    return true;
}

bool chassisIntruded(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_CHASSISINTRUDED_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->stuTime = e.date;
    r->nChannelID = e.channel;
    textIfPresent(e.data, "ReaderID", r->szReaderID);
    return true;
}

bool extended(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_EXTENDED_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->bStopped = e.stopFlag;
    r->stuTime = e.date;
    return true;
}

bool armModeChange(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kModes[] = {{"Disarming", 0}, {"Arming", 1}, {"PartArming", 3}};
    static const WordValue kScenes[] = {{"Outdoor", 1}, {"AtHome", 2}, {"Whole", 3}, {"RightNow", 4}};
    auto* r = sizedRecord<tagALARM_ARMMODE_CHANGE_INFO>(e, out);
    if (!r) return false;
    r->stuTime = e.date;
    r->emMode = valueOf(e.data, "Mode", kModes, -1, 0);
    r->emSceneMode = valueOf(e.data, "Profile", kScenes, 0, 0);
    r->dwID = u32(e.data, "ID");
    r->emTriggerMode = CReqListenEvent::ParseTriggerMode(e.data);
    return true;
}

bool bypassModeChange(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kInputs[] = {{"Alarm", 1}, {"AnalogAlarm", 2}};
    static const WordValue kModes[] = {{"Bypass", 1}, {"Normal", 2}, {"Isolated", 3}};
    auto* r = sizedRecord<tagALARM_BYPASSMODE_CHANGE_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    r->emInputType = valueOf(e.data, "Type", kInputs, 0, 0);
    r->bExtended = CheckedJson::Member(e.data, "Extended").isBool() && CheckedJson::BoolOr(e.data["Extended"]) ? 1 : 0;
    r->emMode = valueOf(e.data, "Mode", kModes, 0, 0);
    r->dwID = u32(e.data, "ID");
    r->emTriggerMode = CReqListenEvent::ParseTriggerMode(e.data);
    return true;
}

// The door records: door, its name, time and event ID.
template <class Record>
Record* door(const EventContext& e, __EVENT_DATA& out)
{
    Record* r = sizedRecord<Record>(e, out);
    if (!r) return nullptr;
    r->nDoor = e.channel;
    text(e.data, "Name", r->szDoorName);
    r->stuTime = e.date;
    r->nEventID = e.info.nEventID;
    return r;
}

bool doorNotClosed(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = door<tagALARM_ACCESS_CTL_NOT_CLOSE_INFO>(e, out);
    if (r) r->bStopped = e.stopFlag;
    return r != nullptr;
}

bool breakIn(const EventContext& e, __EVENT_DATA& out)
{
    return door<tagALARM_ACCESS_CTL_BREAK_IN_INFO>(e, out) != nullptr;
}

bool repeatEnter(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = door<tagALARM_ACCESS_CTL_REPEAT_ENTER_INFO>(e, out);
    if (r) text(e.data, "CardNo", r->szCardNo);
    return r != nullptr;
}

bool duress(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = door<tagALARM_ACCESS_CTL_DURESS_INFO>(e, out);
    if (r) text(e.data, "CardNo", r->szCardNo);
    return r != nullptr;
}

int openMethod(const JValue& data)
{
    if (!Present(data, "Method")) return 0;
    static const int kMethods[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 0, 12, 13, 14, 0, 16};
    const int method = i32(data, "Method");
    return method >= 0 && method < 16 ? kMethods[method] : 0;
}

bool accessControl(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kTypes[] = {{"Entry", 1}, {"Exit", 2}};
    auto* r = sizedRecord<tagALARM_ACCESS_CTL_EVENT_INFO>(e, out);
    if (!r) return false;
    r->nDoor = e.channel;
    textIfPresent(e.data, "Name", r->szDoorName);
    r->stuTime = e.date;
    r->emEventType = valueOf(e.data, "Type", kTypes, 0, 0);
    r->bStatus = !Present(e.data, "Status") || i32(e.data, "Status") != 0 ? 1 : 0;
    const int card = i32(e.data, "CardType");
    r->emCardType = Present(e.data, "CardType") && ((card >= 0 && card <= 6) || card == 255) ? card : -1;
    r->emOpenMethod = openMethod(e.data);
    text(e.data, "CardNo", r->szCardNo);
    text(e.data, "Password", r->szPwd);
    text(e.data, "ReaderID", r->szReaderID);
    text(e.data, "UserID", r->szUserID);
    text(e.data, "SnapURL", r->szSnapURL);
    if (Present(e.data, "ErrorCode")) r->nErrorCode = i32(e.data, "ErrorCode");
    if (Present(e.data, "RecNo")) r->nPunchingRecNo = i32(e.data, "RecNo");
    r->nNumbers = Present(e.data, "Numbers") ? i32(e.data, "Numbers") : r->szSnapURL[0] ? 1
                                                                                        : 0;
    return true;
}

bool emergency(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_EMERGENCY_INFO>(e, out);
    if (!r) return false;
    r->stuTime = e.date;
    if (Present(e.data, "ID")) r->dwID = u32(e.data, "ID");
    return true;
}

bool analogAlarm(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_ANALOGALARM_EVENT_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->bStopped = e.stopFlag;
    r->stuTime = e.date;
    reading(e.data, *r);
    const JValue& valid = CheckedJson::Member(e.data, "IsValid");
    r->nIsValid = valid.isNull() ? -1 : jsonread::truthy(valid) ? 1 : 0;
    return true;
}

bool doorStatus(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kStates[] = {{"Open", 1}, {"Close", 2}};
    auto* r = newRecord<tagALARM_ACCESS_CTL_STATUS_INFO>(e, out);
    if (!r) return false;
    r->nDoor = e.channel;
    r->stuTime = e.date;
    r->emStatus = valueOf(e.data, "Status", kStates, 0, 0);
    return true;
}

bool accessSnap(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kTypes[] = {{"Card", 1}, {"Password", 2}};
    auto* r = sizedRecord<tagALARM_ACCESS_SNAP_INFO>(e, out);
    if (!r) return false;
    r->emAccessType = valueOf(e.data, "Type", kTypes, 0, 0, Case::Exact);
    textIfPresent(e.data, "CardNo", r->szCardNo);
    textIfPresent(e.data, "Password", r->szPwd);
    textIfPresent(e.data, "FtpUrl", r->szFtpUrl);
    if (Present(e.data, "Numbers")) r->nPicNum = i32(e.data, "Numbers");
    return true;
}

bool alarmClear(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_ALARMCLEAR_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    r->nEventAction = e.action;
    return true;
}

bool hangup(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_TALKING_HANGUP_INFO>(e, out);
    if (r) r->stuTime = e.date;
    return r != nullptr;
}

// 0 for "Start", 1 for "Stop", -1 for the other actions.
int startStop(const EventContext& e)
{
    return e.action == 1 ? 0 : e.action == 2 ? 1 : -1;
}

bool bankCardInsert(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_BANKCARDINSERT_INFO>(e, out);
    if (r) r->emState = startStop(e);
    return r != nullptr;
}

bool emergencyCall(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_RCEMERGENCY_CALL_INFO>(e, out);
    if (!r) return false;
    r->emState = startStop(e);
    const int type = lookUp(aAlarmType, word(e.data, "AlarmType", 127), Case::Ignore, -1);
    r->emAlarmType = type + 1;
    r->stuTime = e.date;
    r->emMode = lookUp(aModeType, word(e.data, "Mode", 127), Case::Ignore, -1) + 1;
    if (Present(e.data, "ID")) r->dwID = u32(e.data, "ID");
    return true;
}

bool openDoorGroup(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_OPEN_DOOR_GROUP_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    return true;
}

// The fingerprint's bytes: the binary part when the event carries no text of
// them (and the binary part holds at least length x count bytes), else the
// decoded base64 text in a buffer of that product plus one.
bool fingerprint(const EventContext& e, __EVENT_DATA& out)
{
    if (!jsonread::truthy(CheckedJson::Member(e.data, "CollectResult"))) return false;
    auto* r = sizedRecord<tagALARM_FINGER_PRINT_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    text(e.data, "ReaderID", r->szReaderID);
    const JValue& packet = CheckedJson::Member(e.data, "FingerprintPacket");
    r->nPacketLen = i32(packet, "Length");
    r->nPacketNum = i32(packet, "Count");
    // The product in 64 bits: two 32-bit counts cannot overflow it.
    const int64_t total = static_cast<int64_t>(r->nPacketLen) * r->nPacketNum;
    size_t size = 0;
    const JValue& encoded = CheckedJson::Member(e.data, "FingerprintData");
    if (encoded.isNull()) {
        if (!e.bin || e.binLen <= 0 || total <= 0 || total > e.binLen) return dropRecord(out);
        size = static_cast<size_t>(e.binLen);
    } else {
        if (total <= 0 || total >= INT_MAX) return dropRecord(out);
        size = static_cast<size_t>(total) + 1;
    }
    auto* bytes = static_cast<char*>(zeroBlock(size));
    if (!bytes) {
        logAllocationFailure(e, size);
        return dropRecord(out);
    }
    if (encoded.isNull()) {
        memcpy(bytes, e.bin, size);
    } else {
        const std::string base64 = CheckedJson::StringOrBoolText(encoded);
        if (static_cast<size_t>(DuzAde::Utils::base64DecodeLen(base64.c_str())) <= size)
            DuzAde::Utils::base64Decode(bytes, base64.c_str());
    }
    r->szFingerPrintInfo = bytes;
    return true;
}

void releaseFingerprint(void* record)
{
    operator delete(static_cast<tagALARM_FINGER_PRINT_INFO*>(record)->szFingerPrintInfo);
}

bool subSystemState(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kStates[] = {{"Active", 1}, {"Inactive", 2}};
    auto* r = sizedRecord<tagALARM_SUBSYSTEM_STATE_CHANGE_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    r->emState = valueOf(e.data, "Status", kStates, 0, 0, Case::Ignore, 63);
    return true;
}

bool moduleLost(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_MODULE_LOST_INFO>(e, out);
    if (!r) return false;
    r->stuTime = e.date;
    r->nChannelID = e.channel;
    r->emBusType = lookUp(kModuleBusTypes, word(e.data, "Type", 31), Case::Ignore, -1) + 1;
    r->nAddr = readArray(CheckedJson::Member(e.data, "Addr"), r->anAddr, 256);
    textIfPresent(e.data, "DevType", r->szDevType);
    if (Present(e.data, "Online")) r->bOnline = jsonread::truthy(e.data["Online"]) ? 1 : 0;
    return true;
}

bool analogPulse(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_ANALOGPULSE_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    reading(e.data, *r);
    return true;
}

bool guardDetect(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_GUARD_DETECT_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nIDCount = readArray(CheckedJson::Member(e.data, "ID"), r->anID, 64);
    r->stuTime = e.date;
    return true;
}

bool guardUpdate(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kTypes[] = {{"OnGuard", 1}, {"OffGuard", 2}};
    auto* r = sizedRecord<tagALARM_GUARD_INFO_UPDATE_INFO>(e, out);
    if (!r) return false;
    r->emType = valueOf(e.data, "Type", kTypes, 0, 0);
    r->nIDCount = readArray(CheckedJson::Member(e.data, "ID"), r->anID, 64);
    r->stuTime = e.date;
    return true;
}

const EventDecoderRow kAlarmHostRows[] = {
    {CLIENT_EVENT_INVITE, &invite, true},
    {CLIENT_EVENT_ALARM_LOCAL, &alarmLocal, true},
    {CLIENT_EVENT_CHASSIS_INTRUDED, &chassisIntruded, false},
    {CLIENT_EVENT_ALARM_EXTENDED, &extended, false},
    {CLIENT_EVENT_ARM_MODE_CHANGE, &armModeChange, false},
    {CLIENT_EVENT_BYPASS_MODE_CHANGE, &bypassModeChange, false},
    {CLIENT_EVENT_DOOR_NOT_CLOSED, &doorNotClosed, true},
    {CLIENT_EVENT_BREAK_IN, &breakIn, true},
    {CLIENT_EVENT_REPEAT_ENTER, &repeatEnter, true},
    {CLIENT_EVENT_DURESS, &duress, true},
    {CLIENT_EVENT_ACCESS_CONTROL, &accessControl, false},
    {CLIENT_EVENT_EMERGENCY, &emergency, false},
    {CLIENT_EVENT_ALARM_INPUT_SOURCE_SIGNAL, &extended, false},
    {CLIENT_EVENT_ANALOG_ALARM, &analogAlarm, false},
    {CLIENT_EVENT_DOOR_STATUS, &doorStatus, false},
    {CLIENT_EVENT_ACCESS_SNAP, &accessSnap, true},
    {CLIENT_EVENT_ALARM_CLEAR, &alarmClear, false},
    {CLIENT_EVENT_HANGUP, &hangup, true},
    {CLIENT_EVENT_BANK_CARD_INSERT, &bankCardInsert, true},
    {CLIENT_EVENT_RC_EMERGENCY_CALL, &emergencyCall, false},
    {CLIENT_EVENT_OPEN_DOOR_GROUP, &openDoorGroup, true},
    {CLIENT_EVENT_FINGERPRINT, &fingerprint, true, &releaseFingerprint},
    {CLIENT_EVENT_SUB_SYSTEM_STATUS_CHANGE, &subSystemState, false},
    {CLIENT_EVENT_MODULE_LOST, &moduleLost, false},
    {CLIENT_EVENT_ANALOG_PULSE, &analogPulse, false},
    {CLIENT_EVENT_GUARD_DETECT, &guardDetect, true},
    {CLIENT_EVENT_GUARD_INFO_UPDATE, &guardUpdate, true},
};

} // namespace

const EventDecoderTable kAlarmHostDecoders = tableOf(kAlarmHostRows);

} // namespace eventstream

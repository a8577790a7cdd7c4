// Decoders of the later access-control, lock, alarm-panel, intercom and
// wireless-peripheral events.
#include <cstdint>

#include "CommonEventInfo.h"
#include "EventBlocks.h"
#include "Utils/NameTables.h"
#include "rpc/JsonTime.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "rpc/PersonReaders.h"
#include "events/ReqListenEvent.h"
#include "CheckedJson.h"

namespace eventstream {
namespace {

using nametable::Case;

bool profileAlarm(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kSources[] = {{"Digit", 1}, {"Analog", 2}, {"SmartLock", 3}};
    static const WordValue kKinds[] = {{"PreventRemove", 1}, {"LowerPower", 2}, {"Key", 3}, {"Duress", 4}};
    auto* r = sizedRecord<tagALARM_PROFILE_ALARM_TRANSMIT_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->bStopped = e.stopFlag;
    r->stuTime = e.date;
    const JValue& sense = CheckedJson::Member(e.data, "SenseMethod");
    if (sense.isString()) {
        r->emSenseMethod = -1;
        StrToSenseType(CheckedJson::TextPtr(sense), r->emSenseMethod);
    }
    if (CheckedJson::Member(e.data, "UserID").isString()) text(e.data, "UserID", r->szUserID);
    r->emDevSrcType = wordValue(CheckedJson::Member(e.data, "DevSrcType"), kSources, Case::Ignore);
    r->emAlarmType = wordValue(CheckedJson::Member(e.data, "AlarmType"), kKinds, Case::Ignore);
    return true;
}

bool lockStatus(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kStates[] = {"", "Open", "Close"};
    auto* r = sizedRecord<tagALARM_LOCK_STATUS_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->stuTime = e.date;
    r->emLockStatus = lookUp(kStates, word(e.data, "Status", 63), Case::Ignore);
    return true;
}

bool ignoreInvite(const EventContext& e, __EVENT_DATA& out)
{
    return sizedRecord<tagALARM_IGNORE_INVITE_INFO>(e, out) != nullptr;
}

bool cardOperate(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kOperations[] = {"", "Insert", "Update", "Remove"};
    auto* r = sizedRecord<tagALARM_ACCESS_CARD_OPERATE_INFO>(e, out);
    if (!r) return false;
    r->emActionType = lookUp(kOperations, word(e.data, "ActionType", 63), Case::Ignore);
    textIfPresent(e.data, "CardNo", r->szCardNo);
    const int result = i32(e.data, "Result");
    r->emResult = Present(e.data, "Result") && (result == 0 || result == 1) ? result : 2;
    r->nChannelID = e.channel;
    return true;
}

bool policeCheck(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kTypes[] = {"", "Signin", "Signout"};
    auto* r = sizedRecord<tagALARM_POLICE_CHECK_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    ParseCommonEventInfo(e.data, *r);
    r->nEventAction = e.action;
    text(e.data, "ID", r->szID);
    text(e.data, "Name", r->szName);
    r->emCheckType = lookUp(kTypes, word(e.data, "Type"), Case::Exact);
    gpsIfPresent(e.data, r->stuGPS);
    text(e.data, "Comment", r->szComment);
    return true;
}

bool remoteControl(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kModes[] = {"", "Normal", "Polling"};
    auto* r = newRecord<tagALARM_REMOTE_CTRL_STATUS_INFO>(e, out);
    if (!r) return false;
    if (Present(e.data, "UTC")) utcTime(e.data, "UTC", r->stuTime);
    r->nID = u32(e.data, "ID");
    text(e.data, "Name", r->szName);
    text(e.data, "User", r->szUser);
    r->emWorkMode = lookUp(kModes, word(e.data, "Mode"), Case::Exact);
    return true;
}

bool soundAlarm(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SOUND_ALARM_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    if (Present(e.data, "UTC")) utcTime(e.data, "UTC", r->stuTime);
    return true;
}

bool lockBreak(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_LOCK_BREAK_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->bStopped = e.stopFlag;
    r->UTC = e.info.UTC;
    return true;
}

bool lowPower(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kStates[] = {{"true", 1}, {"false", 0}};
    static const WordValue kKinds[] = {
        {"RemoteControl", 1}, {"Defence", 2}, {"KeyBoard", 3}, {"Magnetomer", 4}, {"AlarmBell", 5}};
    auto* r = newRecord<tagALARM_WIRELESSDEV_LOWPOWER_INFO>(e, out);
    if (!r) return false;
    // Read as a text: a boolean reads as "true" or "false".
    const JValue& low = CheckedJson::Member(e.data, "LowPower");
    r->emLowPower = low.isNull() ? 0 : wordValue(JValue(CheckedJson::StringOrBoolText(low)), kStates, Case::Ignore, 2);
    r->stuTime = e.date;
    if (Present(e.data, "ID")) r->nID = u32(e.data, "ID");
    r->emType = wordValue(CheckedJson::Member(e.data, "Type"), kKinds, Case::Ignore);
    return true;
}

bool defenceArmMode(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kModes[] = {{"Arming", 1}, {"Disarming", 2}};
    auto* r = newRecord<tagALARM_DEFENCE_ARMMODE_CHANGE_INFO>(e, out);
    if (!r) return false;
    r->emDefenceStatus = wordValue(CheckedJson::Member(e.data, "Mode"), kModes, Case::Ignore);
    r->nDefenceID = e.channel;
    if (Present(e.data, "UTC")) utcTime(e.data, "UTC", r->stuTime);
    return true;
}

bool subSystemStatus(const EventContext& e, __EVENT_DATA& out)
{
    static const WordValue kStates[] = {{"AllArming", 4}, {"AllDisarming", 5}, {"PartArming", 6}};
    auto* r = newRecord<tagALARM_SUBSYSTEM_STATUS_INFO>(e, out);
    if (!r) return false;
    r->emState = wordValue(CheckedJson::Member(e.data, "Status"), kStates, Case::Ignore);
    if (Present(e.data, "UTC")) utcTime(e.data, "UTC", r->stuTime);
    text(e.data, "Name", r->szName);
    r->nChannelID = e.channel;
    return true;
}

bool rfid(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_RFID_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    r->UTC = e.info.UTC;
    const JValue& tags = CheckedJson::Member(e.data, "RFID");
    if (tags.isArray()) {
        r->nValidCount = tags.size() < 10 ? static_cast<int>(tags.size()) : 10;
        for (int i = 0; i < r->nValidCount; ++i)
            GetJsonString(tags[static_cast<unsigned>(i)], r->szRFIDNum[i], sizeof r->szRFIDNum[i], true);
    }
    return true;
}

bool smoke(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SMOKE_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    text(e.data, "Name", r->szName);
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nChannel = e.info.nChannelID;
    return true;
}

bool telephoneCheck(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kDirections[] = {"", "ComeIn", "ComeOut"};
    auto* r = newRecord<tagALARM_TELEPHONE_CHECK_INFO>(e, out);
    if (!r) return false;
    r->emCallingAction = lookUp(kDirections, word(e.data, "Action"), Case::Exact);
    text(e.data, "Telephone", r->szTelephoneNum);
    return true;
}

bool accessIdentify(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_ACCESS_IDENTIFY_INFO>(e, out);
    if (!r) return false;
    r->UTC = e.info.UTC;
    text(e.data, "VTOBuilding", r->szVTOBuilding);
    text(e.data, "VTOUnit", r->szVTOUnit);
    return true;
}

bool powerSwitcher(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_POWER_SWITCHER_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    textIfPresent(e.data, "Name", r->szName);
    r->UTC = e.info.UTC;
    const struct {
        const char* name;
        int tagALARM_POWER_SWITCHER_INFO::*field;
    } kNumbers[] = {{"PowerVoltage", &tagALARM_POWER_SWITCHER_INFO::nPowerVoltage},
                    {"PowerCurrent", &tagALARM_POWER_SWITCHER_INFO::nPowerCurrent},
                    {"PowerValue", &tagALARM_POWER_SWITCHER_INFO::nPowerValue},
                    {"SwitchOn", &tagALARM_POWER_SWITCHER_INFO::nSwitchOn},
                    {"PowerState", &tagALARM_POWER_SWITCHER_INFO::nPowerState}};
    for (const auto& number : kNumbers)
        if (Present(e.data, number.name)) r->*number.field = i32(e.data, number.name);
    return true;
}

bool callNoAnswered(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_CALL_NO_ANSWERED_INFO>(e, out);
    if (!r) return false;
    r->UTC = e.info.UTC;
    text(e.data, "CallID", r->szCallID);
    return true;
}

bool alarmBox(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_ALARMBOX_INFO>(e, out, e.action);
    if (!r) return false;
    r->stuHead.nChannelID = 0;
    r->nAlarmBoxIndex = u32(e.data, "AlarmBoxIndex");
    r->nAlarmIndex = u32(e.data, "AlarmIndex");
    return true;
}

bool doorClosed(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_DOOR_CLOSED_INFO>(e, out, e.action);
    if (r) text(e.data, "Name", r->szName);
    return r != nullptr;
}

bool voltage(const EventContext& e, __EVENT_DATA& out)
{
    return headedRecord<tagALARM_VOLTAGE_INFO>(e, out, e.action) != nullptr;
}

bool maliciousAccess(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const strAccessCtlMethod[] = {"", "Card", "PWD", "FingerPrint"};
    auto* r = headedRecord<tagALARM_MALICIOUS_ACCESS_INFO>(e, out, e.action);
    if (!r) return false;
    r->emOpenMethod = lookUp(strAccessCtlMethod, word(e.data, "Method"), Case::Exact);
    text(e.data, "SN", r->szSN);
    return true;
}

bool userRegister(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_USERID_REGISTER_INFO>(e, out, e.action);
    if (!r) return false;
    text(e.data, "UserID", r->szUserID);
    r->nUserType = u32(e.data, "Type");
    text(e.data, "SN", r->szSN);
    return true;
}

bool reverseLock(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_REVERSE_LOCK_INFO>(e, out, e.action);
    if (!r) return false;
    r->bState = jsonread::truthy(CheckedJson::Member(e.data, "Status")) ? 1 : 0;
    r->nLockType = u32(e.data, "LockType");
    text(e.data, "SN", r->szSN);
    return true;
}

bool userDelete(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_USERID_DELETE_INFO>(e, out, e.action);
    if (!r) return false;
    r->nUserType = u32(e.data, "Type");
    text(e.data, "SN", r->szSN);
    return true;
}

bool doorBell(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_DOOR_BELL_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->UTC = e.info.UTC;
    text(e.data, "Name", r->szName);
    textIfPresent(e.data, "SN", r->szSN);
    return true;
}

bool wirelessReset(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_WIRELESS_RESET_INFO>(e, out);
    if (!r) return false;
    r->UTC = e.info.UTC;
    textIfPresent(e.data, "SN", r->szSN);
    return true;
}

bool wirelessNotConnected(const EventContext& e, __EVENT_DATA& out)
{
    return headedRecord<tagALARM_WIRELESS_NOT_CONNECTED_INFO>(e, out, e.action) != nullptr;
}

bool cabinet(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const szType[] = {"", "Open", "Close"};
    auto* r = headedRecord<tagALARM_CABINET_INFO>(e, out, e.action);
    if (!r) return false;
    r->emDoorState = lookUp(szType, word(e.data, "Type"), Case::Exact);
    text(e.data, "SerialNo", r->szSerialNo);
    r->nLinkChannelNum = readArray(CheckedJson::Member(e.data, "LinkChannel"), r->nLinkChannel, 16);
    return true;
}

const EventDecoderRow kAccessPanelRows[] = {
    {CLIENT_EVENT_PROFILE_ALARM_TRANSMIT, &profileAlarm, true},    {CLIENT_EVENT_LOCK_STATUS, &lockStatus, true},      {CLIENT_EVENT_IGNORE_INVITE, &ignoreInvite, true},
    {CLIENT_EVENT_ACCESS_CONTROL_CARD_OPERATE, &cardOperate, true},     {CLIENT_EVENT_POLICE_CHECK, &policeCheck, true},     {CLIENT_EVENT_REMOTE_CONTROL_STATUS, &remoteControl, true},
    {CLIENT_EVENT_SOUND_ALARM, &soundAlarm, true},      {CLIENT_EVENT_LOCK_BREAK, &lockBreak, false},      {CLIENT_EVENT_WIRE_LESS_DEV_LOW_POWER, &lowPower, true},
    {CLIENT_EVENT_DEFENCE_ARM_MODE_CHANGE, &defenceArmMode, true},  {CLIENT_EVENT_ALARM_SUB_SYSTEM_STATUS, &subSystemStatus, true}, {CLIENT_EVENT_RFID_INFO, &rfid, true},
    {CLIENT_EVENT_SMOKE_DETECTION, &smoke, true},           {CLIENT_EVENT_TELEPHONE_CHECK, &telephoneCheck, true},  {CLIENT_EVENT_ACCESS_IDENTIFY, &accessIdentify, true},
    {CLIENT_EVENT_POWER_SWITCHER_ALARM, &powerSwitcher, true},   {CLIENT_EVENT_CALL_NO_ANSWERED, &callNoAnswered, true},  {CLIENT_EVENT_ALARM_BOX, &alarmBox, true},
    {CLIENT_EVENT_DOOR_CLOSED_MANUALLY, &doorClosed, true},      {CLIENT_EVENT_DOOR_NOT_CLOSED_LONG_TIME, &doorClosed, true},      {CLIENT_EVENT_UNDER_VOLTAGE, &voltage, true},
    {CLIENT_EVENT_OVER_VOLTAGE, &voltage, true},         {CLIENT_EVENT_MALICIOUS_ACCESS_CONTROL, &maliciousAccess, true}, {CLIENT_EVENT_USER_ID_REGISTER, &userRegister, true},
    {CLIENT_EVENT_REVERSE_LOCK, &reverseLock, true},     {CLIENT_EVENT_USER_ID_DELETE, &userDelete, true},      {CLIENT_EVENT_DOOR_BELL, &doorBell, true},
    {CLIENT_EVENT_WIRE_LESS_DEV_FACTORY_RESET, &wirelessReset, true},   {CLIENT_EVENT_WIRE_LESS_NOT_CONNECTED, &wirelessNotConnected, true}, {CLIENT_EVENT_CABINET, &cabinet, true},
};

} // namespace

const EventDecoderTable kAccessPanelDecoders = tableOf(kAccessPanelRows);

} // namespace eventstream

#include "codec/VehiclePeripheralAlarm.h"

#include <cstring>
#include <strings.h>

#include "AlarmFields.h"
#include "AlarmFrames.h"
#include "BoundedText.h"
#include "Platform/SdkLog.h"

using DuzADE::Json::Value;
using namespace alarmfields;

namespace {

const char* const kAlarmModes[] = {"", "Keyboard", "WirelessControl"};
const char* const kAlarmTypes[] = {"", "Fire", "Duress", "Robber", "Medical"};

// The position of the first word equal in any case; 0 when none is.
template <size_t N>
int wordPosition(const char* const (&words)[N], const Value& value)
{
    const ShortText<64> text(value);
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(text.text, words[i]) == 0) return static_cast<int>(i);
    return 0;
}

template <size_t N>
Value wordOrNull(const char* const (&words)[N], int value)
{
    return value >= 1 && value < static_cast<int>(N) ? Value(words[value]) : Value();
}

template <class Record>
bool readEnableAndHandler(const Value& table, Record& info)
{
    readBool(table, "Enable", info.bEnable);
    ParseF6StrtoEventHandle(handlerOf(table), &info.stuEventHandler);
    return true;
}

template <class Record>
bool writeEnableAndHandler(const Record& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    BuildEventHandletoF6Str(&info.stuEventHandler, root["EventHandler"]);
    return true;
}

template <class Record, class Fill>
int parseWorking(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    return alarmframe::parseTable<Record>(json, out, outSize, retLen,
                                          [&](const Value&, const Value& table, Record& info) { return fill(table, info); });
}

// Filled in place and without a length.
template <class Record, class Fill>
int parseInPlace(const char* json, void* out, unsigned int outSize, Fill fill)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    std::memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    fill(table, *static_cast<Record*>(out));
    return 1;
}

bool readRcCall(const Value& table, CFG_RCEMERGENCY_CALL_INFO& info)
{
    readBool(table, "Enable", info.bEnable);
    info.emMode = present(table, "Mode") ? wordPosition(kAlarmModes, table["Mode"]) : 0;
    info.emAlarmType = present(table, "AlarmType") ? wordPosition(kAlarmTypes, table["AlarmType"]) : 0;
    ParseF6StrtoEventHandle(handlerOf(table), &info.stuEventHandler);
    return true;
}

bool writeRcCall(const CFG_RCEMERGENCY_CALL_INFO& info, Value& root)
{
    writeEnableAndHandler(info, root);
    root["Mode"] = wordOrNull(kAlarmModes, info.emMode);
    root["AlarmType"] = wordOrNull(kAlarmTypes, info.emAlarmType);
    return true;
}

bool readUnfocus(const Value& table, CFG_UNFOCUS_DETECT_INFO& info)
{
    readBool(table, "Enable", info.bEnable);
    readInt(table, "Sensitivity", info.nSensitivity);
    return ParseEventHandler(handlerOf(table), &info.stuEventHandler) != 0;
}

bool writeUnfocus(const CFG_UNFOCUS_DETECT_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable == 1;
    root["Sensitivity"] = info.nSensitivity;
    PacketEventHandler(&info.stuEventHandler, root["EventHandler"]);
    return true;
}

bool readHighSpeed(const Value& table, CFG_VEHICLE_HIGHSPEED_INFO& info)
{
    info.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    info.nSpeedHighLine = CfgAsInt(CheckedJson::Member(table, "SpeedHighLine"));
    info.nTime = CfgAsInt(CheckedJson::Member(table, "Time"));
    info.nAlertSpeed = CfgAsInt(CheckedJson::Member(table, "AlertSpeed"));
    info.nInstantSpeed = CfgAsInt(CheckedJson::Member(table, "InstantSpeed"));
    ParseF6StrtoEventHandle(handlerOf(table), &info.stuEventHandler);
    return true;
}

bool writeHighSpeed(const CFG_VEHICLE_HIGHSPEED_INFO& info, Value& root)
{
    writeEnableAndHandler(info, root);
    root["SpeedHighLine"] = info.nSpeedHighLine;
    root["Time"] = info.nTime;
    root["AlertSpeed"] = info.nAlertSpeed;
    root["InstantSpeed"] = info.nInstantSpeed;
    return true;
}

bool readLowSpeed(const Value& table, CFG_VEHICLE_LOWSPEED_INFO& info)
{
    info.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    info.nSpeedLowLine = CfgAsInt(CheckedJson::Member(table, "SpeedLowLine"));
    info.nTime = CfgAsInt(CheckedJson::Member(table, "Time"));
    info.nSpeedMotion = CfgAsInt(CheckedJson::Member(table, "SpeedMotion"));
    ParseF6StrtoEventHandle(handlerOf(table), &info.stuEventHandler);
    return true;
}

bool writeLowSpeed(const CFG_VEHICLE_LOWSPEED_INFO& info, Value& root)
{
    writeEnableAndHandler(info, root);
    root["SpeedLowLine"] = info.nSpeedLowLine;
    root["Time"] = info.nTime;
    root["SpeedMotion"] = info.nSpeedMotion;
    return true;
}

bool readOilFlow(const Value& table, CFG_OIL_4G_FLOW_INFO& info)
{
    info.nFlowRateMode = CfgAsInt(CheckedJson::Member(table, "FlowRateMode"));
    info.nFlowRateMax = CfgAsInt(CheckedJson::Member(table, "FlowRateMax"));
    return true;
}

bool writeOilFlow(const CFG_OIL_4G_FLOW_INFO& info, Value& root)
{
    root["FlowRateMode"] = info.nFlowRateMode;
    root["FlowRateMax"] = info.nFlowRateMax;
    return true;
}

bool readWidgetFlow(const Value& table, CFG_VIDEOWIDGET_4G_FLOW_INFO& info)
{
    info.bEncodeBlend = jsonread::truthy(CheckedJson::Member(table, "EncodeBlend")) ? 1 : 0;
    const Value& rect = CheckedJson::Member(table, "Rect");
    for (int i = 0; i < 4; ++i) info.stuRect[i] = CfgAsInt(rect.subscript(i));
    return true;
}

bool writeWidgetFlow(const CFG_VIDEOWIDGET_4G_FLOW_INFO& info, Value& root)
{
    root["EncodeBlend"] = info.bEncodeBlend != 0;
    for (int i = 0; i < 4; ++i) root["Rect"].subscript(i) = info.stuRect[i];
    return true;
}

// The two notification alarms: "result" required, only the first record
// cleared, and a buffer of the text's length takes it without its line feed.
template <class Record>
int parseNotification(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    Record& info = *static_cast<Record*>(out);
    std::memset(static_cast<void*>(&info), 0, sizeof info);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    readBool(table, "Enable", info.bEnable);
    if (present(table, "NotifyTimes")) info.dwNotifyTimes = CheckedJson::UIntOr(table["NotifyTimes"]);
    ParseF6StrtoEventHandle(handlerOf(table), &info.stuEventHandler);
    if (retLen) *retLen = sizeof info;
    return 1;
}

template <class Record>
int packNotification(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(Record) || outSize == 0) return 0;
    std::memset(out, 0, outSize);
    const Record& info = *static_cast<const Record*>(in);
    Value root;
    writeEnableAndHandler(info, root);
    root["NotifyTimes"] = info.dwNotifyTimes;
    return codecframe::copyText(root, out, outSize, codecframe::Copy::Truncating) ? 1 : 0;
}

void logInvalid()
{
    SDK_LOG(LOG_LEVEL_ERROR, configtext::kLogBadParam, "Parameters invalid");
}

} // namespace

int SCADADevParse_Single(const Value& value, tagCFG_SCADA_DEV_INFO& info)
{
    readBool(value, "Enable", info.bEnable);
    readPresent(value, "DevType", info.szDevType);
    readPresent(value, "DevName", info.szDevName);
    readInt(value, "Slot", info.nSlot);
    readInt(value, "Level", info.nLevel);
    if (present(value, "EventHandler")) ParseF6StrtoEventHandle(value["EventHandler"], &info.stuEventHandler);
    return 1;
}

int SCADADevPacket_Single(const tagCFG_SCADA_DEV_INFO& info, Value& value)
{
    value["Enable"] = info.bEnable != 0;
    setText(value["DevType"], info.szDevType);
    setText(value["DevName"], info.szDevName);
    value["Slot"] = info.nSlot;
    value["Level"] = info.nLevel;
    BuildEventHandletoF6Str(&info.stuEventHandler, value["EventHandler"]);
    return 1;
}

int Parking_Card_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseWorking<CFG_PARKING_CARD_INFO>(json, out, outSize, retLen, readEnableAndHandler<CFG_PARKING_CARD_INFO>);
}

int Parking_Card_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_PARKING_CARD_INFO>(in, inSize, out, outSize,
                                                         writeEnableAndHandler<CFG_PARKING_CARD_INFO>);
}

int Alarm_RCEmergencyCall_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseWorking<CFG_RCEMERGENCY_CALL_INFO>(json, out, outSize, retLen, readRcCall);
}

int Alarm_RCEmergencyCall_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_RCEMERGENCY_CALL_INFO>(in, inSize, out, outSize, writeRcCall);
}

int SCADADevParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || json[0] == 0 || !out || outSize < sizeof(tagCFG_SCADA_DEV_INFO)) {
        logInvalid();
        return 0;
    }
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    tagCFG_SCADA_DEV_INFO* devices = static_cast<tagCFG_SCADA_DEV_INFO*>(out);
    unsigned int filled = 0;
    if (table.isObject()) {
        SCADADevParse_Single(table, devices[0]);
        filled = 1;
    } else if (table.isArray()) {
        for (; filled < table.size() && (filled + 1) * sizeof *devices <= outSize; ++filled)
            SCADADevParse_Single(table.subscript(static_cast<int>(filled)), devices[filled]);
    } else {
        SDK_LOG(LOG_LEVEL_ERROR, configtext::kLogBadJson, "Table in not array and object");
        return 0;
    }
    if (retLen) *retLen = filled * sizeof *devices;
    return 1;
}

int SCADADevPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(tagCFG_SCADA_DEV_INFO) || outSize == 0) {
        logInvalid();
        return 0;
    }
    std::memset(out, 0, outSize);
    const tagCFG_SCADA_DEV_INFO* devices = static_cast<const tagCFG_SCADA_DEV_INFO*>(in);
    const unsigned int count = inSize / sizeof *devices;
    Value root;
    if (count == 1) {
        SCADADevPacket_Single(devices[0], root);
    } else {
        for (unsigned int i = 0; i < count; ++i) SCADADevPacket_Single(devices[i], root.subscript(static_cast<int>(i)));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int DefenceAreaDelay_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    return parseInPlace<CFG_DEFENCE_AREA_DELAY_INFO>(json, out, outSize, [](const Value& table, CFG_DEFENCE_AREA_DELAY_INFO& info) {
        info.nEnterDelay1 = CfgAsInt(CheckedJson::Member(table, "EnterDelay1"));
        info.nEnterDelay2 = CfgAsInt(CheckedJson::Member(table, "EnterDelay2"));
        info.nExitDelay = CfgAsInt(CheckedJson::Member(table, "ExitDelay"));
    });
}

int DefenceAreaDelay_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_DEFENCE_AREA_DELAY_INFO>(in, inSize, out, outSize,
                                                               [](const CFG_DEFENCE_AREA_DELAY_INFO& info, Value& root) {
                                                                   root["EnterDelay1"] = info.nEnterDelay1;
                                                                   root["EnterDelay2"] = info.nEnterDelay2;
                                                                   root["ExitDelay"] = info.nExitDelay;
                                                                   return true;
                                                               });
}

int AlarmShieldRule_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    return parseInPlace<CFG_ALARM_SHIELD_RULE_INFO>(json, out, outSize, [](const Value& table, CFG_ALARM_SHIELD_RULE_INFO& info) {
        const Value& frequency = CheckedJson::Member(table, "HighFrequency");
        if (frequency.isNull()) return;
        info.nPeriod = CfgAsInt(CheckedJson::Member(frequency, "Period"));
        info.nMaxCount = CfgAsInt(CheckedJson::Member(frequency, "MaxCount"));
    });
}

int AlarmShieldRule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_ALARM_SHIELD_RULE_INFO>(in, inSize, out, outSize,
                                                              [](const CFG_ALARM_SHIELD_RULE_INFO& info, Value& root) {
                                                                  root["HighFrequency"]["Period"] = info.nPeriod;
                                                                  root["HighFrequency"]["MaxCount"] = info.nMaxCount;
                                                                  return true;
                                                              });
}

int UnFocusDetect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseWorking<CFG_UNFOCUS_DETECT_INFO>(json, out, outSize, retLen, readUnfocus);
}

int UnFocusDetect_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packChecked<CFG_UNFOCUS_DETECT_INFO>(in, inSize, out, outSize, writeUnfocus);
}

int VEHICLE_HIGHSPEED_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseWorking<CFG_VEHICLE_HIGHSPEED_INFO>(json, out, outSize, retLen, readHighSpeed);
}

int VEHICLE_HIGHSPEED_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_VEHICLE_HIGHSPEED_INFO>(in, inSize, out, outSize, writeHighSpeed);
}

int VEHICLE_LOWSPEED_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseWorking<CFG_VEHICLE_LOWSPEED_INFO>(json, out, outSize, retLen, readLowSpeed);
}

int VEHICLE_LOWSPEED_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_VEHICLE_LOWSPEED_INFO>(in, inSize, out, outSize, writeLowSpeed);
}

int OIL_4G_OVERFLOW_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseWorking<CFG_OIL_4G_FLOW_INFO>(json, out, outSize, retLen, readOilFlow);
}

int OIL_4G_OVERFLOW_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_OIL_4G_FLOW_INFO>(in, inSize, out, outSize, writeOilFlow);
}

int OIL_VIDEOWIDGET_4G_FLOW_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseWorking<CFG_VIDEOWIDGET_4G_FLOW_INFO>(json, out, outSize, retLen, readWidgetFlow);
}

int OIL_VIDEOWIDGET_4G_FLOW_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packTable<CFG_VIDEOWIDGET_4G_FLOW_INFO>(in, inSize, out, outSize, writeWidgetFlow);
}

int GPS_Not_Aligned_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseNotification<CFG_GPS_NOT_ALIGNED_INFO>(json, out, outSize, retLen);
}

int GPS_Not_Aligned_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packNotification<CFG_GPS_NOT_ALIGNED_INFO>(in, inSize, out, outSize);
}

int Wireless_Not_Connected_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseNotification<CFG_WIRELESS_NOT_CONNECTED_INFO>(json, out, outSize, retLen);
}

int Wireless_Not_Connected_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packNotification<CFG_WIRELESS_NOT_CONNECTED_INFO>(in, inSize, out, outSize);
}

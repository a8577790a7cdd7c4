#include "codec/LocalAlarmConfig.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "AlarmFields.h"
#include "AlarmFrames.h"
#include "AlarmInputWords.h"
#include "BoundedText.h"
#include "UnionHandlerFields.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using namespace alarmfields;

namespace {

const char* const kSenseMethods[] = {
    "DoorMagnetism",  "PassiveInfrared", "GasSensor",      "SmokingSensor",    "WaterSensor",   "ActiveInfrared",
    "GlassSensor",    "EmergencySwitch", "ShockSensor",    "DoubleMethod",     "ThreeMethod",   "TempSensor",
    "HumiditySensor", "WindSensor",      "CallButton",     "GasPressure",      "GasConcentration", "GasFlow",
    "Oil",            "MileageSensor",   "OtherSensor",    "CO2",              "Sound",         "PM25",
    "SF6",            "O3",              "AmbientLight",
};
const int kSenseMethodCount = sizeof kSenseMethods / sizeof kSenseMethods[0];
const char* const kEnableControls[] = {"Normal", "EnableAlways", "DisableOnce", "DisableAlways"};
// Value i + 1. The first six are matched heeding case, the rest without.
const char* const kDefenceAreas[] = {"Intime",   "Delay",        "Fullday",       "Follow",    "Medical",
                                     "Panic",    "Fire",         "FulldaySound",  "FulldaySlient",
                                     "Entrance1", "Entrance2",   "Inside",        "Outside",   "PeopleDetect"};
const int kDefenceAreaCount = sizeof kDefenceAreas / sizeof kDefenceAreas[0];
const int kExactDefenceAreas = 6;

// "NC" in any case gives 0; anything else, a non-text too, 1.
int sensorType(const Value& value)
{
    const ShortText<8> word(value);
    return strcasecmp(word.text, "NC") == 0 ? 0 : 1;
}

bool readAlarmInput(const Value& root, const Value& table, CFG_ALARMINPUT_INFO& info)
{
    readInt(CheckedJson::Member(root, "params"), "channel", info.nChannelID);
    readBool(table, "Enable", info.bEnable);
    readPresent(table, "Name", info.szChnName);
    if (present(table, "SensorType")) info.nAlarmType = sensorType(table["SensorType"]);
    if (present(table, "ID")) {
        info.abDevID = 1;
        GetJsonString(table["ID"], info.szDevID, sizeof info.szDevID, true);
    }
    if (present(table, "EnableControl")) info.emCtrl = EnableControlStr2Em(ShortText<32>(table["EnableControl"]).text);
    readInt(table, "DisableDelay", info.nDisDelay);
    readInt(table, "Pole", info.nPole);
    if (present(table, "SenseMethod")) info.emSense = SenseMethodStrToEm(ShortText<32>(table["SenseMethod"]).text);
    info.emDefenceAreaType =
        present(table, "DefenceAreaType") ? alarminput::defenceArea(table["DefenceAreaType"], alarminput::kAllDefenceAreas) : 0;
    readInt(table, "EnableDelay", info.nEnableDelay);
    info.nSlot = numberOrNone(table, "Slot");
    info.nLevel1 = numberOrNone(table, "Level1");
    info.abLevel2 = present(table, "Level2");
    info.nLevel2 = numberOrNone(table, "Level2");
    return unionhandler::read(handlerOf(table), info.stuEventHandler, info.stuTimeSection);
}

bool writeAlarmInput(const CFG_ALARMINPUT_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    root["SensorType"] = info.nAlarmType != 0 ? "NO" : "NC";
    setText(root["Name"], info.szChnName);
    setText(root["ID"], info.szDevID);
    char word[16] = {};
    if (EnableControlEm2Str(info.emCtrl, word)) root["EnableControl"] = word;
    root["DisableDelay"] = info.nDisDelay;
    char method[32] = {};
    if (SenseMethodEmToStr(info.emSense, method, sizeof method)) root["SenseMethod"] = method;
    if (const char* area = alarminput::defenceAreaText(info.emDefenceAreaType, alarminput::kAllDefenceAreas))
        root["DefenceAreaType"] = area;
    root["EnableDelay"] = info.nEnableDelay;
    if (info.nSlot != -1) root["Slot"] = info.nSlot;
    if (info.nLevel1 != -1) root["Level1"] = info.nLevel1;
    if (flagSet(info.abLevel2)) root["Level2"] = info.nLevel2;
    return unionhandler::write(info.stuEventHandler, info.stuTimeSection, root["EventHandler"]);
}

bool readNetAlarm(const Value&, const Value& table, CFG_NETALARM_INFO& info)
{
    readBool(table, "Enable", info.bEnable);
    readPresent(table, "Name", info.szChnName);
    if (present(table, "SensorType")) info.nAlarmType = sensorType(table["SensorType"]);
    return unionhandler::read(handlerOf(table), info.stuEventHandler, info.stuTimeSection);
}

bool writeNetAlarm(const CFG_NETALARM_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    root["SensorType"] = info.nAlarmType != 0 ? "NO" : "NC";
    setText(root["Name"], info.szChnName);
    return unionhandler::write(info.stuEventHandler, info.stuTimeSection, root["EventHandler"]);
}

// Loss and blind detection write "Enable" true only for exactly 1.
template <class Record>
bool readDetect(const Value&, const Value& table, Record& info)
{
    readBool(table, "Enable", info.bEnable);
    return unionhandler::read(handlerOf(table), info.stuEventHandler, info.stuTimeSection);
}

template <class Record>
bool writeDetect(const Record& info, Value& root)
{
    root["Enable"] = info.bEnable == 1;
    return unionhandler::write(info.stuEventHandler, info.stuTimeSection, root["EventHandler"]);
}

bool readBlind(const Value& root, const Value& table, CFG_BLINDDETECT_INFO& info)
{
    readInt(table, "Level", info.nLevel);
    return readDetect(root, table, info);
}

bool writeBlind(const CFG_BLINDDETECT_INFO& info, Value& root)
{
    root["Level"] = info.nLevel;
    return writeDetect(info, root);
}

// The abnormal-condition alarms carry the handler without a week table.
template <class Record>
bool readAbnormal(const Value&, const Value& table, Record& info)
{
    readBool(table, "Enable", info.bEnable);
    ParseF6StrtoEventHandle(handlerOf(table), &info.stuEventHandler);
    return true;
}

template <class Record>
bool writeAbnormal(const Record& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    BuildEventHandletoF6Str(&info.stuEventHandler, root["EventHandler"]);
    return true;
}

bool readLowSpace(const Value& root, const Value& table, CFG_STORAGELOWSPACE_INFO& info)
{
    readInt(table, "LowerLimit", info.nLowerLimit);
    return readAbnormal(root, table, info);
}

bool writeLowSpace(const CFG_STORAGELOWSPACE_INFO& info, Value& root)
{
    root["LowerLimit"] = info.nLowerLimit;
    return writeAbnormal(info, root);
}

// The region form numbers its 22 columns from the most significant bit.
void readRegionWindow(const Value& entry, CFG_MOTIONDETECT_REGION& window)
{
    readInt(entry, "Id", window.nRegionID);
    readPresent(entry, "Name", window.szRegionName);
    readInt(entry, "Threshold", window.nThreshold);
    readInt(entry, "Sensitive", window.nSenseLevel);
    const Value& rows = entry["Region"];
    window.nMotionRow = std::min(static_cast<int>(rows.size()), 32);
    window.nMotionCol = 22;
    for (int r = 0; r < window.nMotionRow; ++r) {
        const unsigned int bits = CheckedJson::UIntOr(rows.subscript(r));
        for (int c = 0; c < 22; ++c) window.byRegion[r][c] = (bits >> (21 - c)) & 1;
    }
}

void readWindows(const Value& list, CFG_MOTIONDETECT_INFO& info)
{
    const int count = std::min(static_cast<int>(list.size()), 10);
    for (int i = 0; i < count; ++i) {
        const Value& entry = list.subscript(i);
        if (CheckedJson::Member(entry, "Region").isArray()) {
            info.abDetectRegion = 1;
            info.nRegionCount = count;
            readRegionWindow(entry, info.stuRegion[i]);
        }
        if (present(entry, "Window")) {
            info.abWindow = 1;
            info.nWindowCount = count;
            CFG_MOTIONDETECT_WINDOW& window = info.stuWindows[i];
            readInt(entry, "Threshold", window.nThreshold);
            readInt(entry, "Sensitive", window.nSensitive);
            for (int k = 0; k < 4; ++k) window.nWindow[k] = CfgAsInt(entry["Window"].subscript(k));
        }
    }
}

bool readMotion(const Value& table, CFG_MOTIONDETECT_INFO& info)
{
    readBool(table, "Enable", info.bEnable);
    if (present(table, "VolumeRatio")) {
        info.bVRatioEn = 1;
        info.nVolumeRatio = CfgAsInt(table["VolumeRatio"]);
    }
    if (present(table, "SubRatio")) {
        info.bSRatioEn = 1;
        info.nSubRatio = CfgAsInt(table["SubRatio"]);
    }
    const Value& windows = CheckedJson::Member(table, "MotionDetectWindow");
    if (windows.isArray()) readWindows(windows, info);
    if (present(table, "Level")) {
        info.bLevelEn = 1;
        info.nLevel = CfgAsInt(table["Level"]);
    }
    const Value& region = CheckedJson::Member(table, "Region");
    if (region.isArray()) {
        info.nRow = std::min(static_cast<int>(region.size()), 32);
        info.nCol = 22;
        for (int r = 0; r < info.nRow; ++r) {
            const unsigned int bits = CheckedJson::UIntOr(region.subscript(r));
            for (int k = 0; k < 32; ++k) info.byRegion[r][k] = (bits >> k) & 1;
        }
    }
    readInt(table, "Row", info.nRow);
    readInt(table, "Col", info.nCol);
    if (!present(table, "EventHandler")) return true;
    return unionhandler::read(table["EventHandler"], info.stuEventHandler, info.stuTimeSection);
}

bool writeMotion(const CFG_MOTIONDETECT_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    if (info.bVRatioEn) root["VolumeRatio"] = info.nVolumeRatio;
    if (info.bSRatioEn) root["SubRatio"] = info.nSubRatio;
    Value& windows = root["MotionDetectWindow"];
    if (info.abWindow) {
        for (int i = 0; i < bounded(info.nWindowCount, 10); ++i) {
            Value& entry = windows.subscript(i);
            entry["Threshold"] = info.stuWindows[i].nThreshold;
            entry["Sensitive"] = info.stuWindows[i].nSensitive;
            for (int k = 0; k < 4; ++k) entry["Window"].subscript(k) = info.stuWindows[i].nWindow[k];
        }
        if (info.nWindowCount == 0 && info.nRegionCount == 0) windows = Value(::Json::arrayValue);
    }
    if (info.abDetectRegion) {
        root["DetectVersion"] = "V3.0";
        for (int i = 0; i < bounded(info.nRegionCount, 10); ++i) {
            const CFG_MOTIONDETECT_REGION& window = info.stuRegion[i];
            Value& entry = windows.subscript(i);
            entry["Id"] = window.nRegionID;
            setText(entry["Name"], window.szRegionName);
            entry["Threshold"] = window.nThreshold;
            entry["Sensitive"] = window.nSenseLevel;
            const int width = bounded(window.nMotionCol, 32);
            for (int r = 0; r < bounded(window.nMotionRow, 32); ++r) {
                unsigned int bits = 0;
                for (int c = 0; c < width; ++c)
                    if (window.byRegion[r][c] == 1) bits |= 1u << (width - 1 - c);
                entry["Region"].subscript(r) = bits;
            }
        }
    } else {
        root["DetectVersion"] = "V1.0";
        if (info.bLevelEn) root["Level"] = info.nLevel;
        const int width = bounded(info.nCol, 32);
        for (int r = 0; r < bounded(info.nRow, 32); ++r) {
            unsigned int bits = 0;
            for (int c = 0; c < width; ++c)
                if (info.byRegion[r][c] == 1) bits |= 1u << c;
            root["Region"].subscript(r) = bits;
        }
        root["Row"] = static_cast<unsigned int>(bounded(info.nRow, 32));
        root["Col"] = static_cast<unsigned int>(bounded(info.nCol, 32));
    }
    if (windows.isNull()) root.removeMember("MotionDetectWindow");
    return unionhandler::write(info.stuEventHandler, info.stuTimeSection, root["EventHandler"]);
}

} // namespace

namespace alarminput {

int defenceArea(const Value& value, int known)
{
    const ShortText<32> word(value);
    for (int i = 0; i < known && i < kDefenceAreaCount; ++i) {
        const bool same = i < kExactDefenceAreas ? std::strcmp(word.text, kDefenceAreas[i]) == 0
                                                 : strcasecmp(word.text, kDefenceAreas[i]) == 0;
        if (same) return i + 1;
    }
    return 0;
}

const char* defenceAreaText(int value, int known)
{
    return value >= 1 && value <= known && value <= kDefenceAreaCount ? kDefenceAreas[value - 1] : nullptr;
}

} // namespace alarminput

int SenseMethodStrToEm(const char* text)
{
    if (!text) return -1;
    for (int i = 0; i < kSenseMethodCount; ++i)
        if (strcasecmp(text, kSenseMethods[i]) == 0) return i;
    return -1;
}

int SenseMethodEmToStr(int value, char* buffer, int size)
{
    if (value < 0 || value >= kSenseMethodCount || !buffer || size <= 0) return 0;
    std::memset(buffer, 0, size);
    std::strncpy(buffer, kSenseMethods[value], size - 1);
    return 1;
}

int EnableControlStr2Em(const char* text)
{
    if (!text) return 0;
    for (int i = 0; i < 4; ++i)
        if (strcasecmp(text, kEnableControls[i]) == 0) return i;
    return 0;
}

int EnableControlEm2Str(int value, char* buffer)
{
    if (value < 0 || value > 3 || !buffer) return 0;
    std::strcpy(buffer, kEnableControls[value]);
    return 1;
}

#define TABLE_CODEC(parseName, packName, Record, reader, writer)                                        \
    int parseName(const char* json, void* out, unsigned int outSize, unsigned int* retLen)              \
    {                                                                                                   \
        return alarmframe::parseTable<Record>(json, out, outSize, retLen, reader);                      \
    }                                                                                                   \
    int packName(const void* in, unsigned int inSize, char* out, unsigned int outSize)                  \
    {                                                                                                   \
        return alarmframe::packTable<Record>(in, inSize, out, outSize, writer);                         \
    }

TABLE_CODEC(Alarm_Input_Parse, Alarm_Input_Packet, CFG_ALARMINPUT_INFO, readAlarmInput, writeAlarmInput)
TABLE_CODEC(Alarm_Net_Parse, Alarm_Net_Packet, CFG_NETALARM_INFO, readNetAlarm, writeNetAlarm)
TABLE_CODEC(Alarm_Lost_Parse, Alarm_Lost_Packet, CFG_LOSSDETECT_INFO, readDetect<CFG_LOSSDETECT_INFO>,
            writeDetect<CFG_LOSSDETECT_INFO>)
TABLE_CODEC(Alarm_Blind_Parse, Alarm_Blind_Packet, CFG_BLINDDETECT_INFO, readBlind, writeBlind)
TABLE_CODEC(Alarm_IPConflict_Parse, Alarm_IPConflict_Packet, CFG_ABNORMAL_EVENT_INFO,
            readAbnormal<CFG_ABNORMAL_EVENT_INFO>, writeAbnormal<CFG_ABNORMAL_EVENT_INFO>)
TABLE_CODEC(Alarm_NetAbort_Parse, Alarm_NetAbort_Packet, CFG_ABNORMAL_EVENT_INFO,
            readAbnormal<CFG_ABNORMAL_EVENT_INFO>, writeAbnormal<CFG_ABNORMAL_EVENT_INFO>)
TABLE_CODEC(Alarm_NoDisk_Parse, Alarm_NoDisk_Packet, CFG_ABNORMAL_EVENT_INFO, readAbnormal<CFG_ABNORMAL_EVENT_INFO>,
            writeAbnormal<CFG_ABNORMAL_EVENT_INFO>)
TABLE_CODEC(Alarm_StorageError_Parse, Alarm_StorageError_Packet, CFG_ABNORMAL_EVENT_INFO,
            readAbnormal<CFG_ABNORMAL_EVENT_INFO>, writeAbnormal<CFG_ABNORMAL_EVENT_INFO>)
TABLE_CODEC(Alarm_NoDiskSpace_Parse, Alarm_NoDiskSpace_Packet, CFG_STORAGELOWSPACE_INFO, readLowSpace, writeLowSpace)

#undef TABLE_CODEC

int Alarm_Motion_Ex_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseChecked<CFG_MOTIONDETECT_INFO>(json, out, outSize, retLen,
                                                           &CFG_MOTIONDETECT_INFO::bTextRead, readMotion);
}

int Alarm_Motion_Ex_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packChecked<CFG_MOTIONDETECT_INFO>(in, inSize, out, outSize, writeMotion);
}

int Alarm_ATMMotion_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseMember<CFG_FETCHMONEYOVERTIME_INFO>(
        json, out, outSize, retLen, "FetchMoneyOverTime", "TimeLimit",
        [](const Value& limit, CFG_FETCHMONEYOVERTIME_INFO& info) { info.nTimeLimit = CfgAsInt(limit); });
}

int Alarm_ATMMotion_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packMember<CFG_FETCHMONEYOVERTIME_INFO>(
        in, inSize, out, outSize, "FetchMoneyOverTime", "TimeLimit",
        [](const CFG_FETCHMONEYOVERTIME_INFO& info, Value& limit) { limit = info.nTimeLimit; });
}

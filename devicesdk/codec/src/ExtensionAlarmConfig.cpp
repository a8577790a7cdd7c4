#include "codec/ExtensionAlarmConfig.h"

#include <cstring>
#include <strings.h>

#include "AlarmFields.h"
#include "AlarmFrames.h"
#include "AlarmInputWords.h"
#include "BoundedText.h"
#include "CapabilityFrame.h"
#include "SerialAttribute.h"

using DuzADE::Json::Value;
using namespace alarmfields;
using alarmframe::entryOk;
using alarmframe::fillRecords;
using alarmframe::packObject;
using alarmframe::readResult;
using alarmframe::setLength;

namespace {

// A list of integers, at most `bound` of them, into `values`; the count.
int readIndexList(const Value& list, int* values, int bound)
{
    if (!list.isArray()) return 0;
    const int count = std::min(static_cast<int>(list.size()), bound);
    for (int i = 0; i < count; ++i) values[i] = CfgAsInt(list.subscript(i));
    return count;
}

void writeIndexList(Value& target, const int* values, int count, int bound)
{
    for (int i = 0; i < bounded(count, bound); ++i) target.subscript(i) = values[i];
}

bool readExAlarm(const Value& root, const Value& table, CFG_ALARMINPUT_INFO& info)
{
    readInt(CheckedJson::Member(root, "params"), "channel", info.nChannelID);
    readBool(table, "Enable", info.bEnable);
    readPresent(table, "Name", info.szChnName);
    if (present(table, "SensorType")) info.nAlarmType = strcasecmp(ShortText<8>(table["SensorType"]).text, "NC") == 0 ? 0 : 1;
    ParseF6StrtoEventHandle(CheckedJson::Member(table, "EventHandler"), &info.stuEventHandler);
    if (present(table, "ID")) {
        info.abDevID = 1;
        GetJsonString(table["ID"], info.szDevID, sizeof info.szDevID, true);
    }
    readInt(table, "Pole", info.nPole);
    if (present(table, "SenseMethod")) info.emSense = SenseMethodStrToEm(ShortText<32>(table["SenseMethod"]).text);
    if (present(table, "EnableControl")) info.emCtrl = EnableControlStr2Em(ShortText<32>(table["EnableControl"]).text);
    readInt(table, "DisableDelay", info.nDisDelay);
    if (present(table, "DefenceAreaType"))
        info.emDefenceAreaType = alarminput::defenceArea(table["DefenceAreaType"], alarminput::kSixDefenceAreas);
    readInt(table, "EnableDelay", info.nEnableDelay);
    return true;
}

void writeExAlarm(const CFG_ALARMINPUT_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    setText(root["Name"], info.szChnName);
    root["SensorType"] = info.nAlarmType != 0 ? "NO" : "NC";
    BuildEventHandletoF6Str(&info.stuEventHandler, root["EventHandler"]);
    setText(root["ID"], info.szDevID);
    char method[128] = {};
    if (SenseMethodEmToStr(info.emSense, method, sizeof method)) root["SenseMethod"] = method;
    char control[16] = {};
    if (EnableControlEm2Str(info.emCtrl, control)) root["EnableControl"] = control;
    root["DisableDelay"] = info.nDisDelay;
    if (const char* area = alarminput::defenceAreaText(info.emDefenceAreaType, alarminput::kSixDefenceAreas))
        root["DefenceAreaType"] = area;
    root["EnableDelay"] = info.nEnableDelay;
}

// The six exact defence-area words of the capability replies.
int readDefenceAreas(const Value& list, int* types)
{
    if (!list.isArray()) return 0;
    const int count = std::min(static_cast<int>(list.size()), 8);
    for (int i = 0; i < count; ++i) types[i] = alarminput::defenceArea(list.subscript(i), alarminput::kSixDefenceAreas);
    return count;
}

int readSenseLists(const Value& lists, CFG_SENSE_METHOD_LIST* out, int bound)
{
    if (!lists.isArray()) return 0;
    const int count = std::min(static_cast<int>(lists.size()), bound);
    for (int i = 0; i < count; ++i) ParseSenseMethodList(lists.subscript(i), out[i]);
    return count;
}

void readSnapLinkage(const Value& channels, CFG_SNAPLINKAGE_INFO& info)
{
    info.nAnalogAlarm = readIndexList(channels, info.anAnalogAlarm, 256);
}

} // namespace

void ParseSenseMethodList(const Value& element, CFG_SENSE_METHOD_LIST& list)
{
    list.nSupportSenseMethodNum = element.isArray() ? std::min(static_cast<int>(element.size()), 16) : 0;
    for (int m = 0; m < list.nSupportSenseMethodNum; ++m)
        list.emSupportSenseMethod[m] = SenseMethodStrToEm(ShortText<32>(element.subscript(m)).text);
}

int ParseAlarmExAlarmBox(const Value& value, tagCFG_EXALARMBOX_INFO& box)
{
    readBool(value, "Enable", box.bEnable);
    readPresent(value, "ProtocolName", box.szProtocolName);
    readInt(value, "Port", box.nPort);
    readInt(value, "Address", box.nAddress);
    serialattribute::read(CheckedJson::Member(value, "Attribute"), box.byBaudRate, box.byDataBit, box.byParity,
                          box.byStopBit);
    return 1;
}

int PacketAlarmExAlarmBox(const tagCFG_EXALARMBOX_INFO& box, Value& value)
{
    value["Enable"] = box.bEnable != 0;
    setText(value["ProtocolName"], box.szProtocolName);
    value["Port"] = box.nPort;
    value["Address"] = box.nAddress;
    serialattribute::write(value, box.byBaudRate, box.byDataBit, box.byParity, box.byStopBit);
    return 1;
}

int ParseAlarmSubSystem(const Value& value, tagCFG_ALARM_SUBSYSTEM_INFO& info)
{
    readPresent(value, "Name", info.szName);
    info.nZoneNum = readIndexList(CheckedJson::Member(value, "Zone"), info.anZone, 256);
    info.nExZoneNum = readIndexList(CheckedJson::Member(value, "ExZone"), info.anExZone, 256);
    readInt(value, "DisableDelay", info.nDisableDelay);
    readInt(value, "EnableDelay", info.nEnableDelay);
    readBool(value, "IsPublic", info.bIsPublic);
    info.nPublicSubSystem = readIndexList(CheckedJson::Member(value, "PublicSubSystem"), info.anPublicSubSystem, 256);
    return 1;
}

int PacketAlarmSubSystem(const tagCFG_ALARM_SUBSYSTEM_INFO& info, Value& value)
{
    setText(value["Name"], info.szName);
    if (info.nZoneNum > 0) writeIndexList(value["Zone"], info.anZone, info.nZoneNum, 256);
    if (info.nExZoneNum > 0) writeIndexList(value["ExZone"], info.anExZone, info.nExZoneNum, 256);
    value["DisableDelay"] = info.nDisableDelay;
    value["EnableDelay"] = info.nEnableDelay;
    value["IsPublic"] = info.bIsPublic != 0;
    if (info.bIsPublic && info.nPublicSubSystem > 0)
        writeIndexList(value["PublicSubSystem"], info.anPublicSubSystem, info.nPublicSubSystem, 256);
    return 1;
}

int AlarmExAlarmInput_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseTable<CFG_ALARMINPUT_INFO>(json, out, outSize, retLen, readExAlarm);
}

int AlarmExAlarmInput_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_ALARMINPUT_INFO>(in, inSize, out, outSize, writeExAlarm);
}

int AlarmExAlarmOutput_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(CFG_EXALARMOUTPUT_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        setLength(retLen, 0);
        return 1;
    }
    if (!table.isObject()) return 0;
    CFG_EXALARMOUTPUT_INFO& info = *static_cast<CFG_EXALARMOUTPUT_INFO*>(out);
    readPresent(table, "Name", info.szChnName);
    readInt(table, "Mode", info.nOutputMode);
    setLength(retLen, sizeof info);
    return 1;
}

int AlarmExAlarmOutput_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_EXALARMOUTPUT_INFO>(in, inSize, out, outSize, [](const CFG_EXALARMOUTPUT_INFO& info, Value& root) {
        setText(root["Name"], info.szChnName);
        root["Mode"] = info.nOutputMode;
    });
}

int AlarmExAlarmBox_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(tagCFG_EXALARMBOX_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 1;
    const Value& table = codecframe::table(root);
    const long filled = fillRecords<tagCFG_EXALARMBOX_INFO>(table, out, outSize, ParseAlarmExAlarmBox);
    if (filled >= 0) setLength(retLen, filled);
    return 1;
}

// Always an array, also for one box.
int AlarmExAlarmBox_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_EXALARMBOX_INFO)) return 0;
    std::memset(out, 0, outSize);
    const tagCFG_EXALARMBOX_INFO* boxes = static_cast<const tagCFG_EXALARMBOX_INFO*>(in);
    Value root(::Json::arrayValue);
    for (unsigned int i = 0; i < inSize / sizeof *boxes; ++i) PacketAlarmExAlarmBox(boxes[i], root.subscript(static_cast<int>(i)));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int ExAlarm_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseCaps<CFG_CAP_EXALARM_INFO>(json, out, outSize, retLen, false,
                                                       [](const Value& caps, CFG_CAP_EXALARM_INFO& info) {
                                                           readInt(caps, "AlarmIn", info.nAlarmInCount);
                                                           readInt(caps, "AlarmOut", info.nAlarmOutCount);
                                                           readInt(caps, "MaxDelay", info.nMaxDelay);
                                                           info.nDefenceAreaTypeNum = readDefenceAreas(
                                                               CheckedJson::Member(caps, "DefenceAreaTypes"), info.emDefenceAreaType);
                                                           info.nExAlarmChannelNum = readSenseLists(
                                                               CheckedJson::Member(caps, "SupportSenseMethod"), info.stuExAlarmChannel, 256);
                                                           const Value& protocols = CheckedJson::Member(caps, "ProtocolList");
                                                           info.nProtocolNum = protocols.isArray() ? std::min(static_cast<int>(protocols.size()), 8) : 0;
                                                           for (int i = 0; i < info.nProtocolNum; ++i)
                                                               info.nAlarmBoxProtocol[i] =
                                                                   std::strcmp(ShortText<32>(protocols.subscript(i)).text, "QX_AlarmBox") == 0;
                                                       });
}

int ExAlarmBox_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseCaps<CFG_CAP_EXALARMBOX_INFO>(json, out, outSize, retLen, false,
                                                          [](const Value& caps, CFG_CAP_EXALARMBOX_INFO& info) {
                                                              readInt(caps, "AlarmIn", info.nAlarmInCount);
                                                              info.nAlarmOutCount = CfgAsInt(CheckedJson::Member(caps, "AlarmOut"));
                                                          });
}

int AnalogAlarm_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseCaps<CFG_CAP_ANALOGALARM_INFO>(
        json, out, outSize, retLen, true, [](const Value& caps, CFG_CAP_ANALOGALARM_INFO& info) {
            readInt(caps, "LocalAnalogs", info.nLocalNum);
            readInt(caps, "ExAnalogs", info.nExLocalNum);
            info.nAnalogAlarmChannelNum =
                readSenseLists(CheckedJson::Member(caps, "SupportSenseMethod"), info.stuAnalogAlarmChannel, 256);
        });
}

int SensorSample_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(CFG_SENSORSAMPLING_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    CFG_SENSORSAMPLING_INFO& info = *static_cast<CFG_SENSORSAMPLING_INFO*>(out);
    const Value& table = codecframe::table(root);
    readInt(table, "DetectionPeriod", info.nDetectionPeriod);
    readInt(table, "StorageItem", info.nStorageItem);
    setLength(retLen, sizeof info);
    return 1;
}

int SensorSample_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_SENSORSAMPLING_INFO>(in, inSize, out, outSize, [](const CFG_SENSORSAMPLING_INFO& info, Value& root) {
        root["DetectionPeriod"] = info.nDetectionPeriod;
        root["StorageItem"] = info.nStorageItem;
    });
}

// An array reports the bytes filled.
int AlarmSubSystem_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(tagCFG_ALARM_SUBSYSTEM_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    const long filled = fillRecords<tagCFG_ALARM_SUBSYSTEM_INFO>(table, out, outSize, ParseAlarmSubSystem);
    if (filled >= 0) setLength(retLen, filled);
    return 1;
}

int AlarmSubSystem_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<tagCFG_ALARM_SUBSYSTEM_INFO>(in, inSize, out, outSize,
                                                [](const tagCFG_ALARM_SUBSYSTEM_INFO& info, Value& root) {
                                                    PacketAlarmSubSystem(info, root);
                                                });
}

int BatteryLowPower_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(CFG_BATTERYLOWPOWER_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        setLength(retLen, 0);
        return 0;
    }
    CFG_BATTERYLOWPOWER_INFO& info = *static_cast<CFG_BATTERYLOWPOWER_INFO*>(out);
    readBool(table, "Enable", info.bEnable);
    ParseF6StrtoEventHandle(CheckedJson::Member(table, "EventHandler"), &info.stuEventHandler);
    setLength(retLen, sizeof info);
    return 1;
}

int BatteryLowPower_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_BATTERYLOWPOWER_INFO>(in, inSize, out, outSize, [](const CFG_BATTERYLOWPOWER_INFO& info, Value& root) {
        root["Enable"] = info.bEnable != 0;
        BuildEventHandletoF6Str(&info.stuEventHandler, root["EventHandler"]);
    });
}

// An array reports the bytes filled; an element without the channel list
// ends the call with a failure, the records before it written.
int SnapLinkage_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(CFG_SNAPLINKAGE_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        setLength(retLen, 0);
        return 0;
    }
    CFG_SNAPLINKAGE_INFO* links = static_cast<CFG_SNAPLINKAGE_INFO*>(out);
    if (table.isObject()) {
        const Value& channels = CheckedJson::Member(table, "AnalogAlarm");
        if (!channels.isArray()) return 1;
        readSnapLinkage(channels, links[0]);
        setLength(retLen, sizeof *links);
        return 1;
    }
    if (!table.isArray()) return 0;
    unsigned int i = 0;
    for (; i < table.size() && (i + 1) * sizeof *links <= outSize; ++i) {
        const Value& channels = CheckedJson::Member(table.subscript(static_cast<int>(i)), "AnalogAlarm");
        if (!channels.isArray()) return 0;
        readSnapLinkage(channels, links[i]);
    }
    setLength(retLen, i * sizeof *links);
    return 1;
}

int SnapLinkage_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_SNAPLINKAGE_INFO)) return 0;
    std::memset(out, 0, outSize);
    const CFG_SNAPLINKAGE_INFO* links = static_cast<const CFG_SNAPLINKAGE_INFO*>(in);
    Value root;
    if (inSize == sizeof *links) {
        if (links[0].nAnalogAlarm > 0) writeIndexList(root["AnalogAlarm"], links[0].anAnalogAlarm, links[0].nAnalogAlarm, 256);
    } else {
        for (unsigned int i = 0; i < inSize / sizeof *links; ++i)
            if (links[i].nAnalogAlarm > 0)
                writeIndexList(root.subscript(static_cast<int>(i))["AnalogAlarm"], links[i].anAnalogAlarm, links[i].nAnalogAlarm, 256);
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// The same record and frame as the abnormal-condition alarms.
int Alarm_MacConflict_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return Alarm_IPConflict_Parse(json, out, outSize, retLen);
}

int Alarm_MacConflict_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return Alarm_IPConflict_Packet(in, inSize, out, outSize);
}

int Alarm_PSTNBreakLine_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return Alarm_IPConflict_Parse(json, out, outSize, retLen);
}

int Alarm_PSTNBreakLine_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return Alarm_IPConflict_Packet(in, inSize, out, outSize);
}

// The record is the handler alone.
int Alarm_UserLockAlarm_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseTable<tagCFG_ALARM_MSG_HANDLE>(
        json, out, outSize, retLen, [](const Value&, const Value& table, tagCFG_ALARM_MSG_HANDLE& handle) {
            ParseF6StrtoEventHandle(CheckedJson::Member(table, "EventHandler"), &handle);
            return true;
        });
}

int Alarm_UserLockAlarm_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<tagCFG_ALARM_MSG_HANDLE>(in, inSize, out, outSize, [](const tagCFG_ALARM_MSG_HANDLE& handle, Value& root) {
        BuildEventHandletoF6Str(&handle, root["EventHandler"]);
    });
}

#include "codec/BuildingConfig.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AlarmFields.h"
#include "BoundedText.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "CheckedJson.h"
#include "CheckedText.h"

using DuzADE::Json::Value;
using namespace alarmfields;

namespace {

const char* const kPositions[] = {"", "Supermarket", "Restaurant", "Hospital", "Manager", "Custom", "Fruitstore"};
const int kPositionCount = 7;

// What a missing table means for each configuration.
enum class NoTable { Fails, EmptyLength, KeepsLength };

// The frame every parser here shares; `fill` gets the table. The caller's
// record is not cleared first.
template <class Record, class Fill>
int parseRecord(const char* json, void* out, unsigned int outSize, unsigned int* retLen, NoTable noTable, Fill fill)
{
    if (!json || json[0] == 0 || !out || outSize < sizeof(Record)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        if (noTable == NoTable::Fails) return 0;
        if (noTable == NoTable::EmptyLength && retLen) *retLen = 0;
        return 1;
    }
    if (!fill(table, *static_cast<Record*>(out))) return 1;
    if (retLen) *retLen = sizeof(Record);
    return 1;
}

// `clear`: the input size is checked and the output cleared first.
template <class Record, class Write>
int packRecord(const void* in, unsigned int inSize, char* out, unsigned int outSize, bool clear, Write write)
{
    if (!in || !out || outSize == 0) return 0;
    if (clear) {
        if (inSize < sizeof(Record)) return 0;
        std::memset(out, 0, outSize);
    }
    Value root;
    write(*static_cast<const Record*>(in), root);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// Counts the device sends as decimal texts.
int countText(const Value& value)
{
    return value.isString() ? CheckedText::IntOf(CheckedJson::TextPtr(value)) : 0;
}

Value countText(int count)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    return Value(text);
}

bool readBuilding(const Value& table, CFG_BUILDING_INFO& info)
{
    readPresent(table, "IssueNumber", info.szIssueNumber);
    readPresent(table, "SectionNumber", info.szSectionNumber);
    readPresent(table, "BuildingNumber", info.szBuildingNumber);
    readPresent(table, "BuildingUnitNumber", info.szBuildingUnitNumber);
    readPresent(table, "SectionUnitNumber", info.szSectionUnitNumber);
    readInt(table, "UnitFloorNumber", info.nUnitFloorNumber);
    readInt(table, "FloorPerRoomNumber", info.nFloorPerRoomNumber);
    readBool(table, "CreateRoom", info.bCreateRoom);
    if (present(table, "SystemType")) {
        const int type = CfgAsInt(table["SystemType"]);
        info.emSystemType = type == 1 || type == 2 ? type : 0;
    }
    return true;
}

void writeBuilding(const CFG_BUILDING_INFO& info, Value& root)
{
    setText(root["IssueNumber"], info.szIssueNumber);
    setText(root["SectionNumber"], info.szSectionNumber);
    setText(root["BuildingNumber"], info.szBuildingNumber);
    setText(root["BuildingUnitNumber"], info.szBuildingUnitNumber);
    setText(root["SectionUnitNumber"], info.szSectionUnitNumber);
    root["UnitFloorNumber"] = info.nUnitFloorNumber;
    root["FloorPerRoomNumber"] = info.nFloorPerRoomNumber;
    root["CreateRoom"] = info.bCreateRoom != 0;
    if (info.emSystemType == 1 || info.emSystemType == 2) root["SystemType"] = info.emSystemType;
}

const struct {
    const char* name;
    int CFG_BUILDING_EXTERNAL_INFO::*field;
} kExternalCounts[] = {
    {"FloorCount", &CFG_BUILDING_EXTERNAL_INFO::nFloorCount},
    {"RoomCount", &CFG_BUILDING_EXTERNAL_INFO::nRoomCount},
    {"TotalBuildingNumber", &CFG_BUILDING_EXTERNAL_INFO::nTotalBuildingNumber},
    {"BuildingPerUintNumber", &CFG_BUILDING_EXTERNAL_INFO::nBuildingPerUintNumber},
};

bool readExternal(const Value& table, CFG_BUILDING_EXTERNAL_INFO& info)
{
    for (const auto& count : kExternalCounts)
        if (present(table, count.name)) info.*count.field = countText(table[count.name]);
    const Value& numbers = CheckedJson::Member(table, "BeginNumber");
    if (numbers.isArray()) {
        info.nBeginNumberCount = std::min(static_cast<int>(numbers.size()), 128);
        for (int i = 0; i < info.nBeginNumberCount; ++i)
            GetJsonString(numbers.subscript(i), info.szBeginNumber[i], sizeof info.szBeginNumber[i], true);
    }
    return true;
}

void writeExternal(const CFG_BUILDING_EXTERNAL_INFO& info, Value& root)
{
    for (const auto& count : kExternalCounts) root[count.name] = countText(info.*count.field);
    for (int i = 0; i < bounded(info.nBeginNumberCount, 128); ++i)
        setText(root["BeginNumber"].subscript(i), info.szBeginNumber[i]);
}

bool readForward(const Value& table, CFG_VT_NOANSWER_FORWARD_INFO& info)
{
    readBool(table, "Enable", info.bEnable);
    const Value& groups = CheckedJson::Member(table, "Groups");
    if (!groups.isArray()) return true;
    info.nGroupNum = static_cast<int>(groups.size());
    for (int i = 0; i < std::min(info.nGroupNum, 32); ++i) {
        Value group = groups.subscript(i);
        ParseVTNoAnswerForwardGroup(group, info.stGroups[i]);
    }
    return true;
}

void writeForward(const CFG_VT_NOANSWER_FORWARD_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    for (int i = 0; i < bounded(info.nGroupNum, 32); ++i)
        PacketVTNoAnswerForwardGroup(root["Groups"].subscript(i), info.stGroups[i]);
}

#define VTO_TEXT(member) nullptr, offsetof(CFG_VTOCALL_INFO, member), sizeof(CFG_VTOCALL_INFO::member)
const struct {
    const char* name;
    int CFG_VTOCALL_INFO::*flag; // null for a text at `offset` of `size` bytes
    size_t offset;
    size_t size;
} kVtoFields[] = {
    {"AreaEnable", &CFG_VTOCALL_INFO::bAreaEnable, 0, 0},
    {"AreaNumber", VTO_TEXT(szAreaNumber)},
    {"MiddleNumberCallEnable", &CFG_VTOCALL_INFO::bMiddleNumberCallEnable, 0, 0},
    {"VTHMiddleNumberPrefix", VTO_TEXT(szVTHMiddleNumberPrefix)},
    {"VTHLongNumberPrefix", VTO_TEXT(szVTHLongNumberPrefix)},
    {"VTOShortNumber", VTO_TEXT(szVTOShortNumber)},
    {"VTOMiddleNumberPrefix", VTO_TEXT(szVTOMiddleNumberPrefix)},
    {"VTOLongNumbrPrefix", VTO_TEXT(szVTOLongNumbrPrefix)},
    {"VTSLongNumber", VTO_TEXT(szVTSLongNumber)},
    {"VillaCallVTHNum", VTO_TEXT(szVillaCallVTHNum)},
};
#undef VTO_TEXT

bool readVtoCall(const Value& table, CFG_VTOCALL_INFO& info)
{
    for (const auto& field : kVtoFields) {
        if (field.flag)
            readBool(table, field.name, info.*field.flag);
        else if (present(table, field.name))
            GetJsonString(table[field.name], reinterpret_cast<char*>(&info) + field.offset, static_cast<int>(field.size),
                          true);
    }
    return true;
}

void writeVtoCall(const CFG_VTOCALL_INFO& info, Value& root)
{
    for (const auto& field : kVtoFields) {
        if (field.flag)
            root[field.name] = info.*field.flag != 0;
        else
            setBoundedText(root[field.name], reinterpret_cast<const char*>(&info) + field.offset, field.size);
    }
}

const struct {
    const char* name;
    int CFG_DIAL_RULE_INFO::*flag;
} kDialFlags[] = {
    {"BuildingModeEnable", &CFG_DIAL_RULE_INFO::bBuildingModeEnable},
    {"UnitModeEnable", &CFG_DIAL_RULE_INFO::bUnitModeEnable},
    {"ExtentionModeEnable", &CFG_DIAL_RULE_INFO::bExtentionModeEnable},
};

bool readDialRule(const Value& table, CFG_DIAL_RULE_INFO& info)
{
    for (const auto& flag : kDialFlags) readBool(table, flag.name, info.*flag.flag);
    if (present(table, "Seperator")) info.chSeperator = ShortText<8>(table["Seperator"]).text[0];
    return true;
}

void writeDialRule(const CFG_DIAL_RULE_INFO& info, Value& root)
{
    for (const auto& flag : kDialFlags) root[flag.name] = info.*flag.flag != 0;
    const char separator[2] = {info.chSeperator, 0};
    root["Seperator"] = separator;
}

void readTime(const Value& value, tagCFG_NET_TIME& time)
{
    time.nStructSize = sizeof time;
    JsonTime::parse(value, time);
}

bool readPhone(const Value& table, CFG_VIDEO_TALK_PHONE_GENERAL_INFO& info)
{
    GetJsonString(CheckedJson::Member(table, "RingFile"), info.szRingFile, sizeof info.szRingFile, true);
    info.nRingVolume = CfgAsInt(CheckedJson::Member(table, "RingVolume"));
    info.nTalkVolume = CfgAsInt(CheckedJson::Member(table, "TalkVolume"));
    readTime(CheckedJson::Member(table, "DisableRingStartTime"), info.stDisableRingStartTime);
    readTime(CheckedJson::Member(table, "DisableRingEndTime"), info.stDisableRingEndTime);
    const Value& limits = CheckedJson::Member(table, "TimeLimit");
    for (int i = 0; limits.isArray() && i < std::min(static_cast<int>(limits.size()), 3); ++i) {
        info.stTimeLimit[i].nMaxRingingTime = CfgAsInt(CheckedJson::Member(limits.subscript(i), "MaxRingingTime"));
        info.stTimeLimit[i].nMaxConnectingTime = CfgAsInt(CheckedJson::Member(limits.subscript(i), "MaxConnectingTime"));
    }
    info.nMaxMonitorTime = CfgAsInt(CheckedJson::Member(table, "MaxMonitorTime"));
    info.nMaxRecordTime = CfgAsInt(CheckedJson::Member(table, "MaxRecordTime"));
    info.bSnapEnable = jsonread::truthy(CheckedJson::Member(table, "SnapEnable")) ? 1 : 0;
    return true;
}

void writePhone(const CFG_VIDEO_TALK_PHONE_GENERAL_INFO& info, Value& root)
{
    setText(root["RingFile"], info.szRingFile);
    root["RingVolume"] = info.nRingVolume;
    root["TalkVolume"] = info.nTalkVolume;
    const int set = sizeof(tagCFG_NET_TIME);
    if (info.stDisableRingStartTime.nStructSize == set)
        JsonTime::pack(root["DisableRingStartTime"], info.stDisableRingStartTime);
    if (info.stDisableRingEndTime.nStructSize == set)
        JsonTime::pack(root["DisableRingEndTime"], info.stDisableRingEndTime);
    for (int i = 0; i < 3; ++i) {
        root["TimeLimit"].subscript(i)["MaxRingingTime"] = info.stTimeLimit[i].nMaxRingingTime;
        root["TimeLimit"].subscript(i)["MaxConnectingTime"] = info.stTimeLimit[i].nMaxConnectingTime;
    }
    root["MaxMonitorTime"] = info.nMaxMonitorTime;
    root["MaxRecordTime"] = info.nMaxRecordTime;
    root["SnapEnable"] = info.bSnapEnable != 0;
}

} // namespace

void ParseVTNoAnswerForwardGroup(DuzADE::Json::Value& value, tagCFG_VT_NOANSWER_FORWARD_GROUP& group)
{
    readPresent(value, "RoomNumber", group.szRoomNumber);
    const Value& numbers = CheckedJson::Member(value, "ForwardNumbers");
    if (!numbers.isArray()) return;
    group.nForwardNumberNum = std::min(static_cast<int>(numbers.size()), 8);
    for (int i = 0; i < group.nForwardNumberNum; ++i)
        GetJsonString(numbers.subscript(i), group.szForwardNumbers[i], sizeof group.szForwardNumbers[i], true);
}

void PacketVTNoAnswerForwardGroup(DuzADE::Json::Value& value, const tagCFG_VT_NOANSWER_FORWARD_GROUP& group)
{
    setText(value["RoomNumber"], group.szRoomNumber);
    for (int i = 0; i < bounded(group.nForwardNumberNum, 8); ++i)
        setText(value["ForwardNumbers"].subscript(i), group.szForwardNumbers[i]);
}

void ParseDevListInfo(const DuzADE::Json::Value& value, tagCFG_DEV_LIST& device)
{
    GetJsonString(CheckedJson::Member(value, "DevType"), device.szDevType, sizeof device.szDevType, true);
    GetJsonString(CheckedJson::Member(value, "DevName"), device.szDevName, sizeof device.szDevName, true);
    GetJsonString(CheckedJson::Member(value, "IP"), device.szIP, sizeof device.szIP, true);
    device.nPort = CfgAsInt(CheckedJson::Member(value, "Port"));
    GetJsonString(CheckedJson::Member(value, "UserName"), device.szUserName, sizeof device.szUserName, true);
    GetJsonString(CheckedJson::Member(value, "PassWord"), device.szPassWord, sizeof device.szPassWord, true);
    GetJsonString(CheckedJson::Member(value, "DevID"), device.szDevID, sizeof device.szDevID, true);
    GetJsonString(CheckedJson::Member(value, "ParentID"), device.szParentID, sizeof device.szParentID, true);
}

void PacketDevListInfo(const tagCFG_DEV_LIST& device, DuzADE::Json::Value& value)
{
    setText(value["DevType"], device.szDevType);
    setText(value["DevName"], device.szDevName);
    setText(value["IP"], device.szIP);
    value["Port"] = device.nPort;
    setText(value["UserName"], device.szUserName);
    setText(value["PassWord"], device.szPassWord);
    setText(value["DevID"], device.szDevID);
    setText(value["ParentID"], device.szParentID);
}

bool deserialize(const Value& element, tagCFG_SHORTCUT_CALL& call)
{
    GetJsonString(CheckedJson::Member(element, "CallNumber"), call.szCallNumber, sizeof call.szCallNumber, true);
    const ShortText<32> position(CheckedJson::Member(element, "PositionType"));
    call.emPositionType = 0;
    for (int i = 1; i < kPositionCount; ++i)
        if (std::strcmp(position.text, kPositions[i]) == 0) call.emPositionType = i;
    return true;
}

bool serialize(const tagCFG_SHORTCUT_CALL& call, Value& element)
{
    setText(element["CallNumber"], call.szCallNumber);
    const int type = call.emPositionType;
    element["PositionType"] = type >= 1 && type < kPositionCount ? kPositions[type] : "";
    return true;
}

bool deserialize(const Value& table, tagCFG_SHORTCUT_CALL_INFO& info)
{
    if (!info.pstShortcutCall) return false;
    const int length = table.isArray() ? static_cast<int>(table.size()) : 0;
    info.nRetNum = std::max(0, std::min(info.nMaxNum, length));
    for (int i = 0; i < info.nRetNum; ++i) deserialize(table.subscript(i), info.pstShortcutCall[i]);
    return true;
}

bool serialize(const tagCFG_SHORTCUT_CALL_INFO& info, Value& table)
{
    if (!info.pstShortcutCall || info.nMaxNum < info.nRetNum) return false;
    table = Value(::Json::arrayValue);
    for (int i = 0; i < info.nRetNum; ++i) serialize(info.pstShortcutCall[i], table.subscript(i));
    return true;
}

int Building_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseRecord<CFG_BUILDING_INFO>(json, out, outSize, retLen, NoTable::Fails, readBuilding);
}

int Building_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packRecord<CFG_BUILDING_INFO>(in, inSize, out, outSize, true, writeBuilding);
}

int BuildingExternal_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseRecord<CFG_BUILDING_EXTERNAL_INFO>(json, out, outSize, retLen, NoTable::Fails, readExternal);
}

int BuildingExternal_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packRecord<CFG_BUILDING_EXTERNAL_INFO>(in, inSize, out, outSize, true, writeExternal);
}

int VTNoAnswerForward_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseRecord<CFG_VT_NOANSWER_FORWARD_INFO>(json, out, outSize, retLen, NoTable::Fails, readForward);
}

int VTNoAnswerForward_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packRecord<CFG_VT_NOANSWER_FORWARD_INFO>(in, inSize, out, outSize, true, writeForward);
}

int VTOCall_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseRecord<CFG_VTOCALL_INFO>(json, out, outSize, retLen, NoTable::Fails, readVtoCall);
}

int VTOCall_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packRecord<CFG_VTOCALL_INFO>(in, inSize, out, outSize, true, writeVtoCall);
}

int DialRule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseRecord<CFG_DIAL_RULE_INFO>(json, out, outSize, retLen, NoTable::Fails, readDialRule);
}

int DialRule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packRecord<CFG_DIAL_RULE_INFO>(in, inSize, out, outSize, true, writeDialRule);
}

int VTS_Call_Info_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseRecord<tagCFG_TIME_SECTION>(json, out, outSize, retLen, NoTable::EmptyLength,
                                            [](const Value& table, tagCFG_TIME_SECTION& section) {
                                                TimeSection::parse(CheckedJson::Member(table, "CalledEnable"), section);
                                                return true;
                                            });
}

// A short input is refused rather than read past; the output is not cleared.
int VTS_Call_Info_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize < sizeof(tagCFG_TIME_SECTION)) return 0;
    return packRecord<tagCFG_TIME_SECTION>(in, inSize, out, outSize, false,
                                           [](const tagCFG_TIME_SECTION& section, Value& root) {
                                               TimeSection::pack(root["CalledEnable"], section);
                                           });
}

int Dev_List_Info_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!out || outSize < sizeof(CFG_DEV_LIST_INFO)) return 0;
    const CFG_DEV_LIST_INFO& list = *static_cast<const CFG_DEV_LIST_INFO*>(out);
    if (!list.pstDevList || list.nMaxCount <= 0) return 0;
    return parseRecord<CFG_DEV_LIST_INFO>(json, out, outSize, retLen, NoTable::EmptyLength,
                                          [](const Value& table, CFG_DEV_LIST_INFO& info) {
                                              if (table.isArray()) {
                                                  const int count = std::min(static_cast<int>(table.size()), info.nMaxCount);
                                                  for (int i = 0; i < count; ++i)
                                                      ParseDevListInfo(table.subscript(i), info.pstDevList[i]);
                                                  info.nRetCount = static_cast<int>(table.size());
                                                  return true;
                                              }
                                              if (!table.isObject()) return false;
                                              ParseDevListInfo(table, info.pstDevList[0]);
                                              info.nRetCount = 1;
                                              return true;
                                          });
}

// The caller's whole array goes out, up to its capacity. A short input is
// refused rather than read past.
int Dev_List_Info_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || inSize < sizeof(CFG_DEV_LIST_INFO) || static_cast<const CFG_DEV_LIST_INFO*>(in)->pstDevList == nullptr ||
        static_cast<const CFG_DEV_LIST_INFO*>(in)->nMaxCount <= 0)
        return 0;
    return packRecord<CFG_DEV_LIST_INFO>(in, inSize, out, outSize, false, [](const CFG_DEV_LIST_INFO& info, Value& root) {
        for (int i = 0; i < info.nMaxCount; ++i) PacketDevListInfo(info.pstDevList[i], root.subscript(i));
    });
}

int Video_Talk_Phone_General_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseRecord<CFG_VIDEO_TALK_PHONE_GENERAL_INFO>(json, out, outSize, retLen, NoTable::KeepsLength, readPhone);
}

// A short input writes nothing, and the text is null.
int Video_Talk_Phone_General_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    const bool whole = inSize >= sizeof(CFG_VIDEO_TALK_PHONE_GENERAL_INFO);
    return packRecord<CFG_VIDEO_TALK_PHONE_GENERAL_INFO>(
        in, inSize, out, outSize, false, [whole](const CFG_VIDEO_TALK_PHONE_GENERAL_INFO& info, Value& root) {
            if (whole) writePhone(info, root);
        });
}

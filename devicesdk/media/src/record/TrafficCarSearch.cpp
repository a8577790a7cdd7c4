// The traffic vehicle kinds of the media file search: the vehicle filter
// written into "findFile" and the vehicle records of a result batch.
#include <cstddef>
#include <strings.h>

#include <new>
#include <string>

#include "CoveredCopy.h"
#include "RecordInternal.h"
#include "SearchText.h"
#include "Utils/NameTables.h"
#include "media/record/MediaFileFind.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"
#include "devicesdk/RecordSearchSdk.h"

namespace {

using DuzADE::Json::Value;
using namespace searchtext;

const unsigned int kAllBits = 0xFFFFFFFFu;
const int kJunctionEvent = 23;
const int kGateEvent = 24;

const char* const kFlagBitNames[] = {"Timing", "Manual", "Event", "Marked", "Mosaic", "BlackPlate"};
const char* const kFlagIndexNames[] = {"*", "Timing", "Manual", "Event", "Marked", "Mosaic"};
const char* const kJunctionRules[] = {"RunRedLight", "WrongLane", "Retrograde", "U-Trun", "Overline"};
const char* const kGateRules[] = {"Retrograde", "Overline", "Overspeed", "Underpeed", "RunRedLight"};
// Rule bits of a record, in bit order.
const char* const kRecordRules[] = {"Retrograde", "Overline", "Overspeed", "Underpeed"};

std::string alarmName(int code)
{
    char name[128] = {};
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(static_cast<unsigned int>(code), name, sizeof name);
    return name;
}

bool isAll(const std::string& name)
{
    return strcasecmp(name.c_str(), "All") == 0;
}

bool hasDate(const NET_TIME& t)
{
    return t.dwYear != 0 && t.dwMonth != 0 && t.dwDay != 0;
}

bool after(const NET_TIME& a, const NET_TIME& b)
{
    const uint32_t x[] = {a.dwYear, a.dwMonth, a.dwDay, a.dwHour, a.dwMinute, a.dwSecond};
    const uint32_t y[] = {b.dwYear, b.dwMonth, b.dwDay, b.dwHour, b.dwMinute, b.dwSecond};
    return std::lexicographical_compare(y, y + 6, x, x + 6);
}

std::string timeText(const NET_TIME& t)
{
    char text[64] = {};
    snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute,
             t.dwSecond);
    return text;
}

template <size_t N>
void appendBits(Value& array, uint32_t bits, const char* const (&names)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (bits & (1u << i)) array.append(::Json::Value(names[i]));
}

void writeFlags(Value& condition, const MEDIA_QUERY_TRAFFICCAR_PARAM& in)
{
    Value& flags = condition["Flags"];
    if (in.byFileFlag == 255) {
        if (in.dwFileFlagBits == kAllBits)
            flags.subscript(0) = "*";
        else
            appendBits(flags, in.dwFileFlagBits, kFlagBitNames);
        // No bit among the six leaves an empty list, still a filter.
        if (flags.isNull()) flags = ::Json::Value(::Json::arrayValue);
    } else {
        flags.subscript(0) = kFlagIndexNames[in.byFileFlag];
    }
}

void writeEvents(Value& condition, Value& car, const MEDIA_QUERY_TRAFFICCAR_PARAM& in)
{
    const std::string single = alarmName(in.nEventType);
    if (!isAll(single)) {
        condition["Events"].subscript(0) = single;
        car["Events"].subscript(0) = "||";
        car["Events"].subscript(1) = single;
        car["Event"].subscript(0) = "||";
        car["Event"].subscript(1) = single;
    }
    if (!in.pEventTypes || in.nEventTypeNum <= 0) return;
    int k = 1;
    for (int i = 0; i < in.nEventTypeNum; ++i) {
        const std::string name = alarmName(in.pEventTypes[i]);
        if (isAll(name)) continue;
        condition["Events"].subscript(k - 1) = name;
        car["Events"].subscript(0) = "||";
        car["Events"].subscript(k) = name;
        car["Event"].subscript(0) = "||";
        car["Event"].subscript(k) = name;
        ++k;
    }
}

void writeBreaking(Value& car, const MEDIA_QUERY_TRAFFICCAR_PARAM& in)
{
    if (in.dwBreakingRule == 0) return;
    Value& rules = car["Breaking"];
    rules.subscript(0) = "||";
    if (in.nEventType == kJunctionEvent) appendBits(rules, in.dwBreakingRule, kJunctionRules);
    if (in.nEventType == kGateEvent) appendBits(rules, in.dwBreakingRule, kGateRules);
}

void equalTo(Value& member, const Value& value)
{
    member.subscript(0) = "==";
    member.subscript(1) = value;
}

template <size_t N>
void equalToText(Value& car, const char* name, const char (&field)[N])
{
    if (field[0] != '\0') equalTo(car[name], ::Json::Value(fieldText(field)));
}

void writeCondition(Value& condition, const MEDIA_QUERY_TRAFFICCAR_PARAM& in)
{
    Value& car = condition["DB"]["TrafficCar"];
    condition["Channel"] = in.nChannelID;
    if (hasDate(in.stuStartTime) && hasDate(in.stuEndTime) && !after(in.stuStartTime, in.stuEndTime)) {
        condition["StartTime"] = timeText(in.stuStartTime);
        condition["EndTime"] = timeText(in.stuEndTime);
    }
    if (in.nMediaType == CLIENT_MEDIA_TYPE_PICTURE || in.nMediaType == CLIENT_MEDIA_TYPE_VIDEO)
        condition["Types"].subscript(0) = in.nMediaType == CLIENT_MEDIA_TYPE_PICTURE ? "jpg" : "kav";
    if (in.szDirs) writeDirs(condition["Dirs"], in.szDirs);
    if (in.byFileFlag <= 5 || in.byFileFlag == 255) writeFlags(condition, in);
    writeEvents(condition, car, in);
    writeBreaking(car, in);
    equalToText(car, "PlateNumber", in.szPlateNumber);
    if (in.bSpeedLimit == 1) {
        Value& speed = car["Speed"];
        speed.subscript(0) = "<>";
        speed.subscript(1) = in.nSpeedLowerLimit;
        speed.subscript(2) = in.nSpeedUpperLimit;
    }
    equalToText(car, "PlateType", in.szPlateType);
    equalToText(car, "PlateColor", in.szPlateColor);
    equalToText(car, "VehicleColor", in.szVehicleColor);
    equalToText(car, "VehicleSize", in.szVehicleSize);
    if (in.nGroupID >= 0) equalTo(car["GroupID"], ::Json::Value(in.nGroupID));
    if (in.nLane >= 0) equalTo(car["Lane"], ::Json::Value(in.nLane));
    if (in.nDirection >= 0) equalTo(car["Direction"], ::Json::Value(in.nDirection));
    condition["RandomAccess"] = in.byRandomAccess == 1;
    if (in.pszDeviceAddress) car["DeviceAddress"] = ConvertAnsiToUtf8(in.pszDeviceAddress);
    if (in.pszMachineAddress) car["MachineAddress"] = ConvertAnsiToUtf8(in.pszMachineAddress);
    if (in.pszVehicleSign) car["VehicleSign"] = ConvertAnsiToUtf8(in.pszVehicleSign);
    if (in.wVehicleSubBrand) car["SubBrand"] = in.wVehicleSubBrand;
    if (in.wVehicleYearModel) car["BrandYear"] = in.wVehicleYearModel;
}

template <size_t N>
void readText(const Value& object, const char* name, char (&field)[N])
{
    if (CheckedJson::Has(object, name)) copyText(field, localText(object[name]));
}

template <class T>
void readNumber(const Value& object, const char* name, T& field)
{
    if (CheckedJson::Has(object, name)) field = static_cast<T>(CheckedJson::IntOr(object[name]));
}

int eventCode(const std::string& name)
{
    return static_cast<int>(CosIndependent::GetCosIndependentInstance()->AlarmStrToCode(name.c_str()));
}

void readEvents(const Value& car, MEDIAFILE_TRAFFICCAR_INFO& out)
{
    const Value& events = car["Events"];
    if (CheckedJson::Has(car, "Events")) {
        const unsigned n = events.isArray() ? std::min<unsigned>(events.size(), 32) : 0;
        out.nEventsNum = static_cast<int>(n);
        for (unsigned i = 0; i < n; ++i) out.nEvents[i] = eventCode(CheckedJson::StringOrBoolText(events[i]));
    } else if (CheckedJson::Has(car, "Event")) {
        out.nEventsNum = 1;
        out.nEvents[0] = eventCode(CheckedJson::StringOrBoolText(car["Event"]).substr(0, 127));
    }
}

void readBreaking(const Value& rules, uint32_t& bits)
{
    if (!rules.isArray()) return;
    for (unsigned i = 0; i < rules.size(); ++i)
        for (size_t bit = 0; bit < sizeof kRecordRules / sizeof kRecordRules[0]; ++bit)
            if (strcasecmp(CheckedJson::StringOrBoolText(rules[i]).c_str(), kRecordRules[bit]) == 0) bits |= 1u << bit;
}

void readRecord(const Value& info, MEDIAFILE_TRAFFICCAR_INFO& out)
{
    const Value& car = info["Summary"]["TrafficCar"];
    readNumber(info, "Channel", out.nChannelID);
    readTime(info["StartTime"], out.stuStartTime);
    readTime(info["EndTime"], out.stuEndTime);
    if (CheckedJson::Has(info, "Type")) {
        const std::string type = CheckedJson::StringOrBoolText(info["Type"]);
        out.byFileType = strcasecmp(type.c_str(), "jpg") == 0   ? CLIENT_MEDIA_FILE_JPG
                     : strcasecmp(type.c_str(), "kav") == 0 ? CLIENT_MEDIA_FILE_KAV
                                                            : CLIENT_MEDIA_FILE_OTHER;
    }
    readNumber(info, CheckedJson::Has(info, "Repeat") ? "Repeat" : "PicIndex", out.byPicIndex);
    readText(info, "FilePath", out.szFilePath);
    if (CheckedJson::Has(info, "Length")) out.nFileSize = CheckedJson::UIntOr(info["Length"]);
    if (CheckedJson::Has(info, "PictureType")) {
        readNumber(info, "PictureType", out.byPictureType);
    } else if (info["Flags"].isArray() && info["Flags"].size() > 0) {
        const std::string flag = CheckedJson::StringOrBoolText(info["Flags"][0u]);
        if (strcasecmp(flag.c_str(), "Mosaic") == 0) out.byPictureType = 1;
        if (strcasecmp(flag.c_str(), "Cutout") == 0) out.byPictureType = 2;
    }
    readNumber(info, "WorkDirSN", out.nWorkDirSN);
    readNumber(info, "Disk", out.byDriveNo);
    if (CheckedJson::Has(info, "Cluster")) out.nCluster = CheckedJson::UIntOr(info["Cluster"]);
    readText(car, "PlateNumber", out.szPlateNumber);
    readText(car, "PlateType", out.szPlateType);
    readText(car, "PlateColor", out.szPlateColor);
    readText(car, "VehicleColor", out.szVehicleColor);
    readNumber(car, "Speed", out.nSpeed);
    readEvents(car, out);
    readBreaking(car["Breaking"], out.dwBreakingRule);
    readText(car, "VehicleSize", out.szVehicleSize);
    readText(car, "ChannelName", out.szChannelName);
    readText(car, "MachineName", out.szMachineName);
    if (CheckedJson::Has(car, "GroupID"))
        out.nGroupID = car["GroupID"].isUInt() && !car["GroupID"].isInt() ? static_cast<int>(CheckedJson::UIntOr(car["GroupID"]))
                                                                          : CheckedJson::IntOr(car["GroupID"]);
    readNumber(car, "CountInGroup", out.byCountInGroup);
    readNumber(car, "IndexInGroup", out.byIndexInGroup);
    readNumber(car, "LowerSpeedLimit", out.nSpeedLowerLimit);
    readNumber(car, "UpperSpeedLimit", out.nSpeedUpperLimit);
    readNumber(car, "Lane", out.byLane);
    out.nDirection = 8;
    readNumber(car, "Direction", out.nDirection);
    readText(car, "MachineAddress", out.szMachineAddress);
    if (car["UTC"].isIntegral()) out.stuUTC = GetNetTimeByUTCTimeNew(static_cast<long>(CheckedJson::Int64Or(car["UTC"])));
}

void readRecord(const Value& info, tagMEDIAFILE_TRAFFICCAR_INFO_EX& out)
{
    const Value& car = info["Summary"]["TrafficCar"];
    out.dwSize = sizeof out;
    readRecord(info, out.stuInfo);
    readText(car, "DeviceAddress", out.szDeviceAddress);
    readText(car, "VehicleSign", out.szVehicleSign);
    readText(car, "CustomParkNo", out.szCustomParkNo);
    readNumber(car, "BrandYear", out.wVehicleYearModel);
    readNumber(car, "SubBrand", out.wVehicleSubBrand);
    out.stuEleTagInfoUTC = GetNetTimeByUTCTimeNew(car["EleTagInfoUTC"].isIntegral()
                                                      ? static_cast<long>(CheckedJson::Int64Or(car["EleTagInfoUTC"]))
                                                      : 0);
}

// The batch's records, or null when the allocation fails.
template <class Record>
Record* readTrafficCarRecords(const Value& infos, int& bytes)
{
    const unsigned n = infos.size();
    auto* records = new (std::nothrow) Record[n]();
    if (!records) return nullptr;
    for (unsigned i = 0; i < n; ++i) readRecord(infos[i], records[i]);
    bytes = static_cast<int>(n * sizeof(Record));
    return records;
}

} // namespace

char* CReqSearch::SerializeTrafficCar(int& len)
{
    Value root = findFileRoot();
    const MEDIA_QUERY_TRAFFICCAR_PARAM* filter =
        m_nRequestType == kTrafficCarQueryCode ? m_pTrafficCarParam
                                               : (m_pTrafficCarParamEx ? &m_pTrafficCarParamEx->stuParam : nullptr);
    if (filter) writeCondition(root["params"]["condition"], *filter);
    return recordmdl::NewRequestText(root, len);
}

int CReqSearch::DeserializeTrafficCar(const char* text, int len)
{
    Value root;
    if (!text || len <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) ||
        !root.isObject())
        return 0;
    if (CheckedJson::Has(root, "result")) m_bResult = jsonread::truthy(root["result"]) ? 1 : 0;
    const Value& params = root["params"];
    if (!CheckedJson::Has(params, "infos")) {
        m_nRespondType = 0;
        if (CheckedJson::Has(params, "this")) m_nThisObject = static_cast<int>(CheckedJson::UIntOr(params["this"]));
        return 1;
    }
    m_nRespondType = 1;
    if (CheckedJson::Has(root, "result")) m_nFoundCount = m_bResult = CheckedJson::IntOr(root["result"]);
    if (CheckedJson::Has(params, "found")) m_nFoundCount = m_bResult = CheckedJson::IntOr(params["found"]);
    const Value& infos = params["infos"];
    // Records only for a batch whose count and entries agree.
    if (!infos.isArray() || infos.size() == 0 || static_cast<int>(infos.size()) != m_nFoundCount ||
        !CheckedJson::Has(infos[0u]["Summary"], "TrafficCar"))
        return 1;
    DeletFileInfo();
    if (m_nRequestType == kTrafficCarQueryCode)
        m_pFileInfo = readTrafficCarRecords<MEDIAFILE_TRAFFICCAR_INFO>(infos, m_nFileInfoLen);
    else
        m_pFileInfo = readTrafficCarRecords<tagMEDIAFILE_TRAFFICCAR_INFO_EX>(infos, m_nFileInfoLen);
    return 1;
}

void InterfaceParamConvert(const tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX* from, tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX* to)
{
    if (!from || !to || from->dwSize < sizeof *from || to->dwSize < sizeof *to) return;
    to->stuParam = from->stuParam;
}

void InterfaceParamConvert(const tagMEDIAFILE_TRAFFICCAR_INFO_EX* from, tagMEDIAFILE_TRAFFICCAR_INFO_EX* to)
{
    copyCovered(from, to);
    // The texts are terminated when the caller's record holds all three.
    if (!to || to->dwSize < offsetof(tagMEDIAFILE_TRAFFICCAR_INFO_EX, wVehicleSubBrand)) return;
    terminate(to->szDeviceAddress);
    terminate(to->szVehicleSign);
    terminate(to->szCustomParkNo);
}

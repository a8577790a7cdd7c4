// The task content of a synopsis request as JSON: file lists, the global
// scene, the analysis module, the rule; and the rule read back.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"
#include "intelligent/ReqVideoSynopsis.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "CheckedText.h"

using DuzADE::Json::Value;

namespace {

Value point(const QX_POINT& p)
{
    Value value;
    value.append(p.nx);
    value.append(p.ny);
    return value;
}

void packPoints(Value& array, const QX_POINT* points, uint32_t count, uint32_t most)
{
    const uint32_t n = std::min(count, most);
    for (uint32_t i = 0; i < n; ++i) array.append(point(points[i]));
}

Value colour(uint32_t c)
{
    Value value;
    value.append(c >> 24);
    value.append((c >> 16) & 0xFF);
    value.append((c >> 8) & 0xFF);
    value.append(c & 0xFF);
    return value;
}

void packColours(Value& array, const uint32_t* colours, uint32_t count)
{
    const uint32_t n = std::min<uint32_t>(count, 16);
    for (uint32_t i = 0; i < n; ++i) array.append(colour(colours[i]));
}

// "hh:mm:ss" of a filter's time of day.
std::string timeOfDay(const NET_TIME& time)
{
    char text[48];
    snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(time.dwHour), static_cast<int>(time.dwMinute),
             static_cast<int>(time.dwSecond));
    return text;
}

uint32_t colourOf(const Value& value)
{
    auto byte = [&](Value::ArrayIndex i) { return CheckedJson::UIntOr(value.isArray() ? value[i] : Value()); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint32_t readColours(const Value& array, uint32_t* colours)
{
    const uint32_t n = array.isArray() ? std::min<uint32_t>(array.size(), 16) : 0;
    for (uint32_t i = 0; i < n; ++i) colours[i] = colourOf(array[i]);
    return n;
}

} // namespace

void CReqVideoSynopsis::SerializeFileList(Value& value, const tagNET_FILEPATH_INFO* files, uint32_t count)
{
    value = Value();
    if (!files) return;
    for (uint32_t i = 0; i < count; ++i) {
        const tagNET_FILEPATH_INFO& file = files[i];
        Value entry;
        if (file.bFileType) {
            entry["Type"] = "Local";
            packFixedText(entry["LocalFilePath"], file.stuLocalFile.szFilePath);
        } else {
            const tagNET_REMOTEFILE_INFO& remote = file.stuRemoteFile;
            entry["Type"] = "Remote";
            Value& device = entry["RemoteFile"]["Device"];
            packFixedText(device["Address"], remote.szAddress);
            device["Port"] = remote.nPort;
            packFixedText(device["UserName"], remote.szUserName);
            packFixedText(device["Password"], remote.szPassword);
            if (remote.byProtocolType == 3) {
                entry["Device"]["ProtocolType"] = "Velkor3";
                packFixedText(entry["FilePath"], remote.szFilePath);
            } else if (remote.byProtocolType == 2) {
                entry["Device"]["ProtocolType"] = "Velkor2";
                entry["StartCluster"] = remote.nStartCluster;
                entry["DriveNo"] = remote.nDriveNo;
            }
        }
        value.append(entry);
    }
}

void CReqVideoSynopsis::SerializeGlobalInfo(Value& value, const tagNET_GLOBAL_INFO& global)
{
    static const char* const kAreaTypes[] = {"Ground", "Horizontal", "Vertical", "Any"};
    static const char* const kStaffTypes[] = {"Horizontal", "Vertical", "Any", "Cross"};
    Value& scene = value["Scene"];
    packFixedText(scene["Type"], global.szSceneType);
    scene["Jitter"] = global.nJitter;
    scene["Dejitter"] = static_cast<unsigned int>(global.bDejitter);
    Value& areas = scene["CalibrateArea"];
    areas = Value();
    const uint32_t n = std::min<uint32_t>(global.nCalibrateAreaNum, 10);
    for (uint32_t i = 0; i < n; ++i) {
        const tagNET_CALIBRATEAREA_INFO& area = global.stuCalibrateArea[i];
        Value entry;
        if (area.emType >= 1 && area.emType <= 4) entry["Type"] = kAreaTypes[area.emType - 1];
        packPoints(entry["Area"], area.stuCalibratePloygonArea, area.nCalibratePloygonAreaNum, 20);
        const uint32_t staffs = std::min<uint32_t>(area.nStaffNum, 20);
        for (uint32_t j = 0; j < staffs; ++j) {
            const tagNET_STAFF_INFO& staff = area.stuStaffs[j];
            Value s;
            if (staff.emType >= 1 && staff.emType <= 4) s["Type"] = kStaffTypes[staff.emType - 1];
            else s["Type"] = staff.emType;
            s["Length"] = static_cast<double>(staff.nLenth);
            s["Start"] = point(staff.stuStartLocation);
            s["End"] = point(staff.stuEndLocation);
            entry["Staff"].append(s);
        }
        areas.append(entry);
    }
}

void CReqVideoSynopsis::SerializeModuleInfo(Value& value, const tagNET_MODULE_INFO& module)
{
    value["Sensitivity"] = module.bSensitivity;
    if (module.nDetectRegionPoint) packPoints(value["DetectRegion"], module.stuDetectRegion, module.nDetectRegionPoint, 16);
    if (module.nExcludeRegionNum) {
        Value& regions = value["ExcludeRegion"];
        const uint32_t n = std::min<uint32_t>(module.nExcludeRegionNum, 10);
        for (uint32_t i = 0; i < n; ++i) {
            Value& region = regions[static_cast<Value::ArrayIndex>(i)];
            region = Value();
            packPoints(region, module.stuExcludeRegion[i].stuPoints, module.stuExcludeRegion[i].nPointNum, 20);
        }
    }
}

void CReqVideoSynopsis::SerializeRuleInfo(Value& value, const tagNET_VIDEOSYNOPSISRULE_INFO& rule)
{
    Value& output = value["OutputType"];
    output = Value();
    if (rule.byOutputType == 1 || rule.byOutputType == 3) output.append("VideoSummary");
    if (rule.byOutputType == 2 || rule.byOutputType == 3) output.append("SynopsisVideo");
    if (rule.byOutputType == 2 || rule.byOutputType == 3) {
        if (rule.emOutputSubType == 1) {
            value["OutputSubType"] = "NormalPlayBack";
        } else if (rule.emOutputSubType == 2) {
            value["OutputSubType"] = "FastSlowPlayBack";
            value["ExtractFrameRate"] = rule.nExtractFrameRate;
        }
    }
    value["Time"] = rule.byTime;
    value["Density"] = rule.byDensity;
    value["EnableShowTime"] = rule.bShowTime != 0;
    value["EnableShowBox"] = rule.bShowBox != 0;
    value["EnableRecordResult"] = rule.bEnableRecordResult != 0;
    value["Speed"] = rule.nSpeed;
    value["Size"] = rule.nSize;
    if (rule.bDirection == 1) {
        value["Direction"].append(point(rule.stuDirectionStart));
        value["Direction"].append(point(rule.stuDirectionEnd));
    }
    value["EnableMaximizeUsedCPU"] = rule.bMaximize != 0;
    value["EnableSmoothBorder"] = rule.bSmoothBorder != 0;
    value["Resolution"] = rule.bResolution ? UtilPacketResolution(rule.emResolution) : "Original";
    const uint32_t filters = std::min<uint32_t>(rule.nObjFilterNum, 16);
    for (uint32_t i = 0; i < filters; ++i) {
        const tagNET_OBJFILTER_INFO& filter = rule.stuFilter[i];
        Value f;
        f["BeginTime"] = timeOfDay(filter.stuBeginTime);
        f["EndTime"] = timeOfDay(filter.stuEndTime);
        packFixedText(f["ObjectType"], filter.szObjectType);
        packFixedText(f["Category"], filter.szCategory);
        f["PartitionLowerUpperBodyColor"] = static_cast<unsigned int>(filter.bPartitionLowerUpperBodyColor);
        packColours(f["MainColor"], filter.nRGBMainColor, filter.nMainColorNum);
        if (filter.bPartitionLowerUpperBodyColor && filter.nLowerBodyColorNum)
            packColours(f["LowerBodyColor"], filter.nLowerBodyColor, filter.nLowerBodyColorNum);
        f["MinSizeClass"] = filter.nMinSize;
        f["MaxSizeClass"] = filter.nMaxSize;
        f["MinSpeed"] = filter.nMinSpeed;
        f["MaxSpeed"] = filter.nMaxSpeed;
        value["ConditionFilter"].append(f);
    }
    if (!rule.pszDetailRule || !rule.pszDetailRule[0] || rule.nBufferLen == 0) {
        value["DetailRule"] = Value();
        return;
    }
    // The caller's text is bounded by its buffer's stated length.
    const size_t length = strnlen(rule.pszDetailRule, rule.nBufferLen);
    Value detail;
    if (DuzADE::Json::ReadText(rule.pszDetailRule, length, detail)) value["DetailRule"] = detail;
}

void CReqVideoSynopsis::GetSynopsisTime(const std::string& text, NET_TIME& time)
{
    size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) at = text.size();
    const size_t dash = text.find('-', at);
    if (dash != std::string::npos) {
        at = text.find_first_not_of(' ', dash + 1);
        if (at == std::string::npos) at = text.size();
    }
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        while (at < text.size() && text[at] == ' ') ++at;
        const size_t colon = i < 2 ? text.find(':', at) : std::string::npos;
        const std::string part = text.substr(at, colon == std::string::npos ? std::string::npos : colon - at);
        parts[i] = CheckedText::IntOf(part.c_str());
        at = colon == std::string::npos ? text.size() : colon + 1;
    }
    time.dwHour = static_cast<uint32_t>(parts[0]);
    time.dwMinute = static_cast<uint32_t>(parts[1]);
    time.dwSecond = static_cast<uint32_t>(parts[2]);
}

bool CReqVideoSynopsis::DeserializeRuleInfo(const Value& value, tagNET_VIDEOSYNOPSISRULE_INFO* rule)
{
    if (!rule) return true;
    if (rule->pszDetailRule) {
        Value table;
        table["params"]["table"] = CheckedJson::Member(value, "DetailRule");
        const std::string text = DuzADE::Json::WriteText(table);
        // Cut to leave room for the text's end.
        if (rule->nBufferLen > 0) {
            const size_t kept = std::min<size_t>(rule->nBufferLen - 1, text.size());
            memcpy(rule->pszDetailRule, text.data(), kept);
            rule->pszDetailRule[kept] = '\0';
        }
    }
    const Value& output = CheckedJson::Member(value, "OutputType");
    if (output.isArray() && output.size() == 2) {
        rule->byOutputType = 3;
    } else if (output.isArray() && output.size() == 1) {
        const std::string kind = CheckedJson::StringOrBoolText(output[0u]);
        if (kind == "VideoSummary") rule->byOutputType = 1;
        else if (kind == "SynopsisVideo") rule->byOutputType = 2;
    }
    rule->byDensity = static_cast<uint8_t>(CheckedJson::UIntOr(CheckedJson::Member(value, "Density")));
    rule->byTime = static_cast<uint8_t>(CheckedJson::UIntOr(CheckedJson::Member(value, "Time")));
    rule->bShowTime = jsonread::truthy(CheckedJson::Member(value, "EnableShowTime")) ? 1 : 0;
    rule->bShowBox = jsonread::truthy(CheckedJson::Member(value, "EnableShowBox")) ? 1 : 0;
    rule->bEnableRecordResult = jsonread::truthy(CheckedJson::Member(value, "EnableRecordResult")) ? 1 : 0;
    rule->bMaximize = CheckedJson::IntOr(CheckedJson::Member(value, "EnableMaximizeUsedCPU"));
    rule->bSmoothBorder = CheckedJson::IntOr(CheckedJson::Member(value, "EnableSmoothBorder"));
    if (CheckedJson::Has(value, "Resolution")) {
        const std::string resolution = CheckedJson::StringOrBoolText(value["Resolution"]);
        if (resolution == "Original") {
            rule->bResolution = 0;
        } else {
            rule->bResolution = 1;
            rule->emResolution = UtilParseResolution(resolution.c_str());
        }
    }
    if (!CheckedJson::Has(value, "ConditionFilter")) return true;
    const Value& filters = value["ConditionFilter"];
    rule->nObjFilterNum = filters.isArray() ? std::min<uint32_t>(filters.size(), 16) : 0;
    for (uint32_t i = 0; i < rule->nObjFilterNum; ++i) {
        const Value& f = filters[i];
        tagNET_OBJFILTER_INFO& filter = rule->stuFilter[i];
        filter.nMinSize = static_cast<int>(CheckedJson::UIntOr(CheckedJson::Member(f, "MinSizeClass")));
        filter.nMaxSize = static_cast<int>(CheckedJson::UIntOr(CheckedJson::Member(f, "MaxSizeClass")));
        filter.nMinSpeed = static_cast<int>(CheckedJson::UIntOr(CheckedJson::Member(f, "MinSpeed")));
        filter.nMaxSpeed = static_cast<int>(CheckedJson::UIntOr(CheckedJson::Member(f, "MaxSpeed")));
        if (CheckedJson::Has(f, "BeginTime")) GetSynopsisTime(CheckedJson::StringOrBoolText(f["BeginTime"]), filter.stuBeginTime);
        if (CheckedJson::Has(f, "EndTime")) GetSynopsisTime(CheckedJson::StringOrBoolText(f["EndTime"]), filter.stuEndTime);
        readBoundedText(CheckedJson::Member(f, "ObjectType"), filter.szObjectType, 14);
        readBoundedText(CheckedJson::Member(f, "Category"), filter.szCategory, 63);
        if (CheckedJson::Has(f, "MainColor")) filter.nMainColorNum = readColours(f["MainColor"], filter.nRGBMainColor);
        filter.bPartitionLowerUpperBodyColor = 0;
        if (CheckedJson::Has(f, "PartitionLowerUpperBodyColor")) {
            filter.bPartitionLowerUpperBodyColor = jsonread::truthy(f["PartitionLowerUpperBodyColor"]) ? 1 : 0;
            if (filter.bPartitionLowerUpperBodyColor && CheckedJson::Has(f, "LowerBodyColor"))
                filter.nLowerBodyColorNum = readColours(f["LowerBodyColor"], filter.nLowerBodyColor);
        }
    }
    return true;
}

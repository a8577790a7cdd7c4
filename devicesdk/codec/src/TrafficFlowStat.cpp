#include "codec/TrafficFlowStat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "codec/CfgHelpers.h"
#include "codec/RuleGeometry.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::present;

namespace {

constexpr int kFlowChannels = 8;

// A caller's one-byte flag by its byte: any non-zero byte is set, whatever
// the caller stored there.
bool isSet(const bool& flag)
{
    unsigned char byte = 0;
    memcpy(&byte, &flag, 1);
    return byte != 0;
}

// The lower alarm's days hold six sections on the device, the upper's ten.
void readAlarm(const Value& alarm, CFG_TRAFFIC_FLOWSTAT_ALARM_INFO& info, unsigned int sectionsPerDay)
{
    info.bEnable = jsonread::truthy(CheckedJson::Member(alarm, "Enable"));
    info.nDelay = CheckedJson::IntOr(CheckedJson::Member(alarm, "Delay"));
    info.nLimit = CheckedJson::IntOr(CheckedJson::Member(alarm, "Limit"));
    info.nPeriod = CheckedJson::IntOr(CheckedJson::Member(alarm, "Period"));
    info.nRestore = CheckedJson::IntOr(CheckedJson::Member(alarm, "Restore"));
    info.nInterval = CheckedJson::IntOr(CheckedJson::Member(alarm, "Interval"));
    info.nReportTimes = CheckedJson::IntOr(CheckedJson::Member(alarm, "ReportTimes"));
    const Value& handler = CheckedJson::Member(alarm, "EventHandler");
    const Value& days = CheckedJson::Member(handler, "TimeSection");
    const unsigned int dayCount = days.isArray() ? std::min(days.size(), 7u) : 0;
    for (unsigned int d = 0; d < dayCount; ++d) {
        const unsigned int count = days[d].isArray() ? std::min(days[d].size(), sectionsPerDay) : 0;
        for (unsigned int s = 0; s < count; ++s)
            if (days[d][s].isString()) getTimeScheduleFromStr(info.stCurrentTimeSection[d][s], CheckedJson::TextPtr(days[d][s]));
    }
    ParseF6StrtoEventHandle(handler, &info.stuEventHandler);
}

void writeAlarm(const CFG_TRAFFIC_FLOWSTAT_ALARM_INFO& info, Value& alarm)
{
    alarm["Enable"] = isSet(info.bEnable);
    alarm["Delay"] = info.nDelay;
    alarm["Period"] = info.nPeriod;
    alarm["Limit"] = info.nLimit;
    alarm["Restore"] = info.nRestore;
    alarm["Interval"] = info.nInterval;
    alarm["ReportTimes"] = info.nReportTimes;
    Value& handler = alarm["EventHandler"];
    BuildEventHandletoF6Str(&info.stuEventHandler, handler);
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 10; ++s) {
            const tagCFG_TIME_SECTION& t = info.stCurrentTimeSection[d][s];
            char text[96];
            snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", t.dwRecordMask, t.nBeginHour, t.nBeginMin,
                     t.nBeginSec, t.nEndHour, t.nEndMin, t.nEndSec);
            handler["TimeSection"].subscript(d).subscript(s) = text;
        }
}

} // namespace

void TrafficFlowstatParse(const Value& element, tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL& channel)
{
    if (present(element, "Enable")) {
        channel.abEnable = true;
        channel.bEnable = jsonread::truthy(CheckedJson::Member(element, "Enable"));
    }
    if (present(element, "PresetID")) channel.nPresetID = CheckedJson::IntOr(CheckedJson::Member(element, "PresetID"));
    configtext::readPresent(element, "StatName", channel.szName);
    const Value& region = CheckedJson::Member(element, "DetectRegion");
    if (!region.isNull())
        ParsePolygonPoints<tagCFG_POLYLINE>(region, static_cast<int>(std::min(region.size(), 20u)),
                                            channel.stuDetectRegion, &channel.nDetectRegionPoint);
    const Value& line = CheckedJson::Member(element, "DetectLine");
    if (!line.isNull()) {
        const unsigned int points = line.isArray() ? std::min(line.size(), 2u) : 0;
        for (unsigned int k = 0; k < points; ++k) {
            channel.stuDetectLine[k].nX = CheckedJson::IntOr(line[k].isArray() ? line[k][0u] : Value());
            channel.stuDetectLine[k].nY = CheckedJson::IntOr(line[k].isArray() ? line[k][1u] : Value());
        }
        channel.abDetectLine = 1;
    }
    if (present(element, "FlowUpperAlarm")) readAlarm(CheckedJson::Member(element, "FlowUpperAlarm"), channel.stuAlarmUpperInfo, 10);
    if (present(element, "FlowLowerAlarm")) readAlarm(CheckedJson::Member(element, "FlowLowerAlarm"), channel.stuAlarmLowInfo, 6);
}

void TrafficFlowstatPacket(Value& root, const tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL& channel, int index)
{
    Value& element = root["Config"].subscript(index);
    element["Enable"] = isSet(channel.bEnable);
    element["PresetID"] = channel.nPresetID;
    writeAlarm(channel.stuAlarmUpperInfo, element["FlowUpperAlarm"]);
    writeAlarm(channel.stuAlarmLowInfo, element["FlowLowerAlarm"]);
    setText(element["StatName"], channel.szName);
    PacketPolygonPoints<tagCFG_POLYLINE>(channel.stuDetectRegion, configtext::bounded(channel.nDetectRegionPoint, 20),
                                         element["DetectRegion"]);
    if (channel.abDetectLine == 1)
        for (int k = 0; k < 2; ++k) {
            element["DetectLine"].subscript(k).subscript(0) = channel.stuDetectLine[k].nX;
            element["DetectLine"].subscript(k).subscript(1) = channel.stuDetectLine[k].nY;
        }
}

void ParseTrafficFlowstatRule(const Value& value, tagCFG_TRAFFIC_FLOWSTAT_INFO* info)
{
    if (!info) return;
    if (present(value, "Period")) {
        info->abPeriod = true;
        info->nPeriod = CheckedJson::IntOr(CheckedJson::Member(value, "Period"));
    }
    const Value& config = CheckedJson::Member(value, "Config");
    const unsigned int n = config.isArray() ? config.size() : 0;
    info->nTrafficFlowStatNum = static_cast<int>(std::min(n, 8u));
    for (int i = 0; i < info->nTrafficFlowStatNum; ++i) TrafficFlowstatParse(config[i], info->stuTrafficFlowChnl[i]);
    // Extra records only into an array the caller gave; a negative capacity
    // holds none.
    if (n > 8 && info->nMaxExtraChnl > 0 && info->pstuExtraChnl) {
        info->nRetExtraChnl = static_cast<int>(std::min(n - 8, static_cast<unsigned int>(info->nMaxExtraChnl)));
        for (int j = 0; j < info->nRetExtraChnl; ++j) TrafficFlowstatParse(config[8 + j], info->pstuExtraChnl[j]);
    }
}

int VideoAnalyse_TrafficFlowstat_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!json || !out || outSize < sizeof(tagCFG_TRAFFIC_FLOWSTAT_INFO)) return 0;
    auto* info = static_cast<tagCFG_TRAFFIC_FLOWSTAT_INFO*>(out);
    if (info->nMaxExtraChnl > 0 && !info->pstuExtraChnl) return 0; // a capacity with no array behind it
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    if (!table.isNull()) ParseTrafficFlowstatRule(table, info);
    return 1;
}

int VideoAnalyse_TrafficFlowstat_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize < sizeof(tagCFG_TRAFFIC_FLOWSTAT_INFO)) return 0;
    const auto& info = *static_cast<const tagCFG_TRAFFIC_FLOWSTAT_INFO*>(in);
    if (info.nRetExtraChnl > 0 && !info.pstuExtraChnl) return 0;
    memset(json, 0, outSize);
    Value root;
    if (isSet(info.abPeriod)) root["Period"] = info.nPeriod;
    const int channels = configtext::bounded(info.nTrafficFlowStatNum, kFlowChannels);
    for (int i = 0; i < channels; ++i)
        if (isSet(info.stuTrafficFlowChnl[i].abEnable)) TrafficFlowstatPacket(root, info.stuTrafficFlowChnl[i], i);
    if (info.nRetExtraChnl > 0 && info.nTrafficFlowStatNum >= kFlowChannels && info.nRetExtraChnl <= info.nMaxExtraChnl)
        for (int j = 0; j < info.nRetExtraChnl; ++j)
            if (isSet(info.pstuExtraChnl[j].abEnable)) TrafficFlowstatPacket(root, info.pstuExtraChnl[j], kFlowChannels + j);
    return configtext::finish(root, json, outSize);
}

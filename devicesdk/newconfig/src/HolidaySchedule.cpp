// The holiday row of the "Record" schedule on devices that keep it in the
// older protocol's separate "HolidaySchedule" configuration: merged into a
// read "Record" table and written back after a "Record" write.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/DeviceAbility.h"
#include "CheckedJson.h"

namespace {

const unsigned int kHolidayReplySize = 262144;

// Entry 34 of the legacy function list announces "HolidaySchedule".
bool hasHolidaySchedule(long login) { return DeviceAbility(login).word(34) & 1; }

// The device's "HolidaySchedule" array for all channels; null on failure.
DuzADE::Json::Value readHolidaySchedule(CDevNewConfig& module, long login, int channel, int waitTime)
{
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kHolidayReplySize]);
    if (!reply) return DuzADE::Json::Value();
    char request[128];
    snprintf(request, sizeof request,
             "{\"Request\":{\"Channel\":%d,\"Name\":\"HolidaySchedule\",\"OperateType\":\"GetConfig\"}}", channel + 1);
    int length = 0, status = 0, restart = 0;
    if (module.SysConfigInfo_New(login, 0, request, reply.get(), kHolidayReplySize, &length, &status, &restart,
                                 waitTime) < 0 ||
        length <= 0)
        return DuzADE::Json::Value();
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(reply.get(), strnlen(reply.get(), kHolidayReplySize), root)) return DuzADE::Json::Value();
    return DuzADE::Json::Value(root["HolidaySchedule"]);
}

// Index of the first entry of the channel (counted from 1 on the device), or -1.
int entryOf(const DuzADE::Json::Value& schedule, int channel)
{
    if (!schedule.isArray()) return -1;
    for (unsigned int i = 0; i < schedule.size(); ++i) {
        const DuzADE::Json::Value& chn = schedule[i]["Chn"];
        if (chn.isUInt() && CheckedJson::UIntOr(chn) == static_cast<unsigned int>(channel + 1)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

bool CDevNewConfig::HolidayEnTrans(DuzADE::Json::Value& src, DuzADE::Json::Value& dst, unsigned int toJson)
{
    if (src.isNull() || dst.isNull()) return false;
    int mask = 0, h1 = 0, m1 = 0, s1 = 0, h2 = 0, m2 = 0, s2 = 0;
    if (sscanf(CheckedJson::TextPtr(src), "%d %02d:%02d:%02d-%02d:%02d:%02d", &mask, &h1, &m1, &s1, &h2, &m2, &s2) != 7)
        return false;
    // The two protocols number the same four kinds of recording differently.
    static const int kTextToJson[][2] = {{2, 0}, {0, 1}, {1, 2}, {3, 4}};
    int moved = 0;
    for (const auto& pair : kTextToJson) {
        const int from = toJson ? pair[0] : pair[1];
        const int to = toJson ? pair[1] : pair[0];
        if (mask & (1 << from)) moved |= 1 << to;
    }
    char text[64];
    snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", moved, h1, m1, s1, h2, m2, s2);
    dst = text;
    return true;
}

bool CDevNewConfig::AppendOneHolidayCfg(long login, int channel, char* buffer, unsigned int bufferSize, int waitTime)
{
    if (!login || !buffer || bufferSize == 0 || !hasHolidaySchedule(login)) return false;
    DuzADE::Json::Value record;
    if (!DuzADE::Json::ReadText(buffer, strnlen(buffer, bufferSize), record)) return false;
    DuzADE::Json::Value schedule = readHolidaySchedule(*this, login, channel, waitTime);
    const int at = entryOf(schedule, channel);
    if (at < 0) return false;
    DuzADE::Json::Value& entry = schedule[static_cast<unsigned int>(at)];
    if (entry["TimeSectionGroup"].isNull()) return false;
    DuzADE::Json::Value& table = record["params"]["table"];
    for (unsigned int j = 0; j < 6; ++j) {
        DuzADE::Json::Value& target = table["TimeSection"][7u][j];
        HolidayEnTrans(entry["TimeSectionGroup"][j], target, 1);
    }
    const DuzADE::Json::Value& en = entry["En"];
    table["HolidayEnable"] = CheckedJson::BoolOr(en);
    const std::string text = DuzADE::Json::WriteFastText(record);
    if (text.size() >= bufferSize) return false;
    memset(buffer, 0, bufferSize);
    memcpy(buffer, text.data(), text.size());
    return true;
}

bool CDevNewConfig::SetOneHolidayCfg(long login, int channel, char* json, int waitTime)
{
    if (!login || !json || !hasHolidaySchedule(login)) return false;
    DuzADE::Json::Value request;
    if (!DuzADE::Json::ReadText(json, strlen(json), request)) return false;
    DuzADE::Json::Value& table = request["params"]["table"];
    if (!table["TimeSection"].isArray() || table["TimeSection"].size() <= 7) return false;
    DuzADE::Json::Value schedule = readHolidaySchedule(*this, login, channel, waitTime);
    if (!schedule.isArray() || schedule.empty()) return false;
    const int at = entryOf(schedule, channel);
    if (at < 0) return false;
    DuzADE::Json::Value& entry = schedule[static_cast<unsigned int>(at)];
    if (entry["TimeSectionGroup"].isNull()) return false;
    for (unsigned int j = 0; j < 6; ++j) {
        DuzADE::Json::Value& target = entry["TimeSectionGroup"][j];
        HolidayEnTrans(table["TimeSection"][7u][j], target, 0);
    }
    if (table.isMember("HolidayEnable")) {
        const DuzADE::Json::Value& enable = table["HolidayEnable"];
        const bool on = CheckedJson::BoolOr(enable);
        // A device that stores the flag as a number keeps a number.
        if (entry["En"].isInt()) entry["En"] = on ? 1u : 0u;
        else entry["En"] = on;
    }
    const std::string array = DuzADE::Json::WriteFastText(schedule);
    const size_t size = 524544;
    std::unique_ptr<char[]> text(new (std::nothrow) char[size]());
    if (!text) return false;
    snprintf(text.get(), size,
             "{\"Request\":{\"Channel\":%d,\"Name\":\"HolidaySchedule\",\"OperateType\":\"SetConfig\"}, "
             "\"HolidaySchedule\":%s}",
             channel + 1, array.c_str());
    char reply[1024];
    int length = 0, status = 0, restart = 0;
    SysConfigInfo_New(login, 0, text.get(), reply, sizeof reply, &length, &status, &restart, waitTime);
    return true;
}

#include "codec/AlarmConditionConfig.h"

#include <cstdio>
#include <cstring>

#include "AlarmFields.h"
#include "AlarmFrames.h"
#include "AlarmInputWords.h"
#include "BoundedText.h"
#include "CapabilityFrame.h"
#include "rpc/JsonSchedule.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using namespace alarmfields;
using alarmframe::entryOk;
using alarmframe::fillRecords;
using alarmframe::packObject;
using alarmframe::readResult;
using alarmframe::setLength;
using Week = tagCFG_TIME_SECTION[7][6];

namespace {

// Only text elements are scanned; a text that stops early leaves zeros.
void readWeekTexts(const Value& days, Week& week)
{
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 6; ++s) {
            const Value& text = days.subscript(d).subscript(s);
            if (text.isString()) getTimeScheduleFromStr(week[d][s], CheckedJson::TextPtr(text));
        }
}

void writeWeek(Value& days, const Week& week)
{
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 6; ++s) TimeSection::pack(days.subscript(d).subscript(s), week[d][s]);
}

// The output cleared, "result" required and a missing table an empty
// success; `fill` reads the table into the cleared buffer's record.
template <class Record, class Fill>
int parseCleared(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    std::memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        setLength(retLen, 0);
        return 1;
    }
    fill(table, *static_cast<Record*>(out));
    setLength(retLen, sizeof(Record));
    return 1;
}

// Unusable input writes the text of a null value.
template <class Record, class Write>
int packOrNull(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (!out || outSize == 0) return 0;
    std::memset(out, 0, outSize);
    Value root;
    if (in && inSize >= sizeof(Record)) write(*static_cast<const Record*>(in), root);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

void readFlashLight(const Value& table, CFG_FLASHLIGHT_INFO& info)
{
    readInt(table, "Enable", info.bEnable);
    readInt(table, "Brightness", info.nBrightness);
    readWeekTexts(CheckedJson::Member(table, "TimeSection"), info.stuTimeSection);
}

void writeFlashLight(const CFG_FLASHLIGHT_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable == 1;
    root["Brightness"] = info.nBrightness;
    writeWeek(root["TimeSection"], info.stuTimeSection);
}

const struct {
    const char* name;
    uint32_t CFG_GOODS_WEIGHT_INFO::*field;
} kWeights[] = {
    {"MaxGoodsWeight", &CFG_GOODS_WEIGHT_INFO::dwMaxGoodsWeight},
    {"MinGoodsWeight", &CFG_GOODS_WEIGHT_INFO::dwMinGoodsWeight},
    {"SelfWeight", &CFG_GOODS_WEIGHT_INFO::dwSelfWeight},
    {"StandardWeight", &CFG_GOODS_WEIGHT_INFO::dwStandardWeight},
    {"AlarmWeight", &CFG_GOODS_WEIGHT_INFO::dwAlarmWeight},
};

void readBurn(const Value& entry, CFG_BURNFULL_ITEM& item)
{
    GetJsonString(CheckedJson::Member(entry, "BurnDisk"), item.szBurnDisk, sizeof item.szBurnDisk, false);
    item.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
    item.dwLowerLimit = CheckedJson::UIntOr(CheckedJson::Member(entry, "lowerLimit"));
    item.bBurnStop = jsonread::truthy(CheckedJson::Member(entry, "BurnStop")) ? 1 : 0;
    const Value& handler = CheckedJson::Member(entry, "EventHandler");
    ParseF6StrtoEventHandle(handler, &item.stuEventHandler);
    readWeekTexts(CheckedJson::Member(handler, "TimeSection"), item.stuTimeSection);
    item.bChangeDisk = jsonread::truthy(CheckedJson::Member(entry, "ChangeDisk")) ? 1 : 0;
}

void writeBurn(const CFG_BURNFULL_ITEM& item, Value& entry)
{
    setText(entry["BurnDisk"], item.szBurnDisk, false);
    entry["Enable"] = item.bEnable == 1;
    entry["lowerLimit"] = item.dwLowerLimit;
    // Changing the disc takes over from stopping.
    entry["BurnStop"] = item.bChangeDisk != 1 && item.bBurnStop == 1;
    Value& handler = entry["EventHandler"];
    BuildEventHandletoF6Str(&item.stuEventHandler, handler);
    writeWeek(handler["TimeSection"], item.stuTimeSection);
    entry["ChangeDisk"] = item.bChangeDisk == 1;
}

void readFlux(const Value& table, CFG_FLUXALARM_INFO& info)
{
    info.bEnable = CfgAsInt(CheckedJson::Member(table, "Enable"));
    const Value& normal = CheckedJson::Member(table, "Normal");
    if (normal.isArray() && normal.size() == 2) {
        info.nDataFlowMin = CheckedJson::UIntOr(normal.subscript(0));
        info.nDataFlowMax = CheckedJson::UIntOr(normal.subscript(1));
    }
    const Value& handler = CheckedJson::Member(table, "EventHandler");
    ParseF6StrtoEventHandle(handler, &info.stuEventHandler);
    GetJsonTimeSchedule<tagCFG_TIME_SECTION>(CheckedJson::Member(handler, "TimeSection"), &info.stuTimeSection[0][0], 7, 6,
                                             nullptr);
}

void writeFlux(const CFG_FLUXALARM_INFO& info, Value& root)
{
    root["Enable"] = info.bEnable != 0;
    root["Normal"].subscript(0) = info.nDataFlowMin;
    root["Normal"].subscript(1) = info.nDataFlowMax;
    Value& handler = root["EventHandler"];
    BuildEventHandletoF6Str(&info.stuEventHandler, handler);
    SetJsonTimeSchedule<tagCFG_TIME_SECTION>(handler["TimeSection"], &info.stuTimeSection[0][0], 7, 6);
}

int parseFlux(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(CFG_FLUXALARM_INFO))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        setLength(retLen, 0);
        return 1;
    }
    readFlux(table, *static_cast<CFG_FLUXALARM_INFO*>(out));
    setLength(retLen, sizeof(CFG_FLUXALARM_INFO));
    return 1;
}

// Item lists: the count cleared first, up to `bound` items of an array
// table, one record's length whenever "result" is true.
template <class Record, class Item, int Bound>
int parseItems(const char* json, void* out, unsigned int outSize, unsigned int* retLen, int Record::*count,
               Item (Record::*items)[Bound], void (*fill)(const Value&, Item&))
{
    if (!entryOk(json, out, outSize, sizeof(Record))) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    Record& record = *static_cast<Record*>(out);
    record.*count = 0;
    const Value& table = codecframe::table(root);
    if (table.isArray()) {
        record.*count = std::min(static_cast<int>(table.size()), Bound);
        for (int i = 0; i < record.*count; ++i) fill(table.subscript(i), (record.*items)[i]);
    }
    setLength(retLen, sizeof(Record));
    return 1;
}

template <class Record, class Item, int Bound>
int packItems(const void* in, unsigned int inSize, char* out, unsigned int outSize, int Record::*count,
              Item (Record::*items)[Bound], void (*write)(const Item&, Value&))
{
    return packOrNull<Record>(in, inSize, out, outSize, [&](const Record& record, Value& root) {
        for (int i = 0; i < bounded(record.*count, Bound); ++i) write((record.*items)[i], root.subscript(i));
    });
}

void readSpeedLimit(const Value& entry, CFG_TIMESPEEDLIMIT_ITEM& item)
{
    readBool(entry, "Enable", item.bEnable);
    const Value& begin = CheckedJson::Member(entry, "BeginDay");
    readInt(begin, "Month", item.nBeginMonth);
    readInt(begin, "Day", item.nBeginDay);
    const Value& end = CheckedJson::Member(entry, "EndDay");
    readInt(end, "Month", item.nEndMonth);
    readInt(end, "Day", item.nEndDay);
    readInt(entry, "DaySpeedLimit", item.nDaySpeedLimit);
    readInt(entry, "NightSpeedLimit", item.nNightSpeedLimit);
    if (present(entry, "DayTime")) TimeSection::parse(entry["DayTime"], item.stuDayTime);
}

void writeSpeedLimit(const CFG_TIMESPEEDLIMIT_ITEM& item, Value& entry)
{
    entry["Enable"] = item.bEnable != 0;
    entry["BeginDay"]["Month"] = item.nBeginMonth;
    entry["BeginDay"]["Day"] = item.nBeginDay;
    entry["EndDay"]["Month"] = item.nEndMonth;
    entry["EndDay"]["Day"] = item.nEndDay;
    entry["DaySpeedLimit"] = item.nDaySpeedLimit;
    entry["NightSpeedLimit"] = item.nNightSpeedLimit;
    TimeSection::pack(entry["DayTime"], item.stuDayTime);
}

void readVoiceAlert(const Value& entry, CFG_VOICEALERT_ITEM& item)
{
    if (present(entry, "Time")) std::sscanf(ShortText<32>(entry["Time"]).text, "%d:%d", &item.nHour, &item.nMinute);
    readInt(entry, "Interval", item.nInterval);
    readPresent(entry, "Text", item.szText);
}

void writeVoiceAlert(const CFG_VOICEALERT_ITEM& item, Value& entry)
{
    char time[32];
    std::snprintf(time, sizeof time, "%02d:%02d", item.nHour, item.nMinute);
    entry["Time"] = time;
    entry["Interval"] = item.nInterval;
    setText(entry["Text"], item.szText);
}

} // namespace

int Alarm_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseCaps<CFG_CAP_ALARM_INFO>(json, out, outSize, retLen, false, [](const Value& caps,
                                                                                            CFG_CAP_ALARM_INFO& info) {
        readBool(caps, "AlarmPir", info.bAlarmPir);
        readBool(caps, "Flash", info.bFlashLight);
        const Value& areas = CheckedJson::Member(caps, "DefenceAreaTypes");
        info.nDefenceAreaTypeNum = areas.isArray() ? std::min(static_cast<int>(areas.size()), 8) : 0;
        for (int i = 0; i < info.nDefenceAreaTypeNum; ++i)
            info.emDefenceAreaType[i] = alarminput::defenceArea(areas.subscript(i), alarminput::kSixDefenceAreas);
        readInt(caps, "MaxDelay", info.nMaxDelay);
        const Value& lists = CheckedJson::Member(caps, "SupportSenseMethod");
        info.nAlarmChannelNum = lists.isArray() ? std::min(static_cast<int>(lists.size()), 32) : 0;
        for (int i = 0; i < info.nAlarmChannelNum; ++i) ParseSenseMethodList(lists.subscript(i), info.stuAlarmChannel[i]);
        readInt(caps, "AlarmBellCount", info.nAlarmBellCount);
        readInt(caps, "MaxBackupAlarmServer", info.nMaxBackupAlarmServer);
        info.nMaxPSTNAlarmServer = CfgAsInt(CheckedJson::Member(caps, "MaxPSTNAlarmServer"));
    });
}

int Alarm_FlashLight_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_FLASHLIGHT_INFO)) return 0;
    std::memset(out, 0, outSize);
    auto record = alarmframe::blankRecord<CFG_FLASHLIGHT_INFO>();
    if (!record) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        setLength(retLen, 0);
        return 1;
    }
    readFlashLight(table, *record);
    std::memcpy(out, record.get(), sizeof *record);
    setLength(retLen, sizeof *record);
    return 1;
}

int Alarm_FlashLight_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_FLASHLIGHT_INFO>(in, inSize, out, outSize, writeFlashLight);
}

int AlarmGoodsWeightParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseCleared<CFG_GOODS_WEIGHT_INFO>(json, out, outSize, retLen, [](const Value& table, CFG_GOODS_WEIGHT_INFO& info) {
        for (const auto& weight : kWeights) info.*weight.field = static_cast<uint32_t>(CfgAsInt(CheckedJson::Member(table, weight.name)));
        info.nCheckTime = CfgAsInt(CheckedJson::Member(table, "CheckTime"));
    });
}

int AlarmGoodsWeightPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_GOODS_WEIGHT_INFO>(in, inSize, out, outSize, [](const CFG_GOODS_WEIGHT_INFO& info, Value& root) {
        for (const auto& weight : kWeights) root[weight.name] = info.*weight.field;
        root["CheckTime"] = info.nCheckTime;
    });
}

int Alarm_BurnFull_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_BURNFULL_INFO)) return 0;
    std::memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (!table.isArray()) {
        setLength(retLen, 0);
        return 0;
    }
    CFG_BURNFULL_INFO& info = *static_cast<CFG_BURNFULL_INFO*>(out);
    info.nBurnDev = std::min(static_cast<int>(table.size()), 32);
    for (int i = 0; i < info.nBurnDev; ++i) readBurn(table.subscript(i), info.stuBurns[i]);
    setLength(retLen, sizeof info);
    return 1;
}

// A negative count writes nothing rather than every burner.
int Alarm_BurnFull_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || inSize < sizeof(CFG_BURNFULL_INFO) || !out) return 0;
    const CFG_BURNFULL_INFO& info = *static_cast<const CFG_BURNFULL_INFO*>(in);
    Value root(::Json::arrayValue);
    for (int i = 0; i < bounded(info.nBurnDev, 32); ++i) writeBurn(info.stuBurns[i], root.subscript(i));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int AlarmDiskFluxParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseFlux(json, out, outSize, retLen);
}

int AlarmDiskFluxPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packOrNull<CFG_FLUXALARM_INFO>(in, inSize, out, outSize, writeFlux);
}

int AlarmNetFluxParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseFlux(json, out, outSize, retLen);
}

int AlarmNetFluxPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packOrNull<CFG_FLUXALARM_INFO>(in, inSize, out, outSize, writeFlux);
}

int TimeSpeedLimitParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseItems(json, out, outSize, retLen, &CFG_TIMESPEEDLIMIT_INFO::nTimeSpeedLimitCount,
                      &CFG_TIMESPEEDLIMIT_INFO::stuTimeSpeedLimit, readSpeedLimit);
}

int TimeSpeedLimitPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packItems(in, inSize, out, outSize, &CFG_TIMESPEEDLIMIT_INFO::nTimeSpeedLimitCount,
                     &CFG_TIMESPEEDLIMIT_INFO::stuTimeSpeedLimit, writeSpeedLimit);
}

int VoiceAlertParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseItems(json, out, outSize, retLen, &CFG_VOICEALERT_INFO::nVoiceAlertCount, &CFG_VOICEALERT_INFO::stuVoiceAlert,
                      readVoiceAlert);
}

int VoiceAlertPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packItems(in, inSize, out, outSize, &CFG_VOICEALERT_INFO::nVoiceAlertCount, &CFG_VOICEALERT_INFO::stuVoiceAlert,
                     writeVoiceAlert);
}

#include "codec/TemperatureFanAlarm.h"

#include "AlarmFrames.h"
#include "BoundedText.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

// The range reads as reals for temperatures and unsigned integers for fan
// speeds; anything but a pair leaves it 0.
void readRange(const Value& pair, float& low, float& high)
{
    low = CheckedJson::FloatOr(pair.subscript(0));
    high = CheckedJson::FloatOr(pair.subscript(1));
}

void readRange(const Value& pair, uint32_t& low, uint32_t& high)
{
    low = CheckedJson::UIntOr(pair.subscript(0));
    high = CheckedJson::UIntOr(pair.subscript(1));
}

void writeRange(Value& pair, float low, float high)
{
    pair.subscript(0) = static_cast<double>(low);
    pair.subscript(1) = static_cast<double>(high);
}

void writeRange(Value& pair, uint32_t low, uint32_t high)
{
    pair.subscript(0) = low;
    pair.subscript(1) = high;
}

template <class Alarm, class Bound>
int parseAlarm(const Value& value, Alarm* alarm, Bound Alarm::*low, Bound Alarm::*high)
{
    if (!alarm) return 0;
    GetJsonString(CheckedJson::Member(value, "Name"), alarm->szName, sizeof alarm->szName, true);
    alarm->bEnable = jsonread::truthy(CheckedJson::Member(value, "Enable")) ? 1 : 0;
    const Value& normal = CheckedJson::Member(value, "Normal");
    if (normal.isArray() && normal.size() == 2) readRange(normal, alarm->*low, alarm->*high);
    ParseEventHandler(CheckedJson::Member(value, "EventHandler"), &alarm->stuEventHandler);
    return 1;
}

template <class Alarm, class Bound>
int packAlarm(const Alarm* alarm, Value& value, Bound Alarm::*low, Bound Alarm::*high)
{
    if (!alarm) return 0;
    setText(value["Name"], alarm->szName);
    value["Enable"] = alarm->bEnable != 0;
    writeRange(value["Normal"], alarm->*low, alarm->*high);
    PacketEventHandler(&alarm->stuEventHandler, value["EventHandler"]);
    return 1;
}

template <class Alarm>
void initAlarm(Alarm& alarm)
{
    alarm.nStructSize = sizeof(Alarm);
    InitEventHandler(&alarm.stuEventHandler);
}

using paramconvert::Member;
using paramconvert::MemberTable;
#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)

const Member temperature[] = {
    PLAIN(tagAV_CFG_TemperatureAlarm, bEnable),
    PARAMCONVERT_MEMBER(tagAV_CFG_TemperatureAlarm, szName, String),
    PLAIN(tagAV_CFG_TemperatureAlarm, fNormalTempMin),
    PLAIN(tagAV_CFG_TemperatureAlarm, fNormalTempMax),
    PARAMCONVERT_MEMBER(tagAV_CFG_TemperatureAlarm, stuEventHandler, Nested, &kEventHandlerMembers),
};
const MemberTable kTemperatureMembers{temperature, sizeof temperature / sizeof temperature[0]};

const Member fanSpeed[] = {
    PLAIN(tagAV_CFG_FanSpeedAlarm, bEnable),
    PARAMCONVERT_MEMBER(tagAV_CFG_FanSpeedAlarm, szName, String),
    PLAIN(tagAV_CFG_FanSpeedAlarm, nNormalSpeedMin),
    PLAIN(tagAV_CFG_FanSpeedAlarm, nNormalSpeedMax),
    PARAMCONVERT_MEMBER(tagAV_CFG_FanSpeedAlarm, stuEventHandler, Nested, &kEventHandlerMembers),
};
const MemberTable kFanSpeedMembers{fanSpeed, sizeof fanSpeed / sizeof fanSpeed[0]};
#undef PLAIN

} // namespace

int ParseTemperatureAlarm(const Value& value, tagAV_CFG_TemperatureAlarm* alarm)
{
    return parseAlarm(value, alarm, &tagAV_CFG_TemperatureAlarm::fNormalTempMin,
                      &tagAV_CFG_TemperatureAlarm::fNormalTempMax);
}

int PacketTemperatureAlarm(const tagAV_CFG_TemperatureAlarm* alarm, Value& value)
{
    return packAlarm(alarm, value, &tagAV_CFG_TemperatureAlarm::fNormalTempMin,
                     &tagAV_CFG_TemperatureAlarm::fNormalTempMax);
}

int ParseFanSpeedAlarm(const Value& value, tagAV_CFG_FanSpeedAlarm* alarm)
{
    return parseAlarm(value, alarm, &tagAV_CFG_FanSpeedAlarm::nNormalSpeedMin, &tagAV_CFG_FanSpeedAlarm::nNormalSpeedMax);
}

int PacketFanSpeedAlarm(const tagAV_CFG_FanSpeedAlarm* alarm, Value& value)
{
    return packAlarm(alarm, value, &tagAV_CFG_FanSpeedAlarm::nNormalSpeedMin, &tagAV_CFG_FanSpeedAlarm::nNormalSpeedMax);
}

void InterfaceParamConvert(const tagAV_CFG_TemperatureAlarm* src, tagAV_CFG_TemperatureAlarm* dst)
{
    paramconvert::convertRecord(kTemperatureMembers, src, dst);
}

void InterfaceParamConvert(const tagAV_CFG_FanSpeedAlarm* src, tagAV_CFG_FanSpeedAlarm* dst)
{
    paramconvert::convertRecord(kFanSpeedMembers, src, dst);
}

int AlarmTemperatureParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseVersionedArray<tagAV_CFG_TemperatureAlarm>(
        json, out, outSize, retLen, kTemperatureMembers, initAlarm<tagAV_CFG_TemperatureAlarm>,
        [](const Value& entry, tagAV_CFG_TemperatureAlarm& alarm) { ParseTemperatureAlarm(entry, &alarm); });
}

int AlarmTemperaturePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packVersionedArray<tagAV_CFG_TemperatureAlarm>(
        in, inSize, out, outSize, kTemperatureMembers, initAlarm<tagAV_CFG_TemperatureAlarm>,
        [](const tagAV_CFG_TemperatureAlarm& alarm, Value& entry) { PacketTemperatureAlarm(&alarm, entry); });
}

int AlarmFanSpeedParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return alarmframe::parseVersionedArray<tagAV_CFG_FanSpeedAlarm>(
        json, out, outSize, retLen, kFanSpeedMembers, initAlarm<tagAV_CFG_FanSpeedAlarm>,
        [](const Value& entry, tagAV_CFG_FanSpeedAlarm& alarm) { ParseFanSpeedAlarm(entry, &alarm); });
}

int AlarmFanSpeedPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return alarmframe::packVersionedArray<tagAV_CFG_FanSpeedAlarm>(
        in, inSize, out, outSize, kFanSpeedMembers, initAlarm<tagAV_CFG_FanSpeedAlarm>,
        [](const tagAV_CFG_FanSpeedAlarm& alarm, Value& entry) { PacketFanSpeedAlarm(&alarm, entry); });
}

// "params" of the one-request peripheral controls and the readers of their
// replies. Numbers outside a name table leave the member out.
#include <cstdio>
#include <cstring>

#include "JsonMember.h"
#include "Platform/StringFunctions.h"
#include "control/TypedControlTypes.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using ctljson::readNothing;

namespace {

const char* const kDoorWorkModes[] = {nullptr, "Normal", "ShutLock", "Unused", "OpenDoorContinue"};

// "%d %02d:%02d:%02d-%02d:%02d:%02d"
void packSection(DuzADE::Json::Value& value, const tagNET_CABINLED_TIME_SECTION& s)
{
    char text[96];
    snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", s.nEnable, s.nBeginHour, s.nBeginMin,
             s.nBeginSec, s.nEndHour, s.nEndMin, s.nEndSec);
    value = text;
}

// A section is taken only when all seven numbers were read.
void parseSection(const DuzADE::Json::Value& value, tagNET_CABINLED_TIME_SECTION& s)
{
    tagNET_CABINLED_TIME_SECTION read{};
    if (sscanf(CheckedJson::TextPtr(value), "%d %d:%d:%d-%d:%d:%d", &read.nEnable, &read.nBeginHour, &read.nBeginMin,
               &read.nBeginSec, &read.nEndHour, &read.nEndMin, &read.nEndSec) == 7)
        s = read;
}

} // namespace

bool serialize(const tagLASER_IN_INFO& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagLaser_OUT_INFO&) { return readNothing(); }
bool serialize(const tagEIS_IN_INFO& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagEIS_OUT_INFO&) { return readNothing(); }

bool serialize(const tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE& in, DuzADE::Json::Value& params)
{
    if (in.emMode >= 1 && in.emMode <= 4) params["mode"] = kDoorWorkModes[in.emMode];
    return true;
}

bool serialize(const tagNET_IN_CTRL_CABINLED_PLAYCONTROL& in, DuzADE::Json::Value& params)
{
    if (in.emPlayControl >= 1 && in.emPlayControl <= 8) params["action"] = in.emPlayControl - 1;
    if (in.emPlayControl == 9) params["action"] = 255;
    return true;
}

bool serialize(const tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT& in, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& content = params["content"];
    content["MsgId"] = in.nMsgId;
    char text[sizeof in.szText + 1] = {};
    memcpy(text, in.szText, sizeof in.szText); // a full field may lack its terminator
    SetJsonString(content["Text"], text, true);
    content["Effect"] = in.nEffect;
    content["Speed"] = in.nSpeed;
    content["Duration"] = in.nDuration;
    return true;
}

bool serialize(const tagNET_IN_CTRL_CABINLED_SET_SCHEDULE& in, DuzADE::Json::Value& params)
{
    params["index"] = in.nIndex;
    DuzADE::Json::Value& sections = params["TimeSection"];
    for (int i = 0; i < kCabinLedSections; ++i) packSection(sections[i], in.stuSection[i]);
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE&) { return readNothing(); }

bool serialize(const tagNET_IN_CTRL_CABINLED_GET_SCHEDULE& in, DuzADE::Json::Value& params)
{
    params["index"] = in.nIndex;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE& out)
{
    const DuzADE::Json::Value& sections = CheckedJson::Member(params, "timeSection");
    for (int i = 0; i < kCabinLedSections; ++i) parseSection(CheckedJson::Element(sections, i), out.stuSection[i]);
    return true;
}

bool serialize(const tagNET_IN_CTRL_CABINLED_GET_CONTENT& in, DuzADE::Json::Value& params)
{
    params["msgId"] = in.nMsgId;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CTRL_CABINLED_GET_CONTENT& out)
{
    const DuzADE::Json::Value& content = CheckedJson::Member(params, "content");
    out.nMsgId = CheckedJson::IntOr(CheckedJson::Member(content, "MsgId"));
    out.nEffect = CheckedJson::IntOr(CheckedJson::Member(content, "Effect"));
    out.nSpeed = CheckedJson::IntOr(CheckedJson::Member(content, "Speed"));
    out.nDuration = CheckedJson::IntOr(CheckedJson::Member(content, "Duration"));
    GetJsonString(CheckedJson::Member(content, "Text"), out.szText, sizeof out.szText, true);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING& out)
{
    out.nCharacterEncoding = CheckedJson::IntOr(CheckedJson::Member(params, "CharacterEncoding"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_PSTN_MANUALCHECK_STATE& out)
{
    out.emState = CheckedJson::IntOr(CheckedJson::Member(params, "state"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_UAVMISSION_COUNT& out)
{
    out.nCount = CheckedJson::IntOr(CheckedJson::Member(params, "count"));
    return true;
}

bool serialize(const tagNET_IN_SET_ANALYSERESULT_INFO& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    params["frameSequence"] = in.nFrameSequence;
    const int count = in.nResultCount < 0 ? 0 : in.nResultCount > kMaxAnalyseResults ? kMaxAnalyseResults
                                                                                      : in.nResultCount;
    DuzADE::Json::Value& results = params["analyseResult"];
    for (int i = 0; i < count; ++i) {
        char plate[sizeof in.stuResult[i].szPlateNumber + 1] = {};
        memcpy(plate, in.stuResult[i].szPlateNumber, sizeof in.stuResult[i].szPlateNumber);
        SetJsonString(results[i]["PlateNumber"], plate, true);
        JsonRect::pack(results[i]["BoundingBox"], in.stuResult[i].stuBoundingBox);
    }
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_SET_ANALYSERESULT_INFO&) { return readNothing(); }

bool serialize(const tagNET_IN_SET_ALARMOUT& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    params["time"] = in.nTime;
    params["level"] = in.nLevel;
    return true;
}
bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_SET_ALARMOUT&) { return readNothing(); }

bool serialize(const tagNET_IN_GET_LASER_DISTANCE& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_LASER_DISTANCE& out)
{
    out.nDistance = CheckedJson::UIntOr(CheckedJson::Member(params, "distance"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_ATOMSPHDATA& out)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "info");
    out.fWindSpeed = CheckedJson::FloatOr(CheckedJson::Member(info, "WindSpeed"));
    out.fWindDirection = CheckedJson::FloatOr(CheckedJson::Member(info, "WindDirection"));
    out.fHumidity = CheckedJson::FloatOr(CheckedJson::Member(info, "Humidity"));
    out.fTemperature = CheckedJson::FloatOr(CheckedJson::Member(info, "Temperture"));
    out.fAirPressure = CheckedJson::FloatOr(CheckedJson::Member(info, "AirPressure"));
    out.fSunshine = CheckedJson::FloatOr(CheckedJson::Member(info, "SunBathe"));
    return true;
}

// At most 15 bytes of the class text; not a text: the reply is unusable.
bool deserialize(const DuzADE::Json::Value& params, DEV_CLASS& out)
{
    return GetJsonString(CheckedJson::Member(params, "type"), out.szType, sizeof out.szType, true);
}

// Decoders of the later thermal, fire, audio and video-analysis events.
#include <cstdint>

#include "EventBlocks.h"
#include "events/IntelliCommonInfo.h"
#include "events/RadiometryAlarms.h"
#include "events/ReqListenEvent.h"
#include "rpc/JsonTime.h"
#include "devicesdk/RadiometrySdk.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonShapes.h"
#include "rpc/LegacyEventHandler.h"

namespace eventstream {
namespace {

using nametable::Case;

const char* const s_strTemperatureUnit[] = {"", "Centigrade", "Fahrenheit"};

int unitOf(const JValue& data)
{
    return lookUp(s_strTemperatureUnit, word(data, "TemperatureUnit"), Case::Exact);
}

// 1 for "Stop", 0 for "Start", -1 for the other actions.
int stopStart(const EventContext& e)
{
    return e.action == 2 ? 1 : e.action == 1 ? 0 : -1;
}

bool heatTemper(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_HEATIMG_TEMPER_INFO>(e, out);
    if (!r) return false;
    r->nAction = stopStart(e);
    deserialize(e.data, *r);
    return true;
}

bool fireWarning(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_FIREWARNING_INFO>(e, out);
    if (!r) return false;
    r->nAction = stopStart(e);
    r->nChannel = e.channel;
    deserialize(e.data, *r);
    return true;
}

bool audioDetect(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_AUDIO_DETECT_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    return true;
}

bool ptzDiagnoses(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kResults[] = {"", "Normal", "PanOCFailed", "TileOCFailed", "OCFailed"};
    auto* r = newRecord<tagALARM_PTZ_DIAGNOSES_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->UTC = e.info.UTC;
    r->emResult = lookUp(kResults, word(e.data, "Status"), Case::Exact);
    return true;
}

bool lightFault(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_LIGHT_FAULT_INFO>(e, out);
    if (!r) return false;
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nAction = e.action;
    r->nDevCount = readArray(CheckedJson::Member(e.data, "DevID"), r->nDevIDs, 8);
    r->nLane = i32(e.data, "Lane");
    return true;
}

bool numberStat(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kTypes[] = {"", "EnterOver", "ExitOver", "InsideOver"};
    auto* r = newRecord<tagALARM_NUMBER_STAT_INFO>(e, out);
    if (!r) return false;
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nAction = e.action;
    r->nNumber = i32(e.data, "Number");
    r->nEnteredNumber = i32(e.data, "EnteredNumber");
    r->nExitedNumber = i32(e.data, "ExitedNumber");
    r->emType = lookUp(kTypes, word(e.data, "Type"), Case::Exact);
    return true;
}

bool videoUnFocus(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_VIDEO_UNFOCUS_INFO>(e, out);
    if (r) r->nAction = e.action;
    return r != nullptr;
}

bool temperDiff(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const s_strAlarmCondition[] = {"", "Below", "Match", "Above"};
    auto* r = newRecord<tagALARM_RULES_TEMPER_DIFF_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    r->nChannel = i32(e.data, "Channel");
    r->emAlarmCondition = lookUp(s_strAlarmCondition, word(e.data, "AlarmCondition"), Case::Exact);
    r->nRuleID1 = i32(e.data, "RuleId1");
    r->nRuleID2 = i32(e.data, "RuleId2");
    r->fDiffValue = f32(e.data, "DiffValue");
    r->emTemperatureUnit = unitOf(e.data);
    r->nPresetID = u32(e.data, "PresetID");
    return true;
}

template <const char* Value>
bool spotWarning(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SPOT_WARNING_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    GetJsonPoint(CheckedJson::Member(e.data, "Point"), r->stuPoint);
    r->fValue = f32(e.data, Value);
    r->emTemperatureUnit = unitOf(e.data);
    return true;
}
constexpr char kHotSpot[] = "HotSpotValue";
constexpr char kColdSpot[] = "ColdSpotValue";

bool fireWarningInfo(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_FIREWARNING_INFO_DETAIL>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    const JValue& list = CheckedJson::Member(e.data, "Info");
    if (!list.isArray()) return true;
    r->nWarningInfoCount = list.size() < 4 ? static_cast<int>(list.size()) : 4;
    for (int i = 0; i < r->nWarningInfoCount; ++i) {
        const JValue& v = list[static_cast<unsigned>(i)];
        tagNET_FIREWARNING_ENTRY& entry = r->stuWarningInfo[i];
        entry.nPresetId = i32(v, "PresetId");
        JsonRect::parse(CheckedJson::Member(v, "BoundingBox"), entry.stuBoundingBox);
        entry.emTemperatureUnit = unitOf(v);
        entry.fTemperature = f32(v, "Temperature");
        entry.nDistance = u32(v, "Distance");
        const JValue& gps = CheckedJson::Member(v, "GPS");
        entry.nLongitude = u32(gps, "Longitude");
        entry.nLatitude = u32(gps, "Latitude");
        entry.fAltitude = f32(gps, "Altitude");
        const JValue& position = CheckedJson::Member(v, "Postion");
        for (unsigned k = 0; k < 3; ++k) entry.nPosition[k] = CheckedJson::IntOr(position[k]);
    }
    return true;
}

bool faceOverHeating(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_FACE_OVERHEATING_INFO>(e, out);
    if (!r) return false;
    r->nRelativeID = i32(e.data, "RelativeID");
    r->emTemperatureUnit = unitOf(e.data);
    r->fTemperatureValue = f32(e.data, "TemperatureValue");
    r->nChannelID = e.channel;
    return true;
}

bool sensorAbnormal(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kStates[] = {"", "Short", "Break", "Intruded"};
    auto* r = newRecord<tagALARM_SENSOR_ABNORMAL_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nChannelID = e.channel;
    r->UTC = e.info.UTC;
    r->emStatus = lookUp(kStates, word(e.data, "Status"), Case::Exact);
    return true;
}

bool patientDetection(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kBehaviours[] = {"",      "CrossRegion", "LightOff", "StopDetection", "StartDetection",
                                              "Escape", "EscapeRelease"};
    auto* r = newRecord<tagALARM_PATIENT_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->stuTime = e.date;
    r->emBehavior = lookUp(kBehaviours, word(e.data, "Action"), Case::Exact);
    return true;
}

bool pasteDetection(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_PASTE_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    text(e.data, "Name", r->szName);
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->bEventAction = static_cast<uint8_t>(e.action);
    const JValue& region = CheckedJson::Member(e.data, "DetectRegion");
    const unsigned examined = region.isArray() ? (region.size() < 20 ? region.size() : 20) : 0;
    for (unsigned i = 0; i < examined; ++i) {
        const JValue& point = region[i];
        if (!point.isArray() || point.size() < 2) continue;
        r->stuDetectRegion[i].nx = static_cast<int16_t>(CheckedJson::IntOr(point[0u]));
        r->stuDetectRegion[i].ny = static_cast<int16_t>(CheckedJson::IntOr(point[1u]));
        ++r->nDetectRegionNum;
    }
    ParseStrtoObject(CheckedJson::Member(e.data, "Object"), &r->stuObject);
    const JValue& handler = CheckedJson::Member(e.event, "EventHandler");
    if (!handler.isNull()) {
        r->stuEventHandler.dwSupportedActions = 0x7FF;
        CReqListenEvent::Parse_EventHandler(handler, &r->stuEventHandler);
    }
    return true;
}

void releasePaste(void* record)
{
    CReqRealPicture::DelObjectInfo(static_cast<tagALARM_PASTE_DETECTION_INFO*>(record)->stuObject);
}

bool shootingScore(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SHOOTING_SCORE_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    text(e.data, "Name", r->szName);
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nEventID = static_cast<int>(e.info.nEventID);
    r->nGroupID = i32(e.data, "GroupID");
    r->nCountInGroup = i32(e.data, "CountInGroup");
    r->nIndexInGroup = i32(e.data, "IndexInGroup");
    text(e.data, "FilePath", r->szFilePath);
    if (Present(e.data, "DetectRegion")) {
        r->nDetectRegion[0] = static_cast<int16_t>(CheckedJson::IntOr(e.data["DetectRegion"][0u]));
        r->nDetectRegion[1] = static_cast<int16_t>(CheckedJson::IntOr(e.data["DetectRegion"][1u]));
    }
    const JValue& holes = CheckedJson::Member(e.data, "BulletHoles");
    const unsigned count = holes.isArray() ? (holes.size() < 10 ? holes.size() : 10) : 0;
    r->nBulletHolesNum = count;
    for (unsigned i = 0; i < count; ++i) ParseBulletHolesInfo(holes[i], &r->stuBulletHolesInfo[i]);
    return true;
}

bool fight(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_HEAD_A_INFO>(e, out, e.stopFlag);
    if (r) r->stuHead.nEventID = 0;
    return r != nullptr;
}

bool sceneChange(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SCENE_CHANGE_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->nAction = e.action;
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nEventID = static_cast<int>(e.info.nEventID);
    return true;
}

bool retrograde(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_RETROGRADE_DETECTION_INFO>(e, out, e.action);
    if (r) r->nCount = i32(e.data, "Count");
    return r != nullptr;
}

bool wideView(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_WIDE_VIEW_REGION_INFO>(e, out);
    if (r) r->nAction = e.action;
    return r != nullptr;
}

bool channelActionTime(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_CHANNEL_ACTION_TIME_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->nAction = e.action;
    r->UTC = e.info.UTC;
    return true;
}

bool headD(const EventContext& e, __EVENT_DATA& out)
{
    return headedRecord<tagALARM_HEAD_D_INFO>(e, out, e.action) != nullptr;
}

bool tumble(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_TUMBLE_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    r->UTC = e.info.UTC;
    r->nUTCMS = static_cast<int>(e.info.UTC.dwMillisecond);
    r->emClassType = lookUp(g_strEventClassType, word(e.data, "Class"), Case::Exact);
    const JValue& object = CheckedJson::Member(e.data, "Object");
    r->nObjectID = u32(object, "ObjectID");
    text(object, "ObjectType", r->szObjectType);
    JsonRect::parse(CheckedJson::Member(object, "BoundingBox"), r->stuBoundingBox);
    return true;
}

template <class Record>
Record* headC(const EventContext& e, __EVENT_DATA& out)
{
    Record* r = newRecord<Record>(e, out);
    if (!r) return nullptr;
    r->nChannelID = e.channel;
    r->nAction = e.action;
    r->nEventID = static_cast<int>(e.info.nEventID);
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    return r;
}

bool nearDistance(const EventContext& e, __EVENT_DATA& out)
{
    return headC<tagALARM_HEAD_C_INFO>(e, out) != nullptr;
}

bool manStand(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headC<tagALARM_MAN_STAND_INFO>(e, out);
    if (!r) return false;
    const JValue& list = CheckedJson::Member(e.data, "ManList");
    const unsigned count = list.isArray() ? (list.size() < 64 ? list.size() : 64) : 0;
    r->nManListCount = static_cast<int>(count);
    for (unsigned i = 0; i < count; ++i) {
        const JValue& centre = CheckedJson::Member(list[i], "Center");
        r->stuManList[i].nCenter[0] = static_cast<int16_t>(CheckedJson::IntOr(centre[0u]));
        r->stuManList[i].nCenter[1] = static_cast<int16_t>(CheckedJson::IntOr(centre[1u]));
    }
    return true;
}

bool manNum(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headC<tagALARM_MAN_NUM_INFO>(e, out);
    if (!r) return false;
    const JValue& list = CheckedJson::Member(e.data, "ManList");
    const unsigned count = list.isArray() ? (list.size() < 64 ? list.size() : 64) : 0;
    r->nManListCount = static_cast<int>(count);
    for (unsigned i = 0; i < count; ++i) {
        // The device spells the box's member so.
        GetJsonRect(CheckedJson::Member(list[i], "BoudingBox"), r->stuManList[i].stuBoundingBox);
        r->stuManList[i].nStature = i32(list[i], "Stature");
    }
    return true;
}

const EventDecoderRow kThermalAnalysisRows[] = {
    {CLIENT_EVENT_HEAT_IMAGING_TEMPER, &heatTemper, true},
    {CLIENT_EVENT_FIRE_WARNING, &fireWarning, true},
    {CLIENT_EVENT_AUDIO_DETECT, &audioDetect, true},
    {CLIENT_EVENT_PTZ_DIAGNOSES, &ptzDiagnoses, true},
    {CLIENT_EVENT_FLASH_LIGHT_FAULT, &lightFault, true},
    {CLIENT_EVENT_STROBOSCOPIC_LIGHT_FAULT, &lightFault, true},
    {CLIENT_EVENT_NUMBER_STAT, &numberStat, true},
    {CLIENT_EVENT_VIDEO_UN_FOCUS, &videoUnFocus, true},
    {CLIENT_EVENT_BETWEEN_RULES_TEMPER_DIFF_ALARM, &temperDiff, true},
    {CLIENT_EVENT_HOT_SPOT_WARNING, &spotWarning<kHotSpot>, true},
    {CLIENT_EVENT_COLD_SPOT_WARNING, &spotWarning<kColdSpot>, true},
    {CLIENT_EVENT_FIRE_WARNING_INFO, &fireWarningInfo, true},
    {CLIENT_EVENT_FACE_OVER_HEATING, &faceOverHeating, true},
    {CLIENT_EVENT_SENSOR_ABNORMAL, &sensorAbnormal, true},
    {CLIENT_EVENT_PATIENT_DETECTION, &patientDetection, true},
    {CLIENT_EVENT_PASTE_DETECTION, &pasteDetection, true, &releasePaste},
    {CLIENT_EVENT_SHOOTING_SCORE_RECOGNITION, &shootingScore, true},
    {CLIENT_EVENT_FIGHT_DETECTION, &fight, true},
    {CLIENT_EVENT_SCENE_CHANGE, &sceneChange, true},
    {CLIENT_EVENT_RETROGRADE_DETECTION, &retrograde, true},
    {CLIENT_EVENT_WIDE_VIEW_REGION, &wideView, true},
    {CLIENT_EVENT_FIBRE_OPTIC_ABORT, &channelActionTime, true},
    {CLIENT_EVENT_TAIL_DETECTION, &headAWithAction, true},
    {CLIENT_EVENT_HIGH_DECIBEL, &channelActionTime, true},
    {CLIENT_EVENT_SHAKE_DETECTION, &headD, true},
    {CLIENT_EVENT_TUMBLE_DETECTION, &tumble, true},
    {CLIENT_EVENT_NEAR_DISTANCE_DETECTION, &nearDistance, true},
    {CLIENT_EVENT_MAN_STAND_DETECTION, &manStand, true},
    {CLIENT_EVENT_MAN_NUM_DETECTION, &manNum, true},
};

} // namespace

const EventDecoderTable kThermalAnalysisDecoders = tableOf(kThermalAnalysisRows);

} // namespace eventstream

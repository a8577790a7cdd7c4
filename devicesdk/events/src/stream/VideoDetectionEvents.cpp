// Decoders of the video-detection events.
#include "CommonEventInfo.h"
#include "EventDecoding.h"
#include "EventTextTables.h"
#include "rpc/JsonTime.h"
#include "devicesdk/IntelligentSdk.h"

namespace eventstream {
namespace {

using nametable::Case;

const char* const kLineDirections[] = {"", "LeftToRight", "RightToLeft", "Any"};
const char* const kRegionDirections[] = {"", "Enter", "Leave", "Appear", "Disappear"};

// Size, channel and action of the event.
template <class Record>
Record* sizedHead(const EventContext& e, __EVENT_DATA& out)
{
    Record* r = sizedRecord<Record>(e, out);
    if (!r) return nullptr;
    r->nChannelID = e.channel;
    r->nEventAction = e.action;
    return r;
}

// The same with PTS, time and ID from the general information.
template <class Record>
Record* headed(const EventContext& e, __EVENT_DATA& out)
{
    Record* r = sizedHead<Record>(e, out);
    if (!r) return nullptr;
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nEventID = static_cast<int>(e.info.nEventID);
    return r;
}

// The same with PTS, time and ID from "Data" itself.
template <class Record>
Record* headedFromData(const EventContext& e, __EVENT_DATA& out)
{
    Record* r = sizedHead<Record>(e, out);
    if (r) ParseCommonEventInfo(e.data, *r);
    return r;
}

// The records without a size: action, channel, PTS, time, ID.
template <class Record>
Record* stated(const EventContext& e, __EVENT_DATA& out)
{
    Record* r = newRecord<Record>(e, out);
    if (!r) return nullptr;
    r->nAction = e.action;
    r->nChannelID = e.channel;
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nEventID = static_cast<int>(e.info.nEventID);
    return r;
}

template <class Record>
void preset(const JValue& data, Record& r)
{
    r.nOccurrenceCount = i32(data, "Count");
    r.nLevel = i32(data, "Level");
    r.nPresetID = static_cast<int16_t>(i32(data, "PresetID"));
    text(data, "PresetName", r.szPresetName);
}

bool crossLine(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headed<tagALARM_CROSSLINE_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->emDirection = lookUp(kLineDirections, word(e.data, "Direction"), Case::Exact);
    r->nOccurrenceCount = i32(e.data, "Count");
    r->nLevel = i32(e.data, "Level");
    return true;
}

bool crossRegion(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headed<tagALARM_CROSSREGION_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->emDirection = lookUp(kRegionDirections, word(e.data, "Direction"), Case::Exact);
    r->emActionType = lookUp(strActionType, word(e.data, "Action"), Case::Exact);
    r->nOccurrenceCount = i32(e.data, "Count");
    r->nLevel = i32(e.data, "Level");
    return true;
}

bool left(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headed<tagALARM_LEFT_DETECTION_INFO>(e, out);
    if (r) preset(e.data, *r);
    return r != nullptr;
}

bool face(const EventContext& e, __EVENT_DATA& out)
{
    return headed<tagALARM_FACE_DETECTION_INFO>(e, out) != nullptr;
}

bool alarmIpc(const EventContext& e, __EVENT_DATA& out)
{
    return sizedHead<tagALARM_IPC_INFO>(e, out) != nullptr;
}

bool takenAway(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedFromData<tagALARM_TAKENAWAY_DETECTION_INFO>(e, out);
    if (r) preset(e.data, *r);
    return r != nullptr;
}

bool videoAbnormal(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedFromData<tagALARM_VIDEOABNORMAL_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->nType = lookUp(s_arDetectType, word(e.data, "Type", 127), Case::Ignore);
    r->nValue = i32(e.data, "Value");
    r->nOccurrenceCount = i32(e.data, "Count");
    return true;
}

bool motion(const EventContext& e, __EVENT_DATA& out)
{
    return headedFromData<tagALARM_MOTIONDETECT_INFO>(e, out) != nullptr;
}

bool counted(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = stated<tagALARM_DETECTION_COUNT_INFO>(e, out);
    if (r) r->nOccurrenceCount = i32(e.data, "Count");
    return r != nullptr;
}

bool wander(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = stated<tagALARM_WANDER_DETECTION_INFO>(e, out);
    if (r) preset(e.data, *r);
    return r != nullptr;
}

bool crossFence(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = stated<tagALARM_CROSSFENCE_DETECTION_INFO>(e, out);
    if (!r) return false;
    r->emDirection = lookUp(kLineDirections, word(e.data, "Direction"), Case::Exact);
    r->nOccurrenceCount = i32(e.data, "Count");
    return true;
}

const EventDecoderRow kVideoDetectionRows[] = {
    {CLIENT_EVENT_CROSS_LINE_DETECTION, &crossLine, true},      {CLIENT_EVENT_CROSS_REGION_DETECTION, &crossRegion, true},   {CLIENT_EVENT_LEFT_DETECTION, &left, true},
    {CLIENT_EVENT_FACE_DETECTION, &face, true},           {CLIENT_EVENT_ALARM_IPC, &alarmIpc, true},      {CLIENT_EVENT_TAKEN_AWAY_DETECTION, &takenAway, false},
    {CLIENT_EVENT_VIDEO_ABNORMAL_DETECTION, &videoAbnormal, false}, {CLIENT_EVENT_VIDEO_MOTION, &motion, false},       {CLIENT_EVENT_MOVE_DETECTION, &counted, true},
    {CLIENT_EVENT_WANDER_DETECTION, &wander, true},         {CLIENT_EVENT_CROSS_FENCE_DETECTION, &crossFence, true},    {CLIENT_EVENT_PARKING_DETECTION, &counted, true},
    {CLIENT_EVENT_RIOTER_DETECTION, &counted, true},
};

} // namespace

const EventDecoderTable kVideoDetectionDecoders = tableOf(kVideoDetectionRows);

} // namespace eventstream

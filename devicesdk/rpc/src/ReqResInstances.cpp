#include "rpc/ReqResInstances.h"

#include <algorithm>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

namespace {

const char* const kFetchStatus[] = {"", "Ready", "Busy"};
const char* const kAudioStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3", "Talkback"};
const char* const kFlushStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3", "Snapshot"};

// Entries of a peer's array, at most `capacity` of them.
int clampedSize(const DuzADE::Json::Value& array, int capacity)
{
    return array.isArray() ? std::min(static_cast<int>(array.size()), capacity) : 0;
}

// A count the caller set, taken as unsigned so that a negative one means all.
int clampedCount(int count, int capacity)
{
    return static_cast<int>(std::min(static_cast<unsigned int>(count), static_cast<unsigned int>(capacity)));
}

} // namespace

bool serialize(const tagNET_IN_RADIOMETRY_FETCH& in, DuzADE::Json::Value& params)
{
    params["info"]["Channel"] = in.nChannel;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_RADIOMETRY_FETCH& out)
{
    out.emStatus = std::max(0, nametable::find(kFetchStatus, CheckedJson::StringOrBoolText(params["status"])));
    return true;
}

bool serialize(const tagNET_IN_AUDIO_REC_MNG_NAME& in, DuzADE::Json::Value& params)
{
    params["stream"] = nametable::at(kAudioStreams, in.emStream);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_AUDIO_REC_MNG_NAME& out)
{
    GetJsonString(params["name"], out.szName, sizeof out.szName, true);
    return true;
}

bool serialize(const tagNET_IN_SNAP_MNG_SHOT& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    params["times"] = in.nTime;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_ADD& out)
{
    if (CheckedJson::Has(params, "posID")) out.nPosID = CheckedJson::UIntOr(params["posID"]);
    out.nStatus = CheckedJson::IntOr(params["status"]);
    return true;
}

bool serialize(const tagNET_IN_POS_REMOVE& in, DuzADE::Json::Value& params)
{
    params["posID"] = in.nPosID;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_REMOVE& out)
{
    out.nStatus = CheckedJson::IntOr(params["status"]);
    return true;
}

bool serialize(const tagNET_IN_POS_REMOVE_MULTI& in, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& list = params["posIDList"];
    list = DuzADE::Json::Value(::Json::arrayValue);
    for (int i = 0; i < clampedCount(in.nCount, 16); ++i) list.subscript(i) = in.nPosID[i];
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_REMOVE_MULTI& out)
{
    out.nStatus = CheckedJson::IntOr(params["status"]);
    const DuzADE::Json::Value& failed = params["faildList"];
    out.nFailedCount = clampedSize(failed, 16);
    for (int i = 0; i < out.nFailedCount; ++i) out.nFailedID[i] = CheckedJson::UIntOr(failed.subscript(i));
    return true;
}

bool serialize(const tagNET_IN_SET_IC_SENDER& in, DuzADE::Json::Value& params)
{
    params["enable"] = in.emMode == 1;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_PROGRESS& out)
{
    out.nProgress = CheckedJson::IntOr(params["progress"]);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_IMAGE& out)
{
    GetJsonString(params["imgInfo"]["ImageUrl"], out.szImageUrl, sizeof out.szImageUrl, true);
    return true;
}

namespace {

void packCoordinates(DuzADE::Json::Value& array, const tagNET_WIDE_VIEW_COORDINATE* items, int count)
{
    array = DuzADE::Json::Value(::Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        DuzADE::Json::Value& entry = array.subscript(i);
        entry.subscript(0) = static_cast<double>(items[i].fX);
        entry.subscript(1) = static_cast<double>(items[i].fY);
        entry.subscript(2) = static_cast<double>(items[i].fZ);
    }
}

void packRects(DuzADE::Json::Value& array, const tagNET_WIDE_VIEW_RECT* items, int count)
{
    array = DuzADE::Json::Value(::Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        DuzADE::Json::Value& entry = array.subscript(i);
        entry.subscript(0) = items[i].nLeft;
        entry.subscript(1) = items[i].nTop;
        entry.subscript(2) = items[i].nRight;
        entry.subscript(3) = items[i].nBottom;
    }
}

} // namespace

bool serialize(const tagNET_IN_WIDE_VIEW_WV& in, DuzADE::Json::Value& params)
{
    packCoordinates(params["coordinates"], in.stuCoordinates, clampedCount(in.nCoordinateNum, 64));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_WV& out)
{
    const DuzADE::Json::Value& rects = params["rects"];
    for (int i = 0; i < clampedSize(rects, 64); ++i) {
        const DuzADE::Json::Value& rect = rects.subscript(i);
        out.stuRects[i] = {CheckedJson::IntOr(rect.subscript(0)), CheckedJson::IntOr(rect.subscript(1)),
                           CheckedJson::IntOr(rect.subscript(2)), CheckedJson::IntOr(rect.subscript(3))};
    }
    return true;
}

bool serialize(const tagNET_IN_WIDE_VIEW_PTZ& in, DuzADE::Json::Value& params)
{
    packRects(params["rects"], in.stuRects, clampedCount(in.nRectNum, 64));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_WIDE_VIEW_PTZ& out)
{
    const DuzADE::Json::Value& coordinates = params["coordinates"];
    for (int i = 0; i < clampedSize(coordinates, 64); ++i) {
        const DuzADE::Json::Value& c = coordinates.subscript(i);
        out.stuCoordinates[i].fX = CheckedJson::FloatOr(c.subscript(0));
        out.stuCoordinates[i].fY = CheckedJson::FloatOr(c.subscript(1));
        out.stuCoordinates[i].fZ = CheckedJson::FloatOr(c.subscript(2));
    }
    return true;
}

bool serialize(const tagNET_IN_NET_IN_RECORD_FLUSH_INFO& in, DuzADE::Json::Value& params)
{
    params["Channel"] = in.nChannel;
    params["StreamType"] = nametable::at(kFlushStreams, in.emStreamType);
    return true;
}

#include "rpc/MediaCapsReaders.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"


namespace {

const char* const strMediaManagerCaps[] = {"SensorInfo"};
const char* const strSensorType[] = {"Normal", "Lepton", "Tau"};
const char* const s_arrConflict[] = {"unknown", "Main",     "Extra1", "Extra2", "TVOut", "DSP",      "SmartEnc",
                                     "SetGOP",  "ROI",      "CBR",    "SVC",    "MJPEG", "Rotate_90"};

int boundedSize(const DuzADE::Json::Value& list, int capacity)
{
    return list.isArray() ? std::min(capacity, static_cast<int>(list.size())) : 0;
}

// A conflict name's row, 0 for a name the table lacks.
int conflictOf(const DuzADE::Json::Value& name)
{
    const int row = nametable::find(s_arrConflict, CheckedJson::StringOrBoolText(name));
    return row < 0 ? 0 : row;
}

// At most 32 names of the array `list`: their number.
int readNames(const DuzADE::Json::Value& list, char (&names)[32][32])
{
    const int count = boundedSize(list, 32);
    for (int i = 0; i < count; ++i) GetJsonString(list[i], names[i], sizeof names[i], true);
    return count;
}

} // namespace

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_VIDEO_ENCODE_CAPS& out)
{
    const DuzADE::Json::Value& caps = CheckedJson::Member(params, "caps");
    if (CheckedJson::Has(caps, "SvcEncodeTypes")) out.nSvcTypeNum = readNames(caps["SvcEncodeTypes"], out.szSvcTypes);
    if (CheckedJson::Has(caps, "GOPCustomEncodes"))
        out.nGOPEncodeNum = readNames(caps["GOPCustomEncodes"], out.szGOPEncodes);
    if (CheckedJson::Has(caps, "MaxSVCTLevel")) out.nMaxSVCTLevel = CheckedJson::IntOr(caps["MaxSVCTLevel"]);
    return true;
}

bool serialize(const tagNET_IN_MEDIAMANAGER_GETCAPS& in, DuzADE::Json::Value& params)
{
    params["name"].append(nametable::at(strMediaManagerCaps, in.emCapsType));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MEDIAMANAGER_GETCAPS& out)
{
    const DuzADE::Json::Value& sensor = CheckedJson::Member(CheckedJson::Member(params, "caps"), "SensorInfo");
    out.bSupport = jsonread::truthy(CheckedJson::Member(sensor, "Support")) ? 1 : 0;
    if (!out.bSupport) return true;
    const DuzADE::Json::Value& detail = CheckedJson::Member(sensor, "Detail");
    out.nSensorNum = boundedSize(detail, 16);
    for (int i = 0; i < out.nSensorNum; ++i) {
        tagNET_MEDIA_SENSOR_INFO& one = out.stuSensors[i];
        const int type = nametable::find(strSensorType, CheckedJson::StringOrBoolText(CheckedJson::Member(detail[i], "Type")));
        one.emSensorType = type < 0 ? 3 : type;
        const DuzADE::Json::Value& channels = CheckedJson::Member(detail[i], "Channels");
        one.nChannelNum = boundedSize(channels, 512);
        for (int c = 0; c < one.nChannelNum; ++c) one.nChannels[c] = CheckedJson::IntOr(channels[c]);
    }
    return true;
}

bool serialize(const tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS&, DuzADE::Json::Value& params)
{
    params["name"].append("VideoMosaic");
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS& out)
{
    const DuzADE::Json::Value& mosaic = CheckedJson::Member(CheckedJson::Member(params, "caps"), "VideoMosaic");
    if (mosaic.isNull()) return true;
    const DuzADE::Json::Value& support = CheckedJson::Member(mosaic, "Support");
    out.nSupportNum = boundedSize(support, 256);
    for (int i = 0; i < out.nSupportNum; ++i) out.nSupport[i] = static_cast<int16_t>(CheckedJson::IntOr(support[i]));
    const DuzADE::Json::Value& rectMax = CheckedJson::Member(mosaic, "RectMax");
    if (rectMax.isArray()) {
        out.nRectMaxWidth = CheckedJson::IntOr(rectMax[0u]);
        out.nRectMaxHeight = CheckedJson::IntOr(rectMax[1u]);
    }
    const DuzADE::Json::Value& rectMin = CheckedJson::Member(mosaic, "RectMin");
    if (rectMin.isArray()) {
        out.nRectMinWidth = CheckedJson::IntOr(rectMin[0u]);
        out.nRectMinHeight = CheckedJson::IntOr(rectMin[1u]);
    }
    const DuzADE::Json::Value& values = CheckedJson::Member(mosaic, "Mosaic");
    out.nMosaicNum = boundedSize(values, 8);
    for (int i = 0; i < out.nMosaicNum; ++i) out.byMosaic[i] = static_cast<int8_t>(CheckedJson::IntOr(values[i]));
    return true;
}

bool serialize(const tagNET_IN_SMART_ENCODE_CAPS& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    const int count = std::max(0, std::min(in.nConfigNum, 4));
    for (int i = 0; i < count; ++i) {
        const tagNET_SMART_ENCODE_CONFIG& entry = in.stuConfig[i];
        DuzADE::Json::Value one;
        one["Compression"] = std::string(entry.szCompression, strnlen(entry.szCompression, sizeof entry.szCompression));
        one["Policy"] = entry.nPolicy;
        one["Enable"] = (entry.bEnable & 0xFF) != 0;
        one["Width"] = entry.nWidth;
        one["Height"] = entry.nHeight;
        one["FPS"] = static_cast<double>(entry.fFPS);
        params["config"].append(one);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SMART_ENCODE_CAPS& out)
{
    const DuzADE::Json::Value& caps = CheckedJson::Member(params, "caps");
    if (caps.isNull()) return false;
    out.nCapsNum = boundedSize(caps, 4);
    for (int i = 0; i < out.nCapsNum; ++i) out.stuCaps[i].nValue = CheckedJson::IntOr(caps[i]);
    return true;
}

bool serialize(const tagNET_IN_VIDEOIN_CAPS& in, DuzADE::Json::Value& params)
{
    if (in.emCapsType == 0) params["name"] = "VideoInConflict";
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_VIDEOIN_CAPS& out)
{
    const DuzADE::Json::Value& conflict = CheckedJson::Member(CheckedJson::Member(params, "caps"), "VideoInConflict");
    out.bConflict = CheckedJson::Member(conflict, "IsConflict").isBool() ? 1 : 0;
    if (!out.bConflict) return true;
    const DuzADE::Json::Value& table = CheckedJson::Member(conflict, "ConflictTable");
    out.nConflictNum = boundedSize(table, 128);
    for (int i = 0; i < out.nConflictNum; ++i) {
        const DuzADE::Json::Value& pair = table[i];
        out.stuConflict[i].emFirst = pair.isArray() ? conflictOf(pair[0u]) : 0;
        out.stuConflict[i].emSecond = pair.isArray() ? conflictOf(pair[1u]) : 0;
    }
    return true;
}

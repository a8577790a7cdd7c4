#include "rpc/MediaCapsReaders.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

using jsonread::member;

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
    const int row = nametable::find(s_arrConflict, jsonread::toText(name));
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
    const DuzADE::Json::Value& caps = member(params, "caps");
    if (jsonread::has(caps, "SvcEncodeTypes")) out.nSvcTypeNum = readNames(caps["SvcEncodeTypes"], out.szSvcTypes);
    if (jsonread::has(caps, "GOPCustomEncodes"))
        out.nGOPEncodeNum = readNames(caps["GOPCustomEncodes"], out.szGOPEncodes);
    if (jsonread::has(caps, "MaxSVCTLevel")) out.nMaxSVCTLevel = jsonread::toInt(caps["MaxSVCTLevel"]);
    return true;
}

bool serialize(const tagNET_IN_MEDIAMANAGER_GETCAPS& in, DuzADE::Json::Value& params)
{
    params["name"].append(nametable::at(strMediaManagerCaps, in.emCapsType));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_MEDIAMANAGER_GETCAPS& out)
{
    const DuzADE::Json::Value& sensor = member(member(params, "caps"), "SensorInfo");
    out.bSupport = jsonread::toBool(member(sensor, "Support")) ? 1 : 0;
    if (!out.bSupport) return true;
    const DuzADE::Json::Value& detail = member(sensor, "Detail");
    out.nSensorNum = boundedSize(detail, 16);
    for (int i = 0; i < out.nSensorNum; ++i) {
        tagNET_MEDIA_SENSOR_INFO& one = out.stuSensors[i];
        const int type = nametable::find(strSensorType, jsonread::toText(member(detail[i], "Type")));
        one.emSensorType = type < 0 ? 3 : type;
        const DuzADE::Json::Value& channels = member(detail[i], "Channels");
        one.nChannelNum = boundedSize(channels, 512);
        for (int c = 0; c < one.nChannelNum; ++c) one.nChannels[c] = jsonread::toInt(channels[c]);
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
    const DuzADE::Json::Value& mosaic = member(member(params, "caps"), "VideoMosaic");
    if (mosaic.isNull()) return true;
    const DuzADE::Json::Value& support = member(mosaic, "Support");
    out.nSupportNum = boundedSize(support, 256);
    for (int i = 0; i < out.nSupportNum; ++i) out.nSupport[i] = static_cast<int16_t>(jsonread::toInt(support[i]));
    const DuzADE::Json::Value& rectMax = member(mosaic, "RectMax");
    if (rectMax.isArray()) {
        out.nRectMaxWidth = jsonread::toInt(rectMax[0u]);
        out.nRectMaxHeight = jsonread::toInt(rectMax[1u]);
    }
    const DuzADE::Json::Value& rectMin = member(mosaic, "RectMin");
    if (rectMin.isArray()) {
        out.nRectMinWidth = jsonread::toInt(rectMin[0u]);
        out.nRectMinHeight = jsonread::toInt(rectMin[1u]);
    }
    const DuzADE::Json::Value& values = member(mosaic, "Mosaic");
    out.nMosaicNum = boundedSize(values, 8);
    for (int i = 0; i < out.nMosaicNum; ++i) out.byMosaic[i] = static_cast<int8_t>(jsonread::toInt(values[i]));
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
    const DuzADE::Json::Value& caps = member(params, "caps");
    if (caps.isNull()) return false;
    out.nCapsNum = boundedSize(caps, 4);
    for (int i = 0; i < out.nCapsNum; ++i) out.stuCaps[i].nValue = jsonread::toInt(caps[i]);
    return true;
}

bool serialize(const tagNET_IN_VIDEOIN_CAPS& in, DuzADE::Json::Value& params)
{
    if (in.emCapsType == 0) params["name"] = "VideoInConflict";
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_VIDEOIN_CAPS& out)
{
    const DuzADE::Json::Value& conflict = member(member(params, "caps"), "VideoInConflict");
    out.bConflict = member(conflict, "IsConflict").isBool() ? 1 : 0;
    if (!out.bConflict) return true;
    const DuzADE::Json::Value& table = member(conflict, "ConflictTable");
    out.nConflictNum = boundedSize(table, 128);
    for (int i = 0; i < out.nConflictNum; ++i) {
        const DuzADE::Json::Value& pair = table[i];
        out.stuConflict[i].emFirst = pair.isArray() ? conflictOf(pair[0u]) : 0;
        out.stuConflict[i].emSecond = pair.isArray() ? conflictOf(pair[1u]) : 0;
    }
    return true;
}

#include "rpc/ProductDefinition.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "DecoderTypes.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ReqRes.h"

namespace {

using DuzADE::Json::Value;

int memberFlag(const Value& node, const char* name) { return jsonread::truthy(CheckedJson::Member(node, name)) ? 1 : 0; }

void memberText(const Value& node, const char* name, char* field, int size) { GetJsonString(CheckedJson::Member(node, name), field, size, true); }

// The first `count` elements of an array of numbers; nothing for other kinds.
void numbers(const Value& array, int* fields, unsigned int count)
{
    if (!array.isArray()) return;
    for (unsigned int i = 0; i < std::min(count, array.size()); ++i) fields[i] = CheckedJson::IntOr(array[i]);
}

// Up to `rows` texts of `width` bytes each.
void texts(const Value& array, char* rows, unsigned int count, int width)
{
    if (!array.isArray()) return;
    for (unsigned int i = 0; i < std::min(count, array.size()); ++i)
        GetJsonString(array[i], rows + static_cast<size_t>(i) * width, width, true);
}

struct PlainField {
    const char* key;
    size_t offset;
    bool isFlag;
};

#define PD_FIELD(key, field) {key, offsetof(tagQX_PRODUCTION_DEFNITION, field), false}
#define PD_FLAG(key, field) {key, offsetof(tagQX_PRODUCTION_DEFNITION, field), true}
// Integers read straight from the definition node, in the record's order.
const PlainField kPlainFields[] = {
    PD_FIELD("VideoInputChannels", nVideoInChannels), PD_FIELD("VideoOutputChannels", nVideoOutChannels),
    PD_FIELD("RemoteDecodeChannels", nRemoteDecChannels), PD_FIELD("OEMVersion", nOEMVersion),
    PD_FIELD("MajorVersion", nMajorVersion), PD_FIELD("MinorVersion", nMinorVersion), PD_FIELD("Revision", nRevision),
    PD_FIELD("AudioInputChannels", nAudioInChannels), PD_FIELD("AudioOutputChannels", nAudioOutChannels),
    PD_FIELD("IsGeneralRecord", bGeneralRecord), PD_FIELD("IsLocalStore", bLocalStore),
    PD_FIELD("IsRemoteStore", bRemoteStore), PD_FIELD("IsLocalurgentStore", bLocalUrgentStore),
    PD_FIELD("IsRealtimeCompress", bRealtimeCompress), PD_FIELD("MaxExtraStream", nMaxExtraStream),
    PD_FIELD("RemoteRecordChannels", nRemoteRecordChannels), PD_FIELD("RemoteSnapChannels", nRemoteSnapChannels),
    PD_FIELD("RemoteVideoAnalyseChannels", nRemoteVideoAnalyseChannels),
    PD_FIELD("RemoteTransmitChannels", nRemoteTransmitChannels),
    PD_FIELD("RemoteTransmitFileChannels", nRemoteTransmitFileChannels),
    PD_FIELD("StreamTransmitChannels", nStreamTransmitChannels), PD_FIELD("StreamReadChannels", nStreamReadChannels),
    PD_FIELD("MaxStreamSendBitrate", nMaxStreamSendBitrate), PD_FIELD("MaxStreamRecvBitrate", nMaxStreamRecvBitrate),
    PD_FIELD("CompressOldFile", bCompressOldFile), PD_FIELD("RAID", bRaid),
    PD_FIELD("MaxPreRecordTime", nMaxPreRecordTime), PD_FIELD("IsPtzAlarm", bPtzAlarm), PD_FIELD("HasPtz", bHasPtz),
    PD_FIELD("ATM", bATM), PD_FIELD("3G", b3G), PD_FIELD("VideoOutputCompositeChannels", nVideoOutCompositeChannels),
    PD_FIELD("SupportedWPS", bSupportedWPS), PD_FIELD("VGAVideoOutputChannels", nVGAVideoOutChannels),
    PD_FIELD("TVVideoOutputChannels", nTVVideoOutChannels), PD_FIELD("MaxRemoteInputChannels", nMaxRemoteInputChannels),
    PD_FIELD("MaxMatrixInputChannels", nMaxMatrixInputChannels), PD_FIELD("Focus", bFocus), PD_FIELD("Iris", bIris),
    PD_FLAG("TalkTransfer", bTalkTransfer), PD_FLAG("PTZFunctionViaApp", bPTZFunctionViaApp),
    PD_FLAG("AudioProperties", bAudioProperties), PD_FLAG("IsCameraIDOsd", bCameraIDOsd),
    PD_FLAG("IsPlaceOsd", bPlaceOsd), PD_FIELD("MaxGeographyTitleLine", nMaxGeographyTitleLine),
};
#undef PD_FIELD
#undef PD_FLAG

void readVideoStandards(const Value& node, tagQX_PRODUCTION_DEFNITION& out)
{
    const Value& standards = CheckedJson::Member(node, "VideoStandards");
    for (unsigned int i = 0; standards.isArray() && i < standards.size(); ++i) {
        const std::string name = CheckedJson::StringOrBoolText(standards[i]);
        if (name == "PAL") out.dwVideoStandards |= 1u;
        else if (name == "NTSC") out.dwVideoStandards |= 2u;
    }
    if (CheckedJson::StringOrBoolText(CheckedJson::Member(node, "DefaultVideoStandard")) == "NTSC") out.nDefVideoStandard = 1;
}

void readPtzRange(const Value& node, tagQX_PRODUCTION_DEFNITION& out)
{
    const Value& range = CheckedJson::Member(node, "PtzMotionRange");
    for (auto axis : {std::make_pair("HorizontalAngle", out.nHorizontalAngle), std::make_pair("VerticalAngle", out.nVerticalAngle)}) {
        const Value& angles = CheckedJson::Member(range, axis.first);
        if (angles.isArray() && angles.size() >= 2) numbers(angles, axis.second, 2);
    }
    out.bPtzFunctionMenu = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(node, "PtzFunctionMenu"), "Support"));
    const Value& protocols = CheckedJson::Member(node, "PtzProtocolList");
    if (protocols.isArray() && protocols.size() > 0) {
        std::string joined;
        for (unsigned int i = 0; i < protocols.size(); ++i)
            joined += (i ? ";" : "") + ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(protocols[i]));
        const size_t kept = std::min(joined.size(), sizeof out.szPtzProtocolList - 1);
        memcpy(out.szPtzProtocolList, joined.data(), kept);
    }
}

void readLighting(const Value& node, tagQX_PRODUCTION_DEFNITION& out)
{
    if (!CheckedJson::Has(node, "LightingControl")) return;
    const Value& lighting = node["LightingControl"];
    out.bLightingControl = CheckedJson::IntOr(CheckedJson::Member(lighting, "Support"));
    out.nNearLightNumber = CheckedJson::IntOr(CheckedJson::Member(lighting, "NearLightNumber"));
    out.nFarLightNumber = CheckedJson::IntOr(CheckedJson::Member(lighting, "FarLightNumber"));
    static const char* const kModes[] = {"On-Off", "AdjustBrightness", "ZoomPrio"};
    const Value& modes = CheckedJson::Member(lighting, "ModeList");
    // Compared by position: element i names mode i or sets nothing.
    for (unsigned int i = 0; modes.isArray() && i < std::min(modes.size(), 3u); ++i)
        if (CheckedJson::StringOrBoolText(modes[i]) == kModes[i]) out.dwLightingModes |= 1u << i;
}

void readTrafficAndMatrix(const Value& node, tagQX_PRODUCTION_DEFNITION& out)
{
    if (!CheckedJson::Member(node, "MaxRoadWays").isNull()) out.nMaxRoadWays = CheckedJson::IntOr(CheckedJson::Member(node, "MaxRoadWays"));
    const Value& traffic = CheckedJson::Member(node, "Traffic");
    if (!CheckedJson::Member(traffic, "MaxParkingSpaceScreen").isNull())
        out.nMaxParkingSpaceScreen = CheckedJson::IntOr(CheckedJson::Member(traffic, "MaxParkingSpaceScreen"));
    if (!CheckedJson::Member(traffic, "SupportBreaking").isNull())
        out.dwSupportBreaking = CheckedJson::UIntOr(traffic["SupportBreaking"]);
    if (CheckedJson::Member(traffic, "SupportBreaking1").isIntegral() && !CheckedJson::Member(traffic, "SupportBreaking1").isBool())
        out.dwSupportBreaking1 = CheckedJson::UIntOr(traffic["SupportBreaking1"]);
    numbers(CheckedJson::Member(node, "LowerMatrixInputChannels"), out.nLowerMatrixInputChannels, 16);
    numbers(CheckedJson::Member(node, "LowerMatrixOutputChannels"), out.nLowerMatrixOutputChannels, 16);
}

void readAnalysis(const Value& node, tagQX_PRODUCTION_DEFNITION& out)
{
    const Value& brush = CheckedJson::Member(node, "RainBrushControl");
    out.bRainBrushControl = CheckedJson::IntOr(CheckedJson::Member(brush, "Support"));
    out.nBrushNumber = CheckedJson::IntOr(CheckedJson::Member(brush, "BrushNumber"));
    const Value& analyse = CheckedJson::Member(node, "VideoAnalyse");
    if (!analyse.isNull()) {
        out.bVideoAnalyse = out.bSupportVideoAnalyse = memberFlag(analyse, "Support");
        const Value& scenes = CheckedJson::Member(analyse, "SupportScenes");
        if (scenes.isArray()) {
            texts(scenes, &out.szSupportScenes[0][0], 32, 64);
            texts(CheckedJson::Member(analyse, "SupportRules"), &out.szSupportRules[0][0], 64, 64);
        }
    }
    const Value& tracker = CheckedJson::Member(node, "IntelliTracker");
    if (!tracker.isNull()) out.bIntelliTracker = memberFlag(tracker, "Support");
    const Value& camera = CheckedJson::Member(node, "CameraAttribute");
    out.bCameraAttribute = camera.isNull() ? 0 : memberFlag(camera, "Support");
}

} // namespace

bool serialize(const DEFINITION_NAME& in, DuzADE::Json::Value& params)
{
    params["name"] = std::string(in.szName, strnlen(in.szName, sizeof in.szName));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagQX_PRODUCTION_DEFNITION& out)
{
    memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    const Value& node = CheckedJson::Member(params, "definition");
    for (const PlainField& field : kPlainFields) {
        const int value = field.isFlag ? memberFlag(node, field.key) : CheckedJson::IntOr(CheckedJson::Member(node, field.key));
        memcpy(reinterpret_cast<char*>(&out) + field.offset, &value, sizeof value);
    }
    memberText(node, "Device", out.szDevType, sizeof out.szDevType);
    memberText(node, "Vendor", out.szVendor, sizeof out.szVendor);
    memberText(node, "WebVersion", out.szWebVersion, sizeof out.szWebVersion);
    memberText(node, "DefaultLanguage", out.szDefLanguage, sizeof out.szDefLanguage);
    JsonTime::parse(CheckedJson::Member(node, "BuildDateTime"), out.stuBuildDateTime);
    const Value& faceboard = CheckedJson::Member(node, "Faceboard");
    out.bNumericKey = CheckedJson::IntOr(CheckedJson::Member(faceboard, "NumericKey"));
    out.bShiftKey = CheckedJson::IntOr(CheckedJson::Member(faceboard, "ShiftKey"));
    out.bCorrectKeyMap = CheckedJson::IntOr(CheckedJson::Member(faceboard, "CorrectKeyMap"));
    out.bNewATM = CheckedJson::IntOr(CheckedJson::Member(faceboard, "NewATM"));
    readVideoStandards(node, out);
    readTrafficAndMatrix(node, out);
    readPtzRange(node, out);
    readLighting(node, out);
    readAnalysis(node, out);
    return true;
}

int CMatrixFunMdl::QueryProductionDefinition(long lLoginID, tagQX_PRODUCTION_DEFNITION* definition, int nWaitTime)
{
    if (!definition) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int result = 0;
    {
        // The definition is read on the device's "magicBox" object, made for
        // this query and destroyed with it; the caller's record is copied in
        // and back as far as both sizes reach.
        CProtocolManager magicBox("magicBox", lLoginID, nWaitTime, 0);
        magicBox.ListMethod(true);
        const DEFINITION_NAME whole{};
        // Without an object the request still goes (as object 0) when the
        // device lists it; a device listing neither answers CLIENT_ERR_NOT_OFFERED.
        magicBox.Instance(reqres_default<false>{});
        result = magicBox.RequestResponse(whole, *definition, "getProductDefinition");
    }
    afk_device_s* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device) return result;
    const int type = device->type(device);
    if (type != decodertypes::kNetworkVideoDecoder && type != decodertypes::kUniversalDecoder) return result;
    // A decoder's own overview stands for its outputs, whatever the
    // definition query gave.
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return result;
    __DEV_DECODER_INFO info{};
    const int decoded = decoder->QueryDecoderInfo(lLoginID, &info, nWaitTime, false);
    // Only the members the caller's record reaches: an older, shorter one
    // ends before them.
    const auto reaches = [definition](size_t end) { return definition->dwSize >= end; };
    if (decoded >= 0) {
        if (reaches(offsetof(tagQX_PRODUCTION_DEFNITION, bDecoder) + sizeof definition->bDecoder))
            definition->bDecoder = 1;
        if (reaches(offsetof(tagQX_PRODUCTION_DEFNITION, stuDecoder) + sizeof definition->stuDecoder))
            definition->stuDecoder = info;
        if (reaches(offsetof(tagQX_PRODUCTION_DEFNITION, nVideoOutChannels) + sizeof definition->nVideoOutChannels))
            definition->nVideoOutChannels = info.nMonitorNum;
    }
    return decoded;
}

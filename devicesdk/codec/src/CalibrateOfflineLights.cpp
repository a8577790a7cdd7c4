#include "codec/CalibrateOfflineLights.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "BoundedText.h"
#include "Platform/StringFunctions.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "ReplyFields.h"

using DuzADE::Json::Value;
using namespace replyfields;

namespace {

const char* const kColours[] = {"Red", "Yellow", "Blue", "Green", "Purple", "White", "Pink"};
const char* const kOfflineTypes[] = {"IPADDR", "MAC"};

// Normalised pan (-1..1, negative from 3600 down), tilt (-1..1 against
// -1800) and zoom (0..1 of 128) in the record's integer units.
int panUnits(double p)
{
    if (p >= 0 && p <= 1) return static_cast<int>(p * 1800 + 0.5);
    if (p >= -1 && p < 0) return static_cast<int>(p * 1800 + 3600);
    return 0;
}

int tiltUnits(double t)
{
    if (t < -1 || t > 1) return 0;
    const double g = t * -1800;
    return static_cast<int>(g >= 0 ? g + 0.5 : g - 0.5);
}

int zoomUnits(double z)
{
    return z >= 0 && z <= 1 ? static_cast<int>(z * 128 + 0.5) : 0;
}

void writePosition(Value& position, const CFG_ANALYSECALIBRATE_SCENE_INFO& scene)
{
    Value& pan = position.subscript(0);
    if (scene.nPan >= 0 && scene.nPan < 1800) pan = scene.nPan / 1800.0;
    else if (scene.nPan >= 1800 && scene.nPan <= 3600) pan = (scene.nPan - 3600) / 1800.0;
    else pan = 0;
    Value& tilt = position.subscript(1);
    if (scene.nTilt >= -18000 && scene.nTilt <= 1800) tilt = scene.nTilt / -1800.0;
    else tilt = 0;
    Value& zoom = position.subscript(2);
    if (scene.nZoom >= 1 && scene.nZoom <= 128) zoom = scene.nZoom * 0.0078125;
    else zoom = 0;
}

void readScene(const Value& element, CFG_ANALYSECALIBRATE_SCENE_INFO& scene)
{
    if (given(element["SceneID"])) scene.nSceneID = CheckedJson::IntOr(element["SceneID"]);
    if (given(element["PtzPresetID"])) scene.nPtzPresetID = CheckedJson::IntOr(element["PtzPresetID"]);
    const Value& areas = element["CalibrateArea"];
    if (given(areas)) {
        scene.bCalibrateAreaEnable = 1;
        if (areas.isArray() && areas.size() >= 1) {
            unsigned int read = 0;
            parseCalibrateArea(areas, scene.stuCalibrateArea, 10, &read);
            scene.nCalibrateAreaNum = static_cast<int>(read);
        }
    } else {
        scene.bCalibrateAreaEnable = 0;
        scene.nCalibrateAreaNum = 0;
    }
    const Value& position = element["Position"];
    if (position.isArray() && position.size() == 3) {
        scene.nPan = panUnits(CheckedJson::DoubleOr(position[0u]));
        scene.nTilt = tiltUnits(CheckedJson::DoubleOr(position[1u]));
        scene.nZoom = zoomUnits(CheckedJson::DoubleOr(position[2u]));
    }
}

void readTexts(const Value& array, char (*slots)[256], int& count)
{
    if (!array.isArray()) return;
    count = static_cast<int>(std::min<Value::ArrayIndex>(array.size(), 10));
    for (int i = 0; i < count; ++i) GetJsonString(array.subscript(i), slots[i], 256, true);
}

void writeTexts(Value& array, const char (*slots)[256], int count)
{
    const unsigned int n = std::min(static_cast<unsigned int>(count), 10u);
    for (unsigned int i = 0; i < n; ++i) setBoundedText(array.subscript(static_cast<int>(i)), slots[i], 256);
}

void writeLightGroup(Value& object, const unsigned char* group)
{
    char name[8];
    for (int colour = 0; colour < 7; ++colour)
        if (ConvertEmColorToStr(name, colour)) object[name] = static_cast<int>(group[colour]);
}

} // namespace

void ConvertStrToEmColor(const char* text, int& colour)
{
    if (!text) return;
    colour = -1;
    for (int i = 0; i < 7; ++i)
        if (_stricmp(text, kColours[i]) == 0) colour = i;
}

int ConvertEmColorToStr(char* out, int colour)
{
    if (!out || colour < 0 || colour > 6) return 0;
    strcpy(out, kColours[colour]);
    return 1;
}

void ParseParkingSpaceLightStat(const Value& object, unsigned char* group)
{
    if (!group || !object.isObject()) return;
    const std::vector<std::string> names = object.getMemberNames();
    const size_t limit = std::min<size_t>(names.size(), 8);
    size_t counted = 0;
    for (size_t i = 0; i < names.size() && counted < limit; ++i) {
        const Value& value = object[names[i]];
        if (!given(value)) continue;
        ++counted;
        int colour = -1;
        ConvertStrToEmColor(names[i].c_str(), colour);
        if (colour >= 0) group[colour] = static_cast<unsigned char>(CheckedJson::IntOr(value));
    }
}

int VideoAnalyseCalibrate_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!json || !out || outSize < sizeof(CFG_ANALYSECALIBRATE_INFO)) return 0;
    CFG_ANALYSECALIBRATE_INFO& info = *static_cast<CFG_ANALYSECALIBRATE_INFO*>(out);
    Value root;
    if (!readJson(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (!table.isArray()) return 0;
    if (table.size() == 0) return 1;
    // Never more scenes than the caller's array holds.
    info.nRetSceneNum = static_cast<int>(std::min<Value::ArrayIndex>(table.size(), std::max(info.nMaxSceneNum, 0)));
    for (int i = 0; i < info.nRetSceneNum; ++i) {
        const Value& element = table.subscript(i);
        if (element.isArray() || !info.pstuScene) return 0;
        readScene(element, info.pstuScene[i]);
    }
    return 1;
}

int VideoAnalyseCalibrate_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_ANALYSECALIBRATE_INFO)) return 0;
    const CFG_ANALYSECALIBRATE_INFO& info = *static_cast<const CFG_ANALYSECALIBRATE_INFO*>(in);
    // The count is the caller's, but never past its array.
    const int count = std::max(0, std::min(info.nRetSceneNum, info.nMaxSceneNum));
    if (count > 0 && !info.pstuScene) return 0;
    Value root;
    for (int i = 0; i < count; ++i) {
        const CFG_ANALYSECALIBRATE_SCENE_INFO& scene = info.pstuScene[i];
        Value& element = root.subscript(i);
        element["SceneID"] = scene.nSceneID;
        element["PtzPresetID"] = scene.nPtzPresetID;
        PacketCalibrateArea(element, scene.stuCalibrateArea, std::min(scene.nCalibrateAreaNum, 10), 0);
        writePosition(element["Position"], scene);
    }
    return finishPack(root, out, outSize);
}

int TrafficTransferOffline_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!json || !out || outSize < sizeof(CFG_TRAFFIC_TRANSFER_OFFLINE_INFO)) return 0;
    CFG_TRAFFIC_TRANSFER_OFFLINE_INFO& info = *static_cast<CFG_TRAFFIC_TRANSFER_OFFLINE_INFO*>(out);
    Value root;
    if (!readJson(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (!given(table)) return 0;
    if (given(table["Enable"])) info.bEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
    if (given(table["Type"])) {
        char type[32] = {};
        GetJsonString(table["Type"], type, sizeof type, true);
        info.emType = strcmp(type, "MAC") == 0 ? EM_TRANSFER_OFFLINE_TYPE_MAC : EM_TRANSFER_OFFLINE_TYPE_IPADDR;
    }
    readTexts(table["Addresses"], info.szAddress, info.nAddressNum);
    readTexts(table["ClientID"], info.szClientID, info.nClientIDNum);
    return 1;
}

int TrafficTransferOffline_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_TRAFFIC_TRANSFER_OFFLINE_INFO)) return 0;
    const CFG_TRAFFIC_TRANSFER_OFFLINE_INFO& info = *static_cast<const CFG_TRAFFIC_TRANSFER_OFFLINE_INFO*>(in);
    Value root;
    root["Enable"] = info.bEnable != 0;
    if (info.emType == 0 || info.emType == 1) root["Type"] = kOfflineTypes[info.emType];
    if (info.nAddressNum != 0) writeTexts(root["Addresses"], info.szAddress, info.nAddressNum);
    if (info.nClientIDNum != 0) writeTexts(root["ClientID"], info.szClientID, info.nClientIDNum);
    return finishPack(root, out, outSize);
}

int ParkingSpaceLightState_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!json || !out || outSize < sizeof(CFG_PARKINGSPACE_LIGHT_STATE_INFO)) return 0;
    CFG_PARKINGSPACE_LIGHT_STATE_INFO& info = *static_cast<CFG_PARKINGSPACE_LIGHT_STATE_INFO*>(out);
    memset(&info, 0, sizeof info);
    Value root;
    if (!readJson(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (!given(table)) return 0;
    ParseParkingSpaceLightStat(table["SpaceFree"], info.stuSpaceFreeInfo);
    ParseParkingSpaceLightStat(table["SpaceFull"], info.stuSpaceFullInfo);
    ParseParkingSpaceLightStat(table["SpaceOverLine"], info.stuSpaceOverLineInfo);
    ParseParkingSpaceLightStat(table["SpaceOrder"], info.stuSpaceOrderInfo);
    ParseParkingSpaceLightStat(table["SpaceSpecial"], info.stuSpaceSpecialInfo);
    const Value& aborts = table["NetworkException"]["NetPortAbort"];
    info.nNetPortAbortNum = aborts.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(aborts.size(), 4)) : 0;
    for (int i = 0; i < info.nNetPortAbortNum; ++i)
        ParseParkingSpaceLightStat(aborts.subscript(i), info.stuNetPortAbortInfo[i]);
    return 1;
}

int ParkingSpaceLightState_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_PARKINGSPACE_LIGHT_STATE_INFO)) return 0;
    // The clamped count goes back into the caller's record.
    CFG_PARKINGSPACE_LIGHT_STATE_INFO& info =
        *static_cast<CFG_PARKINGSPACE_LIGHT_STATE_INFO*>(const_cast<void*>(in));
    Value root;
    writeLightGroup(root["SpaceFree"], info.stuSpaceFreeInfo);
    writeLightGroup(root["SpaceFull"], info.stuSpaceFullInfo);
    writeLightGroup(root["SpaceOverLine"], info.stuSpaceOverLineInfo);
    writeLightGroup(root["SpaceOrder"], info.stuSpaceOrderInfo);
    writeLightGroup(root["SpaceSpecial"], info.stuSpaceSpecialInfo);
    info.nNetPortAbortNum = std::min(info.nNetPortAbortNum, 4);
    for (int i = 0; i < info.nNetPortAbortNum; ++i)
        writeLightGroup(root["NetworkException"]["NetPortAbort"].subscript(i), info.stuNetPortAbortInfo[i]);
    return finishPack(root, out, outSize);
}

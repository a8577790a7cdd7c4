#include "codec/MasterSlaveTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "BoundedText.h"
#include "Platform/NumberRange.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "FixedForm.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using paramconvert::Member;
using paramconvert::MemberTable;

namespace {

const char* const kZoomTypes[] = {"StationaryExpectMultiple", "IVSAdaptive", "ExpectMultipleAdaptive"};
const char* const kTrackingModes[] = {"AlarmTrack",       "ManualSelectObjectTrack", "AutomaticSelectObjectTrack",
                                      "SelectPointTrack", "MixTrack",                "SlaveCameraSelfControl"};

#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
const Member collectMembers[] = {PLAIN(tagCFG_MASTERSLAVETRACKER_INFO, nNum)};
const Member globalMembers[] = {
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fMaxZoom),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fMinZoom),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fExpectMultiple),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fPollTrackTime),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fSelectPointTrackTime),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fManualSelectObjectTrackTime),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fExpectMultipleAngleX),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fExpectMultipleAngleY),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fTargetFaceSize),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fMinFocus),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, fMaxFocus),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, emZoomType),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, emTrackingMode),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, stuCameraInfo),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, stuDomeInfo),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, nTrackZoomLevel),
    PLAIN(tagCFG_MASTERSLAVE_GLOBAL_INFO, bReturnPtzPreset),
};
const Member capsMembers[] = {
    PLAIN(tagCFG_CAP_MASTERSLAVE_INFO, bySupportedTrackingMode),
    PLAIN(tagCFG_CAP_MASTERSLAVE_INFO, stuCameraInfo),
    PLAIN(tagCFG_CAP_MASTERSLAVE_INFO, stuDomeInfo),
};
#undef PLAIN

const MemberTable kCollectMembers{collectMembers, sizeof collectMembers / sizeof collectMembers[0]};
const MemberTable kGlobalMembers{globalMembers, sizeof globalMembers / sizeof globalMembers[0]};
const MemberTable kCapsMembers{capsMembers, sizeof capsMembers / sizeof capsMembers[0]};

template <class Record>
void convertRecord(const MemberTable& table, const Record* src, uint32_t srcLimit, Record* dst, uint32_t dstLimit)
{
    paramconvert::convert(table, reinterpret_cast<const unsigned char*>(src), srcLimit,
                          reinterpret_cast<unsigned char*>(dst), dstLimit);
}

template <class Record>
Record blankRecord()
{
    Record record;
    memset(&record, 0, sizeof record);
    record.nStructSize = sizeof record;
    return record;
}

// Our complete record into the caller's, never past the buffer; the
// caller's size is what is reported.
template <class Record>
int deliver(const MemberTable& table, const Record& own, void* out, unsigned int outSize, unsigned int* retLen)
{
    const uint32_t declared = paramconvert::declaredSizeWithin(out, outSize);
    convertRecord(table, &own, sizeof own, static_cast<Record*>(out), declared);
    if (retLen) *retLen = paramconvert::declaredSize(out);
    return 1;
}

// A float truncated toward zero; 0 where no int holds it.
int truncated(float value)
{
    return WholeOrZero<int>(value);
}

void ParseConfigCameraInfo(const Value& value, tagCFG_CAMERA_TYPE_INFO& info)
{
    if (!value.isArray()) return;
    info.nCameraTypeNum = static_cast<int>(std::min(value.size(), 64u));
    for (int i = 0; i < info.nCameraTypeNum; ++i) {
        tagCFG_CAMERA_TYPE_ENTRY& entry = info.stuCameraType[i];
        GetJsonString(value.subscript(i)["Type"], entry.szType, sizeof entry.szType, true);
        GetJsonString(value.subscript(i)["SceneType"], entry.szSceneType, sizeof entry.szSceneType, true);
    }
}

// Appends one entry per scene type (one with the type alone when there are
// none), from the entries already held on, up to the 64th.
void ParseCapCameraInfo(const Value& value, tagCFG_CAMERA_TYPE_INFO& info)
{
    if (!value.isArray()) return;
    const auto append = [&info](const Value& type, const Value* scene) {
        if (info.nCameraTypeNum < 0 || info.nCameraTypeNum >= 64) return false;
        tagCFG_CAMERA_TYPE_ENTRY& entry = info.stuCameraType[info.nCameraTypeNum++];
        GetJsonString(type, entry.szType, sizeof entry.szType, true);
        if (scene) GetJsonString(*scene, entry.szSceneType, sizeof entry.szSceneType, true);
        return true;
    };
    for (unsigned int i = 0; i < value.size(); ++i) {
        const Value& element = value.subscript(static_cast<int>(i));
        const Value& scenes = element["SceneType"];
        if (!scenes.isArray()) {
            if (!append(element["Type"], nullptr)) return;
            continue;
        }
        for (unsigned int s = 0; s < scenes.size(); ++s)
            if (!append(element["Type"], &scenes.subscript(static_cast<int>(s)))) return;
    }
}

void PacketCameraInfo(Value& value, const tagCFG_CAMERA_TYPE_INFO& info)
{
    if (info.nCameraTypeNum < 1 || info.nCameraTypeNum > 64) return;
    for (int i = 0; i < info.nCameraTypeNum; ++i) {
        Value& entry = value.subscript(i);
        SetJsonString(entry["Type"], info.stuCameraType[i].szType, true);
        SetJsonString(entry["SceneType"], info.stuCameraType[i].szSceneType, true);
    }
}

void ParseMasterSlaver_CalibrateMatrix(const Value& value, tagCFG_CALIBRATE_MATRIX_INFO& info)
{
    const Value& matrix = value["Matrix"];
    if (matrix.isArray()) {
        info.nMatrixNum = static_cast<int>(std::min(matrix.size(), 8u));
        for (int i = 0; i < info.nMatrixNum; ++i) info.dwMatrix[i] = CheckedJson::UIntOr(matrix.subscript(i));
    }
    if (value["SlaveSN"].isString()) GetJsonString(value["SlaveSN"], info.szSlaveSN, sizeof info.szSlaveSN, true);
}

// A caller's count outside 0..capacity writes the whole array.
int packedCount(int count, int capacity)
{
    return count >= 0 && count <= capacity ? count : capacity;
}

void writeMatrix(Value& value, const uint32_t* matrix, int count)
{
    for (int i = 0; i < count; ++i) value["Matrix"].subscript(i) = matrix[i];
}

void PacketMasterSlaver_CalibrateMatrix(Value& value, const tagCFG_CALIBRATE_MATRIX_INFO& info)
{
    writeMatrix(value, info.dwMatrix, packedCount(info.nMatrixNum, 8));
    setText(value["SlaveSN"], info.szSlaveSN);
}

void ParseMasterSlaver_CalibrateMatrixEx(const Value& value, tagCFG_CALIBRATE_MATRIX_ELEMENT& element)
{
    const Value& matrix = value["Matrix"];
    if (matrix.isArray()) {
        element.nMatrixNum = static_cast<int>(std::min(matrix.size(), 32u));
        for (int i = 0; i < element.nMatrixNum; ++i) element.dwMatrix[i] = CheckedJson::UIntOr(matrix.subscript(i));
    }
    if (value["SlaveSN"].isString()) GetJsonString(value["SlaveSN"], element.szSlaveSN, sizeof element.szSlaveSN, true);
    if (value["MasterSN"].isString())
        GetJsonString(value["MasterSN"], element.szMasterSN, sizeof element.szMasterSN, true);
    const Value& pairs = value["pointPair"];
    if (pairs.isArray()) {
        element.nPointPairNum = static_cast<int>(std::min(pairs.size(), 10u));
        for (int j = 0; j < element.nPointPairNum; ++j) {
            const Value& pair = pairs.subscript(j);
            if (pair.isNull()) continue;
            tagCFG_CALIBRATE_POINT_PAIR& target = element.stuPointPair[j];
            if (!pair["masterPoint"].isNull())
                for (int k = 0; k < 2; ++k) target.nMasterPoint[k] = CfgAsInt(pair["masterPoint"].subscript(k));
            if (!pair["slavePoint"].isNull())
                for (int k = 0; k < 3; ++k)
                    target.fSlavePoint[k] = static_cast<float>(CheckedJson::DoubleOr(pair["slavePoint"].subscript(k)));
        }
    }
    const Value& ratio = value["ExpectRatio"];
    if (ratio.isArray()) {
        element.bExpectRatio = 1;
        for (int k = 0; k < 2; ++k) element.fExpectRatio[k] = static_cast<float>(CheckedJson::DoubleOr(ratio.subscript(k)));
    }
}

void PacketMasterSlaver_CalibrateMatrixEx(Value& value, const tagCFG_CALIBRATE_MATRIX_ELEMENT& element)
{
    setText(value["MasterSN"], element.szMasterSN);
    setText(value["SlaveSN"], element.szSlaveSN);
    writeMatrix(value, element.dwMatrix, packedCount(element.nMatrixNum, 32));
    for (int j = 0; j < std::max(0, std::min(element.nPointPairNum, 10)); ++j) {
        const tagCFG_CALIBRATE_POINT_PAIR& pair = element.stuPointPair[j];
        Value& entry = value["pointPair"].subscript(j);
        for (int k = 0; k < 2; ++k) entry["masterPoint"].subscript(k) = pair.nMasterPoint[k];
        for (int k = 0; k < 3; ++k) entry["slavePoint"].subscript(k) = static_cast<double>(pair.fSlavePoint[k]);
    }
    if (element.bExpectRatio == 1)
        for (int k = 0; k < 2; ++k) value["ExpectRatio"].subscript(k) = static_cast<double>(element.fExpectRatio[k]);
}

} // namespace

bool ZoomTypeInt2Str(tagCFG_ZOOM_TYPE type, char* out)
{
    if (!out || type < 0 || type > 2) return false;
    strcpy(out, kZoomTypes[type]);
    return true;
}

bool ZoomTypeStr2Int(const char* in, tagCFG_ZOOM_TYPE& type)
{
    if (!in) return false;
    // The stationary type is the record's zero: reading it writes nothing.
    if (strcmp(in, kZoomTypes[0]) == 0) return false;
    type = strcmp(in, kZoomTypes[1]) == 0   ? ZOOM_TYPE_IVS_ADAPTIVE
           : strcmp(in, kZoomTypes[2]) == 0 ? ZOOM_TYPE_EXPECT_MULTIPLE_ADAPTIVE
                                            : ZOOM_TYPE_UNKNOWN;
    return true;
}

bool TrackingModeInt2Str(tagCFG_TRACKING_MODE mode, char* out)
{
    if (!out || mode < 0 || mode > 5) return false;
    strcpy(out, kTrackingModes[mode]);
    return true;
}

bool TrackingModeStr2Int(const char* in, tagCFG_TRACKING_MODE& mode)
{
    if (!in) return false;
    for (int m = 0; m < 6; ++m)
        if (strcmp(in, kTrackingModes[m]) == 0) {
            mode = static_cast<tagCFG_TRACKING_MODE>(m);
            return true;
        }
    return false;
}

void InterfaceParamConvert(const tagCFG_MASTERSLAVETRACKER_INFO* src, tagCFG_MASTERSLAVETRACKER_INFO* dst)
{
    if (src && dst) convertRecord(kCollectMembers, src, paramconvert::declaredSize(src), dst, paramconvert::declaredSize(dst));
}

void InterfaceParamConvert(const tagCFG_MASTERSLAVE_GLOBAL_INFO* src, tagCFG_MASTERSLAVE_GLOBAL_INFO* dst)
{
    if (src && dst) convertRecord(kGlobalMembers, src, paramconvert::declaredSize(src), dst, paramconvert::declaredSize(dst));
}

void InterfaceParamConvert(const tagCFG_CAP_MASTERSLAVE_INFO* src, tagCFG_CAP_MASTERSLAVE_INFO* dst)
{
    if (src && dst) convertRecord(kCapsMembers, src, paramconvert::declaredSize(src), dst, paramconvert::declaredSize(dst));
}

int MasterSlaver_GetCollect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_MASTERSLAVETRACKER_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    // Only a boolean "result" is judged.
    if (root["result"].isBool() && !CheckedJson::BoolOr(root["result"])) return 0;
    auto own = blankRecord<tagCFG_MASTERSLAVETRACKER_INFO>();
    if (!root["params"]["channels"].isNull()) own.nNum = CfgAsInt(root["params"]["channels"]);
    return deliver(kCollectMembers, own, out, outSize, retLen);
}

int MasterSlaver_GLOBAL_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_MASTERSLAVE_GLOBAL_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    auto own = std::make_unique<tagCFG_MASTERSLAVE_GLOBAL_INFO>(blankRecord<tagCFG_MASTERSLAVE_GLOBAL_INFO>());
    tagCFG_MASTERSLAVE_GLOBAL_INFO& g = *own;
    const struct {
        const char* name;
        float& field;
        bool real;
    } numbers[] = {{"MaxZoom", g.fMaxZoom, false},
                   {"MinZoom", g.fMinZoom, false},
                   {"ExpectMultiple", g.fExpectMultiple, false},
                   {"PollTrackTime", g.fPollTrackTime, true},
                   {"SelectPointTrackTime", g.fSelectPointTrackTime, true},
                   {"ManualSelectObjectTrackTime", g.fManualSelectObjectTrackTime, true},
                   {"ExpectMultipleEngleX", g.fExpectMultipleAngleX, false},
                   {"ExpectMultipleEngleY", g.fExpectMultipleAngleY, false},
                   {"MinFocus", g.fMinFocus, false},
                   {"MaxFocus", g.fMaxFocus, false}};
    // Most of them travel as whole numbers: a fraction is dropped.
    for (const auto& n : numbers)
        n.field = n.real ? static_cast<float>(CheckedJson::DoubleOr(table[n.name])) : static_cast<float>(CfgAsInt(table[n.name]));
    for (int k = 0; k < 2; ++k) g.fTargetFaceSize[k] = static_cast<float>(CfgAsInt(table["TargetFaceSize"].subscript(k)));
    if (table["ZoomType"].isString()) {
        auto zoom = static_cast<tagCFG_ZOOM_TYPE>(g.emZoomType);
        ZoomTypeStr2Int(CheckedJson::TextPtr(table["ZoomType"]), zoom);
        g.emZoomType = zoom;
    }
    if (table["TrackingMode"].isString()) {
        auto tracking = static_cast<tagCFG_TRACKING_MODE>(g.emTrackingMode);
        TrackingModeStr2Int(CheckedJson::TextPtr(table["TrackingMode"]), tracking);
        g.emTrackingMode = tracking;
    }
    if (!table["CameraInfo"].isNull()) {
        ParseConfigCameraInfo(table["CameraInfo"]["Camera"], g.stuCameraInfo);
        ParseConfigCameraInfo(table["CameraInfo"]["Dome"], g.stuDomeInfo);
    }
    if (!table["TrackZoomLevel"].isNull()) g.nTrackZoomLevel = CfgAsInt(table["TrackZoomLevel"]);
    if (!table["ReturnPtzPreset"].isNull()) g.bReturnPtzPreset = jsonread::truthy(table["ReturnPtzPreset"]) ? 1 : 0;
    return deliver(kGlobalMembers, g, out, outSize, retLen);
}

int MasterSlaver_GLOBAL_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(int32_t)) return 0;
    const uint32_t declared = paramconvert::declaredSize(in);
    if (declared > inSize) return 0;
    auto own = std::make_unique<tagCFG_MASTERSLAVE_GLOBAL_INFO>(blankRecord<tagCFG_MASTERSLAVE_GLOBAL_INFO>());
    convertRecord(kGlobalMembers, static_cast<const tagCFG_MASTERSLAVE_GLOBAL_INFO*>(in), declared, own.get(),
                  sizeof *own);
    const tagCFG_MASTERSLAVE_GLOBAL_INFO& g = *own;
    Value root;
    const struct {
        const char* name;
        float field;
    } whole[] = {{"MaxZoom", g.fMaxZoom},
                 {"MinZoom", g.fMinZoom},
                 {"ExpectMultiple", g.fExpectMultiple},
                 {"ExpectMultipleEngleX", g.fExpectMultipleAngleX},
                 {"ExpectMultipleEngleY", g.fExpectMultipleAngleY},
                 {"MinFocus", g.fMinFocus},
                 {"MaxFocus", g.fMaxFocus}};
    for (const auto& n : whole) root[n.name] = truncated(n.field);
    for (int k = 0; k < 2; ++k) root["TargetFaceSize"].subscript(k) = truncated(g.fTargetFaceSize[k]);
    root["PollTrackTime"] = static_cast<double>(g.fPollTrackTime);
    root["SelectPointTrackTime"] = static_cast<double>(g.fSelectPointTrackTime);
    root["ManualSelectObjectTrackTime"] = static_cast<double>(g.fManualSelectObjectTrackTime);
    root["TrackZoomLevel"] = g.nTrackZoomLevel;
    root["ReturnPtzPreset"] = g.bReturnPtzPreset != 0;
    PacketCameraInfo(root["CameraInfo"]["Camera"], g.stuCameraInfo);
    PacketCameraInfo(root["CameraInfo"]["Dome"], g.stuDomeInfo);
    char name[32];
    if (ZoomTypeInt2Str(static_cast<tagCFG_ZOOM_TYPE>(g.emZoomType), name)) SetJsonString(root["ZoomType"], name, true);
    if (TrackingModeInt2Str(static_cast<tagCFG_TRACKING_MODE>(g.emTrackingMode), name)) SetJsonString(root["TrackingMode"], name, true);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int MasterSlaver_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_CAP_MASTERSLAVE_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    auto own = std::make_unique<tagCFG_CAP_MASTERSLAVE_INFO>(blankRecord<tagCFG_CAP_MASTERSLAVE_INFO>());
    const Value& caps = root["params"]["caps"];
    const Value& modes = caps["SupportedTrackingMode"];
    for (unsigned int i = 0; modes.isArray() && i < modes.size(); ++i) {
        tagCFG_TRACKING_MODE mode = TRACKING_MODE_ALARM;
        if (TrackingModeStr2Int(CheckedJson::StringOrBoolText(modes.subscript(static_cast<int>(i))).c_str(), mode))
            own->bySupportedTrackingMode[mode] = 1;
    }
    const Value& cameras = caps["SupportedCameraInfo"];
    if (!cameras.isNull()) {
        ParseCapCameraInfo(cameras["Camera"], own->stuCameraInfo);
        ParseCapCameraInfo(cameras["Dome"], own->stuDomeInfo);
    }
    return deliver(kCapsMembers, *own, out, outSize, retLen);
}

int MasterSlaver_CalibrateMatrix_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (outSize == sizeof(tagCFG_CALIBRATE_MATRIX_EX_INFO))
        return MasterSlaver_CalibrateMatrixEx_Parse(json, out, outSize, retLen);
    constexpr unsigned int S = sizeof(tagCFG_CALIBRATE_MATRIX_INFO);
    if (!json || json[0] == 0 || !out || outSize < S) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const long filled = fixedform::fill<tagCFG_CALIBRATE_MATRIX_INFO>(codecframe::table(root), out, outSize,
                                                                       ParseMasterSlaver_CalibrateMatrix);
    if (filled >= 0 && retLen) *retLen = static_cast<unsigned int>(filled);
    return 1;
}

int MasterSlaver_CalibrateMatrix_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize == sizeof(tagCFG_CALIBRATE_MATRIX_EX_INFO))
        return MasterSlaver_CalibrateMatrixEx_Packet(in, inSize, out, outSize);
    constexpr unsigned int S = sizeof(tagCFG_CALIBRATE_MATRIX_INFO);
    if (!in || !out || outSize == 0) return 0;
    Value root;
    fixedform::pack<tagCFG_CALIBRATE_MATRIX_INFO>(
        in, inSize, S + 1, root,
        [](const tagCFG_CALIBRATE_MATRIX_INFO& info, Value& value) { PacketMasterSlaver_CalibrateMatrix(value, info); });
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int MasterSlaver_CalibrateMatrixEx_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || json[0] == 0 || !out || outSize < sizeof(tagCFG_CALIBRATE_MATRIX_EX_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    tagCFG_CALIBRATE_MATRIX_EX_INFO* list = static_cast<tagCFG_CALIBRATE_MATRIX_EX_INFO*>(out);
    const Value& elements = codecframe::table(root)["CalibrateMatrix"];
    if (elements.isArray()) {
        const int count = list->nMaxNum > 0 && list->pstuElements
                              ? static_cast<int>(std::min(elements.size(), static_cast<unsigned int>(list->nMaxNum)))
                              : 0;
        list->nRetNum = count;
        for (int i = 0; i < count; ++i) ParseMasterSlaver_CalibrateMatrixEx(elements.subscript(i), list->pstuElements[i]);
    }
    if (retLen) *retLen = sizeof *list;
    return 1;
}

int MasterSlaver_CalibrateMatrixEx_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0) return 0;
    Value root;
    Value& elements = root["CalibrateMatrix"];
    if (inSize >= sizeof(tagCFG_CALIBRATE_MATRIX_EX_INFO)) {
        const tagCFG_CALIBRATE_MATRIX_EX_INFO* list = static_cast<const tagCFG_CALIBRATE_MATRIX_EX_INFO*>(in);
        // The smaller count taken unsigned: a negative one gives way to the other.
        const unsigned int count =
            list->pstuElements ? std::min(static_cast<unsigned int>(list->nRetNum), static_cast<unsigned int>(list->nMaxNum)) : 0;
        if (count <= static_cast<unsigned int>(INT32_MAX))
            for (unsigned int i = 0; i < count; ++i)
                PacketMasterSlaver_CalibrateMatrixEx(elements.subscript(static_cast<int>(i)), list->pstuElements[i]);
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

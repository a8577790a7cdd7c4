#include "KQPlayer/Camera.h"

#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "KQCommon/MobileLog.h"
#include "Utils/OutsideJson.h"
#include "CheckedJson.h"

namespace Velkor {
namespace KQCommon {

namespace {

const char kTag[] = "PlayerComponent";

std::string readText(const Json::Value& object, const char* name) {
    const Json::Value& v = object[name];
    return v.isString() ? CheckedJson::TextOr(v) : std::string();
}

bool readBool(const Json::Value& object, const char* name) {
    const Json::Value& v = object[name];
    return v.isBool() && CheckedJson::BoolOr(v);
}

double readNumber(const Json::Value& object, const char* name) {
    const Json::Value& v = object[name];
    if (!v.isNumeric() || v.isBool())
        return 0;
    const double d = CheckedJson::DoubleOr(v);
    return std::isfinite(d) ? d : 0;
}

// Numbers are narrowed to the type that holds them, fractions cut for
// integers; values beyond the type's range saturate instead of wrapping.
template <class T>
T readNarrowed(const Json::Value& object, const char* name) {
    const double d = readNumber(object, name);
    const double top = static_cast<double>(std::numeric_limits<T>::max());
    const double bottom = static_cast<double>(std::numeric_limits<T>::lowest());
    return d >= top ? std::numeric_limits<T>::max() : d <= bottom ? std::numeric_limits<T>::lowest() : static_cast<T>(d);
}

int32_t readInt(const Json::Value& object, const char* name) { return readNarrowed<int32_t>(object, name); }

// The handle's decimal text, read as atol reads it but saturating where atol
// would overflow; a member that is not a string is handle 0.
int64_t readHandle(const Json::Value& object, const char* name) {
    const Json::Value& v = object[name];
    if (!v.isString())
        return 0;
    return std::strtoll(CheckedJson::TextPtr(v), nullptr, 10);
}

const Json::Value& member(const Json::Value& root, const char* name) {
    static const Json::Value empty(Json::objectValue);
    const Json::Value& v = root[name];
    return v.isObject() ? v : empty;
}

void readRtsp(CRTSPCamera& c, const Json::Value& o) {
    c.rtspURL = readText(o, "rtspURL");
    c.isPlayBack = readBool(o, "isPlayBack");
    c.isEncrypt = readBool(o, "isEncrypt");
    c.psk = readText(o, "psk");
    c.startTime = readNarrowed<float>(o, "startTime");
}

void readCloud(CCloudCamera& c, const Json::Value& o) {
    c.m3uUrl = readText(o, "m3uUrl");
    c.slicePrefix = readText(o, "slicePrefix");
    c.decryptKey = readText(o, "decryptKey");
    c.needDecrypt = readBool(o, "needDecrypt");
    c.startTime = readInt(o, "startTime");
    c.timeout = readInt(o, "timeout");
    c.iProtoType = readInt(o, "iProtoType");
}

void readDirect(CDirectBaseCamera& c, const Json::Value& o) {
    c.channel = readInt(o, "channel");
    c.streamType = readInt(o, "streamType");
    c.loginHandle = readHandle(o, "loginHandle");
}

}  // namespace

std::string CDirectBaseCamera::handleText() const {
    std::ostringstream out;
    out << "loginHandle" << reinterpret_cast<void*>(static_cast<intptr_t>(loginHandle));
    return out.str();
}

std::string CDirectRTCamera::getIdentify() {
    return handleText() + "channel:" + std::to_string(channel) + "streamType" + std::to_string(streamType);
}

std::string CDirectPBCamera::getIdentify() {
    return handleText() + "channel:" + std::to_string(channel) + "beginTime:" + std::to_string(startTime) +
           "endTime" + std::to_string(endTime) + "recordType" + std::to_string(recordType);
}

CCamera* CCameraFactory::createCamera(std::string description) {
    Json::Value root;
    // The old reader's most lenient syntax, as descriptions have always been read.
    Velkor::Utils::OutsideJsonOptions lenient;
    lenient.allowDroppedNullPlaceholders = true;
    lenient.allowNumericKeys = true;
    if (!Velkor::Utils::parseOutsideJson(description, root, lenient)) {
        KQ_LOG(1, kTag, "NativeHelper parse failed\r\n");
        return nullptr;
    }
    if (!root.isObject())
        root = Json::Value(Json::objectValue);
    const std::string className = readText(root, "className");
    CCamera* camera = nullptr;
    if (className == "RTSPCamera") {
        auto* c = new CRTSPCamera;
        readRtsp(*c, member(root, "rtspCamera"));
        camera = c;
    } else if (className == "FileCamera") {
        auto* c = new CFileCamera;
        c->filePath = readText(member(root, "fileCamera"), "filePath");
        camera = c;
    } else if (className == "CloudCamera") {
        auto* c = new CCloudCamera;
        readCloud(*c, member(root, "cloudCamera"));
        camera = c;
    } else if (className == "DirectRTCamera") {
        auto* c = new CDirectRTCamera;
        readDirect(*c, member(root, "directRTCamera"));
        camera = c;
    } else if (className == "DirectPBCamera") {
        auto* c = new CDirectPBCamera;
        const Json::Value& o = member(root, "directPBCamera");
        readDirect(*c, o);
        c->startTime = readInt(o, "startTime");
        c->endTime = readInt(o, "endTime");
        c->recordType = readInt(o, "recordType");
        camera = c;
    } else {
        KQ_LOG(1, kTag, "className[%s] undefine!\r\n", className.c_str());
        return nullptr;
    }
    camera->useMiniMemory = readBool(root, "useMiniMemory");
    camera->isEnableLargePicAdjustment = readBool(root, "isEnableLargePicAdjustment");
    camera->context = readText(root, "context");
    return camera;
}

}  // namespace KQCommon
}  // namespace Velkor

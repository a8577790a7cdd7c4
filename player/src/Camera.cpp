#include "KQPlayer/Camera.h"

#include <json/json.h>

#include <cstdlib>
#include <sstream>

#include "KQCommon/MobileLog.h"
#include "Utils/OutsideJson.h"
#include "CheckedJson.h"

#define PLAYER_LOG_TAG "PlayerComponent"

namespace Velkor {
namespace KQCommon {

namespace {


// The handle's decimal text, read as atol reads it but saturating where atol
// would overflow; a member that is not a string is handle 0.
int64_t readHandle(const Json::Value& object, const char* name) {
    return std::strtoll(CheckedJson::TextPtr(CheckedJson::Member(object, name)), nullptr, 10);
}

void readRtsp(CRTSPCamera& c, const Json::Value& o) {
    c.rtspURL = CheckedJson::TextOr(CheckedJson::Member(o, "rtspURL"));
    c.isPlayBack = CheckedJson::BoolOr(CheckedJson::Member(o, "isPlayBack"));
    c.isEncrypt = CheckedJson::BoolOr(CheckedJson::Member(o, "isEncrypt"));
    c.psk = CheckedJson::TextOr(CheckedJson::Member(o, "psk"));
    c.startTime = CheckedJson::FloatOr(CheckedJson::Member(o, "startTime"));
}

void readCloud(CCloudCamera& c, const Json::Value& o) {
    c.m3uUrl = CheckedJson::TextOr(CheckedJson::Member(o, "m3uUrl"));
    c.slicePrefix = CheckedJson::TextOr(CheckedJson::Member(o, "slicePrefix"));
    c.decryptKey = CheckedJson::TextOr(CheckedJson::Member(o, "decryptKey"));
    c.needDecrypt = CheckedJson::BoolOr(CheckedJson::Member(o, "needDecrypt"));
    c.startTime = CheckedJson::IntOr(CheckedJson::Member(o, "startTime"));
    c.timeout = CheckedJson::IntOr(CheckedJson::Member(o, "timeout"));
    c.iProtoType = CheckedJson::IntOr(CheckedJson::Member(o, "iProtoType"));
}

void readDirect(CDirectBaseCamera& c, const Json::Value& o) {
    c.channel = CheckedJson::IntOr(CheckedJson::Member(o, "channel"));
    c.streamType = CheckedJson::IntOr(CheckedJson::Member(o, "streamType"));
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
        KQ_LOG(1, PLAYER_LOG_TAG, "NativeHelper parse failed\r\n");
        return nullptr;
    }
    if (!root.isObject())
        root = Json::Value(Json::objectValue);
    const std::string className = CheckedJson::TextOr(CheckedJson::Member(root, "className"));
    CCamera* camera = nullptr;
    if (className == "RTSPCamera") {
        auto* c = new CRTSPCamera;
        readRtsp(*c, CheckedJson::Member(root, "rtspCamera"));
        camera = c;
    } else if (className == "FileCamera") {
        auto* c = new CFileCamera;
        c->filePath = CheckedJson::TextOr(CheckedJson::Member(CheckedJson::Member(root, "fileCamera"), "filePath"));
        camera = c;
    } else if (className == "CloudCamera") {
        auto* c = new CCloudCamera;
        readCloud(*c, CheckedJson::Member(root, "cloudCamera"));
        camera = c;
    } else if (className == "DirectRTCamera") {
        auto* c = new CDirectRTCamera;
        readDirect(*c, CheckedJson::Member(root, "directRTCamera"));
        camera = c;
    } else if (className == "DirectPBCamera") {
        auto* c = new CDirectPBCamera;
        const Json::Value& o = CheckedJson::Member(root, "directPBCamera");
        readDirect(*c, o);
        c->startTime = CheckedJson::IntOr(CheckedJson::Member(o, "startTime"));
        c->endTime = CheckedJson::IntOr(CheckedJson::Member(o, "endTime"));
        c->recordType = CheckedJson::IntOr(CheckedJson::Member(o, "recordType"));
        camera = c;
    } else {
        KQ_LOG(1, PLAYER_LOG_TAG, "className[%s] undefine!\r\n", className.c_str());
        return nullptr;
    }
    camera->useMiniMemory = CheckedJson::BoolOr(CheckedJson::Member(root, "useMiniMemory"));
    camera->isEnableLargePicAdjustment = CheckedJson::BoolOr(CheckedJson::Member(root, "isEnableLargePicAdjustment"));
    camera->context = CheckedJson::TextOr(CheckedJson::Member(root, "context"));
    return camera;
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG

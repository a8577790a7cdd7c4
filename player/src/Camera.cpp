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

// One object of a description, each member read as the type the description
// gives it. A member of another type is refused with an error line naming it
// and reads as absent, so the description stays usable; a number past a
// member's range is taken at the nearer end of it.
class DescriptionObject {
public:
    explicit DescriptionObject(const Json::Value& root) : m_object(root) {}
    DescriptionObject(const Json::Value& root, const char* name)
        : m_object(CheckedJson::Member(root, name)), m_prefix(std::string(name) + ".") {
        if (!m_object.isNull() && !m_object.isObject())
            KQ_LOG(1, PLAYER_LOG_TAG, "camera description: %s is not an object, read as empty\r\n", name);
    }

    std::string text(const char* name) const { return read<std::string>(name, CheckedJson::ToStrictText, "a string"); }
    bool flag(const char* name) const { return read<bool>(name, CheckedJson::ToStrictBool, "a boolean"); }
    int32_t number(const char* name) const {
        return read<int32_t>(name, CheckedJson::ToClampedWhole<int32_t>, "a number");
    }
    float real(const char* name) const { return read<float>(name, CheckedJson::ToClampedFloat, "a number"); }
    // The handle's decimal text, read as atol reads it but saturating where
    // atol would overflow.
    int64_t handle(const char* name) const { return std::strtoll(text(name).c_str(), nullptr, 10); }

private:
    template <class T>
    T read(const char* name, bool (*convert)(const Json::Value&, T&), const char* kind) const {
        T out{};
        const Json::Value& member = CheckedJson::Member(m_object, name);
        if (!member.isNull() && !convert(member, out))
            KQ_LOG(1, PLAYER_LOG_TAG, "camera description: %s%s is not %s, read as absent\r\n", m_prefix.c_str(),
                   name, kind);
        return out;
    }

    const Json::Value& m_object;
    std::string m_prefix;
};

void readRtsp(CRTSPCamera& c, const DescriptionObject& o) {
    c.rtspURL = o.text("rtspURL");
    c.isPlayBack = o.flag("isPlayBack");
    c.isEncrypt = o.flag("isEncrypt");
    c.psk = o.text("psk");
    c.startTime = o.real("startTime");
}

void readCloud(CCloudCamera& c, const DescriptionObject& o) {
    c.m3uUrl = o.text("m3uUrl");
    c.slicePrefix = o.text("slicePrefix");
    c.decryptKey = o.text("decryptKey");
    c.needDecrypt = o.flag("needDecrypt");
    c.startTime = o.number("startTime");
    c.timeout = o.number("timeout");
    c.iProtoType = o.number("iProtoType");
}

void readDirect(CDirectBaseCamera& c, const DescriptionObject& o) {
    c.channel = o.number("channel");
    c.streamType = o.number("streamType");
    c.loginHandle = o.handle("loginHandle");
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
    // A root that is not an object reads as one without members.
    const DescriptionObject top(root);
    const std::string className = top.text("className");
    CCamera* camera = nullptr;
    if (className == "RTSPCamera") {
        auto* c = new CRTSPCamera;
        readRtsp(*c, DescriptionObject(root, "rtspCamera"));
        camera = c;
    } else if (className == "FileCamera") {
        auto* c = new CFileCamera;
        c->filePath = DescriptionObject(root, "fileCamera").text("filePath");
        camera = c;
    } else if (className == "CloudCamera") {
        auto* c = new CCloudCamera;
        readCloud(*c, DescriptionObject(root, "cloudCamera"));
        camera = c;
    } else if (className == "DirectRTCamera") {
        auto* c = new CDirectRTCamera;
        readDirect(*c, DescriptionObject(root, "directRTCamera"));
        camera = c;
    } else if (className == "DirectPBCamera") {
        auto* c = new CDirectPBCamera;
        const DescriptionObject o(root, "directPBCamera");
        readDirect(*c, o);
        // Read as 32-bit numbers and widened.
        c->startTime = o.number("startTime");
        c->endTime = o.number("endTime");
        c->recordType = o.number("recordType");
        camera = c;
    } else {
        KQ_LOG(1, PLAYER_LOG_TAG, "className[%s] undefine!\r\n", className.c_str());
        return nullptr;
    }
    camera->useMiniMemory = top.flag("useMiniMemory");
    camera->isEnableLargePicAdjustment = top.flag("isEnableLargePicAdjustment");
    camera->context = top.text("context");
    return camera;
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG

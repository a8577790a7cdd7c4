/*
 * Builds the JSON text that starts a camera, and a masked copy of such text for the log. Each
 * builder fills a parameter object from its argument struct and hands it to one shared step that
 * adds the class name and the context, so the four kinds differ only in their parameters. Masking
 * goes the other way: it parses the text, rewrites the tree and prints it again, while the
 * caller's text stays as it was. No state is kept between calls.
 */
#include "CameraJson.h"

#include <json/json.h>

#include <cstdio>

#include "Infra/UrlMask.h"
#include "Utils/OutsideJson.h"
#include "CheckedJson.h"

namespace kqsdk {
namespace {

const char kMask[] = "******";

std::string styled(const char* className, const char* member, const Json::Value& params,
                   const std::string& context) {
    Json::Value root(Json::objectValue);
    root["className"] = className;
    root[member] = params;
    root["context"] = context;
    return Json::StyledWriter().write(root);
}

// Rewrites the tree in place, going down through objects and arrays. A key that is empty is not
// replaced by the mask, so the log does not look as if a key had been set.
void maskValue(Json::Value& value) {
    if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            Json::Value& member = value[name];
            if ((name == "psk" || name == "decryptKey") && member.isString() && !CheckedJson::TextOr(member).empty())
                member = kMask;
            else
                maskValue(member);
        }
    } else if (value.isArray()) {
        for (Json::Value& element : value)
            maskValue(element);
    } else if (value.isString()) {
        value = Velkor::Infra::maskedUrl(CheckedJson::TextOr(value));
    }
}

}  // namespace

std::string rtspCameraJson(const RtspCameraArgs& args, const std::string& context) {
    Json::Value params(Json::objectValue);
    params["rtspURL"] = args.url;
    params["isPlayBack"] = args.isPlayBack;
    params["isEncrypt"] = args.isEncrypt;
    params["psk"] = args.psk;
    if (args.isPlayBack)
        params["startTime"] = args.startTime;
    return styled("RTSPCamera", "rtspCamera", params, context);
}

std::string directCameraJson(const DirectCameraArgs& args, const std::string& context) {
    Json::Value params(Json::objectValue);
    // Sent as text, so a 64-bit handle does not depend on how a JSON reader stores numbers.
    params["loginHandle"] = handleText(args.loginHandle);
    params["channel"] = args.channel;
    params["streamType"] = args.streamType;
    if (!args.isPlayBack)
        return styled("DirectRTCamera", "directRTCamera", params, context);
    params["startTime"] = args.startTime;
    params["endTime"] = args.endTime;
    params["recordType"] = args.recordType;
    return styled("DirectPBCamera", "directPBCamera", params, context);
}

std::string cloudCameraJson(const CloudCameraArgs& args, const std::string& context) {
    Json::Value params(Json::objectValue);
    params["m3uUrl"] = args.m3uUrl;
    params["slicePrefix"] = args.slicePrefix;
    params["decryptKey"] = args.decryptKey;
    params["needDecrypt"] = args.needDecrypt;
    params["startTime"] = args.startTime;
    params["iProtoType"] = args.iProtoType;
    params["timeout"] = args.timeout;
    return styled("CloudCamera", "cloudCamera", params, context);
}

std::string fileCameraJson(const std::string& path, const std::string& context) {
    Json::Value params(Json::objectValue);
    params["filePath"] = path;
    return styled("FileCamera", "fileCamera", params, context);
}

std::string maskCameraJson(const std::string& json) {
    Json::Value root;
    // Only the length is told of unusable text: five bytes that are no JSON give "<5 bytes, not a
    // camera description>".
    if (json.empty() || !Velkor::Utils::parseOutsideJson(json, root) || !root.isObject())
        return "<" + std::to_string(json.size()) + " bytes, not a camera description>";
    maskValue(root);
    return Json::StyledWriter().write(root);
}

std::string handleText(long handle) {
    // The longest 64-bit value takes a sign, 19 digits and the closing zero, 21 bytes. The cast
    // matches %lld where long has 32 bits.
    char text[64];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(handle));
    return text;
}

}  // namespace kqsdk

#pragma once
// The camera descriptions a video window plays: "className", the class's
// parameter object and "context" (the operation that started the play),
// as JsonCpp's styled text for the player component's camera factory.
#include <string>

namespace kqsdk {

struct RtspCameraArgs {
    std::string url;
    bool isPlayBack = false;
    bool isEncrypt = false;
    std::string psk;
    int startTime = 0;  // written for playback only
};
struct DirectCameraArgs {
    long loginHandle = 0;
    int channel = 0;
    int streamType = 0;
    bool isPlayBack = false;  // DirectPBCamera with the three fields below
    int startTime = 0, endTime = 0, recordType = 0;
};
struct CloudCameraArgs {
    std::string m3uUrl, slicePrefix, decryptKey;
    bool needDecrypt = false;
    int startTime = 0, iProtoType = 0, timeout = 0;
};

std::string rtspCameraJson(const RtspCameraArgs& args, const std::string& context);
std::string directCameraJson(const DirectCameraArgs& args, const std::string& context);
std::string cloudCameraJson(const CloudCameraArgs& args, const std::string& context);
std::string fileCameraJson(const std::string& path, const std::string& context);

// The text for the log: keys ("psk", "decryptKey") and the user and password
// of URLs replaced by "******"; a text that is no JSON object is not shown.
std::string maskCameraJson(const std::string& json);

// A pointer-sized handle as signed decimal text.
std::string handleText(long handle);

}  // namespace kqsdk

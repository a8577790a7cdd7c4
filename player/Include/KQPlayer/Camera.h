#pragma once
// Camera descriptions: one JSON text names a camera class and carries that
// class's source parameters; the factory turns it into a camera object that
// travels with its player for the player's whole life.
#include <cstdint>
#include <string>

namespace Velkor {
namespace KQCommon {

class CCamera {
public:
    enum {
        TYPE_FILE = 0,
        TYPE_RTSP_RT = 1,
        TYPE_DIRECT_RT = 3,
        TYPE_DIRECT_PB = 4,
        TYPE_CLOUD = 7,
    };
    virtual ~CCamera() = default;
    // The text by which the task threads recognise requests for one source.
    virtual std::string getIdentify() = 0;
    virtual int getType() = 0;

    bool useMiniMemory = false;
    bool isEnableLargePicAdjustment = false;
    std::string context;  // the player id handed back with every event
};

class CRTSPCamera : public CCamera {
public:
    std::string getIdentify() override { return rtspURL; }
    int getType() override { return TYPE_RTSP_RT; }

    std::string rtspURL;
    bool isPlayBack = false;
    bool isEncrypt = false;
    std::string psk;
    float startTime = 0;
};

class CFileCamera : public CCamera {
public:
    std::string getIdentify() override { return filePath; }
    int getType() override { return TYPE_FILE; }

    std::string filePath;
};

class CCloudCamera : public CCamera {
public:
    std::string getIdentify() override { return m3uUrl; }
    int getType() override { return TYPE_CLOUD; }

    std::string m3uUrl;
    std::string slicePrefix;
    std::string decryptKey;
    bool needDecrypt = true;
    int32_t startTime = 0;
    int32_t timeout = 86400;
    int32_t iProtoType = 0;
};

class CDirectBaseCamera : public CCamera {
public:
    int32_t channel = 0;
    int32_t streamType = 0;
    int64_t loginHandle = 0;

protected:
    // "loginHandle" followed by the handle written as a pointer.
    std::string handleText() const;
};

class CDirectRTCamera : public CDirectBaseCamera {
public:
    std::string getIdentify() override;
    int getType() override { return TYPE_DIRECT_RT; }
};

class CDirectPBCamera : public CDirectBaseCamera {
public:
    std::string getIdentify() override;
    int getType() override { return TYPE_DIRECT_PB; }

    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t recordType = 0;
};

class CCameraFactory {
public:
    // A new camera the caller owns, or null when the text is not JSON or
    // names no known class. Members of an unexpected type never make the
    // description fail: they read as empty, false or 0.
    static CCamera* createCamera(std::string description);
};

}  // namespace KQCommon
}  // namespace Velkor

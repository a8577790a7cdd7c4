// The video detection object of a channel ("devVideoDetect"): its instance,
// its destroy and the detection capability query.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "status/ChannelInstanceRequest.h"

struct tagNET_IN_VIDEO_DETECT_CAPS {
    uint32_t dwSize;
    int nChannel;
};

struct tagNET_OUT_VIDEO_DETECT_CAPS {
    uint32_t dwSize;
    int bSupportBlind;
    int bSupportLoss;
    int bSupportMotion;
    int nMotionResult;
    uint32_t nMotionColumns;
    uint32_t nMotionRows;
    uint32_t nMotionDetectWindow;
    uint32_t nBlindColumns;
    uint32_t nBlindRows;
    uint32_t nBlindDetectWindow;
    int nPositionDetect;
    int nDetectVersionNum;
    int emDetectVersion[64];      // 1 "V1.0", 2 "V3.0"
    int nBlindDetectVersionNum;
    int emBlindDetectVersion[64]; // 1 full screen, 2 multiple windows
    int nMotionLinkPtzPreset;
    int nMotionLinkPtzTour;
    int nMotionLinkPtzPattern;
    uint32_t nUnFocusDetect;
    uint32_t nAlarmDetect;
    int nSupportMovedDetect;
};

class CReqDevVideoDetectInstance : public CReqChannelInstance {
public:
    CReqDevVideoDetectInstance() : CReqChannelInstance("devVideoDetect.factory.instance", -1) {}
};

class CReqDevVideoDetectDestroy : public IREQ {
public:
    CReqDevVideoDetectDestroy() : IREQ("devVideoDetect.destroy") {}
};

class CReqDevVideoDetect : public IREQ {
public:
    CReqDevVideoDetect();
    const tagNET_OUT_VIDEO_DETECT_CAPS& GetCaps() const { return m_stuCaps; }
    static int String2DetectEnum(const std::string& text);
    static int String2BlindEnum(const std::string& text);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_VIDEO_DETECT_CAPS m_stuCaps{};
};

bool InterfaceParamConvert(const tagNET_IN_VIDEO_DETECT_CAPS* source, tagNET_IN_VIDEO_DETECT_CAPS* destination);
bool InterfaceParamConvert(const tagNET_OUT_VIDEO_DETECT_CAPS* source, tagNET_OUT_VIDEO_DETECT_CAPS* destination);

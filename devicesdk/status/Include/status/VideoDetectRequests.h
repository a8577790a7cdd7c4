// The video detection object of a channel ("devVideoDetect"): its instance,
// its destroy and the detection capability query.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "status/ChannelInstanceRequest.h"
#include "devicesdk/IntelligentSdk.h"

// Builds the requests that obtain a channel's detection object, ask what it can detect and destroy
// it. Instance and destroy only hand a method name to their base classes. The capability query
// also parses its reply, into a record it owns and exposes through GetCaps.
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
    // Value-initialised, so whatever the constructor and the parse leave alone reads as 0.
    tagNET_OUT_VIDEO_DETECT_CAPS m_stuCaps{};
};

bool InterfaceParamConvert(const tagNET_IN_VIDEO_DETECT_CAPS* source, tagNET_IN_VIDEO_DETECT_CAPS* destination);
bool InterfaceParamConvert(const tagNET_OUT_VIDEO_DETECT_CAPS* source, tagNET_OUT_VIDEO_DETECT_CAPS* destination);

// Requests of a device's video input object ("devVideoInput"): the instance
// for one channel, its destroy, the basic capabilities and the extended
// capability query that answers one named block per request.
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "status/ChannelInstanceRequest.h"
#include "status/VideoInputCaps.h"

class CReqDevVideoInInstance : public CReqChannelInstance {
public:
    CReqDevVideoInInstance() : CReqChannelInstance("devVideoInput.factory.instance", 0) {}
};

class CReqDevVideoInDestroy : public IREQ {
public:
    CReqDevVideoInDestroy() : IREQ("devVideoInput.destroy") {}
};

class CReqDevVideoInGetCaps : public IREQ {
public:
    CReqDevVideoInGetCaps() : IREQ("devVideoInput.getCaps") {}
    const tagQX_VIDEO_IN_CAPS& GetCapsInfo() const { return m_stuCaps; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagQX_VIDEO_IN_CAPS m_stuCaps{};
};

class CReqDevVideoInGetCapsEx : public IREQ {
public:
    CReqDevVideoInGetCapsEx();
    void SetRequestInfo(const tagReqPublicParam& param, const std::string& name)
    {
        IREQ::SetRequestInfo(param);
        m_strName = name;
    }
    // The block named by the stored name, starting with its dwSize; null
    // for a name that names no block. Lives as long as this object.
    void* GetCaps();

    void ParseVideoInFishEye(const DuzADE::Json::Value& caps);
    void ParseVideoImageControl(const DuzADE::Json::Value& caps);
    void ParseVideoInExposure(const DuzADE::Json::Value& caps);
    void ParseVideoInDenoise(const DuzADE::Json::Value& caps);
    void ParseVideoInBacklight(const DuzADE::Json::Value& caps);
    void ParseVideoInWhiteBalance(const DuzADE::Json::Value& caps);
    void ParseVideoInDayNight(const DuzADE::Json::Value& caps);
    void ParseVideoInZoom(const DuzADE::Json::Value& caps);
    void ParseVideoInFocus(const DuzADE::Json::Value& caps);
    void ParseVideoInSharpness(const DuzADE::Json::Value& caps);
    void ParseVideoInColor(const DuzADE::Json::Value& caps);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    struct Block;
    const Block* block() const;

    std::string m_strName;
    tagNET_OUT_VIDEOIN_FISHEYE_CAPS m_stuFishEye{};
    tagNET_OUT_VIDEO_IMAGECONTROL_CAPS m_stuImageControl{};
    tagNET_OUT_VIDEOIN_EXPOSURE_CAPS m_stuExposure{};
    tagNET_OUT_VIDEOIN_DENOISE_CAPS m_stuDenoise{};
    tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS m_stuBacklight{};
    tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS m_stuWhiteBalance{};
    tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS m_stuDayNight{};
    tagNET_OUT_VIDEOIN_ZOOM_CAPS m_stuZoom{};
    tagNET_OUT_VIDEOIN_FOCUS_CAPS m_stuFocus{};
    tagNET_OUT_VIDEOIN_SHARPNESS_CAPS m_stuSharpness{};
    tagNET_OUT_VIDEOIN_COLOR_CAPS m_stuColor{};
};

// The fisheye requests on a video input object: the focus point and view
// angles of dewarped windows, and one electronic PTZ command to a window.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "devicesdk/CameraStateSdk.h"

class CReqDevVideoIngetFishEyeWinInfo : public IREQ {
public:
    CReqDevVideoIngetFishEyeWinInfo();
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_IN_FISHEYE_WININFO in)
    {
        IREQ::SetRequestInfo(param);
        m_stuIn = in;
    }
    const tagNET_OUT_FISHEYE_WININFO& GetOutput() const { return m_stuOut; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FISHEYE_WININFO m_stuIn{};
    tagNET_OUT_FISHEYE_WININFO m_stuOut{};
};

class CReqDevVideoInFishEyeEptz : public IREQ {
public:
    CReqDevVideoInFishEyeEptz() : IREQ("devVideoInput.setFishEyeEPtz") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_SET_FISHEYE_EPTZ eptz)
    {
        IREQ::SetRequestInfo(param);
        m_stuEptz = eptz;
    }
    // The command's text under "cmd"; nothing for a number outside 1 to 11.
    static void PacketEptzCmd(uint32_t command, DuzADE::Json::Value& params);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_SET_FISHEYE_EPTZ m_stuEptz{};
};

bool InterfaceParamConvert(const tagPTZ_CONTROL_SET_FISHEYE_EPTZ* source, tagPTZ_CONTROL_SET_FISHEYE_EPTZ* destination);
bool InterfaceParamConvert(const tagNET_IN_FISHEYE_WININFO* source, tagNET_IN_FISHEYE_WININFO* destination);
bool InterfaceParamConvert(const tagNET_FISHEYE_WINDOW_INFO* source, tagNET_FISHEYE_WINDOW_INFO* destination);
bool InterfaceParamConvert(const tagNET_OUT_FISHEYE_WININFO* source, tagNET_OUT_FISHEYE_WININFO* destination);

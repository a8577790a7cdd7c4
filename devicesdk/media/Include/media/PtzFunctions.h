// Three small requests of the PTZ head: its current zoom value, the
// intelligent tracking move and the switching of an auxiliary function.
#pragma once

#include "media/PtzRequests.h"

class CReqPtzControlZoomInfo_Get : public IREQ {
public:
    CReqPtzControlZoomInfo_Get() : IREQ("ptz.getZoomValue") { m_out.dwSize = sizeof m_out; }
    void SetRequestInfo(const tagReqPublicParam& param) { IREQ::SetRequestInfo(param); }
    const tagQX_OUT_PTZ_ZOOM_INFO& GetOutput() const { return m_out; }
    static void InterfaceParamConvert(const tagQX_OUT_PTZ_ZOOM_INFO* source, tagQX_OUT_PTZ_ZOOM_INFO* target);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagQX_OUT_PTZ_ZOOM_INFO m_out = {};
};

class CReqPtzControlIntelliTrackMove : public CPtzResultReq {
public:
    CReqPtzControlIntelliTrackMove() : CPtzResultReq("PtzIntelli.trackMove") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_INTELLI_TRACKMOVE in);
    // Channel, flag, and the position and speed blocks each only whole.
    static void InterfaceParamConvert(const tagPTZ_CONTROL_INTELLI_TRACKMOVE* source,
                                      tagPTZ_CONTROL_INTELLI_TRACKMOVE* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_INTELLI_TRACKMOVE m_in = {};
};

class CReqPtzControlAuxiliary : public CPtzResultReq {
public:
    CReqPtzControlAuxiliary() : CPtzResultReq("ptz.auxControl") {}
    void SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_AUXILIARY in, unsigned int open);
    static void InterfaceParamConvert(const tagPTZ_CONTROL_AUXILIARY* source, tagPTZ_CONTROL_AUXILIARY* target);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagPTZ_CONTROL_AUXILIARY m_in = {};
    unsigned int m_bOpen = 0;
};

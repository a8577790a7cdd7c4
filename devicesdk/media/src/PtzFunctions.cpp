#include "media/PtzFunctions.h"

#include "Jsoncpp/DuzADEJson.h"
#include "PtzFieldCopy.h"
#include "PtzJson.h"
#include "CheckedJson.h"

bool CReqPtzControlZoomInfo_Get::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"]) || root["params"].isNull()) return false;
    const DuzADE::Json::Value& value = root["params"]["value"];
    m_out.nZoomValue = value.isConvertibleTo(::Json::intValue) ? CheckedJson::IntOr(value) : 0;
    return true;
}

void CReqPtzControlZoomInfo_Get::InterfaceParamConvert(const tagQX_OUT_PTZ_ZOOM_INFO* source,
                                                       tagQX_OUT_PTZ_ZOOM_INFO* target)
{
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &tagQX_OUT_PTZ_ZOOM_INFO::nZoomValue);
}

void CReqPtzControlIntelliTrackMove::SetRequestInfo(const tagReqPublicParam& param,
                                                    tagPTZ_CONTROL_INTELLI_TRACKMOVE in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqPtzControlIntelliTrackMove::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["channel"] = m_in.nChannel;
    params["flag"] = m_in.nFlag;
    params["position"].subscript(0) = m_in.stuPosition.nPositionX;
    params["position"].subscript(1) = m_in.stuPosition.nPositionY;
    params["position"].subscript(2) = m_in.stuPosition.nZoom;
    params["speed"].subscript(0) = m_in.stuSpeed.nSpeedX;
    params["speed"].subscript(1) = m_in.stuSpeed.nSpeedY;
    return true;
}

void CReqPtzControlIntelliTrackMove::InterfaceParamConvert(const tagPTZ_CONTROL_INTELLI_TRACKMOVE* source,
                                                           tagPTZ_CONTROL_INTELLI_TRACKMOVE* target)
{
    using T = tagPTZ_CONTROL_INTELLI_TRACKMOVE;
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::nChannel);
    ptzcopy::field(*source, *target, &T::nFlag);
    ptzcopy::field(*source, *target, &T::stuPosition);
    ptzcopy::field(*source, *target, &T::stuSpeed);
}

void CReqPtzControlAuxiliary::SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_AUXILIARY in,
                                             unsigned int open)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
    m_bOpen = open;
}

bool CReqPtzControlAuxiliary::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["open"] = m_bOpen != 0;
    ptzjson::writeText(params["function"], m_in.szFunction);
    return true;
}

void CReqPtzControlAuxiliary::InterfaceParamConvert(const tagPTZ_CONTROL_AUXILIARY* source,
                                                    tagPTZ_CONTROL_AUXILIARY* target)
{
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::text(*source, *target, &tagPTZ_CONTROL_AUXILIARY::szFunction);
}

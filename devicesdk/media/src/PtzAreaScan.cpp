#include "media/PtzAreaScan.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "PtzFieldCopy.h"
#include "PtzJson.h"

void CReqPtzControlAreaScan_Set::SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqPtzControlAreaScan_Set::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["channel"] = m_in.dwChannel;
    params["index"] = m_in.dwIndex;
    ptzjson::writeText(params["limitMode"], m_in.szLimitMode);
    params["zoom"] = m_in.dwZoom;
    return true;
}

void CReqPtzControlAreaScan_Set::InterfaceParamConvert(const tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT* source,
                                                       tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT* target)
{
    using T = tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT;
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::dwChannel);
    ptzcopy::field(*source, *target, &T::dwIndex);
    ptzcopy::text(*source, *target, &T::szLimitMode);
    ptzcopy::field(*source, *target, &T::dwZoom);
}

void CReqPtzControlAreaScan_Del::SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_DEL_AREA_SCAN in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqPtzControlAreaScan_Del::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_in.dwChannel;
    root["params"]["index"] = m_in.dwIndex;
    return true;
}

void CReqPtzControlAreaScan_Del::InterfaceParamConvert(const tagPTZ_CONTROL_DEL_AREA_SCAN* source,
                                                       tagPTZ_CONTROL_DEL_AREA_SCAN* target)
{
    using T = tagPTZ_CONTROL_DEL_AREA_SCAN;
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::dwChannel);
    ptzcopy::field(*source, *target, &T::dwIndex);
}

CReqPtzControlAreaScan_Get::CReqPtzControlAreaScan_Get() : IREQ("PtzFunc.getAreaScan")
{
    m_in.dwSize = sizeof m_in;
    m_out.dwSize = sizeof m_out;
}

void CReqPtzControlAreaScan_Get::SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_GET_AREA_SCAN_IN in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqPtzControlAreaScan_Get::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_in.dwChannel;
    root["params"]["size"] = m_in.dwAreaScanSize;
    return true;
}

bool CReqPtzControlAreaScan_Get::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    const DuzADE::Json::Value& params = root["params"];
    if (params.isNull() || !params["info"].isArray()) return false;
    const DuzADE::Json::Value& info = params["info"];
    m_out.dwNum = info.size() < kMaxAreaScans ? info.size() : kMaxAreaScans;
    for (unsigned int i = 0; i < m_out.dwNum; ++i)
        m_out.stuAreaScan[i].bValid = CheckedJson::BoolOr(info.subscript(static_cast<int>(i))["valid"]) ? 1 : 0;
    return true;
}

void CReqPtzControlAreaScan_Get::InterfaceParamConvert(const tagPTZ_CONTROL_GET_AREA_SCAN_IN* source,
                                                       tagPTZ_CONTROL_GET_AREA_SCAN_IN* target)
{
    using T = tagPTZ_CONTROL_GET_AREA_SCAN_IN;
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::dwChannel);
    ptzcopy::field(*source, *target, &T::dwAreaScanSize);
}

void CReqPtzControlAreaScan_Get::InterfaceParamConvert(const tagPTZ_CONTROL_GET_AREA_SCAN_OUT* source,
                                                       tagPTZ_CONTROL_GET_AREA_SCAN_OUT* target)
{
    using T = tagPTZ_CONTROL_GET_AREA_SCAN_OUT;
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::dwNum);
    ptzcopy::field(*source, *target, &T::stuAreaScan);
}

void CReqPtzControlAreaScan_Start::SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_START_AREA_SCAN in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqPtzControlAreaScan_Start::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["channel"] = m_in.dwChannel;
    params["index"] = m_in.dwIndex;
    params["speed"] = m_in.dwSpeed;
    // The devices spell the tilt angle's key so.
    params["titleAngle"] = m_in.dwTiltAngle;
    return true;
}

void CReqPtzControlAreaScan_Start::InterfaceParamConvert(const tagPTZ_CONTROL_START_AREA_SCAN* source,
                                                         tagPTZ_CONTROL_START_AREA_SCAN* target)
{
    using T = tagPTZ_CONTROL_START_AREA_SCAN;
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::dwChannel);
    ptzcopy::field(*source, *target, &T::dwIndex);
    ptzcopy::field(*source, *target, &T::dwSpeed);
    ptzcopy::field(*source, *target, &T::dwTiltAngle);
}

void CReqPtzControlAreaScan_Stop::SetRequestInfo(const tagReqPublicParam& param, tagPTZ_CONTROL_STOP_AREA_SCAN in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqPtzControlAreaScan_Stop::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_in.dwChannel;
    root["params"]["index"] = m_in.dwIndex;
    return true;
}

void CReqPtzControlAreaScan_Stop::InterfaceParamConvert(const tagPTZ_CONTROL_STOP_AREA_SCAN* source,
                                                        tagPTZ_CONTROL_STOP_AREA_SCAN* target)
{
    using T = tagPTZ_CONTROL_STOP_AREA_SCAN;
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::dwChannel);
    ptzcopy::field(*source, *target, &T::dwIndex);
}

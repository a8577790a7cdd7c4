#include "media/PtzViewRange.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "PtzFieldCopy.h"
#include "PtzJson.h"
#include "media/PtzStatus.h"
#include "qxdvr/ParseErrorCode.h"
#include "CheckedJson.h"

namespace {


// The device's fraction of a half turn, negative halves above 1800.
int azimuthOf(const DuzADE::Json::Value& value)
{
    if (!value.isNumeric()) return 0;
    const double v = CheckedJson::DoubleOr(value);
    if (v >= 0 && v <= 1) return static_cast<int>(v * 1800);
    if (v >= -1 && v < 0) return static_cast<int>(v * 1800 + 3600);
    return 0;
}

int inclinationOf(const DuzADE::Json::Value& value)
{
    const double v = CheckedJson::DoubleOr(value);
    return v >= -1 && v <= 1 ? static_cast<int>(v * 900) : 0;
}

// The low 32 bits of an address, as the device keeps a subscriber's id.
int procOf(const void* callback)
{
    return static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(callback)));
}

int procOf(fPTZStatusProcCallBack callback)
{
    return procOf(reinterpret_cast<const void*>(callback));
}

// The attach inputs: channel, callback and user value, as far as both sizes reach.
template <class T, class Callback>
void convertAttachInput(const T* source, T* target, Callback T::*callback)
{
    if (ptzcopy::skipped(source, target)) return;
    ptzcopy::field(*source, *target, &T::nChannel);
    ptzcopy::field(*source, *target, callback);
    ptzcopy::field(*source, *target, &T::dwUser);
}

} // namespace

void ReadPtzViewRange(const DuzADE::Json::Value& status, tagQX_OUT_PTZ_VIEW_RANGE_STATUS& record)
{
    record.dwSize = sizeof record;
    if (!status["Distance"].isNull()) record.dbDistance = CheckedJson::DoubleOr(status["Distance"]);
    if (!status["AngelH"].isNull()) record.nAngelH = ptzjson::truncated(CheckedJson::DoubleOr(status["AngelH"]) * 10);
    if (!status["AzimuthH"].isNull()) record.nAzimuthH = azimuthOf(status["AzimuthH"]);
    if (!status["InclinationH"].isNull()) record.nInclinationH = inclinationOf(status["InclinationH"]);
}

void CPtzAttachReq::setAttach(const tagReqPublicParam& param, long loginHandle, long attachHandle)
{
    CPtzPduReq::SetRequestInfo(static_cast<unsigned int>(param.nSessionId), static_cast<unsigned int>(param.nRequestId),
                               param.nObjectId);
    m_lLoginID = loginHandle;
    m_lAttachHandle = attachHandle;
}

int CPtzAttachReq::Deserialize(const char* text, int len)
{
    m_nLastError = 0;
    DuzADE::Json::Value root;
    if (!ptzjson::readReply(text, len, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) {
        m_nRespondType = CheckedJson::BoolOr(result) ? 1 : 0;
        return m_nLastError = m_nRespondType == 1 ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const DuzADE::Json::Value& method = root["method"];
    if (CheckedJson::TextOr(method) != m_notify)
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return m_nLastError = OnNotify(text, len, root);
}

void CReqPtzStatusProcAttach::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PTZ_STATUS_PROC& in,
                                             long loginHandle, long attachHandle)
{
    setAttach(param, loginHandle, attachHandle);
    m_in = in;
}

void CReqPtzStatusProcAttach::WriteParams(DuzADE::Json::Value& params) const
{
    params["proc"] = procOf(m_in.cbPTZStatusProc);
}

int CReqPtzStatusProcAttach::OnNotify(const char* text, int len, const DuzADE::Json::Value&)
{
    CReqPtzStatus status;
    if (status.Deserialize(text, len) != 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    QX_PTZ_LOCATION_INFO record{};
    status.GetStatusResult(&record);
    deliver(m_in.cbPTZStatusProc, record, m_in.dwUser);
    return 0;
}

void CReqPtzStatusProcAttach::InterfaceParamConvert(const tagNET_IN_PTZ_STATUS_PROC* source,
                                                    tagNET_IN_PTZ_STATUS_PROC* target)
{
    convertAttachInput(source, target, &tagNET_IN_PTZ_STATUS_PROC::cbPTZStatusProc);
}

void CReqPtzViewRangeAttach::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_VIEW_RANGE_STATE& in,
                                            long loginHandle, long attachHandle)
{
    setAttach(param, loginHandle, attachHandle);
    m_in = in;
}

void CReqPtzViewRangeAttach::WriteParams(DuzADE::Json::Value& params) const
{
    params["proc"] = static_cast<int>(m_nSession ^ m_nId);
}

int CReqPtzViewRangeAttach::OnNotify(const char*, int, const DuzADE::Json::Value& root)
{
    // A push without a status still reaches the callback, with a zero record.
    tagQX_OUT_PTZ_VIEW_RANGE_STATUS record{};
    record.dwSize = sizeof record;
    const DuzADE::Json::Value& params = root["params"];
    if (params.isObject() && !params["status"].isNull()) ReadPtzViewRange(params["status"], record);
    deliver(m_in.cbViewRange, record, m_in.dwUser);
    return 0;
}

void CReqPtzViewRangeAttach::InterfaceParamConvert(const tagNET_IN_VIEW_RANGE_STATE* source,
                                                   tagNET_IN_VIEW_RANGE_STATE* target)
{
    convertAttachInput(source, target, &tagNET_IN_VIEW_RANGE_STATE::cbViewRange);
}

int CPtzTypedReplyReq::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!ptzjson::readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isNull()) m_nRespondType = CheckedJson::BoolOr(result) ? 1 : 0;
    const DuzADE::Json::Value& params = root["params"];
    if (params.isObject() && !params["status"].isNull()) ReadStatus(params["status"]);
    return m_nRespondType == 1 ? 0 : static_cast<int>(ParseErrorCode(root));
}

void CReqPtzStatusProcDetach::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                             fPTZStatusProcCallBack callback)
{
    CPtzPduReq::SetRequestInfo(session, id, object);
    m_callback = callback;
}

void CReqPtzStatusProcDetach::WriteParams(DuzADE::Json::Value& params) const
{
    params["proc"] = procOf(m_callback);
}

void CReqPtzViewRangeDetach::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                            fViewRangeStateCallBack)
{
    CPtzPduReq::SetRequestInfo(session, id, object);
}

void CReqPtzViewRangeDetach::WriteParams(DuzADE::Json::Value& params) const
{
    params["proc"] = static_cast<int>(m_nSession ^ m_nId);
}

void CReqGetPtzViewRangeState::ReadStatus(const DuzADE::Json::Value& status)
{
    m_status = tagQX_OUT_PTZ_VIEW_RANGE_STATUS{};
    ReadPtzViewRange(status, m_status);
}

void CReqGetPtzViewRangeState::GetPtzViewRangeInfo(tagQX_OUT_PTZ_VIEW_RANGE_STATUS* target) const
{
    using T = tagQX_OUT_PTZ_VIEW_RANGE_STATUS;
    if (!target || m_status.dwSize == 0 || target->dwSize == 0) return;
    ptzcopy::field(m_status, *target, &T::dbDistance);
    ptzcopy::field(m_status, *target, &T::nAngelH);
    ptzcopy::field(m_status, *target, &T::nAzimuthH);
    ptzcopy::field(m_status, *target, &T::nInclinationH);
}

void CReqPtzSetViewRange::SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_VIEW_RANGE_INFO* in)
{
    CPtzPduReq::SetRequestInfo(static_cast<unsigned int>(param.nSessionId), static_cast<unsigned int>(param.nRequestId),
                               param.nObjectId);
    if (in) m_nAzimuthH = in->nAzimuthH;
}

void CReqPtzSetViewRange::WriteParams(DuzADE::Json::Value& params) const
{
    DuzADE::Json::Value& azimuth = params["viewRange"]["AzimuthH"];
    const int a = m_nAzimuthH;
    // Out of range the device gets the integer 0, not a real.
    if (a >= 0 && a <= 1800)
        azimuth = static_cast<double>(a) / 1800;
    else if (a >= 1801 && a <= 3600)
        azimuth = static_cast<double>(a - 3600) / 1800;
    else
        azimuth = 0;
}

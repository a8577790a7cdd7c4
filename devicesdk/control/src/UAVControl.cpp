// A relayed drone's command, parameters and waypoints: each exchange is one
// request on object 0 whose binary parts carry the MAVLink frames (the
// requests build and read them), with "length" naming what was sent.
#include "Platform/SdkLog.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "mavlink/ReqUAVCommand.h"
#include "mavlink/ReqUAVMission.h"
#include "mavlink/ReqUAVParam.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

int exchange(CManager& manager, long login, IREQ& request, unsigned char* frames, int length, int waitMs,
             tagNET_JSON_PRC_BIN_OUT* received = nullptr)
{
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitMs, length > 0 ? frames : nullptr,
                               length > 0 ? static_cast<unsigned int>(length) : 0, received, 0);
}

// The caller's record at the SDK's size: the members its size holds whole
// are copied, the rest stay zero (a size ending inside a list's pointer
// never hands over part of it).
template <class T, class... M>
T versioned(const T& caller, M T::*... fields)
{
    T copy = CurrentVersion<T>();
    PackedCopy(&caller, &copy, fields...);
    return copy;
}

using GetIn = tagNET_IN_GET_UAVPARAM;
using GetOut = tagNET_OUT_GET_UAVPARAM;
using SetIn = tagNET_IN_SET_UAVPARAM;
using ReadOut = tagNET_OUT_READ_UAVMISSION;
using WriteIn = tagNET_IN_WRITE_UAVMISSION;

} // namespace

int CDevControl::SendCommandToUAV(long lLoginID, tagENUM_UAVCMD_TYPE emCmdType, const void* pParam, int nWaitTime)
{
    if (!pParam) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pParam %p is NULL", pParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqUAVCommand request(emCmdType);
    // A command no frame is known for goes out with "length" 0 and nothing attached.
    request.SetRequest(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), pParam);
    return exchange(*m_pManager, lLoginID, request, request.GetBinCommand(), request.GetBinLength(), nWaitTime);
}

int CDevControl::GetUAVParam(long lLoginID, const tagNET_IN_GET_UAVPARAM* pstuInParam,
                             tagNET_OUT_GET_UAVPARAM* pstuOutParam, int nWaitTime)
{
    if (!pstuInParam || !pstuOutParam) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "pstuInParam %p or pstuOutParam %p is NULL", pstuInParam, pstuOutParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // The lists are read from the copies: one past the caller's size is absent.
    const GetIn in = versioned(*pstuInParam, &GetIn::nTargetSystem, &GetIn::nTargetComponent,
                               &GetIn::pemParamTypeList, &GetIn::nParamCount);
    GetOut out = versioned(*pstuOutParam, &GetOut::pstValueList, &GetOut::nValueCount);
    if (!in.pemParamTypeList || !out.pstValueList) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "pstuInParam->pemParamTypeList %p or pstuOutParam->pstValueList %p is NULL",
                static_cast<void*>(in.pemParamTypeList), static_cast<void*>(out.pstValueList));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqGetUAVParam request;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), in);
    tagNET_JSON_PRC_BIN_OUT values{request.RespondBufAddr(), static_cast<unsigned int>(request.RespondBufLen()), 0, 0};
    const int result = exchange(*m_pManager, lLoginID, request, request.RequestBufAddr(), request.RequestBufLen(),
                                nWaitTime, request.RespondBufAddr() ? &values : nullptr);
    if (result < 0) return result;
    request.SetRespondRetLen(static_cast<int>(values.nBinLen));
    request.GetResponseInfo(out);
    _ParamConvert(out, *pstuOutParam);
    return result;
}

int CDevControl::SetUAVParam(long lLoginID, const tagNET_IN_SET_UAVPARAM* pstuInParam, const void* pstuOutParam,
                             int nWaitTime)
{
    if (!pstuInParam || !pstuOutParam) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "pstuInParam %p or pstuOutParam %p is NULL", pstuInParam, pstuOutParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqSetUAVParam request;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind),
                           versioned(*pstuInParam, &SetIn::nTargetSystem, &SetIn::nTargetComponent,
                                     &SetIn::pstValueList, &SetIn::nValueCount));
    return exchange(*m_pManager, lLoginID, request, request.RequestBufAddr(), request.RequestBufLen(), nWaitTime);
}

int CDevControl::ReadUAVMissions(long lLoginID, const void* pstuInParam, tagNET_OUT_READ_UAVMISSION* pstuOutParam,
                                 int nWaitTime)
{
    if (!pstuInParam || !pstuOutParam) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "the in Parameter is null, pstuInParam = %p, pstuOutParam = %p", pstuInParam,
                static_cast<void*>(pstuOutParam));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // The output is filled: one without a size to fill is refused.
    if (pstuOutParam->dwSize < sizeof pstuOutParam->dwSize) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pstuOutParam->dwSize %u",
                pstuOutParam->dwSize);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    ReadOut out = versioned(*pstuOutParam, &ReadOut::nMaxItem, &ReadOut::pstuItems);
    CReqReadUAVMission request;
    request.SetRequest(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), out);
    tagNET_JSON_PRC_BIN_OUT items{request.GetBufferAddr(), static_cast<unsigned int>(request.GetBufferLength()), 0, 0};
    const int result = exchange(*m_pManager, lLoginID, request, nullptr, 0, nWaitTime,
                                request.GetBufferAddr() ? &items : nullptr);
    if (result < 0) return result;
    request.SetRespondRetLen(static_cast<int>(items.nBinLen));
    request.GetMissionInfo(out);
    _ParamConvert(out, *pstuOutParam);
    return result;
}

int CDevControl::WriteUAVMissions(long lLoginID, const tagNET_IN_WRITE_UAVMISSION* pstuInParam,
                                  const void* pstuOutParam, int nWaitTime)
{
    if (!pstuInParam || !pstuOutParam) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "the in Parameter is null, pstuIn = %p, pstuOut = %p", static_cast<const void*>(pstuInParam),
                pstuOutParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqWriteUAVMission request;
    request.SetRequest(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind),
                       versioned(*pstuInParam, &WriteIn::nItemCount, &WriteIn::pstuItems));
    return exchange(*m_pManager, lLoginID, request, request.GetBufferAddr(), request.GetBufferLength(), nWaitTime);
}

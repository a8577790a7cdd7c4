// Single-shot state queries: the connection states of an alarm module and of
// an alarm box's video inputs, and a radiometry camera's thermal Y image,
// whose pixels arrive as the reply's binary part.
#include <cstring>

#include "ConfigExErrors.h"
#include "Platform/SdkLog.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "rpc/ConnectionStatusRequests.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

using namespace cfgexerr;

template <class Request, class In, class Out>
int connectionStatus(CManager& manager, long login, const In* in, Out* out, int wait)
{
    In input{};
    input.dwSize = sizeof input;
    Out working{};
    working.dwSize = sizeof working;
    _ParamConvert(*in, input);
    Request request(working);
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    const int result = manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, wait, nullptr, 0, nullptr, 0);
    if (result >= 0) _ParamConvert(working, *out);
    return result;
}

} // namespace

int CDevConfigEx::GetConnetionStatus(long lLoginID, const tagNET_IN_GETCONNECTION_STATUS* pInParam,
                                     tagNET_OUT_GETCONNECTION_STATUS* pOutParam, int nWaitTime)
{
    if (!lLoginID || !pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0) return kBadArgument;
    return connectionStatus<ReqGetAlarmModuleStatus>(*m_pManager, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CDevConfigEx::GetAlarmBoxVideoConnetionStatus(long lLoginID,
                                                  const tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS* pInParam,
                                                  tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS* pOutParam,
                                                  int nWaitTime)
{
    if (!lLoginID || !pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0) {
        SDK_LOG(0, kLogBadParam, "Invalid param. lLoginID=%ld, pstuInParam=%p,pstuOutParam=%p", lLoginID,
                static_cast<const void*>(pInParam), static_cast<void*>(pOutParam));
        return kBadArgument;
    }
    return connectionStatus<ReqGetAlarmBoxVideoConnectionStatus>(*m_pManager, lLoginID, pInParam, pOutParam,
                                                                  nWaitTime);
}

int CDevConfigEx::GetRadiometryYImage(long lLoginID, const tagNET_IN_RADIOMETRY_Y_IMAGE* pInParam,
                                      tagNET_OUT_RADIOMETRY_Y_IMAGE* pOutParam, int nWaitTime)
{
    if (!lLoginID || !pInParam || !pOutParam) {
        SDK_LOG(0, kLogBadParam, "Invalid param. lLoginID=%ld, pInParam=%p,pOutParam=%p", lLoginID,
                static_cast<const void*>(pInParam), static_cast<void*>(pOutParam));
        return kBadArgument;
    }
    // The size members first: the buffer fields lie beyond them.
    if (pInParam->dwSize == 0 || pOutParam->dwSize == 0 || pOutParam->dwSize < sizeof *pOutParam ||
        !pOutParam->pbDataBuf || pOutParam->nBufLen <= 0) {
        SDK_LOG(0, kLogBadParam,
                "Invalid param. pInParam->dwSize=%u,pOutParam->dwSize=%u, pOutParam->pbDataBuf=%p, "
                "pOutParam->nBufLen=%d",
                pInParam->dwSize, pOutParam->dwSize,
                pOutParam->dwSize >= sizeof *pOutParam ? static_cast<void*>(pOutParam->pbDataBuf) : nullptr,
                pOutParam->dwSize >= sizeof *pOutParam ? pOutParam->nBufLen : 0);
        return kBadArgument;
    }
    tagNET_IN_RADIOMETRY_Y_IMAGE in{sizeof in, 0};
    tagNET_OUT_RADIOMETRY_Y_IMAGE out{};
    out.dwSize = sizeof out;
    _ParamConvert(*pInParam, in);
    _ParamConvert(*pOutParam, out);
    ReqGetRadiometryYImage request(out);
    request.SetChannel(in.nChannel);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    tagNET_JSON_PRC_BIN_OUT binary{out.pbDataBuf, static_cast<unsigned int>(out.nBufLen), 0, 0};
    const int result =
        m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), &request, nWaitTime, nullptr, 0, &binary, 0);
    if (result < 0) return result;
    // An image larger than the caller's buffer was not copied at all.
    if (binary.nBinLen > static_cast<unsigned int>(out.nBufLen)) return kBufferTooSmall;
    out.nDataLen = static_cast<int>(binary.nBinLen);
    _ParamConvert(out, *pOutParam);
    return result;
}

int CDevConfigEx::GetDevConfig_ITCVNX620Cfg(long, int, void*, int)
{
    return kNotSupported;
}

int CDevConfigEx::GetDevConfig_AllITCVNX620Cfg(long, void*, int)
{
    return kNotSupported;
}

int CDevConfigEx::SetDevNewConfig_ITCVNX620Cfg(long, int, void*, int)
{
    return kNotSupported;
}

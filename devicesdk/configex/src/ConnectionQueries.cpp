// Single-shot state queries: the connection states of an alarm module and of
// an alarm box's video inputs, and a radiometry camera's thermal Y image,
// whose pixels arrive as the reply's binary part.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "LegacyGetters.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "devicesdk/DeviceSdk.h"
#include "manager/Manager.h"
#include "rpc/ConnectionStatusRequests.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

using namespace cfgexlog;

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
    if (!lLoginID || !pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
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
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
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
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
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
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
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
    if (binary.nBinLen > static_cast<unsigned int>(out.nBufLen)) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    out.nDataLen = static_cast<int>(binary.nBinLen);
    _ParamConvert(out, *pOutParam);
    return result;
}

int CDevConfigEx::GetDevConfig_ITCVNX620Cfg(long, int, void*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int CDevConfigEx::GetDevConfig_AllITCVNX620Cfg(long, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

int CDevConfigEx::SetDevNewConfig_ITCVNX620Cfg(long, int, void*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int CDevConfigEx::QueryEtherNetInfo(long lLoginID, tagNET_QXDEV_ETHERNET_INFO* pStuEtherNetInfo, int nWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, kLogHandle, "Error device handle=%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!pStuEtherNetInfo) {
        SDK_LOG(0, kLogBadParam, "Invalid Point. pStuEtherNetInfo=%p", static_cast<void*>(pStuEtherNetInfo));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CDevConfig* legacy = legacyget::LegacyModule(m_pManager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::unique_ptr<NET_CFG_EX> working(new (std::nothrow) NET_CFG_EX{});
    if (!working) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    working->dwSize = sizeof *working;
    const int result = legacy->QueryEtherNetInfo(device, working.get(), 10, nWaitTime);
    if (result < 0) {
        SDK_LOG(0, kLogQueryFailed, "Query ethernet information error. nRet=%d", result);
        return result;
    }
    // The legacy record is read through the view that names its interface fields.
    static_assert(sizeof(QX_NET_CFG_VIEW) == sizeof(NET_CFG_EX), "one record, two views");
    const auto& view = reinterpret_cast<const QX_NET_CFG_VIEW&>(*working);
    const int count = std::max(0, std::min(static_cast<int>(view.dwEthernetNum), 10));
    pStuEtherNetInfo->nEtherNetNum = count;
    for (int i = 0; i < count; ++i) {
        const QX_NET_ETHERNET& from = view.stEtherNet[i];
        QXDEV_ETHERNET_ITEM& to = pStuEtherNetInfo->stuEtherNet[i];
        memcpy(to.szIP, from.sDevIPAddr, sizeof to.szIP);
        memcpy(to.szSubnetMask, from.sDevIPMask, sizeof to.szSubnetMask);
        memcpy(to.szGateway, from.sGatewayIP, sizeof to.szGateway);
        to.byNetMode = from.bySpeedDuplex;
        to.byMode1 = from.byKind;
        to.byFlags = from.bValid;
        to.byDefault = from.bDefaultEth;
        memcpy(to.szMAC, from.byMACAddr, sizeof to.szMAC);
        to.byBondMode = from.bMode;
        memset(to.szName, 0, sizeof to.szName);
        memcpy(to.szName, from.szEthernetName, strnlen(from.szEthernetName, sizeof to.szName - 1));
    }
    return result;
}

// How much of the device's network capacity is in use, asked of a "netApp"
// object made for the call and released after it.
#include "NewConfigLog.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/NetStat.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

int CDevNewConfig::RpcNetApp(long lLoginID, tagEM_RPC_NETAPP_TYPE emType, const void* pstuIn, void* pstuOut,
                             int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (emType != EM_RPC_NETAPP_TYPE_GET_NETRESOURCE_STAT) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return NetAppGetNetResourceStat(lLoginID, static_cast<const tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT*>(pstuIn),
                                    static_cast<tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT*>(pstuOut), nWaitTime);
}

int CDevNewConfig::NetAppGetNetResourceStat(long lLoginID, const tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT* pstuIn,
                                            tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT* pstuOut, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pstuIn || !pstuOut || pstuIn->dwSize == 0 || pstuOut->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqNetAppGetNetResourceStat request;
    if (!m_pManager->IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    // The holder is declared after its requests, so it is gone (and has
    // sent the destroy request) before they are.
    IREQ instance("netApp.factory.instance");
    IREQ destroy("netApp.destroy");
    CRpcObject object(lLoginID, m_pManager, &instance, &destroy, nWaitTime);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT local{};
    local.dwSize = sizeof local;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, object.GetObjectId(), kJsonRpcChannelKind), &local);
    const int result =
        m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), &request, nWaitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) CReqNetAppGetNetResourceStat::InterfaceParamConvert(&local, pstuOut);
    return result;
}

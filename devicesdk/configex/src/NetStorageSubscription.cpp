// The network-storage write information: the subscription to what a storage
// pushes while it is written, and the plain query. Both work on a
// "NetStorage" object made for the named storage; the storage family's
// requests come through the hooks it registers.
#include <memory>
#include <new>

#include "ConfigExLogCodes.h"
#include "SubscriptionSteps.h"
#include "configex/DevConfigEx.h"
#include "configex/NetStorageHooks.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/RpcObject.h"
#include "rpc/SessionProcRequest.h"

using namespace cfgexlog;
using namespace subscription;

namespace {

// Sends "NetStorage.destroy" for `object` when the device lists it, not
// waiting for the answer.
void destroyStorageObject(CManager* manager, long login, unsigned int object)
{
    CReqRes<reqres_default<false>, reqres_default<false>> destroy("NetStorage.destroy");
    CRpcObject holder(login, manager, nullptr, &destroy, 0, true);
    holder.SetObjectId(object);
}

// The object of the named storage: 0 with `object` set, or an SDK error
// code (CLIENT_ERR_NO_REMOTE_OBJECT when the device made none).
int storageObject(CManager& manager, long login, const char* name, unsigned int& object, int waitTime)
{
    const int made = NetStorageRequestsInUse().Instance(manager, login, name, object, waitTime);
    if (made < 0) return made;
    return object == 0 ? static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT) : 0;
}

} // namespace

CNetStorageAttachWriteInfo::~CNetStorageAttachWriteInfo()
{
    CloseSubscriptionChannel(*this);
}

bool CNetStorageAttachWriteInfo::OnAttachRespond(const char* data, int len)
{
    return accepted(data, len);
}

bool CNetStorageAttachWriteInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data) return false;
    std::unique_ptr<tagNET_STORAGE_WRITE_INFO> notice(new (std::nothrow) tagNET_STORAGE_WRITE_INFO{});
    if (!notice || !NetStorageRequestsInUse().ParseWriteInfoNotice(data, len, *notice)) return false;
    m_cbNotify(handleOf(this), notice.get(), static_cast<int>(notice->dwSize), static_cast<long>(m_dwUser));
    return true;
}

long CDevConfigEx::NetStorageAttachWriteInfo(long lLoginID, const tagNET_IN_STORAGE_ATTACH_WRITE_INFO* pInParam,
                                             tagNET_OUT_STORAGE_ATTACH_WRITE_INFO*, int nWaitTime)
{
    if (!pInParam || pInParam->dwSize == 0) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_STORAGE_ATTACH_WRITE_INFO in{sizeof in, nullptr, nullptr, 0};
    InterfaceParamConvert(pInParam, &in);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!in.szName || !in.szName[0] || !in.cbNotify || !device)
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!m_pManager->IsMethodSupported(lLoginID, "NetStorage.attachWriteInfo", nWaitTime, nullptr))
        return failWith(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    unsigned int object = 0;
    const int made = storageObject(*m_pManager, lLoginID, in.szName, object, nWaitTime);
    if (made < 0) return failWith(made);
    ReqSessionProc request("NetStorage.attachWriteInfo");
    request.SetRequestInfo(GetReqPublicParam(lLoginID, object, kJsonRpcChannelKind));
    std::unique_ptr<CNetStorageAttachWriteInfo> record(new (std::nothrow) CNetStorageAttachWriteInfo(device, object));
    if (record) {
        record->m_cbNotify = in.cbNotify;
        record->m_dwUser = in.dwUser;
    }
    const long handle = attach(*m_pManager, m_netStorageWriteInfo, request, std::move(record), nWaitTime);
    // The object lives on only with its subscription.
    if (!handle) destroyStorageObject(m_pManager, lLoginID, object);
    return handle;
}

int CDevConfigEx::NetStorageDetachWriteInfo(long lAttachHandle)
{
    return detach(m_netStorageWriteInfo, lAttachHandle,
                  [this](CNetStorageAttachWriteInfo* record) { DoNetStorageDetachWriteInfo(record); });
}

// The subscription's own detach, then the storage object it was made on;
// neither waits for the answer.
int CDevConfigEx::DoNetStorageDetachWriteInfo(CNetStorageAttachWriteInfo* info)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    ReqSessionProc detach("NetStorage.detachWriteInfo");
    sendNoWait(m_pManager, info->GetDevice(), info->GetObjectId(), detach);
    destroyStorageObject(m_pManager, reinterpret_cast<long>(info->GetDevice()), info->GetObjectId());
    return 0;
}

int CDevConfigEx::NetStorageGetWriteInfo(long lLoginID, const tagNET_IN_STORAGE_GET_WRITE_INFO* pInParam,
                                         tagNET_OUT_STORAGE_GET_WRITE_INFO* pOutParam, int nWaitTime)
{
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0 || !lLoginID)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_STORAGE_GET_WRITE_INFO in{sizeof in, nullptr};
    InterfaceParamConvert(pInParam, &in);
    if (!in.szName || !in.szName[0]) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!m_pManager->IsMethodSupported(lLoginID, "NetStorage.getWriteInfo", nWaitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    const int made = storageObject(*m_pManager, lLoginID, in.szName, object, nWaitTime);
    if (made < 0) return made;
    std::unique_ptr<tagNET_OUT_STORAGE_GET_WRITE_INFO> out(new (std::nothrow) tagNET_OUT_STORAGE_GET_WRITE_INFO{});
    int result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (out) {
        out->dwSize = sizeof *out;
        result = NetStorageRequestsInUse().GetWriteInfo(*m_pManager, lLoginID, object, *out, nWaitTime);
        if (result >= 0) InterfaceParamConvert(out.get(), pOutParam);
    }
    destroyStorageObject(m_pManager, lLoginID, object);
    return result;
}

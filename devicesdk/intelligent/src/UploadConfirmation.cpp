// Telling a device whether the client stored a snapshot it uploaded, inside
// a snapManager object made for the call and destroyed after it.
#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "status/SnapshotRequests.h"

int CIntelligentDevice::SnapManagerConfirmUpload(long login, const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* in,
                                                 tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* out, int waitTime)
{
    if (!login || !in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!m_pManager->IsMethodSupported(login, "snapManager.confirmUpload", waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(in, &local);
    CReqSnapManagerInstance instance;
    CReqSnapManagerDestroy destroy;
    CRpcObject object(login, m_pManager, &instance, &destroy, waitTime);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqSnapManagerConfirmUpload confirm;
    confirm.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind), &local);
    const int result =
        m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &confirm, waitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) {
        tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD empty{};
        empty.dwSize = sizeof empty;
        InterfaceParamConvert(&empty, out);
    }
    return result;
}

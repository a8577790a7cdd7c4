// The master-slave group subscription of the control module: attach, its
// holder, the detach, and the release of the list at shut-down and when a
// device goes away.
#include "MasterSlaveGroup.h"

#include <algorithm>
#include <new>

#include "Platform/SdkLog.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

bool CMasterSlaveGroupAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify) return false;
    CReqMasterSlaveGroupNotityObject notify;
    if (notify.Deserialize(data, len) < 0) return false;
    m_cbNotify(reinterpret_cast<long>(this), &notify.Record(), sizeof(tagNET_MSGROUP_NOTIFY_INFO), m_dwUser);
    return true;
}

long CDevControl::AttachMasterSlaveGroup(long lLoginID, const tagNET_IN_MSGROUP_ATTACH_INFO* pInParam,
                                         tagNET_OUT_MSGROUP_ATTACH_INFO*, int nWaitTime)
{
    auto fail = [this](int code) {
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return 0L;
    };
    // The callback is read from the converted copy: a caller's older,
    // shorter record may not reach it.
    tagNET_IN_MSGROUP_ATTACH_INFO in{};
    in.dwSize = sizeof in;
    if (pInParam && !_ParamConvert(*pInParam, in)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "AttachMasterSlaveGroup pInParam dwSize member maybe wrong, value is [%d]",
                static_cast<int>(pInParam->dwSize));
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    if (!pInParam || !in.cbNotify) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "AttachMasterSlaveGroup pInParam or pInParam->cbNotify is NULL");
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    const int waitMs = defaultWait(lLoginID, nWaitTime);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto* info = new (std::nothrow) CMasterSlaveGroupAttachInfo(device, static_cast<unsigned int>(waitMs));
    if (!info) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY),
                "AttachMasterSlaveGroup new CMasterSlaveGroupAttachInfo fail");
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    info->SetCallback(in.cbNotify, in.dwUser);
    CReqMasterSlaveGroupAttach request;
    request.SetGroupID(in.nGroupID);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    int result = m_pManager->JsonRpcCallAsyn(info, &request);
    if (result >= 0) {
        if (WaitForSingleObjectEx(info->GetEvent(), info->GetWaitTime()) != 0) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_TIMEOUT),
                    "AttachMasterSlaveGroup JsonRpcCallAsyn wait response timeout");
            result = static_cast<int>(CLIENT_ERR_TIMEOUT);
        } else {
            result = info->GetAttachResult();
        }
    }
    if (result < 0) {
        // Its channel closes first: a late reply finds no holder.
        CAsynCallInfo::Release(info);
        return fail(result);
    }
    m_lstMasterSlaveGroup.lock.Write();
    m_lstMasterSlaveGroup.items.push_back(info);
    m_lstMasterSlaveGroup.lock.UnWrite();
    return reinterpret_cast<long>(info);
}

int CDevControl::DoDetachMasterSlaveGroup(CMasterSlaveGroupAttachInfo* info)
{
    if (!info) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "DoDetachMasterSlaveGroup pInfo is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CReqMasterSlaveGroupDetach request;
    request.SetSID(info->GetSID());
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(info->GetDevice()), 0, kJsonRpcChannelKind));
    // Not awaited: the list's lock is held, and a silent device must not
    // stop the release.
    m_pManager->JsonRpcCall(info->GetDevice(), &request, -1, nullptr, 0, nullptr, 0);
    return 0;
}

int CDevControl::DetachMasterSlaveGroup(long lAttachHandle)
{
    auto& list = m_lstMasterSlaveGroup;
    list.lock.Write();
    auto found = std::find(list.items.begin(), list.items.end(),
                           reinterpret_cast<CMasterSlaveGroupAttachInfo*>(lAttachHandle));
    if (!lAttachHandle || found == list.items.end()) {
        list.lock.UnWrite();
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CMasterSlaveGroupAttachInfo* info = *found;
    const int result = DoDetachMasterSlaveGroup(info);
    list.items.erase(found);
    CAsynCallInfo::Release(info);
    list.lock.UnWrite();
    return result;
}

void CDevControl::detachMasterSlaveGroups(afk_device_s* device)
{
    auto& list = m_lstMasterSlaveGroup;
    list.lock.Write();
    for (auto it = list.items.begin(); it != list.items.end();) {
        if (device && (*it)->GetDevice() != device) {
            ++it;
            continue;
        }
        DoDetachMasterSlaveGroup(*it);
        CAsynCallInfo::Release(*it);
        it = list.items.erase(it);
    }
    list.lock.UnWrite();
}

size_t CDevControl::MasterSlaveGroupCount()
{
    m_lstMasterSlaveGroup.lock.Write();
    const size_t count = m_lstMasterSlaveGroup.items.size();
    m_lstMasterSlaveGroup.lock.UnWrite();
    return count;
}

#include "RemoteCameraHolder.h"

bool CRemoteCameraStateAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify) return false;
    CReqRemoteCameraStateNotityObject notify;
    if (notify.Deserialize(data, len) < 0 || !notify.GetInfo()) return false;
    m_cbNotify(reinterpret_cast<long>(this), const_cast<tagNET_REMOTECAMERA_NOTIFY_INFO*>(notify.GetInfo()),
               sizeof(tagNET_REMOTECAMERA_NOTIFY_INFO), m_dwUser);
    return true;
}

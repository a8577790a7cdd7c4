#include "storage/BurnAttachStateInfo.h"

#include <cstring>

#include "storage/BurnSessionRequests.h"

CBurnAttachStateInfo::CBurnAttachStateInfo(afk_device_s* device, unsigned int objectId,
                                           const tagNET_IN_ATTACH_STATE& in)
    : CAsynCallInfo(device, objectId), m_cbState(in.cbAttachState), m_dwUser(in.dwUser),
      m_cbSessionState(in.cbBurnSessionState), m_dwSessionUser(in.dwSessionUser)
{
}

bool CBurnAttachStateInfo::OnAttachRespond(const char* text, int length)
{
    CReqBurnSessionAttach reply;
    return reply.Deserialize(text, length) == 0;
}

bool CBurnAttachStateInfo::OnNotifyRespond(const char* text, int length)
{
    if (!m_cbState && !m_cbSessionState) return false;
    CReqBurnSessionNotityState notice;
    if (notice.Deserialize(text, length) != 0) return false;
    const long login = reinterpret_cast<long>(GetDevice());
    const long handle = reinterpret_cast<long>(this);
    if (m_cbState) {
        tagNET_CB_BURNSTATE plain;
        memset(&plain, 0, sizeof plain);
        plain.dwSize = sizeof plain;
        m_cbState(login, handle, &plain, sizeof plain, m_dwUser);
    }
    if (m_cbSessionState) {
        tagNET_OUT_BURN_GET_STATE state = notice.GetState();
        m_cbSessionState(login, handle, &state, static_cast<int>(state.dwSize), m_dwSessionUser);
    }
    return true;
}

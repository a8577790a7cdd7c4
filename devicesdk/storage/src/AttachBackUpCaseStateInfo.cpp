#include "storage/AttachBackUpCaseStateInfo.h"

#include "Platform/SdkLog.h"
#include "rpc/ReqRes.h"

CAttachBackUpCaseStateInfo::CAttachBackUpCaseStateInfo(afk_device_s* device,
                                                       const tagNET_IN_ATTACH_CASE_BACK_UP_STATE& in)
    : CAsynCallInfo(device, 0), m_cbState(in.cbState), m_dwUser(in.dwUser)
{
}

bool CAttachBackUpCaseStateInfo::OnAttachRespond(const char* text, int length)
{
    CReqCaseBackUpSessionAttach reply;
    return reply.Deserialize(text, length) == 0;
}

bool CAttachBackUpCaseStateInfo::OnNotifyRespond(const char* text, int length)
{
    if (!m_cbState) {
        SDK_LOG(LOG_LEVEL_ERROR, 0, "CAttachBackUpCaseStateInfo::OnNotifyRespond m_cbState is NULL");
        return false;
    }
    CReqRes<reqres_default<false>, tagNET_OUT_CASE_BACK_UP_STATE> notice("");
    if (notice.Deserialize(text, length) != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0, "CAttachBackUpCaseStateInfo::OnNotifyRespond Deserialize fail");
        return false;
    }
    tagNET_OUT_CASE_BACK_UP_STATE& state = notice.output();
    state.dwSize = sizeof state;
    m_cbState(reinterpret_cast<long>(GetDevice()), reinterpret_cast<long>(this), &state, static_cast<int>(state.dwSize),
              m_dwUser);
    return true;
}

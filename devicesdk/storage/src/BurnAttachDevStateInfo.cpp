#include "storage/BurnAttachDevStateInfo.h"

#include "Platform/SdkLog.h"
#include "storage/BurnSessionRequests.h"

CBurnAttachDevStateInfo::CBurnAttachDevStateInfo(afk_device_s* device, const tagNET_IN_ATTACH_BURN_DEV_STATE& in,
                                                 int nWaitTime)
    : CAsynCallInfo(device, 0), m_cbAttach(in.cbBurnDevState), m_dwUser(in.dwUser),
      m_manager("BurnerManager", reinterpret_cast<long>(device), nWaitTime, 0)
{
    m_nObjectId = m_manager.Instance(reqres_default<false>{});
}

bool CBurnAttachDevStateInfo::OnAttachRespond(const char* text, int length)
{
    IREQ reply("BurnerManager.attachBurnDevState");
    return reply.Deserialize(text, length) == 0;
}

bool CBurnAttachDevStateInfo::OnNotifyRespond(const char* text, int length)
{
    if (!m_cbAttach) {
        SDK_LOG(LOG_LEVEL_ERROR, 0, "CBurnAttachDevStateInfo::OnNotifyRespond m_cbAttach is NULL");
        return false;
    }
    CReqRes<reqres_default<false>, tagNET_BURN_DEV_STATE_INFO_LIST> notice("");
    if (notice.Deserialize(text, length) != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0, "CBurnAttachDevStateInfo::OnNotifyRespond Deserialize fail");
        delete[] notice.output().pstuInfo;
        return false;
    }
    tagNET_BURN_DEV_STATE_INFO_LIST& list = notice.output();
    m_cbAttach(reinterpret_cast<long>(this), &list, sizeof list, nullptr, m_dwUser);
    delete[] list.pstuInfo;
    list.pstuInfo = nullptr;
    return true;
}

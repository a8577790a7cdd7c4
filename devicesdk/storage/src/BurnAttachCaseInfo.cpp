#include "storage/BurnAttachCaseInfo.h"

#include "storage/BurnSessionRequests.h"

CBurnAttachCaseInfo::CBurnAttachCaseInfo(afk_device_s* device, unsigned int objectId,
                                         const tagNET_IN_ATTACH_BURN_CASE& in)
    : CAsynCallInfo(device, objectId), m_cbCase(in.cbBurnCase), m_dwUser(in.dwUser)
{
}

bool CBurnAttachCaseInfo::OnAttachRespond(const char* text, int length)
{
    CReqBurnSessionManagerAttachCase reply;
    return reply.Deserialize(text, length) == 0;
}

bool CBurnAttachCaseInfo::OnNotifyRespond(const char* text, int length)
{
    if (!m_cbCase) return false;
    CReqBurnSessionManagerNotifyCase notice;
    if (notice.Deserialize(text, length) != 0) return false;
    std::vector<tagNET_BURN_CASE_INFO>& cases = notice.Cases();
    if (!cases.empty())
        m_cbCase(reinterpret_cast<long>(this), cases.data(),
                 static_cast<unsigned int>(cases.size()) * cases.front().dwSize, nullptr, m_dwUser);
    return true;
}

#include "UAVHolders.h"

#include "AttachReplies.h"
#include "mavlink/ReqNotifyUAVInfo.h"
#include "mavlink/ReqUAVMission.h"
#include "mavlink/ReqUAVParam.h"

namespace {

bool acceptReply(CUAVAttachInfo& holder, const char* data, int len, attachreply::Rule rule)
{
    unsigned int sid = 0;
    if (!attachreply::Accepts(data, len, rule, sid)) return false;
    holder.SetSID(sid);
    return true;
}

} // namespace

template <class Callback>
bool CUAVNotifyHolder<Callback>::binaryPart(int len, int& json, int& binary) const
{
    json = jsonLength(len);
    binary = m_nBinaryLength;
    // Both lengths come with the packet from the device.
    return binary >= 0 && binary <= len - json;
}

bool CAttachMissionState::OnAttachRespond(const char* data, int len)
{
    return acceptReply(*this, data, len, attachreply::Rule::NonJsonRefused);
}

bool CAttachMissionState::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data) return false;
    CReqNotifyUAVMission notify;
    if (notify.Deserialize(data, jsonLength(len)) < 0) return false;
    tagNET_UAVMISSION_STATE state{};
    notify.GetState(state);
    m_cbNotify(reinterpret_cast<long>(this), &state, sizeof state, m_dwUser);
    return true;
}

bool CAttachUAVInfo::OnAttachRespond(const char* data, int len)
{
    return acceptReply(*this, data, len, attachreply::Rule::NonJsonRefused);
}

bool CAttachUAVInfo::OnNotifyRespond(const char* data, int len)
{
    int json = 0, binary = 0;
    if (!m_cbNotify || !data || !binaryPart(len, json, binary)) return false;
    CReqNotifyUAVInfo notify;
    if (notify.Deserialize(data, json) < 0 || !notify.OnDesUAVInfo(data + json, binary)) return false;
    // The decoded message the record points to lives as long as the parser.
    tagNET_UAVINFO info{};
    notify.GetResponse(info);
    m_cbNotify(reinterpret_cast<long>(this), &info, sizeof info, m_dwUser);
    return true;
}

bool CAttachUAVParam::OnAttachRespond(const char* data, int len)
{
    return acceptReply(*this, data, len, attachreply::Rule::TrueResultNeeded);
}

bool CAttachUAVParam::OnNotifyRespond(const char* data, int len)
{
    int json = 0, binary = 0;
    if (!m_cbNotify || !data || !binaryPart(len, json, binary)) return false;
    CReqNotifyUAVParam notify;
    if (notify.Deserialize(data, json) < 0 ||
        !notify.OnDesUAVParam(reinterpret_cast<const unsigned char*>(data) + json, binary))
        return false;
    int count = 0;
    tagNET_UAVPARAM_VALUE* values = notify.GetResponse(count);
    if (!values || count <= 0) return false;
    m_cbNotify(reinterpret_cast<long>(this), values, static_cast<unsigned int>(count), m_dwUser);
    return true;
}

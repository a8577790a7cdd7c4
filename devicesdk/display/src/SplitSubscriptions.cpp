#include "display/SplitSubscriptions.h"

#include <cstdio>
#include <new>

#include "DisplayJson.h"
#include "display/MonitorWallScene.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {

using TourIn = tagNET_IN_ATTACH_SPLIT_TOUR;
using SourceIn = tagNET_IN_ATTACH_WINDOW_SOURCE;

const VersionedMember kTourInMembers[] = {
    VERSIONED_MEMBER(TourIn, nChannel, false), VERSIONED_MEMBER(TourIn, pszCompositeID, false),
    VERSIONED_MEMBER(TourIn, cbNotify, false), VERSIONED_MEMBER(TourIn, dwUser, false)};
const VersionedMember kSourceInMembers[] = {
    VERSIONED_MEMBER(SourceIn, nWindowID, false), VERSIONED_MEMBER(SourceIn, nChannel, false),
    VERSIONED_MEMBER(SourceIn, pszCompositeID, false), VERSIONED_MEMBER(SourceIn, cbNotify, false),
    VERSIONED_MEMBER(SourceIn, dwUser, false)};

bool isMethod(const Value& root, const char* method)
{
    return CheckedJson::StringOrBoolText(CheckedJson::Member(root, "method")) == method;
}

void fillItem(tagNET_WINDOW_SOURCE_ITEM& item, const Value& element)
{
    item.nWindowID = CheckedJson::IntOr(CheckedJson::Member(element, "window"));
    const Value& info = CheckedJson::Member(element, "info");
    item.nCameraChannel = CheckedJson::IntOr(CheckedJson::Member(info, "CameraChannel"));
    const std::string mode = CheckedJson::StringOrBoolText(CheckedJson::Member(info, "Mode"));
    item.emMode = mode == "Display" ? 0 : mode == "Replay" ? 1 : 2;
    char start[128] = {};
    display::readText(CheckedJson::Member(info, "StartTime"), start);
    NET_TIME& t = item.stuStartTime;
    sscanf(start, "%04u-%02u-%02u %02u:%02u:%02u", &t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute,
           &t.dwSecond);
}

} // namespace

void CReqSplitAttachTour::InterfaceParamConvert(const TourIn* from, TourIn* to)
{
    copyVersionedChecked(from, to, kTourInMembers);
}

bool CReqSplitAttachTour::OnSerialize(Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

bool CReqSplitDetachTour::OnSerialize(Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

void CReqAttachWindowSource::InterfaceParamConvert(const SourceIn* from, SourceIn* to)
{
    copyVersionedChecked(from, to, kSourceInMembers);
}

bool CReqAttachWindowSource::OnSerialize(Value& root)
{
    root["params"]["window"] = m_nWindow;
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

bool CReqDetachWindowSource::OnSerialize(Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    root["params"]["window"] = m_nWindow;
    return true;
}

bool CReqSplitNotifySplitTour::OnDeserialize(const Value& root)
{
    if (!isMethod(root, "client.notifySplitTourStatus")) return false;
    const Value& info = CheckedJson::Member(CheckedJson::Member(root, "params"), "info");
    if (info.isNull()) return false;
    m_stuInfo = tagNET_SPLIT_TOUR_STATUS_INFO{};
    m_stuInfo.dwSize = sizeof m_stuInfo;
    m_stuInfo.nWindowID = CheckedJson::IntOr(CheckedJson::Member(info, "window"));
    m_stuInfo.emStatus = ParseTourStatus(CheckedJson::StringOrBoolText(CheckedJson::Member(info, "status")));
    CReqMonitorWallGetScene::ParseSplitWndSource(CheckedJson::Member(info, "source"), m_stuInfo.stuSource);
    return true;
}

void CReqNotifyWindowSource::DeleteSourceInfo()
{
    delete[] m_stuInfo.pstuSources;
    m_stuInfo.pstuSources = nullptr;
    m_stuInfo.nSourceCount = 0;
}

bool CReqNotifyWindowSource::OnDeserialize(const Value& root)
{
    if (!isMethod(root, "client.notifyWindowSource")) return false;
    DeleteSourceInfo();
    m_stuInfo.dwSize = sizeof m_stuInfo;
    const Value& list = CheckedJson::Member(CheckedJson::Member(root, "params"), "list");
    if (!list.isArray() || m_nWindowFilter < -1) return false;
    const int count = m_nWindowFilter == -1 ? static_cast<int>(list.size()) : 1;
    if (count == 0) return true;
    m_stuInfo.pstuSources = new (std::nothrow) tagNET_WINDOW_SOURCE_ITEM[static_cast<size_t>(count)]();
    if (!m_stuInfo.pstuSources) return false;
    m_stuInfo.nSourceCount = count;
    if (m_nWindowFilter == -1) {
        for (int i = 0; i < count; ++i) fillItem(m_stuInfo.pstuSources[i], list[static_cast<Value::ArrayIndex>(i)]);
        return true;
    }
    tagNET_WINDOW_SOURCE_ITEM& item = m_stuInfo.pstuSources[0];
    item.nWindowID = m_nWindowFilter;
    const Value& first = list.size() ? list[0u] : Value::nullSingleton();
    if (CheckedJson::IntOr(CheckedJson::Member(first, "window")) == m_nWindowFilter && CheckedJson::Has(first, "window"))
        fillItem(item, first);
    return true;
}

bool CSplitTourAttachInfo::OnAttachRespond(const char* data, int len)
{
    CReqSplitAttachTour reply;
    return reply.Deserialize(data, len) >= 0;
}

bool CSplitTourAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data) return false;
    CReqSplitNotifySplitTour notify;
    if (notify.Deserialize(data, len) < 0) return false;
    tagNET_SPLIT_TOUR_STATUS_INFO info = notify.GetInfo();
    m_cbNotify(reinterpret_cast<long>(m_pDevice), Handle(), &info, nullptr, static_cast<long>(m_dwUser));
    return true;
}

bool CWindowSourceAttachInfo::OnAttachRespond(const char* data, int len)
{
    CReqAttachWindowSource reply;
    return reply.Deserialize(data, len) >= 0;
}

bool CWindowSourceAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data) return false;
    CReqNotifyWindowSource notify;
    notify.m_nWindowFilter = m_nWindow;
    if (notify.Deserialize(data, len) < 0) return false;
    m_cbNotify(reinterpret_cast<long>(m_pDevice), Handle(), &notify.GetInfo(), nullptr, static_cast<long>(m_dwUser));
    notify.DeleteSourceInfo();
    return true;
}

int CSplitAttachInfo::detachWith(IREQ& detach)
{
    const long login = reinterpret_cast<long>(m_pDevice);
    detach.SetRequestInfo(GetReqPublicParam(login, m_nObjectId, kJsonRpcChannelKind));
    m_manager.JsonRpcCall(m_pDevice, &detach, -1, nullptr, 0, nullptr, 0);
    m_matrix.SplitDestroy(login, m_nObjectId, DetachWaitTime());
    return 0;
}

int CSplitTourAttachInfo::DoDetach()
{
    CReqSplitDetachTour detach;
    return detachWith(detach);
}

int CWindowSourceAttachInfo::DoDetach()
{
    CReqDetachWindowSource detach;
    detach.m_nWindow = m_nWindow;
    return detachWith(detach);
}

int SendSplitAttach(CManager& manager, CAsynCallInfo& holder, IREQ& attach, int waitTime)
{
    afk_device_s* device = holder.GetDevice();
    attach.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(device), holder.GetObjectId(), kJsonRpcChannelKind));
    int result = manager.JsonRpcCallAsyn(&holder, &attach);
    if (result < 0) return result;
    NET_PARAM net{};
    manager.GetNetParameter(device, &net);
    const int waitMs = waitTime > 0 ? waitTime : net.nGetDevInfoTime;
    return WaitForSingleObjectEx(holder.GetEvent(), static_cast<unsigned int>(waitMs)) != 0
               ? static_cast<int>(CLIENT_ERR_TIMEOUT)
               : holder.GetAttachResult();
}

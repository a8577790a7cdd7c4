// The SCADA alarm and video-statistics summary subscriptions: pushed alarm
// lists and summaries reach the caller's callback until the detach.
#include <memory>
#include <new>

#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "SubscriptionSteps.h"
#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ExtConfigInstances.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ScadaAlarmRequests.h"
#include "rpc/VideoStatSummary.h"

using namespace cfgexlog;
using namespace subscription;

CSCADAAlarmInfo::~CSCADAAlarmInfo()
{
    CloseSubscriptionChannel(*this);
}

bool CSCADAAlarmInfo::OnAttachRespond(const char* data, int len)
{
    CReqSCADAAlarmAttach reply;
    return reply.Deserialize(data, len) >= 0;
}

bool CSCADAAlarmInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data) return false;
    std::unique_ptr<CReqSCADAAlarmNotify> notice(new (std::nothrow) CReqSCADAAlarmNotify);
    if (!notice || notice->Deserialize(data, len) < 0) return false;
    tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST list = notice->AlarmList();
    m_cbNotify(handleOf(this), &list, static_cast<int>(list.dwSize), static_cast<long>(m_dwUser));
    return true;
}

long CDevConfigEx::SCADAAlarmAttachInfo(long lLoginID, const tagNET_IN_SCADA_ALARM_ATTACH_INFO* pInParam,
                                        tagNET_OUT_SCADA_ALARM_ATTACH_INFO*, int nWaitTime)
{
    if (!pInParam || pInParam->dwSize == 0) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_SCADA_ALARM_ATTACH_INFO in{sizeof in, nullptr, 0};
    CReqSCADAAlarmAttach::InterfaceParamConvert(pInParam, &in);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!in.cbAlarm || !device) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!m_pManager->IsMethodSupported(lLoginID, "SCADA.alarmAttach", nWaitTime, nullptr))
        return failWith(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    CReqSCADAAlarmAttach request;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    std::unique_ptr<CSCADAAlarmInfo> record(new (std::nothrow) CSCADAAlarmInfo(device, 0));
    if (record) {
        record->m_cbNotify = in.cbAlarm;
        record->m_dwUser = in.dwUser;
    }
    return attach(*m_pManager, m_scadaAlarms, request, std::move(record), nWaitTime);
}

int CDevConfigEx::SCADAAlarmDetachInfo(long lAttachHandle)
{
    return detach(m_scadaAlarms, lAttachHandle, [this](CSCADAAlarmInfo* record) { DoSCADADetachAlarmInfo(record); });
}

int CDevConfigEx::DoSCADADetachAlarmInfo(CSCADAAlarmInfo* info)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqSCADAAlarmDetach detach;
    sendNoWait(m_pManager, info->GetDevice(), info->GetObjectId(), detach);
    return 0;
}

CAttachVideoStatSum::~CAttachVideoStatSum()
{
    CloseSubscriptionChannel(*this);
}

bool CAttachVideoStatSum::OnAttachRespond(const char* data, int len)
{
    CReqRes<reqres_default<false>, VideoStatSumResponse> reply("");
    if (reply.Deserialize(data, len) < 0) return false;
    m_nSID = reply.output().nSID;
    return true;
}

bool CAttachVideoStatSum::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data || len <= 0) return false;
    CReqRes<reqres_default<false>, tagNET_VIDEOSTAT_SUMMARY> reader("");
    if (reader.Deserialize(data, jsonPart(m_nBinaryOffset, len)) < 0) return false;
    tagNET_VIDEOSTAT_SUMMARY summary = reader.output();
    m_cbNotify(handleOf(this), &summary, static_cast<int>(sizeof summary), static_cast<long>(m_dwUser));
    return true;
}

long CDevConfigEx::AttachVideoStatSummary(long lLoginID, const tagNET_IN_ATTACH_VIDEOSTAT_SUM* pInParam,
                                          tagNET_OUT_ATTACH_VIDEOSTAT_SUM*, int nWaitTime)
{
    if (!pInParam || !pInParam->cbNotify) {
        SDK_LOG(0, kLogBadParam, "AttachVideoStatSummary pInParam");
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    tagNET_IN_ATTACH_VIDEOSTAT_SUM in;
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!copyIn(pInParam, in) || !device) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    CProtocolManager server("videoStatServer", lLoginID, nWaitTime, 0);
    // The statistics object stays on the device after the call.
    server.Destroy(false);
    reqres_default<true> channel{in.nChannel};
    const unsigned int object = server.Instance(channel);
    if (object == 0) return failWith(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    CReqRes<Request_attach<false>, reqres_default<false>> request("videoStatServer.attach");
    const tagReqPublicParam header = GetReqPublicParam(lLoginID, object, kJsonRpcChannelKind);
    request.SetRequestInfo(header);
    std::unique_ptr<CAttachVideoStatSum> record(new (std::nothrow) CAttachVideoStatSum(device, object));
    if (record) {
        record->m_cbNotify = in.cbNotify;
        record->m_dwUser = in.dwUser;
        record->m_nProc = static_cast<int>(static_cast<unsigned int>(header.nSessionId) ^
                                           static_cast<unsigned int>(header.nRequestId));
    }
    return attach(*m_pManager, m_videoStatSummary, request, std::move(record), nWaitTime);
}

int CDevConfigEx::DetachVideoStatSummary(long lAttachHandle)
{
    if (lAttachHandle == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return detach(m_videoStatSummary, lAttachHandle,
                  [this](CAttachVideoStatSum* record) { DoVideoStatSummaryDetach(record); });
}

int CDevConfigEx::DoVideoStatSummaryDetach(CAttachVideoStatSum* info)
{
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqRes<VideoStatSumResponse, reqres_default<false>> detach("videoStatServer.detach");
    detach.input() = {info->m_nSID, info->m_nProc};
    sendNoWait(m_pManager, info->GetDevice(), info->GetObjectId(), detach);
    return 0;
}

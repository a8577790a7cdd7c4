// The module's registries and their ends: shut-down and device removal end
// the sessions and subscriptions they hold, telling the device where a
// subscription lives on it, without waiting for its answer.
#include "configex/DevConfigEx.h"
#include "configex/SubscriptionTypes.h"
#include "configreq/ReqConfigChange.h"

#include "ConfigExLogCodes.h"
#include "ConfigExRequests.h"
#include "FileTransferRecord.h"
#include "SubscriptionSteps.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ExtConfigInstances.h"
#include "rpc/ReqPublicParam.h"

namespace {

using subscription::kNoWait;

int sipAbilityOf(CManager& manager, long device, void* record, int waitMs)
{
    auto* config = dynamic_cast<CDevConfigEx*>(manager.Module(ModuleSlot::DevConfigEx));
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return config->GetDevNewConfig_SIPAbility(device, static_cast<QX_STREAM_MEDIA_EN*>(record), waitMs);
}

int queryLogByBinaryOf(CManager& manager, long device, const char* request, unsigned int requestSize, char* reply,
                       unsigned int replySize, int waitMs)
{
    auto* config = dynamic_cast<CDevConfigEx*>(manager.Module(ModuleSlot::DevConfigEx));
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return config->QueryLogByBinary(device, request, requestSize, reply, replySize, waitMs);
}

// Walks a registry under its lock: `end` handles a record and says whether
// it leaves the registry.
template <class Record, class End>
void walk(ConfigExRegistry<Record>& registry, End end)
{
    registry.lock.Lock();
    for (auto it = registry.items.begin(); it != registry.items.end();)
        it = end(*it) ? registry.items.erase(it) : std::next(it);
    registry.lock.UnLock();
}

template <class Record>
bool ownedBy(const Record* record, afk_device_s* device)
{
    return record->device == device;
}

bool channelOf(afk_channel_s* channel, afk_device_s* device)
{
    return channel && channel->get_device && channel->get_device(channel) == device;
}

void endExport(st_ExportCfgFile_Info* record)
{
    if (record->channel) record->channel->close(record->channel);
    record->lock.Lock();
    if (record->file) fclose(record->file);
    record->file = nullptr;
    record->lock.UnLock();
    delete record;
}

void endImport(st_ImportCfgFile_Info* record)
{
    if (record->channel) record->channel->close(record->channel);
    CloseEventEx(record->answered);
    delete record;
}

// Closes a transfer's channel and drops this side's reference: true when
// the record left the registry (always, unless `keepOnFailedClose`). The
// close runs outside the record lock: it waits out a channel callback,
// which holds that lock.
bool endTransfer(TransFileRecord* record, bool keepOnFailedClose)
{
    const int closed = record->channel ? record->channel->close(record->channel) : 0;
    if (!closed) return !keepOnFailedClose;
    releaseTransfer(record);
    return true;
}

} // namespace

void CloseSubscriptionChannel(CAsynCallInfo& record)
{
    if (record.m_pChannel) record.m_pChannel->close(record.m_pChannel);
    record.m_pChannel = nullptr;
}

CDevConfigEx::CDevConfigEx(CManager* manager) : m_pManager(manager)
{
    if (!m_pManager) return;
    m_pManager->ModuleHooks().GetSIPAbility = &sipAbilityOf;
    m_pManager->ModuleHooks().QueryLogByBinary = &queryLogByBinaryOf;
    m_pManager->ModuleHooks().GetUdpPort = [](CManager& manager, afk_device_s* device, afk_connect_param_t* record) {
        auto* config = dynamic_cast<CDevConfigEx*>(manager.Module(ModuleSlot::DevConfigEx));
        return config ? config->GetUdpPort(device, record) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    };
    m_pManager->ModuleHooks().GetMulticastAddr = [](CManager& manager, afk_device_s* device,
                                                     afk_connect_param_t* record) {
        auto* config = dynamic_cast<CDevConfigEx*>(manager.Module(ModuleSlot::DevConfigEx));
        return config ? config->GetMulticastAddr(device, record) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    };
}

CDevConfigEx::~CDevConfigEx()
{
    m_pManager = nullptr;
}

int CDevConfigEx::Init()
{
    Uninit();
    return 0;
}

int CDevConfigEx::Uninit()
{
    walk(m_exports, [](st_ExportCfgFile_Info* record) {
        endExport(record);
        return true;
    });
    walk(m_imports, [](st_ImportCfgFile_Info* record) {
        endImport(record);
        return true;
    });
    walk(m_binaryLogQueries, [](st_QueryLogByBinary_Info* record) {
        delete record;
        return true;
    });
    walk(m_transfers, [](TransFileRecord* record) { return endTransfer(record, false); });
    // The video-statistics summaries end through their own detach only.
    endSubscriptions([](afk_device_s*) { return true; }, false);
    walk(m_logSearches, [](st_QueryLog_Info* record) {
        delete record;
        return true;
    });
    return 0;
}

int CDevConfigEx::CloseChannelOfDevice(afk_device_s* device)
{
    walk(m_exports, [device](st_ExportCfgFile_Info* record) {
        if (!channelOf(record->channel, device)) return false;
        endExport(record);
        return true;
    });
    walk(m_imports, [device](st_ImportCfgFile_Info* record) {
        if (!channelOf(record->channel, device)) return false;
        endImport(record);
        return true;
    });
    walk(m_binaryLogQueries, [device](st_QueryLogByBinary_Info* record) {
        if (!ownedBy(record, device)) return false;
        delete record;
        return true;
    });
    walk(m_transfers, [device](TransFileRecord* record) {
        return ownedBy(record, device) && endTransfer(record, true);
    });
    endSubscriptions([device](afk_device_s* owner) { return owner == device; }, true);
    walk(m_logSearches, [device](st_QueryLog_Info* record) {
        if (!ownedBy(record, device)) return false;
        delete record;
        return true;
    });
    return 0;
}

// Subscriptions leave their registries under the lock and are detached and
// released after it (see subscription::detach). The transmissions have no
// detach of their own: unlisted here, nothing else would release them.
template <class Pick>
void CDevConfigEx::endSubscriptions(Pick pick, bool videoStats)
{
    auto of = [&pick](CAsynCallInfo* record) { return pick(record->GetDevice()); };
    subscription::detachWhere(m_netStorageWriteInfo, of, [this](CNetStorageAttachWriteInfo* info) {
        DoNetStorageDetachWriteInfo(info);
    });
    subscription::detachWhere(m_scadaAlarms, of, [this](CSCADAAlarmInfo* info) { DoSCADADetachAlarmInfo(info); });
    subscription::detachWhere(m_configChanges, of, [this](CAttachConfigChange* info) { DetachConfigChange(*info); });
    subscription::detachWhere(m_radiometry, of, [this](CRadiometryAttach* info) { DoRadiometryDetach(info); });
    subscription::detachWhere(m_uavFly, of, [this](CAttachUavFly* info) { DoUavFlyDetach(info); });
    subscription::detachWhere(m_directTransmissions, of, [](CTransmitInfoDirectly*) {});
    subscription::detachWhere(m_transmitInfo, of, [](CAsyncTransmitInfo*) {});
    if (!videoStats) return;
    subscription::detachWhere(m_videoStatSummary, of, [this](CAttachVideoStatSum* info) {
        DoVideoStatSummaryDetach(info);
    });
}

void CDevConfigEx::DetachConfigChange(CAttachConfigChange& info)
{
    ReqDetachConfigChange detach;
    detach.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(info.GetDevice()), 0, kJsonRpcChannelKind),
                          info.m_strName.c_str(), info.m_nProc);
    if (m_pManager && info.GetDevice())
        m_pManager->JsonRpcCall(info.GetDevice(), &detach, kNoWait, nullptr, 0, nullptr, 0);
}

#include "ConnectIdHooks.h"

#include "manager/Manager.h"
#include "media/RealPlay.h"
#include "media/record/SearchRecordAndPlayBack.h"

namespace {

CRealPlay* liveView(CManager& manager)
{
    return dynamic_cast<CRealPlay*>(manager.Module(ModuleSlot::RealPlay));
}

CSearchRecordAndPlayBack* records(CManager& manager)
{
    return dynamic_cast<CSearchRecordAndPlayBack*>(manager.Module(ModuleSlot::SearchRecordAndPlayBack));
}

int setMonitor(CManager& manager, long handle, unsigned int id, int flag)
{
    CRealPlay* module = liveView(manager);
    if (!module) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    module->SetMonitorConnectID(handle, id, static_cast<unsigned int>(flag));
    return 0;
}

int setPlayback(CManager& manager, long handle, unsigned int id)
{
    CSearchRecordAndPlayBack* module = records(manager);
    if (!module) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    module->SetPlayBackConnectID(handle, id);
    return 0;
}

int setDownload(CManager& manager, long handle, unsigned int id)
{
    CSearchRecordAndPlayBack* module = records(manager);
    if (!module) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    module->SetDownLoadConnectID(handle, id);
    return 0;
}

unsigned int playbackOffset(CManager& manager, long handle)
{
    CSearchRecordAndPlayBack* module = records(manager);
    return module ? module->GetPlayBackOffLength(handle) : 0;
}

unsigned int downloadOffset(CManager& manager, long handle)
{
    CSearchRecordAndPlayBack* module = records(manager);
    return module ? module->GetDownloadOffLength(handle) : 0;
}

int playbackPaused(CManager& manager, long handle)
{
    CSearchRecordAndPlayBack* module = records(manager);
    return module ? module->IsPlayBackPaused(handle) : 0;
}

} // namespace

void mediahooks::InstallLiveView(CManager& manager)
{
    manager.ModuleHooks().SetMonitorConnectID = &setMonitor;
}

void mediahooks::InstallRecords(CManager& manager)
{
    ManagerModuleHooks& hooks = manager.ModuleHooks();
    hooks.SetPlayBackConnectID = &setPlayback;
    hooks.SetDownLoadConnectID = &setDownload;
    hooks.GetPlayBackOffLength = &playbackOffset;
    hooks.GetDownloadOffLength = &downloadOffset;
    hooks.IsPlayBackPaused = &playbackPaused;
}

// The record module's registries: find contexts read entry by entry, and
// the teardown of everything a device (or the whole SDK) leaves behind.
#include <new>

#include "Platform/SdkLog.h"
#include "RecordInternal.h"
#include "RecordFileAttach.h"
#include "RecordInfoRequests.h"
#include "RecordQueryAsyn.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrinterface.h"

using namespace recordmdl;

namespace {

afk_device_s* deviceOf(afk_channel_s* channel)
{
    return channel && channel->get_device ? channel->get_device(channel) : nullptr;
}

} // namespace

size_t CSearchRecordAndPlayBack::FindCount()
{
    Locked lock(m_csFind);
    return m_lstFind.size();
}

long CSearchRecordAndPlayBack::FindFile(long lLoginID, int nChannelId, int nRecordFileType, char* cardid,
                                        NET_TIME* time_start, NET_TIME* time_end, uint32_t bTime, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto* find = new (std::nothrow) st_SearchRecord_Info;
    if (!find) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    find->device = device;
    const int result = Process_QueryRecordfile(device, nChannelId, nRecordFileType, time_start, time_end, cardid,
                                               waittime, bTime, find->lstFiles, 0);
    if (result < 0) {
        delete find;
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    Locked lock(m_csFind);
    m_lstFind.push_back(find);
    return reinterpret_cast<long>(find);
}

int CSearchRecordAndPlayBack::FindNextFile(long lFindHandle, NET_RECORDFILE_INFO* lpFindData)
{
    if (!lpFindData) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return CLIENT_FINDNEXT_FAILED;
    }
    *lpFindData = NET_RECORDFILE_INFO{};
    Locked lock(m_csFind);
    for (st_SearchRecord_Info* find : m_lstFind) {
        if (reinterpret_cast<long>(find) != lFindHandle) continue;
        if (find->lstFiles.empty()) return CLIENT_FINDNEXT_END;
        NET_RECORDFILE_INFO* entry = find->lstFiles.front();
        find->lstFiles.pop_front();
        *lpFindData = *entry;
        delete entry;
        return CLIENT_FINDNEXT_FOUND;
    }
    m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return CLIENT_FINDNEXT_FAILED;
}

int CSearchRecordAndPlayBack::FindClose(long lFindHandle)
{
    Locked lock(m_csFind);
    for (auto it = m_lstFind.begin(); it != m_lstFind.end(); ++it) {
        if (reinterpret_cast<long>(*it) != lFindHandle) continue;
        for (NET_RECORDFILE_INFO* entry : (*it)->lstFiles) delete entry;
        delete *it;
        m_lstFind.erase(it);
        return 0;
    }
    m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return -1;
}

// Takes what `pick` selects out of each registry under its lock, then stops
// it outside the lock (the stops wait for threads and devices).
template <class Pick>
void CSearchRecordAndPlayBack::closeWhere(Pick pick)
{
    std::list<st_SearchRecord_Info*> finds;
    std::list<st_NetPlayBack_Info*> playbacks;
    std::list<st_DownLoad_Info*> downloads;
    std::list<__st_Query_RecordFile_Info*> queries;
    auto take = [&pick](auto& registry, auto& taken, auto deviceOfEntry) {
        for (auto it = registry.begin(); it != registry.end();) {
            if (pick(deviceOfEntry(*it))) {
                taken.push_back(*it);
                it = registry.erase(it);
            } else {
                ++it;
            }
        }
    };
    {
        Locked lock(m_csFind);
        take(m_lstFind, finds, [](st_SearchRecord_Info* f) { return f->device; });
    }
    {
        Locked lock(m_csPlayBack);
        take(m_lstPlayBack, playbacks, [](st_NetPlayBack_Info* p) { return deviceOf(p->pChannel); });
    }
    {
        Locked lock(m_csDownLoad);
        take(m_lstDownLoad, downloads, [](st_DownLoad_Info* d) { return deviceOf(d->pChannel); });
    }
    {
        Locked lock(m_csQuery);
        take(m_lstQuery, queries, [](__st_Query_RecordFile_Info* q) { return q->device; });
    }
    std::list<CAttachQueryRecordFileStateInfo*> attached;
    {
        Locked lock(m_csAttach);
        take(m_lstAttach, attached, [](CAttachQueryRecordFileStateInfo* a) { return a->GetDevice(); });
    }
    std::list<CCommunicateInfo*> subscriptions;
    {
        Locked lock(m_csSubscribe);
        take(m_lstSubscribe, subscriptions, [](CCommunicateInfo* c) { return c->m_pDevice; });
    }
    for (CCommunicateInfo* subscription : subscriptions) detachSubscription(subscription);
    dropNotices([&pick](const RecordInfoNotice& n) { return pick(reinterpret_cast<afk_device_s*>(n.login)); });
    for (CAttachQueryRecordFileStateInfo* query : attached) CAsynCallInfo::Release(query);
    for (st_SearchRecord_Info* find : finds) {
        for (NET_RECORDFILE_INFO* entry : find->lstFiles) delete entry;
        delete find;
    }
    for (st_NetPlayBack_Info* playback : playbacks) {
        stopSequence(playback);
        destroyRecord(playback);
    }
    for (st_DownLoad_Info* download : downloads) closeDownload(download);
    for (__st_Query_RecordFile_Info* query : queries) CancelQuery(query);
}

int CSearchRecordAndPlayBack::Uninit()
{
    closeWhere([](afk_device_s*) { return true; });
    return 0;
}

int CSearchRecordAndPlayBack::CloseChannelOfDevice(afk_device_s* device)
{
    closeWhere([device](afk_device_s* owner) { return owner == device; });
    return 0;
}

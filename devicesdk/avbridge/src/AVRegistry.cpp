// The registry of devices and service handles that belong to the library.
// Locks are taken registry first, then at most one map lock of one device.
#include "avbridge/AVDuzADEMgr.h"

#include <cstring>

// The registry owns what it is given: a record it refuses (a zero handle, or
// a handle already present, which keeps its first record) is freed at once.
void CAVDuzADEMgr::AddDeviceInfo(long lLoginID, COnlineDeviceInfo* info)
{
    if (!info) return;
    QXLockScope scope(m_csDeviceInfo);
    if (!lLoginID || !m_mapDeviceInfo.emplace(lLoginID, info).second) delete info;
}

void CAVDuzADEMgr::RemoveDeviceInfo(long lLoginID)
{
    QXLockScope scope(m_csDeviceInfo);
    auto it = m_mapDeviceInfo.find(lLoginID);
    if (it == m_mapDeviceInfo.end()) return;
    delete it->second;
    m_mapDeviceInfo.erase(it);
}

COnlineDeviceInfo* CAVDuzADEMgr::GetDeviceInfo(long lLoginID)
{
    if (!lLoginID) return nullptr;
    QXLockScope scope(m_csDeviceInfo);
    auto it = m_mapDeviceInfo.find(lLoginID);
    return it == m_mapDeviceInfo.end() ? nullptr : it->second;
}

int CAVDuzADEMgr::IsDeviceValid(long lLoginID)
{
    return GetDeviceInfo(lLoginID) != nullptr;
}

int CAVDuzADEMgr::IsServiceValid(long handle, int type)
{
    if (!handle) return 0;
    QXLockScope scope(m_csDeviceInfo);
    for (auto& entry : m_mapDeviceInfo)
        if (entry.second->IsServiceValid(handle, type)) return 1;
    return 0;
}

void CAVDuzADEMgr::SetDiskInfo(long lLoginID, const AV_DUZADE::tagAV_StorageDeviceList* list)
{
    QXLockScope scope(m_csDeviceInfo);
    if (COnlineDeviceInfo* device = GetDeviceInfo(lLoginID)) device->SetDiskInfo(list);
}

long CAVDuzADEMgr::GetSubscribeID(long lLoginID)
{
    QXLockScope scope(m_csDeviceInfo);
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    return device ? device->m_hSubscribe : 0;
}

void CAVDuzADEMgr::SetSubscribeID(long lLoginID, long handle)
{
    QXLockScope scope(m_csDeviceInfo);
    if (COnlineDeviceInfo* device = GetDeviceInfo(lLoginID)) device->m_hSubscribe = handle;
}

void CAVDuzADEMgr::RemoveSubscribeID(long lLoginID)
{
    SetSubscribeID(lLoginID, 0);
}

template <class Record>
void CAVDuzADEMgr::AddService(long lLoginID, const Record* info, std::map<long, Record> COnlineDeviceInfo::*map,
                              QXMutex COnlineDeviceInfo::*lock)
{
    if (!lLoginID || !info || !info->hHandle) return;
    QXLockScope scope(m_csDeviceInfo);
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return;
    QXLockScope inner(device->*lock);
    (device->*map).emplace(info->hHandle, *info);
}

// Devices are walked in ascending login-handle order; the first that holds
// the handle answers.
template <class Record>
Record* CAVDuzADEMgr::FindService(long handle, std::map<long, Record> COnlineDeviceInfo::*map,
                                  QXMutex COnlineDeviceInfo::*lock)
{
    QXLockScope scope(m_csDeviceInfo);
    for (auto& entry : m_mapDeviceInfo) {
        COnlineDeviceInfo* device = entry.second;
        QXLockScope inner(device->*lock);
        auto it = (device->*map).find(handle);
        if (it != (device->*map).end()) return &it->second;
    }
    return nullptr;
}

template <class Record>
void CAVDuzADEMgr::RemoveService(long handle, std::map<long, Record> COnlineDeviceInfo::*map,
                                 QXMutex COnlineDeviceInfo::*lock)
{
    QXLockScope scope(m_csDeviceInfo);
    for (auto& entry : m_mapDeviceInfo) {
        COnlineDeviceInfo* device = entry.second;
        QXLockScope inner(device->*lock);
        if ((device->*map).erase(handle)) return;
    }
}

namespace {

template <class Record>
int found(Record* record, Record*& out)
{
    if (!record) return 0;
    out = record;
    return 1;
}

} // namespace

#define AV_SERVICE_KIND(Kind, Record, Map, Lock)                                      \
    void CAVDuzADEMgr::Add##Kind##Info(long lLoginID, const COnlineDeviceInfo::Record* info) \
    {                                                                                 \
        AddService(lLoginID, info, &COnlineDeviceInfo::Map, &COnlineDeviceInfo::Lock);  \
    }                                                                                 \
    void CAVDuzADEMgr::Remove##Kind##Info(long handle)                                \
    {                                                                                 \
        RemoveService(handle, &COnlineDeviceInfo::Map, &COnlineDeviceInfo::Lock);       \
    }

AV_SERVICE_KIND(RealPlay, CRealPlayInfo, m_mapRealPlay, m_csRealPlay)
AV_SERVICE_KIND(PlayBack, CPlayBackInfo, m_mapPlayBack, m_csPlayBack)
AV_SERVICE_KIND(Talk, CTalkInfo, m_mapTalk, m_csTalk)
AV_SERVICE_KIND(Upgrade, CUpgradeInfo, m_mapUpgrade, m_csUpgrade)
AV_SERVICE_KIND(LowRateWPAN, CLowRateWPANInfo, m_mapLowRateWPAN, m_csLowRateWPAN)
AV_SERVICE_KIND(RecordSetFinder, CRecordSetFinderInfo, m_mapRecordSetFinder, m_csRecordSetFinder)
AV_SERVICE_KIND(Log, CLogInfo, m_mapLog, m_csLog)
#undef AV_SERVICE_KIND

int CAVDuzADEMgr::GetRealPlayInfo(long handle, COnlineDeviceInfo::CRealPlayInfo*& info)
{
    return found(FindService(handle, &COnlineDeviceInfo::m_mapRealPlay, &COnlineDeviceInfo::m_csRealPlay), info);
}

int CAVDuzADEMgr::GetPlayBackInfo(long handle, COnlineDeviceInfo::CPlayBackInfo*& info)
{
    return found(FindService(handle, &COnlineDeviceInfo::m_mapPlayBack, &COnlineDeviceInfo::m_csPlayBack), info);
}

int CAVDuzADEMgr::GetTalkInfo(long handle, COnlineDeviceInfo::CTalkInfo*& info)
{
    return found(FindService(handle, &COnlineDeviceInfo::m_mapTalk, &COnlineDeviceInfo::m_csTalk), info);
}

int CAVDuzADEMgr::GetLowRateWPanInfo(long handle, COnlineDeviceInfo::CLowRateWPANInfo*& info)
{
    return found(FindService(handle, &COnlineDeviceInfo::m_mapLowRateWPAN, &COnlineDeviceInfo::m_csLowRateWPAN),
                 info);
}

int CAVDuzADEMgr::GetRecordSetFinderInfo(long handle, COnlineDeviceInfo::CRecordSetFinderInfo*& info)
{
    return found(
        FindService(handle, &COnlineDeviceInfo::m_mapRecordSetFinder, &COnlineDeviceInfo::m_csRecordSetFinder), info);
}

int CAVDuzADEMgr::GetLogInfo(long handle, COnlineDeviceInfo::CLogInfo*& info)
{
    return found(FindService(handle, &COnlineDeviceInfo::m_mapLog, &COnlineDeviceInfo::m_csLog), info);
}

bool CAVDuzADEMgr::SetRealDataCallBack(long handle, int slot, void* callback, long long dwUser)
{
    QXLockScope scope(m_csDeviceInfo);
    COnlineDeviceInfo::CRealPlayInfo* info = nullptr;
    if (!GetRealPlayInfo(handle, info)) return false;
    if (slot == 0) {
        info->cbRealData = reinterpret_cast<COnlineDeviceInfo::fRealData>(callback);
        info->dwUser = dwUser;
    } else {
        info->cbRealDataEx = reinterpret_cast<COnlineDeviceInfo::fRealDataEx>(callback);
        info->dwUserEx = dwUser;
    }
    return true;
}

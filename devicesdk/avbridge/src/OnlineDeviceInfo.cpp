#include "avbridge/OnlineDeviceInfo.h"

#include <cstring>

namespace {

template <class Record>
bool holds(std::map<long, Record>& map, QXMutex& lock, long handle)
{
    QXLockScope scope(lock);
    return map.count(handle) != 0;
}

template <class Record>
void* find(std::map<long, Record>& map, QXMutex& lock, long handle)
{
    QXLockScope scope(lock);
    auto it = map.find(handle);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

int COnlineDeviceInfo::IsServiceValid(long handle, int type)
{
    switch (type) {
    case HT_REALPLAY: return holds(m_mapRealPlay, m_csRealPlay, handle);
    case HT_PLAYBACK:
    case HT_DOWNLOAD: return holds(m_mapPlayBack, m_csPlayBack, handle);
    case HT_TALK: return holds(m_mapTalk, m_csTalk, handle);
    case HT_UPGRADE: return holds(m_mapUpgrade, m_csUpgrade, handle);
    case HT_RECORDSET_FINDER: return holds(m_mapRecordSetFinder, m_csRecordSetFinder, handle);
    case HT_LOG: return holds(m_mapLog, m_csLog, handle);
    case HT_LOWRATEWPAN: return holds(m_mapLowRateWPAN, m_csLowRateWPAN, handle);
    default: return 0;
    }
}

void* COnlineDeviceInfo::GetServiceInfo(long handle, int type)
{
    switch (type) {
    case HT_REALPLAY: return find(m_mapRealPlay, m_csRealPlay, handle);
    case HT_PLAYBACK:
    case HT_DOWNLOAD: return find(m_mapPlayBack, m_csPlayBack, handle);
    case HT_TALK: return find(m_mapTalk, m_csTalk, handle);
    case HT_UPGRADE: return find(m_mapUpgrade, m_csUpgrade, handle);
    default: return nullptr;
    }
}

void COnlineDeviceInfo::SetDiskInfo(const AV_DUZADE::tagAV_StorageDeviceList* list)
{
    if (list)
        m_stuDiskInfo = *list;
    else
        m_stuDiskInfo.nCount = 0;
}

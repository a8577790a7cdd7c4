#include "avbridge/AVCallbacks.h"

#include <cstring>

#include "AVAlarmRecords.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"
#include "rpc/AlarmRecords.h"

namespace avcallback {

namespace {

// A copy of a service record, taken under the registry lock: the record
// itself may go with its stop while the callback runs.
template <class Record, class Getter>
bool copyService(long handle, Getter getter, Record& out)
{
    QXLockScope scope(g_AVDuzADEMgr.m_csDeviceInfo);
    Record* record = nullptr;
    if (!(g_AVDuzADEMgr.*getter)(handle, record)) return false;
    out = *record;
    return true;
}

struct DeviceAddress {
    std::string ip;
    int port = 0;
    int channels = 0;
};

bool copyDevice(long lLoginID, DeviceAddress& out)
{
    QXLockScope scope(g_AVDuzADEMgr.m_csDeviceInfo);
    COnlineDeviceInfo* device = g_AVDuzADEMgr.GetDeviceInfo(lLoginID);
    if (!device) return false;
    out.ip = device->m_strIP;
    out.port = device->m_nPort;
    out.channels = device->m_nChannelCount + device->m_nExtChannelCount;
    return true;
}

} // namespace

void OnDeviceConnectStatus(long lLoginID, int nState, char* pchIP, int, void* pUser)
{
    DeviceAddress device;
    if (!pUser || !copyDevice(lLoginID, device)) return;
    long long user = 0;
    const CManager::fDisConnect callback =
        nState ? g_Manager.ReConnectCallBack(user) : g_Manager.DisConnectCallBack(user);
    if (callback) callback(lLoginID, pchIP, device.port, user);
}

void OnReceiveRealPlayData(long lRealHandle, uint8_t* pData, unsigned int nLen, AV_DUZADE::tagAV_MediaInfo*,
                           void* pUser)
{
    COnlineDeviceInfo::CRealPlayInfo info;
    if (!pUser || !copyService(lRealHandle, &CAVDuzADEMgr::GetRealPlayInfo, info)) return;
    if (info.cbRealData) info.cbRealData(lRealHandle, 0, pData, nLen, info.dwUser);
    if (info.cbRealDataEx) info.cbRealDataEx(lRealHandle, 0, pData, nLen, 0, info.dwUserEx);
}

void OnReceivePlayBackData(long lPlayHandle, uint8_t* pData, unsigned int nLen, AV_DUZADE::tagAV_MediaInfo*,
                           void* pUser)
{
    COnlineDeviceInfo::CPlayBackInfo info;
    if (!pUser || !copyService(lPlayHandle, &CAVDuzADEMgr::GetPlayBackInfo, info)) return;
    if (info.cbDataCallBack) info.cbDataCallBack(lPlayHandle, 0, pData, nLen, info.dwUser);
}

void OnReceivePlayBackPos(long lPlayHandle, const AV_DUZADE::tagAV_PlayBackPosInfo* pos, void* pUser)
{
    COnlineDeviceInfo::CPlayBackInfo info;
    if (!pos || !pUser || !copyService(lPlayHandle, &CAVDuzADEMgr::GetPlayBackInfo, info) || !info.cbPosCallBack)
        return;
    const uint32_t total = info.dwTotalSize;
    uint32_t done;
    if (pos->nState == 2) {
        done = 0xFFFFFFFF;
    } else {
        const long cur = CAVDuzADEMgr::ConvertAVTimeToLong(pos->stuCurTime);
        const long start = CAVDuzADEMgr::ConvertAVTimeToLong(info.stuStartTime);
        const long end = CAVDuzADEMgr::ConvertAVTimeToLong(info.stuEndTime);
        const float ratio = end == start ? 0.0f : static_cast<float>(cur - start) / static_cast<float>(end - start);
        done = static_cast<uint32_t>(static_cast<float>(total) * ratio / 1024.0f);
    }
    info.cbPosCallBack(lPlayHandle, total / 1024, done, info.dwPosUser);
}

void OnUpgradeStatus(long lHandle, const AV_DUZADE::tagAV_UpgradeProgress* progress, void* pUser)
{
    CAVDuzADEMgr::UpgradeHook hook;
    {
        // A new start may replace the hook while progress arrives.
        QXLockScope scope(g_AVDuzADEMgr.m_csDeviceInfo);
        hook = g_AVDuzADEMgr.m_upgradeHook;
    }
    if (!pUser || !progress || !hook.callback || !progress->lUpgradeHandle) return;
    int total = progress->nTotal;
    int sent = progress->nSent;
    switch (progress->nState) {
    case 3: total = 0, sent = -2; break;
    case 4: total = 0, sent = -2; break;
    case 5: total = 0, sent = -1; break;
    case 6: total = 0, sent = -2; break;
    default: break;
    }
    hook.callback(lHandle, static_cast<long>(progress->lUpgradeHandle), total, sent, hook.user);
}

void OnTalkDataCallBack(long lTalkHandle, int byType, char* pData, unsigned int nLen, void* pUser)
{
    static const int kTypes[] = {2, 0, 1, 3};
    COnlineDeviceInfo::CTalkInfo info;
    if (!pUser || byType < 0 || byType > 3) return;
    if (!copyService(lTalkHandle, &CAVDuzADEMgr::GetTalkInfo, info) || !info.cbAudioData) return;
    info.cbAudioData(lTalkHandle, pData, nLen, static_cast<unsigned char>(kTypes[byType]), info.dwUser);
}

void OnHaveLogin(long lLoginID, char* pchIP, int nPort, int nState, const AV_DUZADE::tagAV_OUT_Login* pOut,
                 void* pUser)
{
    if (!pUser || !pOut) return;
    COnlineDeviceInfo::fHaveLogin callback = nullptr;
    long user = 0;
    NET_DEVICEINFO_Ex info{};
    {
        QXLockScope scope(g_AVDuzADEMgr.m_csDeviceInfo);
        COnlineDeviceInfo* device = g_AVDuzADEMgr.GetDeviceInfo(lLoginID);
        if (!device || !device->m_cbLogin) return;
        char type[sizeof(pOut->szDevType) + 1] = {};
        memcpy(type, pOut->szDevType, sizeof(pOut->szDevType));
        device->m_strDeviceType = type;
        device->m_nAlarmInCount = pOut->nAlarmInCount;
        device->m_nAlarmOutCount = pOut->nAlarmOutCount;
        device->m_nDeviceType = CAVDuzADEMgr::ConvertAVDeviceSerialToByte(pOut->emSerialType, type);
        callback = device->m_cbLogin;
        user = device->m_dwLoginUser;
        info.nAlarmInPortNum = pOut->nAlarmInCount;
        info.nAlarmOutPortNum = pOut->nAlarmOutCount;
        info.nDVRType = device->m_nDeviceType;
    }
    callback(lLoginID, pchIP, nPort, static_cast<unsigned int>(nState), info, pOut->nError, user, nullptr);
    if (nState == 0) g_AVDuzADEMgr.RemoveDeviceInfo(lLoginID);
}

void OnLowRateWPANCallBack(long lLoginID, long lAttachHandle, const AV_DUZADE::tagAV_CodeID_Info* pInfo,
                           int emError, void* pUser)
{
    COnlineDeviceInfo::CLowRateWPANInfo info;
    if (!pUser || !pInfo) return;
    if (!copyService(lAttachHandle, &CAVDuzADEMgr::GetLowRateWPanInfo, info) || !info.cbLowRateWPAN) return;
    tagNET_CODEID_INFO record{};
    static_assert(sizeof(record) == sizeof(*pInfo), "the layout is shared");
    memcpy(&record, pInfo, sizeof(record));
    record.dwSize = sizeof(record);
    record.szUser[sizeof(record.szUser) - 1] = '\0';
    record.szName[sizeof(record.szName) - 1] = '\0';
    info.cbLowRateWPAN(lLoginID, lAttachHandle, &record, emError, info.dwUser);
}

void OnReceiveAlarmData(long lLoginID, const char* pszEventName, const void* event, void* pUser)
{
    long long user = 0, userEx = 0;
    const CManager::fMessCallBack message = g_Manager.MessCallBack(user);
    const CManager::fMessCallBackEx1 messageEx = g_Manager.MessCallBackEx1(userEx);
    DeviceAddress device;
    if (!lLoginID || !pUser || (!message && !messageEx) || !copyDevice(lLoginID, device)) return;
    avalarm::Record record;
    if (!avalarm::Convert(pszEventName, static_cast<const uint8_t*>(event), device.channels, record)) return;
    char* data = reinterpret_cast<char*>(record.bytes.data());
    const unsigned int length = static_cast<unsigned int>(record.bytes.size());
    char* ip = const_cast<char*>(device.ip.c_str());
    if (message) message(record.code, lLoginID, data, length, ip, device.port, user);
    if (messageEx && record.callbacks == avalarm::Callbacks::Both)
        messageEx(record.code, lLoginID, data, length, ip, device.port, 0, 0, userEx);
}

} // namespace avcallback

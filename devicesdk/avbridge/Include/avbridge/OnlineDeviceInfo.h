// One device logged in through the outside AV network library, with the
// service handles the library opened on it. The bridge's registry owns these
// records; each service map has its own lock, taken inside the registry's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Platform/qxmutex.h"
#include "avbridge/AVLibraryTypes.h"
#include "devicesdk/LoginSdk.h"
#include "rpc/AlarmRecords.h"

class COnlineDeviceInfo {
public:
    // The kinds of service handle the routing tests tell apart.
    enum HandleType {
        HT_REALPLAY = 0,
        HT_PLAYBACK = 1,
        HT_DOWNLOAD = 2, // downloads share the playback map
        HT_TALK = 3,
        HT_UPGRADE = 4,
        HT_RECORDSET_FINDER = 5,
        HT_LOG = 6,
        HT_LOWRATEWPAN = 7,
    };

    using fRealData = void (*)(long handle, unsigned int dataType, unsigned char* data, unsigned int length,
                               long long user);
    using fRealDataEx = void (*)(long handle, unsigned int dataType, unsigned char* data, unsigned int length,
                                 long param, long long user);
    using fPlayBackData = fRealData;
    using fPlayBackPos = void (*)(long handle, unsigned int total, unsigned int done, long long user);
    using fAudioData = void (*)(long handle, char* data, unsigned int length, unsigned char flag, long user);
    using fLowRateWPAN = fAttachLowRateWPANCB;
    using fHaveLogin = void (*)(long login, char* ip, int port, unsigned int state, NET_DEVICEINFO_Ex deviceInfo,
                                int error, long user, void* reserved);

    struct CRealPlayInfo {
        long hHandle = 0;
        fRealData cbRealData = nullptr;
        long long dwUser = 0;
        fRealDataEx cbRealDataEx = nullptr;
        long long dwUserEx = 0;
    };
    struct CPlayBackInfo {
        long hHandle = 0;
        AV_DUZADE::tagAV_Time stuStartTime{};
        AV_DUZADE::tagAV_Time stuEndTime{};
        uint32_t dwTotalSize = 0;
        fPlayBackData cbDataCallBack = nullptr;
        long long dwUser = 0;
        fPlayBackPos cbPosCallBack = nullptr;
        long long dwPosUser = 0;
    };
    struct CTalkInfo {
        long hHandle = 0;
        fAudioData cbAudioData = nullptr;
        long dwUser = 0;
    };
    struct CUpgradeInfo {
        long hHandle = 0;
    };
    struct CLowRateWPANInfo {
        long hHandle = 0;
        fLowRateWPAN cbLowRateWPAN = nullptr;
        long dwUser = 0;
    };
    struct CRecordSetFinderInfo {
        long hHandle = 0;
        int emRecordSetType = 0;
    };
    struct CLogInfo {
        long hHandle = 0;
    };

    // The talk-transfer values a device mode setting keeps for talks; the
    // third is also the wait of the video-talk protocol probe.
    struct TalkMode {
        int nMode = 0;
        int nTransfer = 0;
        int nWaitTime = 0;
        long long nValue = 0;
    };

    explicit COnlineDeviceInfo(long hLogin) : m_hLogin(hLogin) {}
    virtual ~COnlineDeviceInfo() = default;
    COnlineDeviceInfo(const COnlineDeviceInfo&) = delete;
    COnlineDeviceInfo& operator=(const COnlineDeviceInfo&) = delete;

    int IsServiceValid(long handle, int type);
    // The record of a real-play, playback, download, talk or upgrade handle,
    // or null; other kinds answer null.
    void* GetServiceInfo(long handle, int type);
    void SetDiskInfo(const AV_DUZADE::tagAV_StorageDeviceList* list);

    long m_hLogin;
    int m_nChannelCount = 0;
    int m_nExtChannelCount = 0;
    int m_nAlarmInCount = 0;
    int m_nAlarmOutCount = 0;
    int m_nExAlarmInCount = 0;
    int m_nExAlarmOutCount = 0;
    int m_nAccessControlCount = 0;
    std::string m_strIP;
    int m_nPort = 0;
    int m_nLoginPort = 0;
    int m_nDeviceType = 0;
    std::string m_strDeviceType;
    AV_DUZADE::tagAV_StorageDeviceList m_stuDiskInfo{};
    TalkMode m_stuTalkMode;
    int m_nVideoTalkProtType = 0;
    fHaveLogin m_cbLogin = nullptr;
    long m_dwLoginUser = 0;
    std::map<long, CRealPlayInfo> m_mapRealPlay;
    QXMutex m_csRealPlay;
    std::map<long, CPlayBackInfo> m_mapPlayBack;
    QXMutex m_csPlayBack;
    std::map<long, CTalkInfo> m_mapTalk;
    QXMutex m_csTalk;
    std::map<long, CUpgradeInfo> m_mapUpgrade;
    QXMutex m_csUpgrade;
    std::map<long, CLowRateWPANInfo> m_mapLowRateWPAN;
    QXMutex m_csLowRateWPAN;
    long m_hSubscribe = 0;
    std::map<long, CRecordSetFinderInfo> m_mapRecordSetFinder;
    QXMutex m_csRecordSetFinder;
    std::map<long, CLogInfo> m_mapLog;
    QXMutex m_csLog;
};

// Holds a QXMutex for one scope.
class QXLockScope {
public:
    explicit QXLockScope(QXMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~QXLockScope() { m_mutex.UnLock(); }
    QXLockScope(const QXLockScope&) = delete;
    QXLockScope& operator=(const QXLockScope&) = delete;

private:
    QXMutex& m_mutex;
};

// The per-device records the extended configuration keeps between calls:
// running configuration exports and imports, file transfers, binary log
// queries, log searches, and the subscription objects whose detach the
// module sends when a device goes or the SDK shuts down.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

#include "Platform/osIndependent.h"
#include "configex/DeviceLogTypes.h"
#include "Platform/qxmutex.h"
#include "manager/AsynCallInfo.h"
#include "rpc/NetStorageRecords.h"
#include "rpc/ScadaAlarmRecords.h"
#include "devicesdk/AlarmSdk.h"

class afk_device_s;
class afk_channel_s;
class CManager;

// Progress of an export or import: (handle, total, count or state, user value).
using fConfigFileProgress = void (*)(long handle, uint32_t total, uint32_t count, long user);

struct st_ExportCfgFile_Info {
    afk_channel_s* channel = nullptr;
    FILE* file = nullptr;
    char szSavedPath[256] = {};
    uint32_t nTotalSize = 0;
    uint32_t nReceived = 0;
    int nFileCount = 0;
    int nFileIndex = -1;
    fConfigFileProgress cbProgress = nullptr;
    long dwUser = 0;
    int nConnectionID = 0;
    // Where the data callback reports a device failure as the last error.
    CManager* manager = nullptr;
    // Guards the output file against a stop racing the data callback.
    QXMutex lock;
};

struct st_ImportCfgFile_Info {
    afk_device_s* device = nullptr;
    afk_channel_s* channel = nullptr;
    fConfigFileProgress cbProgress = nullptr;
    long dwUser = 0;
    COSEvent answered;
    std::atomic<int> bAccepted{0};
    CManager* manager = nullptr;
};

// (handle, transfer type, state, bytes done, total, user value)
using fTransFileCallBack = void (*)(long, int, int, int, int, long);

// A file transfer (upgrade file, black/white list upload or download):
// held by the module's registry and by each channel callback while it
// runs; whoever drops the last reference destroys it.
struct TransFileRecord {
    afk_device_s* device = nullptr;
    afk_channel_s* channel = nullptr; // the handle, once the device took the start
    fTransFileCallBack cbTrans = nullptr;
    long dwUser = 0;
    COSEvent done; // the start acknowledged
    FILE* file = nullptr; // the local list of a download
    uint32_t nReceived = 0;
    uint32_t nTotal = 0; // the download's announced length, the upload's file size
    int nTransType = 0;
    QXMutex* lock = nullptr;
    atomic_t refs{};
    pthread_mutex_t posixLock = PTHREAD_MUTEX_INITIALIZER;
};

// A web page's log search answered from the binary log, from its start to
// its stop; its first member is its login.
struct st_QueryLogByBinary_Info {
    afk_device_s* device = nullptr;
    uint32_t nToken = 0;
    int nLogTypes[10] = {};
    int nLogTypeCount = 0;
    _QUERY_DEVICE_LOG_PARAM query{};
};

// One log search of the device's log service; its address is the search handle.
struct st_QueryLog_Info {
    afk_device_s* device = nullptr;
    uint32_t nToken = 0;
    uint32_t nInstance = 0;
};

// Closes a subscription's channel, waiting out a handler still running:
// each record calls it first in its destructor.
void CloseSubscriptionChannel(CAsynCallInfo& record);

// Subscription objects: the device and remote object id of their attach.
// Each closes its channel in its own destructor, while the members a
// notice reads are still whole; notices reach the callback only when one
// was given.
class CNetStorageAttachWriteInfo : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    ~CNetStorageAttachWriteInfo() override;
    bool OnAttachRespond(const char* data, int len) override;
    // A "client.notifyWriteInfo" push, read by the storage family's parser.
    bool OnNotifyRespond(const char* data, int len) override;
    fNetStorageAttachWriteInfoCB m_cbNotify = nullptr;
    int64_t m_dwUser = 0;
};

class CSCADAAlarmInfo : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    ~CSCADAAlarmInfo() override;
    bool OnAttachRespond(const char* data, int len) override;
    // A "client.notifyAlarmInfo" push.
    bool OnNotifyRespond(const char* data, int len) override;
    fSCADAAlarmAttachInfoCallBack m_cbNotify = nullptr;
    int64_t m_dwUser = 0;
};

class CAttachVideoStatSum : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    ~CAttachVideoStatSum() override;
    // Keeps the "SID" the reply names for the detach.
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
    fVideoStatSumCallBack m_cbNotify = nullptr;
    int64_t m_dwUser = 0;
    uint32_t m_nSID = 0;
    int m_nProc = 0;
};

class CAttachConfigChange : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    ~CAttachConfigChange() override;
    bool OnAttachRespond(const char* data, int len) override;
    // The notice as JSON text with "result" set to true (as it came when it
    // is not JSON), NUL-terminated.
    bool OnNotifyRespond(const char* data, int len) override;
    void (*m_cbNotify)(long, const char*, const char*, int, void*) = nullptr;
    void* m_dwUser = nullptr;
    std::string m_strName;
    int m_nProc = 0;
};

// One registry: its records and the lock that guards them. No two registry
// locks are ever held at once.
template <class Record>
struct ConfigExRegistry {
    std::list<Record*> items;
    QXMutex lock;
};

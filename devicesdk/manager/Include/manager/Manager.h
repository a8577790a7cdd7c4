// The device SDK's single owner object: service modules, the list of
// logged-in devices, eleven worker threads with their queues, the callbacks,
// network parameters, memory pools and the last error of each thread. The
// exported CLIENT_* functions reach everything through `g_Manager`.
//
// Threads: the losses and returns of links are told, in the order they came,
// on the disconnect worker, with no lock of the manager held, and only to
// the login each was made for (a later login may get the same handle value).
// That one thread tells the reports of every login in turn: a callback that
// blocks holds back the reports of all the other logins until it returns.
// A logout drops what was queued for its login; from another thread it
// returns once a report being told for that login is over, from the report's
// own callback it goes on at once. A forked child's copy of a started
// manager is never used (see IsForkedCopy): it knows no login, and its
// calls take none of the copied locks, which a parent's thread may have held
// at the fork.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceLogSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/StartupSdk.h"
#include "manager/ManagerModule.h"
#include "manager/MemPool.h"
#include "manager/ModuleHooks.h"
#include "manager/NetParam.h"

class afk_device_s;
class afk_channel_s;
class CTcpSocket;
struct afk_prob_s;
struct afk_json_channel_param;
class IPDU;
class IREQ;
class CAsynCallInfo;
struct afk_response_item;

// The binary part of a JSON-RPC reply: the caller's buffer, and what the
// reply carried (length and offset in the reply).
struct tagNET_JSON_PRC_BIN_OUT {
    unsigned char* pBuf;
    unsigned int nBufSize;
    unsigned int nBinLen;
    unsigned int nBinOffset;
};

static_assert(sizeof(tagLogSetPrintInfo) == 292, "the log settings callers hand in");

// A device's alarm or event, queued for the alarm worker.
struct __AFK_ALARM_DATA {
    char szIp[32];
    int nPort;
    afk_device_s* device;
    int nCommand;
    void* pData;
    int nDataLen;
    int bAck;
    int nEventId;
    int nSecondId;
    int nRecordClass; // 2: a position report
    unsigned char alarmModule[36];
    int nRestoreAck;
    int bRestoreAck;
};

static_assert(sizeof(tagNET_IN_ATTACH_EVENT_RESTORE) == 40, "the current version of the attach input");

class CManager {
public:
    using fDisConnect = void (*)(long loginHandle, char* ip, int port, long long user);
    using fHaveReConnect = fDisConnect;
    using fSubDisConnect = void (*)(int type, int online, long channel, long loginHandle, long long user);
    using fPlayDisConnect = void (*)(long channel, int event, void* param, long long user);
    using fMessCallBack = int (*)(int command, long loginHandle, char* buffer, unsigned int length, char* ip, int port,
                                  long long user);
    using fMessCallBackEx1 = int (*)(int command, long loginHandle, char* buffer, unsigned int length, char* ip,
                                     int port, int ack, int eventId, long long user);

    CManager();
    virtual ~CManager();
    CManager(const CManager&) = delete;
    CManager& operator=(const CManager&) = delete;

    // Reference-counted start and stop.
    int Init(fDisConnect cbDisConnect, long long user, int ioThreadCount);
    int Uninit();
    int GetLiftCount();
    int LogOpen(tagLogSetPrintInfo* settings);
    int LogClose();
    // Active registration: servers devices connect to and announce
    // themselves on. The callback runs on the auto-register workers with the
    // server handle, the device's address and port, a command (1 registered,
    // 2 registered with a token, 3 address notice, -1 gone) and its record.
    using fListenCallBack = int (*)(long serverHandle, char* address, unsigned short port, int command, void* param,
                                    unsigned int paramLen, long user);
    // The server handle, or null with the last error set.
    void* ListenServer(char* ip, int port, fListenCallBack callback, long user);
    // Unknown handles answer 0 with CLIENT_ERR_INVALID_HANDLE as last error.
    int StopListenServer(long handle);
    // The connector's events of a listening server (I/O threads; `user` is the manager).
    static void onListenServerFunc(void* listenHandle, char* address, int port, int kind, void* data, void* user);
    void DealListenServer(void* listenHandle, char* address, int port, int kind, void* data);
    void OnNotifyDevIP(CTcpSocket* listenHandle, const char* address, unsigned short port, char* packet);
    // Accepts or refuses a registered device: 1, or 0 with CLIENT_ERR_INVALID_PARAM as
    // last error when no registered connection matches.
    int ResponseDevReg(char* serial, char* address, int port, unsigned int accept);
    // Closes a registered device's connection: 0 or an SDK error code.
    int CloseRegConnect(long serverHandle, char* address, unsigned short port, void* serial);
    // Type 2: the login over the connection a registered device opened.
    afk_device_s* Login_ServerConnnect(const char* ip, int port, const char* user, const char* password,
                                       void* serial, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                       int protocolLevel);

    // The calling thread's last error.
    int SetLastError(unsigned int code);
    unsigned int GetLastError();

    // Device list.
    int IsDeviceValid(afk_device_s* device, int addRef);
    void EndDeviceUse(afk_device_s* device);
    int Logout_Dev(long handle);
    int DeleteDevice(afk_device_s* device);
    int AddAutoRegDevToDevList(afk_device_s* device);
    void DeleteAutoRegDevFromDevList(afk_device_s* device);
    // The login path's entry: appended with one reference, then marked
    // logged in.
    void AddDevice(afk_device_s* device);
    size_t DeviceCount();

    // Logins; a handle, or null with the thread's last error set.
    afk_device_s* Login_Dev(const char* ip, int port, const char* user, const char* password, NET_DEVICEINFO* info,
                            int* error, int* thirdPort, int protocolLevel);
    afk_device_s* Login_DevEx(const char* ip, int port, const char* user, const char* password, int type,
                              void* capParam, NET_DEVICEINFO* info, int* error, int* thirdPort, int protocolLevel);
    afk_device_s* Login_DevEx2(const char* ip, int port, const char* user, const char* password, int type,
                               void* capParam, NET_DEVICEINFO_Ex* info, int* error, int* thirdPort,
                               int protocolLevel);
    afk_device_s* Login_WithPolicy(const tagNET_IN_LOGIN_POLICY_PARAM* in, tagNET_OUT_LOGIN_POLICY_PARAM* out,
                                   int waitTime);
    // The common login: the device entered into the list, or null.
    afk_device_s* Login_DevComn(const char* ip, int port, const char* user, const char* password, int type,
                                void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                int protocolLevel);
    static unsigned int GetLoginError(int index);
    // Type 15: the capability text "proxy address&&port&&user&&password".
    afk_device_s* Login_Socket5(const char* ip, int port, const char* user, const char* password, void* capParam,
                                int* error, int* leftTimes, int* lockLeft, int* thirdPort, int protocolLevel);
    // Type 16: over the socket the capability parameter names.
    afk_device_s* Login_Cloud(const char* ip, int port, const char* user, const char* password, void* capParam,
                              int* error, int* leftTimes, int* lockLeft, int* thirdPort, int protocolLevel);

    // Types 3 and 4: the device's multicast address or UDP port is asked of
    // the extended configuration once the login succeeded; without it the
    // device is closed again and null returned with no failure index.
    afk_device_s* Login_Multicast(const char* ip, int port, const char* user, const char* password, void* capParam,
                                  int* error, int* leftTimes, int* lockLeft, int* thirdPort, int protocolLevel);
    afk_device_s* Login_UDP(const char* ip, int port, const char* user, const char* password, void* capParam,
                            int* error, int* leftTimes, int* lockLeft, int* thirdPort, int protocolLevel);
    // A device name resolved to its address (at most 31 characters into
    // `outIp`, which holds 32 bytes) by a resolve server; 1, or 0 with the
    // last error set.
    int GetDVRIPByResolveRuv(const char* serverIp, int serverPort, const unsigned char* name, int nameLength,
                             const unsigned char* serial, int serialLength, char* outIp);

    // Logins that do not block: the handle of the pending device, or null
    // with the last error set; the callback comes once from the login worker.
    using fHaveLogin = void (*)(long loginHandle, char* address, int port, unsigned int online,
                                NET_DEVICEINFO_Ex info, int error, long user, void* reserved);
    void* Login_Start(const char* ip, int port, const char* user, const char* password, int type, void* capParam,
                      fHaveLogin callback, long userValue, int protocolLevel);
    // 0, or CLIENT_ERR_INVALID_HANDLE when no login with that handle is pending.
    int Login_Stop(long handle);
    // One pass over the pending logins; true when one finished.
    // Wakes the timed worker of the live view's asynchronous starts.
    void AsynRealPlayQueued() { SetEventEx(m_hAsynRealPlayEvent); }
    bool AllExecuteLoginTask();
    template <class Info>
    int GetDeviceInfo(afk_device_s* device, Info* info, int waitTime);
    void GetDevAbility(afk_device_s* device);

    // A JSON-RPC request and its awaited reply: 0 or an SDK error; -1 for bad
    // arguments. A wait of 0 is the device-information wait, below 0 sends
    // without waiting.
    int JsonRpcCall(afk_device_s* device, IREQ* request, int waitTime, unsigned char* binIn, unsigned int binInLen,
                    tagNET_JSON_PRC_BIN_OUT* binOut, unsigned int secure);
    static int JsonRpcCallback(afk_channel_s* channel, const char* data, unsigned int length,
                               afk_json_channel_param* param, void* user);

    // A JSON exchange whose channel stays open when `keep` is given (then
    // returned there); 0 or an SDK error. The record's callback, result,
    // event and buffers are the caller's where set, else this call's own.
    int JsonCommunicate(afk_device_s* device, IPDU* pdu, afk_json_channel_param* param, int waitTime, int capacity,
                        afk_channel_s** keep);
    // Its reply callback: the user value is a CCommunicateInfo or null.
    static int CommunicateCB(afk_channel_s* channel, const char* data, unsigned int length,
                             afk_json_channel_param* param, void* user);

    // Which protocol a device is asked by: 0 none, 1 the text protocol, 2
    // JSON-RPC; -1 without a device. `kind` 0 asks about a configuration
    // name, 1 nothing, any other a method.
    int QuerySupportProtocol(long device, int kind, int waitTime, const char* method, const char* configName);
    // 1 when the device answers JSON-RPC (probed once, then cached in it).
    int IsSupportF6(long device, int waitTime);
    bool IsMethodSupported(long device, const char* method, int waitTime, const char* object);
    bool IsGetCameraAttribute(long device);

    // Subscriptions: the channel opened without waiting; 0, the open error, or
    // -1 for bad arguments. The transmit forms send the caller's text, as
    // given or with "id" and "session" replaced.
    int JsonRpcCallAsyn(CAsynCallInfo* info, IREQ* request);
    int TransmitInfoDirectlyCallAsyn(CAsynCallInfo* info, IREQ* request, const char* json, unsigned int jsonLength,
                                     unsigned char* binary, unsigned int binaryLength);
    int TransmitInfoCallAsyn(CAsynCallInfo* info, IREQ* request, const char* json, unsigned int jsonLength,
                             unsigned char* binary, unsigned int binaryLength);
    static int JsonRpcAsynCallback(afk_channel_s* channel, const char* data, unsigned int length,
                                   afk_json_channel_param* param, void* user);

    // Network and search parameters, optimisation modes.
    void SetNetParameter(NET_PARAM* param);
    // The login wait and try count of the default set, each taken when above 0.
    void SetConnectTime(int waitTime, int tryTimes);
    void SetNetParameter(int loginType, const NET_PARAM* param);
    void GetNetParameter(NET_PARAM* param);
    void GetNetParameter(int loginType, NET_PARAM* param);
    void GetNetParameter(afk_device_s* device, NET_PARAM* param);
    int SetDeviceSearchParam(const tagNET_DEVICE_SEARCH_PARAM* param);
    int GetDeviceSearchParam(tagNET_DEVICE_SEARCH_PARAM& param);
    int SetOptimizeMode(int type, const void* value);
    int GetOptimizeMode(int type, void* value);
    int GetPacketSequence();
    int IsMobileOptimized() const { return m_nMobileOptimize; }
    // The dead-link and keep-alive seconds the connector reads per device.
    int DetectDisconnSeconds() const { return m_byDetectDisconnTime; }
    int KeepLifeSeconds() const { return m_byKeepLifeInterval; }

    // Memory pools.
    char* GetMemBlock(tagAFX_MEMPOOL_TYPE type);
    char* GetMemBlock(tagAFX_MEMPOOL_TYPE type, int size);
    int ReleaseBlock(tagAFX_MEMPOOL_TYPE type, char* block);
    bool InitMemPool();
    void UnInitMemPool();
    size_t PoolCount(tagAFX_MEMPOOL_TYPE type);

    // Callbacks (read by the workers while the setters may write them).
    void SetAutoReconnect(fHaveReConnect callback, long long user);
    void SetSubconnCallBack(fSubDisConnect callback, long long user);
    void SetPlayDisConnect(fPlayDisConnect callback, long long user);
    void SetDVRMessCallBack(fMessCallBack callback, long long user);
    void SetDVRMessCallBackEx1(fMessCallBackEx1 callback, long long user);
    // The callbacks as set, with their user values, for the AV-library bridge
    // that hands its devices' events to them.
    fDisConnect DisConnectCallBack(long long& user) const
    {
        user = m_nDisConnectUser;
        return m_cbDisConnect;
    }
    fHaveReConnect ReConnectCallBack(long long& user) const
    {
        user = m_nAutoConnectUser;
        return m_cbAutoConnect;
    }
    fMessCallBack MessCallBack(long long& user) const
    {
        user = m_nMessageUser;
        return m_cbMessage;
    }
    fMessCallBackEx1 MessCallBackEx1(long long& user) const
    {
        user = m_nMessageEx1User;
        return m_cbMessageEx1;
    }

    // What the connector reports from its I/O threads: queued for the workers.
    static int onDisConnectFunc(void* device, void* channel, int online, char* ip, int port, int connType,
                                void* manager);
    static int onAutoRegDisDisConnectFunc(void* device, void* channel, int online, char* ip, int port, int connType,
                                          void* manager);
    static int onDeviceEventFunc(void* device, int type, void* param, void* manager);
    void DeviceDisConnect(afk_device_s* device, afk_channel_s* channel, int online, const char* ip, int port,
                          int connType, unsigned int logoutFlag);
    void DeviceEvent(afk_device_s* device, int type, void* param);
    // Queues an alarm record (the alarm module's and the device events').
    void PushAlarmData(__AFK_ALARM_DATA* record);
    // Queues records of one alarm and signals the alarm worker once for all.
    void PushAlarmDataSeries(const std::list<__AFK_ALARM_DATA*>& records);
    static void DelAlarmData(__AFK_ALARM_DATA* record);
    // A zeroed payload buffer for a record of this command, allocated in the
    // form `DelAlarmData` frees it in; none on allocation failure.
    static void* NewAlarmBuffer(int command, size_t size);
    int ClearAlarm(afk_device_s* device);
    // Acknowledges a replayed event ("EventRestore.ackEvent"); the answer is
    // not waited for beyond the device's default wait, nor used.
    void EventRestore_SendACK(long device, void* ack);

    // One delivery each, as the workers run them; false when the queue was empty.
    bool DealDisconnCallback();
    bool DealAlarmDataCallback();
    bool DealNVDPosCallback();
    bool DealCleanResource();
    bool DealResponseDataCallback();
    bool DealAutoRegiCallback();
    bool DealAutoRegiDisCallback();
    // Queues an operation's result for the response worker, which owns it from now on.
    void PushResponse(afk_response_item* item);

    // One 500 ms tick of the heartbeat thread (the thread calls it; tests may too).
    void HeartbeatTick();
    void AllSendHeartBeat();
    void AllDevExecuteTask();
    void AllAsynTimeoutDetect();
    // The alarm server's heartbeat (every other tick).
    void AlarmServerHeartbeat();
    // One step of a lost sub-connection's recovery, by the record's state
    // (6 start the connection-id query, 7 wait for it); the record goes back
    // into the device.
    void ExecuteDynamicTask(afk_device_s* device, struct afk_dynamic_param record);

    // Signalled when the record module queued a notice for the record-update worker.
    COSEvent& RecordUpdateEvent() { return m_hRecordUpdateEvent; }

    // Operations of modules in other components (stubs until installed).
    ManagerModuleHooks& ModuleHooks() { return m_hooks; }

    // Modules: each slot holds the module or its stub.
    IManagerModule* Module(ModuleSlot slot) const { return m_modules[static_cast<int>(slot)].get(); }
    void ReplaceModule(ModuleSlot slot, std::unique_ptr<IManagerModule> module);

    afk_prob_s* GetProb() const { return m_pProb; }
    // The alarm server's heartbeat and its stop take turns under this lock.
    void LockAlarmServerHeartbeat() { m_csAlarmServerHeartbeat.Lock(); }
    void UnlockAlarmServerHeartbeat() { m_csAlarmServerHeartbeat.UnLock(); }
    // The connector table the heartbeat ticks use, for tests that drive
    // the ticks of a manager that was not started.
    void SetTickConnector(afk_prob_s* table) { m_pTickProb = table; }
    // The engine, none in a forked copy (its threads are the parent's).
    long GetEngine() const { return IsForkedCopy() ? 0 : m_lEngine; }
    // Started in this process: a child of a fork holds a copy of its
    // parent's manager, whose threads it does not have and whose locks a
    // parent's thread may have held at the fork. Such a copy is never used:
    // its start is refused, its stop and its end touch nothing, and what
    // needs a started manager fails as before CLIENT_Init.
    bool IsForkedCopy() const;
    bool Running() const { return m_pProb && m_lEngine && !IsForkedCopy(); }

    // Usage modes and rights (the options the talk and playback code reads).
    bool SetDeviceMode(long handle, int mode, void* param);
    int AnalyzeAuthorityInfo(afk_device_s* device);
    // The users-and-rights query of the configuration module: true when read.
    using UserInfoQuery = bool (*)(afk_device_s* device, struct DeviceUserInfo& info, int waitMs);
    void SetUserInfoQuery(UserInfoQuery query) { m_pfnQueryUserInfo = query; }
    // Picture-in-picture special channels (0 or an SDK error) and received
    // byte counts (a count or an SDK error).
    int GetPicInPicAblity(afk_device_s* device, int waitTime);
    int GetStatiscFlux(long loginHandle, long subHandle);
    void SetSpecialChannelSources(const struct SpecialChannelSources& sources);
    // The sources installed so far (none set: all null), so an installer
    // adds its own without dropping another's.
    struct SpecialChannelSources GetSpecialChannelSources() const;
    const unsigned char* GetLocalMac() const { return m_localMac; }

private:
    struct DisconnectRecord;
    struct NvdPositionRecord;
    struct ListenServerRecord;
    struct RegisteredConnection;
    struct RegistrationReport;
    struct RegDisconnectReport;
    struct AsynLoginData;
    template <class Record>
    struct Queue {
        QXMutex mutex;
        std::list<Record*> records;
    };
    enum Worker {
        kDisconnect,
        kHeartbeat,
        kAsynRealPlay,
        kCleanResource,
        kAsynLogin,
        kAlarmData,
        kAutoRegister,
        kAutoRegisterDisconnect,
        kResponse,
        kNvdPosition,
        kRecordUpdate,
        kWorkers
    };
    struct WorkerSpec {
        const char* name;
        COSEvent CManager::*event; // what wakes the worker (null: only the tick)
        bool (CManager::*work)();
        // Timed workers: whether they have work to look at every 10 ms;
        // without it they sleep on their event until work is queued.
        bool (CManager::*pending)();
    };
    static const WorkerSpec kWorkerSpecs[kWorkers];
    static unsigned int workerMain(void* argument);
    void runWorker(Worker worker);
    bool startWorkers();
    void stopWorkers();
    bool initModules();
    int uninitModules();
    bool moduleFailed(ModuleSlot slot, int result) const;
    template <class Record>
    void enqueue(Queue<Record>& queue, Record* record, COSEvent& event);
    template <class Record>
    Record* dequeue(Queue<Record>& queue);
    // Its module drains its whole queue and does not signal again.
    bool runRecordUpdate()
    {
        Module(ModuleSlot::SearchRecordAndPlayBack)->UpdateRecordInfo();
        return false;
    }
    bool runAsynRealPlay()
    {
        Module(ModuleSlot::RealPlay)->OnTimedWork();
        return false;
    }
    bool asynRealPlayPending() { return Module(ModuleSlot::RealPlay)->HasTimedWork(); }
    bool loginTasksPending();
    void closeStartLog();
    // The pending logins as they stand (invalid entries dropped).
    std::vector<std::shared_ptr<AsynLoginData>> pendingLogins();
    // True when the record is still pending (the caller holds the list's
    // lock); `leave` takes it off the list.
    bool takePending(const std::shared_ptr<AsynLoginData>& record, bool leave);
    // A finished login leaves the pending list, and a successful one enters
    // the device list; false when it was stopped meanwhile (not reported).
    bool enterLogin(const std::shared_ptr<AsynLoginData>& record, int& error);
    // The login callback, and the hand-over of a login reported online.
    void reportLogin(std::shared_ptr<AsynLoginData> record, const NET_DEVICEINFO_Ex& info, int error,
                     void* reserved);
    bool checkLoginArguments(const char* ip, const char* user, const char* password);
    // The connector table and the engine exist (else logged, last error set).
    bool connectorReady();
    // The user name as the connector takes it, or null with the last error set.
    std::unique_ptr<char[]> utf8UserName(const char* user);
    // Appends a device with the list's reference; the reverse, true when it was listed.
    void listDevice(afk_device_s* device);
    bool unlistDevice(afk_device_s* device);
    // Takes a device off the list (the caller holds its lock).
    void removeListed(afk_device_s* device);
    // Lists `device` with a new serial (device-list lock held).
    void addListed(afk_device_s* device);
    // The serial of the device's listing, 0 when not listed.
    unsigned long long listedSerial(afk_device_s* device);
    // Drops the losses and returns queued for a device logged out, and waits
    // for one being told on another thread.
    void dropQueuedLinkReports(afk_device_s* device);
    // The connector's login over a new link, the device not yet listed.
    afk_device_s* connectDevice(const char* ip, int port, const char* user, const char* password, int type,
                                void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                int protocolLevel);
    // Types 3 and 4 after the login: the transport's address asked of the
    // extended configuration; false when it could not be had.
    bool takeTransportAddress(afk_device_s* device, int type, int* result);
    afk_device_s* loginTransport(const char* ip, int port, const char* user, const char* password, int type,
                                 void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                 int protocolLevel);
    int openAsynChannel(CAsynCallInfo* info, int requestId, char* text, int length, unsigned char* binary,
                        unsigned int binaryLength);
    void forEachListedDevice(void (*step)(CManager&, afk_device_s*));
    void clearQueues();
    void clearRegistrationQueues();
    // Under the listen-server lock: the server of a connector handle, and
    // the connection of an address and port on it (null when none).
    ListenServerRecord* findListenServer(void* listenHandle);
    void endListenStart();
    void awaitListenStarts();
    static RegisteredConnection* SearchLCIbyIpPort(ListenServerRecord* server, const char* address, int port);
    static void unlinkConnection(ListenServerRecord* server, RegisteredConnection* connection);
    // Every listening server stopped and its connections closed; false when
    // the connector failed to stop one.
    bool stopListenServers();
    void queueRegistration(RegistrationReport* report);
    // A registered sub-connection's socket handed to its logged-in device.
    void handOverSubConnection(const RegistrationReport& report, void* socket);
    void clearResponses();
    bool isConfigMember(long device, const char* name, int waitTime);
    void acknowledgeRestoredEvent(afk_device_s* device, int value);
    template <class Info>
    afk_device_s* loginTyped(const char* ip, int port, const char* user, const char* password, int type,
                             void* capParam, Info* info, int* error, int* thirdPort, int protocolLevel);
    template <class Info>
    afk_device_s* finishLogin(afk_device_s* device, int type, Info* info, int* error, int leftTimes, int lockLeft,
                              bool describe);
    static void setLeftTimes(NET_DEVICEINFO& info, int leftTimes, int lockLeft);
    static void setLeftTimes(NET_DEVICEINFO_Ex& info, int leftTimes, int lockLeft);

    bool m_bUsable = true; // false when construction could not create its parts
    afk_prob_s* m_pProb = nullptr;
    afk_prob_s* m_pTickProb = nullptr;
    COSEvent m_hExitEvent;
    std::atomic<bool> m_bWorkersStopping{false};
    COSEvent m_hDisconnectEvent;
    COSEvent m_hAlarmDataEvent;
    COSEvent m_hAutoRegisterEvent;
    COSEvent m_hAutoRegisterDisconnectEvent;
    COSEvent m_hResponseEvent;
    COSEvent m_hNvdPositionEvent;
    COSEvent m_hRecordUpdateEvent;
    COSEvent m_hCleanResourceEvent;
    COSEvent m_hAsynRealPlayEvent;
    COSEvent m_hAsynLoginEvent;
    COSThread m_threads[kWorkers];
    struct WorkerStart {
        CManager* manager;
        Worker worker;
    } m_workerStarts[kWorkers];
    std::atomic<int> m_nLifeCount{0};
    // The process whose start began the life count, 0 while not started.
    std::atomic<int> m_nStartedIn{0};
    bool m_bLogOpen = false;  // a log opened by LogOpen and not closed since
    unsigned int m_nStartLog = 0; // the log Init opened (LogOne_Opened's count then), 0 for none

    std::atomic<fDisConnect> m_cbDisConnect{nullptr};
    std::atomic<long long> m_nDisConnectUser{0};
    std::atomic<fHaveReConnect> m_cbAutoConnect{nullptr};
    std::atomic<long long> m_nAutoConnectUser{0};
    std::atomic<fSubDisConnect> m_cbSubDisConnect{nullptr};
    std::atomic<long long> m_nSubDisConnectUser{0};
    std::atomic<fPlayDisConnect> m_cbPlayDisConnect{nullptr};
    std::atomic<long long> m_nPlayDisConnectUser{0};
    std::atomic<fMessCallBack> m_cbMessage{nullptr};
    std::atomic<long long> m_nMessageUser{0};
    std::atomic<fMessCallBackEx1> m_cbMessageEx1{nullptr};
    std::atomic<long long> m_nMessageEx1User{0};

    std::unique_ptr<IManagerModule> m_modules[static_cast<int>(ModuleSlot::Count)];

    QXMutex m_csDevices;
    std::list<afk_device_s*> m_lstDevices;
    std::set<std::string> m_setAutoRegSerials;
    // The asynchronous login whose callback runs, while it stays listed
    // (under the device-list lock): it is handed over after the callback.
    afk_device_s* m_pReportedLogin = nullptr;
    // Each listing of a device gets a serial of its own: a handle value comes
    // back with a later login, and a report queued for the earlier one names
    // its serial, not only the value. Under m_serialLock, which nothing is
    // taken under: a link reports its loss holding its own locks, which the
    // device-list lock is held around elsewhere.
    std::mutex m_serialLock;
    std::map<afk_device_s*, unsigned long long> m_loginSerials;
    unsigned long long m_nLastLoginSerial = 0;
    // The login whose loss or return the disconnect worker is telling now,
    // and that worker (under m_disconnectTellLock): its logout from any other
    // thread returns once the report is over.
    std::mutex m_disconnectTellLock;
    std::condition_variable m_disconnectTold;
    afk_device_s* m_pTellingLossOf = nullptr;
    std::thread::id m_tellingThread;

    Queue<DisconnectRecord> m_disconnects;
    Queue<__AFK_ALARM_DATA> m_alarms;
    Queue<NvdPositionRecord> m_nvdPositions;
    Queue<afk_response_item> m_responses;
    Queue<afk_device_s> m_cleanRequests;
    QXMutex m_csLoginDevices;
    std::list<std::shared_ptr<AsynLoginData>> m_lstLoginDevices;
    QXMutex m_csListenServers;
    std::list<ListenServerRecord*> m_lstListenServers;
    // Starts of listening servers under way: a server listens before its
    // start lists it, and a link that comes in between waits for the starts.
    std::mutex m_listenStartLock;
    std::condition_variable m_listenStartsDone;
    int m_nListenStarts = 0;
    Queue<RegistrationReport> m_autoRegReports;
    Queue<RegDisconnectReport> m_autoRegDisconnects;

    QXMutex m_csPools[2];
    std::list<CMemPool*> m_pools[2];
    QXMutex m_csAlarmServerHeartbeat;

    NetParamSet m_defaultSet;
    NetParamSet m_p2pSet;
    // The setters of the exported interface write these while the
    // manager's threads and logins read them.
    std::atomic<int> m_nGetDevInfoTime{1000};
    std::atomic<int> m_nConnectBufSize{256000};
    std::atomic<int> m_nGetConnInfoTime{1000};
    std::atomic<int> m_nSearchRecordTime{3000};
    std::atomic<int> m_nSubDisconnetTime{60000};
    std::atomic<uint8_t> m_byNetType{0};
    std::atomic<int> m_nPlaybackBufSize{4194304}; // bytes
    std::atomic<uint8_t> m_byDetectDisconnTime{60};
    std::atomic<uint8_t> m_byKeepLifeInterval{10};
    std::atomic<int> m_nPicBufSize{2097152};

    long m_lEngine = 0;
    ManagerModuleHooks m_hooks;
    UserInfoQuery m_pfnQueryUserInfo = nullptr;
    std::shared_ptr<struct SpecialChannelSources> m_specialSources;
    unsigned char m_localMac[6] = {};
    std::atomic<int> m_nMobileOptimize{0};
    tagNET_DEVICE_SEARCH_PARAM m_stSearchParam = {};

    // Heartbeat thread state.
    bool m_bHeartbeatDue = true;
    int m_nTimeoutTicks = 0;
    int m_nAlarmServerTicks = 0;
};

// The library's manager. It lives in storage of its own: at the program's
// end it is ended as a static object would be, but in a forked copy, whose
// members (the parent's records) are left as they are, not even destroyed.
extern CManager& g_Manager;

// Creates the device-side object a request names (its reply's integer
// "result" becomes the request's object id); true when the call succeeded or
// the request already holds an object.
bool RpcMethodInstance(long device, CManager* manager, IREQ* request, int waitTime, const char* target);
// Sends the object's destroy request without waiting.
bool RpcMethodDestroy(long device, CManager* manager, IREQ* request, unsigned int objectId, const char* target);

// Frees an alarm record's data in the form its decoder allocated it, with the
// buffers it owns (answering true), for the commands of the family that
// registers it at initialisation; until then, and for other commands, the
// data is freed by command.
struct AlarmRecordRelease {
    bool (*Release)(int command, void* data);
};
extern AlarmRecordRelease g_AlarmRecordRelease;

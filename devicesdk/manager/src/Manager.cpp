// The manager's life: construction with its modules and events, the
// reference-counted start and stop and the log settings.
#include "manager/Manager.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "ManagerLog.h"
#include "ModuleTable.h"
#include "manager/AutoRegister.h"
#include "manager/CustomMulticast.h"
#include "manager/DecoderDevice.h"
#include "manager/DevInit.h"
#include "manager/ServerSet.h"
#include "Platform/AddressFunctions.h"
#include "Utils/NameTables.h"
#include "qxdvr/qxdvr.h"

namespace {
alignas(CManager) unsigned char g_managerStorage[sizeof(CManager)];
} // namespace

CManager& g_Manager = *new (g_managerStorage) CManager;

namespace {
// Made right after the manager, so ended right before where its own end
// would come.
struct ManagerEnd {
    ~ManagerEnd()
    {
        if (!g_Manager.IsForkedCopy()) g_Manager.~CManager();
    }
} g_managerEnd;
} // namespace

namespace {

const char kDefaultLogPath[] = "./sdk_log/sdk_log.log";

// The connector enters a registered device's login into the manager's list.
int addRegisteredDevice(void* manager, afk_device_s* device)
{
    return static_cast<CManager*>(manager)->AddAutoRegDevToDevList(device);
}

void removeRegisteredDevice(void* manager, afk_device_s* device)
{
    static_cast<CManager*>(manager)->DeleteAutoRegDevFromDevList(device);
}

// The connector asks the manager, its user value, for the per-device seconds.
bool readManagerSeconds(void* manager, afk_manager_net_seconds* out)
{
    const auto* m = static_cast<CManager*>(manager);
    if (!m || !out) return false;
    out->nDisconnectDetectSeconds = static_cast<uint8_t>(m->DetectDisconnSeconds());
    out->nKeepAliveSeconds = static_cast<uint8_t>(m->KeepLifeSeconds());
    return true;
}

} // namespace

CManager::CManager()
{
    for (int i = 0; i < static_cast<int>(ModuleSlot::Count); ++i) {
        const auto slot = static_cast<ModuleSlot>(i);
        m_modules[i].reset(new (std::nothrow) CStubModule(ModuleZeroIsFailure(slot)));
        if (!m_modules[i]) m_bUsable = false;
    }
    m_modules[static_cast<int>(ModuleSlot::DecoderDevice)].reset(new (std::nothrow) CDecoderDevice(this));
    m_modules[static_cast<int>(ModuleSlot::DevInit)].reset(new (std::nothrow) CDevInit(this));
    m_modules[static_cast<int>(ModuleSlot::CustomMulticast)].reset(new (std::nothrow) CCustomMulticast(this));
    m_modules[static_cast<int>(ModuleSlot::AutoRegister)].reset(new (std::nothrow) CAutoRegister(this));
    m_modules[static_cast<int>(ModuleSlot::ServerSet)].reset(new (std::nothrow) CServerSet(this));
    for (ModuleSlot built : {ModuleSlot::DecoderDevice, ModuleSlot::DevInit, ModuleSlot::CustomMulticast,
                             ModuleSlot::AutoRegister, ModuleSlot::ServerSet})
        if (!Module(built)) m_bUsable = false;
    // Only the exit event resets by hand: every worker must see it.
    COSEvent* autoReset[] = {&m_hRecordUpdateEvent, &m_hDisconnectEvent,  &m_hAlarmDataEvent,
                             &m_hCleanResourceEvent, &m_hAutoRegisterEvent, &m_hAutoRegisterDisconnectEvent,
                             &m_hResponseEvent,     &m_hNvdPositionEvent,
                             &m_hAsynRealPlayEvent, &m_hAsynLoginEvent};
    if (CreateEventEx(m_hExitEvent, 1, 0) != 0) m_bUsable = false;
    for (COSEvent* event : autoReset)
        if (CreateEventEx(*event, 0, 0) != 0) m_bUsable = false;

    tagNET_DEVICE_SEARCH_PARAM search{sizeof search, 1, 0, 0, 0};
    SetDeviceSearchParam(&search);
}

CManager::~CManager()
{
    if (IsForkedCopy()) {
        // A manager of a child of a fork (the library's own is not even
        // ended there) holds the parent's records: nothing of them is
        // stopped, joined, closed or freed. The modules would close the
        // parent's sockets, and a condition a parent's thread waited on at
        // the fork would wait on its destruction for a waiter that is not
        // there: fresh ones go, and the modules are kept where a leak check
        // finds them.
        struct Kept {
            Kept* next;
            std::unique_ptr<IManagerModule> modules[static_cast<int>(ModuleSlot::Count)];
        };
        static Kept* kept = nullptr;
        if (Kept* keep = new (std::nothrow) Kept{kept, {}}) {
            for (int i = 0; i < static_cast<int>(ModuleSlot::Count); ++i) keep->modules[i] = std::move(m_modules[i]);
            kept = keep;
        } else {
            for (auto& module : m_modules) static_cast<void>(module.release());
        }
        new (&m_disconnectTold) std::condition_variable;
        new (&m_listenStartsDone) std::condition_variable;
        return;
    }
    // A host that skipped the clean-up still gets its threads stopped and
    // joined before the objects they use go away.
    if (m_nLifeCount > 0) {
        m_nLifeCount = 1;
        Uninit();
    }
    for (auto& module : m_modules) module.reset();
    clearRegistrationQueues();
    // Pools made on demand while the SDK was not started are freed here.
    UnInitMemPool();
    if (m_pProb) g_qxdvr_plugin_info.clearup_prob(m_pProb);
    m_pProb = nullptr;
    COSEvent* events[] = {&m_hExitEvent,        &m_hDisconnectEvent,    &m_hAlarmDataEvent,
                          &m_hAutoRegisterEvent, &m_hAutoRegisterDisconnectEvent, &m_hResponseEvent,
                          &m_hNvdPositionEvent, &m_hRecordUpdateEvent,  &m_hCleanResourceEvent,
                          &m_hAsynRealPlayEvent, &m_hAsynLoginEvent};
    for (COSEvent* event : events) CloseEventEx(*event);
}

void CManager::ReplaceModule(ModuleSlot slot, std::unique_ptr<IManagerModule> module)
{
    if (module) m_modules[static_cast<int>(slot)] = std::move(module);
}

bool CManager::moduleFailed(ModuleSlot slot, int result) const
{
    return ModuleZeroIsFailure(slot) ? result == 0 : result < 0;
}

bool CManager::initModules()
{
    for (ModuleSlot slot : mgrmodules::kInitOrder)
        if (moduleFailed(slot, Module(slot)->Init())) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INIT_FAILED), "Init module %s failed",
                    ModuleName(slot));
            return false;
        }
    return true;
}

int CManager::uninitModules()
{
    bool failed = false;
    for (ModuleSlot slot : mgrmodules::kUninitOrder)
        if (moduleFailed(slot, Module(slot)->Uninit())) failed = true;
    return failed ? -1 : 0;
}

bool CManager::IsForkedCopy() const
{
    const int started = m_nStartedIn.load();
    return started != 0 && started != static_cast<int>(getpid());
}

int CManager::Init(fDisConnect cbDisConnect, long long user, int ioThreadCount)
{
    if (IsForkedCopy()) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INIT_FAILED),
                "Init in a child of a fork of a process whose SDK was started");
        return static_cast<int>(CLIENT_ERR_INIT_FAILED);
    }
    if (++m_nLifeCount >= 2) {
        m_nDisConnectUser = user;
        m_cbDisConnect = cbDisConnect;
        return 0;
    }
    // A log the caller opened before Init stays where the caller put it:
    // the default lies beside the program, which may be read-only.
    tagLogSetPrintInfo log{};
    log.dwSize = sizeof log;
    log.bSetPrintStrategy = 1;
    if (!m_bLogOpen) {
        if (LogOpen(&log) == 0)
            m_nStartLog = LogOne_Opened();
        else
            MGR_LOG(LOG_LEVEL_INFO, 0, "Init log moudle failed!");
    }
    m_nDisConnectUser = user;
    m_cbDisConnect = cbDisConnect;
    // Before the first thread starts: a fork from here on makes a copy.
    m_nStartedIn = static_cast<int>(getpid());

    bool ok = m_bUsable;
    if (ok) m_pProb = g_qxdvr_plugin_info.create_prob(nullptr);
    ok = ok && m_pProb;
    if (ok) m_lEngine = m_pProb->network_startup(ioThreadCount);
    ok = ok && m_lEngine != 0;
    ok = ok && initModules();
    if (ok) InitMemPool();
    ok = ok && startWorkers();
    if (ok) {
        macaddr_node_t mac{};
        if (GetLocalMacAddr(&mac, nullptr) == 0) memcpy(m_localMac, mac.bytes, sizeof m_localMac);
        SetDvrManagerSecondsReader(&readManagerSeconds);
        SetDvrAutoRegisterList({&addRegisteredDevice, &removeRegisteredDevice});
        RegisterDvrMemPools();
        ok = CosIndependent::GetCosIndependentInstance() != nullptr;
    }
    if (ok) return 0;
    Uninit();
    return static_cast<int>(CLIENT_ERR_INIT_FAILED);
}

int CManager::Uninit()
{
    // A forked copy's clean-up has nothing of its own to end.
    if (IsForkedCopy()) return 0;
    const int count = --m_nLifeCount;
    if (count > 0) return 0;
    if (count < 0) {
        m_nLifeCount = 0;
        return 0;
    }
    m_csLoginDevices.Lock();
    m_lstLoginDevices.clear();
    m_csLoginDevices.UnLock();
    bool failed = false;
    for (;;) {
        m_csDevices.Lock();
        afk_device_s* first = m_lstDevices.empty() ? nullptr : m_lstDevices.front();
        m_csDevices.UnLock();
        if (!first) break;
        if (static_cast<int>(Logout_Dev(reinterpret_cast<long>(first))) < 0) failed = true;
    }
    if (!stopListenServers()) failed = true;
    stopWorkers();
    if (uninitModules() < 0) failed = true;
    UnInitMemPool();
    if (m_pProb) {
        if (m_lEngine) m_pProb->network_cleanup(m_lEngine);
        g_qxdvr_plugin_info.clearup_prob(m_pProb);
        m_pProb = nullptr;
    }
    m_lEngine = 0;
    clearQueues();
    m_cbDisConnect = nullptr;
    m_nDisConnectUser = 0;
    m_cbAutoConnect = nullptr;
    m_nAutoConnectUser = 0;
    closeStartLog();
    m_nStartedIn = 0;
    return failed ? static_cast<int>(CLIENT_ERR_CLEANUP_FAILED) : 0;
}

void CManager::closeStartLog()
{
    // The log the start-up opened goes with the last clean-up, unless the
    // caller opened one of its own since.
    if (m_nStartLog != 0 && m_nStartLog == LogOne_Opened()) LogClose();
    m_nStartLog = 0;
}

int CManager::GetLiftCount()
{
    return m_nLifeCount;
}

int CManager::LogOpen(tagLogSetPrintInfo* settings)
{
    if (!settings || settings->dwSize == 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid params!");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    auto refuse = [](const char* why) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90040002), "%s", why);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    };
    if (settings->dwSize < sizeof(tagLogSetPrintInfo)) return refuse("Basic log info is null!");
    tagLogSetInfo info{};
    if (settings->bSetFilePath == 1) {
        if (settings->szLogFilePath[0] == '\0') return refuse("Log path is null!");
        snprintf(info.path, sizeof info.path, "%.*s", 259, settings->szLogFilePath);
    } else {
        snprintf(info.path, sizeof info.path, "%s", kDefaultLogPath);
    }
    info.fileCount = 2;
    if (settings->bSetFileNum == 1) {
        if (settings->nFileNum == 0) return refuse("Log file number is 0!");
        info.fileCount = static_cast<int>(settings->nFileNum);
    }
    info.maxSizeKB = 10240;
    if (settings->bSetFileSize == 1) {
        if (settings->nFileSize == 0) return refuse("Log file size is 0!");
        info.maxSizeKB = static_cast<int>(settings->nFileSize);
    }
    MGR_LOG(LOG_LEVEL_INFO, 0,
            "-------------------Log file reset, new log file:%s-log number:%d-log size:%d------------------", info.path,
            info.fileCount, info.maxSizeKB);
    info.strategy = 1;
    if (settings->bSetPrintStrategy == 1) {
        if (settings->nPrintStrategy > CLIENT_LOG_PRINT_CONSOLE) return refuse("Log print strategy error!");
        info.strategy = settings->nPrintStrategy == CLIENT_LOG_PRINT_FILE ? 1 : 2;
    }
    const int result = Log_OpenFn(&info);
    if (result != 0) {
        MGR_LOG(LOG_LEVEL_ERROR, result, "Failed to set log info file!");
        return static_cast<int>(CLIENT_ERR_LOG_FILE_FAILED);
    }
    m_bLogOpen = true;
    return 0;
}

int CManager::LogClose()
{
    Log_CloseFn();
    m_bLogOpen = false;
    return 0;
}

void CManager::SetAutoReconnect(fHaveReConnect callback, long long user)
{
    m_nAutoConnectUser = user;
    m_cbAutoConnect = callback;
}

void CManager::SetSubconnCallBack(fSubDisConnect callback, long long user)
{
    m_nSubDisConnectUser = user;
    m_cbSubDisConnect = callback;
}

void CManager::SetPlayDisConnect(fPlayDisConnect callback, long long user)
{
    m_nPlayDisConnectUser = user;
    m_cbPlayDisConnect = callback;
}

void CManager::SetDVRMessCallBack(fMessCallBack callback, long long user)
{
    m_nMessageUser = user;
    m_cbMessage = callback;
}

void CManager::SetDVRMessCallBackEx1(fMessCallBackEx1 callback, long long user)
{
    m_nMessageEx1User = user;
    m_cbMessageEx1 = callback;
}

/*
 * Passes the facade's calls through an inside object to the one CLoginManager, turning C strings
 * into std::string on the way. Starting is the only step with two paths: with a server host the
 * login component is started within the call, without one a record goes to a request thread and
 * the answer comes back through onRestThreadResult, which starts the login component and the
 * statistics reporter. The context that issue() gives the record decides whether that answer still
 * counts. When no inside object could be made, the facade's methods return fixed fall-back values.
 */
#include "KQSDK/KQSDK_LoginManager.h"

#include <new>

#include "DudEzevorovu/NetThread.h"
#include "KQCommon/MobileLog.h"
#include "KQLogin/LoginManager.h"
#include "KQReport/ReporterManager.h"
#include "KQSDK/KQSDK_CallTag.h"
#include "KQSDK/KQSDK_LoginManager_Inside.h"
#include "KQSDK/KQSDK_RestThread.h"

using Velkor::KQCommon::CLoginManager;

namespace {
const char kTag[] = "LOG_KQSDK";
// The statistics reporter speaks HTTPS to its server, with this time-out (ms).
constexpr int kReporterTimeoutMs = 3000;

// A std::string must not be built from a null pointer, so null becomes the empty string and the
// login component decides what that means.
std::string text(const char* value) { return value != nullptr ? value : ""; }
}  // namespace

// ---- the inside object

bool KQSDK_LoginManager_Inside::initComponent(const char* clientName, const char* key, const char* serverHost,
                                              int port) {
    // Checked first because both strings are copied into std::string further down, on either path.
    if (clientName == nullptr || key == nullptr)
        return false;
    if (serverHost != nullptr) {
        // A port past 16 bits would wrap to some other server's port.
        if (port <= 0 || port > 65535)
            return false;
        // After the range check the cast loses nothing; without it 65537 would arrive as port 1.
        return CLoginManager::getInstance()->init(serverHost, static_cast<unsigned short>(port), clientName, key);
    }
    auto* record = new (std::nothrow) KQSDK_ServerConfigParams();
    if (record == nullptr)
        return false;
    record->type = KQSDK_PARAMS_SERVER_CONFIG;
    // Done before the thread object exists, because the request may finish before this method
    // returns and its result is checked against the context.
    issue(*record);
    record->clientName = clientName;
    record->key = key;
    // The thread object takes the record over; its pointer is not kept here. Only when the
    // allocation fails is the record still ours to delete.
    if (new (std::nothrow) KQSDK_RestThread(record) == nullptr) {
        delete record;
        return false;
    }
    return true;
}

// Ends the network thread pool first and the login component second.
void KQSDK_LoginManager_Inside::unInit() {
    Velkor::DudEzevorovu::CNetThread::DestroyThreadPool();
    CLoginManager::getInstance()->unInit();
}

bool KQSDK_LoginManager_Inside::addDevices(const std::string& json) {
    return CLoginManager::getInstance()->addDevices(json);
}
bool KQSDK_LoginManager_Inside::delDevices(const std::string& json) {
    return CLoginManager::getInstance()->delDevices(json);
}
bool KQSDK_LoginManager_Inside::delAllDevices() { return CLoginManager::getInstance()->delAllDevices(); }
void KQSDK_LoginManager_Inside::setMaxDeviceNum(unsigned int count) {
    CLoginManager::getInstance()->setMaxDeviceNum(count);
}
bool KQSDK_LoginManager_Inside::disConnectAll() { return CLoginManager::getInstance()->disConnectAll(); }
bool KQSDK_LoginManager_Inside::reConnectAll() { return CLoginManager::getInstance()->reConnectAll(); }
long KQSDK_LoginManager_Inside::getDuzADEHandler(const std::string& json, unsigned int timeoutMs) {
    return CLoginManager::getInstance()->getDuzADEHandler(json, timeoutMs);
}
// Has no counterpart in the exported facade; it can be reached only through the inside object.
unsigned short KQSDK_LoginManager_Inside::getP2PPort(const std::string& json, unsigned int timeoutMs) {
    return CLoginManager::getInstance()->getP2PPort(json, timeoutMs);
}
int KQSDK_LoginManager_Inside::getDevState(const std::string& serialNumber) {
    return CLoginManager::getInstance()->getDevState(serialNumber);
}
int KQSDK_LoginManager_Inside::getErrNo(const std::string& serialNumber, std::string& description) {
    return CLoginManager::getInstance()->getErrNo(serialNumber, description);
}

// Returns 0 once both components were handed their servers; it does not pass on what the login
// component's init() answered. The client name and key are the ones initComponent stored in the
// record.
int KQSDK_LoginManager_Inside::doServerConfig(KQSDK_ServerConfigParams* record) {
    if (record == nullptr)
        return -1;
    CLoginManager::getInstance()->init(record->p2pServerHost, static_cast<unsigned short>(record->p2pServerPort),
                                       record->clientName, record->key);
    Velkor::KQCommon::CReporterManager::getInstance()->init(record->statServerHost, record->statServerPort,
                                                             Velkor::KQCommon::PROTOCOL_HTTPS, kReporterTimeoutMs);
    return 0;
}

void KQSDK_LoginManager_Inside::onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record) {
    // An answer that belongs to a superseded request must not restart the components with old
    // servers, and a failed one has no servers to give. In both cases nothing is started.
    if (!isCurrent(record.get()) || !success)
        return;
    doServerConfig(dynamic_cast<KQSDK_ServerConfigParams*>(record.get()));
}

// ---- the facade

KQSDK_LoginManager* KQSDK_LoginManager::gs_instance = nullptr;
Velkor::Infra::CMutex KQSDK_LoginManager::gs_instanceLock;

KQSDK_LoginManager* KQSDK_LoginManager::getInstance() {
    KQSDK_CallTag tag(kTag, "getInstance");
    // Guards the write to gs_instance, which is a plain pointer that several threads may set
    // through this method.
    Velkor::Infra::CGuard guard(gs_instanceLock);
    static KQSDK_LoginManager instance;
    gs_instance = &instance;
    return gs_instance;
}

KQSDK_LoginManager::KQSDK_LoginManager() : m_inside(KQSDK_LoginManager_Inside::create()) {}

// The inside object is ended through destroy_inside() and not deleted here.
KQSDK_LoginManager::~KQSDK_LoginManager() {
    if (m_inside != nullptr)
        m_inside->destroy_inside();
}

// The operations are not serialised: no interface lock.
#define LOGIN_FORWARD(name, fallback, call)        \
    KQSDK_CallTag tag(kTag, name);                 \
    if (m_inside == nullptr)                       \
        return fallback;                           \
    return m_inside->call

// True has two meanings: with a server host it is the login component's own answer, without one it
// says only that the request was handed to a thread.
bool KQSDK_LoginManager::initComponent(const char* clientName, const char* key, const char* serverHost, int port) {
    LOGIN_FORWARD("initComponent", false, initComponent(clientName, key, serverHost, port));
}
// The fall-back argument is left empty, so the macro expands to a plain return; returning the void
// call after it is legal in a void method.
void KQSDK_LoginManager::unInit() { LOGIN_FORWARD("unInit", , unInit()); }
bool KQSDK_LoginManager::addDevices(const char* json) { LOGIN_FORWARD("addDevices", false, addDevices(text(json))); }
bool KQSDK_LoginManager::delDevices(const char* json) { LOGIN_FORWARD("delDevices", false, delDevices(text(json))); }
bool KQSDK_LoginManager::delAllDevices() { LOGIN_FORWARD("delAllDevices", false, delAllDevices()); }
void KQSDK_LoginManager::setMaxDeviceNum(unsigned int count) {
    LOGIN_FORWARD("setMaxDeviceNum", , setMaxDeviceNum(count));
}
bool KQSDK_LoginManager::disConnectAll() { LOGIN_FORWARD("disConnectAll", false, disConnectAll()); }
bool KQSDK_LoginManager::reConnectAll() { LOGIN_FORWARD("reConnectAll", false, reConnectAll()); }
long KQSDK_LoginManager::getDuzADEHandler(const char* json, unsigned int timeoutMs) {
    LOGIN_FORWARD("getDuzADEHandler", 0, getDuzADEHandler(text(json), timeoutMs));
}
int KQSDK_LoginManager::getDevState(const char* serialNumber) {
    LOGIN_FORWARD("getDevState", -1, getDevState(text(serialNumber)));
}
// Without an inside object the result is -1 and the description keeps whatever the caller had in
// it.
int KQSDK_LoginManager::getErrNo(const char* serialNumber, std::string& description) {
    LOGIN_FORWARD("getErrNo", -1, getErrNo(text(serialNumber), description));
}

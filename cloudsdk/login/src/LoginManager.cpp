// The login component's facade: JSON in, device table operations out, and
// the device list that arrives before init.
#include "KQLogin/LoginManager.h"

#include <atomic>

#include "DeviceListJson.h"
#include "KQCommon/LogInfo.h"
#include "KQLogin/DeviceConnect.h"
#include "LoginLog.h"
#include "CheckedJson.h"

#define FACADE_INFO(...) KQ_LOG(3, "CLoginManager", __VA_ARGS__)

namespace Velkor {
namespace KQCommon {

// Owns the table of one init.
class CLoginManagerImp {
public:
    explicit CLoginManagerImp(std::unique_ptr<CDeviceConnect> table) : m_deviceConnect(std::move(table)) {}
    CDeviceConnect& table() { return *m_deviceConnect; }

private:
    std::unique_ptr<CDeviceConnect> m_deviceConnect;
};

namespace {

Infra::CMutex s_instanceLock;

// Parsed as an array with elements, or false with the caller's log lines.
bool parseList(const std::string& json, Json::Value& root, const char* parseFailed) {
    if (json.empty() || !lenient::parse(json, root)) {
        LOGIN_ERROR("%s", parseFailed);
        return false;
    }
    if (!root.isArray() || root.empty()) {
        LOGIN_ERROR("addDevices param can't be null ");
        return false;
    }
    return true;
}

}  // namespace

CLoginManager::CLoginManager() {
    // The destructor logs while the library's statics go away: make sure the
    // log's own statics exist first, so they are destroyed after this object.
    getLevel("CLoginManager");
    CLogInfo::instance();
}

CLoginManager::~CLoginManager() {
    FACADE_INFO("~CLoginManager begin !!!");
    Infra::CGuardWriting guard(m_rwMutex);
    m_loginManagerImp.reset();
    FACADE_INFO("~CLoginManager end !!!");
}

CLoginManager* CLoginManager::getInstance() {
    static std::atomic<CLoginManager*> published{nullptr};
    CLoginManager* instance = published.load();
    if (instance != nullptr)
        return instance;
    Infra::CGuard guard(s_instanceLock);
    static CLoginManager manager;
    published.store(&manager);
    return &manager;
}

void CLoginManager::setDeviceConnectFactory(const DeviceConnectFactory& factory) {
    Infra::CGuardWriting guard(m_rwMutex);
    m_factory = factory;
}

bool CLoginManager::init(const std::string& host, unsigned short port, const std::string& clientName,
                         const std::string& key) {
    Infra::CGuardWriting guard(m_rwMutex);
    if (m_loginManagerImp) {
        LOGIN_ERROR("has been init before, please uinit it first !!! ");
        return false;
    }
    if (host.empty() || port == 0 || key.empty()) {
        LOGIN_ERROR("Invalid parameter.");
        return false;
    }
    // The key and the client name go to the tunnel only, never to a log.
    std::unique_ptr<CDeviceConnect> table =
        m_factory ? m_factory(host, port, clientName, key, m_logLevel)
                  : std::unique_ptr<CDeviceConnect>(new CDeviceConnect(host, port, clientName, key, m_logLevel));
    m_loginManagerImp.reset(new CLoginManagerImp(std::move(table)));
    std::string buffered;
    {
        Infra::CGuard bufferGuard(m_bufferMutex);
        buffered.swap(m_deviceInfoJason_buffer);
    }
    if (!buffered.empty())
        addDevicesLocked(buffered, true);
    return true;
}

void CLoginManager::unInit() {
    Infra::CGuardWriting guard(m_rwMutex);
    if (!m_loginManagerImp)
        LOGIN_INFO("has been unInit before ");
    m_loginManagerImp.reset();
}

void CLoginManager::setLogLevel(int level) {
    Infra::CGuardReading guard(m_rwMutex);
    if (level < 0 || level > 5) {
        LOGIN_ERROR("setLogLevel[%d] error", level);
        return;
    }
    m_logLevel = level;
}

CDeviceConnect* CLoginManager::table(const char* operation, int level) {
    if (!m_loginManagerImp) {
        KQ_LOG(level, "LoginManager", "please init before %s !!!", operation);
        return nullptr;
    }
    return &m_loginManagerImp->table();
}

bool CLoginManager::addDevices(const std::string& json) {
    Infra::CGuardReading guard(m_rwMutex);
    return addDevicesLocked(json, bool(m_loginManagerImp));
}

bool CLoginManager::addDevicesLocked(const std::string& json, bool initialised) {
    Json::Value list;
    if (!parseList(json, list, "addDevices parse failed"))
        return false;
    if (!initialised) {
        Infra::CGuard bufferGuard(m_bufferMutex);
        LOGIN_INFO("store deviceInfo to deviceInfo buffer!!!");
        Json::Value merged = list;
        Json::Value buffered;
        if (!m_deviceInfoJason_buffer.empty() && lenient::parse(m_deviceInfoJason_buffer, buffered) &&
            buffered.isArray()) {
            for (const Json::Value& element : buffered)
                merged.append(element);
            m_deviceInfoJason_buffer = lenient::styled(merged);
        } else {
            m_deviceInfoJason_buffer = json;
        }
        LOGIN_INFO("m_deviceInfoJason_buffer: %s", maskedPasswords(merged).c_str());
        return true;
    }
    return m_loginManagerImp->table().addDevices(validDevices(list));
}

bool CLoginManager::delDevices(const std::string& json) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("delDevices");
    if (t == nullptr)
        return false;
    Json::Value list;
    if (!parseList(json, list, "delDevices parse failed"))
        return false;
    std::vector<std::string> serials;
    for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
        const std::string serial = CheckedJson::StringOrBoolText(CheckedJson::Member(list[index], "Sn"));
        if (serial.empty())
            LOGIN_ERROR("addDevices Json::Value[%d] Sn is null, ignore!!! ", int(index));
        else
            serials.push_back(serial);
    }
    return t->delDevices(serials);
}

bool CLoginManager::delAllDevices() {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("delAllDevices");
    return t == nullptr || t->delAllDevices();
}

bool CLoginManager::disConnectAll() {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("disConnectAll");
    return t != nullptr && t->disConnectAll();
}

bool CLoginManager::reConnectAll() {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("reConnectAll");
    return t != nullptr && t->reConnectAll();
}

void CLoginManager::setMaxDeviceNum(unsigned int num) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("setMaxDeviceNum");
    if (t == nullptr)
        return;
    if (num == 0) {
        LOGIN_ERROR("setMaxDeviceNum maxDeviceNum [%d]", int(num));
        return;
    }
    t->setMaxDeviceNum(num);
}

unsigned short CLoginManager::getP2PPort(const std::string& json, unsigned int timeoutMs) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("getP2PPort");
    if (t == nullptr)
        return 0;
    Json::Value root;
    if (!lenient::parse(json, root)) {
        LOGIN_ERROR("getP2PPort parse failed");
        return 0;
    }
    const DeviceInfo info = readDevice(root);
    if (info.devSn.empty()) {
        LOGIN_ERROR("getP2PPort Json::Value Sn can't be null, Please Check");
        return 0;
    }
    return t->getP2PPort(info, timeoutMs);
}

unsigned short CLoginManager::getP2PPort(const std::string& devSn, unsigned int port, unsigned int timeoutMs) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("getP2PPort");
    if (t == nullptr)
        return 0;
    if (port == 0) {
        LOGIN_ERROR("streamPort[%d] wrong !!!", int(port));
        return 0;
    }
    return t->getP2PPort(devSn, port, timeoutMs);
}

long CLoginManager::getDuzADEHandler(const std::string& json, unsigned int timeoutMs) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("getDuzADEHandler");
    if (t == nullptr)
        return 0;
    Json::Value root;
    if (!lenient::parse(json, root)) {
        LOGIN_ERROR("getDuzADEHandler parse failed");
        return 0;
    }
    if (!root.isObject() || root.empty()) {
        LOGIN_ERROR("device size is zero ");
        return 0;
    }
    DeviceInfo info = readDevice(root);
    if (info.devSn.empty()) {
        LOGIN_ERROR("getP2PPort Json::Value Sn can't be null, Please Check ");
        return 0;
    }
    if (info.devType != 0) {
        LOGIN_ERROR("The device is not a  velkor p2p device, so cannot call this interface.");
        return 0;
    }
    return t->getDuzADEHandler(info, timeoutMs);
}

int CLoginManager::getErrNo(const std::string& devSn, std::string& text) {
    Infra::CGuardReading guard(m_rwMutex);
    text.clear();
    CDeviceConnect* t = table("getErrNo");
    if (t == nullptr)
        return -1;
    if (devSn.empty()) {
        LOGIN_ERROR("getErrNo devSn [%s] error", devSn.c_str());
        return -1;
    }
    return t->getErrNo(devSn, text);
}

int CLoginManager::getDevState(const std::string& devSn) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("getDevState");
    if (t == nullptr)
        return -1;
    if (devSn.empty()) {
        LOGIN_ERROR("getDevState devSn [%s] error", devSn.c_str());
        return -1;
    }
    return t->getDevState(devSn);
}

std::string CLoginManager::getDevLogInfo(const std::string& devSn) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("getDevLogInfo");
    if (t == nullptr)
        return std::string();
    if (devSn.empty()) {
        LOGIN_ERROR("getDevLogInfo devSn [%s] error", devSn.c_str());
        return std::string();
    }
    return t->getDevLogInfo(devSn);
}

void CLoginManager::setListener(ILoginListener* listener) {
    Infra::CGuardReading guard(m_rwMutex);
    CDeviceConnect* t = table("setListener");
    if (t != nullptr)
        t->setListener(listener);
}

ILoginListener* CLoginManager::getListener() {
    Infra::CGuardReading guard(m_rwMutex);
    // Observers ask on their way out, after the manager may have stopped.
    CDeviceConnect* t = table("getListener", 3);
    return t != nullptr ? t->getListener() : nullptr;
}

}  // namespace KQCommon
}  // namespace Velkor

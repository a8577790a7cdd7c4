#include "KQReport/ReporterManager.h"

#include <atomic>

#include "Infra/Mutex.h"
#include "ReportLog.h"

namespace Velkor {
namespace KQCommon {

namespace {

std::atomic<CReporterManager*> gs_instance{nullptr};

Infra::CMutex& gs_instanceMutex() {
    static Infra::CMutex lock;
    return lock;
}

}  // namespace

CReporterManager* CReporterManager::getInstance() {
    if (CReporterManager* existing = gs_instance.load())
        return existing;
    Infra::CGuard guard(gs_instanceMutex());
    if (gs_instance.load() == nullptr) {
        static CReporterManager instance;
        gs_instance.store(&instance);
    }
    return gs_instance.load();
}

// Writers first: callers that keep reporting must not hold uninit off for ever.
CReporterManager::CReporterManager() : m_reporterLock(Infra::CReadWriteMutex::priorityWriteFirst) {}
CReporterManager::~CReporterManager() = default;

template <typename Call>
bool CReporterManager::forward(Call call) {
    Infra::CGuardReading guard(m_reporterLock);
    if (!m_p2pInfoReporter) {
        REPORT_INFO("m_p2pInfoReporter is a null pointer!");
        return false;
    }
    return call(*m_p2pInfoReporter);
}

void CReporterManager::init(const std::string& host, int32_t port, PROTOCOL_TYPE protocol, int32_t timeout) {
    Infra::CGuardWriting guard(m_reporterLock);
    if (m_p2pInfoReporter)
        return;
    m_p2pInfoReporter.reset(new CP2pInfoReporter);
    m_p2pInfoReporter->setProtocolAttribute(host, uint16_t(port), protocol, uint32_t(timeout));
}

void CReporterManager::uninit() {
    Infra::CGuardWriting guard(m_reporterLock);
    m_p2pInfoReporter.reset();
}

bool CReporterManager::addDeviceInfo(const std::string& json) {
    return forward([&](CP2pInfoReporter& reporter) { return reporter.addDeviceInfo(json); });
}

bool CReporterManager::deleteDeviceInfo(const std::string& json) {
    return forward([&](CP2pInfoReporter& reporter) { return reporter.deleteDeviceInfo(json); });
}

bool CReporterManager::getStreamMode(const std::string& deviceId, int32_t channel, int32_t stream,
                                     StreamMode& mode) {
    return forward([&](CP2pInfoReporter& reporter) {
        return reporter.getStreamMode(deviceId, channel, stream, mode) == 0;
    });
}

bool CReporterManager::reportPullStream(const std::string& clientId, const std::string& deviceId, int32_t channel,
                                        int32_t stream, StreamMode mode) {
    return forward([&](CP2pInfoReporter& reporter) {
        return reporter.reportPullStream(clientId, deviceId, channel, stream, mode) == 0;
    });
}

bool CReporterManager::reportStopPullStream(const std::string& clientId, const std::string& deviceId,
                                            int32_t channel, int32_t stream) {
    return forward([&](CP2pInfoReporter& reporter) {
        return reporter.reportStopPullStream(clientId, deviceId, channel, stream) == 0;
    });
}

bool CReporterManager::reportP2PTraversalInfo(const std::string& deviceId, const std::string& dIp, int32_t dPort,
                                              const std::string& cIp, int32_t cPort, TraversalInfo result,
                                              QX_DEVICE_TYPE type) {
    return forward([&](CP2pInfoReporter& reporter) {
        return reporter.reportP2PTraversalInfo(deviceId, dIp, uint16_t(dPort), cIp, uint16_t(cPort), result,
                                               type) == 0;
    });
}

bool CReporterManager::reportP2PTraversalInfo(const overseasP2pTraversalInfo& info) {
    return forward([&](CP2pInfoReporter& reporter) { return reporter.reportP2PTraversalInfo(info) == 0; });
}

bool CReporterManager::setClientAttribute(const std::string& clientName, const std::string& clientOS,
                                          const std::string& clientNetType, const std::string& userName,
                                          const std::string& password) {
    // Written under the writing side: the overseas report reads these fields.
    Infra::CGuardWriting guard(m_reporterLock);
    if (!m_p2pInfoReporter) {
        REPORT_INFO("m_p2pInfoReporter is a null pointer!");
        return false;
    }
    m_p2pInfoReporter->setClientAttribute(clientName, clientOS, clientNetType, userName, password);
    return true;
}

bool CReporterManager::setP2PLibVer(const std::string& version) {
    Infra::CGuardWriting guard(m_reporterLock);
    if (!m_p2pInfoReporter) {
        REPORT_INFO("m_p2pInfoReporter is a null pointer!");
        return false;
    }
    m_p2pInfoReporter->setP2PLibVer(version);
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor

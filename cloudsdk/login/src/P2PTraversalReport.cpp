#include "KQLogin/P2PTraversalReport.h"

#include "KQReport/ReporterManager.h"
#include "LoginLog.h"

namespace Velkor {
namespace KQCommon {

namespace {

std::string text(const char* value) {
    return value != nullptr ? value : "";
}

}  // namespace

CP2PTraversalReport::CP2PTraversalReport(ITraversalReportOwner* owner)
    : Infra::CThread("CP2PTraversalReport Thread", 64, 0, 0), m_deviceConnect(owner) {
    createThread();
}

CP2PTraversalReport::~CP2PTraversalReport() {
    {
        Infra::CGuard guard(m_reportMutex);
        m_reportInfoList.clear();
    }
    cancelThread();
    m_reportSem.post();
    if (!isThreadOver())
        destroyThread();
}

bool CP2PTraversalReport::add(const ReportInfo& info, bool front) {
    {
        Infra::CGuard guard(m_reportMutex);
        if (m_reportInfoList.size() >= kMaxReports) {
            LOGIN_ERROR("m_reportInfoList has reached the max, can't push_back");
            return false;
        }
        if (front)
            m_reportInfoList.push_front(info);
        else
            m_reportInfoList.push_back(info);
    }
    m_reportSem.post();
    return true;
}

bool CP2PTraversalReport::addReportInfo(const char* deviceId, const char* devIp, int devPort, const char* clientIp,
                                        int clientPort, int result) {
    ReportInfo info;
    info.deviceId = text(deviceId);
    info.devIp = text(devIp);
    info.devPort = uint16_t(devPort);
    info.clientIp = text(clientIp);
    info.clientPort = uint16_t(clientPort);
    info.traversalResult = result;
    info.reportType = 0;
    return add(info, false);
}

bool CP2PTraversalReport::addDuzAdeDisconnectInfo(const char* deviceId) {
    ReportInfo info;
    info.deviceId = text(deviceId);
    info.reportType = 1;
    return add(info, true);
}

void CP2PTraversalReport::threadProc() {
    while (looping()) {
        m_reportSem.pend();
        ReportInfo info;
        {
            Infra::CGuard guard(m_reportMutex);
            if (m_reportInfoList.empty())
                continue;
            info = m_reportInfoList.front();
            m_reportInfoList.pop_front();
        }
        deliver(info);
    }
}

void CP2PTraversalReport::deliver(const ReportInfo& info) {
    switch (info.reportType) {
    case 1:
        if (m_deviceConnect != nullptr)
            m_deviceConnect->reportDuzAdeDisconnect(info.deviceId);
        break;
    case 0:
        // A device removed meanwhile, or known only as a port entry, is not reported.
        if (m_deviceConnect != nullptr && m_deviceConnect->hasDeviceInfo(info.deviceId)) {
            LOGIN_INFO("reportP2P [%s]", info.deviceId.c_str());
            CReporterManager::getInstance()->reportP2PTraversalInfo(info.deviceId, info.devIp, info.devPort,
                                                                   info.clientIp, info.clientPort,
                                                                   info.traversalResult, 0);
        }
        break;
    default:
        LOGIN_ERROR("unkonwn reportType!!!");
        break;
    }
}

}  // namespace KQCommon
}  // namespace Velkor

#pragma once
// A bounded queue between the threads that notice tunnel results and ended
// device-SDK sessions and the one thread that delivers them: tunnel results
// to the statistics reporter, ended sessions to the login listener.

#include <cstdint>
#include <list>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace KQCommon {

struct ReportInfo {
    std::string deviceId;
    std::string devIp;
    uint16_t devPort = 0;
    std::string clientIp;
    uint16_t clientPort = 0;
    int32_t traversalResult = 1;
    int32_t reportType = 2;  // 0 traversal notice, 1 disconnect notice, 2 none
};

// What the queue needs of the device table that owns it.
class ITraversalReportOwner {
public:
    virtual ~ITraversalReportOwner() = default;
    // Whether the table has an entry under this key.
    virtual bool hasDeviceInfo(const std::string& key) = 0;
    // Hands an ended session to the listener, when one is set.
    virtual void reportDuzAdeDisconnect(const std::string& devSn) = 0;
};

class CP2PTraversalReport : public Infra::CThread {
public:
    static const size_t kMaxReports = 500;

    // Starts the worker thread.
    explicit CP2PTraversalReport(ITraversalReportOwner* owner);
    // Drops waiting notices and waits for the worker.
    ~CP2PTraversalReport() override;

    // Queued at the back; false when 500 notices wait.
    bool addReportInfo(const char* deviceId, const char* devIp, int devPort, const char* clientIp, int clientPort,
                       int result);
    // Queued at the front, ahead of every waiting notice.
    bool addDuzAdeDisconnectInfo(const char* deviceId);

protected:
    void threadProc() override;

private:
    bool add(const ReportInfo& info, bool front);
    void deliver(const ReportInfo& info);

    ITraversalReportOwner* m_deviceConnect;
    std::list<ReportInfo> m_reportInfoList;
    Infra::CMutex m_reportMutex;
    Infra::CSemaphore m_reportSem{0};
};

}  // namespace KQCommon
}  // namespace Velkor

#pragma once
// The process-wide entry of the statistics reporter: made when the server's
// address is known, it forwards every query and report and refuses calls
// made before that.

#include <cstdint>
#include <memory>
#include <string>

#include "Infra/ReadWriteMutex.h"
#include "KQReport/P2pInfoReporter.h"

namespace Velkor {
namespace KQCommon {

class CReporterManager {
public:
    static CReporterManager* getInstance();
    ~CReporterManager();
    CReporterManager(const CReporterManager&) = delete;
    CReporterManager& operator=(const CReporterManager&) = delete;

    void init(const std::string& host, int32_t port, PROTOCOL_TYPE protocol, int32_t timeout);
    // Waits for forwarded calls that are running, then drops the reporter.
    void uninit();

    bool addDeviceInfo(const std::string& json);
    bool deleteDeviceInfo(const std::string& json);
    bool getStreamMode(const std::string& deviceId, int32_t channel, int32_t stream, StreamMode& mode);
    bool reportPullStream(const std::string& clientId, const std::string& deviceId, int32_t channel, int32_t stream,
                          StreamMode mode);
    bool reportStopPullStream(const std::string& clientId, const std::string& deviceId, int32_t channel,
                              int32_t stream);
    bool reportP2PTraversalInfo(const std::string& deviceId, const std::string& dIp, int32_t dPort,
                                const std::string& cIp, int32_t cPort, TraversalInfo result, QX_DEVICE_TYPE type);
    bool reportP2PTraversalInfo(const overseasP2pTraversalInfo& info);
    bool setClientAttribute(const std::string& clientName, const std::string& clientOS,
                            const std::string& clientNetType, const std::string& userName,
                            const std::string& password);
    bool setP2PLibVer(const std::string& version);

private:
    CReporterManager();
    template <typename Call>
    bool forward(Call call);

    // Forwarded calls hold it for reading, init and uninit for writing, so
    // the reporter cannot go while a call is inside it.
    Infra::CReadWriteMutex m_reporterLock;
    std::unique_ptr<CP2pInfoReporter> m_p2pInfoReporter;
};

}  // namespace KQCommon
}  // namespace Velkor

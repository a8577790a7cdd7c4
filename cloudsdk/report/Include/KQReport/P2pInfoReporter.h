#pragma once
// The statistics reporter: viewer limits and counts from the statistics
// server decide per live stream between the P2P tunnel and the relay; watch
// and tunnel reports tell the server what is watched.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "KQReport/Reporter.h"

namespace Velkor {
namespace KQCommon {

class CLibcurlEx;

// -1 (not decided) is written before a decision, so callers see it after a failure.
// A fixed underlying type, so that -1 is a valid value of the enumeration.
enum StreamMode : int32_t { MODE_P2P = 0, MODE_MTS = 1 };
// The result code of a P2P tunnel attempt as the tunnel gives it.
typedef int32_t TraversalInfo;
typedef int32_t QX_DEVICE_TYPE;

struct overseasP2pTraversalInfo {
    std::string deviceId;
    int32_t punchCount = 0;
    int32_t punchTime = 0;
    std::string devIp;
    int32_t devPort = 0;
    std::string clientIp;
    int32_t clientPort = 0;
    int32_t p2pResult = 0;
};

extern const char URL_GET_P2P_LIMIT[];
extern const char URL_GET_P2P_COUNT[];
extern const char URL_REPORT_PULL_STREAM[];
extern const char URL_REPORT_STOP_PULL_STREAM[];
extern const char URL_REPORT_P2P_TUNNEL[];
extern const char URL_OVERSEAS_REPORT_P2P_TUNNEL[];
extern const char DEFAULT_USER_AGENT[];
const int32_t LIMIT_UNINT = -1;

std::string intToString(int32_t value);
std::vector<std::string> splitString(const std::string& text, const std::string& separator);

class CP2pInfoReporter : public CReporter, public Infra::CThread {
public:
    CP2pInfoReporter();
    ~CP2pInfoReporter() override;

    int32_t getStreamMode(const std::string& deviceId, int32_t channel, int32_t stream, StreamMode& mode);
    std::map<std::string, int32_t> getP2PClientLimit(const std::string& deviceIds);
    int32_t getP2PClientCount(const std::string& deviceId, int32_t channel, int32_t stream);
    int32_t reportPullStream(const std::string& clientId, const std::string& deviceId, int32_t channel,
                             int32_t stream, StreamMode mode);
    int32_t reportStopPullStream(const std::string& clientId, const std::string& deviceId, int32_t channel,
                                 int32_t stream);
    int32_t reportP2PTraversalInfo(const std::string& deviceId, const std::string& dIp, uint16_t dPort,
                                   const std::string& cIp, uint16_t cPort, TraversalInfo result,
                                   QX_DEVICE_TYPE type);
    int32_t reportP2PTraversalInfo(const overseasP2pTraversalInfo& info);
    bool addDeviceInfo(const std::string& json);
    bool deleteDeviceInfo(const std::string& json);

protected:
    void threadProc() override;

private:
    // One envelope request; the answer's "data" on success.
    bool exchange(const char* path, const std::map<std::string, std::string>& params, std::string* data);

    Infra::CMutex m_limitMutex;
    std::map<std::string, int32_t> m_limitMap;
    std::unique_ptr<CLibcurlEx> m_curl;
};

}  // namespace KQCommon
}  // namespace Velkor

#include "KQReport/P2pInfoReporter.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <list>

#include "KQReport/LibcurlEx.h"
#include "LenientJson.h"
#include "ReportLog.h"
#include "CheckedText.h"

namespace Velkor {
namespace KQCommon {

const char URL_GET_P2P_LIMIT[] = "/openapi/p2p.real.limit";
const char URL_GET_P2P_COUNT[] = "/openapi/get.real.clients";
const char URL_REPORT_PULL_STREAM[] = "/openapi/report.real.watching";
const char URL_REPORT_STOP_PULL_STREAM[] = "/openapi/report.real.close";
const char URL_REPORT_P2P_TUNNEL[] = "/openapi/report.p2p.tunnel";
const char URL_OVERSEAS_REPORT_P2P_TUNNEL[] = "%s/device/%s/channel/%d/p2p-info";
const char DEFAULT_USER_AGENT[] = "Tavrin-Client";

namespace {

const size_t kOverseasUrlLimit = 511;
const int32_t kOverseasSuccess = 2000;

// A device id goes into a URL path: everything but unreserved characters is
// percent-encoded so that an id cannot add path segments or a query.
std::string pathSegment(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string intToString(int32_t value) {
    return std::to_string(value);
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty())
        return pieces;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        if (at > start)
            pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

CP2pInfoReporter::CP2pInfoReporter()
    : Infra::CThread("GetClientLimit Thread", 64, 0, 0), m_curl(new CLibcurlEx) {}

CP2pInfoReporter::~CP2pInfoReporter() {
    destroyThread();
}

bool CP2pInfoReporter::exchange(const char* path, const std::map<std::string, std::string>& params,
                                std::string* data) {
    const std::string body = createPostBody(&params);
    if (body.empty())
        return false;
    tagResponseInfo response;
    const int32_t result = m_curl->sendPost(m_baseUrl + path, body, &response, DEFAULT_USER_AGENT, m_timeout, nullptr);
    if (result != 0 || response.httpCode != 200) {
        REPORT_ERROR("sendPost>fail>ret:%d>httpcode:%d\n", result, response.httpCode);
        return false;
    }
    tagResponseBody answer;
    if (!parseResponseBody(response.body, &answer) || answer.msg != "success") {
        REPORT_ERROR("parseResponseBody>fail>msg:%s\n", answer.msg.c_str());
        return false;
    }
    if (data != nullptr)
        *data = answer.data;
    return true;
}

int32_t CP2pInfoReporter::getStreamMode(const std::string& deviceId, int32_t channel, int32_t stream,
                                        StreamMode& mode) {
    REPORT_DEBUG("getStreamMode>IN\n");
    int32_t limit = LIMIT_UNINT;
    {
        Infra::CGuard guard(m_limitMutex);
        mode = StreamMode(-1);
        const auto known = m_limitMap.find(deviceId);
        if (known != m_limitMap.end() && known->second != LIMIT_UNINT) {
            limit = known->second;
        } else {
            REPORT_DEBUG("this device %s>%s\n", known == m_limitMap.end() ? "not exist" : "invalid",
                         deviceId.c_str());
            // Held across the query so that concurrent decisions for a new
            // device wait for one exchange instead of each sending their own.
            const std::map<std::string, int32_t> limits = getP2PClientLimit(deviceId);
            if (limits.empty()) {
                REPORT_ERROR("getP2PClientLimit>fail\n");
                return -1;
            }
            const auto found = limits.find(deviceId);
            limit = found != limits.end() ? found->second : 0;
            m_limitMap[deviceId] = limit;
        }
    }
    const int32_t count = getP2PClientCount(deviceId, channel, stream);
    if (count < 0) {
        REPORT_ERROR("getP2PClientCount>fail\n");
        return -1;
    }
    mode = count >= limit ? MODE_MTS : MODE_P2P;
    REPORT_DEBUG("deviceId:%s, p2pClientLimit:%d, p2pClientCount:%d, streamMode:%s\n", deviceId.c_str(), limit, count,
                 mode == MODE_MTS ? "MODE_MTS" : "MODE_P2P");
    REPORT_DEBUG("getStreamMode>OUT\n");
    return 0;
}

std::map<std::string, int32_t> CP2pInfoReporter::getP2PClientLimit(const std::string& deviceIds) {
    REPORT_DEBUG("getP2PClientLimit>IN\n");
    std::map<std::string, int32_t> limits;
    if (deviceIds.empty()) {
        REPORT_ERROR("deviceIds is empty\n");
        return limits;
    }
    std::string data;
    if (!exchange(URL_GET_P2P_LIMIT, {{"dids", deviceIds}}, &data))
        return limits;
    for (const std::string& id : splitString(deviceIds, ",")) {
        std::string value;
        if (getJsonValue(data, id, value) && !value.empty())
            limits.emplace(id, int32_t(CheckedText::IntOf(value.c_str())));
    }
    REPORT_DEBUG("get limit info:%d>deviceIds:%s\n", int(limits.size()), deviceIds.c_str());
    REPORT_DEBUG("getP2PClientLimit>OUT\n");
    return limits;
}

int32_t CP2pInfoReporter::getP2PClientCount(const std::string& deviceId, int32_t channel, int32_t stream) {
    REPORT_DEBUG("getP2PClientCount>IN\n");
    if (deviceId.empty()) {
        REPORT_ERROR("deviceId is empty\n");
        return -1;
    }
    std::string data;
    if (!exchange(URL_GET_P2P_COUNT,
                  {{"did", deviceId}, {"cid", intToString(channel)}, {"sid", intToString(stream)}}, &data))
        return -1;
    std::string online;
    if (!getJsonValue(data, "online", online)) {
        REPORT_ERROR("getP2PClientCount>fail>data:%s\n", data.c_str());
        return -1;
    }
    REPORT_DEBUG("getP2PClientCount>OUT\n");
    return int32_t(CheckedText::IntOf(online.c_str()));
}

int32_t CP2pInfoReporter::reportPullStream(const std::string& clientId, const std::string& deviceId,
                                           int32_t channel, int32_t stream, StreamMode mode) {
    REPORT_DEBUG("reportPullStream>IN\n");
    if (clientId.empty() || deviceId.empty()) {
        REPORT_ERROR("clientId or deviceId is empty\n");
        return -1;
    }
    if (!exchange(URL_REPORT_PULL_STREAM,
                  {{"did", deviceId}, {"cid", intToString(channel)}, {"sid", intToString(stream)},
                   {"client", clientId}, {"state", intToString(mode)}},
                  nullptr))
        return -1;
    REPORT_DEBUG("reportPullStream>OUT\n");
    return 0;
}

int32_t CP2pInfoReporter::reportStopPullStream(const std::string& clientId, const std::string& deviceId,
                                               int32_t channel, int32_t stream) {
    REPORT_DEBUG("reportStopPullStream>IN\n");
    if (clientId.empty() || deviceId.empty()) {
        REPORT_ERROR("clientId or deviceId is empty\n");
        return -1;
    }
    if (!exchange(URL_REPORT_STOP_PULL_STREAM,
                  {{"did", deviceId}, {"cid", intToString(channel)}, {"sid", intToString(stream)},
                   {"client", clientId}},
                  nullptr))
        return -1;
    REPORT_DEBUG("reportStopPullStream>OUT\n");
    return 0;
}

int32_t CP2pInfoReporter::reportP2PTraversalInfo(const std::string& deviceId, const std::string& dIp,
                                                 uint16_t dPort, const std::string& cIp, uint16_t cPort,
                                                 TraversalInfo result, QX_DEVICE_TYPE type) {
    REPORT_DEBUG("reportP2PTraversalInfo>IN\n");
    if (dIp.find(':') != std::string::npos || cIp.find(':') != std::string::npos) {
        REPORT_DEBUG("is ipv6 address!!!>dIp:%s>cIp:%s", dIp.c_str(), cIp.c_str());
        return 0;
    }
    const std::string encodedDevice = encodeIp(dIp);
    const std::string encodedClient = encodeIp(cIp);
    if (encodedDevice.empty() || encodedClient.empty())
        return -1;
    if (!exchange(URL_REPORT_P2P_TUNNEL,
                  {{"did", deviceId}, {"dip", encodedDevice}, {"dport", intToString(dPort)},
                   {"cip", encodedClient}, {"cport", intToString(cPort)}, {"result", intToString(result)},
                   {"type", intToString(type)}},
                  nullptr))
        return -1;
    REPORT_DEBUG("reportP2PTraversalInfo>OUT\n");
    return 0;
}

int32_t CP2pInfoReporter::reportP2PTraversalInfo(const overseasP2pTraversalInfo& info) {
    REPORT_DEBUG("reportP2PTraversalInfo>IN\n");
    Json::Value report(Json::objectValue);
    report["ClientIp"] = info.clientIp;
    report["ClientName"] = m_clientName;
    report["ClientNetType"] = m_clientNetType;
    report["ClientOS"] = m_clientOS;
    report["ClientPort"] = info.clientPort;
    report["DevIp"] = info.devIp;
    report["DevPort"] = info.devPort;
    report["P2PLibVer"] = m_p2pLibVer;
    report["P2PResult"] = info.p2pResult;
    report["PunchCount"] = info.punchCount;
    report["PunchTime"] = info.punchTime;
    report["SID"] = createOauthNonce(32);
    report["StreamInfo"] = "";
    report["StreamTime"] = 0;
    report["StreamType"] = 1;

    char url[kOverseasUrlLimit + 1];
    std::snprintf(url, sizeof url, URL_OVERSEAS_REPORT_P2P_TUNNEL, m_baseUrl.c_str(), pathSegment(info.deviceId).c_str(), 0);
    std::list<std::string> headers{"Authorization: WSSE profile=\"UsernameToken\"",
                                   createWSSEHeader(m_userName, m_password)};
    tagResponseInfo response;
    const int32_t result = m_curl->sendPost(url, lenient::styled(report), &response, "", m_timeout, &headers);
    if (result != 0 || response.httpCode != 200) {
        REPORT_ERROR("sendPost>fail>ret:%d>httpcode:%d\n", result, response.httpCode);
        return -1;
    }
    tagResponseBody answer;
    if (!parseOverseasResponseBody(response.body, &answer) || answer.code != kOverseasSuccess) {
        REPORT_ERROR("parseResponseBody>fail>code:%d>msg:%s\n", answer.code, answer.msg.c_str());
        return -1;
    }
    REPORT_DEBUG("reportP2PTraversalInfo>OUT\n");
    return 0;
}

bool CP2pInfoReporter::addDeviceInfo(const std::string& json) {
    REPORT_DEBUG("addDeviceInfo>IN\n");
    const std::vector<std::string> ids = parseJsonArray(json);
    if (ids.empty()) {
        REPORT_ERROR("parseJsonArray>fail>json:%s\n", json.c_str());
        return false;
    }
    bool updated = false;
    {
        Infra::CGuard guard(m_limitMutex);
        for (const std::string& id : ids)
            updated = m_limitMap.emplace(id, LIMIT_UNINT).second || updated;
    }
    REPORT_DEBUG("limitMapHaveUpdated>%s\n", updated ? "YES" : "NO");
    REPORT_DEBUG("addDeviceInfo>OUT\n");
    return updated ? createThread() : true;
}

bool CP2pInfoReporter::deleteDeviceInfo(const std::string& json) {
    REPORT_DEBUG("deleteDeviceInfo>IN\n");
    const std::vector<std::string> ids = parseJsonArray(json);
    if (ids.empty()) {
        REPORT_ERROR("parseJsonArray>fail>json:%s\n", json.c_str());
        return false;
    }
    size_t erased = 0;
    {
        Infra::CGuard guard(m_limitMutex);
        for (const std::string& id : ids)
            erased += m_limitMap.erase(id);
    }
    REPORT_DEBUG("delete device info count:%d>deviceIds:%s\n", int(erased), json.c_str());
    REPORT_DEBUG("deleteDeviceInfo>OUT\n");
    return erased > 0;
}

void CP2pInfoReporter::threadProc() {
    std::string pending;
    {
        Infra::CGuard guard(m_limitMutex);
        for (const auto& entry : m_limitMap)
            if (entry.second == LIMIT_UNINT)
                pending += (pending.empty() ? "" : ",") + entry.first;
    }
    const std::map<std::string, int32_t> limits = getP2PClientLimit(pending);
    Infra::CGuard guard(m_limitMutex);
    for (const auto& entry : limits)
        m_limitMap[entry.first] = entry.second;
}

}  // namespace KQCommon
}  // namespace Velkor

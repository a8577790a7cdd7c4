#include "KQCommon/ClientInterface.h"

#include <json/json.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "KQCommon/HttpClient.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {

const char kTag[] = "ClientInterface";
// The utilities give the tunnel to the device 15000 ms; the device's answer
// gets as long.
const int kTimeoutSeconds = 15;
// A device's answer is logged only this far: it is outside input, and the
// log must not grow with it.
const int kLoggedBodyPrefix = 256;

#define CLIENT_LOG(level, ...) MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, (level), kTag, __VA_ARGS__)

// {"did": serial} in JsonCpp's styled form, ending with a line feed.
std::string upgradeBody(const char* deviceSerial) {
    Json::Value root(Json::objectValue);
    root["did"] = deviceSerial;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    return Json::writeString(builder, root) + "\n";
}

}  // namespace

struct ClientInterface::Call {
    const char* name;
    const char* path;
    const char* sequence;
    bool withBody;
};

ClientInterface::ClientInterface(const char* host, int port, bool useHttps)
    : m_host(host != nullptr ? host : ""), m_port(port), m_useHttps(useHttps) {}

bool ClientInterface::upgradeDevice(const char* deviceSerial, const char* user, const char* password, char* response,
                                    int& length) {
    static const Call call{"upgradeDevice", "/upgrade-service/upgrade", "x-Sequence:1", true};
    return send(call, deviceSerial, user, password, response, length);
}

bool ClientInterface::queryUpgradeProcess(const char* deviceSerial, const char* user, const char* password,
                                          char* response, int& length) {
    static const Call call{"queryUpgradeProcess", "/upgrade-service/progress", "x-Sequence:2", false};
    return send(call, deviceSerial, user, password, response, length);
}

bool ClientInterface::send(const Call& call, const char* deviceSerial, const char* user, const char* password,
                           char* response, int& length) {
    if (deviceSerial == nullptr || user == nullptr || password == nullptr || response == nullptr) {
        CLIENT_LOG(1, "%s", "parameter invalid!!!\n");
        return false;
    }
    char url[512];
    const int needed = std::snprintf(url, sizeof url, "%s://%s:%d%s", m_useHttps ? "https" : "http", m_host.c_str(),
                                     m_port, call.path);
    // A cut URL would address another resource.
    if (needed < 0 || needed >= static_cast<int>(sizeof url)) {
        CLIENT_LOG(1, "%s>url too long!!!\n", call.name);
        return false;
    }
    const std::string body = call.withBody ? upgradeBody(deviceSerial) : std::string();

    // One byte of the caller's buffer is kept for the terminator: a longer
    // answer cannot be handed back, so it is not read to its end.
    const size_t capacity = length > 0 ? static_cast<size_t>(length) - 1 : 0;
    CHttpClient client;
    client.setTimeout(kTimeoutSeconds);
    client.setMaxBodySize(capacity);
    client.addRequestHeader(call.sequence);
    client.addRequestHeader("User-Agent:Velkor Upgrade Client");
    client.enableWsse(true, user, password, deviceSerial, WSSE_ALGORITHM_DEVICE);
    _tagHttpResponse reply;
    const int result = client.sendPostRequest(url, body, reply);
    if (result == CHttpClient::kBodyOverLimit) {
        const long long need = client.refusedBodySize();
        CLIENT_LOG(1, "%s>responseBuf is not enough, need %d byte!!!\n", call.name,
                   static_cast<int>(need < INT_MAX ? need : INT_MAX));
        return false;
    }
    if (result != 0 || reply.statusCode != 200) {
        CLIENT_LOG(1, "%s>sendPostRequest failed, ret[%d], statusCode[%d]!!!\n", call.name, result, reply.statusCode);
        return false;
    }
    CLIENT_LOG(4, "%s>response>%.*s\n", call.name, kLoggedBodyPrefix, reply.body.c_str());
    if (length <= 0) {
        CLIENT_LOG(1, "%s>responseBuf is not enough, need %d byte!!!\n", call.name,
                   static_cast<int>(reply.body.size()));
        return false;
    }
    std::memset(response, 0, static_cast<size_t>(length));
    std::memcpy(response, reply.body.data(), reply.body.size());
    length = static_cast<int>(reply.body.size());
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor

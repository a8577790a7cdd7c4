#include "KQSDK/KQSDK_RestManager.h"

#include <cstdio>

#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_RestAdapter.h"
#include "TrelviClient/TrelviApi.h"

using namespace Velkor::KQSDK::TrelviClientApi;
using Velkor::Infra::CGuard;

namespace {

Velkor::Infra::CMutex gs_instanceLock;
const char kTag[] = "LOG_KQSDK";

// A request and its response, destroyed together whatever the outcome.
template <class Request, class Response>
struct Exchange {
    Request* request;
    Response* response;
    Exchange(Request* q, Response* r) : request(q), response(r) {}
    ~Exchange() {
        if (request != nullptr)
            request->destroy(request);
        if (response != nullptr)
            response->destroy(response);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    bool made() const { return request != nullptr && response != nullptr; }
    void* requestHandle() { return static_cast<TrelviRequest*>(request); }
    void* responseHandle() { return static_cast<TrelviResponse*>(response); }
};

bool noClient(KQSDK_RestAdapter* adapter) {
    if (adapter->hasClient())
        return false;
    KQ_LOG(1, kTag, "Please init restApi first!!!\n");
    return true;
}

// The reply value `text` copied into `url`, or -4 when the reply lacks it.
int takeUrl(const const_string_t& text, std::string* url, const char* logFormat) {
    if (text.cstr == nullptr || text.cstr[0] == '\0') {
        KQ_LOG(1, kTag, "REST_DATA_ERR\n");
        return -4;
    }
    *url = text.cstr;
    KQ_LOG(4, kTag, logFormat, url->c_str());
    return 0;
}

}  // namespace

KQSDK_RestManager* KQSDK_RestManager::ms_instance = nullptr;

KQSDK_RestManager::KQSDK_RestManager() : m_adapter(KQSDK_RestAdapter::shareInstance()) {}

KQSDK_RestManager* KQSDK_RestManager::shareInstance() {
    CGuard guard(gs_instanceLock);
    static KQSDK_RestManager instance;
    ms_instance = &instance;
    return ms_instance;
}

bool KQSDK_RestManager::initRestApi(const KQSDK_RestApiParameter* parameter) {
    if (!m_adapter->initRestApiWithParams(parameter))
        return false;
    auto copy = std::make_shared<const KQSDK_RestApiParameter>(*parameter);
    CGuard guard(gs_instanceLock);
    m_parameter = copy;
    return true;
}

void KQSDK_RestManager::unintRestApi() {
    {
        CGuard guard(gs_instanceLock);
        m_parameter.reset();
    }
    m_adapter->uninit();
}

int KQSDK_RestManager::getTransformStreamURL(const std::string& deviceId, const std::string& path, std::string* url) {
    if (deviceId.empty() || url == nullptr || path.empty())
        return -100;
    if (noClient(m_adapter))
        return -99;
    url->clear();
    Exchange<GetTransferStreamRequest, GetTransferStreamResponse> exchange(trelvi_api_init_GetTransferStreamRequest(),
                                                                           trelvi_api_init_GetTransferStreamResponse());
    if (!exchange.made())
        return -1;
    exchange.request->data.devId = const_string_new(deviceId.c_str());
    exchange.request->data.optional = const_string_new(path.c_str());
    const int result = m_adapter->restDmsRequest(exchange.requestHandle(), exchange.responseHandle());
    if (result != 0) {
        KQ_LOG(1, kTag, "request failed[%d]\n", result);
        return result;
    }
    return takeUrl(exchange.response->data.Resource, url, "getTransformStreamURL>[%s]\n");
}

int KQSDK_RestManager::generateRecordUrlByRecordId(long long recordId, KQSDK_CLOUD_RECORD_TYPE type,
                                                   std::string* url) {
    if (url == nullptr)
        return -100;
    if (noClient(m_adapter))
        return -99;
    url->clear();
    Exchange<GenerateRecordUrlByIdRequest, GenerateRecordUrlByIdResponse> exchange(
        trelvi_api_init_GenerateRecordUrlByIdRequest(), trelvi_api_init_GenerateRecordUrlByIdResponse());
    if (!exchange.made())
        return -1;
    char typeText[32];
    std::snprintf(typeText, sizeof typeText, "%d", type);
    exchange.request->data.recordId = recordId;
    exchange.request->data.type = const_string_new(typeText);
    const int result = m_adapter->restCivilRequest(exchange.requestHandle(), exchange.responseHandle());
    if (result != 0) {
        KQ_LOG(1, kTag, "request failed[%d]\n", result);
        return result;
    }
    return takeUrl(exchange.response->data.url, url, "generateRecordUrlByRecordId>[%s]\n");
}

std::vector<KQSDK_SERVER_INFO>* KQSDK_RestManager::getServerConfigByType(const char* type) {
    if (noClient(m_adapter))
        return nullptr;
    Exchange<GetServerConfigRequest, GetServerConfigResponse> exchange(trelvi_api_init_GetServerConfigRequest(),
                                                                       trelvi_api_init_GetServerConfigResponse());
    if (!exchange.made())
        return nullptr;
    if (type != nullptr)
        exchange.request->data.type = const_string_new(type);
    const int result = m_adapter->restCivilRequest(exchange.requestHandle(), exchange.responseHandle());
    if (result != 0) {
        KQ_LOG(1, kTag, "request failed[%d]\n", result);
        return nullptr;
    }
    const free_buffer_t& list = exchange.response->data.servers;
    const auto* servers = reinterpret_cast<const ServerInfo*>(list.buffer);
    auto* answer = new std::vector<KQSDK_SERVER_INFO>();
    for (int32_t i = 0; servers != nullptr && i < list.count; ++i) {
        KQSDK_SERVER_INFO info;
        info.type = servers[i].type.cstr != nullptr ? servers[i].type.cstr : "";
        info.host = servers[i].host.cstr != nullptr ? servers[i].host.cstr : "";
        info.port = servers[i].port;
        answer->push_back(info);
    }
    return answer;
}

std::shared_ptr<const KQSDK_RestApiParameter> KQSDK_RestManager::getRestApiParameter() const {
    CGuard guard(gs_instanceLock);
    return m_parameter;
}

std::string KQSDK_RestManager::getRestApiHost() const {
    CGuard guard(gs_instanceLock);
    return m_parameter ? m_parameter->host : std::string();
}

std::string KQSDK_RestManager::getClientID() const {
    CGuard guard(gs_instanceLock);
    return m_parameter ? m_parameter->clientMac : std::string();
}

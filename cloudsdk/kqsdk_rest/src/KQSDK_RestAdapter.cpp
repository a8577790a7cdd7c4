#include "KQSDK/KQSDK_RestAdapter.h"

#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_RestApiParameter.h"
#include "TrelviClient/TrelviClientSdk.h"

using namespace Velkor::KQSDK::TrelviClientApi;
using Velkor::Infra::CGuard;

namespace {
Velkor::Infra::CMutex gs_singletonMutex;
const char kTag[] = "LOG_KQSDK";
}  // namespace

KQSDK_RestAdapter* KQSDK_RestAdapter::ms_instance = nullptr;

KQSDK_RestAdapter* KQSDK_RestAdapter::shareInstance() {
    CGuard guard(gs_singletonMutex);
    static KQSDK_RestAdapter instance;
    ms_instance = &instance;
    return ms_instance;
}

bool KQSDK_RestAdapter::initRestApiWithParams(const KQSDK_RestApiParameter* parameter) {
    if (parameter == nullptr || parameter->host.empty() || parameter->userName.empty() ||
        parameter->password.empty()) {
        KQ_LOG(1, kTag, "invalid paramters!\n");
        return false;
    }
    uninit();

    KQSDK_RestApiParameter shown(*parameter);
    shown.password.clear();
    KQ_LOG(4, kTag, "KQSDK_RestApiParameter>%s\n", shown.toJson().c_str());

    std::shared_ptr<client_t> client(trelvi_client_create(parameter->host.c_str(), parameter->port),
                                     &trelvi_client_destroy);
    if (!client) {
        KQ_LOG(1, kTag, "trelvi_client_create failed!\n");
        return false;
    }
    trelvi_client_set_auth_base_md5(client.get(), parameter->userName.c_str(), parameter->password.c_str());
    trelvi_client_set_client(parameter->clientType.c_str(), parameter->clientMac.c_str());
    trelvi_client_set_client_version(parameter->clientVersion.c_str());
    trelvi_client_set_client_pushid(parameter->pushId.c_str());
    trelvi_client_set_project(parameter->project.c_str());

    CGuard guard(m_clientLock);
    m_client = client;
    return true;
}

void KQSDK_RestAdapter::uninit() {
    std::shared_ptr<client_t> last;
    CGuard guard(m_clientLock);
    last.swap(m_client);
    // Destroyed here unless a request still holds it.
}

bool KQSDK_RestAdapter::hasClient() const {
    CGuard guard(m_clientLock);
    return m_client != nullptr;
}

int KQSDK_RestAdapter::restApiRequest(void* request, void* response, int timeoutSeconds) {
    std::shared_ptr<client_t> client;
    {
        CGuard guard(m_clientLock);
        client = m_client;
    }
    if (!client) {
        KQ_LOG(1, kTag, "please init KQSDKRestApi first!\n");
        return -99;
    }
    if (request == nullptr || response == nullptr) {
        KQ_LOG(1, kTag, "invalid paramter!\n");
        return -100;
    }
    return trelvi_client_request(client.get(), static_cast<TrelviRequest*>(request),
                                 static_cast<TrelviResponse*>(response), timeoutSeconds);
}

int KQSDK_RestAdapter::familyRequest(void* request, void* response, int timeoutSeconds, int successCode) {
    const int result = restApiRequest(request, response, timeoutSeconds);
    if (result != 0) {
        KQ_LOG(1, kTag, "restApiRequest_ERR[%d]\n", result);
        return result;
    }
    const auto* reply = static_cast<const TrelviResponse*>(response);
    if (reply->http_code != 200) {
        KQ_LOG(1, kTag, "REST_HTTP_ERR[%d]\n", reply->http_code);
        return -2;
    }
    if (reply->code != successCode) {
        KQ_LOG(1, kTag, "REST_BUSINESS_ERR[%d>%s]\n", reply->code, reply->desc.cstr != nullptr ? reply->desc.cstr : "");
        return -3;
    }
    return 0;
}

int KQSDK_RestAdapter::restDmsRequest(void* request, void* response) {
    return familyRequest(request, response, 60, 0);
}

int KQSDK_RestAdapter::restCivilRequest(void* request, void* response) {
    return familyRequest(request, response, 5, 1000);
}

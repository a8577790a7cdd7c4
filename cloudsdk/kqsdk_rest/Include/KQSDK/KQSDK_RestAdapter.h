#pragma once
// Owns the process's one REST client and sends single requests of the two
// families, turning failures into small negative codes:
// 0 done, -1 exchange failed, -2 HTTP status not 200, -3 business error,
// -99 not initialised, -100 invalid arguments.
#include <memory>

#include "Infra/Mutex.h"
#include "StrovinExport.h"

class KQSDK_RestApiParameter;

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {
struct client_t;
}
}  // namespace KQSDK
}  // namespace Velkor

class STROVIN_API KQSDK_RestAdapter {
public:
    static KQSDK_RestAdapter* shareInstance();

    // Replaces the client; false (an earlier client stays) when the host, user
    // name or password is empty.
    bool initRestApiWithParams(const KQSDK_RestApiParameter* parameter);
    // Lets the client go; requests already under way finish with it.
    void uninit();
    bool hasClient() const;

    // `request` and `response` are REST client descriptors (TrelviRequest,
    // TrelviResponse); -99, -100, or the client's 0 / -1.
    int restApiRequest(void* request, void* response, int timeoutSeconds);
    // XML "dms" request: 60 s, only result code 0 counts.
    int restDmsRequest(void* request, void* response);
    // Signed JSON "civil" request: 5 s, only result code 1000 counts.
    int restCivilRequest(void* request, void* response);

    static KQSDK_RestAdapter* ms_instance;

private:
    KQSDK_RestAdapter() = default;
    int familyRequest(void* request, void* response, int timeoutSeconds, int successCode);

    // Each request holds the client shared, so an uninit or a new init while
    // requests run frees it only after the last of them.
    mutable Velkor::Infra::CMutex m_clientLock;
    std::shared_ptr<Velkor::KQSDK::TrelviClientApi::client_t> m_client;
};

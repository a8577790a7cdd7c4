#pragma once
// Points the cloud SDK's REST manager at the cloud REST stand-in
// (CloudRestStandIn, https://127.0.0.1:443 in the test's own namespace).
#include "CloudRestStandIn.h"
#include "KQSDK/KQSDK_RestManager.h"

namespace cloudtest {

inline bool useRestStandIn()
{
    KQSDK_RestApiParameter parameter;
    parameter.host = "127.0.0.1";
    parameter.port = 443;
    parameter.userName = CloudRestStandIn::kUser;
    parameter.password = CloudRestStandIn::kKey;
    return KQSDK_RestManager::shareInstance()->initRestApi(&parameter);
}

}  // namespace cloudtest

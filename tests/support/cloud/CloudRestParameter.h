// The REST manager's parameters for the cloud REST stand-in
// (CloudRestStandIn on https://127.0.0.1:443), with the given client id.
#pragma once

#include <string>

#include "CloudRestStandIn.h"
#include "KQSDK/KQSDK_RestApiParameter.h"

namespace cloudtest {

inline KQSDK_RestApiParameter cloudRestParameter(const std::string& clientId) {
    KQSDK_RestApiParameter parameter;
    parameter.host = "127.0.0.1";
    parameter.port = 443;
    parameter.clientMac = clientId;
    parameter.userName = CloudRestStandIn::kUser;
    parameter.password = CloudRestStandIn::kKey;
    return parameter;
}

}  // namespace cloudtest

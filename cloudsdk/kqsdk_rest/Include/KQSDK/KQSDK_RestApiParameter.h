#pragma once
// What the REST adapter needs to reach the cloud: server, client identity and
// the signing credentials. Serialisable only for the log line of an init.
#include <string>

#include "StrovinExport.h"
#include "jsonSerialize/JsonSerializeBase.h"

class STROVIN_API KQSDK_RestApiParameter : public CJsonSerializeBase {
public:
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, host);  // must not be empty
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, int, port);
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, clientType);
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, clientMac);  // also the client id
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, clientVersion);
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, project);
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, pushId);
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, userName);  // must not be empty
    KQSDK_JSON_PROPERTY(KQSDK_RestApiParameter, std::string, password);  // must not be empty
};

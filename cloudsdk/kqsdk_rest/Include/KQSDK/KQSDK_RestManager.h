#pragma once
// The cloud SDK's three REST requests (a device stream's relay URL, a cloud
// record's playlist URL, the server configuration) and the REST settings
// others read. Results are those of KQSDK_RestAdapter, and -4 when the reply
// lacks the value asked for.
#include <memory>
#include <string>
#include <vector>

#include "Infra/Mutex.h"
#include "KQSDK/KQSDK_RestApiParameter.h"
#include "KQSDK/KQSDK_Types.h"
#include "StrovinExport.h"

class KQSDK_RestAdapter;

struct STROVIN_API KQSDK_SERVER_INFO {
    std::string type;  // "p2p", "pss", ...
    std::string host;
    int port = 0;
};



class STROVIN_API KQSDK_RestManager {
public:
    static KQSDK_RestManager* shareInstance();

    // Keeps a copy of `parameter` when the adapter accepts it.
    bool initRestApi(const KQSDK_RestApiParameter* parameter);
    void unintRestApi();

    int getTransformStreamURL(const std::string& deviceId, const std::string& path, std::string* url);
    int generateRecordUrlByRecordId(long long recordId, KQSDK_CLOUD_RECORD_TYPE type, std::string* url);
    // A new list the caller deletes, or null; a null type asks for every server.
    std::vector<KQSDK_SERVER_INFO>* getServerConfigByType(const char* type);

    // The record of the last successful init; null before it and after unintRestApi.
    std::shared_ptr<const KQSDK_RestApiParameter> getRestApiParameter() const;
    std::string getRestApiHost() const;
    std::string getClientID() const;

    static KQSDK_RestManager* ms_instance;

private:
    KQSDK_RestManager();

    KQSDK_RestAdapter* m_adapter;
    std::shared_ptr<const KQSDK_RestApiParameter> m_parameter;
};

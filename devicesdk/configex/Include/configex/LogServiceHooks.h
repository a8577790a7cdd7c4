// The storage family's "log" service requests the log searches use. The
// family registers them when the SDK starts; until then each answers
// CLIENT_ERR_NOT_SUPPORTED. Each returns 0 or an SDK error code.
#pragma once

#include <cstddef>
#include <cstdint>
#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceLogSdk.h"

class CManager;

struct LogServiceRequests {
    LogServiceRequests();
    // "log.factory.instance": the instance, non-zero on success.
    int (*Instance)(CManager& manager, long login, unsigned int& instance, int waitMs);
    int (*Destroy)(CManager& manager, long login, unsigned int instance, int waitMs);
    // "log.startFind" with the condition: the find's token.
    int (*StartFind)(CManager& manager, long login, unsigned int instance, const tagNET_QUERYLOG_CONDITION& condition,
                     unsigned int& token, int waitMs);
    // "log.doFind": up to `count` records into the caller's full-size records.
    int (*DoFind)(CManager& manager, long login, unsigned int instance, unsigned int token, unsigned int count,
                  tagNET_OUT_QUERYNEXTLOG& out, int waitMs);
    int (*GetCount)(CManager& manager, long login, unsigned int instance, unsigned int token, unsigned int& count,
                    int waitMs);
    int (*StopFind)(CManager& manager, long login, unsigned int instance, unsigned int token, int waitMs);
    int (*Clear)(CManager& manager, long login, unsigned int instance, int waitMs);
};

void SetLogServiceRequests(const LogServiceRequests& requests);
LogServiceRequests LogServiceRequestsInUse();

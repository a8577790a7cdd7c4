// The records of a real-time diagnosis subscription and of a search of
// stored diagnosis results; the channel fills their result and header flag
// and wakes their waiter.
#pragma once

#include <cstdint>

#include "Platform/osIndependent.h"
#include "rpc/Request.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

class afk_channel_s;
class afk_device_s;

class CVideoDiagnosisAttachInfo {
public:
    CVideoDiagnosisAttachInfo() { CreateEventEx(wake, 1, 0); }
    ~CVideoDiagnosisAttachInfo() { CloseEventEx(wake); }
    CVideoDiagnosisAttachInfo(const CVideoDiagnosisAttachInfo&) = delete;
    CVideoDiagnosisAttachInfo& operator=(const CVideoDiagnosisAttachInfo&) = delete;

    afk_channel_s* channel = nullptr; // its address is the diagnosis handle
    afk_device_s* device = nullptr;
    fRealVideoDiagnosisCallBack callback = nullptr;
    long user = 0;
    int receivedLength = 0;
    int result = 0;
    int headerFlag = 0;
    COSEvent wake;
    int dataKind = 0;
    int requestType = 0;
    unsigned int objectId = 0;
};

struct CDiagnosisFindInfo {
    afk_device_s* device = nullptr;
    int diagnosisId = 0;
    int result = 0;
    int headerFlag = 0;
    void* output = nullptr;
    uint32_t token = 0;
    int dataKind = 0;
    int requestType = 0;
};

// The older request style: a subclass writes the whole request text and
// parses the whole reply or notification itself, answering nonzero when it
// understood it (the opposite sense of IREQ). Notifications leave parsed
// events in a locked list that the device modules drain.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "Platform/qxmutex.h"
#include "manager/Ipdu.h"
#include "rpc/JsonTime.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/SdkCodes.h"

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

// One parsed event; its payload belongs to the list until a consumer takes it.
// What an event stream's element says of its acknowledgement travels with
// it: its "EventID" and "ACK", each with whether it was present.
struct __EVENT_DATA {
    int nEventType;
    void* pEventData;
    int nDataLen;
    int nEventID = 0;
    int bEventIDValid = 0;
    int nReserved[9] = {};
    uint32_t nACK = 0;
    int bACKValid = 0;
};
static_assert(sizeof(__EVENT_DATA) == 72, "one decoded event");

static_assert(sizeof(tagNET_VIDEODIAGNOSIS_COMMON_INFO) == 376, "the common record's layout");

static_assert(sizeof(tagNET_REALTIME_DIAGNOSIS_RESULT) == 40, "the pushed result's layout");

// Event codes whose payloads the base knows how to free.
const int kEventTrafficFlowStat = 281;
const int kEventVideoDiagnosisResult = EVENT_IVS_VIDEO_DIAGNOSIE_RESULT;

class CRequest : public IPDU {
public:
    CRequest() = default;
    ~CRequest() override;

    // The whole request text, kept in the request: the caller must not free it.
    char* Serialize(int& len) override = 0;
    // Nonzero when the text was understood.
    int Deserialize(const char* text, int len) override = 0;
    int GetRespondTpye() override { return m_nRespondType; }
    // Frees the payload of one event record by its code, not the record.
    virtual void DelEventData(__EVENT_DATA* data);

    void SetRequestInfo(const tagReqPublicParam& param);
    // Appends one parsed event under the list's lock.
    void AddEventData(__EVENT_DATA* data);

    // "%.4d-%.2d-%.2d %.2d:%.2d:%.2d"
    static std::string NetTimeEx2Str(const NET_TIME& time);
    // True only when all six numbers were read.
    bool getNetTimeFromStr(NET_TIME& time, const char* text);
    // A date and a time of day split at the last blank, read from the end;
    // -1 for no text, length or output.
    static int ConvertString2Time(const char* text, int len, NET_TIME_EX* time);
    void packetAssicToUtf8Jason(DuzADE::Json::Value& value, const char* text, int len);
    // `out` holds `len` + 1 bytes: at most `len` bytes of the text and a zero.
    void parseUtf8JasonToAssic(DuzADE::Json::Value& value, char* out, int len);
    // A zeroed buffer of `len` bytes; on failure the pointer is null and the
    // rest untouched.
    void NetArrayInit(tagNET_ARRAY& array, int len);

    uint32_t m_nResult = 0xFFFFFFFF;
    std::list<__EVENT_DATA*> m_lstEventData;
    QXMutex m_csEventData;
    uint32_t m_nSession = 0;
    uint32_t m_nObject = 0;
    uint32_t m_nSubObject = 0;
    std::string m_strRequest;
};

// The reader of what a traffic device sends about traffic-flow statistics:
// the attach reply and the statistics it then pushes, and the replies of the
// three search steps. It sends nothing; the module writes the requests.
#pragma once

#include "rpc/DetectedObjects.h"
#include "rpc/Request.h"
#include "devicesdk/StatisticsSdk.h"

namespace fluxstat {
const int kPushedData = 0xc0001;
const int kSubscription = 0xc0002;
const int kStartFind = 0xc0004;
const int kDoFind = 0xc0006;
const int kStopFind = 0xc0009;
const int kMaxEntries = 8;
} // namespace fluxstat

class CReqTrafficFluxStat : public CRequest {
public:
    // Nothing read yet: a reply without "result" leaves it so, and wakes nobody.
    CReqTrafficFluxStat() { m_nRespondType = -1; }
    ~CReqTrafficFluxStat() override;
    char* Serialize(int& len) override;
    // Nonzero when the text was parsed for a known kind.
    int Deserialize(const char* text, int len) override;
    // The push's record is this parser's own type.
    void DelEventData(__EVENT_DATA* data) override;

    // -1 when memory ran out (no event then), else 0.
    int ParseFluxStatInfo(const DuzADE::Json::Value& root);
    // 1 with records, 0 for none, -1 when they could not be allocated.
    int ParseOldFluxStatInfo(const DuzADE::Json::Value& root);
    void DelFlowStatInfo();

    uint32_t m_nToken = 0;
    int m_nFoundCount = 0;
    tagQX_TRAFFICFLOWSTAT* m_pRecords = nullptr;
};

static_assert(sizeof(tagALARM_TRAFFIC_FLUX_STAT_INFO::stuStatistics) / sizeof(tagALARM_TRAFFIC_FLUX_STAT_INFO::stuStatistics[0]) ==
                  fluxstat::kMaxEntries,
              "tagALARM_TRAFFIC_FLUX_STAT_INFO: the exported bound");

// The analyser texts of a device through the exported data parse with the
// library's handlers bound: rules, flow rules with their extra channels and
// synopsis rules with their detail rule. The callback reads every record it
// is handed, the extra channels the flow record names and the detail rule up
// to its buffer's end, so a record that promises more than it holds shows.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../src/AnalyzerEventBinding.h"
#include "codec/AnalyzerDataParse.h"
#include "codec/ConfigCodec.h"
#include "codec/TrafficFlowStat.h"
#include "rpc/DetectedObjects.h"
#include "media/record/MultiFileDownload.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

namespace {

volatile unsigned char g_sum = 0;

void touch(const void* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i) g_sum += static_cast<const unsigned char*>(bytes)[i];
}

int check(unsigned int type, void* info, unsigned int size, unsigned char*, unsigned int, long)
{
    if (!info) return 0;
    touch(info, size);
    if (type == analyzerdata::kTrafficFlowRule) {
        const auto* flow = static_cast<const tagCFG_TRAFFIC_FLOWSTAT_INFO*>(info);
        if (flow->nRetExtraChnl > flow->nMaxExtraChnl) abort();
        if (flow->pstuExtraChnl)
            touch(flow->pstuExtraChnl, sizeof *flow->pstuExtraChnl * static_cast<size_t>(flow->nMaxExtraChnl));
    } else if (type == analyzerdata::kSynopsisRule) {
        const auto* rule = static_cast<const tagNET_VIDEOSYNOPSISRULE_INFO*>(info);
        if (rule->pszDetailRule && strnlen(rule->pszDetailRule, rule->nBufferLen) == rule->nBufferLen) abort();
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool bound = (apimodules::BindAnalyzerEvents(), true);
    (void)bound;
    std::string text(reinterpret_cast<const char*>(data), size);
    CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), check, 0);
    return 0;
}

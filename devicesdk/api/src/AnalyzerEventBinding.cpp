#include "AnalyzerEventBinding.h"

#include <algorithm>
#include <memory>
#include <new>

#include "codec/AnalyseRules.h"
#include "codec/AnalyzerDataParse.h"
#include "codec/TrafficFlowStat.h"
#include "events/AnalyzerFrameEvents.h"
#include "intelligent/ReqVideoSynopsis.h"

namespace apimodules {

namespace {

// A rule's statistics channels, as many as a channel number of one byte
// names: each extra record is kilobytes, and the count is the device's word.
const unsigned int kMaxFlowChannels = 256;
const size_t kSynopsisWorkBuffer = 4194304;

// A flow rule's channels past the eighth go to an extra array sized from its
// "Config"; the record is handed on whatever the reader made of it.
int DeliverFlowRule(const DuzADE::Json::Value& rule, fAnalyzerDataCallBack callback, long user)
{
    std::unique_ptr<tagCFG_TRAFFIC_FLOWSTAT_INFO> record(new (std::nothrow) tagCFG_TRAFFIC_FLOWSTAT_INFO());
    if (!record) return 0;
    const DuzADE::Json::Value& config = rule["Config"];
    std::unique_ptr<tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL[]> extra;
    if (config.isArray() && config.size() > 8) {
        const unsigned int count = std::min(config.size(), kMaxFlowChannels) - 8;
        extra.reset(new (std::nothrow) tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL[count]());
        if (!extra) return 0;
        record->nMaxExtraChnl = static_cast<int>(count);
        record->pstuExtraChnl = extra.get();
    }
    ParseTrafficFlowstatRule(rule, record.get());
    callback(analyzerdata::kTrafficFlowRule, record.get(), sizeof *record, nullptr, 0, user);
    return 1;
}

// A synopsis rule, its detail rule in a work buffer of the fixed size callers
// expect; handed on whatever the reader made of it.
int DeliverSynopsisRule(const DuzADE::Json::Value& rule, fAnalyzerDataCallBack callback, long user)
{
    const size_t size = kSynopsisWorkBuffer;
    std::unique_ptr<char[]> detail(new (std::nothrow) char[size]());
    std::unique_ptr<tagNET_VIDEOSYNOPSISRULE_INFO> record(new (std::nothrow) tagNET_VIDEOSYNOPSISRULE_INFO());
    if (!detail || !record) return 0;
    record->dwSize = sizeof *record;
    record->pszDetailRule = detail.get();
    record->nBufferLen = static_cast<uint32_t>(size);
    CReqVideoSynopsis::DeserializeRuleInfo(rule, record.get());
    callback(analyzerdata::kSynopsisRule, record.get(), sizeof *record, nullptr, 0, user);
    return 1;
}

// The codec's parse entries keep no state of their own and must work before
// CLIENT_Init, so the handlers are bound when the library is loaded.
struct BoundAtLoad {
    BoundAtLoad() { BindAnalyzerEvents(); }
} g_boundAtLoad;

} // namespace

void BindAnalyzerEvents()
{
    analyzerdata::SetEventParser(&ParseAnalyzerFrameEvents);
    analyzerdata::SetRuleHandler([](const DuzADE::Json::Value& rules, fAnalyzerDataCallBack callback, long user) {
        return analyzerdata::DeliverRules<tagCFG_ANALYSERULES_INFO>(rules, GetRuleBufSize, ParseRuleInfo, callback,
                                                                    user);
    });
    analyzerdata::SetFlowRuleHandler(&DeliverFlowRule);
    analyzerdata::SetSynopsisHandler(&DeliverSynopsisRule);
}

} // namespace apimodules

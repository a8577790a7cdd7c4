#include "AnalyzerEventBinding.h"

#include "codec/AnalyseRules.h"
#include "codec/AnalyzerDataParse.h"
#include "events/AnalyzerFrameEvents.h"

namespace apimodules {

void BindAnalyzerEvents()
{
    analyzerdata::SetEventParser(&ParseAnalyzerFrameEvents);
    analyzerdata::SetRuleHandler([](const DuzADE::Json::Value& rules, fAnalyzerDataCallBack callback, long user) {
        return analyzerdata::DeliverRules<tagCFG_ANALYSERULES_INFO>(rules, GetRuleBufSize, ParseRuleInfo, callback,
                                                                    user);
    });
}

} // namespace apimodules

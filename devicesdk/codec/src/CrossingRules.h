// Cross line, cross fence, cross region and climb rules.
#pragma once

#include "codec/AnalyseRules.h"

int RuleParse_EVENT_IVS_CROSSLINEDETECTION(const DuzADE::Json::Value& config, void* rule,
                                           const tagCFG_RULE_GENERAL_INFO& general);
int RulePacket_EVENT_IVS_CROSSLINEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                            DuzADE::Json::Value& ruleObject, void* rule, unsigned int withHandler);
int RuleParse_EVENT_IVS_CROSSFENCEDETECTION(const DuzADE::Json::Value& config, void* rule,
                                            const tagCFG_RULE_GENERAL_INFO& general);
int RulePacket_EVENT_IVS_CROSSFENCEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                             DuzADE::Json::Value& ruleObject, void* rule, unsigned int withHandler);
int RuleParse_EVENT_IVS_CROSSREGIONDETECTION(const DuzADE::Json::Value& config, void* rule,
                                             const tagCFG_RULE_GENERAL_INFO& general);
int RulePacket_EVENT_IVS_CROSSREGIONDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                              DuzADE::Json::Value& ruleObject, void* rule, unsigned int withHandler);
int RuleParse_EVENT_IVS_CLIMBDETECTION(const DuzADE::Json::Value& config, void* rule,
                                       const tagCFG_RULE_GENERAL_INFO& general);
int RulePacket_EVENT_IVS_CLIMBDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                        DuzADE::Json::Value& ruleObject, void* rule, unsigned int withHandler);

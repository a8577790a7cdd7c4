// What every traffic rule codec does alike: the parser copies the common
// fields after its own members, and the packer writes the common fields and
// hands back the "Config" object for its own. The frame hands parsers a
// zeroed structure; a parser adds to it and never clears.
#pragma once

#include "RuleCommon.h"
#include "RuleTypeShape.h"

namespace trafficshape {

using ruleshape::Value;

template <class T>
int finishParse(T& rule, const tagCFG_RULE_GENERAL_INFO& general)
{
    rulecommon::copyGeneral(rule, general);
    return 1;
}

template <class T>
Value& startPack(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, const T& rule,
                 unsigned int withHandler)
{
    Value& config = ruleObject["Config"];
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    return config;
}

} // namespace trafficshape

// The typed structure of a parser or packer argument; a null one answers 0.
#define TRAFFIC_RULE(TYPE, ARG)          \
    if (!(ARG)) return 0;                \
    auto& rule = *static_cast<TYPE*>(ARG)

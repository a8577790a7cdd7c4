// The rule table: per event code, the type's parser and packer and the
// record writer and reader of its rule structure. A row whose rule type is
// not built has null functions, and a rule of that type fails to convert.
#pragma once

#include "codec/AnalyseRules.h"

using RuleRecordWriter = int (*)(int code, const tagCFG_RULE_COMM_INFO& comm, const DuzADE::Json::Value& rule,
                                 char* dst, int room);
using RuleRecordReader = int (*)(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                 DuzADE::Json::Value& ruleObject, char* record, char* bufferEnd);

struct AnalyseRuleRow {
    unsigned int code;
    RuleParseFn parse = nullptr;
    RulePacketFn pack = nullptr;
    RuleRecordWriter write = nullptr;
    RuleRecordReader read = nullptr;
};

namespace ruletable {

// The row of the code, or null.
const AnalyseRuleRow* find(unsigned int code);
// Every row, in table order.
const AnalyseRuleRow* rows(size_t& count);

} // namespace ruletable

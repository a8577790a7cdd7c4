// Analysis data a device pushed (events, people counting, detected objects,
// traffic flow and the rules they came from), read by kind and handed to the
// caller's callback on the caller's thread. What is handed on lives for the
// callback only: the callback copies what it keeps.
//
// Kinds whose converters live outside this codec, or in parts of it built
// later, are reached through handlers registered at start-up; an
// unregistered kind hands nothing on and answers 0.
#pragma once

#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "codec/ConfigCodec.h"

namespace analyzerdata {

// What the callback's first argument says the data is.
constexpr unsigned int kVideoStatSummary = 0x1000000;
constexpr unsigned int kAnalyseRules = 0x1000001;
constexpr unsigned int kObjectList = 0x1000002;
constexpr unsigned int kTrafficFlowStatInfo = 0x1000003;
constexpr unsigned int kTrafficFlowRule = 0x1000004;
constexpr unsigned int kSynopsisRule = 0x1000005;

// The events of "Event" (or "EventList"), each handed on with its own code;
// 1, or 0 when the event parser cannot be had.
using EventParser = int (*)(const char* text, unsigned int length, fAnalyzerDataCallBack callback, long user);
// One kind's value of the text converted and handed on; its result.
using KindHandler = int (*)(const DuzADE::Json::Value& value, fAnalyzerDataCallBack callback, long user);

// Null unregisters.
void SetEventParser(EventParser parser);
void SetRuleHandler(KindHandler handler);      // "VideoAnalyseRule"
void SetFlowRuleHandler(KindHandler handler);  // "TrafficFlowStat"
void SetSynopsisHandler(KindHandler handler);  // "VideoSynopsisAnalyseRule"

// The rule handler as the rule codec registers it: the rule set over a
// zeroed heap buffer of `bufferSize(rules)` bytes, filled by
// `parse(rules, set)` and handed on as kAnalyseRules when that succeeds.
// 0 when no buffer is needed or can be had; 1 otherwise, also when the
// parse fails and nothing is handed on.
template <class RuleSet, class SizeFn, class ParseFn>
int DeliverRules(const DuzADE::Json::Value& rules, SizeFn bufferSize, ParseFn parse, fAnalyzerDataCallBack callback,
                 long user)
{
    const int size = bufferSize(rules);
    if (size <= 0) return 0;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (!buffer) return 0;
    std::memset(buffer.get(), 0, size);
    RuleSet set{};
    set.pRuleBuf = buffer.get();
    set.nRuleLen = size;
    if (parse(rules, set)) callback(kAnalyseRules, &set, sizeof set, nullptr, 0, user);
    return 1;
}

} // namespace analyzerdata

// Events only; 0 when no event parser is registered or it fails.
CFGCODEC_API int IntelligentAlarmEventParse(void* data, unsigned int length, fAnalyzerDataCallBack callback, long user);
// Every kind the text's top level holds; the last kind's result, 0 for a
// text that is not JSON or holds no known kind.
CFGCODEC_API int IntelligentDataParseByCallback(void* data, unsigned int length, fAnalyzerDataCallBack callback,
                                                long user);

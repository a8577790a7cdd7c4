/*
 * Splits an analyzer's JSON text by its top-level names and passes each known part to a typed
 * callback. Video statistics, object lists and traffic flow records are converted here, while
 * events and rules go to functions registered through the setters. Those functions sit in atomic
 * slots shared by the whole process, and an empty slot makes its part yield 0. The records handed
 * to the callback live only for the duration of the call.
 */
#include "codec/AnalyzerDataParse.h"

#include <atomic>
#include <string>
#include <vector>

#include "codec/DeviceStatusConfig.h"
#include "rpc/DetectedObjects.h"

using DuzADE::Json::Value;

namespace {

// Atomic, so a parser or handler can be registered while another thread is parsing.
std::atomic<analyzerdata::EventParser> g_eventParser{nullptr};
std::atomic<analyzerdata::KindHandler> g_ruleHandler{nullptr};
std::atomic<analyzerdata::KindHandler> g_flowRuleHandler{nullptr};
std::atomic<analyzerdata::KindHandler> g_synopsisHandler{nullptr};

int runRegistered(const std::atomic<analyzerdata::KindHandler>& slot, const Value& value,
                  fAnalyzerDataCallBack callback, long user)
{
    // The slot is loaded once, so the pointer tested is the one called even if another thread
    // replaces it in between.
    const analyzerdata::KindHandler handler = slot.load();
    return handler ? handler(value, callback, user) : 0;
}

template <class Record>
std::unique_ptr<Record[]> zeroedArray(size_t count)
{
    // The nothrow form yields null when memory runs out, which the callers turn into a return of
    // 0.
    std::unique_ptr<Record[]> records(new (std::nothrow) Record[count]);
    if (records) std::memset(static_cast<void*>(records.get()), 0, count * sizeof(Record));
    return records;
}

int videoStat(const Value& summary, fAnalyzerDataCallBack callback, long user)
{
    tagCFG_CFG_VIDEOSATA_SUMMARY_INFO record;
    std::memset(&record, 0, sizeof record);
    // A summary that cannot be read makes no callback, yet the part still counts as handled.
    if (Inner_VideoStatSummaryInfo_Parse(summary, record))
        callback(analyzerdata::kVideoStatSummary, &record, sizeof record, nullptr, 0, user);
    return 1;
}

// Only objects read: an element of another kind is passed over and the
// objects after it close up.
int objectList(const Value& list, fAnalyzerDataCallBack callback, long user)
{
    if (!list.isArray() || list.size() == 0) return 1;
    auto objects = zeroedArray<QX_MSG_OBJECT>(list.size());
    if (!objects) return 0;
    unsigned int read = 0;
    for (unsigned int i = 0; i < list.size(); ++i) {
        const Value& element = list.subscript(static_cast<int>(i));
        // A slot is claimed only when the parser returns 0, so a failed one is reused by the next
        // object. For an object, a number and another object, the callback gets two adjacent
        // records.
        if (element.isObject() && ParseStrtoObject(element, &objects[read]) == 0) ++read;
    }
    // The array is freed when this function returns, so a callback that needs the objects later
    // must copy them. It is called even when none could be read, with a length of 0.
    callback(analyzerdata::kObjectList, objects.get(), read * sizeof(QX_MSG_OBJECT), nullptr, 0, user);
    return 1;
}

int trafficFlowInfo(const Value& list, fAnalyzerDataCallBack callback, long user)
{
    if (!list.isArray()) return 1;
    const unsigned int count = list.size();
    // At least one record is allocated, so an empty list still reaches the callback with a real
    // pointer and a length of 0.
    auto records = zeroedArray<tagNET_TRAFFICFLOWSTATINFO>(count ? count : 1);
    if (!records) return 0;
    for (unsigned int i = 0; i < count; ++i) {
        const Value& element = list.subscript(static_cast<int>(i));
        // Records keep their list positions here: an element that is no object leaves a zeroed
        // record instead of closing up.
        if (element.isObject()) ParseTrafficStatInfoEx(element, &records[i]);
    }
    callback(analyzerdata::kTrafficFlowStatInfo, records.get(), count * sizeof(tagNET_TRAFFICFLOWSTATINFO), nullptr, 0,
             user);
    return 1;
}

// A length bounds the read: the text need not be terminated inside it. A
// length of 0 means a terminated text.
std::string boundedText(const void* data, unsigned int length)
{
    const char* start = static_cast<const char*>(data);
    return std::string(start, length ? strnlen(start, length) : std::strlen(start));
}

} // namespace

namespace analyzerdata {

void SetEventParser(EventParser parser) { g_eventParser = parser; }
void SetRuleHandler(KindHandler handler) { g_ruleHandler = handler; }
void SetFlowRuleHandler(KindHandler handler) { g_flowRuleHandler = handler; }
void SetSynopsisHandler(KindHandler handler) { g_synopsisHandler = handler; }

} // namespace analyzerdata

int IntelligentAlarmEventParse(void* data, unsigned int length, fAnalyzerDataCallBack callback, long user)
{
    const analyzerdata::EventParser parser = g_eventParser.load();
    if (!data || !callback || !parser) return 0;
    // The copy gives the parser a terminated text even when the caller's data has no terminator
    // within its length.
    const std::string text = boundedText(data, length);
    return parser(text.c_str(), static_cast<unsigned int>(text.size()), callback, user);
}

int IntelligentDataParseByCallback(void* data, unsigned int length, fAnalyzerDataCallBack callback, long user)
{
    if (!data || !callback) return 0;
    std::string text = boundedText(data, length);
    Value root;
    if (!DuzADE::Json::ReadText(text.data(), text.size(), root)) return 0;
    if (!root.isObject()) return 0;
    const std::vector<std::string> names = root.getMemberNames();
    int result = 0;
    // Rules go first, whatever else the text holds.
    if (root.isMember("VideoAnalyseRule")) result = runRegistered(g_ruleHandler, root["VideoAnalyseRule"], callback, user);
    // Each recognised name overwrites the result, so the return value is that of the last one
    // handled. Event parsing gets the whole text again rather than the member's value, because the
    // registered parser takes text.
    for (const std::string& name : names) {
        const Value& value = root[name];
        if (name == "Event" || name == "EventList")
            result = IntelligentAlarmEventParse(&text[0], static_cast<unsigned int>(text.size()), callback, user);
        else if (name == "VideoStatSummary")
            result = videoStat(value, callback, user);
        else if (name == "ObjectList")
            result = objectList(value, callback, user);
        else if (name == "TrafficFlowStatInfo")
            result = trafficFlowInfo(value, callback, user);
        else if (name == "TrafficFlowStat")
            result = runRegistered(g_flowRuleHandler, value, callback, user);
        else if (name == "VideoSynopsisAnalyseRule")
            result = runRegistered(g_synopsisHandler, value, callback, user);
    }
    return result;
}

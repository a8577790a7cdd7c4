#include "events/ReqListenEvent.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "rpc/JsonRead.h"
#include "stream/EventDecoding.h"
#include "CheckedJson.h"



char* CReqListenStream::Serialize(int& len)
{
    DuzADE::Json::Value root;
    if (m_nRequestType == kListenInstance) {
        root["id"] = static_cast<unsigned int>(m_nRequestId);
        root["method"] = m_names.instance;
        root["params"] = DuzADE::Json::Value();
        root["session"] = m_nSession;
    } else if (m_nRequestType == kListenAttach) {
        root["id"] = static_cast<unsigned int>(m_nRequestId);
        root["method"] = m_names.attach;
        root["object"] = m_nObject;
        root["params"]["codes"].append("All");
        root["session"] = m_nSession;
    }
    m_strRequest = DuzADE::Json::WriteFastText(root);
    len = static_cast<int>(m_strRequest.size());
    return &m_strRequest[0];
}

int CReqListenStream::Deserialize(const char* text, int len, int binLen)
{
    if (!text || len < 0) return 0;
    DuzADE::Json::Value root;
    // The JSON part ends at its terminator; what follows it is the binary part.
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root)) return 0;
    const DuzADE::Json::Value& result = root["result"];
    if (m_nRequestType == kListenInstance) {
        if (!result.isNull()) m_nResult = CheckedJson::UIntOr(result);
        return 1;
    }
    if (m_nRequestType != kListenAttach) return 0;
    if (!result.isNull()) {
        m_nRespondType = 0;
        m_nResult = jsonread::truthy(result) ? 1 : 0;
        return 1;
    }
    m_nRespondType = 1;
    const DuzADE::Json::Value& method = root["method"];
    if (strcasecmp(CheckedJson::TextOr(method).c_str(), m_names.notify) != 0) return 0;
    const DuzADE::Json::Value& params = root["params"];
    const DuzADE::Json::Value& list = params[m_names.list];
    if (!list.isArray() || list.empty()) return 0;
    unsigned char* bin = binLen > 0 ? reinterpret_cast<unsigned char*>(const_cast<char*>(text)) + len : nullptr;
    bool appended = false;
    for (DuzADE::Json::ArrayIndex i = 0; i < list.size(); ++i) {
        auto* event = new (std::nothrow) __EVENT_DATA{};
        if (!event) continue;
        if (parseElement(params, list[i], *event, bin, bin ? binLen : 0)) {
            AddEventData(event);
            appended = true;
        } else {
            delete event;
        }
    }
    return appended ? 1 : 0;
}

CReqListenEvent::CReqListenEvent()
    : CReqListenStream({"eventManager.factory.instance", "eventManager.attach", "client.notifyEventStream",
                        "eventList"})
{
}

namespace {

// "Pulse" 0, "Start" 1, "Stop" 2, "State" 3; any other text and none 0.
int actionOf(const DuzADE::Json::Value& event)
{
    static const char* const kActions[] = {"Pulse", "Start", "Stop", "State"};
    return eventstream::lookUp(kActions, eventstream::word(event, "Action"), nametable::Case::Ignore);
}

// "Index" as the integer it was written as; anything else 0.
int channelOf(const DuzADE::Json::Value& event)
{
    const DuzADE::Json::Value& index = CheckedJson::Member(event, "Index");
    if (index.type() == ::Json::uintValue) return static_cast<int>(CheckedJson::WholeOr<uint32_t>(index, 0));
    if (index.type() == ::Json::intValue) {
        const int64_t n = CheckedJson::Int64Or(index);
        return n >= INT32_MIN && n <= UINT32_MAX ? static_cast<int>(static_cast<uint32_t>(n)) : 0;
    }
    return 0;
}

} // namespace

int CReqListenEvent::ParseGeneralInfo(const DuzADE::Json::Value& data, EVENT_GENERAL_INFO& info)
{
    using CheckedJson::Present;
    info.nChannelID = m_nChannel;
    if (Present(data, "Name")) eventstream::text(data, "Name", info.szName);
    if (Present(data, "PTS")) info.PTS = CheckedJson::DoubleOr(data["PTS"]);
    if (Present(data, "UTC")) {
        info.UTC = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(data["UTC"])));
        if (Present(data, "UTCMS")) info.UTC.dwMillisecond = CheckedJson::UIntOr(data["UTCMS"]);
    }
    if (Present(data, "EventID")) info.nEventID = CheckedJson::UIntOr(data["EventID"]);
    if (Present(data, "Count")) info.nEventCount = CheckedJson::IntOr(data["Count"]);
    return 0;
}

bool CReqListenEvent::ParseEventInfo(const DuzADE::Json::Value& event, __EVENT_DATA& out, unsigned char* bin,
                                     int binLen)
{
    const DuzADE::Json::Value& data = CheckedJson::Member(event, "Data");
    const std::string code = eventstream::word(event, "Code");
    out.nEventType = CosIndependent::GetCosIndependentInstance()->EventStrToCode(code.c_str());
    const int action = actionOf(event);
    eventstream::EventContext context{event, data, {}, action, action == 1 ? 0 : 1, channelOf(event), {}, bin,
                                      bin ? binLen : 0, false};
    ParseGeneralInfo(data, context.info);
    memcpy(&context.date, &context.info.UTC, sizeof context.date);
    if (CheckedJson::Has(data, "EventID")) {
        out.bEventIDValid = 1;
        out.nEventID = static_cast<int>(context.info.nEventID);
    }
    if (CheckedJson::Has(data, "ACK")) {
        out.bACKValid = 1;
        out.nACK = CheckedJson::UIntOr(data["ACK"]);
    }
    const eventstream::EventDecoderRow* row = eventstream::findDecoder(out.nEventType);
    if (!row) return false;
    context.logFailures = row->logged;
    bool decoded = false;
    try {
        decoded = row->decode(context, out);
    } catch (const std::exception&) {
        // Memory ran out inside a shared reader: this event is dropped like
        // one whose record could not be had; nothing leaves the receiving thread.
        FreeEventRecord(out.nEventType, out.pEventData);
        decoded = false;
    }
    if (!decoded) {
        // A decoder that gives up hands its record back; none is kept.
        out.pEventData = nullptr;
        out.nDataLen = 0;
        return false;
    }
    return out.pEventData != nullptr;
}

bool CReqListenEvent::ParseEventInfo(const std::string& text, __EVENT_DATA& out, unsigned char* bin, int binLen)
{
    DuzADE::Json::Value event;
    if (!DuzADE::Json::ReadText(text.data(), text.size(), event)) return false;
    return ParseEventInfo(event, out, bin, binLen);
}

bool CReqListenEvent::parseElement(const DuzADE::Json::Value&, const DuzADE::Json::Value& element, __EVENT_DATA& out,
                                   unsigned char* bin, int binLen)
{
    return ParseEventInfo(element, out, bin, binLen);
}

#include "events/ReqListenEvent.h"

#include <cstring>
#include <new>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"

using jsonread::has;
using jsonread::toUInt;

ListenRecordDecoder g_ListenRecordDecoder = {nullptr, nullptr};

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
    // The compact form, members by name, with its closing line feed.
    m_strRequest = DuzADE::Json::WriteText(root) + "\n";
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
        if (!result.isNull()) m_nResult = toUInt(result);
        return 1;
    }
    if (m_nRequestType != kListenAttach) return 0;
    if (!result.isNull()) {
        m_nRespondType = 0;
        m_nResult = jsonread::toBool(result) ? 1 : 0;
        return 1;
    }
    m_nRespondType = 1;
    const DuzADE::Json::Value& method = root["method"];
    if (!method.isString() || strcasecmp(method.asString().c_str(), m_names.notify) != 0) return 0;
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

bool CReqListenEvent::ParseEventInfo(const DuzADE::Json::Value& event, __EVENT_DATA& out, unsigned char* bin,
                                     int binLen)
{
    const DuzADE::Json::Value& data = event["Data"];
    if (has(data, "EventID")) {
        out.bEventIDValid = 1;
        out.nEventID = static_cast<int>(toUInt(data["EventID"]));
    }
    if (has(data, "ACK")) {
        out.bACKValid = 1;
        out.nACK = toUInt(data["ACK"]);
    }
    if (!g_ListenRecordDecoder.DecodeEvent || !g_ListenRecordDecoder.DecodeEvent(event, out, bin, binLen)) return false;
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

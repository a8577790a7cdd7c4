// The two streams the alarm module's listen task subscribes to: a device's
// event stream ("eventManager") and its position stream
// ("PositionManager"). Each request object serves one exchange: the
// instance request and its reply, the attach request, or one text that
// arrived on the attach channel (the attach reply or a push, whose decoded
// events it leaves in its list for the caller to take).
#pragma once

#include <string>

#include "events/EventGeneralInfo.h"
#include "rpc/Request.h"

struct QX_MSG_HANDLE_EX;
struct __ALARM_WINGDING_INFO;
struct tagEVENT_TYRE_INFO;
struct tagALARM_COMM_PORT_EVENT_INFO;

// Request types: create the stream's manager object, attach to its stream.
const int kListenInstance = 0x30002;
const int kListenAttach = 0x30003;

class CReqListenStream : public CRequest {
public:
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override { return Deserialize(text, len, 0); }
    // A reply or push; for a push with a binary part, the part starts `len`
    // bytes after `text` and has `binLen` bytes. 1 when understood.
    virtual int Deserialize(const char* text, int len, int binLen);

    // Copied into every event's general information.
    int m_nChannel = -1;

protected:
    struct Names {
        const char* instance;
        const char* attach;
        const char* notify;
        const char* list; // the member of "params" that holds the pushed elements
    };
    explicit CReqListenStream(const Names& names) : m_names(names) { m_nRespondType = -1; }
    // Decodes one pushed element of `params`; true when it became an event.
    virtual bool parseElement(const DuzADE::Json::Value& params, const DuzADE::Json::Value& element,
                              __EVENT_DATA& out, unsigned char* bin, int binLen) = 0;

private:
    Names m_names;
};

class CReqListenEvent : public CReqListenStream {
public:
    CReqListenEvent();
    // One event object of the stream into `out`; true when a record came.
    bool ParseEventInfo(const DuzADE::Json::Value& event, __EVENT_DATA& out, unsigned char* bin, int binLen);
    // The same from a JSON text; false when it is not JSON.
    bool ParseEventInfo(const std::string& text, __EVENT_DATA& out, unsigned char* bin, int binLen);
    // "Name", "PTS", "UTC" with "UTCMS", "EventID" and "Count" of an event's
    // "Data", and this request's channel; always 0.
    int ParseGeneralInfo(const DuzADE::Json::Value& data, EVENT_GENERAL_INFO& info);

    // What a device links to an event, from its "EventHandler"; -1.
    static int Parse_EventHandler(const DuzADE::Json::Value& handler, QX_MSG_HANDLE_EX* out);
    // "TriggerMode" of an arming or bypass change: 1 "Net", 2 "Keyboard",
    // 3 "RemoteControl", else 0.
    static int ParseTriggerMode(const DuzADE::Json::Value& data);
    static void ParseWindingInfo(const DuzADE::Json::Value& data, __ALARM_WINGDING_INFO* info);
    static int ParseBusAlarmType(const DuzADE::Json::Value& value);
    static int ParseBusAlarmDetail(const DuzADE::Json::Value& value);
    static int ParseBusState(const DuzADE::Json::Value& value);
    static int ParseCarDetectorState(const DuzADE::Json::Value& value);
    static int ParseAuxiliaryState(const DuzADE::Json::Value& value);
    static int ParseICCardStatus(const DuzADE::Json::Value& value);
    static int ParseAuxiliaryWorkMode(const DuzADE::Json::Value& value);
    // The tyre entries of "TyreInfo", in an array the record owns.
    static void ParseTyreInfoEventInfo(const DuzADE::Json::Value& data, tagEVENT_TYRE_INFO* info);
    static void ParseCommPortInfo(const DuzADE::Json::Value& data, tagALARM_COMM_PORT_EVENT_INFO* info);

private:
    bool parseElement(const DuzADE::Json::Value& params, const DuzADE::Json::Value& element, __EVENT_DATA& out,
                      unsigned char* bin, int binLen) override;
};


// Frees an event-stream record of this code with every buffer it owns.
void FreeEventRecord(int code, void* record);
// The same for the codes the event stream decodes; false, and nothing
// freed, for every other code.
bool ReleaseEventRecord(int code, void* record);

// The two streams the alarm module's listen task subscribes to: a device's
// event stream ("eventManager") and its position stream
// ("PositionManager"). Each request object serves one exchange: the
// instance request and its reply, the attach request, or one text that
// arrived on the attach channel (the attach reply or a push, whose decoded
// events it leaves in its list for the caller to take).
#pragma once

#include <string>

#include "rpc/Request.h"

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

private:
    bool parseElement(const DuzADE::Json::Value& params, const DuzADE::Json::Value& element, __EVENT_DATA& out,
                      unsigned char* bin, int binLen) override;
};

// The record decoders of the event codes: one event object (or one pushed
// position record) into its code, record and record size. The records belong
// to the event-request family's record Parts; until they are installed no
// element yields a record.
struct ListenRecordDecoder {
    bool (*DecodeEvent)(const DuzADE::Json::Value& event, __EVENT_DATA& out, unsigned char* bin, int binLen);
    bool (*DecodePosition)(const DuzADE::Json::Value& position, __EVENT_DATA& out);
};
extern ListenRecordDecoder g_ListenRecordDecoder;

// The event-restore subscription: a client names itself by a UUID, the
// device replays the events it kept while the client was away, and the
// client ends the replay with a detach under the same UUID.
#pragma once

#include <cstdint>

#include "events/ReqListenEvent.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"

// Every text of the subscription: the attach reply (respond type 0, the
// subscription number) and each replayed event (respond type 1, at most one
// event in the list). Deserialize answers 0, or CLIENT_ERR_BAD_REPLY for a text it
// cannot use; the request text is new and the caller frees it.
class CReqEventRestoreAttach : public CReqListenEvent {
public:
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_ATTACH_EVENT_RESTORE& in);
    char* Serialize(int& len) override;
    // A text without a binary part.
    int Deserialize(const char* text, int) override { return Deserialize(text, 0, 0); }
    // The text ends at its terminator; a binary part starts `len` bytes
    // after `text` and has `binLen` bytes.
    int Deserialize(const char* text, int len, int binLen) override;
    uint32_t GetSID() const { return m_nSID; }

private:
    tagNET_IN_ATTACH_EVENT_RESTORE m_stuIn{};
    uint32_t m_nSID = 0;
};

class CReqEventRestoreDetach : public IPDU {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, unsigned int subscription);
    // At most 35 characters; null is ignored.
    void setUUID(const char* uuid);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    unsigned int m_nSession = 0;
    unsigned int m_nId = 0;
    unsigned int m_nObject = 0;
    unsigned int m_nSID = 0;
    char m_szUUID[36] = {};
};

// "EventRestore.ackEvent" of one replayed event, sent with object 0; the
// reply's "result" is the outcome.
class CReqEventRestoreAck : public IREQ {
public:
    CReqEventRestoreAck() : IREQ("EventRestore.ackEvent") {}
    void SetRequestInfo(const tagReqPublicParam& header, const _tagNET_EVENTRESTORE_ACK& ack);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    _tagNET_EVENTRESTORE_ACK m_stuAck{};
};

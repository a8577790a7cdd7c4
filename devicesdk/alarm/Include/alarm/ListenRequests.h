// The requests of the listen task's two streams and of the event-restore
// subscription. They are the event-request family's; it registers them at
// initialisation, and until then the listen task makes no request (its steps
// fail as an unopened channel would) and a restore subscription answers
// CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include <cstdint>

class CRequest;
class IPDU;
struct tagReqPublicParam;

// Restore: the reader of the event-restore subscription's texts.
enum class ListenStream { Event, Position, Restore };

// The request type of a stream's instance request, or of its attach request
// and the texts that arrive on the attach channel.
inline int ListenRequestType(ListenStream stream, bool attach)
{
    return stream == ListenStream::Position ? (attach ? 0x30005 : 0x30004) : (attach ? 0x30003 : 0x30002);
}

struct ListenRequests {
    // A new request object of the stream (the caller sets its type and
    // public values, and deletes it), or null.
    CRequest* (*Create)(ListenStream stream);
    // Reads a text that carries a binary part `binLen` bytes long, `len`
    // bytes after `text`; 1 when understood.
    int (*Deserialize)(CRequest* request, const char* text, int len, int binLen);
    // The event-restore attach of a client UUID, and the subscription number
    // a restore reader took from the attach reply.
    IPDU* (*NewRestoreAttach)(const tagReqPublicParam& header, const char* uuid);
    uint32_t (*RestoreSID)(CRequest* reader);
    IPDU* (*NewRestoreDetach)(unsigned int session, unsigned int id, unsigned int object, unsigned int subscription,
                              const char* uuid);
};
extern ListenRequests g_ListenRequests;

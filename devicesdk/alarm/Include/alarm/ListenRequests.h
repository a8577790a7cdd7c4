// The requests of the listen task's two streams. They are the event-request
// family's; it registers them at initialisation, and until then the listen
// task makes no request (its steps fail as an unopened channel would).
#pragma once

class CRequest;

enum class ListenStream { Event, Position };

struct ListenRequests {
    // A new request object of the stream (the caller sets its type and
    // public values, and deletes it), or null.
    CRequest* (*Create)(ListenStream stream);
    // Reads a text that carries a binary part `binLen` bytes long, `len`
    // bytes after `text`; 1 when understood.
    int (*Deserialize)(CRequest* request, const char* text, int len, int binLen);
};
extern ListenRequests g_ListenRequests;

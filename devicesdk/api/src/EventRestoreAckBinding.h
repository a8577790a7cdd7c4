// The manager's acknowledgement of replayed events, bound to the event family.
#pragma once

class IREQ;
struct _tagNET_EVENTRESTORE_ACK;

namespace apimodules {

// A new "EventRestore.ackEvent" request of the record, or null.
IREQ* NewEventRestoreAck(const _tagNET_EVENTRESTORE_ACK& ack);

} // namespace apimodules

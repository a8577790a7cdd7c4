#include "EventRestoreAckBinding.h"

#include <new>

#include "events/ReqEventRestore.h"

IREQ* apimodules::NewEventRestoreAck(const _tagNET_EVENTRESTORE_ACK& ack)
{
    auto* request = new (std::nothrow) CReqEventRestoreAck;
    if (request) request->SetRequestInfo({0, 0, 0}, ack);
    return request;
}

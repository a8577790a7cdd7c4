#include "ListenBinding.h"

#include <cstring>
#include <new>

#include "alarm/ListenRequests.h"
#include "events/ReqEventRestore.h"
#include "events/ReqListenEvent.h"
#include "events/ReqListenPosition.h"

namespace {

CRequest* newReader(ListenStream stream)
{
    switch (stream) {
    case ListenStream::Event: return new (std::nothrow) CReqListenEvent;
    case ListenStream::Position: return new (std::nothrow) CReqListenPosition;
    case ListenStream::Restore: return new (std::nothrow) CReqEventRestoreAttach;
    }
    return nullptr;
}

int read(CRequest* request, const char* text, int len, int binLen)
{
    // Position pushes carry no binary part.
    if (auto* position = dynamic_cast<CReqListenPosition*>(request)) return position->Deserialize(text, len);
    return static_cast<CReqListenStream*>(request)->Deserialize(text, len, binLen);
}

IPDU* newRestoreAttach(const tagReqPublicParam& header, const char* uuid)
{
    auto* request = new (std::nothrow) CReqEventRestoreAttach;
    if (!request) return nullptr;
    tagNET_IN_ATTACH_EVENT_RESTORE in{sizeof in, {}};
    strncpy(in.szUUID, uuid ? uuid : "", sizeof in.szUUID - 1);
    request->SetRequestInfo(header, in);
    return request;
}

uint32_t restoreSID(CRequest* reader) { return static_cast<CReqEventRestoreAttach*>(reader)->GetSID(); }

IPDU* newRestoreDetach(unsigned int session, unsigned int id, unsigned int object, unsigned int subscription,
                       const char* uuid)
{
    auto* request = new (std::nothrow) CReqEventRestoreDetach;
    if (!request) return nullptr;
    request->SetRequestInfo(session, id, object, subscription);
    request->setUUID(uuid);
    return request;
}

} // namespace

void apimodules::BindListenRequests()
{
    g_ListenRequests = {&newReader, &read, &newRestoreAttach, &restoreSID, &newRestoreDetach};
}

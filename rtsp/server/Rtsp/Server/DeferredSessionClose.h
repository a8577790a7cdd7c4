#pragma once
// Closes sessions on a reactor thread. A media event that ends a session
// arrives on the source's or a transport's thread, which may hold its
// frame-delivery lock; closing there would take the transports' locks in the
// reverse of the order the request threads take them.

#include "DudEzevorovu/NetHandler.h"

namespace Velkor {
namespace StreamApp {

class CRtspRuvSession;

class CDeferredSessionClose : public DudEzevorovu::CNetHandler {
public:
    // The session must already have left its running state, so nothing else
    // closes (and frees) it before the reactor does.
    static void post(CRtspRuvSession* session, bool bException);

    int32_t handle_message(int64_t from_id, uint32_t msg, int64_t param) override;
};

} // namespace StreamApp
} // namespace Velkor

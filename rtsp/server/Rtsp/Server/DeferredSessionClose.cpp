#include "DeferredSessionClose.h"

#include "RtspRuvSession.h"

#include <cstdint>

namespace Velkor {
namespace StreamApp {

void CDeferredSessionClose::post(CRtspRuvSession* session, bool bException)
{
    // Made once the reactor runs (sessions exist only then) and never freed:
    // sessions may still end while the process exits.
    static CDeferredSessionClose* const closer = new CDeferredSessionClose();
    closer->Notify(closer->GetID(), bException ? 1u : 0u, int64_t(reinterpret_cast<intptr_t>(session)));
}

int32_t CDeferredSessionClose::handle_message(int64_t, uint32_t msg, int64_t param)
{
    reinterpret_cast<CRtspRuvSession*>(intptr_t(param))->finishExit(msg != 0);
    return 0;
}

} // namespace StreamApp
} // namespace Velkor

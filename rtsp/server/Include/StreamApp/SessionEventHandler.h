#pragma once
// Turns server session events into calls of the host's frame-event
// procedure and into the device's events.

#include "StreamApp/SessionConfig.h"

namespace Velkor {
namespace StreamRuv {
struct EventRtspSessionState;
}
namespace StreamApp {

class CSessionEventHandler {
public:
    // Events 1..3: session set up, torn down, state change; 4: a frame was sent.
    void handleEvent(int event, void* data, int size);
    // Bit 1 enables frame events, bit 0 is kept as given; an empty procedure
    // keeps the previous one.
    void setHandleEnable(int flags, const SendFrameEventProc& proc);
    // Sets or clears bits 0 and 1 of flags, leaving the caller's other bits.
    void getHandleEnable(int& flags, SendFrameEventProc& proc) const;

private:
    // Session set-up, tear-down and state changes as device events.
    void notifyDevice(int event, const StreamRuv::EventRtspSessionState& state);

    bool frameEventEnable = false;
    bool frameEventFlag0 = false;
    SendFrameEventProc frameEventProc;
};

} // namespace StreamApp
} // namespace Velkor

#pragma once
// How a media session and its helpers tell their owner what happened: the
// observer the owner implements and the parameter of its events.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct TransformatParameter;

// Built on the stack for one call: the observer copies what it keeps.
struct EventParameter {
    int mediaIndex = 0;
    int length = 0;
    const void* data = nullptr;  // an RTCP packet or a NUL-terminated text
    uint64_t last = 0;
};

class IMediaEventObserver {
public:
    virtual ~IMediaEventObserver() {}
    virtual int onSdpEvent(int event, const TransformatParameter* param) = 0;
    virtual int onOtherEvent(int event, const EventParameter* param) = 0;
};

} // namespace StreamRuv
} // namespace Velkor

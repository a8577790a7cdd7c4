#pragma once
// Where a session's back-channel frames go (ONVIF audio back channel), and
// the default sink: the device's loudspeaker.

#include "Infra/Function.h"

namespace Velkor {
namespace StreamRuv {
class CMediaFrame;
struct TransformatParameter;
} // namespace StreamRuv
namespace StreamApp {

class IStreamSink {
public:
    typedef Infra::TFunction2<int, int, const StreamRuv::TransformatParameter*> SdpProc;

    virtual ~IStreamSink() {}
    // 0 when the sink can take frames.
    virtual int init(SdpProc proc) = 0;
    virtual int put(int mediaIndex, StreamRuv::CMediaFrame& frame) = 0;
    virtual int getPacketType() = 0;
    virtual int enableOneMedia(int mediaIndex) = 0;
    virtual int disableOneMedia(int mediaIndex) = 0;
    virtual void destroy() = 0;
    virtual void reserved() {}
};

class CStreamSinkFactory {
public:
    // The default talk-sink procedure (configuration item 34).
    static IStreamSink* createOnvifTalkStreamSink(const char* content);
};

} // namespace StreamApp
} // namespace Velkor

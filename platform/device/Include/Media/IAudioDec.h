#pragma once
// The loudspeaker's decoder ("AudioDec"): open hands out the decoder
// channel, or null when the loudspeaker cannot be had; the interrupt
// callback says that the device took it away; close gives it back.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Media {

class IAudioDecChannel {
public:
    virtual bool start() = 0;
    virtual void stop() = 0;
    // factor 1 keeps the volume.
    virtual bool decode(const unsigned char* data, int length, int factor) = 0;

protected:
    virtual ~IAudioDecChannel() {}
};

class IAudioDec : public Component::IUnknown {
public:
    typedef Infra::TFunction1<void, const Json::Value&> InterruptProc;

    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "AudioDec"; }
        virtual IAudioDec* create() = 0;
    };

    // The channel stays the decoder's; it is valid until close.
    virtual IAudioDecChannel* open(int channel, int stream, const InterruptProc& interrupt) = 0;
    virtual void close(int channel, int stream) = 0;
};

} // namespace Media
} // namespace Velkor

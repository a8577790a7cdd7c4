#pragma once
// The device's encoders. A video encoder is the shared instance of one
// (channel, 0, stream) - stream 0 the main stream, 1..3 the extra streams -
// made by the factory "DevVideoEnc"; an audio encoder that of one (audio
// channel, stream), stream 5 the talk stream, made by "DevAudioEnc". Started
// encoders pass every encoded frame, or piece of one, to each started
// callback on the encoder's own thread: a QXAV packet whose extra data is
// the frame information (Stream::MediaFrameInfo), with the channel.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"
#include "Memory/Packet.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Media {

typedef Infra::TFunction2<void, int, Memory::CPacket&> EncodedFrameProc;

class IDevVideoEnc : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "DevVideoEnc"; }
        virtual IDevVideoEnc* create(int channel, int reserved, int stream) = 0;
    };

    // The temporary format: a JSON object with "BitRate" and "FPS".
    virtual bool getTemporaryFormat(Json::Value& format) = 0;
    virtual bool setTemporaryFormat(const Json::Value& format) = 0;
    virtual bool restorePresetFormat() = 0;
    // Asks for a key frame next.
    virtual bool setIFrame() = 0;
    virtual bool start(const EncodedFrameProc& proc) = 0;
    // After it returns, the callback is no longer called.
    virtual bool stop(const EncodedFrameProc& proc) = 0;
};

class IDevAudioEnc : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "DevAudioEnc"; }
        virtual IDevAudioEnc* create(int audioChannel, int stream) = 0;
    };

    // Whole QXAV audio frames, with the audio channel.
    virtual bool start(const EncodedFrameProc& proc) = 0;
    virtual bool stop(const EncodedFrameProc& proc) = 0;
};

} // namespace Media
} // namespace Velkor

#pragma once
// The device's encode configuration service ("Encode"): per channel an
// array with one encode object per stream type ("VideoEnable",
// "AudioEnable", "Video" and "Audio" objects), and a callback for every
// change of a channel's encoding.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Media {

class IEncode : public Component::IUnknown {
public:
    typedef Infra::TFunction2<void, int, const Json::Value&> RealEncodeProc;

    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "Encode"; }
        virtual IEncode* create() = 0;
    };

    // The capabilities of one stream's encode entry.
    virtual bool getConfigCaps(int channel, int stream, const Json::Value& table, Json::Value& caps) = 0;
    // The channel's current encode array.
    virtual bool getConfig(int channel, Json::Value& table) = 0;
    // Afterwards proc(channel, new array) follows every change.
    virtual bool attachRealEncodeProc(const RealEncodeProc& proc) = 0;
    // After it returns, the callback is no longer called.
    virtual bool detachRealEncodeProc(const RealEncodeProc& proc) = 0;
};

} // namespace Media
} // namespace Velkor

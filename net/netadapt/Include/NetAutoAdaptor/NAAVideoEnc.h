#pragma once
// The video encoder as the encoder adjustment drives it: read and write its
// temporary bit rate and frame rate, restore its preset, tell its range. A
// system supplies it as the component "NetAutoAdaptor::NAAVideoEnc".

#include <cstdint>

#include "Component/IUnknown.h"
#include "Component/ComponentHelper.h"

namespace Velkor {
namespace NetAutoAdaptor {

// One encoder format point.
struct EncodeArgs {
    uint32_t BitRate;
    uint32_t FPS;
};

class INAAVideoEnc : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "NetAutoAdaptor::NAAVideoEnc"; }
        virtual INAAVideoEnc* create(int channel, int stream) = 0;
    };

    virtual bool getTemporaryFormat(EncodeArgs& args) = 0;
    virtual bool setTemporaryFormat(EncodeArgs& args) = 0;
    virtual bool restorePresetFormat() = 0;
    virtual bool getFormatRange(EncodeArgs& min, EncodeArgs& max) = 0;
};

} // namespace NetAutoAdaptor
} // namespace Velkor

extern "C" void enableCapsNAAEncodeAdjust();

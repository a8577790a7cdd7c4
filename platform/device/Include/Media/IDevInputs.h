#pragma once
// The device's video and audio inputs as the server asks about them: only
// their factories are used, to count the channels ("DevVideoIn",
// "DevAudioIn"); no instance is made. A missing factory counts 0.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"

namespace Velkor {
namespace Media {

class IDevVideoIn : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "DevVideoIn"; }
        // The number of video input channels; false when it cannot tell.
        virtual bool getChannelCount(int& count) = 0;
    };
};

class IDevAudioIn : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "DevAudioIn"; }
        virtual bool getChannelCount(int& count) = 0;
    };
};

} // namespace Media
} // namespace Velkor

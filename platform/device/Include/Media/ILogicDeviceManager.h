#pragma once
// The device's logical channels ("Media::ILogicDeviceManager"): two counts
// whose sum is the number of logical channels, and per channel index a
// description whose "Type" is "Local" for the device's own inputs.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Media {

class ILogicDeviceManager : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "Media::ILogicDeviceManager"; }
        virtual ILogicDeviceManager* create() = 0;
    };

    virtual bool getVideoInputChannels(int& first, int& second) = 0;
    virtual bool getCameraInfo(int index, Json::Value& info) = 0;
};

} // namespace Media
} // namespace Velkor

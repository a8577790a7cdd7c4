#pragma once
// The device's product information ("MagicBox").

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"

#include <string>

namespace Json {
class Value;
}

namespace Velkor {
namespace Manager {

class IMagicBox : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "MagicBox"; }
        virtual IMagicBox* instance() = 0;
    };

    // "NVR", "ITS", "EVS", ...
    virtual bool getDeviceClass(std::string& deviceClass) = 0;
    // The device's identity text (the Digest realm names it).
    virtual bool getSerialNo(std::string& serial) = 0;
    // One member of the product definition, or all of it for a null name;
    // false when the device does not say.
    virtual bool getProductDefinition(const char* name, Json::Value& value) = 0;
};

} // namespace Manager
} // namespace Velkor

#pragma once
// What the RTSP side needs of the host's configuration manager, registered by
// the host platform under the name "ConfigManager": one named configuration
// read into a JSON object.

#include "Component/IUnknown.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Manager {

class IConfigManager : public Component::IUnknown {
public:
    // false when the configuration is unknown or could not be read.
    virtual bool getConfig(const char* name, Json::Value& out) = 0;
};

} // namespace Manager
} // namespace Velkor

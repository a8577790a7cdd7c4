#pragma once
// The device's event manager ("EventManager").

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Manager {

class IEventManager : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "EventManager"; }
        virtual IEventManager* instance() = 0;
    };

    virtual bool notify(const char* code, int index, int action, int reserved, const Json::Value& data) = 0;
};

} // namespace Manager
} // namespace Velkor

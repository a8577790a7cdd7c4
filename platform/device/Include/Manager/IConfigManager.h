#pragma once
// The device's configuration manager ("ConfigManager"), one definition for
// the RTSP client and server: named JSON tables with stored and default
// contents. Verify callbacks may refuse a proposed table (result -1) before
// it is stored; update callbacks hear every accepted table.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace Manager {

class IConfigManager : public Component::IUnknown {
public:
    // (table, result): verify callbacks set the result to 0 or -1; update
    // callbacks are given one they need not set.
    typedef Infra::TFunction2<void, const Json::Value&, int&> Proc;

    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "ConfigManager"; }
        virtual IConfigManager* instance() = 0;
    };

    virtual bool getConfig(const char* name, Json::Value& table) = 0;
    virtual bool getDefault(const char* name, Json::Value& table) = 0;
    virtual bool setDefault(const char* name, const Json::Value& table) = 0;
    virtual bool attach(const char* name, const Proc& proc) = 0;
    virtual bool detach(const char* name, const Proc& proc) = 0;
    virtual bool attachVerify(const char* name, const Proc& proc) = 0;
    virtual bool detachVerify(const char* name, const Proc& proc) = 0;
    virtual bool getAlternateConfig(const char* name, Json::Value& table) = 0;
};

} // namespace Manager
} // namespace Velkor

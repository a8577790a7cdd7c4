#pragma once
// The device's debug shell ("Console"). A command's handler gets its
// arguments (without the command name) and reads them option by option
// through the option reader of the command being run.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"

namespace Velkor {
namespace Manager {

class IConsole : public Component::IUnknown {
public:
    typedef Infra::TFunction2<int, int, char**> Proc;

    class IOptions {
    public:
        virtual ~IOptions() {}
        // The letter of the next option, or -1 when none is left.
        virtual int getOption() = 0;
        // The i-th argument of the current option, or null.
        virtual const char* getArgument(int index) = 0;
    };

    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "Console"; }
        virtual IConsole* instance() = 0;
    };

    virtual bool attach(const char* name, const char* help, const Proc& proc) = 0;
    virtual bool detach(const char* name) = 0;
    virtual IOptions* getOptions() = 0;
};

} // namespace Manager
} // namespace Velkor

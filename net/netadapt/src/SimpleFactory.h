#pragma once
// Named factories for the engine's optional parts ("CEncodeAdjust",
// "CUniform", "CConstrain"), each registered the first time it is needed.

#include <typeinfo>

namespace Velkor {
namespace NetAutoAdaptor {

class ISimpleFactory {
public:
    virtual ~ISimpleFactory() {}
    // True when added; a taken name keeps its first factory.
    bool registerFactory(const char* name);
    bool unregisterFactory(const char* name);
    static ISimpleFactory* getFactoryInstance(const char* name);
};

// The named factory's product when that factory is T's own; null otherwise.
template <class T, class... Args>
T* createObject(const char* name, Args&&... args)
{
    typedef typename T::CFactory Factory;
    Factory* factory = dynamic_cast<Factory*>(ISimpleFactory::getFactoryInstance(name));
    return factory != nullptr ? factory->create(static_cast<Args&&>(args)...) : nullptr;
}

} // namespace NetAutoAdaptor
} // namespace Velkor

extern "C" {
void enableCapsNAAUniform();
void enableCapsNAAConstrain();
}

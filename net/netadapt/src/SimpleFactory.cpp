#include "SimpleFactory.h"

#include <map>
#include <mutex>
#include <string>

namespace Velkor {
namespace NetAutoAdaptor {

namespace {

struct CFactoryMap {
    std::mutex mutex;
    std::map<std::string, ISimpleFactory*> factories;

    // Never destroyed: shapers and encoder adjusters are made through it
    // from any thread, also while the process ends.
    static CFactoryMap& instance()
    {
        static CFactoryMap& map = *new CFactoryMap;
        return map;
    }
};

} // namespace

bool ISimpleFactory::registerFactory(const char* name)
{
    CFactoryMap& map = CFactoryMap::instance();
    std::lock_guard<std::mutex> lock(map.mutex);
    return map.factories.emplace(name, this).second;
}

bool ISimpleFactory::unregisterFactory(const char* name)
{
    CFactoryMap& map = CFactoryMap::instance();
    std::lock_guard<std::mutex> lock(map.mutex);
    auto found = map.factories.find(name);
    if (found == map.factories.end() || found->second != this)
        return false;
    map.factories.erase(found);
    return true;
}

ISimpleFactory* ISimpleFactory::getFactoryInstance(const char* name)
{
    CFactoryMap& map = CFactoryMap::instance();
    std::lock_guard<std::mutex> lock(map.mutex);
    auto found = map.factories.find(name);
    return found == map.factories.end() ? nullptr : found->second;
}

} // namespace NetAutoAdaptor
} // namespace Velkor

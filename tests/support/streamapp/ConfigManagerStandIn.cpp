/*
 * Keeps JSON tables by name in separate stored, default and alternate maps, with two callback
 * lists per name, under one mutex. A proposed table goes through the verify callbacks, is then
 * stored, and last reaches the update callbacks; the other writers change a map directly.
 * Callbacks run from copies of the lists with the mutex released, so they can call back into the
 * manager.
 */
#include "ConfigManagerStandIn.h"

#include <algorithm>

namespace StandIn {

ConfigManager& ConfigManager::instance()
{
    static ConfigManager one;
    return one;
}

Velkor::Infra::CVersion ConfigManager::getVersion()
{
    return Velkor::Infra::CVersion("ConfigManager", 1, 0, 0, "", __DATE__);
}

// A callback refuses by setting its result below zero, and the first refusal ends the call with
// nothing stored. The result starts at 0, so a callback that leaves it alone accepts.
bool ConfigManager::setConfig(const std::string& name, const Json::Value& table)
{
    std::vector<Proc> verifies;
    {
        Velkor::Infra::CGuard guard(m_mutex);
        verifies = m_verifies[name];
    }
    for (const Proc& verify : verifies) {
        int result = 0;
        verify(table, result);
        if (result < 0) {
            return false;
        }
    }
    std::vector<Proc> updates;
    {
        Velkor::Infra::CGuard guard(m_mutex);
        // Storing and copying the update list share one lock: a callback attached afterwards
        // misses this change, but getConfig() already gives it the new table.
        m_stored[name] = table;
        updates = m_updates[name];
    }
    for (const Proc& update : updates) {
        // Proc needs a result argument; its value is ignored here because the table is already
        // stored.
        int unused = 0;
        update(table, unused);
    }
    return true;
}

void ConfigManager::putConfig(const std::string& name, const Json::Value& table)
{
    Velkor::Infra::CGuard guard(m_mutex);
    m_stored[name] = table;
}

void ConfigManager::putAlternate(const std::string& name, const Json::Value& table)
{
    Velkor::Infra::CGuard guard(m_mutex);
    m_alternate[name] = table;
}

void ConfigManager::clear()
{
    Velkor::Infra::CGuard guard(m_mutex);
    m_stored.clear();
    m_defaults.clear();
    m_alternate.clear();
    m_updates.clear();
    m_verifies.clear();
}

// An unknown name gets empty lists from operator[] and counts as 0.
size_t ConfigManager::callbackCount(const std::string& name)
{
    Velkor::Infra::CGuard guard(m_mutex);
    return m_updates[name].size() + m_verifies[name].size();
}

// Takes no lock itself, so callers hold m_mutex. A null or unknown name gives false and leaves the
// table argument as it was.
bool ConfigManager::readTable(const std::map<std::string, Json::Value>& tables, const char* name, Json::Value& table)
{
    auto found = name != nullptr ? tables.find(name) : tables.end();
    if (found == tables.end()) {
        return false;
    }
    table = found->second;
    return true;
}

bool ConfigManager::getConfig(const char* name, Json::Value& table)
{
    Velkor::Infra::CGuard guard(m_mutex);
    return readTable(m_stored, name, table);
}

bool ConfigManager::getDefault(const char* name, Json::Value& table)
{
    Velkor::Infra::CGuard guard(m_mutex);
    return readTable(m_defaults, name, table);
}

bool ConfigManager::setDefault(const char* name, const Json::Value& table)
{
    if (name == nullptr) {
        return false;
    }
    Velkor::Infra::CGuard guard(m_mutex);
    m_defaults[name] = table;
    return true;
}

bool ConfigManager::getAlternateConfig(const char* name, Json::Value& table)
{
    Velkor::Infra::CGuard guard(m_mutex);
    return readTable(m_alternate, name, table);
}

// Refuses an empty proc, which could not be called later, and an equal one already listed:
// attaching the same proc twice gives true, then false, and it runs once per change.
bool ConfigManager::addProc(std::vector<Proc>& procs, const Proc& proc)
{
    if (proc.empty() || std::find(procs.begin(), procs.end(), proc) != procs.end()) {
        return false;
    }
    procs.push_back(proc);
    return true;
}

bool ConfigManager::removeProc(std::vector<Proc>& procs, const Proc& proc)
{
    auto found = std::find(procs.begin(), procs.end(), proc);
    if (found == procs.end()) {
        return false;
    }
    procs.erase(found);
    return true;
}

bool ConfigManager::attach(const char* name, const Proc& proc)
{
    Velkor::Infra::CGuard guard(m_mutex);
    // The null test has to come first, since the map lookup builds a std::string from name.
    return name != nullptr && addProc(m_updates[name], proc);
}

bool ConfigManager::detach(const char* name, const Proc& proc)
{
    Velkor::Infra::CGuard guard(m_mutex);
    return name != nullptr && removeProc(m_updates[name], proc);
}

bool ConfigManager::attachVerify(const char* name, const Proc& proc)
{
    Velkor::Infra::CGuard guard(m_mutex);
    return name != nullptr && addProc(m_verifies[name], proc);
}

bool ConfigManager::detachVerify(const char* name, const Proc& proc)
{
    Velkor::Infra::CGuard guard(m_mutex);
    return name != nullptr && removeProc(m_verifies[name], proc);
}

} // namespace StandIn

#pragma once
// A device configuration manager for tests: named JSON tables with stored
// and default contents, verify callbacks that may refuse a proposed table,
// and update callbacks for every accepted one.

#include "Manager/IConfigManager.h"

#include "Infra/Mutex.h"

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

namespace StandIn {

class ConfigManager : public Velkor::Manager::IConfigManager {
public:
    static ConfigManager& instance();

    // As the device's own pages change a table: the verify callbacks first
    // (any -1 refuses it, false), then stored and the update callbacks called.
    bool setConfig(const std::string& name, const Json::Value& table);
    // Stores without any callback, as the device's state before a test.
    void putConfig(const std::string& name, const Json::Value& table);
    void putAlternate(const std::string& name, const Json::Value& table);
    // Forgets every table and callback.
    void clear();
    size_t callbackCount(const std::string& name);

    bool getConfig(const char* name, Json::Value& table) override;
    bool getDefault(const char* name, Json::Value& table) override;
    bool setDefault(const char* name, const Json::Value& table) override;
    bool attach(const char* name, const Proc& proc) override;
    bool detach(const char* name, const Proc& proc) override;
    bool attachVerify(const char* name, const Proc& proc) override;
    bool detachVerify(const char* name, const Proc& proc) override;
    bool getAlternateConfig(const char* name, Json::Value& table) override;

    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override;

private:
    ConfigManager() = default;
    static bool addProc(std::vector<Proc>& procs, const Proc& proc);
    static bool removeProc(std::vector<Proc>& procs, const Proc& proc);
    static bool readTable(const std::map<std::string, Json::Value>& tables, const char* name, Json::Value& table);

    Velkor::Infra::CMutex m_mutex;
    std::map<std::string, Json::Value> m_stored;
    std::map<std::string, Json::Value> m_defaults;
    std::map<std::string, Json::Value> m_alternate;
    std::map<std::string, std::vector<Proc>> m_updates;
    std::map<std::string, std::vector<Proc>> m_verifies;
};

} // namespace StandIn

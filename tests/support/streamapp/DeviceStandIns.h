#pragma once
// The device's management components for server tests, registered in the
// component framework under class id "Local" by install() and made "not
// available" again by uninstall(): the configuration manager and the user
// accounts (their own headers), the product information, a recording event
// manager, a console that runs command lines and a web server that offers
// connections to the RTSP server.

#include "ConfigManagerStandIn.h"
#include "UserManagerStandIn.h"

#include "Manager/IConsole.h"
#include "Manager/IEventManager.h"
#include "Manager/IMagicBox.h"
#include "WebApp/IWebApp.h"

#include <string>
#include <vector>

namespace StandIn {

void install();
void uninstall();
// Stores the tables the server cannot start without ("RTSP" on, with the
// port, 0 leaving it to the start; "NTP"; "Encode").
void putServerTables(int port = 0);

class MagicBox : public Velkor::Manager::IMagicBox {
public:
    static MagicBox& instance();
    // The product definition; its members answer by name.
    void setDefinition(const Json::Value& definition);
    void setDeviceClass(const std::string& deviceClass);

    bool getDeviceClass(std::string& deviceClass) override;
    bool getSerialNo(std::string& serial) override;
    bool getProductDefinition(const char* name, Json::Value& value) override;
    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override;

private:
    MagicBox();
    Velkor::Infra::CMutex m_mutex;
    Json::Value m_definition;
    std::string m_deviceClass;
};

class EventManager : public Velkor::Manager::IEventManager {
public:
    struct Event {
        std::string code;
        int index;
        int action;
        Json::Value data;
    };
    static EventManager& instance();
    std::vector<Event> events();
    void clear();

    bool notify(const char* code, int index, int action, int reserved, const Json::Value& data) override;
    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override;

private:
    EventManager() = default;
    Velkor::Infra::CMutex m_mutex;
    std::vector<Event> m_events;
};

class Console : public Velkor::Manager::IConsole {
public:
    static Console& instance();
    // Runs a command line ("rtsp -p file"); -1 when the command is unknown.
    int run(const std::string& line);
    bool has(const std::string& name);

    bool attach(const char* name, const char* help, const Proc& proc) override;
    bool detach(const char* name) override;
    IOptions* getOptions() override;
    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override;

private:
    Console() = default;
    class Options;
    struct Command {
        std::string name;
        std::string help;
        Proc proc;
    };
    Velkor::Infra::CMutex m_mutex;
    std::vector<Command> m_commands;
    Options* m_running = nullptr;
};

class WebApp : public Velkor::WebApp::IWebApp {
public:
    static WebApp& instance();
    bool attached();
    // As the web server does with a fresh connection: the request test, and
    // for an RTSP request the hand-over. The test's result.
    int offer(int fd, const std::string& head);

    bool attachRtspProc(const HandOverProc& handOver, const RequestTestProc& test) override;
    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override;

private:
    WebApp() = default;
    Velkor::Infra::CMutex m_mutex;
    HandOverProc m_handOver;
    RequestTestProc m_test;
};

} // namespace StandIn

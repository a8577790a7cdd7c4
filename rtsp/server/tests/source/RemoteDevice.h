/*
 * Points one channel of this process's server at a child server process and runs that child.
 * RemoteDevice picks the port and starts the child; the same port goes to PutRemoteTables, which
 * stores a channel table and a device table. The two tables are joined by the name "cam-east", so
 * that name must be the same in both. ready() learns that the child is up by polling its log
 * through text().
 */
#pragma once
// A second server process of ours, over the fake media framework, as the
// "RemoteDevice" behind channel 2 of this process's server (which has one
// local input).

#include "MediaTools.h"
#include "SourceServer.h"
#include "SpawnedProcess.h"

#include "DeviceStandIns.h"

#include <json/json.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace RemoteSetup {

inline Json::Value RemoteChannels(bool enable)
{
    Json::Value table(Json::arrayValue);
    table[0]["Enable"] = enable;
    table[0]["Device"] = "cam-east";
    table[0]["Channel"] = 0;
    return table;
}

inline Json::Value RemoteDevices(int port, const char* protocol)
{
    Json::Value device;
    device["Address"] = "127.0.0.1";
    device["Port"] = port;
    device["ProtocolType"] = protocol;
    device["UserName"] = "admin";
    device["Password"] = "relay-secret";
    device["VideoInputs"][0]["ServiceType"] = "TCP";
    device["VideoInputs"][0]["MainStreamUrl"] = "rtsp://10.0.0.9/main";
    device["VideoInputs"][0]["ExtraStreamUrl"] = "rtsp://10.0.0.9/extra";
    Json::Value table;
    table["cam-east"] = device;
    return table;
}

// This process's device tables name the remote device at `port`.
inline void PutRemoteTables(int port, const char* protocol = "Velkor3")
{
    StandIn::install();
    StandIn::putServerTables();
    StandIn::ConfigManager::instance().putConfig("RemoteChannel", RemoteChannels(true));
    StandIn::ConfigManager::instance().putConfig("RemoteDevice", RemoteDevices(port, protocol));
}

// Members are initialised in declaration order: the port and the log path must stay declared
// before the process, whose constructor takes both.
class RemoteDevice {
public:
    RemoteDevice()
        : port(SourceServer::FreePort()),
          log(MediaTools::FixtureDir("fakemedia") + "/remote_device_" + std::to_string(getpid()) + ".log"),
          process({FAKE_DEVICE_SERVER, std::to_string(port)}, log)
    {
    }
    ~RemoteDevice()
    {
        // Stop the child before removing the log it was started with.
        process.stop(SIGTERM);
        std::remove(log.c_str());
    }
    bool ready()
    {
        // Waits at most 600 times 100 ms, about a minute, and gives up early once the child has
        // exited.
        for (int i = 0; i < 600 && process.running(); ++i) {
            if (text().find("ready") != std::string::npos)
                return true;
            usleep(100000);
        }
        return false;
    }
    std::string text()
    {
        // Reads the whole log afresh on each call, so a polling caller sees what was added since.
        const auto bytes = MediaTools::ReadFile(log);
        return std::string(bytes.begin(), bytes.end());
    }
    const unsigned short port;
    const std::string log;
    MediaTools::SpawnedProcess process;
};

} // namespace RemoteSetup

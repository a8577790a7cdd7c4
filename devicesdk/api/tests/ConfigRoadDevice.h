// The stand-in device of the client's configuration road: channel counts,
// "ChannelTitle", the push-receiver table, the binary channel-name and
// talk-format queries, one recorded file's stream object with its tags, a
// matrix switch and a record-set search, answered from the responder's thread.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "FakeConfigDevice.h"
#include "FakeLegacyConfig.h"
#include "Jsoncpp/DuzADEJson.h"

namespace roaddevice {

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;

const char kInputs[] = "LogicDeviceManager.getVideoInputChannels";
const char kOutputs[] = "LogicDeviceManager.getVideoOutputChannels";
const char kFileStreamOpen[] = "fileStream.factory.create";
const char kFileStreamTags[] = "fileStream.getTags";
const char kFileStreamClose[] = "fileStream.destroy";
const char kMatrixSwitch[] = "matrix.switch";
// A traffic-flow record set searched page by page on finder object 41.
const char kFinderCreate[] = "RecordFinder.factory.create";
const char kFinderStart[] = "RecordFinder.startFind";
const char kFinderCount[] = "RecordFinder.getQuerySize";
const char kFinderNext[] = "RecordFinder.doFind";
const char kFinderClose[] = "RecordFinder.destroy";
const char kTitles[] = "{\"id\":0,\"params\":{\"table\":[{\"Name\":\"Gate\"},{\"Name\":\"Yard\"}]},\"result\":true}";

inline DuzADE::Json::Value parse(const std::string& text)
{
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(text.data(), text.size(), root);
    return root;
}

// The talk formats (system information 10): one 16-bit 16 kHz format, code 14.
inline std::string talkFormats()
{
    std::string answer(32, '\0');
    answer[0] = 1;
    std::string record(72, '\0');
    record[0] = 14; // the format code
    record[2] = 16; // bits
    const uint32_t rate = 16000;
    memcpy(&record[4], &rate, 4);
    return cfgtest::systemInfoReply(10, answer + record);
}

inline std::vector<std::string> configAnswer(const ConfigRequest& r)
{
    if (r.command == 0xA4 && r.kind == 10) return {talkFormats()};
    if (r.command != 0xF6) return {};
    const DuzADE::Json::Value root = parse(r.text);
    const std::string method = root["method"].asString();
    const std::string name = root["params"]["name"].isString() ? root["params"]["name"].asString() : "";
    if (method == kInputs)
        return {jsonReplyPacket(r, "{\"result\":true,\"params\":{\"channelCountInfo\":{\"MaxTotal\":8,\"CurTotal\":6,"
                                   "\"MaxLocal\":4,\"CurLocal\":4,\"MaxRemote\":4,\"CurRemote\":2}}}")};
    if (method == kOutputs)
        return {jsonReplyPacket(r, "{\"result\":true,\"params\":{\"channelCountInfo\":{\"MaxLocal\":1,\"CurLocal\":1}}}")};
    if (method == "configManager.getConfig" && name == "ANY") return {jsonReplyPacket(r, "{\"result\":false}", 1)};
    if (method == "configManager.getConfig" && name == "ChannelTitle") return {jsonReplyPacket(r, kTitles)};
    if (method == "configManager.factory.instance") return {jsonReplyPacket(r, "{\"result\":21}")};
    if (method == "configManager.setConfig" || method == "configManager.deleteConfig")
        return {jsonReplyPacket(r, "{\"result\":true}")};
    if (method == kFileStreamOpen) return {jsonReplyPacket(r, "{\"result\":88}")};
    if (method == kFileStreamTags)
        return {jsonReplyPacket(r, "{\"result\":true,\"params\":{\"tags\":[{\"Time\":\"2026-12-17 08:00:01\","
                                   "\"Context\":\"door\"}]}}")};
    if (method == kFileStreamClose || method == kMatrixSwitch) return {jsonReplyPacket(r, "{\"result\":true}")};
    if (method == kFinderCreate) return {jsonReplyPacket(r, "{\"result\":41}")};
    if (method == kFinderStart || method == kFinderClose) return {jsonReplyPacket(r, "{\"result\":true}")};
    if (method == kFinderCount) return {jsonReplyPacket(r, "{\"result\":true,\"params\":{\"count\":2}}")};
    if (method == kFinderNext)
        return {jsonReplyPacket(r, "{\"result\":true,\"params\":{\"found\":2,\"records\":[{\"RecNo\":5,"
                                   "\"Lane\":1,\"Vehicles\":30},{\"RecNo\":6,\"Lane\":2,\"Vehicles\":12}]}}")};
    return {};
}

// The channel names of the binary protocol: both forms are asked, the
// device answers the second in fixed slots.
inline std::vector<std::string> binaryAnswer(const std::string& packet)
{
    const unsigned char command = static_cast<unsigned char>(packet[0]);
    if (command == 0xA8 && packet[8] == 1) {
        std::string slots;
        for (const char* name : {"Gate", "Yard"}) slots += std::string(name) + std::string(32 - strlen(name), '\0');
        return {cfgtest::namesReply(0, slots)};
    }
    return {};
}

// The JSON-RPC calls a responder saw, in order, without the method lists and
// the protocol probe: "method" or "method name".
inline std::vector<std::string> configCalls(const devsdktest::ConfigResponder& device)
{
    std::vector<std::string> calls;
    for (const ConfigRequest& r : device.seen()) {
        if (r.command != 0xF6) continue;
        const DuzADE::Json::Value root = parse(r.text);
        const std::string method = root["method"].asString();
        if (method.find(".listMethod") != std::string::npos || root["params"]["name"].asString() == "ANY") continue;
        calls.push_back(method + (root["params"]["name"].isString() ? " " + root["params"]["name"].asString() : ""));
    }
    return calls;
}

// The binary queries it saw: command * 256 + header byte 8.
inline std::vector<int> binaryQueries(const devsdktest::ConfigResponder& device)
{
    std::vector<int> queries;
    for (const std::string& packet : device.binaryRequests()) {
        const unsigned char command = static_cast<unsigned char>(packet[0]);
        if (command == 0xA8) queries.push_back(command * 256 + packet[8]);
    }
    for (const ConfigRequest& r : device.seen())
        if (r.command == 0xA4) queries.push_back(0xA400 + r.kind);
    return queries;
}

// What the road's device sees, as those two lists.
inline std::vector<std::string> roadCalls()
{
    return {kInputs, kOutputs, "configManager.getConfig ChannelTitle", "configManager.setConfig MobilePushNotification",
            "configManager.setConfig MobilePushNotification"};
}
inline std::vector<int> roadQueries() { return {0xA800, 0xA801, 0xA40A}; }

} // namespace roaddevice

// The stand-in device's side of a configuration replay: "getConfig" answers a
// table by its configuration name (any other name is refused), named methods
// answer their replies, and the instance and "setConfig" calls succeed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "FakeConfigDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"

namespace replaytest {

inline DuzADE::Json::Value parseText(const std::string& text)
{
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(text.data(), text.size(), root);
    return root;
}

struct Method {
    const char* name;
    std::string reply;
};

// `Tables` is a range of records with `name` and `table`.
template <class Tables>
std::vector<std::string> answer(const devsdktest::ConfigRequest& r, const Tables& tables,
                                const std::vector<Method>& methods = {})
{
    using devsdktest::jsonReplyPacket;
    if (r.command != 0xF6) return {};
    const DuzADE::Json::Value root = parseText(r.text);
    const std::string method = root["method"].asString();
    const std::string name = root["params"]["name"].isString() ? root["params"]["name"].asString() : "";
    if (method == "configManager.getConfig") {
        for (const auto& c : tables)
            if (name == c.name)
                return {jsonReplyPacket(r, R"({"id":1,"result":true,"params":{"table":)" + c.table + "}}")};
        return {jsonReplyPacket(r, R"({"result":false})", 1)};
    }
    for (const Method& m : methods)
        if (method == m.name) return {jsonReplyPacket(r, m.reply)};
    if (method == "configManager.factory.instance") return {jsonReplyPacket(r, R"({"result":21})")};
    if (method == "configManager.setConfig") return {jsonReplyPacket(r, R"({"result":true})")};
    return {};
}

// jq's sorted form of a text through `filter`.
inline std::string sorted(const std::string& text, const char* filter)
{
    const std::string file = devsdktest::writeTempFile(text);
    bool ok = false;
    const std::string out = devsdktest::runCommand(std::string("jq -S -c '") + filter + "' " + file, ok);
    std::remove(file.c_str());
    return ok ? out : "<jq failed>";
}

} // namespace replaytest

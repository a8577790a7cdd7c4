// A device logged in over the stand-in, its configuration service answering
// on a thread of its own, and the module under test.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeConfigDevice.h"
#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "RpcTestSupport.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

namespace ncfgtest {

inline DuzADE::Json::Value parse(const std::string& text)
{
    DuzADE::Json::Value root;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), root)) << text;
    return root;
}

inline std::string methodOf(const std::string& text)
{
    const DuzADE::Json::Value root = parse(text);
    return root.isObject() && root["method"].isString() ? root["method"].asString() : std::string();
}

// jq's own verdict on a request text: it parses and its value is true-ish.
inline bool jqAccepts(const std::string& text)
{
    const std::string file = devsdktest::writeTempFile(text);
    bool ok = false;
    devsdktest::runCommand("jq -e . " + file + " >/dev/null && echo ok", ok);
    std::remove(file.c_str());
    return ok;
}

// jq's verdict on whether two JSON texts hold the same value.
inline bool jqEqual(const std::string& a, const std::string& b)
{
    const std::string fa = devsdktest::writeTempFile(a), fb = devsdktest::writeTempFile(b);
    bool ok = false;
    devsdktest::runCommand("jq -e -n --slurpfile a " + fa + " --slurpfile b " + fb + " '$a == $b' >/dev/null && echo ok",
                           ok);
    std::remove(fa.c_str());
    std::remove(fb.c_str());
    return ok;
}

// A configuration-channel request equals `expected` once its "id" (sequence
// x 256 + 20) and "session" (the stand-in's 9) are checked and dropped; jq
// both parses the text and compares.
inline bool requestIs(const std::string& text, const std::string& expected)
{
    DuzADE::Json::Value root = parse(text);
    if (!root.isObject() || !root["id"].isUInt() || root["id"].asUInt() % 256 != 20 || root["session"].asUInt() != 9)
        return false;
    return devsdktest::jqRequestIs(text, expected);
}

struct Device {
    // `setup` runs after the login and before the responder starts.
    explicit Device(devsdktest::ConfigResponder::Handler handler, const std::vector<std::string>& systemMethods = {})
    {
        responder.reset(new devsdktest::ConfigResponder(sdk.fake, devsdktest::standardDevice(systemMethods, handler)));
    }
    ~Device()
    {
        responder.reset();
    }
    // Sets bits of the device's ability record.
    void setAbility(int word, uint32_t bits)
    {
        auto* device = reinterpret_cast<afk_device_s*>(sdk.device);
        unsigned char record[2048] = {};
        device->get_info(device, 59, record);
        uint32_t value = 0;
        memcpy(&value, record + 4 * word, 4);
        value |= bits;
        memcpy(record + 4 * word, &value, 4);
        device->set_info(device, 59, record);
    }
    // Every JSON-RPC and older-protocol request the SDK sent passes jq -e.
    void expectRequestsAcceptedByJq()
    {
        for (const devsdktest::ConfigRequest& r : responder->seen())
            if (r.command != 0xA4) {
                EXPECT_TRUE(jqAccepts(r.text)) << r.text;
            }
    }

    rpctest::LoggedInSdk sdk;
    CDevNewConfig module{&g_Manager};
    std::unique_ptr<devsdktest::ConfigResponder> responder;
};

// Answers `method` with `reply` (restart byte `restart`), factories with
// `factoryReply`, and stays silent otherwise.
inline devsdktest::ConfigResponder::Handler answerMethod(const std::string& method, const std::string& reply,
                                                         const std::string& factoryReply = "{\"result\":66}",
                                                         unsigned char restart = 0)
{
    return [=](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF6) return {};
        const std::string m = methodOf(r.text);
        if (m.find(".factory.") != std::string::npos) return {devsdktest::jsonReplyPacket(r, factoryReply)};
        if (m == method) return {devsdktest::jsonReplyPacket(r, reply, 0, restart)};
        return {};
    };
}

// The last text the device got for `method`; "" when none came.
inline std::string lastRequest(const Device& d, const std::string& method)
{
    const auto texts = d.responder->requestsFor(method);
    return texts.empty() ? std::string() : texts.back();
}

} // namespace ncfgtest

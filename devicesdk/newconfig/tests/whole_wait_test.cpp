// The wait a caller gives a configuration request is the whole wait: the
// method lists, the protocol probe and the request itself all share it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "NewConfigTestSupport.h"

namespace {

using devsdktest::ConfigRequest;

const std::string kWholeTitles =
    "{ \"id\" : 0, \"params\" : { \"table\" : [ { \"Name\" : \"Gate\" } ] }, \"result\" : true }";

// Silent until woken; then a JSON-RPC device that has the channel titles.
devsdktest::ConfigResponder::Handler wakingDevice(const std::shared_ptr<std::atomic<bool>>& awake)
{
    auto next = [](const ConfigRequest& r) -> std::vector<std::string> {
        const DuzADE::Json::Value root = ncfgtest::parse(r.text);
        if (root["method"].asString() != "configManager.getConfig") return {};
        if (root["params"]["name"].asString() == "ANY")
            return {devsdktest::jsonReplyPacket(r, "{\"result\":false}", 1)};
        return {devsdktest::jsonReplyPacket(r, kWholeTitles)};
    };
    auto answering = devsdktest::standardDevice({}, next);
    return [awake, answering](const ConfigRequest& r) {
        return *awake && r.command == 0xF6 ? answering(r) : std::vector<std::string>{};
    };
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TEST(DevNewConfigWholeWait, ASilentDeviceIsGivenUpAfterTheCallersWait)
{
    rpctest::LoggedInSdk sdk;
    CDevNewConfig module{&g_Manager};
    auto awake = std::make_shared<std::atomic<bool>>(false);
    devsdktest::ConfigResponder device(sdk.fake, wakingDevice(awake));
    std::vector<char> reply(4096);
    char table[] = "{\"Name\":\"Gate\"}";
    struct Case {
        const char* what;
        std::function<int()> call;
    } cases[] = {
        {"get ChannelTitle",
         [&] {
             return module.GetDevConfig(sdk.device, const_cast<char*>("ChannelTitle"), -1, reply.data(), 4096, nullptr,
                                        3000);
         }},
        {"set ChannelTitle",
         [&] {
             return module.SetDevConfig(sdk.device, const_cast<char*>("ChannelTitle"), 0, table, sizeof table, nullptr,
                                        nullptr, 3000);
         }},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_LT(c.call(), 0) << c.what;
        const double took = secondsSince(start);
        EXPECT_LT(took, 4.0) << c.what;
    }
    // The probes the wait cut short were not taken for the device's answer:
    // once it answers, it is asked as the JSON-RPC device it is.
    *awake = true;
    std::fill(reply.begin(), reply.end(), 'x');
    EXPECT_EQ(0, module.GetDevConfig(sdk.device, const_cast<char*>("ChannelTitle"), -1, reply.data(), 4096, nullptr,
                                      5000));
    EXPECT_EQ(kWholeTitles, std::string(reply.data()));
}

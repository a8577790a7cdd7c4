// The extended configuration's typed instances: their request texts (checked
// by jq), their reply readers, and the typed run's copies for callers built
// against older and newer structures.
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <vector>

#include "JqRequest.h"
#include "RpcTestSupport.h"
#include "rpc/ExtConfigInstances.h"
#include "rpc/ProtocolManager.h"

using rpctest::LoggedInSdk;

namespace {

// The whole request text an instance over `in` writes.
template <class In>
std::string requestOf(const In& in, const std::string& method = "x.y")
{
    CReqRes<In, reqres_default<false>> request(method);
    request.input() = in;
    request.SetRequestInfo({0x55, 0x1234 * 256 + 43, 0});
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    return text ? std::string(text.get()) : "unbuildable";
}

template <class Out>
std::pair<int, Out> replyInto(const std::string& params, Out start)
{
    CReqRes<reqres_default<false>, Out> request("x.y");
    request.output() = start;
    const std::string reply = "{ \"result\" : true, \"params\" : " + params + " }";
    const int result = request.Deserialize(reply.c_str(), static_cast<int>(reply.size()));
    return {result, request.output()};
}

template <class Out>
Out readOut(const std::string& params, Out start = Out{})
{
    auto [result, out] = replyInto(params, start);
    EXPECT_EQ(0, result) << params;
    return out;
}

} // namespace

TEST(DevSdkExtConfigInstances, RequestTexts)
{
    WORKGROUP_INSTANCE group{};
    memcpy(group.szName, "disks", 5);
    WORKGROUP_INSTANCE unterminated{};
    memset(unterminated.szName, 'w', sizeof unterminated.szName);
    const std::string proc = std::to_string(0x55 ^ (0x1234 * 256 + 43));
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {requestOf(VIDEOENCODECAPS_INSTANCE{2, 1, 0}), R"({"method":"x.y","params":{"channel":2,"group":1,"stream":""}})"},
        {requestOf(VIDEOENCODECAPS_INSTANCE{2, 1, 5}),
         R"({"method":"x.y","params":{"channel":2,"group":1,"stream":"Snapshot"}})"},
        {requestOf(VIDEOENCODECAPS_INSTANCE{2, 1, 7}), R"({"method":"x.y","params":{"channel":2,"group":1,"stream":""}})"},
        {requestOf(VIDEOENCODECAPS_INSTANCE{2, 1, -1}), R"({"method":"x.y","params":{"channel":2,"group":1,"stream":""}})"},
        {requestOf(AUDIOENCODECAPS_INSTANCE{3, 6}), R"({"method":"x.y","params":{"channel":3,"stream":"Talkback"}})"},
        {requestOf(AUDIOINCAPS_INSTANCE{-1}), R"({"method":"x.y","params":{"channel":-1}})"},
        {requestOf(group), R"({"method":"x.y","params":{"name":"disks"}})"},
        {requestOf(unterminated), R"({"method":"x.y","params":{"name":")" + std::string(32, 'w') + "\"}}"},
        {requestOf(VideoStatSumResponse{4000000000u, -2}), R"({"method":"x.y","params":{"SID":4000000000,"proc":-2}})"},
        {requestOf(tagNET_IN_IVS_REMOTE_DEV_INFO{8, 4}), R"({"method":"x.y","params":{"Channel":4,"channel":4}})"},
        {requestOf(tagNET_IN_POS_GETCAPS{4}), R"({"method":"x.y","params":{"type":"All"}})"},
        {requestOf(tagNET_IN_USER_MNG_GETCAPS{4}), R"({"method":"x.y","params":null})"},
        {requestOf(tagNET_IN_EXTERNALSENSOR_CAPS{4}), R"({"method":"x.y","params":null})"},
        {requestOf(tagNET_IN_TRAFFICRADAR_VERSION{8, 3}), R"({"method":"x.y","params":null})"},
        {requestOf(Request_attach<true>{6}), R"({"method":"x.y","params":{"channel":6,"proc":)" + proc + "}}"},
        {requestOf(Request_attach<false>{}), R"({"method":"x.y","params":{"proc":)" + proc + "}}"},
    };
    for (const Case& c : cases) EXPECT_TRUE(devsdktest::jqRequestIs(c.text, c.expected)) << c.text;
}

TEST(DevSdkExtConfigInstances, CapabilityReaders)
{
    for (auto [mode, expected] : std::initializer_list<std::pair<std::string, int>>{
             {"\"RFID\"", 2}, {"\"RS-485\"", 1}, {"\"rfid\"", 0}, {"\"\"", 0}, {"3", 0}}) {
        const auto caps = readOut<tagNET_OUT_EXTERNALSENSOR_CAPS>(
            "{\"caps\":{\"Support\":true,\"Channel\":9,\"NetworkingMode\":" + mode + "}}", {16, 0, 7, 0});
        EXPECT_EQ(expected, caps.emNetworkingMode) << mode;
        EXPECT_EQ(1, caps.bSupport);
        EXPECT_EQ(9u, caps.nChannel);
    }
    EXPECT_EQ(0, readOut<tagNET_OUT_EXTERNALSENSOR_CAPS>("{\"caps\":{}}", {16, 1, 2, 3}).emNetworkingMode);

    std::string types;
    for (int i = 0; i < 12; ++i) types += std::string(i ? "," : "") + (i == 1 ? "\"Serial\"" : "\"RS485\"");
    const auto pos = readOut<tagNET_OUT_POS_GETCAPS>("{\"caps\":{\"ConnectType\":[" + types +
                                                     "],\"Protocol\":[\"POS\",\"NONE\"],\"MaxNum\":8,"
                                                     "\"SupportPosRecord\":false}}");
    EXPECT_EQ(10, pos.nConnectTypeNum);
    EXPECT_EQ(3, pos.emConnectType[0]);
    EXPECT_EQ(0, pos.emConnectType[1]);
    EXPECT_EQ(3, pos.emConnectType[9]);
    EXPECT_EQ(2, pos.nProtocolNum);
    EXPECT_EQ(2, pos.emProtocol[0]);
    EXPECT_EQ(1, pos.emProtocol[1]);
    EXPECT_EQ(8, pos.nMaxNum);
    EXPECT_EQ(1, pos.bSupportPosRecord);
    EXPECT_EQ(0, readOut<tagNET_OUT_POS_GETCAPS>("{\"caps\":{\"SupportPosRecord\":1}}").bSupportPosRecord);
}

TEST(DevSdkExtConfigInstances, UserManagerPasswordRules)
{
    tagNET_OUT_USER_MNG_GETCAPS start{};
    start.dwSize = sizeof start;
    start.dwLimit0 = 11;
    start.dwLimit1 = 22;
    strcpy(start.szType, "kept");
    strcpy(start.szCharList, "kept");

    auto caps = readOut("{\"caps\":{\"AccountLimitation\":true,\"MaxPageSize\":30}}", start);
    EXPECT_EQ(1, caps.bAccountLimitation);
    EXPECT_EQ(0, caps.bIndividualAccessFilter);
    EXPECT_EQ(30u, caps.nMaxPageSize);
    EXPECT_STREQ("kept", caps.szType); // no "PwdSpeci": the rules stay

    caps = readOut("{\"caps\":{\"PwdSpeci\":{\"Limit\":[6,32],\"Type\":[\"Number\",\"Letter\",\"Symbol\"],"
                   "\"Combine\":2,\"CharList\":\"" + std::string(200, 'c') + "\"}}}",
                   start);
    EXPECT_EQ(6u, caps.dwLimit0);
    EXPECT_EQ(32u, caps.dwLimit1);
    EXPECT_STREQ("Number,Letter,Symbol", caps.szType);
    EXPECT_EQ(std::string(127, 'c'), caps.szCharList);
    EXPECT_EQ(2, caps.nCombine);

    for (const char* limit : {"[6]", "[6,7,8]", "\"6-32\""}) {
        caps = readOut(std::string("{\"caps\":{\"PwdSpeci\":{\"Limit\":") + limit + ",\"Type\":[]}}}", start);
        EXPECT_EQ(11u, caps.dwLimit0) << limit;
        EXPECT_EQ(22u, caps.dwLimit1) << limit;
        EXPECT_STREQ("", caps.szType);
    }
    EXPECT_STREQ("kept", readOut("{\"caps\":{\"PwdSpeci\":{\"Type\":\"Number\"}}}", start).szType);
}

TEST(DevSdkExtConfigInstances, FaceBoardCapabilities)
{
    std::string ten = "[";
    for (int i = 0; i < 10; ++i) ten += i ? ",\"Kelvin\"" : "\"Kelvin\"";
    ten += "]";
    tagNET_OUT_FACEBOARD_CAPS start{};
    start.dwSize = sizeof start;
    struct Case {
        std::string caps;
        std::array<int, 5> flagsAndCount; // battery, voltage, temperatures, unit support, unit count
        std::vector<int> units;
    } cases[] = {
        {R"({"OSDTemperatureUnit":["Kelvin","Rankine"]})", {0, 0, 0, 1, 2}, {2, 3}},
        {R"({"OSDTemperatureUnit":["Centigrade","Fahrenheit",7,"kelvin"]})", {0, 0, 0, 1, 4}, {0, 1, 3, 3}},
        {R"({"OSDTemperatureUnit":)" + ten + "}", {0, 0, 0, 1, 8}, std::vector<int>(8, 2)},
        {R"({"OSDTemperatureUnit":"Kelvin"})", {0, 0, 0, 1, 0}, {}},
        {R"({"OSDTemperatureUnit":null,"HasBattery":true,"PowerVoltageDetect":false,"Temperatures":{}})",
         {1, 0, 1, 0, 0}, {}},
        {R"({"PowerVoltageDetect":true,"Temperatures":null})", {0, 1, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        const auto caps = readOut("{\"caps\":" + c.caps + "}", start);
        const std::array<int, 5> flagsAndCount{caps.bHasBattery, caps.bPowerVoltageDetect, caps.bSupportTemperatures,
                                               caps.bSupportOSDTemperatureUnit, caps.nOSDTemperatureUnitNum};
        EXPECT_EQ(c.flagsAndCount, flagsAndCount) << c.caps;
        EXPECT_EQ(c.units, std::vector<int>(caps.emOSDTemperatureUnit, caps.emOSDTemperatureUnit + c.units.size()))
            << c.caps;
    }
    const auto none = readOut("{}", start);
    EXPECT_EQ(0, memcmp(&none, &start, sizeof none)) << "no caps: every field 0";
}

TEST(DevSdkExtConfigInstances, VersionAndRemoteDeviceReaders)
{
    tagNET_OUT_TRAFFICRADAR_VERSION version{36, "old"};
    EXPECT_STREQ(std::string(31, 'v').c_str(),
                 readOut("{\"version\":\"" + std::string(40, 'v') + "\"}", version).szVersion);
    for (const char* params : {"{}", "{\"version\":7}", "null", "[1]"})
        EXPECT_EQ(static_cast<int>(0x80000015), replyInto(params, version).first) << params;

    const auto remote = readOut<tagNET_OUT_IVS_REMOTE_DEV_INFO>(
        "{\"info\":{\"Port\":37777,\"Address\":\"10.0.0.9\",\"UserName\":7,\"MachineAddress\":\"hall\"}}",
        {328, 1, "a", "kept", "kept", "m"});
    EXPECT_EQ(37777, remote.nPort);
    EXPECT_STREQ("10.0.0.9", remote.szAddress);
    EXPECT_STREQ("", remote.szUserName); // not a text: emptied
    EXPECT_STREQ("", remote.szPassword);
    EXPECT_STREQ("hall", remote.szMachineAddress);
}

// Over the stand-in: an older caller's output is written only as far as its
// size, a newer caller's extra bytes stay, a reply without "version" leaves
// the output as it was.
TEST(DevSdkExtConfigInstances, TypedRunCopiesBySize)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CProtocolManager radar("trafficRadar", d.device, 5000, 0);
    const tagNET_IN_TRAFFICRADAR_VERSION in{8, 0};

    struct Wide {
        tagNET_OUT_TRAFFICRADAR_VERSION known;
        char later[8];
    };
    for (uint32_t size : {12u, 36u, static_cast<uint32_t>(sizeof(Wide))}) {
        Wide out{};
        memset(&out, 'x', sizeof out);
        out.known.dwSize = size;
        auto run = std::async(std::launch::async, [&] { return radar.RequestResponse(in, out.known, "getVersion"); });
        DuzADE::Json::Value sent = d.answer("trafficRadar.getVersion", R"({"result":true,"params":{"version":"2.1.0.7"}})");
        EXPECT_TRUE(sent["params"].isNull());
        EXPECT_EQ(0, run.get());
        const std::string version(out.known.szVersion, std::min<size_t>(size - 4, 8));
        EXPECT_EQ(std::string("2.1.0.7\0", 8).substr(0, std::min<size_t>(size - 4, 8)), version) << size;
        if (size == 12) {
            EXPECT_EQ('x', out.known.szVersion[8]);
        }
        EXPECT_EQ(std::string(8, 'x'), std::string(out.later, 8)) << size;
    }

    tagNET_OUT_TRAFFICRADAR_VERSION out{36, "before"};
    auto run = std::async(std::launch::async, [&] { return radar.RequestResponse(in, out, "getVersion"); });
    d.answer("trafficRadar.getVersion", R"({"result":true,"params":{}})");
    EXPECT_EQ(static_cast<int>(0x80000015), run.get());
    EXPECT_STREQ("before", out.szVersion);
}

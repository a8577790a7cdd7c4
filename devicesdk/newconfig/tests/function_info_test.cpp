// Capability queries by method name: the request each method gets (newer
// method, object, target, fixed parameters), the reply handed over whole,
// the legacy fallback for the analysis-channel methods, and the template
// queries' scene classes.
#include "FakeLegacyConfig.h"
#include "NewConfigTestSupport.h"
#include "manager/Manager.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::parse;
using ncfgtest::requestIs;

namespace {

const char kAnswer[] = "{\"result\":true,\"params\":{\"caps\":[1,2]}}";

// Factories answer object 55; every other method the same reply text.
devsdktest::ConfigResponder::Handler capsDevice()
{
    return [](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF6) return {};
        const std::string method = ncfgtest::methodOf(r.text);
        if (method.find(".factory.") != std::string::npos) return {jsonReplyPacket(r, "{\"result\":55}")};
        return {jsonReplyPacket(r, kAnswer)};
    };
}

// The requests after the first `from` that are not method-list fetches.
std::vector<std::string> queriesSince(const devsdktest::ConfigResponder& responder, size_t from)
{
    std::vector<std::string> texts;
    const auto seen = responder.seen();
    for (size_t i = from; i < seen.size(); ++i) {
        const std::string method = ncfgtest::methodOf(seen[i].text);
        if (method.find(".listMethod") == std::string::npos) texts.push_back(seen[i].text);
    }
    return texts;
}

void setTarget(long login, int target)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    device->set_info(device, 96, &target);
}

} // namespace

TEST(DevNewConfigFunctionInfo, RequestPerMethod)
{
    struct Case {
        const char* command;
        int channel;
        int target;
        const char* request; // without "id" and "session"
        const char* factory; // the factory request, or null for none
    };
    const Case cases[] = {
        {"devVideoAnalyse.getCapsEx", 2, 0, R"({"method":"devVideoAnalyse.getCaps","object":55,"params":{"channel":2}})",
         R"({"method":"devVideoAnalyse.factory.instance","params":{"channel":2}})"},
        {"devVideoInput.getCapsEx", 0, 0, R"({"method":"devVideoInput.getCapsEx","object":55,"params":{"Name":"All"}})",
         R"({"method":"devVideoInput.factory.instance","params":{"channel":0}})"},
        {"videoDiagnosisServer.getState", 3, 0, R"({"method":"videoDiagnosisServer.getState","object":55,"params":null})",
         R"({"method":"videoDiagnosisServer.factory.instance","params":{"channel":3}})"},
        {"magicBox.getCPUCount", -1, 0, R"({"method":"magicBox.getCPUCount","params":null})", nullptr},
        {"magicBox.getCPUCount", -1, 7, R"({"method":"magicBox.getCPUCount","params":null,"target":7})", nullptr},
        {"vendor.getSomething", -1, 7, R"({"method":"vendor.getSomething"})", nullptr},
        {"vendor.getSomething", 4, 0, R"({"method":"vendor.getSomething","params":{"channel":4}})", nullptr},
        {"magicBox.getCPUUsage", 3, 0, R"({"method":"magicBox.getCPUUsage","params":{"index":3}})", nullptr},
        {"magicBox.getProductDefinition", -1, 0, R"({"method":"magicBox.getProductDefinition","params":{"name":null}})",
         nullptr},
        {"CAPSMANAGER.GET&masterSlaveTracker", 1, 0,
         R"({"method":"capsManager.get","params":{"channel":1,"path":"masterSlaveTracker"}})", nullptr},
        {"capsManager.get&EventManagerEventHandler", -1, 0,
         R"({"method":"capsManager.get","params":{"channel":-1,"path":"EventManagerEventHandler"}})", nullptr},
        {"intelli.getCaps.AnalyseMode", 0, 0, R"({"method":"intelli.getCaps","params":{"capsName":"AnalyseMode"}})",
         nullptr},
        {"RecordFinder.factory.create", 6, 0, R"({"method":"RecordFinder.factory.create","params":{"name":""}})", nullptr},
        {"RecordFinder.factory.create", 21, 0,
         R"({"method":"RecordFinder.factory.create","params":{"name":"TrafficEleTagInfo"}})", nullptr},
        {"RecordUpdater.factory.instance", 2, 0,
         R"({"method":"RecordUpdater.factory.instance","params":{"name":"TrafficBlackList"}})", nullptr},
        {"RecordUpdater.factory.instance", 3, 0, R"({"method":"RecordUpdater.factory.instance"})", nullptr},
        {"videoDiagnosisServer.factory.instance", -1, 0,
         R"({"method":"videoDiagnosisServer.factory.instance","params":{"channel":-1}})", nullptr},
        {"netApp.factory.instance", -1, 7, R"({"method":"netApp.factory.instance","params":null,"target":7})", nullptr},
    };
    ncfgtest::Device d(capsDevice());
    for (const Case& c : cases) {
        setTarget(d.sdk.device, c.target);
        const size_t before = d.responder->seen().size();
        char command[64];
        snprintf(command, sizeof command, "%s", c.command);
        char reply[256];
        int error = -9;
        ASSERT_EQ(0, d.module.GetDevFunctionInfo(d.sdk.device, command, c.channel, reply, sizeof reply, &error, 5000))
            << c.command;
        EXPECT_EQ(0, error);
        const std::string expectedReply = c.factory || strstr(c.command, ".factory.") == nullptr
                                              ? kAnswer
                                              : "{\"result\":55}";
        EXPECT_STREQ(expectedReply.c_str(), reply) << c.command;
        const auto sent = queriesSince(*d.responder, before);
        ASSERT_EQ(c.factory ? 2u : 1u, sent.size()) << c.command;
        if (c.factory) {
            EXPECT_TRUE(requestIs(sent.front(), c.factory)) << sent.front();
        }
        EXPECT_TRUE(requestIs(sent.back(), c.request)) << sent.back();
    }
    d.expectRequestsAcceptedByJq();

    // The object id as the factory's "result" reads it.
    setTarget(d.sdk.device, 7);
    char factory[] = "netApp.factory.instance";
    EXPECT_EQ(55u, d.module.GetInstance(d.sdk.device, factory, -1, 5000));
}

TEST(DevNewConfigFunctionInfo, NewerAndListedMethods)
{
    // A device listing the newer diagnosis method and one of the methods
    // that must be listed.
    ncfgtest::Device d(capsDevice(), {"videoDiagnosisServerManager.getState", "log.getCaps"});
    d.setAbility(53, 1);
    char reply[256];
    char state[] = "videoDiagnosisServer.getState";
    ASSERT_EQ(0, d.module.GetDevFunctionInfo(d.sdk.device, state, 3, reply, sizeof reply, nullptr, 5000));
    const auto sent = d.responder->requestsFor("videoDiagnosisServerManager.getState");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(requestIs(sent[0], R"({"method":"videoDiagnosisServerManager.getState","object":55,"params":{"channel":3}})"))
        << sent[0];
    const auto made = d.responder->requestsFor("videoDiagnosisServerManager.factory.instance");
    ASSERT_EQ(1u, made.size());
    EXPECT_TRUE(requestIs(made[0], R"({"method":"videoDiagnosisServerManager.factory.instance","params":{"channel":3}})"));

    char logCaps[] = "log.getCaps";
    ASSERT_EQ(0, d.module.GetDevFunctionInfo(d.sdk.device, logCaps, 1, reply, sizeof reply, nullptr, 5000));
    char speakCaps[] = "speak.getCaps";
    const size_t before = d.responder->seen().size();
    EXPECT_EQ(0x8000004fu, static_cast<unsigned int>(d.module.GetDevFunctionInfo(d.sdk.device, speakCaps, 1, reply,
                                                                                   sizeof reply, nullptr, 5000)));
    EXPECT_TRUE(queriesSince(*d.responder, before).empty()) << "an unlisted method is not sent";
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigFunctionInfo, ErrorsAndShortBuffers)
{
    ncfgtest::Device d(capsDevice());
    char command[] = "magicBox.getCPUCount";
    char reply[256];
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetDevFunctionInfo(0, command, -1, reply, sizeof reply,
                                                                                   nullptr, 1000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetDevFunctionInfo(d.sdk.device, nullptr, -1, reply,
                                                                                   sizeof reply, nullptr, 1000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetDevFunctionInfo(d.sdk.device, command, -1, nullptr,
                                                                                   sizeof reply, nullptr, 1000)));
    // The reply and its terminator must fit.
    char exact[sizeof kAnswer - 1];
    EXPECT_EQ(0x80000016u, static_cast<unsigned int>(d.module.GetDevFunctionInfo(d.sdk.device, command, -1, exact,
                                                                                   sizeof exact, nullptr, 5000)));
    char fits[sizeof kAnswer];
    EXPECT_EQ(0, d.module.GetDevFunctionInfo(d.sdk.device, command, -1, fits, sizeof fits, nullptr, 5000));
    EXPECT_STREQ(kAnswer, fits);
    const auto scene = static_cast<tagEM_SCENE_CLASS_TYPE>(1);
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetVideoInAnalyse(d.sdk.device, command, 0, scene, reply,
                                                                                  0, nullptr, 1000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetVideoInAnalyse(0, command, 0, scene, reply,
                                                                                  sizeof reply, nullptr, 1000)));
}

TEST(DevNewConfigFunctionInfo, AnalysisChannelsFromTheLegacyList)
{
    // The device refuses the method; its legacy function list names the JSON
    // configuration (or not).
    struct Case {
        const char* functions;
        unsigned int replySize;
        unsigned int result;
        const char* reply;
    } cases[] = {
        {"Velkor_Config:1:Json", 64, 0, "{ \"result\" : 4 }\n"}, // the stand-in's 4 channels
        {"Velkor_Config:1:Json", 17, 0x80000016, ""},             // 18 bytes needed
        {"FTP:1:Record", 64, 0x80000015, "{\"result\":false}"},
    };
    for (const Case& c : cases) {
        const std::string functions = c.functions;
        ncfgtest::Device d([functions](const ConfigRequest& r) -> std::vector<std::string> {
            if (r.command == 0xA4 && r.kind == 26) return {cfgtest::systemInfoReply(26, functions)};
            if (r.command == 0xF6) return {jsonReplyPacket(r, "{\"result\":false}", 1)};
            return {};
        });
        char command[] = "intelli.getVideoAnalyseDeviceChannels";
        char reply[64] = {};
        EXPECT_EQ(c.result, static_cast<unsigned int>(d.module.GetDevFunctionInfo(d.sdk.device, command, -1, reply,
                                                                                    c.replySize, nullptr, 5000)))
            << c.functions << " " << c.replySize;
        EXPECT_STREQ(c.reply, reply) << c.functions;
    }
}

TEST(DevNewConfigFunctionInfo, TemplateQueriesCarryTheSceneClass)
{
    ncfgtest::Device d(capsDevice());
    struct Case {
        const char* command;
        int classType;
        const char* request;
    } cases[] = {
        {"VideoInAnalyse.getTemplateRule", 23, R"({"method":"VideoInAnalyse.getTemplateRule","params":{"channel":-1,"class":"ZoTrack"}})"},
        {"VideoInAnalyse.getTemplateModule", 26, R"({"method":"VideoInAnalyse.getTemplateModule","params":{"channel":-1,"class":""}})"},
        {"VideoInAnalyse.getTemplateModule", 1, R"({"method":"VideoInAnalyse.getTemplateModule","params":{"channel":-1,"class":"Normal"}})"},
        {"VideoInAnalyse.getCaps", 5, R"({"method":"VideoInAnalyse.getCaps","params":{"channel":-1}})"},
    };
    for (const Case& c : cases) {
        char command[64];
        snprintf(command, sizeof command, "%s", c.command);
        char reply[256];
        memset(reply, 'x', sizeof reply);
        int error = -9;
        ASSERT_EQ(0, d.module.GetVideoInAnalyse(d.sdk.device, command, -1, static_cast<tagEM_SCENE_CLASS_TYPE>(c.classType),
                                                reply, sizeof reply, &error, 5000));
        EXPECT_STREQ(kAnswer, reply);
        EXPECT_EQ(0, error);
        const std::string sent = d.responder->seen().back().text;
        EXPECT_TRUE(requestIs(sent, c.request)) << sent;
    }
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigModuleSlot, TheManagerOwnsTheModuleAndClearsItsLoginState)
{
    auto* module = dynamic_cast<CDevNewConfig*>(g_Manager.Module(ModuleSlot::DevNewConfig));
    ASSERT_NE(nullptr, module);
    ncfgtest::Device d([](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command == 0xF6) return {jsonReplyPacket(r, "{\"result\":true}")};
        return {};
    });
    auto probes = [&] { return d.responder->requestsFor("configManager.getConfig").size(); };
    EXPECT_EQ(1, module->IsSupportF6(d.sdk.device, 5000));
    EXPECT_EQ(1, module->IsSupportF6(d.sdk.device, 5000));
    EXPECT_EQ(1u, probes()) << "the verdict is kept for the login";
    // What a logout runs for every module.
    EXPECT_EQ(0, g_Manager.DeleteDevice(reinterpret_cast<afk_device_s*>(d.sdk.device)));
    EXPECT_EQ(1, module->IsSupportF6(d.sdk.device, 5000));
    EXPECT_EQ(2u, probes()) << "asked again once the login is gone";
}

// The device stand-ins as the server reaches them: through the component
// framework by interface name, and a user's login through the lookup's
// server information.
#include "DeviceStandIns.h"

#include "Manager/DeviceComponent.h"
#include "Utils/Md5.h"

#include <gtest/gtest.h>

using namespace Velkor;

namespace {
std::string md5Hex(const std::string& text)
{
    Utils::CMd5 md5;
    md5.init();
    md5.update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    char hex[33] = {};
    md5.hex(hex);
    return hex;
}

struct DeviceStandIns : ::testing::Test {
    void SetUp() override { StandIn::install(); }
    void TearDown() override
    {
        StandIn::uninstall();
        StandIn::UserManager::instance().clear();
        StandIn::ConfigManager::instance().clear();
    }
};

// The lookup with a login gives the logged-in client, or nothing.
Component::IClient* login(Manager::UserLogin& attempt, const char* clsid = "Local")
{
    Component::ServerInfo info = attempt.toServerInfo();
    Component::TComPtr<Manager::IUserManager> users =
        Manager::getDeviceComponent<Manager::IUserManager>(Component::ClassID(clsid), info);
    Component::IClient* client = users.getClient();
    if (client != nullptr) {
        Component::Detail::CComponentHelper::addRef(client);
    }
    return client;
}
} // namespace

TEST_F(DeviceStandIns, WithoutThemEveryComponentIsNotAvailable)
{
    StandIn::uninstall();
    EXPECT_FALSE(Manager::getDeviceComponent<Manager::IConfigManager>());
    EXPECT_FALSE(Manager::getDeviceComponent<Manager::IConsole>());
    Manager::UserLogin attempt("Plain", "admin", "secret");
    EXPECT_EQ(login(attempt), nullptr);
}

TEST_F(DeviceStandIns, PlainLoginsAndRights)
{
    StandIn::UserManager::instance().addUser("admin", "secret", {"Monitor_01"});
    const struct {
        const char* clsid;
        const char* password;
        bool accepted;
    } cases[] = {{"Local", "secret", true}, {"Local.SHA-1", "secret", true}, {"Local", "wrong", false}, {"Local", "", false}};
    for (const auto& c : cases) {
        Manager::UserLogin attempt("Plain", "admin", c.password);
        attempt.address = "127.0.0.1";
        Component::IClient* client = login(attempt, c.clsid);
        EXPECT_EQ(client != nullptr, c.accepted) << c.clsid << " " << c.password;
        if (client != nullptr) {
            EXPECT_TRUE(client->checkAuthorityString("Monitor_01"));
            EXPECT_FALSE(client->checkAuthorityString("Monitor_02"));
            Component::Detail::CComponentHelper::release(client);
        }
    }
    for (const auto& seen : StandIn::UserManager::instance().attempts()) {
        EXPECT_TRUE(seen.login.password.empty());
    }
}

// RFC 2069's example: a response to a challenge without qop.
TEST_F(DeviceStandIns, HttpDigestLoginsUnderTheChallengesRealm)
{
    StandIn::UserManager::instance().addUser("Mufasa", "CircleOfLife", {});
    StandIn::UserManager::instance().setRealm("testrealm@host.com");
    Manager::UserLogin attempt("HttpDigest", "Mufasa", "1949323746fe6a43ef61f9606e7febea");
    attempt.random = "dcd98b7102dd2f0e8b11d0f600bfb0c093";
    attempt.authorityInfo = md5Hex("GET:/dir/index.html");
    Component::IClient* client = login(attempt);
    ASSERT_NE(client, nullptr);
    Component::Detail::CComponentHelper::release(client);
    attempt.random = "dcd98b7102dd2f0e8b11d0f600bfb0c094";
    EXPECT_EQ(login(attempt), nullptr);
}

TEST_F(DeviceStandIns, ConfigurationTablesWithVerifyAndUpdateCallbacks)
{
    struct Listener {
        void verify(const Json::Value& table, int& result) { result = table["Port"].asInt() > 0 ? 0 : -1; }
        void update(const Json::Value& table, int&) { seen.push_back(table["Port"].asInt()); }
        std::vector<int> seen;
    } listener;
    auto config = Manager::getDeviceComponent<Manager::IConfigManager>();
    ASSERT_TRUE(config);
    const Manager::IConfigManager::Proc verify(&Listener::verify, &listener);
    const Manager::IConfigManager::Proc update(&Listener::update, &listener);
    EXPECT_TRUE(config->attachVerify("RTSP", verify));
    EXPECT_TRUE(config->attach("RTSP", update));
    Json::Value table;
    table["Port"] = 8554;
    EXPECT_TRUE(StandIn::ConfigManager::instance().setConfig("RTSP", table));
    table["Port"] = 0;
    EXPECT_FALSE(StandIn::ConfigManager::instance().setConfig("RTSP", table));
    Json::Value stored;
    ASSERT_TRUE(config->getConfig("RTSP", stored));
    EXPECT_EQ(stored["Port"].asInt(), 8554);
    EXPECT_FALSE(config->getConfig("Qos", stored));
    EXPECT_TRUE(config->detach("RTSP", update));
    EXPECT_TRUE(config->detachVerify("RTSP", verify));
    table["Port"] = 9554;
    EXPECT_TRUE(StandIn::ConfigManager::instance().setConfig("RTSP", table));
    EXPECT_EQ(listener.seen, std::vector<int>{8554});
}

TEST_F(DeviceStandIns, ConsoleRunsCommandsOptionByOption)
{
    struct Handler {
        int run(int argc, char**)
        {
            auto console = Manager::getDeviceComponent<Manager::IConsole>();
            Manager::IConsole::IOptions* options = console->getOptions();
            for (int letter; (letter = options->getOption()) != -1;) {
                std::string line(1, char(letter));
                for (int i = 0; const char* argument = options->getArgument(i); ++i) {
                    line += std::string(" ") + argument;
                }
                seen.push_back(line);
            }
            return argc;
        }
        std::vector<std::string> seen;
    } handler;
    auto console = Manager::getDeviceComponent<Manager::IConsole>();
    ASSERT_TRUE(console);
    ASSERT_TRUE(console->attach("rtsp", "rtsp operate!", Manager::IConsole::Proc(&Handler::run, &handler)));
    EXPECT_EQ(StandIn::Console::instance().run("rtsp -p file func -c"), 4);
    EXPECT_EQ(handler.seen, (std::vector<std::string>{"p file func", "c"}));
    EXPECT_EQ(console->getOptions(), nullptr);
    EXPECT_TRUE(console->detach("rtsp"));
    EXPECT_EQ(StandIn::Console::instance().run("rtsp -c"), -1);
}

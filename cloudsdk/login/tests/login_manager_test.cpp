// The facade: device-list JSON, the list kept before init, and init's checks.
#include "DeviceTableFixture.h"
#include "KQLogin/LoginManager.h"
#include "KQCommon/LogInfo.h"
#include "KQCommon/MobileLog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <stdlib.h>

using namespace logintest;

namespace {

// The process-wide facade over tables with the scripted tunnel; every test
// leaves it uninitialised with an empty buffer.
struct Facade {
    Facade() {
        manager->setDeviceConnectFactory([this](const std::string&, unsigned short, const std::string&,
                                                const std::string& key, int logLevel) {
            keySeen = key;
            levelSeen = logLevel;
            std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(
                new cloudtest::ScriptedProxyClient(script, mutex));
            std::unique_ptr<CDeviceConnect> made(new CDeviceConnect(std::move(proxy), clock, false));
            table = made.get();
            return made;
        });
    }
    ~Facade() {
        manager->unInit();
        manager->init("h", 1, "", "k");  // takes whatever a test left buffered
        manager->unInit();
        manager->setDeviceConnectFactory(nullptr);
    }
    int type(const std::string& sn) {
        DeviceConnectInfo info;
        return table->getDeviceInfo(sn, info) ? info.devInfo.devType : -1;
    }

    CLoginManager* manager = CLoginManager::getInstance();
    cloudtest::ScriptedProxyClient::Script script;
    std::mutex mutex;
    cloudtest::FakeClock clock;
    CDeviceConnect* table = nullptr;
    std::string keySeen;
    int levelSeen = -1;
};

}  // namespace

TEST(LoginManager, ListsBeforeInitAreKeptAndAppliedNewestFirst) {
    Facade f;
    EXPECT_EQ(CLoginManager::getInstance(), f.manager);
    EXPECT_TRUE(f.manager->addDevices(R"([{"Sn":"A","Type":1},{"Sn":"BAD","Type":0,"User":"u"}])"));
    EXPECT_TRUE(f.manager->addDevices(R"([{"Sn":"C","Type":0,"User":"u","Pwd":"p"},{"Sn":"A","Type":1,"Port":7}])"));
    f.manager->setLogLevel(3);
    ASSERT_TRUE(f.manager->init("p2p.example", 8800, "client", "0123456789abcdef"));
    EXPECT_EQ("0123456789abcdef", f.keySeen);
    EXPECT_EQ(3, f.levelSeen);

    // The second list came first: A is then replaced by the first list's A.
    DeviceConnectInfo a;
    ASSERT_TRUE(f.table->getDeviceInfo("A", a));
    EXPECT_EQ(0, a.devInfo.streamPort);
    EXPECT_EQ(0, f.type("C"));
    EXPECT_EQ(-1, f.type("BAD"));

    // A second init fails and keeps the first table.
    CDeviceConnect* first = f.table;
    EXPECT_FALSE(f.manager->init("p2p.example", 8800, "client", "k"));
    EXPECT_EQ(first, f.table);
}

TEST(LoginManager, DeviceListElementsAreCheckedOneByOne) {
    Facade f;
    ASSERT_TRUE(f.manager->init("p2p.example", 8800, "", "key"));
    struct Case {
        const char* json;
        bool result;
    };
    const Case cases[] = {
        {"", false},
        {"not json", false},
        {"[]", false},
        {"{}", false},
        {R"({"Sn":"X"})", false},
        {R"([1, "x", null, {"Sn":""}])", true},  // nothing valid, still true
        {R"([{"Sn":"T1","Type":1}])", true},
        {R"([{"Sn":"T0","Type":0,"User":"u"}])", true},
        {R"([{"Sn":"T2","Type":2}])", true},
        {R"([{"Sn":"P","Type":1,"Port":70000}])", true},
        {R"([{"Sn":"S","Type":"1","User":5,"Pwd":true,"Port":"80"}])", true},
        {R"([{"Sn":"R","Type":1.9,"Port":554.7}])", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, f.manager->addDevices(c.json)) << c.json;
    EXPECT_EQ(1, f.type("T1"));
    EXPECT_EQ(-1, f.type("T0"));
    EXPECT_EQ(-1, f.type("T2"));
    DeviceConnectInfo info;
    ASSERT_TRUE(f.table->getDeviceInfo("P", info));
    EXPECT_EQ(4464, info.devInfo.streamPort);
    // Mistyped members read as empty or 0: type 0 without an account is skipped.
    EXPECT_EQ(-1, f.type("S"));
    ASSERT_TRUE(f.table->getDeviceInfo("R", info));
    EXPECT_EQ(1, info.devInfo.devType);
    EXPECT_EQ(554, info.devInfo.streamPort);

    EXPECT_TRUE(f.manager->delDevices(R"([{"Sn":"T1"},{"Sn":""},{"Sn":"nobody"}])"));
    EXPECT_EQ(-1, f.type("T1"));
    EXPECT_FALSE(f.manager->delDevices("[]"));
}

TEST(LoginManager, ChecksBeforeAndAfterInit) {
    Facade f;
    std::string text = "stale";
    EXPECT_TRUE(f.manager->delAllDevices());
    EXPECT_FALSE(f.manager->disConnectAll());
    EXPECT_FALSE(f.manager->reConnectAll());
    EXPECT_FALSE(f.manager->delDevices(R"([{"Sn":"A"}])"));
    EXPECT_EQ(-1, f.manager->getErrNo("A", text));
    EXPECT_EQ("", text);
    EXPECT_EQ(0, f.manager->getDuzADEHandler(R"({"Sn":"A","Type":0,"User":"u","Pwd":"p","Port":1})", 10));
    EXPECT_EQ(0, f.manager->getP2PPort("A", 9990, 10));
    EXPECT_EQ(nullptr, f.manager->getListener());

    EXPECT_FALSE(f.manager->init("host", 0, "c", "key"));
    EXPECT_FALSE(f.manager->init("host", 1, "c", ""));
    EXPECT_FALSE(f.manager->init("", 1, "c", "key"));
    EXPECT_EQ(nullptr, f.table);

    f.manager->setLogLevel(4);
    f.manager->setLogLevel(6);
    f.manager->setLogLevel(-1);
    ASSERT_TRUE(f.manager->init("host", 1, "c", "key"));
    EXPECT_EQ(4, f.levelSeen);
    RecordingListener listener;
    f.manager->setListener(&listener);
    EXPECT_EQ(&listener, f.manager->getListener());
    EXPECT_EQ(-1, f.manager->getErrNo("", text));
    EXPECT_EQ(-1, f.manager->getDevState(""));
    EXPECT_EQ("", f.manager->getDevLogInfo(""));
    EXPECT_EQ(0, f.manager->getP2PPort("A", 0, 10));
    EXPECT_EQ(0, f.manager->getDuzADEHandler(R"({"Sn":"A","Type":1})", 10));
    EXPECT_EQ(0, f.manager->getDuzADEHandler("[]", 10));
    EXPECT_EQ(0, f.manager->getP2PPort(R"([{"Sn":"A"}])", 10));
    EXPECT_EQ(-1, f.type("A"));
    f.manager->setMaxDeviceNum(0);
    EXPECT_TRUE(f.manager->disConnectAll());
    EXPECT_TRUE(f.manager->reConnectAll());

    // A new init after unInit starts without a listener.
    f.manager->unInit();
    ASSERT_TRUE(f.manager->init("host", 1, "c", "key"));
    EXPECT_EQ(nullptr, f.manager->getListener());
}

TEST(LoginManager, PasswordsAndTheP2PKeyStayOutOfTheLog) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/loginlogXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const fs::path oldDir = fs::current_path();
    fs::current_path(pattern);
    setMobileLogFile("login", 1 << 20, 1);
    const std::string path = CLogInfo::instance()->currentFilePath();
    {
        Facade f;
        EXPECT_TRUE(f.manager->addDevices(R"([{"Sn":"A","Type":0,"User":"u","Pwd":"hunter2"}])"));
        EXPECT_TRUE(f.manager->addDevices(R"([{"Sn":"B","Type":0,"User":"u","Pwd":"swordfish"}])"));
        ASSERT_TRUE(f.manager->init("host", 1, "client", "p2pkey-secret"));
        f.clock.waitSweeps(2);  // the tunnel refuses: the addPort error line
    }
    setMobileLogFile("", 0, 99);
    std::ifstream in(path);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::current_path(oldDir);
    fs::remove_all(pattern);
    EXPECT_NE(std::string::npos, log.find("m_deviceInfoJason_buffer: ")) << log;
    EXPECT_NE(std::string::npos, log.find("******"));
    EXPECT_NE(std::string::npos, log.find("threadProc addPort error devSn[A][A]"));
    for (const char* secret : {"hunter2", "swordfish", "p2pkey-secret"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}

// Callers on several threads while the facade is torn down and set up again:
// every call answers (a handle, 0 or -1) and nothing outlives its table.
TEST(LoginManager, CallsRacingUnInitAndInitEndCleanly) {
    Facade f;
    for (const char* sn : {"A", "B", "C"})
        f.script.portOf[sn] = static_cast<unsigned short>(devsdktest::FakeDevice::refusingPort());
    ASSERT_TRUE(f.manager->init("host", 1, "c", "key"));

    std::atomic<bool> stop{false};
    std::atomic<int> answered{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&, c] {
            const std::string sn(1, char('A' + c % 3));
            const std::string one = R"({"Sn":")" + sn + R"(","Type":0,"User":"u","Pwd":"p","Port":37777})";
            while (!stop) {
                f.manager->addDevices("[" + one + "]");
                EXPECT_EQ(0, f.manager->getDuzADEHandler(one, 300));
                std::string text;
                f.manager->getErrNo(sn, text);
                f.manager->getDevState(sn);
                f.manager->getDevLogInfo(sn);
                f.manager->delDevices(R"([")" + sn + R"("])");
                ++answered;
            }
        });
    for (int round = 0; round < 15; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        f.manager->unInit();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(f.manager->init("host", 1, "c", "key"));
    }
    stop = true;
    for (std::thread& t : callers)
        t.join();
    EXPECT_GT(answered.load(), 0);
}

// The push client against a python3 stand-in of the push service on
// loopback, which checks heads, styled bodies and signatures itself: register,
// login (refused once), pushed messages answered and handed on, heart-beats,
// and a new login after the connection drops. Timer periods are shortened.
#include "ClientTestSupport.h"
#include "HttpClient.h"
#include "QLocalData.h"
#include "cloud/CloudStandIn.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <json/json.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace cloudtest;

const char kNonce[] = "0123456789abcdef0123456789abcdef";
const char kSecret[] = "S3cr3t-16-chars!";

class PushClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { clienttest::ensureCoreApplication(); }
    void SetUp() override { dir = makeTempDir("push"); }

    void startPeer(std::vector<std::string> args) {
        args.insert(args.end(), {"--log", dir + "/events", "--nonce", kNonce, "--secret", kSecret});
        peer = std::make_unique<PythonStandIn>("push_standin.py", args);
        ASSERT_TRUE(peer->ready()) << peer->error();
    }
    // The settings with the push credentials and, when given, a stored client ID.
    void settings(const std::string& uniqueId) {
        const QString path = QString::fromStdString(dir + "/LocalSetting.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        std::string text = std::string("{\"push\": {\"nonce\": \"") + kNonce + "\", \"appSecret\": \"" + kSecret + "\"}";
        if (!uniqueId.empty())
            text += ", \"user\": {\"UniqueID\": \"" + uniqueId + "\"}";
        file.write(QByteArray::fromStdString(text + "}"));
        file.close();
        ASSERT_TRUE(data.Read(path));
    }
    std::unique_ptr<CHttpClient> makeClient() {
        auto client = std::make_unique<CHttpClient>(
            &data, QString("{\"host\": \"127.0.0.1\", \"port\": %1}").arg(peer->port()));
        client->SetIntervals(150, 400, 5000);
        return client;
    }
    std::vector<Json::Value> events() {
        std::vector<Json::Value> out;
        std::istringstream lines(readText(dir + "/events"));
        for (std::string line; std::getline(lines, line);) {
            Json::Value value;
            std::istringstream(line) >> value;
            out.push_back(value);
        }
        return out;
    }
    int count(const std::string& event) {
        int n = 0;
        for (const Json::Value& e : events())
            n += e["event"].asString() == event;
        return n;
    }
    // Runs the event loop until `done` or 30 s have passed.
    template <typename Done>
    bool runUntil(Done done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    void expectNoErrors() {
        for (const Json::Value& e : events())
            EXPECT_NE(e["event"].asString(), "error") << e.toStyledString();
    }

    std::string dir;
    QLocalData data;
    std::unique_ptr<PythonStandIn> peer;
};

TEST_F(PushClientTest, RegistersLogsInAnswersPushesAndLogsInAgainAfterADrop) {
    ASSERT_NO_FATAL_FAILURE(startPeer({"--client-id", "cid-42", "--app-id", "cid-42", "--refuse-first-login", "--drop"}));
    ASSERT_NO_FATAL_FAILURE(settings(""));
    auto client = makeClient();
    QSignalSpy ids(client.get(), &CHttpClient::SgnSendClientID);
    std::vector<std::string> pushed;
    QObject::connect(client.get(), &CHttpClient::SgnPushMsg, [&pushed](std::string m) { pushed.push_back(m); });
    client->Start();

    ASSERT_TRUE(runUntil([&] { return count("login") >= 3 && count("heartbeat") >= 1; }));
    expectNoErrors();
    ASSERT_EQ(ids.count(), 1);
    EXPECT_EQ(ids.at(0).at(0).value<std::string>(), "cid-42");
    EXPECT_EQ(count("register"), 1);  // not again after the drop

    // A refused login is sent again with a new CSeq; after the drop the new
    // connection logs in again, CSeq going on.
    std::vector<std::pair<int, int>> logins;  // connection, CSeq
    for (const Json::Value& e : events())
        if (e["event"].asString() == "login")
            logins.emplace_back(e["conn"].asInt(), e["cseq"].asInt());
    ASSERT_GE(logins.size(), 3u);
    EXPECT_EQ(logins[0], std::make_pair(1, 1));
    EXPECT_EQ(logins[1], std::make_pair(1, 2));
    EXPECT_EQ(logins[2].first, 2);
    EXPECT_GT(logins[2].second, logins[1].second);
    EXPECT_EQ(count("pushed"), 1);

    // No CSeq answered with 0, the apostrophe dropped, UTF-8 bytes unchanged,
    // two messages of one write and one split in two all handed on.
    const std::vector<std::string> expected{"hello", "none", "\xe6\xb8\xa9\xe5\xba\xa6 ok \xc3\xbc", "first", "second",
                                            "split-body"};
    EXPECT_EQ(pushed, expected);
    client->Stop();
}

TEST_F(PushClientTest, RegisterWithAnotherCodeCountsAsRegisteredWithoutAnId) {
    ASSERT_NO_FATAL_FAILURE(startPeer({"--client-id", "ignored", "--register-code", "1", "--app-id", ""}));
    ASSERT_NO_FATAL_FAILURE(settings(""));
    auto client = makeClient();
    QSignalSpy ids(client.get(), &CHttpClient::SgnSendClientID);
    client->Start();
    ASSERT_TRUE(runUntil([&] { return count("login") >= 1; }));
    expectNoErrors();
    ASSERT_EQ(ids.count(), 1);
    EXPECT_EQ(ids.at(0).at(0).value<std::string>(), "");
}

// A hostile server's reply nested past the JSON reader's limit is no reply:
// no ID, no login, and the client lives on.
TEST_F(PushClientTest, RegisterReplyNestedTooDeepIsRefused) {
    for (const char* nesting : {"1001", "100000"}) {
        SCOPED_TRACE(nesting);
        dir = makeTempDir("push");
        ASSERT_NO_FATAL_FAILURE(startPeer({"--client-id", "cid", "--register-nesting", nesting}));
        ASSERT_NO_FATAL_FAILURE(settings(""));
        auto client = makeClient();
        QSignalSpy ids(client.get(), &CHttpClient::SgnSendClientID);
        client->Start();
        ASSERT_TRUE(runUntil([&] { return count("register") >= 1; }));
        QElapsedTimer clock;
        clock.start();
        runUntil([&] { return clock.elapsed() > 1000; });  // time for the reply to be read
        EXPECT_EQ(ids.count(), 0);
        EXPECT_EQ(count("login"), 0);
        client->Stop();
    }
}

TEST_F(PushClientTest, StoredClientIdSkipsRegister) {
    ASSERT_NO_FATAL_FAILURE(startPeer({"--app-id", "stored-7"}));
    ASSERT_NO_FATAL_FAILURE(settings("stored-7"));
    auto client = makeClient();
    QSignalSpy ids(client.get(), &CHttpClient::SgnSendClientID);
    client->Start();
    ASSERT_TRUE(runUntil([&] { return count("login") >= 1; }));
    expectNoErrors();
    EXPECT_EQ(count("register"), 0);
    ASSERT_GE(ids.count(), 1);
    EXPECT_EQ(ids.at(0).at(0).value<std::string>(), "stored-7");

    // Stopped, it stays quiet: a second Stop and a later Start do nothing.
    client->Stop();
    client->Stop();
    client->Start();
    const int logins = count("login"), beats = count("heartbeat");
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() > 1500; });
    EXPECT_EQ(count("login"), logins);
    EXPECT_EQ(count("heartbeat"), beats);
    EXPECT_EQ(ids.count(), 1);
}

TEST_F(PushClientTest, OnlyAWellFormedAddressStartsTheExchange) {
    settings("stored-7");  // a tick of a working client reports this at once
    const std::pair<const char*, bool> cases[] = {
        {"{\"host\": \"127.0.0.1\", \"port\": 9}", true},
        {"", false},
        {"not json", false},
        {"{\"host\": \"127.0.0.1\"}", false},
        {"{\"host\": 1, \"port\": 80}", false},
        {"{\"host\": \"127.0.0.1\", \"port\": \"80\"}", false},
    };
    for (const auto& [address, works] : cases) {
        SCOPED_TRACE(address);
        CHttpClient client(&data, address);
        QSignalSpy ids(&client, &CHttpClient::SgnSendClientID);
        client.OnConnectedTime();  // not started yet
        EXPECT_EQ(ids.count(), 0);
        client.Start();
        client.OnConnectedTime();
        EXPECT_EQ(ids.count(), works ? 1 : 0);
    }
}

}  // namespace

/*
 * Exercises how clients are created, shared, logged in, marked broken and destroyed, using fake
 * clients and factories that enter themselves in the component registry. A test asks for a client
 * through a wrapped factory, or for an IEcho component that brings its client along, and then
 * reads g_journal to see which logins, logouts and destructions followed, and in what order. The
 * client list and the registry outlive a single test, so each test has its own class ids or
 * releases what it made. Log lines are caught by a print hook and status reports by a recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Component/ClientFactory.h"
#include "Infra/Error.h"
#include "Infra/PrintLog.h"

using namespace Velkor::Component;
using Velkor::Infra::getLastError;
using Velkor::Infra::setLastError;

namespace {

// What the fake clients did, in order.
std::vector<std::string> g_journal;

// Its answers are set by the test. broken and loginWorks are public so that a test can change them
// after the factory has made the client.
class FakeClient : public IClient {
public:
    FakeClient(int userId, bool loginWorks) : loginWorks(loginWorks), m_userId(userId) {}
    void destroy() override
    {
        // Noted before the delete, as nothing of the object may be touched afterwards.
        g_journal.push_back("destroy");
        delete this;
    }
    Velkor::Infra::CVersion getVersion() override
    {
        return Velkor::Infra::CVersion("FakeClient", 1, 0, 0, "1", "Jan  1 2020");
    }
    // login() does not clear the flag, so a client once marked broken asks for a new login at each
    // later lookup.
    bool isBroken() override { return broken; }
    bool login() override
    {
        g_journal.push_back("login");
        return loginWorks;
    }
    bool logout() override
    {
        g_journal.push_back("logout");
        return true;
    }
    bool getUserID(int& userId) override
    {
        userId = m_userId;
        return true;
    }
    bool checkAuthority(const std::string&) override { return true; }

    bool broken = false;
    bool loginWorks;

private:
    int m_userId;
};

// The client factory of one class id; registered for the test's life.
class FakeClientFactory : public IClient::IFactory {
public:
    explicit FakeClientFactory(const char* id, bool makes = true, bool loginWorks = true)
        : m_id(id), m_makes(makes), m_loginWorks(loginWorks)
    {
        // Registered under the client interface's name, so an EchoFactory may have the same class
        // id without replacing this one.
        registerFactory(iid());
    }
    // The factories are locals of a test; leaving the registry here keeps a later lookup from
    // reaching one that is gone.
    ~FakeClientFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return m_id; }
    IClient* create(const ServerInfo&) override
    {
        // Counts the calls, including those that give null. User ids run 100, 101 and so on, and
        // the tests find a client again by that number.
        ++created;
        return m_makes ? new FakeClient(userIds++, m_loginWorks) : nullptr;
    }

    int created = 0;
    int userIds = 100;

private:
    // Only the pointer is kept, so the text must outlive the factory; the string literals used
    // here do.
    const char* m_id;
    bool m_makes;
    bool m_loginWorks;
};

// A component interface reached through clients.
class IEcho : public IUnknown {
public:
    // Carries the interface's registry name and the typed create(), whose parameter is what
    // callers of createComponentObject<IEcho> pass first.
    class IFactory : public IFactoryUnknown {
    public:
        static const char* iid() { return "ClientTestEcho"; }
        virtual IEcho* create(int value) = 0;
    };
    virtual int value() = 0;
};

class Echo : public IEcho {
public:
    explicit Echo(int value) : m_value(value) {}
    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override
    {
        return Velkor::Infra::CVersion("Echo", 1, 0, 0, "1", "Jan  1 2020");
    }
    int value() override { return m_value; }

private:
    int m_value;
};

class EchoFactory : public IEcho::IFactory {
public:
    explicit EchoFactory(const char* id) : m_id(id) { registerFactory(iid()); }
    ~EchoFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return m_id; }
    IEcho* create(int value) override { return new Echo(value); }

private:
    const char* m_id;
};

ServerInfo server(const char* address, int port = 37777)
{
    // The braces zero the fields not set here, so clients start without a user name; a later test
    // relies on that for its log line.
    ServerInfo info = {};
    info.address = address;
    info.port = port;
    return info;
}

// Log lines of the test, through a print hook.
std::string g_log;

bool collectLog(const char* text)
{
    g_log += text;
    return true;
}

// Collects the log between construction and the end of the scope. The text is cleared before the
// hook is attached, so lines of an earlier test can't satisfy a search. Detaching uses a second
// PrintHookProc made from the same function.
class PrintHookCapture {
public:
    PrintHookCapture()
    {
        g_log.clear();
        Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&collectLog));
    }
    ~PrintHookCapture() { Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&collectLog)); }
};

struct StatusRecorder {
    void onStatus(void* data, ClassID clsid, TComPtr<IClient> client, IClient::Status status, int reason)
    {
        // Stores the plain pointer for comparison only. Keeping the TComPtr would hold a reference
        // and upset the count that the test checks after abort().
        calls.push_back({data, clsid.name, client.get(), status, reason});
    }
    struct Call {
        void* data;
        std::string clsid;
        IClient* client;
        IClient::Status status;
        int reason;
    };
    std::vector<Call> calls;
};

} // namespace

TEST(ClientInstances, WrappedFactorySharesOneClientPerServer)
{
    FakeClientFactory factory("ClientTestShared");
    IClientFactoryWrap* wrapper = ClientFactory::wrapClientFactory(&factory);
    ASSERT_NE(wrapper, nullptr);
    // Wrapping a factory a second time gives the wrapper it already has, so both ways lead to the
    // same clients.
    EXPECT_EQ(ClientFactory::wrapClientFactory(&factory), wrapper);

    g_journal.clear();
    // The same texts in other buffers: matched by content.
    std::string address = "10.0.0.5";
    IClient* first = wrapper->create(server("10.0.0.5"));
    IClient* second = wrapper->create(server(address.c_str()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    // One reference for each create() call, so each caller owes one release.
    EXPECT_EQ(getRefCount(first), 2);
    EXPECT_EQ(factory.created, 1);

    // The port is part of what identifies a server: the same address with port 80 gets a client of
    // its own.
    IClient* other = wrapper->create(server("10.0.0.5", 80));
    EXPECT_NE(other, first);
    EXPECT_EQ(factory.created, 2);
    EXPECT_EQ(factory.instance(101), other);
    EXPECT_EQ(IClient::getCurrentUserID(), 101);  // the newest client

    // The last release logs the client out, then destroys it, and unlists it.
    EXPECT_EQ(ClientFactory::releaseClientObject(first), 1);
    // One holder is left, so the first release neither logs out nor destroys.
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(ClientFactory::releaseClientObject(first), 0);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"logout", "destroy"}));
    EXPECT_EQ(factory.instance(100), nullptr);
    // The factory is still registered, yet the answer is null: this call finds listed clients and
    // does not make one.
    EXPECT_EQ(ClientFactory::getAndMakeClientInstance(ClassID("ClientTestShared"), server("10.0.0.5")), nullptr);
    other->release();
    EXPECT_EQ(factory.instance(101), nullptr);
}

TEST(ClientInstances, LocalAndBrokenClientsAreNotShared)
{
    FakeClientFactory local("Local");
    IClientFactoryWrap* wrapper = ClientFactory::wrapClientFactory(&local);
    IClient* a = wrapper->create(ServerInfo::none);
    IClient* b = wrapper->create(ServerInfo::none);
    // Two calls with no server give two separate clients, each with its own release.
    EXPECT_NE(a, b);
    a->release();
    b->release();

    // A client whose new login failed after it broke stays listed as broken;
    // the next creation makes a new client and reports the old one.
    FakeClientFactory remote("ClientTestBroken");
    // Same class id as the client factory above; the two are told apart by their interface names.
    EchoFactory echoes("ClientTestBroken");
    const ServerInfo info = server("198.51.100.1");
    TComPtr<IEcho> echo = createComponentObject<IEcho>(1, ClassID("ClientTestBroken"), info);
    ASSERT_TRUE(echo);
    FakeClient* broken = static_cast<FakeClient*>(echo.getClient());
    broken->broken = true;
    // Both flags are needed: broken makes the next lookup log in again, and this makes that login
    // fail.
    broken->loginWorks = false;
    g_journal.clear();
    EXPECT_FALSE(createComponentObject<IEcho>(2, ClassID("ClientTestBroken"), info));
    // No logout follows the failed login, because echo still holds the client.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"login"}));

    PrintHookCapture log;
    IClient* fresh = ClientFactory::wrapClientFactory(&remote)->create(info);
    // echo keeps the old client alive, so its address can't have been reused and the comparison
    // means something.
    EXPECT_NE(fresh, broken);
    EXPECT_EQ(remote.created, 2);
    EXPECT_NE(g_log.find("has been in CClientInstanceList already."), std::string::npos);
    fresh->release();
}

TEST(ClientInstances, LookupWithoutServerLeavesClientsAlone)
{
    FakeClientFactory clients("Local");
    EchoFactory echoes("Local");
    TComPtr<IEcho> echo = createComponentObject<IEcho>(7);
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo.getClient(), nullptr);
    EXPECT_EQ(echo->value(), 7);
    // A client factory is registered for the same class id, but without a server in the call it
    // must not be asked.
    EXPECT_EQ(clients.created, 0);
}

TEST(ClientInstances, LookupWithServerLogsInOnceAndSharesTheClient)
{
    FakeClientFactory clients("ClientTestLogin");
    // The client factory is called "ClientTestLogin" only; it is found for this longer id by the
    // part before the dot.
    EchoFactory echoes("ClientTestLogin.Echo");
    const ServerInfo info = server("192.0.2.7");
    g_journal.clear();
    {
        TComPtr<IEcho> first = createComponentObject<IEcho>(1, ClassID("ClientTestLogin.Echo"), info);
        ASSERT_TRUE(first);
        ASSERT_NE(first.getClient(), nullptr);
        EXPECT_EQ(g_journal, (std::vector<std::string>{"login"}));
        Velkor::Infra::CTime loginTime;
        first.getClient()->getLoginTime(loginTime);
        // A year this late shows that the login stored a time, not an empty CTime.
        EXPECT_GE(loginTime.year, 2020);

        TComPtr<IEcho> second = createComponentObject<IEcho>(2, ClassID("ClientTestLogin.Echo"), info);
        EXPECT_EQ(second.getClient(), first.getClient());
        EXPECT_EQ(g_journal.size(), 1u);  // logged in and not broken: no new login
        EXPECT_EQ(clients.created, 1);
        // One reference each for first and second; the lookup leaves none of its own behind.
        EXPECT_EQ(getRefCount(first.getClient()), 2);

        // A broken client logs in again.
        static_cast<FakeClient*>(first.getClient())->broken = true;
        TComPtr<IEcho> third = createComponentObject<IEcho>(3, ClassID("ClientTestLogin.Echo"), info);
        EXPECT_EQ(third.getClient(), first.getClient());
        EXPECT_EQ(g_journal, (std::vector<std::string>{"login", "login"}));

        setLastError(0);
        second->value();  // a call through the pointer makes its client current
        EXPECT_EQ(IClient::getCurrentUserID(), 100);
    }
    // Three pointers went out of scope, but they shared one client, so there is a single logout
    // and a single destroy.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"login", "login", "logout", "destroy"}));
}

TEST(ClientInstances, FailedLoginsAndMissingFactoriesGiveNull)
{
    setLastError(0);
    EXPECT_EQ(ClientFactory::createAndMakeClientObject(ClassID("ClientTestNone"), server("x")), nullptr);
    // With no factory for the class id the error ends in 2; in the next block a factory exists but
    // returns null, and it ends in 3.
    EXPECT_EQ(getLastError(), 0x10030002);
    {
        FakeClientFactory barren("ClientTestBarren", false);
        EXPECT_EQ(ClientFactory::createAndMakeClientObject(ClassID("ClientTestBarren"), server("x")), nullptr);
        EXPECT_EQ(getLastError(), 0x10030003);
    }

    // A new client whose login fails stays listed, unused, until the idle
    // removal takes it five minutes later.
    FakeClientFactory refusing("ClientTestRefused", true, false);
    EchoFactory echoes("ClientTestRefused");
    g_journal.clear();
    TComPtr<IEcho> echo = createComponentObject<IEcho>(1, ClassID("ClientTestRefused"), server("y"));
    EXPECT_FALSE(echo);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"login"}));
    IUnknown* listed = ClientFactory::getAndMakeClientInstance(ClassID("ClientTestRefused"), server("y"));
    ASSERT_NE(listed, nullptr);
    // The lookup added a reference and this gives it back. The one that remains is left to the
    // idle removal.
    EXPECT_EQ(ClientFactory::releaseClientObject(static_cast<IClient*>(listed)), 1);

    // Taken after the failed login, so now + 300001 is surely more than 300000 ms, five minutes,
    // past it. Passing the time in spares the test the wait.
    const uint64_t now = Velkor::Infra::CTime::getCurrentMilliSecond();
    CClientInstanceList::instance()->removeIdleClients(now + 1000);
    EXPECT_EQ(g_journal.size(), 1u);
    CClientInstanceList::instance()->removeIdleClients(now + 300001);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"login", "logout", "destroy"}));
    EXPECT_EQ(ClientFactory::getAndMakeClientInstance(ClassID("ClientTestRefused"), server("y")), nullptr);
}

TEST(ClientInstances, ExplicitClientsAreNeverIdle)
{
    FakeClientFactory factory("ClientTestKept");
    IClient* client = ClientFactory::wrapClientFactory(&factory)->create(server("z"));
    g_journal.clear();
    // Ten minutes ahead, twice the idle limit, yet the client stays, since the caller of create()
    // still holds it.
    CClientInstanceList::instance()->removeIdleClients(Velkor::Infra::CTime::getCurrentMilliSecond() + 600000);
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(factory.instance(100), client);
    client->release();
}

TEST(ClientInstances, CurrentUserIsPerThread)
{
    FakeClientFactory factory("ClientTestUser");
    IClient* client = ClientFactory::wrapClientFactory(&factory)->create(server("u"));
    Velkor::Component::Detail::CComponentHelper::setAsCurrentUser(client);
    EXPECT_EQ(IClient::getCurrentUserID(), 100);
    // Null leaves the current user as it was instead of resetting it to 0.
    Velkor::Component::Detail::CComponentHelper::setAsCurrentUser(nullptr);
    EXPECT_EQ(IClient::getCurrentUserID(), 100);
    // Starts at -1 so that the 0 read by a thread with no current user can be told from no reading
    // at all. The join comes before the check, so the value is complete.
    int otherThread = -1;
    std::thread([&] { otherThread = IClient::getCurrentUserID(); }).join();
    EXPECT_EQ(otherThread, 0);
    client->release();
}

TEST(ClientInstances, RecordKeepsServerUserNameAndStatusProcedures)
{
    FakeClientFactory factory("ClientTestRecord");
    IClient* client = ClientFactory::wrapClientFactory(&factory)->create(server("rec", 554));
    PrintHookCapture log;

    ServerInfo copy = {};
    EXPECT_TRUE(client->getServerInfo(copy));
    EXPECT_STREQ(copy.address, "rec");
    EXPECT_EQ(copy.port, 554);
    EXPECT_NE(g_log.find("userName of client is a null string!"), std::string::npos);

    client->saveUserName("admin");
    // The first name stays: the second call only logs a line, and the copy below still reads
    // "admin".
    client->saveUserName("guest");
    EXPECT_NE(g_log.find("username of client has already saved."), std::string::npos);
    client->getServerInfo(copy);
    EXPECT_STREQ(copy.userName, "admin");

    StatusRecorder recorder;
    const IClient::StatusProc proc(&StatusRecorder::onStatus, &recorder);
    EXPECT_TRUE(client->attachStatusProc(proc));
    // The same procedure is refused the second time, so abort() below reports once and not twice.
    EXPECT_FALSE(client->attachStatusProc(proc));
    int marker = 0;
    client->setCustomData(&marker);
    EXPECT_EQ(client->getCustomData(), &marker);
    g_journal.clear();
    // The recorder gets the custom data, the class id and the reason. The client is logged out but
    // not destroyed, and its single reference is still the test's to release.
    EXPECT_TRUE(client->abort(42));
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].data, &marker);
    EXPECT_EQ(recorder.calls[0].clsid, "ClientTestRecord");
    EXPECT_EQ(recorder.calls[0].client, client);
    EXPECT_EQ(recorder.calls[0].status, IClient::statusBroken);
    EXPECT_EQ(recorder.calls[0].reason, 42);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"logout"}));
    EXPECT_EQ(getRefCount(client), 1);
    EXPECT_TRUE(client->detachStatusProc(proc));
    EXPECT_FALSE(client->detachStatusProc(proc));

    // Operations a client does not implement.
    Velkor::Infra::CTime now;
    ServerChallenge challenge;
    // FakeClient overrides none of these, so the base versions answer. The last error is read
    // once, after all six calls, so it shows only what the last of them to set it left there.
    const std::vector<bool> results = {client->loginAgain(ServerInfo::none), client->loginFirst(),
                                       client->getChallenge(challenge), client->getCurrentTime(now),
                                       client->setCurrentTime(now, 0), client->checkAuthorityString("x")};
    for (bool result : results)
        EXPECT_FALSE(result);
    EXPECT_EQ(getLastError(), 0x10030010);
    client->release();
}

TEST(ClientInstancesDeathTest, BrokenPreconditionsEndTheProcess)
{
    // Built directly and not through a wrapped factory, so it lacks the internal record that
    // getCustomData() needs. EXPECT_DEATH runs the statement in a child process and looks for this
    // text in its error output.
    EXPECT_DEATH(
        {
            FakeClient unwrapped(1, true);
            unwrapped.getCustomData();
        },
        "m_internal");
    EXPECT_DEATH(ClientFactory::releaseClientObject(nullptr), "client != NULL");
}

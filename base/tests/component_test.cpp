/*
 * Checks the component registry from lookup to last release: factories found by interface and
 * class id, error codes, reference counts, pointers that check their interface, one object per
 * key, and the older registry with its loadable libraries. Probe objects count themselves in
 * g_alive, so a test notes the number first and expects it back at the end. Unlike factories that
 * register themselves, the ones here are registered and unregistered by the test, under an
 * interface name it has set beforehand.
 */
#include "Component/ComPtr.h"
#include "Component/ComponentRegistry.h"
#include "Component/ObjectTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Velkor::Component;
using Velkor::Infra::getLastError;
using Velkor::Infra::setLastError;

namespace {

// Probe and Stranger objects now in existence. Tests compare it with an earlier reading and not
// with 0, so they don't depend on each other.
std::atomic<int> g_alive{0};

class IProbe : public IUnknown {
public:
    class IFactory : public IFactoryUnknown {
    public:
        // Reads a variable, not a literal, so that a test can move the whole interface to another
        // registry name.
        static const char* iid() { return s_iid; }
        virtual IProbe* create(const Velkor::Infra::CString& text) = 0;
    };
    virtual Velkor::Infra::CString text() = 0;
    virtual bool rev_func1() { return Velkor::Component::Detail::unsupportedOperation(); }

    // Factories must be registered and removed under the name in force at that moment, so it has
    // to stay the same for the length of a test.
    static const char* s_iid;
};
const char* IProbe::s_iid = "IProbe";

class Probe : public IProbe {
public:
    explicit Probe(const Velkor::Infra::CString& t) : m_text(t) { ++g_alive; }
    ~Probe() override { --g_alive; }
    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override { return Velkor::Infra::CVersion("Probe", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017"); }
    Velkor::Infra::CString text() override { return m_text; }

private:
    Velkor::Infra::CString m_text;
};

// A component of another interface, to show a pointer of the wrong interface is empty.
class Stranger : public IUnknown {
public:
    Stranger() { ++g_alive; }
    ~Stranger() override { --g_alive; }
    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override { return Velkor::Infra::CVersion("Stranger", 1, 0, 0, "", "Jan  6 2017"); }
};

// The prefix shows in the object's text which factory made it. With makes false it stands for a
// factory that is found but creates nothing.
class ProbeFactory : public IProbe::IFactory {
public:
    ProbeFactory(const char* id, const char* prefix, bool makes = true) : m_id(id), m_prefix(prefix), m_makes(makes) {}
    const char* clsid() override { return m_id; }
    IProbe* create(const Velkor::Infra::CString& text) override
    {
        return m_makes ? new Probe(Velkor::Infra::CString(m_prefix) + text) : nullptr;
    }

private:
    const char* m_id;
    const char* m_prefix;
    bool m_makes;
};

// Each test works on an interface name of its own: the registry is process-wide.
struct ProbeInterface {
    // Must be declared before the factories are registered. The literal passed in is used by
    // pointer, and the destructor sets the usual name again.
    explicit ProbeInterface(const char* iid) { IProbe::s_iid = iid; }
    ~ProbeInterface() { IProbe::s_iid = "IProbe"; }
};

} // namespace

TEST(ComponentFactory, LookupErrorsAreReportedThroughTheLastError)
{
    ProbeInterface name("IProbe.errors");
    setLastError(0);
    // Nothing was ever registered under this name, which gives another error than a known
    // interface with an unknown class id below.
    EXPECT_FALSE(createComponentObject<IProbe>("x"));
    EXPECT_EQ(getLastError(), 0x10030000);

    ProbeFactory local("Local", "");
    local.registerFactory(IProbe::s_iid);
    setLastError(0);
    EXPECT_FALSE((createComponentObject<IProbe>("x", ClassID("Local.Other"), ServerInfo::none)));
    EXPECT_EQ(getLastError(), 0x10030001);
    EXPECT_STREQ(Velkor::Infra::getErrMsg(0x10030001), "Component error: class not found!");

    ProbeFactory empty("Empty", "", false);
    empty.registerFactory(IProbe::s_iid);
    setLastError(0);
    EXPECT_FALSE((createComponentObject<IProbe>("x", ClassID("Empty"), ServerInfo::none)));
    // Same factory, same null result, but the two calls report different codes: 0x1003000d when
    // creating an object and 0x1003000e when getting an instance.
    EXPECT_EQ(getLastError(), 0x1003000d);
    setLastError(0);
    EXPECT_FALSE((getComponentInstance<IProbe>("x", ClassID("Empty"), ServerInfo::none)));
    EXPECT_EQ(getLastError(), 0x1003000e);
    local.unregisterFactory(IProbe::s_iid);
    empty.unregisterFactory(IProbe::s_iid);
}

TEST(ComponentFactory, CreatesByInterfaceAndWholeClassIdText)
{
    ProbeInterface name("IProbe.create");
    ProbeFactory local("Local", "local:"), mikey("Local.Mikey", "mikey:");
    local.registerFactory(IProbe::s_iid);
    mikey.registerFactory(IProbe::s_iid);
    const int before = g_alive;
    {
        // No class id is given, and the "local:" prefix below shows that the factory named "Local"
        // was used.
        TComPtr<IProbe> a = createComponentObject<IProbe>("UNKNOWN");
        ASSERT_TRUE(a);
        EXPECT_EQ(a.getClient(), nullptr);
        EXPECT_EQ(a->text(), "local:UNKNOWN");
        // The class id is matched as a whole: "Local" is registered too, but must not answer for
        // "Local.Mikey".
        TComPtr<IProbe> b = createComponentObject<IProbe>("PS", ClassID("Local.Mikey"), ServerInfo::none);
        EXPECT_EQ(b->text(), "mikey:PS");
        TComPtr<IProbe> c = a;
        EXPECT_EQ(getRefCount(a.get()), 2);
        // Assignment gives up the old object and takes a share in the new one: a's count falls
        // from 2 to 1 and b's rises from 1 to 2.
        c = b;
        EXPECT_EQ(getRefCount(a.get()), 1);
        EXPECT_EQ(getRefCount(b.get()), 2);

        setLastError(0);
        EXPECT_FALSE(a->rev_func1());
        EXPECT_EQ(getLastError(), 0x10030010);
        // Three pointers, but only two objects, because copying a pointer does not copy the
        // component.
        EXPECT_EQ(g_alive, before + 2);
    }
    EXPECT_EQ(g_alive, before);
    local.unregisterFactory(IProbe::s_iid);
    mikey.unregisterFactory(IProbe::s_iid);
}

TEST(ComponentFactory, ReplacingAndUnregisteringKeepTheClassIdListed)
{
    ProbeInterface name("IProbe.replace");
    ProbeFactory first("Local", "first:"), second("Local", "second:"), other("Alpha", "");
    first.registerFactory(IProbe::s_iid);
    second.registerFactory(IProbe::s_iid);
    other.registerFactory(IProbe::s_iid);
    // The last factory registered for a class id wins. The temporary pointer lives to the end of
    // the expression, so the component is still there while text() is compared.
    EXPECT_EQ(createComponentObject<IProbe>("x")->text(), "second:x");
    // The ids come in alphabetical order, not in order of registration: "Alpha" was added last.
    EXPECT_EQ(ClassID::getClassIDs(IProbe::s_iid), (std::vector<std::string>{"Alpha", "Local"}));

    // Removing the second factory does not bring back the first one; the id stays listed with no
    // factory behind it.
    second.unregisterFactory(IProbe::s_iid);
    EXPECT_EQ(ClassID::getClassIDs(IProbe::s_iid), (std::vector<std::string>{"Alpha", "Local"}));
    setLastError(12345);
    EXPECT_FALSE(createComponentObject<IProbe>("x"));
    // For an id that is listed but has no factory, the lookup fails without touching the last
    // error, so the number set before is still there.
    EXPECT_EQ(getLastError(), 12345);

    ClassIDList list(IProbe::s_iid);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0], "Alpha");
    EXPECT_EQ(list[1], "Local");
    EXPECT_TRUE(ClassID::getClassIDs("IProbe.never").empty());
    // With two entries the valid indexes are 0 and 1; one past the end stops the process.
    EXPECT_DEATH(list[2], "index");
    other.unregisterFactory(IProbe::s_iid);
}

TEST(ComponentFactory, InstancesHandOutTheCreationReferenceFirst)
{
    const int before = g_alive;
    IUnknown* object = new Probe("shared");
    EXPECT_EQ(Velkor::Component::Detail::CComponentHelper::makeComponentInstance(object), object);
    // The first call hands out the reference the object was created with, so the count stays 1.
    // Each later call adds one, and three calls need three releases.
    EXPECT_EQ(getRefCount(object), 1);
    Velkor::Component::Detail::CComponentHelper::makeComponentInstance(object);
    Velkor::Component::Detail::CComponentHelper::makeComponentInstance(object);
    EXPECT_EQ(getRefCount(object), 3);
    EXPECT_EQ(object->release(), 2);
    EXPECT_EQ(object->release(), 1);
    EXPECT_EQ(object->release(), 0);
    EXPECT_EQ(g_alive, before);

    // A new object handed out once, then shared: the second holder adds one.
    IUnknown* made = Velkor::Component::Detail::CComponentHelper::makeComponentObject(new Probe("made"));
    // makeComponentObject has already handed out the creation reference, so this first
    // makeComponentInstance call adds one.
    Velkor::Component::Detail::CComponentHelper::makeComponentInstance(made);
    EXPECT_EQ(getRefCount(made), 2);
    Velkor::Component::Detail::CComponentHelper::release(made);
    Velkor::Component::Detail::CComponentHelper::release(made);
    // Releasing null is allowed and changes nothing.
    Velkor::Component::Detail::CComponentHelper::release(static_cast<IUnknown*>(nullptr));
    EXPECT_EQ(g_alive, before);
}

TEST(ComponentFactory, PointerOfTheWrongInterfaceIsEmptyAndDropsTheObject)
{
    const int before = g_alive;
    // The pointer takes over the new object, finds that it is no IProbe and releases it, so
    // nothing is left for the caller to free.
    TComPtr<IProbe> p(new Stranger);
    EXPECT_FALSE(p);
    EXPECT_EQ(g_alive, before);
    TComPtr<IProbe> none;
    EXPECT_DEATH(none->text(), "m_ptr != NULL");
}

namespace {

// Has no content; it only serves as the first template argument of the session factory.
struct SessionTag {};

struct SessionKey : Velkor::Component::Detail::key_base {
    explicit SessionKey(int id) : id(id) {}
    // Defined after Session, because the comparison needs the complete class.
    bool same_as(IUnknown* object) const override;
    int id;
};

class Session : public IUnknown {
public:
    explicit Session(int id) : id(id) { ++created; }
    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override { return Velkor::Infra::CVersion("Session", 1, 0, 0, "", "Jan  6 2017"); }
    // A negative id stands for a creation that fails.
    static Session* create(const SessionKey& key) { return key.id < 0 ? nullptr : new Session(key.id); }
    int id;
    // Counts constructions and is never lowered, so a test can tell a new object from a reused
    // one.
    static int created;
};
int Session::created = 0;

// The cast is not checked at run time, so this key may only be compared with objects of a table
// that holds Sessions.
bool SessionKey::same_as(IUnknown* object) const { return static_cast<Session*>(object)->id == id; }

typedef Velkor::Component::Detail::TSingletonFactory<SessionTag, Session, SessionKey> SessionFactory;

} // namespace

TEST(ObjectTable, OneObjectPerKeyUntilItsLastRelease)
{
    Session* a = SessionFactory::create(SessionKey(1));
    Session* b = SessionFactory::create(SessionKey(1));
    Session* other = SessionFactory::create(SessionKey(2));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    EXPECT_EQ(getRefCount(a), 2);
    // Three create() calls but two entries, since keys 1 and 1 share an object.
    EXPECT_EQ(SessionFactory::table().count(), 2u);
    EXPECT_EQ(SessionFactory::create(SessionKey(-1)), nullptr);

    a->release();
    b->release();
    EXPECT_EQ(SessionFactory::table().count(), 1u);
    const int made = Session::created;
    Session* fresh = SessionFactory::create(SessionKey(1));
    // Compares the count and not the addresses, as the new object may get the memory of the one
    // just destroyed.
    EXPECT_EQ(Session::created, made + 1);
    EXPECT_EQ(getRefCount(fresh), 1);
    fresh->release();
    other->release();
    EXPECT_EQ(SessionFactory::table().count(), 0u);
}

namespace {

int g_olderCreated = 0;

// Ignores the server, so any difference between servers in the test comes from the registry and
// not from here.
IUnknown* makeOlderProbe(const ServerInfo*)
{
    ++g_olderCreated;
    return new Probe("older");
}

} // namespace

TEST(OlderRegistry, SharesInstancesPerServerAndUnlistsThemAtTheEnd)
{
    const int before = g_alive;
    EXPECT_TRUE(registerComponent("OlderProbe", &makeOlderProbe));
    // Registering a name again succeeds, so a caller can't tell from the result that it replaced a
    // creator.
    EXPECT_TRUE(registerComponent("OlderProbe", &makeOlderProbe)); // replaced, with a warning

    IUnknown* a = getComponentInstance("OlderProbe", nullptr);
    IUnknown* b = getComponentInstance("OlderProbe", nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(getRefCount(a), 2);

    ServerInfo server = {};
    server.address = "10.0.0.1";
    server.port = 554;
    ServerInfo sameServer = {};
    sameServer.address = "10.0.0.1";
    sameServer.port = 554;
    sameServer.userName = ""; // null and empty texts match
    IUnknown* remote = getComponentInstance("OlderProbe", &server);
    // No server and a given server are separate entries, even for the same component name.
    EXPECT_NE(remote, a);
    IUnknown* remoteAgain = getComponentInstance("OlderProbe", &sameServer);
    EXPECT_EQ(remoteAgain, remote);

    // Asking for an object makes a new one although an instance is listed, and does not add it to
    // the list.
    IUnknown* loose = createComponentObject("OlderProbe", nullptr);
    EXPECT_NE(loose, a);
    EXPECT_EQ(loose->release(), 0); // not listed: destroyed directly

    a->release();
    b->release();
    remote->release();
    remoteAgain->release();
    EXPECT_EQ(g_alive, before);
    const int made = g_olderCreated;
    IUnknown* again = getComponentInstance("OlderProbe", nullptr);
    // The last release took the instance off the list, so the creator must run once more for the
    // same name.
    EXPECT_EQ(g_olderCreated, made + 1);
    again->release();
    EXPECT_EQ(getComponentInstance("NoSuchComponent", nullptr), nullptr);
}

namespace {

std::string programDirectory()
{
    char path[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return std::string();
    std::string p(path, size_t(n));
    // Keeps the final slash, so names can be appended directly: "/a/b/prog" gives "/a/b/". Without
    // a slash, npos + 1 is 0 and the result is empty.
    return p.substr(0, p.rfind('/') + 1);
}

bool buildLibrary(const std::string& dir, const std::string& name)
{
    const std::string source = dir + "lib" + name + ".c";
    // The temporary stream closes at the end of this statement, so the source is fully written
    // before the compiler reads it. As C code the function keeps its plain name, for example
    // createCwdProbeObject. It returns null, which the test uses to check a creator that makes
    // nothing.
    std::ofstream(source) << "void* create" << name << "Object(const void* info) { (void)info; return 0; }\n";
    const std::string command = "cc -shared -fPIC -o '" + dir + "lib" + name + ".so' '" + source + "' 2>/dev/null";
    const bool ok = std::system(command.c_str()) == 0;
    std::remove(source.c_str());
    return ok;
}

} // namespace

// Libraries of the older registry come only from this library's own
// directory, never from the working directory.
TEST(OlderRegistry, DynamicCreatorsLoadOnlyFromTheLibrarysDirectory)
{
    const std::string own = programDirectory();
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the six
    // X characters.
    char tmpl[] = "/tmp/older-registry-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string cwd = std::string(tmpl) + "/";
    if (!buildLibrary(own, "OwnDirProbe") || !buildLibrary(cwd, "CwdProbe"))
        FAIL() << "no C compiler to build the probe libraries (tools/install-deps provides it)";
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    // From here the working directory holds a loadable libCwdProbe.so. Without it, a null result
    // for that name would prove nothing about where the registry looks.
    ASSERT_EQ(chdir(cwd.c_str()), 0);

    // Shows that a library built this way does load, so the null results below come from the place
    // or the name.
    EXPECT_NE(getDynamicCreator("OwnDirProbe"), nullptr);
    EXPECT_EQ(getDynamicCreator("CwdProbe"), nullptr);
    // A name with a path in it must not lead out of the directory.
    EXPECT_EQ(getDynamicCreator("../tmp/CwdProbe"), nullptr);
    EXPECT_EQ(getDynamicCreator("AVeryLongComponentNameThatWouldBeCut"), nullptr);
    // The creator returns no object: nothing is listed.
    EXPECT_EQ(getComponentInstance("OwnDirProbe", nullptr), nullptr);

    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(chdir(previous), 0);
    std::remove((own + "libOwnDirProbe.so").c_str());
    std::remove((cwd + "libCwdProbe.so").c_str());
    // Works only on an empty directory, so the library in it is removed first.
    rmdir(tmpl);
}

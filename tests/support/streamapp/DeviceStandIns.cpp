/*
 * Registers static factories with the component framework and implements the product information,
 * event recorder, console and web server behind them. Apart from the user clients, the factories
 * hand out the same objects that tests reach through instance(), so a test prepares and inspects
 * the state the server works on. The console and the web server keep the procs attached to them
 * and call them with their mutex released. Removing the factories does not reset the objects'
 * state.
 */
#include "DeviceStandIns.h"

#include <sstream>

namespace StandIn {

namespace {
using Velkor::Infra::CGuard;

Velkor::Infra::CVersion version(const char* name)
{
    return Velkor::Infra::CVersion(name, 1, 0, 0, "", __DATE__);
}

// A factory of a component under a class id, handing out its one object.
template <class Interface, class StandIn>
class Factory : public Interface::IFactory {
public:
    // Only the pointer is kept, so the text must outlive the factory, as a string literal does.
    explicit Factory(const char* clsid = "Local") : m_clsid(clsid) {}
    const char* clsid() override { return m_clsid; }
    Interface* instance() override { return &StandIn::instance(); }

private:
    const char* m_clsid;
};

Factory<Velkor::Manager::IConfigManager, ConfigManager> g_configFactory;
Factory<Velkor::Manager::IUserManager, UserManager> g_userFactory;
// ONVIF accounts are checked under the class id of their hash.
Factory<Velkor::Manager::IUserManager, UserManager> g_onvifUserFactory("Local.SHA-1");
Factory<Velkor::Manager::IMagicBox, MagicBox> g_magicFactory;
Factory<Velkor::Manager::IEventManager, EventManager> g_eventFactory;
Factory<Velkor::Manager::IConsole, Console> g_consoleFactory;
Factory<Velkor::WebApp::IWebApp, WebApp> g_webFactory;
UserClient::Factory g_clientFactory;

struct Registration {
    Velkor::Component::IFactoryUnknown& factory;
    const char* iid;
};
// One list drives both install() and uninstall(), so the two stay in step. The user manager
// interface is listed twice: its factories differ in class id but return the same object, so an
// account added once is found under both.
const Registration kRegistrations[] = {
    {g_configFactory, Velkor::Manager::IConfigManager::IFactory::iid()},
    {g_userFactory, Velkor::Manager::IUserManager::IFactory::iid()},
    {g_onvifUserFactory, Velkor::Manager::IUserManager::IFactory::iid()},
    {g_magicFactory, Velkor::Manager::IMagicBox::IFactory::iid()},
    {g_eventFactory, Velkor::Manager::IEventManager::IFactory::iid()},
    {g_consoleFactory, Velkor::Manager::IConsole::IFactory::iid()},
    {g_webFactory, Velkor::WebApp::IWebApp::IFactory::iid()},
    {g_clientFactory, Velkor::Component::IClient::IFactory::iid()},
};
} // namespace

void install()
{
    for (const Registration& r : kRegistrations) {
        r.factory.registerFactory(r.iid);
    }
}

void uninstall()
{
    for (const Registration& r : kRegistrations) {
        r.factory.unregisterFactory(r.iid);
    }
}

void putServerTables(int port)
{
    Json::Value rtsp;
    rtsp["Enable"] = true;
    rtsp["Port"] = port;
    ConfigManager::instance().putConfig("RTSP", rtsp);
    Json::Value ntp;
    ntp["TimeZone"] = 13;
    ConfigManager::instance().putConfig("NTP", ntp);
    // An empty array, so a reader finds the table present but without entries.
    ConfigManager::instance().putConfig("Encode", Json::Value(Json::arrayValue));
}

MagicBox& MagicBox::instance()
{
    static MagicBox one;
    return one;
}

// Until a test sets a definition, it has no members and each lookup by name gives false.
MagicBox::MagicBox() : m_definition(Json::objectValue), m_deviceClass("IPC") {}

void MagicBox::setDefinition(const Json::Value& definition)
{
    CGuard guard(m_mutex);
    m_definition = definition;
}

void MagicBox::setDeviceClass(const std::string& deviceClass)
{
    CGuard guard(m_mutex);
    m_deviceClass = deviceClass;
}

bool MagicBox::getDeviceClass(std::string& deviceClass)
{
    CGuard guard(m_mutex);
    deviceClass = m_deviceClass;
    return true;
}

bool MagicBox::getSerialNo(std::string& serial)
{
    serial = "STANDIN0123456789";
    return true;
}

// A null name asks for the whole definition. The isMember() test must precede operator[], which
// would add a null member for a missing name and make the next lookup succeed.
bool MagicBox::getProductDefinition(const char* name, Json::Value& value)
{
    CGuard guard(m_mutex);
    if (name == nullptr) {
        value = m_definition;
        return true;
    }
    if (!m_definition.isMember(name)) {
        return false;
    }
    value = m_definition[name];
    return true;
}

Velkor::Infra::CVersion MagicBox::getVersion() { return version("MagicBox"); }

EventManager& EventManager::instance()
{
    static EventManager one;
    return one;
}

// Returns a copy, so a test can walk it while further events are recorded.
std::vector<EventManager::Event> EventManager::events()
{
    CGuard guard(m_mutex);
    return m_events;
}

void EventManager::clear()
{
    CGuard guard(m_mutex);
    m_events.clear();
}

// The fourth argument is not recorded. A null code is kept as empty text, because a std::string
// cannot be built from null.
bool EventManager::notify(const char* code, int index, int action, int, const Json::Value& data)
{
    CGuard guard(m_mutex);
    m_events.push_back(Event{code != nullptr ? code : "", index, action, data});
    return true;
}

Velkor::Infra::CVersion EventManager::getVersion() { return version("EventManager"); }

// The arguments of one run: "-x a b -y c" reads as option x with a and b,
// then option y with c.
class Console::Options : public Velkor::Manager::IConsole::IOptions {
public:
    explicit Options(const std::vector<std::string>& words) : m_words(words) {}

    // Skips words that are not options and returns the next option's letter, or -1 at the end. For
    // "-p file -v" successive calls give p, v and -1. Just the first letter counts, so "-port"
    // also reads as p.
    int getOption() override
    {
        while (m_next < m_words.size() && !isOption(m_words[m_next])) {
            ++m_next;
        }
        if (m_next == m_words.size()) {
            return -1;
        }
        m_current = m_next++;
        // Going through unsigned char keeps a byte above 127 from becoming negative and being
        // mistaken for the end value.
        return static_cast<unsigned char>(m_words[m_current][1]);
    }

    // Arguments count from 0 after the current option and stop at the next one. With "-x a b -y c"
    // and x current, index 1 gives b, while index 2 lands on "-y" and gives null. Before the first
    // getOption() there is no current option, so the answer is null as well.
    const char* getArgument(int index) override
    {
        size_t at = m_current + 1 + size_t(index);
        if (index < 0 || m_current == kNone || at >= m_words.size()) {
            return nullptr;
        }
        for (size_t i = m_current + 1; i <= at; ++i) {
            if (isOption(m_words[i])) {
                return nullptr;
            }
        }
        return m_words[at].c_str();
    }

private:
    static const size_t kNone = size_t(-1);
    // A lone "-" is an argument. The length test also guarantees the letter that getOption() reads
    // at position 1. A negative number such as "-5" counts as an option.
    static bool isOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }
    std::vector<std::string> m_words;
    size_t m_next = 0;
    size_t m_current = kNone;
};

Console& Console::instance()
{
    static Console one;
    return one;
}

// Words are split at white space without any quoting. The first one selects the command and is not
// passed on, so for "rtsp -p file" the proc gets a count of 2.
int Console::run(const std::string& line)
{
    std::istringstream in(line);
    std::string name;
    in >> name;
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    Proc proc;
    {
        CGuard guard(m_mutex);
        for (const Command& command : m_commands) {
            if (command.name == name) {
                proc = command.proc;
            }
        }
    }
    if (proc.empty()) {
        return -1;
    }
    Options options(words);
    std::vector<char*> argv;
    for (std::string& word : words) {
        // These pointers lead into words, which must stay unchanged until the proc returns.
        // Options has its own copy, so a proc that writes to its arguments does not disturb option
        // reading.
        argv.push_back(&word[0]);
    }
    // Ends the array as main()'s argv ends; the count passed to the proc leaves it out.
    argv.push_back(nullptr);
    {
        CGuard guard(m_mutex);
        // Lets the proc reach its options through getOptions(). They live on this stack frame, so
        // the pointer is reset before returning.
        m_running = &options;
    }
    int result = proc(int(words.size()), argv.data());
    CGuard guard(m_mutex);
    m_running = nullptr;
    return result;
}

bool Console::has(const std::string& name)
{
    CGuard guard(m_mutex);
    for (const Command& command : m_commands) {
        if (command.name == name) {
            return true;
        }
    }
    return false;
}

bool Console::attach(const char* name, const char* help, const Proc& proc)
{
    if (name == nullptr || proc.empty() || has(name)) {
        return false;
    }
    CGuard guard(m_mutex);
    m_commands.push_back(Command{name, help != nullptr ? help : "", proc});
    return true;
}

bool Console::detach(const char* name)
{
    CGuard guard(m_mutex);
    for (auto it = m_commands.begin(); it != m_commands.end(); ++it) {
        // A null name matches nothing. Erasing invalidates the iterator, hence the immediate
        // return.
        if (name != nullptr && it->name == name) {
            m_commands.erase(it);
            return true;
        }
    }
    return false;
}

Velkor::Manager::IConsole::IOptions* Console::getOptions()
{
    CGuard guard(m_mutex);
    return m_running;
}

Velkor::Infra::CVersion Console::getVersion() { return version("Console"); }

WebApp& WebApp::instance()
{
    static WebApp one;
    return one;
}

bool WebApp::attached()
{
    CGuard guard(m_mutex);
    return !m_test.empty() && !m_handOver.empty();
}

// A test result of 0 claims the connection for the RTSP server and passes fd on; with any other
// result the hand-over is not called. This method does not close fd itself. Without an attached
// test the answer is -1.
int WebApp::offer(int fd, const std::string& head)
{
    HandOverProc handOver;
    RequestTestProc test;
    {
        CGuard guard(m_mutex);
        // Both procs are copied under one lock, so they come from the same attachRtspProc() call.
        handOver = m_handOver;
        test = m_test;
    }
    if (test.empty()) {
        return -1;
    }
    int result = test(head.data(), int(head.size()));
    if (result == 0) {
        handOver(fd, head.data(), int(head.size()));
    }
    return result;
}

// Replaces the earlier pair. Attaching empty procs detaches the server: attached() then gives
// false and offer() gives -1.
bool WebApp::attachRtspProc(const HandOverProc& handOver, const RequestTestProc& test)
{
    CGuard guard(m_mutex);
    m_handOver = handOver;
    m_test = test;
    return true;
}

Velkor::Infra::CVersion WebApp::getVersion() { return version("WebApp"); }

} // namespace StandIn

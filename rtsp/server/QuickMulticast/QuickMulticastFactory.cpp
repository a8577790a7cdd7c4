// The quick multicast factory: one object per key, made on first request and
// kept until exit, and the console switch of its debug trace.
#include "QuickMulticast.h"

#include "../Rtsp/Server/ServerLog.h"

#include "Manager/DeviceComponent.h"
#include "Manager/IConsole.h"

#include <cstdlib>
#include <list>
#include <mutex>
#include "CheckedText.h"

#define RUVLOG_PATH "QuickMulticast/QuickMulticastFactory"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_INFO;
// "Debug print switch: 0 off, any other value on", as the device's console
// shows it (GBK).
const char* const kDebugHelp = "\xb5\xf7\xca\xd4\xb4\xf2\xd3\xa1\xbf\xaa\xb9\xd8\xa3\xac"
                               "0\xb9\xd8\xb1\xd5\xa3\xac\xc6\xe4\xcb\xfc\xd6\xb5\xb4\xf2\xbf\xaa";

struct UdpMediaSenderImpObj {
    QuickMulticastKey key;
    CQuickMulticast* object;
};

class QuickMulticastFactory : public IUdpMediaSender::IFactory {
public:
    ~QuickMulticastFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "Local"; }
    IUdpMediaSender* instance(int channel, int stream, PACKET_TYPE packetType, MODULE_TYPE moduleType) override
    {
        const QuickMulticastKey key{channel, stream, packetType, moduleType};
        std::lock_guard<std::mutex> lock(m_mutex);
        std::list<UdpMediaSenderImpObj>& objects = objectList();
        for (const UdpMediaSenderImpObj& entry : objects) {
            if (entry.key == key) {
                return entry.object;
            }
        }
        objects.push_back({key, new CQuickMulticast(key)});
        return objects.back().object;
    }

private:
    // Every caller of a key shares its object for the life of the process:
    // the list is never destroyed, not even with the factory at exit.
    static std::list<UdpMediaSenderImpObj>& objectList()
    {
        static std::list<UdpMediaSenderImpObj>* const objects = new std::list<UdpMediaSenderImpObj>;
        return *objects;
    }

    std::mutex m_mutex;
};

int onDebugCommand(int argc, char** argv)
{
    if (argc >= 2) {
        QuickMulticastDebug = CheckedText::IntOf(argv[1]) != 0;
    }
    return 0;
}
} // namespace

void initStreamAppQuickMulticastComponent()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "[StreamAppComponent] initStreamAppQuickMulticastComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        static QuickMulticastFactory factory;
        factory.registerFactory(IUdpMediaSender::IFactory::iid());
        if (Component::TComPtr<Manager::IConsole> console = Manager::getDeviceComponent<Manager::IConsole>()) {
            console->attach("QuickMulticastDebug", kDebugHelp, Manager::IConsole::Proc(&onDebugCommand));
        }
    });
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH

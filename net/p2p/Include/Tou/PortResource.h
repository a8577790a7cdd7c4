#pragma once
// The proxy client engine's table of mapped ports: each port's device and
// target, its listening socket, and the socket's descriptor back to the port.
// CEventNotifier reports one event to the caller when it goes out of scope.
#include <map>
#include <string>
#include <utility>

#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/Socket.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

// (device id, (target address, target port))
typedef std::pair<std::string, std::pair<std::string, unsigned short>> PortKey;

class CPortResource {
public:
    void add(unsigned short port, const PortKey& key, const Memory::TSharedPtr<NATTraver::Socket>& socket);
    bool get(int fd, unsigned short& port, PortKey& key, Memory::TSharedPtr<NATTraver::Socket>& socket);
    bool getFd(unsigned short port, int& fd);
    bool getKey(unsigned short port, PortKey& key);
    bool updateKey(unsigned short port, const PortKey& key);
    bool isKeyExist(unsigned short port);
    void remove(unsigned short port);

private:
    Infra::CMutex m_mutex;
    std::map<unsigned short, PortKey> m_keys;
    std::map<unsigned short, Memory::TSharedPtr<NATTraver::Socket>> m_sockets;
    std::map<int, unsigned short> m_fds;
};

class CEventNotifier {
public:
    explicit CEventNotifier(const ProxyEventProc* callback) : m_callback(callback) {}
    ~CEventNotifier();
    void set(int port, EventType type, const char* message) {
        m_port = port;
        m_type = type;
        m_message = message;
    }

private:
    const ProxyEventProc* m_callback;
    int m_port = -1;
    EventType m_type = eventTypeNone;
    std::string m_message;
};

}  // namespace Tou
}  // namespace Velkor

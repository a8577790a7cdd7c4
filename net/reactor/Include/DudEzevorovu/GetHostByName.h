#pragma once
// Asynchronous host-name lookups on the runtime's timer threads, at most ten
// at a time, each waited for by its caller up to a time-out of its choosing.

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {

class CGetHostByName {
public:
    static CGetHostByName* Instance();
    static void Destroy();

    // True with the address copied into out when one of the family was found in time.
    // timeout_ms 0 waits until the lookup has ended.
    bool GetAddressInfo(const char* host, int family, sockaddr* out, uint32_t out_len, uint32_t timeout_ms);

    static const int kSlots = 10;

private:
    CGetHostByName();
    ~CGetHostByName();
    struct Request;
    bool addRequest(uint32_t& slot, const char* host, int family);
    bool getAddr(uint32_t slot, sockaddr* out, uint32_t out_len);
    void onTimer(unsigned long slot);
    bool convert(const char* host, int family, sockaddr* out, uint32_t& len);
    void release(uint32_t slot);

    Request* m_requests;
};

}  // namespace DudEzevorovu
}  // namespace Velkor

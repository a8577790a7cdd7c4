#pragma once
// The timed send of the plain and the TLS stream: send what the socket takes,
// then wait for it to turn writable and send the rest, until everything is
// sent or the time is up. Returns the bytes sent, or -1 on failure.

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "DudEzevorovu/Sock.h"
#include "Infra/Time.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

template <class Stream>
int sendWithin(Stream& stream, const char* data, unsigned int len, int timeout_us) {
    const auto nowUs = [] { return static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond()); };
    const int64_t start = nowUs();
    int sent = stream.Send(data, len);
    if (sent < 0 || timeout_us == 0 || static_cast<unsigned>(sent) == len) return sent;
    while (static_cast<unsigned>(sent) < len) {
        const int64_t left = timeout_us - (nowUs() - start);
        if (left <= 0) break;
        const int rc = waitReady(stream.GetHandle(), true, left);
        if (rc == 0) break;
        if (rc == -2) {
            NET_PTR_LOG(2, &stream, "%s : Send_n error, socket exception!\n", "Send_n");
            return -1;
        }
        if (rc < 0) {
            if (errno == EINTR) continue;
            NET_PTR_LOG(2, &stream, "%s : Send_n failed, %s\n", "Send_n", std::strerror(errno));
            return -1;
        }
        const int n = stream.Send(data + sent, len - static_cast<unsigned>(sent));
        if (n < 0) return -1;
        sent += n;
    }
    return sent;
}

}  // namespace DudEzevorovu
}  // namespace Velkor

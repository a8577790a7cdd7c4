// Outside bytes through the main link's framing (in receive-sized pieces, as
// the transport hands them over), the packets it keeps for waiting threads,
// and the login reply reader on every framed packet.
#include <cstddef>
#include <cstdint>

#include "FeedLink.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/dvrlogin.h"

namespace {

int readReply(unsigned char* packet, int len, void*)
{
    afk_dvrdevice_info info;
    int error, version, ext, byte1, byte20, port;
    unsigned char byte23;
    authorization_info auth{};
    device_cloudlog_param cloud{};
    parse_login_respond(packet, len, info, &error, &version, &ext, &byte1, &byte20, &port, &auth, &byte23, &cloud);
    parse_login_respond(packet, len, info, &error, &version, &ext, &byte1, &byte20, &port, &auth, &byte23, nullptr);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const long engine = CTcpSocket::InitNetwork(1);
    CTcpSocket link(engine);
    link.SetCallBack(nullptr, nullptr, &readReply, nullptr, nullptr);
    link.m_nJsonAckId = 9;
    feedLink(link, engine, data, size);
    return 0;
}

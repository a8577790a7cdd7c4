// A datagram as the multi-STUN client receives it from the P2P server or a
// STUN probe port: the 200 answer's body, the STUN service's ports, a probe's
// sequence number and reported port, and value T of the reported ports.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "NATTraver/ProxyLog.h"
#include "Tou/MultiStunClient.h"

using Velkor::Tou::BodyMap;
using Velkor::Tou::CMultiStunClient;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every refused message is logged; the log would drown the fuzzer's own output.
    Velkor::NATTraver::setProxyLogLevel(0);
    std::vector<char> datagram(data, data + size);
    datagram.push_back('\0');
    BodyMap body;
    if (!CMultiStunClient::readAnswer(datagram.data(), static_cast<int>(size), body))
        return 0;
    CMultiStunClient::StunService service;
    CMultiStunClient::readStunService(body, service);
    unsigned seq = 0, port = 0;
    if (CMultiStunClient::readProbeAnswer(body, seq, port)) {
        std::vector<unsigned> mapped = service.ports;
        mapped.push_back(port);
        CMultiStunClient::calculateValueT(mapped, 0);
    }
    return 0;
}

// A signalling message's XML body after its framing: the address elements
// into a candidate record, the identity, the relay address and token, and a
// WSSE created time.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Tou/P2PMessageParser.h"
#include "Tou/Wsse.h"

using namespace Velkor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    Tou::BodyMap body;
    Tou::ParseKVM(text.data(), body);
    NATTraver::CandidateInfo candidates;
    Tou::CP2PMessageParser::msg2Addr(body, candidates);
    Tou::RelayAddrPort relay;
    for (auto& entry : body) {
        Tou::CP2PMessageParser::string2RelayAddr(entry.second, relay);
        Tou::CP2PMessageParser::string2RelayToken(entry.second, relay);
        std::string created = entry.second;
        Tou::wsse_get_time(&created[0]);
    }
    // The created time as a peer's header carries it, unframed.
    Tou::wsse_get_time(text.data());
    return 0;
}

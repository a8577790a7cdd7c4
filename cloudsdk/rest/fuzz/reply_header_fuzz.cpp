// Feeds arbitrary replies to the reply splitter: the first input byte picks
// the header size, the rest is the received run (status line, headers of
// every hop, body), read by the civil and the dms reply parsers.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/ResponseParse.h"
#include "TrelviClient/TrelviApi.h"

using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

void silent(int, const char*) {}

template <class Response>
void split(Response* response, const std::string& received, long headerSize) {
    parse_reply(response, received.c_str(), received.size(), headerSize, 200);
    response->destroy(response);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    trelvi_client_set_logger(&silent);
    const std::string received(reinterpret_cast<const char*>(data) + 1, size - 1);
    const long headerSize = static_cast<long>(data[0]) * static_cast<long>(received.size()) / 255;
    split(trelvi_api_init_GetServerConfigResponse(), received, headerSize);
    split(trelvi_api_init_GetTransferStreamResponse(), received, headerSize);
    return 0;
}

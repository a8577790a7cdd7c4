// Feeds arbitrary reply bodies to the civil reply parser of both civil calls.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "TrelviClient/TrelviApi.h"

using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

void silent(int, const char*) {}

// body_length takes the whole input size, while the copied text ends at the first zero byte, so
// the two can disagree: the two bytes 00 41 give a length of 2 and an empty text. The record is
// destroyed whatever parse returns.
template <class Response>
void parseWith(Response* response, const std::string& body) {
    response->body = const_string_new(body.c_str());
    response->body_length = static_cast<int32_t>(body.size());
    response->parse(response);
    response->destroy(response);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    trelvi_client_set_logger(&silent);
    const std::string body(reinterpret_cast<const char*>(data), size);
    parseWith(trelvi_api_init_GetServerConfigResponse(), body);
    parseWith(trelvi_api_init_GenerateRecordUrlByIdResponse(), body);
    return 0;
}

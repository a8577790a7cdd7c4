// A device's JSON-RPC reply as an awaited call completes it: the announced
// JSON and binary lengths (first 8 bytes, as the device sets them), then the
// reply buffer, parsed by a request that reads its params and copied into a
// binary buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "JsonRpcReply.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"

namespace {

class Reader : public IREQ {
public:
    Reader() : IREQ("any.method") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        // Typed before read, as a request does: a member of another type is
        // a malformed reply, not a fault of the code under test.
        const DuzADE::Json::Value& params = root["params"];
        const DuzADE::Json::Value& name = params["name"];
        const DuzADE::Json::Value& index = params.subscript(3);
        return name.isString() && name.asString().size() < 1000 && index.isInt() && index.asInt() >= -1;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    int32_t jsonLength = 0;
    int32_t binaryLength = 0;
    memcpy(&jsonLength, data, 4);
    memcpy(&binaryLength, data + 4, 4);
    // The reply buffer as the channel makes it: the bytes and one zero.
    std::vector<char> reply(data + 8, data + size);
    reply.push_back('\0');
    unsigned char binary[64];
    tagNET_JSON_PRC_BIN_OUT out{binary, sizeof binary, 0, 0};
    Reader request;
    JsonRpcCompleteReply(&request, reply.data(), static_cast<int>(reply.size()), jsonLength, binaryLength, &out);
    return 0;
}

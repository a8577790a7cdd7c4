// The handlers of the request tables: plain requests, requests on an
// instance the manager destroys at its end, and requests on an instance left
// alive on the device. Instances of services addressed by channel carry the
// input's channel (its first number after the size member).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "rpc/ProtocolManager.h"
#include "rpc/ReqresInvoke.h"
#include "devicesdk/SdkCodes.h"

namespace reqres_detail {
inline uint32_t sizeOf(const void* record)
{
    uint32_t size = 0;
    memcpy(&size, record, sizeof size);
    return size;
}

// The bytes of the caller's record both sizes cover, into `local`, whose size
// member then says how far they reach; that many bytes.
template <class Record>
size_t copyIn(Record& local, const void* given, uint32_t declared)
{
    const size_t bytes = declared < sizeof(Record) ? declared : sizeof(Record);
    memcpy(&local, given, bytes);
    local.dwSize = static_cast<uint32_t>(bytes);
    return bytes;
}

template <class In>
unsigned int instance(CProtocolManager& manager, const In& in)
{
    if constexpr (sizeof(In) > 4) {
        // Only a channel the caller's own structure holds.
        reqres_default<true> channel{};
        if (in.dwSize >= 8) memcpy(&channel.nChannel, reinterpret_cast<const char*>(&in) + 4, sizeof channel.nChannel);
        return manager.Instance(channel);
    } else {
        return manager.Instance(reqres_default<false>{});
    }
}
} // namespace reqres_detail

template <class In, class Out>
struct Request_response {
    static int imp(CProtocolManager& manager, const std::string& method, const void* in, void* out)
    {
        return manager.RequestResponse(*static_cast<const In*>(in), *static_cast<Out*>(out), method);
    }
};

template <class In, class Out>
struct Request_response_with_inst {
    static int imp(CProtocolManager& manager, const std::string& method, const void* in, void* out)
    {
        if (reqres_detail::instance(manager, *static_cast<const In*>(in)) == 0)
            return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
        return manager.RequestResponse(*static_cast<const In*>(in), *static_cast<Out*>(out), method);
    }
};

template <class In, class Out>
struct Request_response_no_dest {
    static int imp(CProtocolManager& manager, const std::string& method, const void* in, void* out)
    {
        if (reqres_detail::instance(manager, *static_cast<const In*>(in)) == 0)
            return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
        manager.Destroy(false);
        return manager.RequestResponse(*static_cast<const In*>(in), *static_cast<Out*>(out), method);
    }
};

// What a control row's request reads of its input: the whole record; a
// record that ends in bytes reserved for later reads up to them (its
// specialisation stands beside its row).
template <class In>
constexpr size_t reqres_reads = sizeof(In);

// A control row: an input or output whose dwSize is too short for the size
// member itself (CLIENT_ERR_BAD_SIZE), or an input shorter than what the
// request reads (CLIENT_ERR_INVALID_PARAM), is refused before any request
// is built or any object made, so nothing is sent for it. Both records are
// read by copying their bytes into records of their own: a caller's record
// may sit at any address, while the request reads it through its type.
template <class Handler, class In, class Out>
struct whole_input {
    static int imp(CProtocolManager& manager, const std::string& method, const void* in, void* out)
    {
        const uint32_t declared = reqres_detail::sizeOf(in);
        const uint32_t outDeclared = reqres_detail::sizeOf(out);
        if (declared < sizeof declared || outDeclared < sizeof outDeclared)
            return static_cast<int>(CLIENT_ERR_BAD_SIZE);
        if (declared < reqres_reads<In>) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        In input{};
        reqres_detail::copyIn(input, in, declared);
        Out output{};
        const size_t outBytes = reqres_detail::copyIn(output, out, outDeclared);
        const int result = Handler::imp(manager, method, &input, &output);
        // Only what the request wrote goes back, the caller's own size kept.
        const char* written = reinterpret_cast<const char*>(&output) + sizeof outDeclared;
        char* back = static_cast<char*>(out) + sizeof outDeclared;
        if (memcmp(back, written, outBytes - sizeof outDeclared) != 0)
            memcpy(back, written, outBytes - sizeof outDeclared);
        return result;
    }
};

// A row whose structures and serializers belong to a family above this
// layer: the family registers the row's handler when the SDK starts, and
// until then the row answers CLIENT_ERR_NOT_SUPPORTED and sends nothing.
template <class Enum, int Code>
struct reqres_family_row {
    static inline std::atomic<ReqResHandler> handler{nullptr};
    static int imp(CProtocolManager& manager, const std::string& method, const void* in, void* out)
    {
        const ReqResHandler registered = handler.load();
        return registered ? registered(manager, method, in, out) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
};

template <class Enum, int Code>
void RegisterReqResHandler(ReqResHandler handler)
{
    reqres_family_row<Enum, Code>::handler.store(handler);
}

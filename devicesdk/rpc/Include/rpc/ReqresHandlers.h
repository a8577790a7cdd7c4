// The handlers of the request tables: plain requests, requests on an
// instance the manager destroys at its end, and requests on an instance left
// alive on the device. Instances of services addressed by channel carry the
// input's channel (its first number after the size member).
#pragma once

#include <atomic>
#include <string>

#include "rpc/ProtocolManager.h"
#include "rpc/ReqresInvoke.h"
#include "devicesdk/SdkCodes.h"

namespace reqres_detail {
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

#pragma once
// The send-only transports of the multicast services and the data-channel
// options they set.

#include "StreamRuv/TransportChannel.h"

#include <memory>

namespace Velkor {
namespace StreamApp {

enum DataChannelOption { kDataChannelSendBuffer = 0, kDataChannelTtl = 4 };

inline std::shared_ptr<StreamRuv::CTransportChannelIndepent> makeSendOnlyTransport()
{
    return std::shared_ptr<StreamRuv::CTransportChannelIndepent>(
        StreamRuv::CTransportChannelIndepent::create(StreamRuv::CTransportChannelIndepent::workModeSendOnly),
        [](StreamRuv::CTransportChannelIndepent* transport) { transport->destroy(); });
}

} // namespace StreamApp
} // namespace Velkor

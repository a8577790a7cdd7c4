// Making the search modules' datagram sockets: each kind is allocated,
// given its receive buffer and connected by `connect` (which also sets its
// handler); any failure destroys it, logs its own code and reports an SDK
// error code (the log codes are no last error a caller can look up).
#pragma once

#include <new>

#include "ManagerLog.h"
#include "devicesdk/SdkCodes.h"

namespace devsearch {

const unsigned int kSocketNewFailed = 0x90000002;
const unsigned int kSocketBufferFailed = 0x9001000f;
const unsigned int kSocketConnectFailed = 0x90002002;
const unsigned int kSearchReceiveBuffer = 204800;

// `connect` returns a negative value on failure; `unhook` clears the handler.
template <class Socket, class Connect, class Unhook>
Socket* MakeSocket(long engine, const char* newFailedLog, const char* localIp, unsigned int* error, Connect connect,
                   Unhook unhook)
{
    auto* socket = new (std::nothrow) Socket(engine);
    if (!socket) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(kSocketNewFailed), "%s", newFailedLog);
        *error = CLIENT_ERR_NO_MEMORY;
        return nullptr;
    }
    if (socket->CreateRecvBuf(kSearchReceiveBuffer) < 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(kSocketBufferFailed), "Failed to create receive buffer, size:%d",
                kSearchReceiveBuffer);
        *error = CLIENT_ERR_NO_MEMORY;
        delete socket;
        return nullptr;
    }
    if (connect(*socket) < 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(kSocketConnectFailed), "Failed to connect host, local ip:%s",
                localIp ? localIp : "");
        // The network error: the socket cannot be bound or joined.
        *error = CLIENT_ERR_TIMEOUT;
        unhook(*socket);
        delete socket;
        return nullptr;
    }
    return socket;
}

} // namespace devsearch

#pragma once
// The cookies of HTTP tunnels: a GET connection waiting for its POST, or the
// session the pair started. The pairing handler and every session it started
// share the table, so a session that ends after the handler was closed and
// freed still leaves its cookie in a live table.

#include "DudEzevorovu/Sock.h"
#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"

#include <chrono>
#include <map>
#include <string>

namespace Velkor {
namespace StreamApp {

class CRtspOverHttpSession;

struct CTunnelCookies {
    struct Node {
        CRtspOverHttpSession* session = nullptr;
        Memory::TSharedPtr<DudEzevorovu::CSockStream> get;
        std::chrono::steady_clock::time_point deadline;
    };

    // A session that ended leaves its cookie; a newer session's stays.
    // True when the cookie was this session's.
    bool forget(const std::string& cookie, CRtspOverHttpSession* session)
    {
        Infra::CGuard guard(mutex);
        auto found = nodes.find(cookie);
        if (found == nodes.end() || found->second.session != session) {
            return false;
        }
        nodes.erase(found);
        return true;
    }

    Infra::CMutex mutex;
    std::map<std::string, Node> nodes;
};

typedef Memory::TSharedPtr<CTunnelCookies> TunnelCookiesPtr;

} // namespace StreamApp
} // namespace Velkor

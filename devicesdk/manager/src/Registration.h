// The records of active registration: a listening server, the connections it
// accepted, and the reports its connector events queue for the two
// auto-register workers.
#pragma once

#include <cstdint>
#include <list>

#include "manager/Manager.h"

struct CManager::RegisteredConnection {
    char szSerial[48];
    char szIp[16];
    void* socket; // the connector's link
    int nState;   // 0 connected only, 1 registered, 2 registered after an address notice
    uint16_t nPort;
};

struct CManager::ListenServerRecord {
    void* link; // the connector's listening link
    fListenCallBack callback;
    long user;
    std::list<RegisteredConnection*> connections;
    char szIp[16];
    int nPort;
};

struct CManager::RegistrationReport {
    char szSerial[48];
    char szIp[16];
    void* listenHandle;
    int nPort;
    int nKind; // 1 registration packet, 2 text with token, 3 address notice
    char szToken[260];
    int nConnectID;
    int nChannel;
};

struct CManager::RegDisconnectReport {
    char szIp[16];
    void* listenHandle;
    void* data; // the link that was lost
    uint16_t nPort;
};

namespace registration {

// At most `most` characters of `text` (which need not end within `size`
// bytes) into `out` of `outSize` bytes, always terminated.
void copyBounded(char* out, size_t outSize, const char* text, size_t size, size_t most);
// Equal without regard to case, each text read within its own bound.
bool sameText(const char* a, size_t aSize, const char* b, size_t bSize);

} // namespace registration

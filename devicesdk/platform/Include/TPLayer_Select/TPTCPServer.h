// The device SDK's listening socket: accepts on a thread of its own and hands
// each new connection to its listener.
#pragma once

#include "Platform/osIndependent.h"
#include "TPLayer_Select/TPObject.h"

namespace NET_TOOL {

class TPTCPServer : public TPObject, public IIODriver {
public:
    TPTCPServer(long engine, ITPListener* listener);
    ~TPTCPServer() override;

    virtual int Close();
    // 1 listening, -1 failure.
    virtual int Listen(const char* ip, int port);
    void GatherSocket(pollfd* array, unsigned int& count) override;
    int ProcessSocket(fd_set& readSet, fd_set& writeSet, int threadIndex) override;

    int listeningPort() const;

private:
    static unsigned int acceptThread(void* self);
    // 1 after a connection was accepted.
    int acceptOne(int threadIndex);

    COSThread m_acceptThread;
    COSEvent m_stopEvent;
};

} // namespace NET_TOOL

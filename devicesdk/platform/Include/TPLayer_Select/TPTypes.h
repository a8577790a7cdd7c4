// Interfaces shared by the NET_TOOL socket classes: the owner's listener, the
// polling driver each socket offers its pool thread, and a queued send.
#pragma once

#include <poll.h>
#include <sys/select.h>

#include "Platform/AutoBuffer.h"

namespace NET_TOOL {

enum __TP_SOCK_TYPE { TP_SOCK_TCP = 1, TP_SOCK_UDP = 2 };
enum TP_DATA_TYPE { TP_DATA_SEND = 1, TP_DATA_RECV = 2 };

class ITPListener {
public:
    virtual ~ITPListener() = default;
    // length counts every byte held in the receive buffer; returns how many
    // bytes the listener left (moved to the buffer's start) for the next read.
    virtual int onData(long engine, int socket, unsigned char* buffer, int length) = 0;
    virtual int onSendDataAck(long engine, int socket, int id) = 0;
    virtual int onDisconnect(long engine, int socket) = 0;
    virtual int onReconnect(long engine, int socket) = 0;
    // 1 rejects the connection.
    virtual int onAccept(long engine, int socket, const char* ip, int port, int threadIndex) = 0;
};

class IIODriver {
public:
    virtual ~IIODriver() = default;
    virtual void GatherSocket(pollfd* array, unsigned int& count) = 0;
    // Before every wait of the pool thread: the events its entry waits for.
    // A socket asks to be told it is writable only while it has something to
    // send, or the wait would end at once on every pass.
    virtual void ArmSocket() {}
    // 1 when it served an event. A pass in which no driver served one is
    // slept off, so that a descriptor nobody can serve does not spin the thread.
    virtual int ProcessSocket(fd_set& readSet, fd_set& writeSet, int threadIndex) = 0;
};

struct __TP_DATA_ROW {
    int id; // -1 marks the keep-alive packet
    int socket;
    QXTools::CReferableObj<CAutoBuffer> buffer;
};

} // namespace NET_TOOL

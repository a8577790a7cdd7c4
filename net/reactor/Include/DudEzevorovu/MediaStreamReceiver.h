#pragma once
// Receivers that poll their media in time slots instead of waiting for
// socket events. A subclass fills in one of three hooks; the receive manager
// spreads receivers over worker handlers that tick every slot (readers,
// 20 ms by default, on the pool) or every 40 ms (writers, on the file threads).

#include <cstdint>

#include "DudEzevorovu/NetHandler.h"

namespace Velkor {
namespace DudEzevorovu {

class CMediaRecvHandler;

class CMediaStreamReceiver : public CNetHandler {
public:
    enum receiver_mode { RECV_STREAM_INPUT = 0, RECV_PASSIVE_INPUT = 1, RECV_STREAM_WRITE = 2 };
    // Messages to the exception receiver.
    enum { MSG_SOCKET_FAILURE = 2, MSG_RECEIVER_CLOSED = 5 };

    CMediaStreamReceiver();
    ~CMediaStreamReceiver() override;

    void SetReceiveMode(receiver_mode mode);
    void WaitException(long handlerId);
    void SetFrameRate(unsigned rate);
    int StartReceive(long long startTime, float speed);
    int StopReceive();
    void Close() override;

    virtual int handle_stream_input();
    // Delivers one unit and returns its time stamp in µs; 0 or less stops the tick.
    virtual int64_t handle_passive_input();
    virtual int handle_stream_write();

    int GetState();

private:
    friend class CMediaRecvHandler;
    int do_receive(int64_t slotUs);
    void finish();
    struct State;
    State* m_rstate;
};

class CMediaRecvManager {
public:
    static void Init(int count);
    static void Destroy();
    static int SetTimerSlot(int ms);
    static int OpenRecver(CMediaStreamReceiver* receiver, int mode);
    // The receiver trace switch ("mediastreamreceiver" console command).
    static int _r3_cmd_receiver(int on, int, int, int, int, int, int, int, int, int);
    // Receivers attached to reader i (tests and diagnostics); -1 when there is no such reader.
    static int ReaderLoad(int index);
};

}  // namespace DudEzevorovu
}  // namespace Velkor

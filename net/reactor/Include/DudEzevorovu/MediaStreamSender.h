#pragma once
// Fan-out of media to several receivers: a source puts each packet once into
// a CMediaBuffer, which groups packets into frames and hands every completed
// frame to each receiver's CMediaStreamSender. Senders write with
// scatter-gather calls, never block and keep their own stream position, so a
// slow receiver only delays the release of frames, never the others. A new
// sender starts at the next key frame; a sender that loses part of a channel
// waits for the next frame that can start that channel again.

#include <sys/uio.h>

#include <cstdint>
#include <vector>

#include "DudEzevorovu/NetHandler.h"
#include "Infra/Function.h"

namespace Velkor {
namespace DudEzevorovu {

class CSock;
class CMediaStreamSender;

class CMediaPacket {
public:
    virtual ~CMediaPacket() = default;
    virtual void Release() = 0;
    virtual char* GetBuffer() = 0;
};

class CLevel2Buffer_IF {
public:
    virtual ~CLevel2Buffer_IF() = default;
    // Negative: the buffer wants to be removed.
    virtual int32_t Put(CMediaPacket* packet, int len, int mark, int level) = 0;
    CLevel2Buffer_IF* m_next = nullptr;
};

class CFrame {
public:
    CFrame();
    virtual ~CFrame();
    void Put(CMediaPacket* packet, int len, int mark, int level);
    void PutFrameInfo(CMediaPacket* packet, int len);
    void ClearPkt();
    void Clear();
    int Channel() const { return (level >> 24) & 0xFF; }
    int Level() const { return level & 0xFFFFFF; }

    std::vector<iovec> vectors;
    std::vector<CMediaPacket*> packets;
    int64_t total = 0;
    int64_t in_flight = 0;
    int32_t count = 0;
    int32_t mark = 0;
    int32_t level = 1;
    int32_t complete = 0;
    int32_t age = -1;
    uint8_t resync = 0;
    CFrame* next = nullptr;
    CMediaPacket* info = nullptr;
    int32_t info_len = 0;
    int32_t inside = 0;
};

typedef Infra::TFunction3<void, CMediaPacket*, int, int> MediaSendProc;

class CMediaBuffer {
public:
    CMediaBuffer();
    virtual ~CMediaBuffer();
    CMediaBuffer(const CMediaBuffer&) = delete;
    CMediaBuffer& operator=(const CMediaBuffer&) = delete;

    // Takes the packet (Release is called when its frame is freed); mark 1 ends the frame.
    // The level word holds the channel (0..7) in bits 24-31 and the level in bits 0-23.
    int32_t Put(CMediaPacket* packet, int len, int mark, int level);
    int32_t PutFrameInfo(CMediaPacket* packet, int len);
    void AddSender(CMediaStreamSender* sender);
    void DelSender(CMediaStreamSender* sender);
    void AddLevel2Buffer(CLevel2Buffer_IF* buffer);
    void DelLevel2Buffer(CLevel2Buffer_IF* buffer);
    void EnableAutoSend();
    void EnableAutoSend(unsigned long long periodMs);
    void DisableAutoSend();
    void Clear();
    int32_t GetBufferNum();
    int64_t GetBufferSize();
    // One pass of the sender timer (also usable by tests to drive the buffer by hand).
    void TimerPass();

    static int _r3_cmd_version(int, int, int, int, int, int, int, int, int, int);
    static int _r3_cmd_print(int on, int, int, int, int, int, int, int, int, int);

    struct State;

private:
    friend class CMediaStreamSender;
    int32_t put(CMediaPacket* packet, int len, int mark, int level, bool timer);
    State* m_state;
};

class CMediaStreamSender : public CNetHandler {
public:
    enum { MSG_SOCKET_FAILURE = 2 };

    static CMediaStreamSender* Create();

    void Attach(CSock* sock);
    CSock* Detach();
    void WaitException(long handlerId);
    void SetSendTimeout(unsigned seconds);
    void SetSendChannel(int channel);
    void DisableSendChannel(int channel);
    void AttachSendProc(const MediaSendProc& proc);
    void DetachSendProc();
    void SendOtherData(const char* data, int len);
    int32_t GetTailPacket(char* buf, int size);
    uint64_t GetPosition();
    uint8_t GetEnabledChannels();

    int32_t handle_close(CNetHandler* self) override;

    // The sender's private record, shared with its buffer's send passes.
    struct State;
    State* state() const { return m_state; }

private:
    friend class CMediaBuffer;
    CMediaStreamSender();
    ~CMediaStreamSender() override;
    State* m_state;
};

}  // namespace DudEzevorovu
}  // namespace Velkor

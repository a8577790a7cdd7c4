/*
 * Sends bytes on a stream socket and queues, in fixed-size blocks, what the socket does not take
 * at once. Put tries the socket directly while the queue is empty and otherwise appends behind the
 * older bytes, which keeps them in order. Leftover bytes switch on write interest; handle_output
 * then drains the queue with one gathered write per call and switches the interest off once the
 * queue is empty. Queue, spare blocks and waiting handlers share one State under its mutex. Attach
 * has to come before Put, which returns -1 without a socket.
 */
#include "DudEzevorovu/StreamSender.h"

#include <sys/uio.h>

#include <atomic>
#include <cstring>
#include <list>
#include <map>
#include <typeinfo>
#include <vector>

#include "DudEzevorovu/R3Daemon.h"
#include "DudEzevorovu/SimulatorStream.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SslStream.h"
#include "Infra/Mutex.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;

namespace {
// Shared by all senders, while each sender locks only its own mutex; hence the atomic.
std::atomic<int> g_streamSenderTrace{0};

// Keeps 0 <= read <= write <= kBlockSize; the unsent bytes are those from read up to write.
struct Block {
    char data[CStreamSender::kBlockSize];
    int read = 0;   // first unsent byte
    int write = 0;  // end of the data
};
}  // namespace

struct CStreamSender::State {
    int limit = 8;
    // Sum of write - read over the chain, in bytes, whereas limit counts blocks.
    int queued = 0;
    Infra::CMutex mutex;
    std::list<Block*> chain;  // blocks with data, oldest first
    std::vector<Block*> spare;
    // One slot more than limit, because a partly sent front block shifts the data: 8 blocks' worth
    // of bytes can then touch 9 blocks.
    std::vector<iovec> vectors = std::vector<iovec>(9);
    CSock* sock = nullptr;
    int kind = CSock::SOCK_TYPE_RAW;
    CNetHandler* owner = nullptr;
    // Handler id to the bytes it waits for; -1 marks a request that has been answered.
    std::map<int64_t, int> room_waiters;
    std::vector<int64_t> finish_waiters;
    // 0 means that nobody is told about socket failures.
    int64_t exception_receiver = 0;
};

CStreamSender* CStreamSender::Create() { return new CStreamSender; }
CStreamSender::CStreamSender() : m_sstate(new State) {}
CStreamSender::~CStreamSender() {
    // A block is in either chain or spare, not in both, so each is deleted once. The socket is not
    // deleted here.
    for (Block* b : m_sstate->chain) delete b;
    for (Block* b : m_sstate->spare) delete b;
    delete m_sstate;
}

namespace {
// The cast relies on kind matching the socket's real class, which Attach ensures by reading it
// from GetType. Other kinds give -1, which Put handles like a failed send.
int plainSend(CSock* sock, int kind, const char* data, unsigned len) {
    switch (kind) {
    case CSock::SOCK_TYPE_STREAM:
        return static_cast<CSockStream*>(sock)->Send(data, len);
    case CSock::SOCK_TYPE_SSL_STREAM:
        return static_cast<CSslStream*>(sock)->Send(data, len);
    case CSock::SOCK_TYPE_SIMULATOR:
        return static_cast<CSimulatorStream*>(sock)->Send(data, len);
    default:
        return -1;
    }
}
int vectorSend(CSock* sock, int kind, const iovec* vec, int count) {
    switch (kind) {
    case CSock::SOCK_TYPE_STREAM:
        return static_cast<CSockStream*>(sock)->WriteV(vec, count);
    case CSock::SOCK_TYPE_SSL_STREAM:
        return static_cast<CSslStream*>(sock)->WriteV(vec, count);
    case CSock::SOCK_TYPE_SIMULATOR:
        return static_cast<CSimulatorStream*>(sock)->WriteV(vec, count);
    default:
        return -1;
    }
}
}  // namespace

int CStreamSender::Attach(CNetHandler* owner, CSock* sock) {
    CGuard guard(m_sstate->mutex);
    if (owner == nullptr || sock == nullptr) return -1;
    m_sstate->owner = owner;
    m_sstate->sock = sock;
    m_sstate->kind = static_cast<int>(sock->GetType());
    // Registers without NET_WRITE_MASK; Put adds it when bytes are left over.
    return owner->RegisterSock(*sock, 0, 0);
}

CSock* CStreamSender::Detach() {
    CGuard guard(m_sstate->mutex);
    CSock* sock = m_sstate->sock;
    // Only the write interest is taken back. The result is null if no socket is attached.
    if (sock && m_sstate->owner) m_sstate->owner->UnregisterSock(*sock, NET_WRITE_MASK);
    return sock;
}

void CStreamSender::SetBufferSize(unsigned blocks) {
    CGuard guard(m_sstate->mutex);
    m_sstate->limit = static_cast<int>(blocks);
    // The array grows but does not shrink, so lowering the limit leaves enough slots for blocks
    // already queued.
    if (m_sstate->vectors.size() < blocks + 1) m_sstate->vectors.resize(blocks + 1);
}

unsigned CStreamSender::GetBufferSize() {
    CGuard guard(m_sstate->mutex);
    return static_cast<unsigned>(m_sstate->limit);
}

int CStreamSender::GetQueued() {
    CGuard guard(m_sstate->mutex);
    return m_sstate->queued;
}

void CStreamSender::Clear() {
    CGuard guard(m_sstate->mutex);
    // Blocks are kept for reuse instead of being freed. Write interest may still be on; the next
    // handle_output finds the queue empty and removes it.
    for (Block* b : m_sstate->chain) {
        b->read = b->write = 0;
        m_sstate->spare.push_back(b);
    }
    m_sstate->chain.clear();
    m_sstate->queued = 0;
}

// Free room and waiter checks; called with the mutex held.
static void checkWaiters(CStreamSender* self, CStreamSender::State& s);

struct CStreamSenderAccess {
    // Fills the last block before taking another. With 100 bytes left in it and len 250, the first
    // pass copies 100 and the second puts 150 into a new block. The caller has to check the room
    // first, as no limit is applied here.
    static void append(CStreamSender::State& s, const char* data, unsigned len) {
        while (len > 0) {
            if (s.chain.empty() || s.chain.back()->write == CStreamSender::kBlockSize) {
                Block* b;
                if (!s.spare.empty()) {
                    b = s.spare.back();
                    s.spare.pop_back();
                } else {
                    b = new Block;
                }
                b->read = b->write = 0;
                s.chain.push_back(b);
            }
            Block* last = s.chain.back();
            unsigned n = std::min<unsigned>(len, static_cast<unsigned>(CStreamSender::kBlockSize - last->write));
            std::memcpy(last->data + last->write, data, n);
            last->write += static_cast<int>(n);
            data += n;
            len -= n;
            s.queued += static_cast<int>(n);
        }
    }
    // Drops n sent bytes from the front; n must not exceed queued. With 100 and 300 unsent bytes
    // in two blocks and n = 150, the first block goes to spare and the second moves its read on by
    // 50.
    static void consume(CStreamSender::State& s, int n) {
        s.queued -= n;
        while (n > 0 && !s.chain.empty()) {
            Block* b = s.chain.front();
            int take = std::min(n, b->write - b->read);
            b->read += take;
            n -= take;
            if (b->read == b->write) {
                b->read = b->write = 0;
                s.chain.pop_front();
                s.spare.push_back(b);
            }
        }
    }
};

void CStreamSender::WaitBufferSize(long handlerId, unsigned bytes) {
    CGuard guard(m_sstate->mutex);
    // A second request from the same handler replaces the first and re-arms an answered one. If
    // the room is already there, the check below notifies at once.
    m_sstate->room_waiters[handlerId] = static_cast<int>(bytes);
    checkWaiters(this, *m_sstate);
}

void CStreamSender::WaitSendFinish(long handlerId) {
    CGuard guard(m_sstate->mutex);
    auto& w = m_sstate->finish_waiters;
    bool known = false;
    // Keeps a handler listed once, so it gets one message per finished queue however often it
    // asked.
    for (int64_t id : w) known |= id == handlerId;
    if (!known) w.push_back(handlerId);
    checkWaiters(this, *m_sstate);
}

void CStreamSender::WaitException(long handlerId) {
    CGuard guard(m_sstate->mutex);
    // There is a single receiver: a later call replaces the earlier one, and 0 turns reporting
    // off.
    m_sstate->exception_receiver = handlerId;
}

namespace {
void reportException(CStreamSender* self, CStreamSender::State& s) {
    if (s.exception_receiver == 0) return;
    NET_LOG(2, "[%s:%d] this:%p tid:%d, %s : CStreamSender socket exception! fd: %d\n", __FILE__, __LINE__,
            static_cast<void*>(self), netThreadId(), "report_exception", s.sock ? s.sock->GetHandle() : -1);
    self->Notify(s.exception_receiver, CStreamSender::MSG_SOCKET_FAILURE, 0);
}
}  // namespace

static void checkWaiters(CStreamSender* self, CStreamSender::State& s) {
    // Free room in bytes: with limit 8 and three blocks' worth queued, five blocks' worth is free.
    int free_room = s.limit * CStreamSender::kBlockSize - s.queued;
    for (auto& w : s.room_waiters)
        if (w.second > 0 && w.second <= free_room) {
            self->Notify(w.first, CStreamSender::MSG_ROOM_FREE, free_room);
            // The entry stays in the map but is skipped from now on, so the handler is told once
            // per request.
            w.second = -1;
        }
    if (s.queued == 0) {
        for (int64_t id : s.finish_waiters) self->Notify(id, CStreamSender::MSG_SEND_FINISHED, 0);
        s.finish_waiters.clear();
    }
}

int CStreamSender::Put(const char* data, unsigned len) {
    State& s = *m_sstate;
    CGuard guard(s.mutex);
    // A request larger than the whole buffer is refused even if the socket could take it, since
    // all of it might have to be queued.
    if (data == nullptr || len > static_cast<unsigned>(s.limit) * kBlockSize || s.sock == nullptr) return -1;
    if (g_streamSenderTrace)
        R3Printf("%s, object:%p, class:%s, put len:%d, strem:%p, fd:%d\n", "Put", static_cast<void*>(this), typeid(*this).name(),
                 static_cast<int>(len), static_cast<void*>(s.sock), s.sock->GetHandle());
    // Older bytes are waiting, so sending directly would overtake them. The request is queued
    // whole or refused whole.
    if (s.queued > 0) {
        if (static_cast<unsigned>(s.limit * kBlockSize - s.queued) < len) return -1;
        CStreamSenderAccess::append(s, data, len);
        return 0;
    }
    int sent = plainSend(s.sock, s.kind, data, len);
    if (sent < 0) {
        reportException(this, s);
        return -1;
    }
    if (static_cast<unsigned>(sent) < len) {
        CStreamSenderAccess::append(s, data + sent, len - static_cast<unsigned>(sent));
        // The queue has just gone from empty to filled, so handle_output must be called when the
        // socket turns writable.
        if (s.owner) s.owner->RegisterSock(*s.sock, NET_WRITE_MASK, 0);
    }
    return 0;
}

int32_t CStreamSender::handle_output(int fd) {
    State& s = *m_sstate;
    CGuard guard(s.mutex);
    if (s.sock == nullptr || fd != s.sock->GetHandle()) return -1;
    if (g_streamSenderTrace)
        R3Printf("%s, object:%p, class:%s, put len:%d, strem:%p, fd:%d\n", "handle_output", static_cast<void*>(this),
                 typeid(*this).name(), s.queued, static_cast<void*>(s.sock), fd);
    if (s.queued > 0) {
        // Collects the unsent part of each block, oldest first, so that one call can send the
        // whole queue.
        int count = 0;
        for (Block* b : s.chain) {
            if (static_cast<size_t>(count) >= s.vectors.size()) s.vectors.resize(static_cast<size_t>(count) + 1);
            s.vectors[count].iov_base = b->data + b->read;
            s.vectors[count].iov_len = static_cast<size_t>(b->write - b->read);
            ++count;
        }
        int n = vectorSend(s.sock, s.kind, s.vectors.data(), count);
        if (n < 0) {
            NET_LOG(2, "[%s:%d] this:%p tid:%d, %s : StreamSender:%p, class:%s, socket exception! fd: %d\n", __FILE__, __LINE__,
                    static_cast<void*>(this), netThreadId(), "handle_output", static_cast<void*>(this), typeid(*this).name(), fd);
            reportException(this, s);
            if (s.owner) s.owner->UnregisterSock(*s.sock, NET_WRITE_MASK);
            return 0;
        }
        // A short write is normal: the rest stays queued and write interest stays on for the next
        // call.
        CStreamSenderAccess::consume(s, n);
        checkWaiters(this, s);
    }
    // Also reached when the queue was already empty on entry, for example after Clear.
    if (s.queued == 0 && s.owner) s.owner->UnregisterSock(*s.sock, NET_WRITE_MASK);
    return 0;
}

int32_t CStreamSender::handle_close(CNetHandler*) {
    {
        // The inner scope releases the mutex before delete this, which frees the State holding
        // that mutex. The object must come from new, as in Create, and must not be touched after
        // this call.
        CGuard guard(m_sstate->mutex);
        m_sstate->sock = nullptr;
        m_sstate->kind = CSock::SOCK_TYPE_RAW;
        m_sstate->owner = nullptr;
    }
    delete this;
    return -1;
}

int CStreamSender::_r3_cmd_streamsender(int on, int, int, int, int, int, int, int, int, int) {
    g_streamSenderTrace = on;
    return 0;
}

}  // namespace DudEzevorovu
}  // namespace Velkor

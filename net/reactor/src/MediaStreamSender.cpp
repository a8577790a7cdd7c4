/*
 * Collects media packets into frames and sends them to the attached senders, which each advance
 * through the shared frame list at their own pace. A packet goes through CMediaBuffer::put into
 * the current frame; the one marked as last completes the frame and triggers a send pass, and a
 * process-wide timer repeats passes for buffers with auto send. Positions count bytes of the
 * stream: a frame is deleted once the slowest started sender has passed it, and frames that wait
 * too long are emptied but keep their byte count. Locks nest in the order timer, buffer, side
 * buffer.
 */
#include "DudEzevorovu/MediaStreamSender.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "DudEzevorovu/R3Daemon.h"
#include "DudEzevorovu/SimulatorStream.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockDgram.h"
#include "DudEzevorovu/SslStream.h"
#include "Infra/Mutex.h"
#include "Infra/Time.h"
#include "NetClock.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;
using Infra::CMutex;

namespace {
std::atomic<int> g_senderTrace{0};
const int kChannels = 8;
const int kSideBuffer = 4096;

int vectorSend(CSock* sock, const iovec* vec, int count) {
    switch (sock->GetType()) {
    case CSock::SOCK_TYPE_STREAM:
        return static_cast<CSockStream*>(sock)->WriteV(vec, count);
    case CSock::SOCK_TYPE_SIMULATOR:
        return static_cast<CSimulatorStream*>(sock)->WriteV(vec, count);
    case CSock::SOCK_TYPE_DGRAM:
        return static_cast<CSockDgram*>(sock)->WriteV(vec, count);
    case CSock::SOCK_TYPE_SSL_STREAM:
        return static_cast<CSslStream*>(sock)->WriteV(vec, count);
    default:
        return -1;
    }
}
int plainSend(CSock* sock, const char* data, unsigned len) {
    switch (sock->GetType()) {
    case CSock::SOCK_TYPE_STREAM:
        return static_cast<CSockStream*>(sock)->Send(data, len);
    case CSock::SOCK_TYPE_SIMULATOR:
        return static_cast<CSimulatorStream*>(sock)->Send(data, len);
    case CSock::SOCK_TYPE_DGRAM:
        return static_cast<CSockDgram*>(sock)->Send(data, len);
    case CSock::SOCK_TYPE_SSL_STREAM:
        return static_cast<CSslStream*>(sock)->Send(data, len);
    default:
        return -1;
    }
}
}  // namespace

// ---- frame ----

CFrame::CFrame() {
    vectors.reserve(32);
    packets.reserve(32);
}
CFrame::~CFrame() { ClearPkt(); }

// Takes over the caller's reference, which ClearPkt releases. No bytes are copied: the iovec
// points into the packet, so the packet has to live as long as the entry. The two vectors stay
// parallel, index for index, and mark and level are those of the latest packet.
void CFrame::Put(CMediaPacket* packet, int len, int m, int lv) {
    if (vectors.size() == vectors.capacity()) {
        vectors.reserve(vectors.capacity() + 32);
        packets.reserve(packets.capacity() + 32);
    }
    vectors.push_back(iovec{packet->GetBuffer(), static_cast<size_t>(len)});
    packets.push_back(packet);
    ++count;
    mark = m;
    level = lv;
    total += len;
    if (g_senderTrace)
        R3Printf("%s, Frame:%p put packet:%p, len:%d, mark:%d, level:%x!\n", "Put", static_cast<void*>(this),
                 static_cast<void*>(packet), len, m, lv);
    if (m == 1) {
        complete = 1;
        // Ageing increments first, so the first timer pass brings this to 0.
        age = -1;
        in_flight = 0;
        if (g_senderTrace) R3Printf("%p Frame had put %d bytes data, %d packets!\n", static_cast<void*>(this), static_cast<int>(total), count);
    }
}

void CFrame::PutFrameInfo(CMediaPacket* packet, int len) {
    if (info) info->Release();
    info = packet;
    info_len = len;
}

// total, mark and next are left alone, so an emptied frame still occupies its bytes in the stream
// and its place in the list.
void CFrame::ClearPkt() {
    for (CMediaPacket* p : packets) p->Release();
    packets.clear();
    vectors.clear();
    if (info) info->Release();
    info = nullptr;
    info_len = 0;
    count = 0;
    resync = 0;
    complete = 0;
    in_flight = -1;
}

void CFrame::Clear() {
    ClearPkt();
    mark = 0;
    level = 1;
    age = -1;
    total = 0;
    next = nullptr;
}

// ---- state records ----

struct CMediaStreamSender::State {
    // Stream position in bytes, counted over sent and skipped frames alike.
    uint64_t position = 0;
    bool started = false;
    CMediaStreamSender* next = nullptr;
    CSock* sock = nullptr;
    std::atomic<int64_t> exception_receiver{0};
    CFrame* frame = nullptr;
    // Cursor in the frame: the packet and the byte within it to be sent next.
    int32_t index = 0;
    int32_t offset = 0;
    int64_t left = 0;
    CMutex side_mutex;
    char side[kSideBuffer];
    int32_t side_len = 0;
    int32_t wouldblock = 0;
    int64_t blocked_since = 0;
    uint64_t send_timeout = 4294967295u;
    uint8_t enabled = 0xFF;
    // One bit per channel: set after a frame of the channel was given up, cleared at the next
    // frame with that channel's resync bit.
    uint8_t resync_wait = 0;
    MediaSendProc proc;
    CMediaBuffer* buffer = nullptr;
};

struct CMediaBuffer::State {
    CFrame* head = nullptr;
    CFrame* current = nullptr;
    CMediaStreamSender* senders = nullptr;
    CLevel2Buffer_IF* level2 = nullptr;
    CMutex mutex;
    // Stream position of the end of the last frame.
    uint64_t written = 0;
    // Stream position at which the head frame begins.
    uint64_t discarded = 0;
    bool auto_send = false;
    // Cleared while a frame is being filled, which makes timer passes do nothing at least until
    // its last packet.
    bool send_pending = true;
    bool has_senders = false;
    // Lowest level seen per channel, starting at the maximum of 10. Frames of this level serve as
    // starting points for new senders and after a loss.
    int32_t lowest[kChannels] = {10, 10, 10, 10, 10, 10, 10, 10};
    int32_t frame_count = 0;
    int32_t valid_frames = 0;
};

// ---- the process-wide sender timer ----

namespace {
class CSenderHandler : public CNetHandler {
public:
    explicit CSenderHandler(uint64_t periodMs) : m_period(periodMs) { m_timer = SetTimer(static_cast<int64_t>(m_period) * 1000); }
    int64_t handle_timeout(int64_t) override;
    int32_t handle_close(CNetHandler*) override {
        delete this;
        return 0;
    }

private:
    int64_t m_timer;
    uint64_t m_period;
};

struct SenderTimer {
    CMutex mutex;
    std::vector<CMediaBuffer*> buffers;
    CSenderHandler* handler = nullptr;
};
SenderTimer& ST() {
    static SenderTimer* st = new SenderTimer;
    return *st;
}

// Holds the timer mutex through the passes, so a buffer removed from the list by DisableAutoSend
// is not in use here any more. The handler closes itself when the list is empty; clearing
// st.handler lets the next EnableAutoSend create another.
int64_t CSenderHandler::handle_timeout(int64_t) {
    SenderTimer& st = ST();
    CGuard guard(st.mutex);
    if (st.buffers.empty()) {
        if (st.handler == this) st.handler = nullptr;
        Close();
        return -1;
    }
    for (CMediaBuffer* b : st.buffers) b->TimerPass();
    return 0;
}

// Sender internals; everything runs under the buffer's mutex.
struct SenderOps {
    // inside counts the senders whose cursor is on the frame; while it is above 0 the frame is not
    // aged out, emptied or deleted by a pass.
    static void setFrame(CMediaStreamSender::State& s, CFrame* f) {
        if (s.frame) --s.frame->inside;
        s.frame = f;
        if (f) ++f->inside;
    }

    // Nothing was written: counts it and reports a send that stalls past the time-out.
    static void stalled(CMediaStreamSender* self, CMediaStreamSender::State& s, const char* timeoutText, const char* warnText) {
        int64_t now = nowUs();
        ++s.wouldblock;
        if (s.blocked_since == 0) s.blocked_since = now;
        int64_t to = s.exception_receiver;
        // Seconds against microseconds: with a time-out of 5, the notice goes out on the first
        // stall at least 5000000 us after blocked_since.
        if (to != 0 && static_cast<uint64_t>(now - s.blocked_since) >= s.send_timeout * 1000000ull) {
            NET_LOG(3, timeoutText, __FILE__, __LINE__, static_cast<void*>(self), netThreadId());
            self->Notify(to, CMediaStreamSender::MSG_SOCKET_FAILURE, 0);
            // Cleared so that the time-out is reported once.
            s.exception_receiver = 0;
        }
        if (s.wouldblock % 100 == 0) NET_LOG(3, warnText, __FILE__, __LINE__, static_cast<void*>(self), netThreadId(), s.wouldblock);
    }

    static void failed(CMediaStreamSender* self, CMediaStreamSender::State& s, const char* text) {
        NET_LOG(3, text, __FILE__, __LINE__, static_cast<void*>(self), netThreadId());
        int64_t to = s.exception_receiver;
        if (to != 0) self->Notify(to, CMediaStreamSender::MSG_SOCKET_FAILURE, 0);
    }

    // Sends the side buffer; the bytes still waiting, or -1.
    static int flushSide(CMediaStreamSender* self, CMediaStreamSender::State& s) {
        // Called only between frames, so side data does not land inside one. Bytes left over hold
        // back the media until they are out.
        CGuard guard(s.side_mutex);
        if (s.side_len == 0) return 0;
        int n = plainSend(s.sock, s.side, static_cast<unsigned>(s.side_len));
        if (n < 0) {
            failed(self, s, "[%s:%d] this:%p tid:%d, MediaStreamSender check_other_data socket exception!\n");
            return -1;
        }
        if (n == 0) {
            stalled(self, s, "[%s:%d] this:%p tid:%d, MediaStreamSender check_other_data socket exception for timeout!\n",
                    "[%s:%d] this:%p tid:%d, MediaStreamSender net warnning %d!\n");
            return s.side_len;
        }
        std::memmove(s.side, s.side + n, static_cast<size_t>(s.side_len - n));
        s.side_len -= n;
        s.wouldblock = 0;
        s.blocked_since = 0;
        return s.side_len;
    }

    // The first frame from start that this sender may send; skipped frames add to its position.
    static CFrame* choose(CMediaStreamSender::State& s, CFrame* start, CFrame* current) {
        // Walks towards newer frames. A given-up frame makes its channel wait for a resync frame;
        // frames of disabled or waiting channels are passed over. For example, at position 10000 a
        // skipped frame of 3000 bytes moves the position to 13000, where the next frame starts.
        for (CFrame* f = start; f != nullptr; f = f->next) {
            if (f->total == 0) return nullptr;  // an empty frame ends the search
            uint8_t bit = static_cast<uint8_t>(1u << (f->Channel() & 7));
            if (!f->complete) {
                if (f == current) return nullptr;  // still being filled
                s.resync_wait |= bit;
            } else if (s.enabled & bit) {
                if (!(s.resync_wait & bit)) return f;
                if (f->resync & bit) {
                    s.resync_wait &= static_cast<uint8_t>(~bit);
                    return f;
                }
            }
            s.position += static_cast<uint64_t>(f->total);
        }
        return nullptr;
    }

    // The frame that starts at the sender's position, searched from the head.
    static CFrame* locate(CMediaBuffer::State& b, uint64_t position) {
        // With discarded 5000 and frames of 1000 and 2000 bytes, position 6000 gives the second
        // frame; 6500 lies inside it and gives null.
        uint64_t at = b.discarded;
        for (CFrame* f = b.head; f != nullptr; f = f->next) {
            if (at == position) return f;
            if (at > position) break;
            at += static_cast<uint64_t>(f->total);
        }
        return nullptr;
    }

    static void finishFrame(CMediaStreamSender::State& s, CFrame* f) {
        f->in_flight -= f->total;
        setFrame(s, nullptr);
        s.index = s.offset = 0;
        s.left = 0;
        s.blocked_since = 0;
        if (!s.proc.empty()) s.proc(f->info, f->info_len, static_cast<int>(f->total));
    }

    // One send step; the sender's position, or -1 when its socket failed.
    static int64_t send(CMediaStreamSender* self, CMediaBuffer::State& b, CFrame* handed) {
        CMediaStreamSender::State& s = *self->state();
        // Without a socket the position stands still, and the buffer keeps the frames from there
        // on.
        if (s.sock == nullptr) return static_cast<int64_t>(s.position);
        // Nothing of the frame is out yet, so the choice is made again: a channel disabled since
        // the last pass still takes effect. Once part of a frame is sent, the rest follows
        // whatever the channel mask says.
        if (s.index == 0 && s.offset == 0) {
            int waiting = flushSide(self, s);
            if (waiting < 0) return -1;
            if (waiting > 0) return static_cast<int64_t>(s.position);
            CFrame* start = s.frame;
            if (start == nullptr) start = locate(b, s.position);
            if (start == nullptr && handed != nullptr && handed->total > 0) start = handed;
            CFrame* f = choose(s, start, b.current);
            setFrame(s, f);
            if (f == nullptr) return static_cast<int64_t>(s.position);
            s.left = f->total;
        }
        for (;;) {
            CFrame* f = s.frame;
            if (g_senderTrace) R3Printf("%s, %p sender %p send frame:%p!\n", "send", static_cast<void*>(&b), static_cast<void*>(self),
                                  static_cast<void*>(f));
            // A copy, because the first entry is trimmed by the cursor and other senders share the
            // frame's own vectors. With packets of 100, 200 and 300 bytes, index 1 and offset 50,
            // it holds 150 and 300 bytes.
            std::vector<iovec> vec(f->vectors.begin() + s.index, f->vectors.end());
            if (!vec.empty()) {
                vec[0].iov_base = static_cast<char*>(vec[0].iov_base) + s.offset;
                vec[0].iov_len -= static_cast<size_t>(s.offset);
            }
            int n = vec.empty() ? 0 : vectorSend(s.sock, vec.data(), static_cast<int>(vec.size()));
            if (n < 0) {
                failed(self, s, "[%s:%d] this:%p tid:%d, MediaStreamSender Send socket exception!\n");
                f->in_flight -= f->total - s.left;
                return -1;
            }
            if (n == 0 && !vec.empty()) {
                stalled(self, s, "[%s:%d] this:%p tid:%d, MediaStreamSender Send socket exception for timeout!\n",
                        "[%s:%d] this:%p tid:%d, MediaStreamSender net warnning %d!\n");
                return static_cast<int64_t>(s.position);
            }
            s.wouldblock = 0;
            if (g_senderTrace)
                R3Printf("%s, %p sender %p send total:%jd Bytes!\n", "send", static_cast<void*>(&b),
                         static_cast<void*>(self), static_cast<intmax_t>(n));
            s.position += static_cast<uint64_t>(n);
            f->in_flight += n;
            s.left -= n;
            // Move the cursor over what was written.
            size_t rest = static_cast<size_t>(n);
            // With packets of 100, 200 and 300 bytes and the cursor at the start, 220 bytes
            // written use up the first and leave index 1, offset 120.
            while (rest > 0 && s.index < f->count) {
                size_t avail = f->vectors[s.index].iov_len - static_cast<size_t>(s.offset);
                if (rest < avail) {
                    s.offset += static_cast<int32_t>(rest);
                    rest = 0;
                } else {
                    rest -= avail;
                    ++s.index;
                    s.offset = 0;
                }
            }
            while (s.index < f->count && f->vectors[s.index].iov_len == 0) ++s.index;
            // Part of the frame is left; the next pass resumes at the cursor. Empty packets have
            // been stepped over first, as they would otherwise hide that the frame is finished.
            if (s.index < f->count) return static_cast<int64_t>(s.position);
            finishFrame(s, f);
            CFrame* next = choose(s, f->next, b.current);
            setFrame(s, next);
            // Frame boundary: side data goes out ahead of the next frame, which is already counted
            // as entered and so stays alive. If side bytes remain, the next pass starts at this
            // frame.
            int waiting = flushSide(self, s);
            if (waiting < 0) return -1;
            if (next == nullptr || waiting > 0) return static_cast<int64_t>(s.position);
            s.left = next->total;
        }
    }
};

// Removes the sender from the list; with none left, complete frames are dropped.
void removeSender(CMediaBuffer::State& b, CMediaStreamSender* sender) {
    CMediaStreamSender** link = &b.senders;
    while (*link && *link != sender) link = &(*link)->state()->next;
    if (*link == nullptr) return;
    *link = sender->state()->next;
    CMediaStreamSender::State& s = *sender->state();
    s.next = nullptr;
    SenderOps::setFrame(s, nullptr);
    s.index = s.offset = 0;
    s.buffer = nullptr;
    s.started = false;
    s.position = 0;
    if (b.senders != nullptr) return;
    b.has_senders = false;
    // Tests mark, which outlives ageing and emptying, rather than complete. What stays is the
    // frame being filled, and the stream is counted from its start again.
    while (b.head && b.head->mark == 1) {
        CFrame* f = b.head;
        b.head = f->next;
        delete f;
        --b.frame_count;
    }
    b.current = b.head;
    if (b.current) {
        while (b.current->next) b.current = b.current->next;
    }
    b.written = b.head ? static_cast<uint64_t>(b.head->total) : 0;
    b.discarded = 0;
}

CFrame* newFrame(CMediaBuffer::State& b) {
    CFrame* f = new CFrame;
    ++b.frame_count;
    if (b.current)
        b.current->next = f;
    else
        b.head = f;
    b.current = f;
    return f;
}

// b.current must exist on entry. The slowest position returned by a started sender decides how
// much of the list's head is deleted.
void sendPass(CMediaBuffer* self, CMediaBuffer::State& b) {
    CFrame* cur = b.current;
    bool any = false;
    uint64_t minPos = 0;
    for (CMediaStreamSender* sender = b.senders; sender != nullptr;) {
        CMediaStreamSender::State& s = *sender->state();
        // Read first, since removeSender clears the link.
        CMediaStreamSender* next = s.next;
        if (!s.started) {
            int ch = cur->Channel() & 7;
            // A new sender begins at a complete frame of the channel's lowest level; until then it
            // is passed over and does not hold back deletion.
            if (!cur->complete || cur->Level() > b.lowest[ch]) {
                sender = next;
                continue;
            }
            // cur is the last frame, so written is its end: 9000 written and 1500 in the frame
            // give a start at 7500.
            s.position = b.written - static_cast<uint64_t>(cur->total);
            SenderOps::setFrame(s, cur);
            s.index = s.offset = 0;
            s.left = cur->total;
            s.started = true;  // position 0 is a valid start: the flag, not the position, tells
            if (g_senderTrace)
                R3Printf("%s, media strem sender %p send begin, frame:%p!\n", "send_packet", static_cast<void*>(sender),
                         static_cast<void*>(cur));
        }
        int64_t r = SenderOps::send(sender, b, cur);
        if (r >= 0) {
            minPos = any ? std::min(minPos, static_cast<uint64_t>(r)) : static_cast<uint64_t>(r);
            any = true;
        } else {
            if (g_senderTrace) R3Printf("%s, %p delete sender %p because socket exception\n", "send_packet", static_cast<void*>(self),
                                  static_cast<void*>(sender));
            removeSender(b, sender);
            // Removing the last sender also deleted the complete frames, cur possibly among them,
            // and restarted the counters, so the pass ends.
            if (b.senders == nullptr) return;
        }
        sender = next;
    }
    if (!any) return;
    uint64_t bytes = minPos > b.discarded ? minPos - b.discarded : 0;
    if (g_senderTrace)
        R3Printf("%s, %p mediabuffer send packet, should_discard:%ju, min_discard:%ju \n", "send_packet",
                 static_cast<void*>(self), static_cast<uintmax_t>(bytes), static_cast<uintmax_t>(minPos));
    // Whole frames only. With discarded 5000, a slowest position of 8500 and frames of 1000, 2000
    // and 1500 bytes, 3500 bytes are free to go: the first two frames are deleted, the third is
    // larger than the remaining 500, and discarded becomes 8000.
    while (b.head && b.head->total > 0 && static_cast<uint64_t>(b.head->total) <= bytes && b.head->inside == 0) {
        CFrame* f = b.head;
        bytes -= static_cast<uint64_t>(f->total);
        b.discarded += static_cast<uint64_t>(f->total);
        b.head = f->next;
        if (b.current == f) b.current = nullptr;
        if (g_senderTrace) R3Printf("%s, %p mediabuffer send packet, delete frame:%p, byte:%jd \n", "send_packet", static_cast<void*>(self),
                              static_cast<void*>(f), static_cast<intmax_t>(f->total));
        delete f;
        --b.frame_count;
    }
    if (g_senderTrace)
        R3Printf("%s, %p mediabuffer send packet, should_discard:%ju, m_byte_discard:%ju \n", "send_packet",
                 static_cast<void*>(self), static_cast<uintmax_t>(bytes), static_cast<uintmax_t>(b.discarded));
    if (b.head == nullptr) {
        if (bytes > 0)
            NET_LOG(3, "[%s:%d] this:%p tid:%d, CMediaBuffer::send_packet, unexcepted result, discard_byte =%ju \n", __FILE__,
                    __LINE__, static_cast<void*>(self), netThreadId(), static_cast<uintmax_t>(bytes));
        b.current = nullptr;
    }
}

void ageFrames(CMediaBuffer::State& b) {
    for (CFrame* f = b.head; f != nullptr; f = f->next) {
        if (!f->complete) continue;
        ++f->age;
        // Higher levels are given up sooner: level 10 at age 10, level 5 at 60, level 1 at 100.
        // Age 10 is reached on the eleventh pass, as the count starts from -1. A frame that some
        // sender is on is spared.
        if (f->Level() > 10 - f->age / 10 && f->inside == 0) {
            f->complete = 0;
            f->age = -100;
        }
    }
}

int countValid(CMediaBuffer::State& b) {
    int n = 0;
    for (CFrame* f = b.head; f != nullptr && f->total > 0; f = f->next)
        if (f->complete || f->inside > 0) ++n;
    return n;
}

// Frames given up are emptied of their packets; they stay as placeholders of
// their byte count until every sender has passed them, so stream positions stay exact.
void rebuild(CMediaBuffer* self, CMediaBuffer::State& b) {
    for (CFrame* f = b.head; f != nullptr; f = f->next)
        if (f != b.current && !f->complete && f->count > 0 && f->inside == 0) {
            if (g_senderTrace)
                R3Printf("%s, %p rebuild frame list, delete frame:%p, byte:%jd, m_byte_discard:%ju !\n", "Put",
                         static_cast<void*>(self), static_cast<void*>(f), static_cast<intmax_t>(f->total),
                         static_cast<uintmax_t>(b.discarded));
            f->ClearPkt();
        }
}
}  // namespace

// ---- media buffer ----

CMediaBuffer::CMediaBuffer() : m_state(new State) {
    CFrame* f = new CFrame;
    m_state->head = m_state->current = f;
    m_state->frame_count = 1;
}

CMediaBuffer::~CMediaBuffer() {
    // Comes first, so that the timer no longer reaches the buffer when its state is freed.
    DisableAutoSend();
    Clear();
    delete m_state;
}

int32_t CMediaBuffer::Put(CMediaPacket* packet, int len, int mark, int level) { return put(packet, len, mark, level, false); }

void CMediaBuffer::TimerPass() { put(nullptr, 0, 0, 0, true); }

// The common path of packets and timer passes, the latter with a null packet. The packet's
// reference is taken over even when the packet is refused.
int32_t CMediaBuffer::put(CMediaPacket* packet, int len, int mark, int level, bool timer) {
    State& b = *m_state;
    CGuard guard(b.mutex);
    if (packet != nullptr) {
        // The top byte of level is the channel, the low 24 bits the level, limited to 1 to 10:
        // 0x02000003 is channel 2, level 3, while 15 becomes level 10 on channel 0. A negative
        // value is taken as channel 0, level 1.
        int channel = level < 0 ? 0 : (level >> 24) & 0xFF;
        if (channel >= kChannels || len < 0) {
            packet->Release();  // channels above 7 are refused
            return -1;
        }
        int lv = level < 0 ? 1 : level & 0xFFFFFF;
        lv = lv < 1 ? 1 : lv > 10 ? 10 : lv;
        b.send_pending = false;
        for (CLevel2Buffer_IF** link = &b.level2; *link;) {
            if ((*link)->Put(packet, len, mark, level) < 0)
                *link = (*link)->m_next;
            else
                link = &(*link)->m_next;
        }
        if (b.current == nullptr) newFrame(b);
        if (g_senderTrace) R3Printf("%s, %p put packet to buffer, packet :%p, len:%d, mark:%d, level:%x!\n", "Put", static_cast<void*>(this),
                              static_cast<void*>(packet), len, mark, level);
        b.current->Put(packet, len, mark, (channel << 24) | lv);
        b.written += static_cast<uint64_t>(len);
    }
    if (packet != nullptr && mark == 1) {
        CFrame* f = b.current;
        int ch = f->Channel();
        uint8_t bit = static_cast<uint8_t>(1u << ch);
        // From a lowest level of 10, a frame of level 3 becomes a resync point, one of level 5
        // does not, and the next of level 3 does. After a frame of level 1, level 3 no longer
        // qualifies.
        if (f->Level() < b.lowest[ch]) {
            b.lowest[ch] = f->Level();
            f->resync |= bit;
        } else if (f->Level() == b.lowest[ch]) {
            f->resync |= bit;
        }
        if (b.senders != nullptr) {
            b.send_pending = true;
        } else {
            // Nobody to send to: complete frames are dropped at once, and counting restarts at
            // what is left.
            while (b.head && b.head->mark == 1) {
                CFrame* done = b.head;
                b.head = done->next;
                delete done;
                --b.frame_count;
            }
            b.current = b.head;
            if (b.current)
                while (b.current->next) b.current = b.current->next;
            b.written = b.head ? static_cast<uint64_t>(b.head->total) : 0;
            b.discarded = 0;
        }
    }
    if (b.send_pending) {
        if (g_senderTrace) R3Printf("%s, %p do send!\n", "Put", static_cast<void*>(this));
        if (b.current == nullptr) newFrame(b);
        sendPass(this, b);
        if (timer) ageFrames(b);
        // A completed frame must not take further packets, so a new current frame follows it; a
        // timer pass keeps the current one unless it was deleted.
        if (b.current == nullptr)
            newFrame(b);
        else if (packet != nullptr)
            newFrame(b);
        b.valid_frames = countValid(b);
        if (g_senderTrace)
            R3Printf("%s, check valid frames%p buffer %d valid frames,invalid frames:%d!\n", "Put", static_cast<void*>(this),
                     b.valid_frames, b.frame_count - b.valid_frames);
        rebuild(this, b);
    }
    return 0;
}

// The info joins the current frame, so it has to arrive before that frame's last packet;
// afterwards it belongs to the next one. The frame releases it.
int32_t CMediaBuffer::PutFrameInfo(CMediaPacket* packet, int len) {
    State& b = *m_state;
    CGuard guard(b.mutex);
    if (b.current == nullptr) newFrame(b);
    if (packet) b.current->PutFrameInfo(packet, len);
    return 0;
}

// The sender must not be in a list already, as it has a single next link. It starts sending when
// sendPass finds a suitable frame.
void CMediaBuffer::AddSender(CMediaStreamSender* sender) {
    State& b = *m_state;
    CGuard guard(b.mutex);
    CMediaStreamSender::State& s = *sender->state();
    s.next = b.senders;
    s.buffer = this;
    b.senders = sender;
    b.has_senders = true;
}

void CMediaBuffer::DelSender(CMediaStreamSender* sender) {
    CGuard guard(m_state->mutex);
    removeSender(*m_state, sender);
}

void CMediaBuffer::AddLevel2Buffer(CLevel2Buffer_IF* buffer) {
    CGuard guard(m_state->mutex);
    buffer->m_next = m_state->level2;
    m_state->level2 = buffer;
}

void CMediaBuffer::DelLevel2Buffer(CLevel2Buffer_IF* buffer) {
    CGuard guard(m_state->mutex);
    for (CLevel2Buffer_IF** link = &m_state->level2; *link; link = &(*link)->m_next)
        if (*link == buffer) {
            *link = buffer->m_next;
            return;
        }
}

void CMediaBuffer::EnableAutoSend() { EnableAutoSend(100); }

void CMediaBuffer::EnableAutoSend(unsigned long long periodMs) {
    {
        CGuard guard(m_state->mutex);
        if (m_state->auto_send) return;
        m_state->auto_send = true;
    }
    // The buffer's mutex is released by now: the timer locks its own mutex first and then the
    // buffer's, and the reverse order here could deadlock.
    SenderTimer& st = ST();
    CGuard guard(st.mutex);
    st.buffers.push_back(this);
    // One handler serves the process, so a period given while it exists has no effect; 0 means 100
    // ms.
    if (st.handler == nullptr) st.handler = new CSenderHandler(periodMs ? periodMs : 100);
}

void CMediaBuffer::DisableAutoSend() {
    {
        CGuard guard(m_state->mutex);
        if (!m_state->auto_send) return;
        m_state->auto_send = false;
    }
    SenderTimer& st = ST();
    CGuard guard(st.mutex);
    st.buffers.erase(std::remove(st.buffers.begin(), st.buffers.end(), this), st.buffers.end());
}

void CMediaBuffer::Clear() {
    State& b = *m_state;
    CGuard guard(b.mutex);
    if (b.senders)
        NET_LOG(3, "[%s:%d] this:%p tid:%d, %s:%d %s m_sender_header:%p not null\n", __FILE__, __LINE__, static_cast<void*>(this),
                netThreadId(), __FILE__, __LINE__, __FUNCTION__, static_cast<void*>(b.senders));
    if (b.level2)
        NET_LOG(3, "[%s:%d] this:%p tid:%d, %s:%d %s m_buffer_header:%p not null\n", __FILE__, __LINE__, static_cast<void*>(this),
                netThreadId(), __FILE__, __LINE__, __FUNCTION__, static_cast<void*>(b.level2));
    for (CMediaStreamSender* s = b.senders; s;) {
        CMediaStreamSender* next = s->state()->next;
        s->state()->frame = nullptr;
        s->state()->next = nullptr;
        s->state()->buffer = nullptr;
        s = next;
    }
    b.senders = nullptr;
    b.level2 = nullptr;
    for (CFrame* f = b.head; f;) {
        CFrame* next = f->next;
        delete f;
        f = next;
    }
    b.head = b.current = nullptr;
    b.frame_count = 0;
    b.written = b.discarded = 0;
    b.has_senders = false;
}

int32_t CMediaBuffer::GetBufferNum() {
    CGuard guard(m_state->mutex);
    return m_state->valid_frames;
}

int64_t CMediaBuffer::GetBufferSize() {
    CGuard guard(m_state->mutex);
    int64_t bytes = 0;
    for (CFrame* f = m_state->head; f && f->total > 0; f = f->next) bytes += f->total;
    return bytes;
}

int CMediaBuffer::_r3_cmd_version(int, int, int, int, int, int, int, int, int, int) {
    R3Printf("%s | %s %s\n", "Velkor<DudEzevorovu> 1.0.0", "Sep 20 2017", "14:53:50");
    return 0;
}

int CMediaBuffer::_r3_cmd_print(int on, int, int, int, int, int, int, int, int, int) {
    g_senderTrace = on;
    return 0;
}

// ---- sender ----

CMediaStreamSender* CMediaStreamSender::Create() { return new CMediaStreamSender; }
CMediaStreamSender::CMediaStreamSender() : m_state(new State) {}
CMediaStreamSender::~CMediaStreamSender() { delete m_state; }

// The socket stays the caller's: the destructor does not close or delete it.
void CMediaStreamSender::Attach(CSock* sock) { m_state->sock = sock; }
CSock* CMediaStreamSender::Detach() {
    CSock* sock = m_state->sock;
    m_state->sock = nullptr;
    return sock;
}
// 0 means nobody is told. After a time-out notice the id is cleared and has to be set again.
void CMediaStreamSender::WaitException(long handlerId) { m_state->exception_receiver = handlerId; }
void CMediaStreamSender::SetSendTimeout(unsigned seconds) { m_state->send_timeout = seconds; }

void CMediaStreamSender::SetSendChannel(int channel) {
    if (channel < 0) {
        m_state->enabled = 0xFF;
        return;
    }
    if (channel >= kChannels) return;  // a caller error: nothing changes
    uint8_t bit = static_cast<uint8_t>(1u << channel);
    // The first choice replaces the default of all channels, later ones add to it: from 0xFF,
    // channel 2 gives 0x04 and then channel 0 gives 0x05. A negative channel restores 0xFF.
    m_state->enabled = m_state->enabled == 0xFF ? bit : static_cast<uint8_t>(m_state->enabled | bit);
}

void CMediaStreamSender::DisableSendChannel(int channel) {
    if (channel >= 0 && channel < kChannels) m_state->enabled &= static_cast<uint8_t>(~(1u << channel));
}

uint8_t CMediaStreamSender::GetEnabledChannels() { return m_state->enabled; }

void CMediaStreamSender::AttachSendProc(const MediaSendProc& proc) { m_state->proc = proc; }
void CMediaStreamSender::DetachSendProc() { m_state->proc = MediaSendProc(); }

void CMediaStreamSender::SendOtherData(const char* data, int len) {
    if (data == nullptr || len <= 0) return;
    // Queued for the next frame boundary; nothing is sent here.
    CGuard guard(m_state->side_mutex);
    if (m_state->side_len + len > kSideBuffer) return;  // does not fit: dropped
    std::memcpy(m_state->side + m_state->side_len, data, static_cast<size_t>(len));
    m_state->side_len += len;
}

uint64_t CMediaStreamSender::GetPosition() {
    CMediaBuffer* buffer = m_state->buffer;
    if (buffer == nullptr) return m_state->position;
    CGuard guard(buffer->m_state->mutex);
    return m_state->position;
}

// Hands out the unsent rest of a packet that went out in part, for the caller to write itself, and
// moves the cursor past it. With 1000 of 1400 bytes sent it returns 400. 0 means no packet is cut,
// -1 that buf is null or too small; neither changes anything.
int32_t CMediaStreamSender::GetTailPacket(char* buf, int size) {
    CMediaBuffer* buffer = m_state->buffer;
    if (buffer == nullptr) return 0;
    CGuard guard(buffer->m_state->mutex);
    State& s = *m_state;
    CFrame* f = s.frame;
    if (f == nullptr || s.offset == 0 || s.index >= f->count) return 0;
    int rest = static_cast<int>(f->vectors[s.index].iov_len) - s.offset;
    if (buf == nullptr || rest > size) return -1;
    std::memcpy(buf, static_cast<char*>(f->vectors[s.index].iov_base) + s.offset, static_cast<size_t>(rest));
    s.position += static_cast<uint64_t>(rest);
    s.left -= rest;
    ++s.index;
    s.offset = 0;
    if (s.index >= f->count) SenderOps::finishFrame(s, f);
    return rest;
}

// The destructor does not unlink the sender from its buffer, so DelSender has to come before the
// close.
int32_t CMediaStreamSender::handle_close(CNetHandler*) {
    delete this;
    return -1;
}

}  // namespace DudEzevorovu
}  // namespace Velkor

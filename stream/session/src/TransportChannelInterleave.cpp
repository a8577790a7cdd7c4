/*
 * Runs numbered media channels and a command stream over a single transport connection. Incoming
 * frames reach onReceive through the transport's callback, which sorts them by channel number to
 * the exception, command or media callback. Outgoing media is checked, optionally reshaped by an
 * adapter, then either written to the transport at once or queued in a strategy that later calls
 * onSend. The public class holds its state in one implementation object, to which both callbacks
 * are bound. A socket must be set before a separator, an option or a send, and callbacks belong
 * before the separator, since that is the step that starts receiving.
 */
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "StreamRuv/FrameState.h"
#include "StreamRuv/MediaAdapter.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/Transport.h"
#include "StreamRuv/TransportChannel.h"
#include "StreamRuv/TransportStrategy.h"
#include "NAAMediaFrame.h"

#include <atomic>
#include <cstring>
#include <map>

namespace Velkor {
namespace StreamRuv {

class CTransportChannelIntImpl {
public:
    CTransportChannelIntImpl() : frameInfo(new CFrameInfo) {}
    ~CTransportChannelIntImpl()
    {
        SRLOG_OBJ(SRLOG_DEBUG, "CTransportChannelIntImpl destory. \n");
        delete frameInfo;
    }

    void onReceive(int channel, const CMediaFrame& frame);
    int sendPacket(const CMediaFrame& frame, int channel);
    int sendAll(const unsigned char* data, int len, int type);
    int checkSend(const CMediaFrame& frame, int channel, const char* who);
    int sendOut(const CMediaFrame& frame, int channel);
    int onSend(Memory::TSharedPtr<NetAutoAdaptor::IMediaFrame>& frame, int length, bool all,
               const NetAutoAdaptor::UserInfo& user);

    // Null until a socket has been set, and null again once destroy has taken it; the send and
    // option methods use this as their test for readiness.
    CTransport* transport = nullptr;
    bool commandSet = false;
    bool mediaSet = false;
    bool exceptionSet = false;
    CTransportChannelInterleave::CommandProc command;
    CTransportChannel::MediaProc media;
    CTransportChannelInterleave::ExceptionProc exception;
    // When set, media passes through it in both directions, indexed by channel / 2, so channels 2
    // and 3 share index 1.
    IMediaAdapter* adapter = nullptr;
    // Held for the whole of sendMedia, around changes to the channel map, and while destroy clears
    // the transport.
    Infra::CMutex lock;
    // A removed channel stays in the map as false; checkSend treats that the same as a missing
    // entry.
    std::map<int, bool> channels;
    // True makes sendOut bypass the strategy even when one is installed.
    bool directSend = false;
    // Set by the session while the transport's and the sender's threads run.
    std::atomic<CTransportStrategy*> strategy{nullptr};
    std::atomic<CFrameState*> frameState{nullptr};
    // Owned scratch record, reused for each statistics report made by sendPacket and onSend.
    CFrameInfo* frameInfo;
};

namespace {

// A packet the adapter may keep: borrowed bytes (the separator's buffer)
// are copied into a packet of their own.
CMediaFrame ownedCopy(const CMediaFrame& frame)
{
    CMediaFrame& f = const_cast<CMediaFrame&>(frame);
    if (f.getFrameMemType() == CMediaFrame::memPacket)
        return frame;
    // Memory of any other kind is not copied; the caller gets a default-constructed frame.
    if (f.getFrameMemType() != CMediaFrame::memExternal)
        return CMediaFrame();
    CMediaFrame copy(f.size(), CMediaFrame::memPacket);
    if (copy.valid())
        copy.putBuffer(f.getBuffer(), f.size());
    return copy;
}

} // namespace

void CTransportChannelIntImpl::onReceive(int channel, const CMediaFrame& frame)
{
    if (!frame.valid()) {
        // The transport's failure signal: the channel is the failure code.
        if (!exceptionSet || exception.empty())
            return;
        // The pointer is loaded once so that the null test and both calls see the same strategy.
        // It is paused and its buffer reset before the exception callback hears of the failure.
        if (CTransportStrategy* s = strategy.load()) {
            s->pause();
            s->resetbuffer();
        }
        exception(channel);
        return;
    }
    // Channel -1 marks a command message; other channel numbers carry media.
    if (channel == -1 && commandSet) {
        command(frame);
        return;
    }
    if (channel != -1 && mediaSet) {
        // Without an adapter the frame is handed on as received, with no copy made.
        if (adapter == nullptr) {
            media(channel, frame);
            return;
        }
        // A result of 1 means output is ready to fetch; after any other result nothing is
        // delivered for this frame. Input from channel 3 goes to adapter index 1, yet its output
        // is still reported under channel 3.
        if (adapter->put(channel / 2, ownedCopy(frame)) == 1) {
            CMediaFrame out;
            // One input may yield several packets, so the adapter is drained until get returns -1.
            while (adapter->get(channel / 2, out) != -1) {
                media(channel, out);
                out = CMediaFrame();
            }
        }
        return;
    }
    // Reached when no callback is registered for this kind of frame; the frame is dropped and the
    // masks show which callbacks were present.
    SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIntImpl>>> Data Leak. channel=%d,mask[0]=%d, mask[1]=%d, mask[2]=%d\n", channel,
              int(commandSet), int(mediaSet), int(exceptionSet));
}

// Repeats send until all bytes are taken. With len 1000 and results 400, 0 and 600, the position
// goes 400, 400, 1000 and the method returns 1000. A negative result ends it with -1, even if
// earlier bytes have already gone out.
int CTransportChannelIntImpl::sendAll(const unsigned char* data, int len, int type)
{
    for (int at = 0; at < len;) {
        const int r = transport->send(data + at, len - at, type);
        if (r < 0) {
            SRLOG_OBJ(SRLOG_ERR, "send failed\n");
            return -1;
        }
        // Zero means the transport took nothing this time; the pause keeps the loop from spinning
        // until it accepts more.
        if (r == 0)
            Infra::CThread::sleep(10);
        at += r;
    }
    return len;
}

int CTransportChannelIntImpl::sendPacket(const CMediaFrame& frame, int channel)
{
    CMediaFrame packet = frame;
    packet.setChannel(channel);
    CFrameState* state = frameState.load();
    // Read before sending, so one packet uses the same state pointer and flag from start to end.
    const bool stats = state != nullptr && state->getSendProcFlag();
    const Stream::CMediaFrame head = packet.getExtHead();
    // The extension head lives in a buffer of its own and must precede the body. An absent or
    // empty head is skipped, and the body goes out alone as the last piece.
    if (head.valid() && head.size() > 0) {
        if (sendAll(head.getBuffer(), int(head.size()), CTransport::sendFirstPiece) < 0)
            return -1;
    }
    const int r = sendAll(packet.getBuffer(), int(packet.size()), CTransport::sendLastPiece);
    // Only a packet whose body went out is reported, and the size given is the body's without the
    // head. A failed GetFrameInfo drops the report but leaves the send result unchanged.
    if (r >= 0 && stats &&
        CFrameState::GetFrameInfo(frameInfo, channel, CFrameState::frameMedia, &packet,
                                  Infra::CTime::getCurrentMilliSecond()) == 0)
        state->onSendProc(frameInfo, int(packet.size()), int(packet.size()));
    return r;
}

// With a strategy the packet waits in the adaptation engine, which later
// hands it to onSend from its sending threads; the push counts as sent.
int CTransportChannelIntImpl::sendOut(const CMediaFrame& frame, int channel)
{
    CTransportStrategy* s = strategy.load();
    if (s == nullptr || directSend)
        return sendPacket(frame, channel);
    CMediaFrame packet = frame;
    // The channel is set before wrapping because onSend asks the wrapper for it when it reports
    // statistics.
    packet.setChannel(channel);
    Memory::TSharedPtr<NetAutoAdaptor::IMediaFrame> wrapped(new CNAAMediaFrameImpl(packet));
    s->pushFrame(wrapped);
    return 0;
}

// Returns the number of bytes the transport took, a negative value on error, or 0 when there is no
// transport. The count may be below length.
int CTransportChannelIntImpl::onSend(Memory::TSharedPtr<NetAutoAdaptor::IMediaFrame>& frame, int length, bool,
                                     const NetAutoAdaptor::UserInfo&)
{
    if (transport == nullptr)
        return 0;
    // The cast relies on sendOut, which wraps each frame it pushes in this very type.
    CNAAMediaFrameImpl& f = static_cast<CNAAMediaFrameImpl&>(*frame);
    const int left = f.getBufferLeftlen();
    int result;
    // The requested bytes span two buffers. With length 1012 and 12 left in the current one, 12
    // bytes go first, seek moves to the next buffer, and the rest follows. If the second send
    // takes 600, the result is 612.
    if (left < length) {
        result = transport->send(f.buffer(), left, CTransport::sendFirstPiece);
        // The second buffer is tried only after the first went out whole; otherwise bytes would be
        // missing from the middle of the stream.
        if (result == left) {
            f.seek(left);
            const int second = transport->send(f.buffer(), f.getBufferLeftlen(), CTransport::sendLastPiece);
            // Puts the read position back where it was on entry; progress is told to the engine
            // through the return value alone.
            f.seek(-left);
            result = second < 0 ? second : left + second;
        }
    } else {
        result = transport->send(f.buffer(), length, CTransport::sendLastPiece);
    }
    CFrameState* state = frameState.load();
    if (result >= 0 && state != nullptr && state->getSendProcFlag() &&
        CFrameState::GetFrameInfo(frameInfo, f.getChannel(), CFrameState::frameMedia, f.getMediaFrame(), f.getPts()) ==
            0) {
        // A result equal to length is reported as a complete send. Anything less, including 0,
        // goes to onSendPartProc with both numbers, such as 612 of 1012.
        if (result == length)
            state->onSendProc(frameInfo, int(f.getMediaFrame()->size()), length);
        else
            state->onSendPartProc(frameInfo, result, length);
    }
    return result;
}

// Call with the lock held, as both sendMedia overloads do, because it reads the channel map and
// the transport pointer. The who text only prefixes the log lines.
int CTransportChannelIntImpl::checkSend(const CMediaFrame& frame, int channel, const char* who)
{
    if (!frame.valid()) {
        SRLOG_OBJ(SRLOG_ERR, "%s >>> frame is not valid.\n", who);
        return -1;
    }
    if (transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "%s >>> setInterleaveChannelSock first.\n", who);
        return -1;
    }
    if (channel < 0) {
        SRLOG_OBJ(SRLOG_ERR, "%s >>> invalid parameter %d.\n", who, channel);
        return -1;
    }
    // find is used instead of the index operator so that a check never adds an entry to the map.
    auto at = channels.find(channel);
    if (at == channels.end() || !at->second) {
        SRLOG_OBJ(SRLOG_ERR, "%s >>> channel %d is not enabled.\n", who, channel);
        return -1;
    }
    return 0;
}

// The object has to live on the heap, because destroy ends by deleting it.
CTransportChannelInterleave* CTransportChannelInterleave::create() { return new CTransportChannelInterleave; }

CTransportChannelInterleave::CTransportChannelInterleave() : m_impl(new CTransportChannelIntImpl) {}

// Frees only the implementation object; transport, adapter and strategy are released in destroy.
CTransportChannelInterleave::~CTransportChannelInterleave() { delete m_impl; }

namespace {

const char kSockSet[] = "CTransportChannelInterleave::setInterleaveChannelSock >>> interleave channel sock has been set already.\n";
const char kSockFailed[] = "CTransportChannelInterleave::setInterleaveChannelSock >>> create transport object failed.\n";

} // namespace

int CTransportChannelInterleave::setInterleaveChannelSock(int fd, bool releaseSock)
{
    if (m_impl->transport != nullptr) {
        SRLOG_OBJ(SRLOG_ERR, kSockSet);
        return -1;
    }
    CTransport* transport = CTransport::create(CTransport::sockTcp, fd, releaseSock);
    if (transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, kSockFailed);
        return -1;
    }
    // The callback holds a plain pointer to m_impl, so receiving must stop before that object is
    // deleted. Nothing is received yet; setStreamSeparator starts that.
    transport->setDataCallback(CTransport::DataProc(&CTransportChannelIntImpl::onReceive, m_impl));
    m_impl->transport = transport;
    return 0;
}

// Takes a socket already held in a shared object. Both overloads fill the same transport slot, so
// whichever succeeds first makes later calls to either fail.
int CTransportChannelInterleave::setInterleaveChannelSock(Memory::TSharedPtr<DudEzevorovu::CSock>& sock,
                                                          bool releaseSock)
{
    if (m_impl->transport != nullptr) {
        SRLOG_OBJ(SRLOG_ERR, kSockSet);
        return -1;
    }
    CTransport* transport = CTransport::create(sock, releaseSock);
    if (transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, kSockFailed);
        return -1;
    }
    transport->setDataCallback(CTransport::DataProc(&CTransportChannelIntImpl::onReceive, m_impl));
    m_impl->transport = transport;
    return 0;
}

namespace {

// Callbacks are set once; a second value is refused.
template <class Proc>
int setOnce(bool& set, Proc& slot, const Proc& proc, const char* refusal)
{
    if (set) {
        SRLOG(SRLOG_ERR, "%s", refusal);
        return -1;
    }
    // The slot is filled before the flag is raised, since onReceive tests the flag and then calls
    // the slot.
    slot = proc;
    set = true;
    return 0;
}

} // namespace

int CTransportChannelInterleave::setCommandCallback(CommandProc proc)
{
    return setOnce(m_impl->commandSet, m_impl->command, proc,
                   "CTransportChannelInterleave::setCommandCallback >>> cmd call back has been set already.\n");
}

int CTransportChannelInterleave::setMediaCallback(MediaProc proc)
{
    return setOnce(m_impl->mediaSet, m_impl->media, proc,
                   "CTransportChannelInterleave::setMediaCallback >>> media call back has been set already.\n");
}

int CTransportChannelInterleave::setExceptionCallback(ExceptionProc proc)
{
    // An empty callback clears the flag and succeeds, which also lets a later call install a
    // different one. The command and media callbacks have no such reset.
    if (proc.empty()) {
        m_impl->exceptionSet = false;
        return 0;
    }
    return setOnce(m_impl->exceptionSet, m_impl->exception, proc,
                   "CTransportChannelInterleave::setExceptionCallback >>> exception call back has been set already.\n");
}

int CTransportChannelInterleave::setStreamSeparator(IStreamSeparator* separator, bool owned)
{
    if (separator == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setStreamSeparator >>> invalid parameter.\n");
        return -1;
    }
    if (m_impl->transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setStreamSeparator >>> setInterleaveChannelSock first.\n");
        return -1;
    }
    const int r = m_impl->transport->setStreamSeparator(separator, owned);
    if (r != 0)
        return r;
    // Receiving starts here only if a command or media callback is already registered, so those
    // setters have to be called first.
    if (m_impl->commandSet || m_impl->mediaSet)
        m_impl->transport->startReceive();
    return 0;
}

int CTransportChannelInterleave::setOption(const char* name, void* value, int len)
{
    if (m_impl->transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setOption >>> setInterleaveChannelSock first.\n");
        return -1;
    }
    // Maps public option names to the transport's option numbers. Matching is exact and
    // case-sensitive, so callers must use these spellings as they stand. A null name matches
    // nothing and ends in the error below.
    static const struct {
        const char* name;
        int option;
    } options[] = {{"RecvInteval", 5},
                   {"TransportOptRecvBuffer", 1},
                   {"TransportOptSndBuffer", 0},
                   {"TransportRtpPacketOptimizing", 7}};
    for (const auto& o : options)
        if (name != nullptr && std::strcmp(name, o.name) == 0) {
            m_impl->transport->setOption(o.option, value, len);
            return 0;
        }
    SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setOption >>> unsupport option.\n");
    return -1;
}

int CTransportChannelInterleave::addInterleaveChannel(int channel)
{
    if (channel < 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::addInterleaveChannel >>> invalid parameter.\n");
        return -1;
    }
    Infra::CGuard guard(m_impl->lock);
    m_impl->channels[channel] = true;
    return 0;
}

int CTransportChannelInterleave::removeInterleaveChannel(int channel)
{
    if (channel < 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::removeInterleaveChannel >>> invalid parameter.\n");
        return -1;
    }
    Infra::CGuard guard(m_impl->lock);
    // The entry is marked false, not erased; addInterleaveChannel can turn it on again.
    m_impl->channels[channel] = false;
    return 0;
}

int CTransportChannelInterleave::sendMedia(const CMediaFrame& frame, int channel, int)
{
    // Holding the lock to the end keeps all packets from one frame together when several threads
    // send, and stops destroy from clearing the transport halfway through.
    Infra::CGuard guard(m_impl->lock);
    if (m_impl->checkSend(frame, channel, "CTransportChannelInterleave::sendMedia") < 0)
        return -1;
    int r = 0;
    if (m_impl->adapter != nullptr) {
        // -1 is a failure and 1 means packets are ready. With any other result the adapter has
        // nothing to give yet, and the call still returns 0.
        const int put = m_impl->adapter->put(channel / 2, frame);
        if (put == -1) {
            SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::sendMedia >>> adapt media failed.\n");
            return -1;
        }
        if (put == 1) {
            CMediaFrame out;
            while (m_impl->adapter->get(channel / 2, out) != -1) {
                r = m_impl->sendOut(out, channel);
                out = CMediaFrame();
            }
        }
    } else {
        r = m_impl->sendOut(frame, channel);
    }
    if (r < 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::sendMedia error. ret = %d \n", r);
        return -1;
    }
    return 0;
}

// Sends a slice of the frame's body straight to the transport, past the adapter and the strategy.
// The transport's own result is returned, not 0 as in the other overload.
int CTransportChannelInterleave::sendMedia(const CMediaFrame& frame, int channel, unsigned len, unsigned offset)
{
    Infra::CGuard guard(m_impl->lock);
    if (m_impl->checkSend(frame, channel, "CTransportChannelInterleave::sendMedia") < 0)
        return -1;
    // Offset and length count body bytes only, so a frame with a separate head cannot be described
    // by them and is refused.
    if (frame.getExtHead().valid()) {
        SRLOG_OBJ(SRLOG_ERR, "media data is invalid\n");
        return -1;
    }
    // The sum is made in 64 bits. In 32 bits, offset 4294967295 plus len 2 would wrap to 1 and
    // pass the test.
    if (uint64_t(offset) + len > frame.size()) {
        SRLOG_OBJ(SRLOG_ERR, "media data is invalid\n");
        return -1;
    }
    return m_impl->transport->send(frame.getBuffer() + offset, int(len));
}

int CTransportChannelInterleave::sendCommand(const CMediaFrame& msg)
{
    if (m_impl->transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::sendCommand >>> setInterleaveChannelSock first. \n");
        return -1;
    }
    // A missing command callback is only logged; the message is sent anyway.
    if (!m_impl->commandSet)
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::sendCommand >>> cmd call back has not been set.\n");
    return m_impl->transport->send(msg.getBuffer(), int(msg.size()), CTransport::sendMessage);
}

int CTransportChannelInterleave::sendCommand(const CMediaFrame& msg, unsigned len, unsigned offset)
{
    if (m_impl->transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::sendCommand >>> setInterleaveChannelSock first. \n");
        return -1;
    }
    // Same 64-bit range test as for media slices, but a bad range returns -1 without a log line.
    if (uint64_t(offset) + len > msg.size())
        return -1;
    return m_impl->transport->send(msg.getBuffer() + offset, int(len));
}

int CTransportChannelInterleave::setMediaAdapter(IMediaAdapter* adapter)
{
    if (adapter == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setMediaAdapter >>> invalid parameter.\n");
        return -1;
    }
    if (m_impl->adapter != nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setMediaAdapter >>> media adaptor has been set already.\n");
        return -1;
    }
    // From here on the adapter is released by destroy. One that was refused above stays with the
    // caller.
    m_impl->adapter = adapter;
    return 0;
}

// The type decides how value is read: a bool for 1, an int for 0 and 2. Types 0 and 2 need a
// strategy installed beforehand, while type 1 works without one.
int CTransportChannelInterleave::setStrategy(int type, void* value)
{
    if (value == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "set config failed, invalid parameter\n");
        return -1;
    }
    if (type == 1) {
        m_impl->directSend = *static_cast<bool*>(value);
        return 0;
    }
    if (type == 0) {
        CTransportStrategy* strategy = m_impl->strategy;
        if (strategy == nullptr) {
            SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setStrategy error. \n");
            return -1;
        }
        strategy->setAlgorithm(*static_cast<int*>(value));
        return 0;
    }
    if (type == 2) {
        CTransportStrategy* strategy = m_impl->strategy;
        if (strategy == nullptr) {
            SRLOG_OBJ(SRLOG_ERR, "invalid parameter[%p , %p]\n", value, static_cast<void*>(strategy));
            return -1;
        }
        return strategy->setBufferStrategy(*static_cast<int*>(value));
    }
    return -1;
}

int CTransportChannelInterleave::setTransStrategyProcessor(CTransportStrategy* strategy)
{
    if (strategy == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::setTransStrategyProcessor >>> invalid parameter.\n");
        return -1;
    }
    if (m_impl->strategy != nullptr) {
        SRLOG_OBJ(SRLOG_ERR,
                  "CTransportChannelInterleave::setTransStrategyProcessor >>> transport strategy has been set already.\n");
        return -1;
    }
    // The callback is in place before the receiving thread can see the strategy.
    const int r = strategy->setFrameCallback(CTransportStrategy::FrameProc(&CTransportChannelIntImpl::onSend, m_impl));
    // On failure the pointer is not stored, so destroy will not delete this strategy and a later
    // call may try again.
    if (r != 0)
        return r;
    m_impl->strategy = strategy;
    // Started last, when the send callback is in place and the pointer is visible to sendOut.
    strategy->start();
    return 0;
}

// Null turns statistics off. The state is not owned here: destroy clears the pointer without
// deleting the object.
void CTransportChannelInterleave::setFrameState(CFrameState* state) { m_impl->frameState = state; }

// Ends receiving only; the transport stays in place until destroy.
void CTransportChannelInterleave::stop()
{
    if (m_impl->transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelInterleave::stop failed. \n");
        return;
    }
    m_impl->transport->stopReceive();
}

// Takes everything down in dependency order and finally deletes the object itself, so the caller's
// pointer is invalid afterwards.
void CTransportChannelInterleave::destroy()
{
    m_impl->frameState = nullptr;
    CTransportStrategy* strategy = m_impl->strategy;
    if (strategy != nullptr) {
        // The send callback is emptied before closing, because it points at m_impl, which is about
        // to be deleted.
        strategy->setFrameCallback(CTransportStrategy::FrameProc());
        strategy->close();
    }
    CTransport* transport = nullptr;
    {
        // Waits for a running sendMedia to finish. Later ones find the transport null in checkSend
        // and fail.
        Infra::CGuard guard(m_impl->lock);
        transport = m_impl->transport;
        m_impl->transport = nullptr;
    }
    if (transport != nullptr) {
        // Done after the lock is released, so a receive callback that calls sendMedia is not held
        // up by this method.
        transport->stopReceive();
        transport->destroy();
    }
    // The adapter goes after receiving has been stopped, since onReceive feeds frames into it.
    if (m_impl->adapter != nullptr)
        m_impl->adapter->destroy();
    // Deleted this late because onReceive may still pause the strategy on a transport failure
    // until receiving has stopped.
    delete strategy;
    delete this;
}

} // namespace StreamRuv
} // namespace Velkor

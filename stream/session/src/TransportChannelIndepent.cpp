/*
 * Sends and receives media over one UDP transport per channel id. Outgoing frames pass from
 * sendMedia() through the optional adapter, then either straight to the socket by send() or into
 * the optional strategy, which calls back onSend(). Incoming datagrams arrive in onData() and go
 * through the adapter to the media callback. Callback, adapter and strategy can be set once and
 * are best set before traffic starts. destroy() ends the channel together with the transports,
 * adapter and strategy it has taken over.
 */
#include "DudEzevorovu/SockAddr.h"
#include "Infra/Mutex.h"
#include "Infra/Time.h"
#include "StreamRuv/FrameState.h"
#include "StreamRuv/MediaAdapter.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/Transport.h"
#include "StreamRuv/TransportChannel.h"
#include "StreamRuv/TransportStrategy.h"
#include "NAAMediaFrame.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>

namespace Velkor {
namespace StreamRuv {

// Transports and the strategy hold bound pointers to this object for onData() and onSend(), so it
// must outlive their use of it. destroy() cuts those links before the object is deleted.
class CTransportChannelIndImpl {
public:
    explicit CTransportChannelIndImpl(int mode) : workMode(mode), frameInfo(new CFrameInfo) {}
    ~CTransportChannelIndImpl() { delete frameInfo; }

    void onData(int channel, const CMediaFrame& frame);
    int send(CTransport* transport, const CMediaFrame& frame, int channelId);
    void derivePieceSize();
    int onSend(Memory::TSharedPtr<NetAutoAdaptor::IMediaFrame>& frame, int length, bool all,
               const NetAutoAdaptor::UserInfo& user);
    int sendPiece(CTransport* transport, const unsigned char* data, int length, bool all, int total);

    // Transports by channel id. An entry is ended through the transport's destroy(), not by
    // delete, as a UDP transport deletes itself once closed.
    std::map<int, CTransport*> channels;
    CTransportChannel::MediaProc media;
    // Tells whether media was set; until then onData() drops what arrives and logs an error.
    bool mediaSet = false;
    // Taken over in setMediaAdapter() and destroyed with the channel.
    IMediaAdapter* adapter = nullptr;
    Infra::CMutex lock;
    int workMode;
    int mtu = 1460;
    // Non-zero means that a frame is a row of packets, each behind a 4-byte header of '$', channel
    // and 16-bit length, and each sent as a datagram without that header. Zero means plain data,
    // cut into pieces of pieceSize.
    int packetHeader = 1;
    int packetSize = 1460;
    // Derived from mtu and packetSize by derivePieceSize(), so change those and not this.
    int pieceSize = 1460;
    // Set by the session while the sender's threads run.
    std::atomic<CTransportStrategy*> strategy{nullptr};
    std::atomic<CFrameState*> frameState{nullptr};
    // Scratch object reused for the reports of both send paths, which fill it while holding lock.
    CFrameInfo* frameInfo;
};

namespace {

// Shared by the channels of the whole process, so a failure logged for one may carry a count
// raised by others.
std::atomic<unsigned> s_sendFailCount{0};

} // namespace

// One datagram of the strategy's send; false when the socket would block.
int CTransportChannelIndImpl::sendPiece(CTransport* transport, const unsigned char* data, int length, bool all,
                                        int total)
{
    // A positive result is the number of bytes sent, -1 means the socket would block, and 0 stands
    // for another failure. onSend() stops at -1 but steps over the datagram at 0, so one failed
    // packet does not hold up the stream.
    const int r = transport->send(data, length, 0);
    if (r > 0)
        return r;
    // Saved first, as the logging below may change errno.
    const int error = errno;
    const unsigned failures = ++s_sendFailCount;
    // Logs failures 1, 30, 60 and so on, which keeps a lasting fault from flooding the log.
    if (failures == 1 || failures % 30 == 0)
        SRLOG_OBJ(SRLOG_WARN, packetHeader ? "send ret = %d, packetLen = %d, allFlag = %d, length = %d, sendFailCount = %d, error: %s\n"
                                           : "send ret = %d, per_sent = %d, allFlag = %d, length = %d, sendFailCount = %d, error: %s\n",
                  r, length, int(all), total, int(failures), std::strerror(error));
    return error == EAGAIN || error == EWOULDBLOCK ? -1 : 0;
}

int CTransportChannelIndImpl::onSend(Memory::TSharedPtr<NetAutoAdaptor::IMediaFrame>& frame, int length, bool all,
                                     const NetAutoAdaptor::UserInfo&)
{
    // The strategy calls this with a frame and the number of bytes to send. The result is how many
    // of them are dealt with, so a partial result falls on a packet or piece boundary; -1 rejects
    // the frame. The lock keeps the transport from being removed during the send.
    Infra::CGuard guard(lock);
    if (frame->length() < length) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl::onSend >>> param length invalid.\n");
        return -1;
    }
    const int channel = frame->getChannel();
    auto at = channels.find(channel);
    if (at == channels.end())
        return -1;
    const unsigned char* buf = frame->buffer();
    int done = 0;
    while (done < length) {
        const unsigned char* datagram = buf + done;
        int size;
        int step;
        if (packetHeader) {
            // The four header bytes have to be present before the length is read, and the channel
            // in them must match the frame's.
            if (length - done < 4 || buf[done] != '$' || buf[done + 1] != channel) {
                SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl::onSend >>> invalid header,header->dollar=0x%x, head_channel = %d, channel = %d\n",
                          buf[done], length - done > 1 ? buf[done + 1] : -1, channel);
                return -1;
            }
            // Big-endian length that does not count the header: bytes 0x05 0x78 give 1400, so 1400
            // bytes are sent and the position moves by 1404.
            size = buf[done + 2] << 8 | buf[done + 3];
            if (size == 0) {
                SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl::onSend >>> invalid packetLen.\n");
                return -1;
            }
            // A packet that runs past length is left unconsumed when more is to follow. With all
            // set nothing more is expected, so the tail is dropped and reported as dealt with.
            if (done + 4 + size > length) {
                if (!all)
                    return done;
                SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl::onSend >>> param length invalid.\n");
                return length;
            }
            datagram += 4;
            step = size + 4;
        } else {
            // The last piece may be shorter: 3000 bytes with a pieceSize of 1316 go out as 1316,
            // 1316 and 368.
            size = std::min(pieceSize, length - done);
            step = size;
        }
        if (sendPiece(at->second, datagram, size, all, length) < 0)
            return done; // would block: the strategy sends the rest later
        done += step;
    }
    // Reached when the full length has been worked through, so a send that was cut short is not
    // reported. The cast relies on sendMedia(), which wraps its frames in CNAAMediaFrameImpl
    // before pushing them.
    auto* media = static_cast<CNAAMediaFrameImpl*>(frame.get());
    CFrameState* state = frameState.load();
    if (state != nullptr && state->getSendProcFlag() &&
        CFrameState::GetFrameInfo(frameInfo, channel, CFrameState::frameMedia, media->getMediaFrame(),
                                  media->getPts()) == 0)
        state->onSendProc(frameInfo, int(media->getMediaFrame()->size()), length);
    return length;
}

void CTransportChannelIndImpl::onData(int channel, const CMediaFrame& frame)
{
    if (!mediaSet) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl>>>onData error.\n");
        return;
    }
    // Invalid frames skip the adapter, so that the empty frame a transport delivers on channel -1
    // after a receive failure still reaches the callback.
    if (adapter == nullptr || !frame.valid()) {
        media(channel, frame);
        return;
    }
    // Two neighbouring channels share one adapter track: 2 and 3 both map to 1. A put() result of
    // 1 means output is ready, and get() is repeated until it returns -1, as one input can yield
    // several frames.
    if (adapter->put(channel / 2, frame) == 1) {
        CMediaFrame out;
        while (adapter->get(channel / 2, out) != -1) {
            media(channel, out);
            out = CMediaFrame();
        }
    }
}

void CTransportChannelIndImpl::derivePieceSize()
{
    if (packetSize < 1)
        packetSize = 1;  // sizes are divided by it
    // A packet larger than the MTU is still sent whole and left to IP fragmentation. In both
    // branches pieceSize ends up at least 1, without which the loops that cut plain data would not
    // advance.
    if (mtu < packetSize) {
        SRLOG_OBJ(SRLOG_WARN, "packet size[%d] is bigger than MTU[%d], will cause IP Fragments\n", packetSize, mtu);
        pieceSize = packetSize;
    } else {
        // The largest multiple of packetSize that fits the MTU, so that no packet is split between
        // datagrams: 1460 with 188-byte packets gives 1460 - 144 = 1316.
        pieceSize = mtu - mtu % packetSize;
    }
}

int CTransportChannelIndImpl::send(CTransport* transport, const CMediaFrame& frame, int channelId)
{
    // The direct path, used when no strategy is set. Unlike onSend() it cannot resume: an error
    // returns -1 and abandons the rest of the frame, though earlier datagrams have already been
    // passed to the transport.
    const unsigned char* buf = frame.getBuffer();
    const unsigned size = frame.size();
    if (buf == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "buf is null \n");
        return -1;
    }
    unsigned at = 0;
    while (at < size) {
        unsigned length = 0;
        const unsigned char* datagram = nullptr;
        if (packetHeader) {
            // The check for four remaining bytes also keeps the unsigned subtraction size - at - 4
            // below from wrapping.
            if (size - at < 4 || buf[at] != '$' || buf[at + 1] != channelId) {
                SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl::send >>> invalid header, dollar=0x%x, hdr channel=%d, channelId=%d\n",
                          buf[at], size - at > 1 ? buf[at + 1] : -1, channelId);
                return -1;
            }
            length = unsigned(buf[at + 2] << 8 | buf[at + 3]);
            // There is no later call to complete a packet here, so it must lie fully within the
            // frame. Lengths from 0x8000 up are refused as well.
            if (length == 0 || length >= 0x8000 || length > size - at - 4) {
                SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl::send >>> invalid packetLen.\n");
                return -1;
            }
            datagram = buf + at + 4;
            at += 4;
        } else {
            length = size - at < unsigned(pieceSize) ? size - at : unsigned(pieceSize);
            datagram = buf + at;
        }
        if (transport->send(datagram, int(length), 0) < 0) {
            SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndImpl::send channel[%d], size[%d], packlen[%d]>>> send failed.\n",
                      channelId, int(at), packetHeader ? int(length) : 0);
            return -1;
        }
        at += length;
    }
    return 0;
}

CTransportChannelIndepent* CTransportChannelIndepent::create(WorkMode mode) { return new CTransportChannelIndepent(mode); }

CTransportChannelIndepent::CTransportChannelIndepent(WorkMode mode) : m_impl(new CTransportChannelIndImpl(mode)) {}

CTransportChannelIndepent::~CTransportChannelIndepent() { delete m_impl; }

int CTransportChannelIndepent::pieceSize() const { return m_impl->pieceSize; }

int CTransportChannelIndepent::addDataChannel(int fd, int channelId, const char* remoteIp, int remotePort,
                                             bool releaseSock)
{
    // An fd of 0 is accepted only along with a remote address.
    if (channelId < 0 || (fd == 0 && (remoteIp == nullptr || remoteIp[0] == 0))) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::addDataChannel >>> invalid parameter. channelId:%d\n", channelId);
        return -1;
    }
    // Held to the end, so that two calls with the same id cannot both pass the check below.
    Infra::CGuard guard(m_impl->lock);
    if (m_impl->channels.count(channelId) != 0) {
        SRLOG_OBJ(SRLOG_ERR,
                  "CTransportChannelIndepent::addDataChannel >>> current channel has been set already. channelId:%d\n",
                  channelId);
        return -1;
    }
    CTransport* transport = CTransport::create(CTransport::sockUdp, fd, releaseSock);
    if (transport == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::addDataChannel >>>  create object failed.\n");
        return -1;
    }
    if (remoteIp != nullptr && remoteIp[0] != 0 && remotePort != 0) {
        DudEzevorovu::CSockAddrStorage remote(remoteIp, uint16_t(remotePort));
        if (transport->setOption(2, &remote, sizeof(remote)) < 0) {
            // The transport is not in the map yet, so nothing else would end it.
            transport->destroy();
            SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::addDataChannel >>> setOption failed.\n");
            return -1;
        }
    }
    // Set before receiving starts, as the transport hands this id to onData() with its datagrams.
    transport->setChannelId(channelId);
    m_impl->channels[channelId] = transport;
    if (m_impl->workMode == workModeSendOnly) {
        SRLOG_OBJ(SRLOG_WARN,
                  "transport->startReceive() is not supported while working on workModeSendOnly, channelId:%d \n",
                  channelId);
        return 0;
    }
    // The callback goes in first, because CTransportUdp::deliver() discards datagrams that are
    // read without one.
    transport->setDataCallback(CTransport::DataProc(&CTransportChannelIndImpl::onData, m_impl));
    transport->startReceive();
    return 0;
}

int CTransportChannelIndepent::setDataChannelOption(int channelId, int option, int value)
{
    // Options whose value is a plain number. Options 2 and 3 of the transport take a pointer and
    // cannot be passed through this call; like other unlisted numbers they get a warning and
    // result 0.
    static const struct {
        int option;
        const char* log;
    } options[] = {{0, "udp send buf is %d\n"}, {1, "udp recv buf is %d\n"}, {4, "TTL is %d\n"}, {6, "ssrc is 0x%x\n"}};
    Infra::CGuard guard(m_impl->lock);
    auto at = m_impl->channels.find(channelId);
    if (at == m_impl->channels.end()) {
        SRLOG_OBJ(SRLOG_ERR, "the channelId(%d) is invalid\n", channelId);
        return -1;
    }
    for (const auto& o : options)
        if (o.option == option) {
            int v = value;
            at->second->setOption(option, &v, sizeof(v));
            SRLOG_OBJ(SRLOG_INFO, o.log, value);
            return 0;
        }
    SRLOG_OBJ(SRLOG_WARN, "Now do not support optionName(%d)\n", option);
    return 0;
}

int CTransportChannelIndepent::removeDataChannel(int channelId)
{
    Infra::CGuard guard(m_impl->lock);
    auto at = m_impl->channels.find(channelId);
    if (at == m_impl->channels.end()) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::removeDataChannel >>> invalid parameter. channelId:%d\n",
                  channelId);
        return -1;
    }
    // destroy() leads to the transport deleting itself, so the pointer is not used again and
    // erase() merely forgets it.
    at->second->stopReceive();
    at->second->destroy();
    m_impl->channels.erase(at);
    return 0;
}

int CTransportChannelIndepent::setOption(const char* name, void* value, int)
{
    if (name == nullptr || value == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "Invalid parameter\n");
        return -1;
    }
    Infra::CGuard guard(m_impl->lock);
    // value must point to an int whatever the name; the length argument is ignored.
    const int v = *static_cast<int*>(value);
    if (std::strcmp(name, "MTU") == 0)
        m_impl->mtu = v;
    else if (std::strcmp(name, "PKTSIZE") == 0)
        m_impl->packetSize = v;
    else if (std::strcmp(name, "PKTHDR") == 0)
        m_impl->packetHeader = v;
    else
        SRLOG_OBJ(SRLOG_WARN, "Unrecongized opt (%s), which will take no effect\n", name);
    // Recomputed after each option, so MTU and PKTSIZE may come in either order: 1500 and 188 end
    // in a pieceSize of 1316 both ways.
    m_impl->derivePieceSize();
    return 0;
}

int CTransportChannelIndepent::setMediaCallback(MediaProc proc)
{
    // Nothing is received in this mode, so the callback is ignored and the call still counts as a
    // success.
    if (m_impl->workMode == workModeSendOnly) {
        SRLOG_OBJ(SRLOG_WARN, "setMediaCallback is not supported while working on workModeSendOnly!\n");
        return 0;
    }
    Infra::CGuard guard(m_impl->lock);
    if (m_impl->mediaSet) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::setMediaCallback >>> media call back has been set already.\n");
        return -1;
    }
    m_impl->media = proc;
    m_impl->mediaSet = true;
    return 0;
}

int CTransportChannelIndepent::setMediaAdapter(IMediaAdapter* adapter)
{
    if (adapter == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::setMediaAdapter >>> invalid parameter.\n");
        return -1;
    }
    Infra::CGuard guard(m_impl->lock);
    if (m_impl->adapter != nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::setMediaAdapter >>> media adaptor has been set already. \n");
        return -1;
    }
    // From here on the channel owns the adapter and destroy() ends it; after a -1 it remains with
    // the caller.
    m_impl->adapter = adapter;
    return 0;
}

int CTransportChannelIndepent::setTransStrategyProcessor(CTransportStrategy* strategy)
{
    if (strategy == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::setTransStrategyProcessor >>> invalid parameter.\n");
        return -1;
    }
    Infra::CGuard guard(m_impl->lock);
    if (m_impl->strategy != nullptr) {
        SRLOG_OBJ(SRLOG_ERR,
                  "CTransportChannelIndepent::setTransStrategyProcessor >>> transport strategy has been set already. \n");
        return -1;
    }
    // The send procedure is in place before start(), so the strategy finds it from the beginning.
    // If it is refused, the strategy is not stored and stays with the caller; once stored, it is
    // deleted in destroy().
    const int r = strategy->setFrameCallback(CTransportStrategy::FrameProc(&CTransportChannelIndImpl::onSend, m_impl));
    if (r != 0)
        return r;
    m_impl->strategy = strategy;
    strategy->start();
    return 0;
}

int CTransportChannelIndepent::setStrategy(int type, void* value)
{
    if (value == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "set config failed, invalid parameter\n");
        return -1;
    }
    // Type 0, with an int that selects the algorithm, is the one setting handled. It needs an
    // earlier setTransStrategyProcessor().
    if (type != 0)
        return -1;
    Infra::CGuard guard(m_impl->lock);
    CTransportStrategy* strategy = m_impl->strategy;
    if (strategy == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::setStrategy error. \n");
        return -1;
    }
    strategy->setAlgorithm(*static_cast<int*>(value));
    return 0;
}

int CTransportChannelIndepent::sendMedia(const CMediaFrame& frame, int channelId, int)
{
    // The result tells whether the frame was accepted, not whether it was sent: failures on the
    // socket are logged but not returned.
    if (channelId < 0 || m_impl->channels.count(channelId) == 0) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::sendMedia >>> invalid channel_id. channelId:%d\n", channelId);
        return -1;
    }
    if (!frame.valid()) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::sendMedia >>> frame is not valid.\n");
        return -1;
    }
    auto sendOne = [this, channelId](const CMediaFrame& f) {
        // The copy carries the channel id, which onSend() later reads to find the transport.
        CMediaFrame packet = f;
        packet.setChannel(channelId);
        if (CTransportStrategy* strategy = m_impl->strategy.load()) {
            // Pushed outside the lock: the engine's send procedure takes it.
            Memory::TSharedPtr<NetAutoAdaptor::IMediaFrame> wrapped(new CNAAMediaFrameImpl(packet));
            strategy->pushFrame(wrapped);
            return;
        }
        Infra::CGuard guard(m_impl->lock);
        // Looked up again under the lock, as the channel may have been removed since the first
        // check.
        auto at = m_impl->channels.find(channelId);
        if (at == m_impl->channels.end()) {
            SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::sendMedia >>> channel is not exist. channelId:%d\n", channelId);
            return;
        }
        // Read once, so that the test and the call use the same pointer even if destroy() clears
        // the field in between.
        CFrameState* state = m_impl->frameState.load();
        if (m_impl->send(at->second, packet, channelId) == 0 && state != nullptr && state->getSendProcFlag() &&
            CFrameState::GetFrameInfo(m_impl->frameInfo, channelId, CFrameState::frameMedia, &packet,
                                      Infra::CTime::getCurrentMilliSecond()) == 0)
            state->onSendProc(m_impl->frameInfo, int(packet.size()), int(packet.size()));
    };
    if (m_impl->adapter == nullptr) {
        sendOne(frame);
        return 0;
    }
    // -1 is a failure and 1 means packets are ready. With other results the adapter has nothing to
    // send yet, and the call succeeds.
    const int put = m_impl->adapter->put(channelId / 2, frame);
    if (put == -1) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportChannelIndepent::sendMedia >>> channel is not exist. channelId:%d\n", channelId);
        return -1;
    }
    if (put == 1) {
        CMediaFrame out;
        while (m_impl->adapter->get(channelId / 2, out) != -1) {
            sendOne(out);
            out = CMediaFrame();
        }
    }
    return 0;
}

void CTransportChannelIndepent::stop()
{
    Infra::CGuard guard(m_impl->lock);
    // Ends receiving alone; the transports stay registered, so sendMedia() still finds them.
    for (auto& entry : m_impl->channels)
        entry.second->stopReceive();
}

// The state object is borrowed: destroy() clears the pointer without deleting it. Passing null
// turns the reports off.
void CTransportChannelIndepent::setFrameState(CFrameState* state) { m_impl->frameState = state; }

void CTransportChannelIndepent::destroy()
{
    // The order matters. Reports stop first, then the strategy loses its send procedure and is
    // closed before the transports go, so that onSend() does not meet a dead one. This is done
    // without holding lock, since onSend() takes it and a close() waiting for such a call would
    // block.
    m_impl->frameState = nullptr;
    CTransportStrategy* strategy = m_impl->strategy;
    if (strategy != nullptr) {
        strategy->setFrameCallback(CTransportStrategy::FrameProc());
        strategy->close();
    }
    {
        Infra::CGuard guard(m_impl->lock);
        for (auto& entry : m_impl->channels)
            entry.second->destroy();
        // The pointers are dropped at once, as the transports delete themselves when their close
        // completes.
        m_impl->channels.clear();
    }
    if (m_impl->adapter != nullptr)
        m_impl->adapter->destroy();
    // Without a strategy the pointer is null and the delete does nothing. The channel itself goes
    // last, and its destructor takes m_impl along.
    delete strategy;
    delete this;
}

} // namespace StreamRuv
} // namespace Velkor

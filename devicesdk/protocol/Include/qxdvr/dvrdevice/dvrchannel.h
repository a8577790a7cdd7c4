// The base of every channel: one operation in progress on a device, entered
// into the device's registry, fed the replies meant for it and passing them to
// its opener's callback. Reference counted; the callback is cleared under the
// channel's lock at close, so no callback runs once close has returned.
#pragma once

#include <atomic>
#include <cstdint>

#include "Platform/ReadWriteMutex.h"
#include "Platform/osIndependent.h"
#include "qxdvr/dvrdevice/ReceiveStatistics.h"
#include "qxdvr/dvrinterface.h"

struct afk_connect_param_t;

class CDvrDevice;

class CDvrChannel : public afk_channel_s {
public:
    CDvrChannel(CDvrDevice* device, int kind);
    ~CDvrChannel() override;
    CDvrChannel(const CDvrChannel&) = delete;
    CDvrChannel& operator=(const CDvrChannel&) = delete;

    virtual int channel_close() = 0;
    virtual int channel_pause(unsigned int pause) = 0;
    virtual int channel_get_info(int code, void* data) = 0;
    virtual int channel_set_info(int code, void* data) = 0;
    // The whole packet, header included; negative lengths are end markers.
    virtual int OnRespond(unsigned char* packet, int length);

    // Whether this channel answers the registry's lookup (index, sub-index)
    // of its kind.
    virtual bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const;
    // Whether the channel's start request carried this transaction value.
    virtual bool CarriesTransaction(int) const { return false; }

    int channel_addRef();
    int channel_decRef();
    void startstatisc() { m_stats.start(); }
    void statiscing(unsigned int n) { m_stats.add(n); }
    unsigned int statisc() { return m_stats.take(); }

    CDvrDevice* GetDevice() const { return m_pDevice; }
    int GetChannelType() const { return m_nKind; }
    int GetConnTag() const { return m_nConnTag; }
    void* GetSubSocket() const { return m_pSubSocket; }
    // Set by a re-login of a newer device: the channel's sub-connection is
    // to be made again with a new connection id.
    void SetReopenMark(bool on) { m_bReopen = on; }
    bool HasReopenMark() const { return m_bReopen; }

protected:
    // The common close of request-style channels: callback cleared under the
    // lock, then out of the registry.
    int closeRequestChannel(afk_callback& callback);
    // A link of the channel's own when the device's protocol or the network
    // type asks for one: 0, or 0x90002003 when it could not be made.
    int openSubConnection(afk_connect_param_t& conn);
    void closeSubConnection(const afk_connect_param_t& conn);

    void* m_pSubSocket = nullptr;

    CDvrDevice* m_pDevice;
    int m_nKind;
    int m_nConnTag = 0;
    std::atomic<bool> m_bReopen{false};
    ReceiveStatistics m_stats;
    QXTools::CReadWriteMutex m_csCallback;
    atomic_t m_nRefCount;
};

// Bytes of a packet behind its header.
inline unsigned char* packetBody(unsigned char* packet) { return packet + 32; }
inline unsigned int bodyLength(int length) { return length > 32 ? static_cast<unsigned int>(length - 32) : 0u; }
inline void* statusValue(intptr_t value) { return reinterpret_cast<void*>(value); }

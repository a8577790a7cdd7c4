// A kept-open JSON exchange of a module (an attach whose channel stays open):
// the request object that parses every packet, the kept channel, the buffers
// and the event the first answer signals.
#pragma once

#include <atomic>
#include <thread>

#include "Platform/AutoBuffer.h"
#include "Platform/atomiccount.h"
#include "Platform/osIndependent.h"

class afk_device_s;
class afk_channel_s;
class IPDU;

class CCommunicateInfo {
public:
    // Every field empty and the wake event made (manual reset, unsignalled).
    CCommunicateInfo() : CCommunicateInfo(nullptr, nullptr) {}
    // Takes the request object.
    CCommunicateInfo(afk_device_s* device, IPDU* request);
    ~CCommunicateInfo();
    // Runs `release(record)` now, or, when this thread is inside the
    // record's own delivery (its subscriber ending the subscription from its
    // callback), once CommunicateCB is done with the packet: the request
    // object and the receive buffer are still in use until then. True when
    // the release was left to the delivery.
    static bool ReleaseOutsideDelivery(CCommunicateInfo& info, void (*release)(void*), void* record);
    CCommunicateInfo(const CCommunicateInfo&) = delete;
    CCommunicateInfo& operator=(const CCommunicateInfo&) = delete;

    afk_device_s* m_pDevice;
    unsigned int m_nObjectId = 0;
    unsigned int m_nSessionId = 0;
    IPDU* m_pRequest;
    afk_channel_s* m_pChannel = nullptr;
    int m_nReceivedLength = 0;
    char* m_pReceiveBuffer = nullptr; // the module's; it frees it
    QXTools::CReferableObj<CAutoBuffer> m_reply;
    int m_nResult = 0;
    // The answer's own error code, taken by the reply callback from the
    // packet that answers, before it wakes the waiter: later pushes parse
    // into the same request object, and must not change what the call
    // returns. Written once per exchange, on the I/O thread.
    std::atomic<int> m_nAnswerError{0};
    std::atomic<bool> m_bAnswered{false};
    COSEvent m_event;
    // Two values the owning subscription keeps: the first for example the
    // owning module, the second what the subscription names (a callback, a
    // lane, a picture id, the device's subscription id).
    void* m_pOther = nullptr;
    long long m_nValue = 0;

private:
    friend class CManager;
    // The thread CommunicateCB hands a packet to the request object on, and
    // the release its subscriber asked for meanwhile (written on that thread).
    std::atomic<std::thread::id> m_deliveryThread{};
    void (*m_pfnReleaseAfterDelivery)(void*) = nullptr;
    void* m_pReleaseRecord = nullptr;
};

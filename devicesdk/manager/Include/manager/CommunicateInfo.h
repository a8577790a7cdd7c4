// A kept-open JSON exchange of a module (an attach whose channel stays open):
// the request object that parses every packet, the kept channel, the buffers
// and the event the first answer signals.
#pragma once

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
    COSEvent m_event;
    // Two values the owning subscription keeps: the first for example the
    // owning module, the second what the subscription names (a callback, a
    // lane, a picture id, the device's subscription id).
    void* m_pOther = nullptr;
    long long m_nValue = 0;
};

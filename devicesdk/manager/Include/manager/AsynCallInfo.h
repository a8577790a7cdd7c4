// The holder of a subscription on a device: a JSON channel opened without
// waiting, whose first packet answers the attach request and whose later
// packets are notifications. Modules derive their holders from it.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "Platform/AutoBuffer.h"
#include "Platform/atomiccount.h"
#include "Platform/osIndependent.h"

class afk_device_s;
class afk_channel_s;

class CAsynCallInfo {
public:
    CAsynCallInfo(afk_device_s* device, unsigned int objectId);
    // Closes the channel first, so no packet reaches a holder being destroyed.
    virtual ~CAsynCallInfo();
    CAsynCallInfo(const CAsynCallInfo&) = delete;
    CAsynCallInfo& operator=(const CAsynCallInfo&) = delete;

    virtual bool OnAttachRespond(const char*, int) { return false; }
    virtual bool OnNotifyRespond(const char*, int) { return false; }

    // Hands the packet now in the reply buffer to the right handler.
    void Notify();
    // Deletes `record` once no notification of it runs. Called from inside
    // its own notification (a subscriber ending itself from its callback),
    // it only marks the record, which deletes itself when the notification
    // returns; from another thread it first closes the channel, which waits
    // for a notification still running.
    static void Release(CAsynCallInfo* record);
    // Whether this thread is inside some record's notification: it is then
    // the thread that receives the device's packets, and a blocking
    // exchange would wait for a reply it cannot read.
    static bool InsideNotification();

    int GetStep() const { return m_nStep; }
    // Refused (CLIENT_ERR_BAD_REPLY) until a usable attach reply came: a waiter the
    // channel wakes on a reply it could not take must not read success.
    int GetAttachResult() const { return m_nAttachResult; }
    unsigned int GetObjectId() const { return m_nObjectId; }
    afk_device_s* GetDevice() const { return m_pDevice; }
    COSEvent& GetEvent() { return m_event; }

    unsigned int m_nObjectId;
    int m_nStep = 0;
    std::atomic<int> m_nAttachResult;
    int m_nBinaryOffset = 0;
    int m_nBinaryLength = 0;
    afk_device_s* m_pDevice;
    afk_channel_s* m_pChannel = nullptr;
    QXTools::CReferableObj<CAutoBuffer> m_reply;
    COSEvent m_event;
    std::string m_strText;

private:
    void closeChannel();

    std::atomic<std::thread::id> m_notifyThread{};
    bool m_bReleaseAfterNotify = false;
};

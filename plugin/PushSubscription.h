// The two push-subscription records of a device (one per phone platform)
// that switch the notification of its motion events on or off for an
// account. The device password is never placed in them.
#pragma once

#include "devicesdk/ClientSdk.h"

#include <QString>

#include <memory>

struct PushSubscriptionRequest {
    QString deviceName, account, domain, deviceSN;
    int channelCount;
    QString user;
    bool open;
};

class PushSubscription {
public:
    enum Platform { Android, Ios };
    PushSubscription(const PushSubscriptionRequest& request, Platform platform);
    PushSubscription(const PushSubscription&) = delete;
    PushSubscription& operator=(const PushSubscription&) = delete;

    const tagNET_MOBILE_PUSH_NOTIFY& record() const { return *m_record; }
    // MD5 of the account name's UTF-8 bytes, as 32 upper-case hex digits.
    static QString AccountId(const QString& account);

private:
    std::unique_ptr<tagNET_MOBILE_PUSH_NOTIFY> m_record;
    tagNET_PUSH_SUBSCRIBE_ITEM m_entry;
};

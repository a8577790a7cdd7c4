/*
 * Fills one device record that switches motion-event notification on or off for an account on one
 * phone platform. The constructor zeroes the record and its single entry first, so a field left
 * unset stays 0; for a closed request that covers the validity period, both server addresses and
 * the ports. Text fields go through CopyCut, which cuts them to fit.
 */
#include "PushSubscription.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstring>

static_assert(sizeof(tagNET_MOBILE_PUSH_NOTIFY) == 19504, "push subscription record");
static_assert(sizeof(tagNET_PUSH_SUBSCRIBE_ITEM) == 279 * 4, "one subscription entry is 279 values");
static_assert(sizeof(tagNET_IN_INIT_DEVICE_ACCOUNT) == 400, "account initialisation record");

namespace {

constexpr int kMotionEvent = 284;  // the device SDK's "VideoMotion"
constexpr int kValiditySeconds = 31536000;
// The entry's index room as the device SDK reads it (it sends no more).
constexpr int kMaxIndexes = 256;

// The limit counts UTF-8 bytes, not characters: a 32-byte field takes at most 31 bytes plus the
// terminator.
template <size_t N>
void CopyCut(char (&field)[N], const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const size_t n = std::min(size_t(bytes.size()), N - 1);
    std::memcpy(field, bytes.constData(), n);
    field[n] = '\0';
}

}  // namespace

QString PushSubscription::AccountId(const QString& account) {
    return QString::fromLatin1(QCryptographicHash::hash(account.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

PushSubscription::PushSubscription(const PushSubscriptionRequest& request, Platform platform)
    : m_record(new tagNET_MOBILE_PUSH_NOTIFY) {
    tagNET_MOBILE_PUSH_NOTIFY& r = *m_record;
    std::memset(&r, 0, sizeof r);
    r.dwSize = sizeof r;
    const bool android = platform == Android;
    CopyCut(r.szRegisterID, AccountId(request.account) + (android ? "_Android" : "_IOS"));
    r.emServerType = android ? 2 : 1;
    r.nPeriodOfValidity = request.open ? kValiditySeconds : 0;
    if (request.open) {
        const int port = android ? 15900 : 15901;
        CopyCut(r.szAuthServerAddr,
                android ? QString("https://%1/accounts/Clientlogin").arg(request.domain) : request.domain);
        r.nAuthServerPort = port;
        CopyCut(r.szPushServerAddr, android ? QString("https://%1/gcm/send").arg(request.domain) : request.domain);
        r.nPushServerPort = port;
        // Copies the whole source array, so szAddress must be at least as large as
        // szPushServerAddr.
        std::memcpy(r.stuPushServerMain.szAddress, r.szPushServerAddr, sizeof r.szPushServerAddr);
        r.stuPushServerMain.nPort = port;
        r.stuPushRedirectServer = r.stuPushServerMain;
    }
    CopyCut(r.szDevName, request.deviceName);
    CopyCut(r.szDevID, request.deviceSN);
    CopyCut(r.szUser, request.user);
    r.nSubscribeNum = 1;
    r.nReserved = request.channelCount;

    std::memset(&m_entry, 0, sizeof m_entry);
    m_entry.nCode = kMotionEvent;
    m_entry.emSubCode = -1;
    // 300 channels give 256 indexes and -1 gives none, while nReserved above keeps the count as
    // requested.
    const int indexes = std::max(0, std::min(request.channelCount, kMaxIndexes));
    m_entry.nIndexCount = indexes;
    for (int i = 0; i < indexes; ++i)
        m_entry.nIndexs[i] = i;
    // The record points into this object, so it must not be used after the object is gone; copying
    // is deleted for that reason.
    r.pstuSubscribes = &m_entry;
}

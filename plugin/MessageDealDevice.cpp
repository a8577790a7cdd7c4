// The worker's device services: firmware upgrade and its progress, the push
// subscription of motion events, cloud picture decryption and the first
// account of a new device.
#include "MessageDealThread.h"

#include "PluginLog.h"
#include "KQSDK/KQSDK_Utils.h"
#include "PushSubscription.h"

#include <QByteArray>

#include <cstring>
#include <vector>

#define PLUGIN_LOG_SOURCE "MessageDealThread"

namespace {

constexpr int kUpgradeReplyBytes = 512;
constexpr int kPictureBytes = 512000;
constexpr int kSubscribeWaitMs = 1000;
constexpr unsigned kAccountWaitMs = 15000;

template <size_t N>
void CopyCut(char (&field)[N], const QByteArray& text) {
    const size_t n = std::min(size_t(text.size()), N - 1);
    std::memcpy(field, text.constData(), n);
    field[n] = '\0';
}

// The reply text the utility left in the buffer, up to its first zero byte.
using UpgradeCall = bool (*)(const char* sn, const char* user, const char* password, char* reply, int& length);

QString UpgradeReply(UpgradeCall call, const QString& sn, const QString& user, const QString& password) {
    char reply[kUpgradeReplyBytes] = {};
    int length = sizeof reply;
    call(sn.toLocal8Bit().constData(), user.toLocal8Bit().constData(), password.toLocal8Bit().constData(), reply,
         length);
    return QString::fromUtf8(reply, int(strnlen(reply, sizeof reply)));
}

}  // namespace

void MessageDealThread::HandleUpgradeDevice(QString deviceSN, QString userName, QString password) {
    emit SignalUpgradeDevice(deviceSN,
                             UpgradeReply(KQSDK_Utils::upgradeDevice, deviceSN, userName, password));
}

void MessageDealThread::HandleQueryUpgradeProcess(QString deviceSN, QString userName, QString password) {
    emit SignalUpgradeProcess(
        deviceSN, UpgradeReply(KQSDK_Utils::queryUpgradeProcess, deviceSN, userName, password));
}

void MessageDealThread::HandleSetSubscribe(QString deviceName, QString account, QString domain, QString deviceSN,
                                           int channelCount, QString user, QString, bool open) {
    const long handle = LookUpLogin(deviceSN);
    if (!handle) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "SetSubscribe:getDuzADEHandler failed");
        emit SignalSetSubscribe(deviceSN, open, false);
        return;
    }
    const PushSubscriptionRequest request{deviceName, account, domain, deviceSN, channelCount, user, open};
    const QByteArray serial = deviceSN.toUtf8();
    int error = 0, restart = 0;
    PushSubscription android(request, PushSubscription::Android);
    if (!CLIENT_SetMobileSubscribe(handle, &android.record(), &error, &restart, kSubscribeWaitMs)) {
        PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, open ? "CLIENT_SetMobileSubscribe PC open" : "CLIENT_SetMobileSubscribe PC close",
                               serial.constData());
        emit SignalSetSubscribe(deviceSN, open, false);
        return;
    }
    PushSubscription ios(request, PushSubscription::Ios);
    if (!CLIENT_SetMobileSubscribe(handle, &ios.record(), &error, &restart, kSubscribeWaitMs))
        PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE,
                               open ? "CLIENT_SetMobileSubscribe IOS open" : "CLIENT_SetMobileSubscribe IOS close",
                               serial.constData());
    // The result reports the first record only.
    emit SignalSetSubscribe(deviceSN, open, true);
}

void MessageDealThread::HandleDecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN,
                                             QString strUrl) {
    const QByteArray picture = QByteArray::fromBase64(strData.toUtf8());
    std::vector<char> out(kPictureBytes, '\0');
    int length = kPictureBytes;
    const auto decrypt = KQSDK_Utils::decryptPic;
    int result = decrypt(picture.constData(), picture.size(), strPsk.toUtf8().constData(), out.data(), length);
    if (result == 2 && strPsk != strSN)
        result = decrypt(picture.constData(), picture.size(), strSN.toUtf8().constData(), out.data(), length);
    QString text;
    if (result == 0 && length >= 0 && length <= kPictureBytes)
        text = QString::fromLatin1(QByteArray(out.data(), length).toBase64());
    else
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "decryptPic failed result = %d", result);
    emit SignalDecryptPicture(strClass, text, result, strSN, strUrl, strPsk);
}

void MessageDealThread::HandleInitDeviceAccount(QString strParam, QString password, QString phone, QString mail,
                                                unsigned char resetWay, unsigned char initState, QString mac) {
    tagNET_IN_INIT_DEVICE_ACCOUNT in;
    std::memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    CopyCut(in.szMac, mac.toLocal8Bit());
    CopyCut(in.szUserName, QByteArray("admin"));
    CopyCut(in.szPwd, password.toLocal8Bit());
    CopyCut(in.szCellPhone, phone.toLocal8Bit());
    CopyCut(in.szMail, mail.toLocal8Bit());
    in.byInitState = initState;
    in.byFindWays = resetWay;
    tagNET_OUT_INIT_DEVICE_ACCOUNT out{};
    out.dwSize = sizeof out;
    const bool done = CLIENT_InitDevAccount(&in, &out, kAccountWaitMs, nullptr);
    // The record holds the new password: it does not outlive the call.
    std::memset(in.szPwd, 0, sizeof in.szPwd);
    if (!done)
        PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_InitDevAccount", "");
    emit SignalInitDevAccount(strParam, done);
}

#undef PLUGIN_LOG_SOURCE

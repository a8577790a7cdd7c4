// The push client: keeps the program known to the cloud's push service
// (register once, then login and heart-beats on one kept-alive connection)
// and hands on the messages the service pushes on that connection.
#pragma once

#include "HttpParser.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QLocalData;
class QNetworkAccessManager;
class QNetworkReply;
class QTcpSocket;

Q_DECLARE_METATYPE(std::string)

enum { PUSH_REQ_LOGIN = 100, PUSH_REQ_HEARTBEAT = 101 };

// The register reply: false when it is not JSON; else registered, and with
// code 0 and a "data" object `clientId` becomes "data"."clientID" (empty when
// absent). Another code leaves `clientId` as it was.
bool ParseRegisterReply(const char* text, size_t size, std::string& clientId);

class CHttpClient : public QObject {
    Q_OBJECT
public:
    // `address` is JSON text {"host": text, "port": integer}; without it the
    // client stays idle. The nonce and the application secret come with the
    // push service's credentials, as the settings "push/nonce" and
    // "push/appSecret"; the client ID from "user/UniqueID".
    CHttpClient(QLocalData* data, const QString& address);
    ~CHttpClient() override;

    void Start();
    void Stop();

    bool ConnectRuv();
    // Starts the register exchange; true at once when a client ID is known.
    // The reply arrives later (the client may be deleted meanwhile).
    bool RegisterRuv();
    bool LoginRuv();
    void SendHeartBeat();

    // The periods of the connect and heart-beat timers (tests shorten them).
    void SetIntervals(int connectMs, int heartBeatMs, int registerWaitMs);

signals:
    void SgnPushMsg(std::string strMsg);
    void SgnSendClientID(std::string strClientID);

public slots:
    void ClientConnected();
    void Clientdisconnected();
    void ClientBytesWritten(qint64 bytes);
    void ClientReadyRead();
    void OnHeartBeatTime();
    void OnConnectedTime();

private:
    // The push-connection fuzzer feeds `receive` as the socket would.
    friend struct PushConnectionFuzzAccess;

    void onRegisterReply(QNetworkReply* reply);
    void registered();
    // Bytes read from the push connection: every message they complete.
    void receive(QByteArray chunk);
    void handleMessage(const char* text, int64_t length);
    void handleResponse(uint32_t seq);
    uint32_t enterRequest(int kind);
    QByteArray requestHead(const char* path, uint32_t seq, int contentLength) const;
    QByteArray sign(const QByteArray& signatureText) const;
    // The styled request body with its "system" member, signed over the
    // parameters (in name order) and the time, nonce and secret.
    QByteArray signedBody(const std::vector<std::pair<const char*, QByteArray>>& params, const std::string& appId) const;

    bool m_bAddressSet = false;
    QString m_strMac;
    std::string m_strClientID;
    bool m_bStarted = false;
    bool m_bRegistered = false;
    bool m_bLogin = false;
    QTimer m_heartBeatTimer;
    QTimer m_connectTimer;
    QTcpSocket* m_pSocket = nullptr;
    bool m_bConnected = false;
    CHttpParser m_parser;
    uint32_t m_nSeq = 1;
    std::map<uint32_t, int32_t> m_mapRequest;
    QLocalData* m_pLocalData;
    QString m_strHost;
    int m_nPort = 0;
    QString m_strCustom;

    QByteArray m_nonce;
    QByteArray m_appSecret;
    QNetworkAccessManager* m_pNetwork = nullptr;
    QNetworkReply* m_pRegisterReply = nullptr;  // the register exchange in flight
    int m_nRegisterWaitMs = 5000;
    // Bytes of a message not yet complete; bounded, see ClientReadyRead.
    QByteArray m_received;
};

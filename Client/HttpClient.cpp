#include "HttpClient.h"

#include "CSignHelper.h"
#include "QLocalData.h"
#include "Utils/OutsideJson.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>
#include <QUuid>

#include <json/json.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "CheckedJson.h"

namespace {

const char kUserAgent[] = "Tavrin PC V2.20";
const char kAppId[] = "abcdefghijklmnopqrstuvwx";
const char kVersion[] = "1.0";
const char kPlatform[] = "PC";
const char kSoftware[] = "Tavrin PC Client";
const char kSystem[] = "windows";
const char kClientVersion[] = "2.0";
constexpr int kRequestId = 4;
constexpr int kSignatureTextMax = 511;
// A message larger than this never completes: the connection's bytes are
// dropped rather than kept without end.
constexpr int kReceiveLimit = 1 << 20;

QString settingText(QLocalData* data, const char* path) {
    const Json::Value& value = data->GetValue(path);
    return value.isString() ? QString::fromStdString(CheckedJson::TextOr(value)) : QString();
}

QByteArray timeText() {
    return QByteArray::number(QDateTime::currentSecsSinceEpoch());
}

bool parseJson(const char* text, size_t size, Json::Value* out) {
    return Velkor::Utils::parseOutsideJson(text, text + size, *out);
}

std::string styled(const Json::Value& body) {
    return Json::StyledWriter().write(body);
}

}  // namespace

bool ParseRegisterReply(const char* text, size_t size, std::string& clientId) {
    Json::Value parsed;
    if (!parseJson(text, size, &parsed))
        return false;
    if (parsed.isObject() && parsed["code"].isInt() && CheckedJson::IntOr(parsed["code"]) == 0 && parsed["data"].isObject()) {
        const Json::Value& id = parsed["data"]["clientID"];
        clientId = id.isString() ? CheckedJson::TextOr(id) : std::string();
    }
    return true;
}

CHttpClient::CHttpClient(QLocalData* data, const QString& address) : m_pLocalData(data) {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    if (!interfaces.isEmpty())
        m_strMac = interfaces.first().hardwareAddress();
    qRegisterMetaType<std::string>("std::string");
    m_strCustom = QUuid::createUuid().toString();

    Json::Value parsed;
    const std::string text = address.toStdString();
    if (parseJson(text.data(), text.size(), &parsed) && parsed.isObject() &&
        parsed["host"].isString() && parsed["port"].isInt()) {
        m_strHost = QString::fromStdString(CheckedJson::TextOr(parsed["host"]));
        m_nPort = CheckedJson::IntOr(parsed["port"]);
        m_bAddressSet = true;
    }

    m_heartBeatTimer.setInterval(40000);
    m_connectTimer.setInterval(6000);
    connect(&m_heartBeatTimer, &QTimer::timeout, this, &CHttpClient::OnHeartBeatTime);
    connect(&m_connectTimer, &QTimer::timeout, this, &CHttpClient::OnConnectedTime);

    m_strClientID = settingText(data, "user/UniqueID").toStdString();
    m_nonce = settingText(data, "push/nonce").toUtf8();
    m_appSecret = settingText(data, "push/appSecret").toUtf8();
}

CHttpClient::~CHttpClient() {
    m_heartBeatTimer.stop();
    m_connectTimer.stop();
}

void CHttpClient::SetIntervals(int connectMs, int heartBeatMs, int registerWaitMs) {
    m_connectTimer.setInterval(connectMs);
    m_heartBeatTimer.setInterval(heartBeatMs);
    m_nRegisterWaitMs = registerWaitMs;
}

void CHttpClient::Start() {
    if (m_bStarted)
        return;
    if (!m_connectTimer.isActive())
        m_connectTimer.start();
    if (!m_heartBeatTimer.isActive())
        m_heartBeatTimer.start();
    m_bStarted = true;
}

void CHttpClient::Stop() {
    if (!m_bStarted)
        return;
    m_bAddressSet = false;
    m_connectTimer.stop();
    m_heartBeatTimer.stop();
    if (m_pSocket) {
        m_pSocket->disconnect(this);
        m_pSocket->abort();
        delete m_pSocket;
        m_pSocket = nullptr;
    }
    delete m_pRegisterReply;
    m_pRegisterReply = nullptr;
    m_bRegistered = m_bLogin = m_bConnected = false;
    m_strMac.clear();
    m_strCustom.clear();
    m_mapRequest.clear();
    m_received.clear();
    m_nSeq = 1;
}

void CHttpClient::OnConnectedTime() {
    if (!m_bStarted || !m_bAddressSet)
        return;
    if (!m_bRegistered) {
        if (!RegisterRuv())
            return;  // the reply goes on with the tick when it arrives
        registered();
    }
    if (!m_bConnected) {
        ConnectRuv();
        if (!m_bConnected)
            return;
    }
    if (!m_bLogin)
        LoginRuv();
}

void CHttpClient::registered() {
    m_bRegistered = true;
    emit SgnSendClientID(m_strClientID);
}

QByteArray CHttpClient::signedBody(const std::vector<std::pair<const char*, QByteArray>>& params,
                                   const std::string& appId) const {
    // One time text for the body and the signature; the secret enters the
    // signature only.
    const QByteArray time = timeText();
    QByteArray signature;
    Json::Value body;
    body["id"] = kRequestId;
    for (const auto& [name, value] : params) {
        signature += QByteArray(name) + ":" + value + ",";
        body["params"][name] = value.toStdString();
    }
    signature += "time:" + time + ",nonce:" + m_nonce + ",appSecret:" + m_appSecret;
    Json::Value& system = body["system"];
    system["appId"] = appId;
    system["nonce"] = m_nonce.toStdString();
    system["sign"] = sign(signature).toStdString();
    system["time"] = time.toStdString();
    system["ver"] = kVersion;
    return QByteArray::fromStdString(styled(body));
}

QByteArray CHttpClient::sign(const QByteArray& signatureText) const {
    return CSignHelper::GetInstance()->Md5HexUpper(signatureText.left(kSignatureTextMax).constData()).toLower().toLatin1();
}

bool CHttpClient::RegisterRuv() {
    if (!m_bStarted)
        return false;
    if (!m_strClientID.empty())
        return true;
    if (m_pRegisterReply)
        return false;  // one exchange at a time
    const QUrl url(QString("http://%1:%2/openapi/general.push.register").arg(m_strHost).arg(m_nPort));
    if (!url.isValid() || url.port() != m_nPort)
        return false;

    const QByteArray text = signedBody({{"IMEI", ""}, {"custom", m_strCustom.toUtf8()}, {"mac", m_strMac.toUtf8()},
                                        {"platform", kPlatform}},
                                       kAppId);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setHeader(QNetworkRequest::ContentLengthHeader, text.size());
    if (m_pNetwork == nullptr)
        m_pNetwork = new QNetworkAccessManager(this);
    // Asynchronous: the client may be stopped or deleted while it waits, and
    // the reply goes with it.
    QNetworkReply* reply = m_pNetwork->post(request, text);
    m_pRegisterReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onRegisterReply(reply); });
    QTimer::singleShot(m_nRegisterWaitMs, reply, &QNetworkReply::abort);
    return false;
}

void CHttpClient::onRegisterReply(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != m_pRegisterReply)
        return;
    m_pRegisterReply = nullptr;
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QByteArray text = reply->readAll();
    if (!ParseRegisterReply(text.constData(), size_t(text.size()), m_strClientID))
        return;
    registered();
    if (!m_bConnected)
        ConnectRuv();
}

bool CHttpClient::ConnectRuv() {
    if (m_bConnected)
        return true;
    if (m_pSocket == nullptr) {
        m_pSocket = new QTcpSocket(this);
        connect(m_pSocket, &QTcpSocket::connected, this, &CHttpClient::ClientConnected);
        connect(m_pSocket, &QTcpSocket::disconnected, this, &CHttpClient::Clientdisconnected);
        connect(m_pSocket, &QTcpSocket::readyRead, this, &CHttpClient::ClientReadyRead);
    }
    if (m_pSocket->state() != QAbstractSocket::UnconnectedState)
        return true;  // still connecting
    qDebug() << "connecting ......";
    m_pSocket->connectToHost(m_strHost, quint16(m_nPort), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return true;
}

void CHttpClient::ClientConnected() {
    qDebug() << "connected...";
    m_bConnected = true;
}

void CHttpClient::Clientdisconnected() {
    qDebug() << "Clientdisconnected...";
    m_bConnected = false;
    m_bLogin = false;
    m_received.clear();
    if (m_pSocket) {
        m_pSocket->disconnectFromHost();
        m_pSocket->close();
        m_pSocket->abort();
    }
}

void CHttpClient::ClientBytesWritten(qint64 bytes) {
    qDebug() << "ClientBytesWritten..." << bytes;
}

uint32_t CHttpClient::enterRequest(int kind) {
    const uint32_t seq = m_nSeq++;
    m_mapRequest[seq] = kind;
    return seq;
}

QByteArray CHttpClient::requestHead(const char* path, uint32_t seq, int contentLength) const {
    return QByteArray("POST ") + path + " HTTP/1.1\r\n" + "User-Agent: " + kUserAgent + "\r\n" +
           "Content-Type: application/json\r\n" + "Connection: Keep-Alive\r\n" + "Accept-Encoding: gzip\r\n" +
           "Accept-Language: en,*\r\n" + "CSeq: " + QByteArray::number(seq) + "\r\n" + "Host: " +
           m_strHost.toUtf8() + ":" + QByteArray::number(m_nPort) + "\r\n" +
           "Content-Length: " + QByteArray::number(contentLength) + "\r\n\r\n";
}

bool CHttpClient::LoginRuv() {
    if (m_bLogin)
        return true;
    if (!m_bStarted || !m_bRegistered || m_pSocket == nullptr)
        return false;
    const QByteArray text = signedBody({{"IMEI", ""},
                                        {"custom", m_strCustom.toUtf8()},
                                        {"hardware", ""},
                                        {"mac", m_strMac.toUtf8()},
                                        {"platform", kPlatform},
                                        {"software", kSoftware},
                                        {"system", kSystem},
                                        {"version", kClientVersion}},
                                       m_strClientID);

    const uint32_t seq = enterRequest(PUSH_REQ_LOGIN);
    m_pSocket->write(requestHead("/openapi/general.push.login", seq, text.size()) + text);
    return true;
}

void CHttpClient::OnHeartBeatTime() {
    if (m_bStarted && m_bRegistered && m_bLogin && m_pSocket && m_pSocket->isValid())
        SendHeartBeat();
}

void CHttpClient::SendHeartBeat() {
    if (m_pSocket == nullptr)
        return;
    const uint32_t seq = enterRequest(PUSH_REQ_HEARTBEAT);
    m_pSocket->write(requestHead("/openapi/general.push.hb", seq, 0));
}

void CHttpClient::ClientReadyRead() {
    if (m_pSocket == nullptr)
        return;
    receive(m_pSocket->readAll());
}

void CHttpClient::receive(QByteArray chunk) {
    const int nul = chunk.indexOf('\0');
    if (nul >= 0)
        chunk.truncate(nul);
    qDebug() << "ClientReadyReadALL..." << chunk;
    m_received += chunk;
    // Every complete message, in order: a second message in the same read, or
    // one that arrives in parts, is handled too.
    while (!m_received.isEmpty()) {
        int64_t headLength = 0;
        const int64_t length = CHttpParser::GetMessageLength(m_received.constData(), m_received.size(), headLength,
                                                             m_parser.m_nContentLength);
        if (length < 0) {
            m_received.clear();  // no message starts here; nothing to resynchronise on
            return;
        }
        if (length == 0) {
            if (m_received.size() > kReceiveLimit)
                m_received.clear();
            return;
        }
        const QByteArray message = m_received.left(int(length));
        m_received.remove(0, int(length));
        handleMessage(message.constData(), length);
        if (m_pSocket == nullptr)
            return;  // stopped by a receiver of the signal
    }
}

void CHttpClient::handleMessage(const char* text, int64_t length) {
    // Pushed texts go on into page scripts quoted with apostrophes.
    if (std::find(text, text + length, '\'') != text + length)
        return;
    m_parser.m_nMode = 2;
    if (!m_parser.ParseHeader(text, length) || !m_parser.ParseStartLine())
        return;
    const std::string seqText = m_parser.GetHeader("CSeq");
    const uint32_t seq = uint32_t(std::strtoul(seqText.c_str(), nullptr, 10));
    if (m_parser.m_nMethod == HTTP_POST) {
        if (m_pSocket)
            m_pSocket->write("HTTP/1.1 200 OK \r\nConnection: Keep-Alive\r\nCSeq: " + QByteArray::number(seq) +
                             "\r\n\r\n");
        emit SgnPushMsg(m_parser.GetContent());
    } else if (m_parser.m_nMethod == HTTP_RESPONSE) {
        handleResponse(seq);
    }
}

void CHttpClient::handleResponse(uint32_t seq) {
    const auto it = m_mapRequest.find(seq);
    if (it == m_mapRequest.end())
        return;
    const int kind = it->second;
    m_mapRequest.erase(it);
    if (kind != PUSH_REQ_LOGIN)
        return;
    if (std::strstr(m_parser.m_pTarget, "200") == nullptr) {
        m_bLogin = false;
        return;
    }
    const std::string body = m_parser.GetContent();
    Json::Value parsed;
    if (parseJson(body.data(), body.size(), &parsed) && parsed.isObject() &&
        parsed["code"].isInt() && CheckedJson::IntOr(parsed["code"]) == 0)
        m_bLogin = true;
}

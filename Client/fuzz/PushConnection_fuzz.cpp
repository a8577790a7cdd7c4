// Bytes of the push connection through the client itself, as its socket's
// read slot hands them on: login and heart-beat answers for requests in
// flight, pushed messages answered on the socket, messages split across reads.
#include "QuietLog.h"
#include "HttpClient.h"
#include "QLocalData.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>

struct PushConnectionFuzzAccess {
    static void run(CHttpClient& client, const char* data, size_t size) {
        // An unopened socket: answers to pushes are written and dropped.
        client.m_pSocket = new QTcpSocket(&client);
        client.enterRequest(PUSH_REQ_LOGIN);
        client.enterRequest(PUSH_REQ_HEARTBEAT);
        client.enterRequest(PUSH_REQ_LOGIN);
        // The first byte cuts the rest into two reads.
        const size_t cut = size == 0 ? 0 : 1 + size_t(uint8_t(data[0])) % size;
        const size_t first = cut > size ? size : cut;
        client.receive(QByteArray(data + (size ? 1 : 0), int(first > 0 ? first - 1 : 0)));
        client.receive(QByteArray(data + first, int(size - first)));
    }
};

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qInstallMessageHandler(quiet);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QLocalData settings;
    CHttpClient client(&settings, QString());
    PushConnectionFuzzAccess::run(client, reinterpret_cast<const char*>(data), size);
    return 0;
}

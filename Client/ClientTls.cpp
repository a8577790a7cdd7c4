#include "ClientTls.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace ClientTls {

bool addTrustedRoots(const QByteArray& pem) {
    const QList<QSslCertificate> roots = QSslCertificate::fromData(pem, QSsl::Pem);
    if (roots.isEmpty())
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(config.caCertificates() + roots);
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

}  // namespace ClientTls

// Root certificates the program trusts for HTTPS beside the system's store
// (a private cloud, or the test root). Every request made after the call
// verifies against both.
#pragma once

#include <QByteArray>

namespace ClientTls {

// Adds the PEM certificates to the default TLS settings; false when the text
// holds none.
bool addTrustedRoots(const QByteArray& pem);

}  // namespace ClientTls

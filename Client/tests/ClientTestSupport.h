// Shared set-up of the program's tests that use Qt's event loop and HTTPS.
#pragma once

#include "ClientTls.h"
#include "cloud/CloudStandIn.h"

#include <QCoreApplication>

namespace clienttest {

// One application object for every test of the binary that needs one.
inline void ensureCoreApplication() {
    static int argc = 1;
    static char name[] = "quentor_core_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QCoreApplication(argc, argv);
}

// The test root trusted by every later request; false when it is missing.
inline bool trustTestRoot() {
    static const bool trusted =
        cloudtest::testPki().error.empty() &&
        ClientTls::addTrustedRoots(QByteArray::fromStdString(cloudtest::readText(cloudtest::testPki().path("ca.pem"))));
    return trusted;
}

}  // namespace clienttest

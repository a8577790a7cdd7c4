#pragma once
// The root certificates an HTTPS client trusts are a setting, not a bundle
// built into the program; peer and host-name checks stay on.
#include <string>

namespace Velkor {
namespace KQCommon {

// Adds every certificate of the PEM text to the certificate store of the
// TLS context (an SSL_CTX, as libcurl hands it to its context callback),
// beside what the store already trusts. Returns how many were added.
int addTrustedRoots(void* sslContext, const std::string& pem);

}  // namespace KQCommon
}  // namespace Velkor

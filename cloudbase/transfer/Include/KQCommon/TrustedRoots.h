#pragma once
// The root certificates an HTTPS client trusts are a setting, not a bundle
// built into the program; peer and host-name checks stay on.
#include <mutex>
#include <string>

namespace Velkor {
namespace KQCommon {

// Adds every certificate of the PEM text to the certificate store of the
// TLS context (an SSL_CTX, as libcurl hands it to its context callback),
// beside what the store already trusts. Returns how many were added.
int addTrustedRoots(void* sslContext, const std::string& pem);

// The roots one kind of client trusts: set from any thread, copied by each
// request as it starts.
class TrustedRootsSetting {
public:
    void set(const std::string& pem) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pem = pem;
    }
    std::string copy() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_pem;
    }

private:
    mutable std::mutex m_lock;
    std::string m_pem;
};

// Has libcurl add `roots` to every TLS context of transfers on `curl` (a
// CURL*); `roots` must outlive them. Empty roots remove the hook.
void trustRootsOn(void* curl, const std::string& roots);

}  // namespace KQCommon
}  // namespace Velkor

#include "KQSDK/KQSDK_TunnelCredential.h"

#include "Infra/Mutex.h"

namespace {

struct Credential {
    Velkor::Infra::CMutex lock;
    std::string user = "tavrin";
    std::string password = "qm7391";
};

Credential& credential() {
    static Credential instance;
    return instance;
}

}  // namespace

void KQSDK_TunnelCredential::set(const std::string& user, const std::string& password) {
    Credential& c = credential();
    Velkor::Infra::CGuard guard(c.lock);
    c.user = user;
    c.password = password;
}

std::string KQSDK_TunnelCredential::user() {
    Credential& c = credential();
    Velkor::Infra::CGuard guard(c.lock);
    return c.user;
}

std::string KQSDK_TunnelCredential::password() {
    Credential& c = credential();
    Velkor::Infra::CGuard guard(c.lock);
    return c.password;
}
